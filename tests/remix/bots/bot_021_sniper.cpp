// Sniper's bots: the winner fires whenever the crosshair is over a standing enemy and no standing
// hostage; an enemy left standing loses the round, so the loser does nothing.
#include <algorithm>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame021.h"
#include "bot.h"

namespace remix_test {
namespace {

// The touch is handled before the frame's Process, so it fires at the crosshair the bot sees.
bool ShootEnemies(const BotTurn& turn) {
  const auto* row = turn.GameData<MINIGAME_021_GAMEDATA>();
  if (row == nullptr || row->paused || row->finished != SNIPER_PLAYING) return false;
  const double crosshair = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&row->scope) + kSniperCrosshairOffset;
  bool enemy = false;
  for (int i = 0; i < std::min(row->figureCount, kSniperFigureSlots); ++i) {
    const MINIGAME_021_FIGURE& figure = row->figures[i];
    if (figure.state != SNIPER_FIGURE_STANDING || !MINIGAME_021_OnFigure(crosshair, figure.x)) continue;
    if (figure.kind == SNIPER_KIND_HOSTAGE) return false;
    enemy = true;
  }
  if (!enemy) return false;
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return true;
}

const BotRegistrar kBots(21, &ShootEnemies, nullptr);

}  // namespace
}  // namespace remix_test
