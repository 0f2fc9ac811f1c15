// Catch stick's bots: the catcher taps while the falling stick is well inside the grip; the
// fumbler grabs at once, long before the stick arrives, and never again.
#include "Minigames/Minigame012.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kMargin = 8.0;  // the stick moves up to 6.3 points a frame
constexpr int kGrabbed = 0;      // memory: the fumbler has grabbed

bool InGrip(const MINIGAME_012_GAMEDATA* stick) {
  const double top = stick->y;
  const double bottom = stick->y + stick->length + kCatchStickEnds;
  return bottom >= kCatchStickGrip.y + kMargin && top <= kCatchStickGrip.y + kCatchStickGrip.height - kMargin;
}

void Grab(const BotTurn& turn) {
  turn.Tap(kCatchStickGrip.x + kCatchStickGrip.width / 2.0, kCatchStickGrip.y + kCatchStickGrip.height / 2.0);
}

bool Catch(const BotTurn& turn) {
  const auto* stick = turn.GameData<MINIGAME_012_GAMEDATA>();
  if (stick == nullptr || stick->hand != CATCHSTICK_HAND_OPEN || stick->stick != CATCHSTICK_STICK_FALLING) return false;
  if (!InGrip(stick)) return false;
  Grab(turn);
  return true;
}

bool Fumble(const BotTurn& turn) {
  const auto* stick = turn.GameData<MINIGAME_012_GAMEDATA>();
  int& grabbed = turn.Memory().count[kGrabbed];
  if (stick == nullptr || grabbed || InGrip(stick)) return false;
  grabbed = 1;
  Grab(turn);
  return true;
}

const BotRegistrar kBots(12, &Catch, &Fumble);

}  // namespace
}  // namespace remix_test
