// Ufo's bots: the photographer waits for the UFO to be well inside the window with no food
// near it; the other snaps as soon as the UFO is well outside it.
#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame018.h"
#include "bot.h"

namespace remix_test {
namespace {

// The UFO moves under 5 points a frame: a frame's margin either way.
constexpr double kMargin = 6.0;
// The UFO's x while its body is in the window, from its left edge to its right edge.
constexpr double kInsideFrom = kUfoWindowLeft - kUfoBodyX;
constexpr double kInsideTo = kUfoWindowRight - kUfoBodyX - kUfoBodyWidth;

bool WellInside(const MINIGAME_PHYSICS_OBJECT* flier) {
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(flier);
  return x >= kInsideFrom + kMargin && x <= kInsideTo - kMargin;
}

bool NearWindow(const MINIGAME_PHYSICS_OBJECT* flier) {
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(flier);
  return x >= kInsideFrom - kMargin && x <= kInsideTo + kMargin;
}

void Snap(const BotTurn& turn) { turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0); }

bool GoodPhoto(const BotTurn& turn) {
  const auto* data = turn.GameData<MINIGAME_018_GAMEDATA>();
  if (data == nullptr || data->photo != UFO_PHOTO_NONE || !WellInside(&data->ufo)) return false;
  if (data->foodPresent && NearWindow(&data->food)) return false;
  Snap(turn);
  return true;
}

bool BadPhoto(const BotTurn& turn) {
  const auto* data = turn.GameData<MINIGAME_018_GAMEDATA>();
  if (data == nullptr || data->photo != UFO_PHOTO_NONE || NearWindow(&data->ufo)) return false;
  Snap(turn);
  return true;
}

const BotRegistrar kBots(18, &GoodPhoto, &BadPhoto);

}  // namespace
}  // namespace remix_test
