// Fish's bots: both watch the next fish to come down to the catcher's mouth. The winner steps so
// that the catcher comes to rest under it; the loser steps so that it does not.
#include <algorithm>
#include <cmath>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame026.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kMargin = 2.0;  // points kept inside a catching place, for the boxes' rounding
// A tap takes two frames (the touch and its release) and holds the other player back, so each
// player taps only in its own frames: every fourth, the two players' two frames apart.
constexpr int kTapCycle = 4;

// The catcher's places that eat a fish at x: the mouth's 30 points must overlap its 12.
struct Places {
  double low;
  double high;
};
Places CatchingPlaces(double fishX) {
  return {std::max(kFishCatcherLeftmost, fishX - kFishCatcherWidth + kMargin),
          std::min(kFishCatcherRightmost, fishX + kFishWidth - kMargin)};
}

double Distance(const Places& p, double x) { return x < p.low ? p.low - x : (x > p.high ? x - p.high : 0.0); }

// The next fish to come down to the mouth (the lowest one not yet past it), or null.
const MINIGAME_026_FISH* NextFish(const MINIGAME_026_GAMEDATA* sky) {
  const MINIGAME_026_FISH* next = nullptr;
  for (const MINIGAME_026_FISH& fish : sky->fish) {
    if (!fish.active) continue;
    const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&fish.motion);
    if (y >= kFishCatcherY + kFishCatcherHeight) continue;  // past the mouth
    if (next == nullptr || y > MINIGAME_PHYSICS_OBJECT_GetCurrentY(&next->motion)) next = &fish;
  }
  return next;
}

double Rest(double x) { return std::clamp(x, kFishCatcherLeftmost, kFishCatcherRightmost); }

// Taps, in its own frames, the button whose step brings the catcher to rest nearer the next
// fish's catching places (the winner) or farther from them (the loser) than letting it be.
bool Steer(const BotTurn& turn, bool catchIt) {
  const auto* sky = turn.GameData<MINIGAME_026_GAMEDATA>();
  if (sky == nullptr) return false;
  const int frame = static_cast<int>(std::lround(MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() / kFrame));
  if ((frame + 1) % kTapCycle != turn.Player() * kTapCycle / 2) return false;
  const MINIGAME_026_FISH* fish = NextFish(sky);
  if (fish == nullptr) return false;
  const Places places = CatchingPlaces(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&fish->motion));
  const MINIGAME_PHYSICS_OBJECT& catcher = sky->catcher;
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&catcher);
  const double speed = MINIGAME_PHYSICS_OBJECT_GetSpeedX(&catcher);
  const double from = MINIGAME_PHYSICS_OBJECT_GetStartX(&catcher);
  const double restAsIs = speed == 0.0 ? x : Rest(from + (speed > 0.0 ? kFishCatcherStep : -kFishCatcherStep));
  double best = Distance(places, restAsIs);
  int button = -1;
  for (int b : {FISH_BUTTON_LEFT, FISH_BUTTON_RIGHT}) {
    const double d = Distance(places, Rest(x + (b == FISH_BUTTON_RIGHT ? kFishCatcherStep : -kFishCatcherStep)));
    if (catchIt ? d < best : d > best) {
      best = d;
      button = b;
    }
  }
  if (button < 0) return false;
  const VemoRect& r = kMinigameAnswerButtons2[button];
  turn.Tap(r.x + r.width / 2.0, r.y + r.height / 2.0);
  return true;
}

bool CatchEveryFish(const BotTurn& turn) { return Steer(turn, true); }
bool DodgeTheFish(const BotTurn& turn) { return Steer(turn, false); }

const BotRegistrar kBots(26, &CatchEveryFish, &DodgeTheFish);

}  // namespace
}  // namespace remix_test
