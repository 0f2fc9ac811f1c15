// Supply's bots. Both foresee where the load would land if dropped now: it leaves the plane at
// the hatch, drifts with an eighth of the plane's speed and lands at the ground after a fall
// the parachute brakes. The winner drops a parcel so that it lands in the island's middle and a
// bomb far out at sea; the loser drops a parcel well off the island and keeps a bomb aboard.
#include <cmath>

#include "Minigames/Minigame034.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kParcelAim = (kSupplyIslandWidth - kSupplyLoadWidth) / 2.0;  // from the island's left
constexpr double kAimTolerance = 6.0;   // points; the plane covers at most 5 a frame
constexpr double kSeaMargin = 40.0;     // a load this far from the island misses it for sure

// Seconds from the drop until the load reaches the ground.
double FallSeconds(bool parcel) {
  const double depth = kSupplyGround - kSupplyPlaneY;
  if (!parcel) return depth / kSupplyLoadSpeedY;
  // depth = v t + g t^2 with the brake g < 0: the first root.
  const double g = kSupplyParachuteBrake;
  const double v = kSupplyLoadSpeedY;
  return (-v + std::sqrt(v * v + 4.0 * g * depth)) / (2.0 * g);
}

// Where a load dropped now would land, or NaN when nothing can be dropped.
double LandingX(const MINIGAME_034_GAMEDATA* data) {
  if (data->loadState != SUPPLY_LOAD_BOMB && data->loadState != SUPPLY_LOAD_PARCEL) return std::nan("");
  const double speed = data->plane.speedX;
  return data->plane.currentX + kSupplyDropOffsetX +
         speed * kSupplyLoadDriftShare * FallSeconds(data->loadState == SUPPLY_LOAD_PARCEL);
}

// The distance from the island's nearer shore to the load's nearer side; negative on it.
double OffIsland(const MINIGAME_034_GAMEDATA* data, double x) {
  const double left = data->islandX;
  const double right = data->islandX + kSupplyIslandWidth;
  return std::max(left - (x + kSupplyLoadWidth), x - right);
}

bool Drop(const BotTurn& turn) {
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return true;
}

bool LandWell(const BotTurn& turn) {
  const auto* data = turn.GameData<MINIGAME_034_GAMEDATA>();
  if (data == nullptr) return false;
  const double x = LandingX(data);
  if (std::isnan(x)) return false;
  if (data->loadState == SUPPLY_LOAD_PARCEL) {
    return std::abs(x - (data->islandX + kParcelAim)) <= kAimTolerance ? Drop(turn) : false;
  }
  return OffIsland(data, x) >= kSeaMargin ? Drop(turn) : false;
}

bool LandBadly(const BotTurn& turn) {
  const auto* data = turn.GameData<MINIGAME_034_GAMEDATA>();
  if (data == nullptr || data->loadState != SUPPLY_LOAD_PARCEL) return false;  // a bomb stays aboard
  return OffIsland(data, LandingX(data)) >= kSeaMargin ? Drop(turn) : false;
}

const BotRegistrar kBots(34, &LandWell, &LandBadly);

}  // namespace
}  // namespace remix_test
