// Golf's bots: the winner putts while the marker stands level with the hole and the ball can
// still arrive before the round ends; the loser never putts (an untouched round is lost).
#include <cmath>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame027.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kArrivalRoom = 0.1;  // seconds kept in hand before the round ends
constexpr double kBandRoom = 2.0;     // points kept inside the hole's band

// Seconds the ball takes from the tee to a marker at y: the first root of
// (k / d) t^2 - k t + (tee - y) = 0, k the putt's speed and d its slowing divisor.
double ArrivalSeconds(double markerY) {
  const double k = kGolfMarkerBottom - markerY + kGolfPuttExtraSpeed;
  const double a = k / kGolfPuttSlowingDivisor;
  return (k - std::sqrt(k * k - 4.0 * a * (kGolfTeeY - markerY))) / (2.0 * a);
}

bool PuttOverTheHole(const BotTurn& turn) {
  const auto* green = turn.GameData<MINIGAME_027_GAMEDATA>();
  if (green == nullptr || green->state != GOLF_STATE_AIMING) return false;
  const double m = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&green->marker);
  if (!MINIGAME_027_OverHole(green, m - kBandRoom) || !MINIGAME_027_OverHole(green, m + kBandRoom)) return false;
  const double limit = MINIGAME_STATE_ROUND_LIMIT_Get();
  if (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() + ArrivalSeconds(m) > limit - kArrivalRoom) return false;
  turn.Tap(120.0, 150.0);
  return true;
}

const BotRegistrar kBots(27, &PuttOverTheHole, nullptr);

}  // namespace
}  // namespace remix_test
