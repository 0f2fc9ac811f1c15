// Golf's bots: the winner putts while the marker stands level with the hole and the ball can
// still arrive before the round ends; the loser never putts (an untouched round is lost).
#include <cmath>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame027.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kRoundSeconds = 4.0;   // the game's time limit
constexpr double kArrivalRoom = 0.1;    // seconds kept in hand before the round ends
constexpr double kBandRoom = 2.0;       // points kept inside the hole's band
constexpr double kPuttExtraSpeed = 10.0;

// Seconds the ball takes to come level with a marker at y: 3 - sqrt(3 - 24 / k), k its speed.
double ArrivalSeconds(double markerY) {
  const double k = kGolfMarkerBottom - markerY + kPuttExtraSpeed;
  return 3.0 - std::sqrt(3.0 - 24.0 / k);
}

bool PuttOverTheHole(const BotTurn& turn) {
  const auto* green = turn.GameData<MINIGAME_027_GAMEDATA>();
  if (green == nullptr || green->state != GOLF_STATE_AIMING) return false;
  const double m = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&green->marker);
  if (!MINIGAME_027_OverHole(green, m - kBandRoom) || !MINIGAME_027_OverHole(green, m + kBandRoom)) return false;
  if (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() + ArrivalSeconds(m) > kRoundSeconds - kArrivalRoom) return false;
  turn.Tap(120.0, 150.0);
  return true;
}

const BotRegistrar kBots(27, &PuttOverTheHole, nullptr);

}  // namespace
}  // namespace remix_test
