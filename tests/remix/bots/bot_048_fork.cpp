// Fork's bots: the winner stabs whenever the tines stand over food and no bomb; the loser never
// stabs, which leaves the food on the table.
#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame048.h"
#include "Vemo/VemoMath.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kAnywhere[2] = {120.0, 120.0};  // a tap anywhere on the board stabs

bool Under(const VemoRect& tines, const MINIGAME_048_ITEM& item) {
  return VemoMath_CheckRectCrash(static_cast<int>(item.x), kForkItemBoxY, MINIGAME_048_ItemStabWidth(item.kind),
                                 kForkItemBoxHeight, tines.x, tines.y, tines.width, tines.height);
}

bool StabFood(const BotTurn& turn) {
  const auto* table = turn.GameData<MINIGAME_048_GAMEDATA>();
  if (table == nullptr || table->forkState != FORK_STATE_SWEEPING) return false;
  // The stab goes straight down from where the fork is now.
  VemoRect tines;
  MINIGAME_PHYSICS_OBJECT_SetRect(&tines, &table->fork, kForkTinesX, 0.0, kForkTinesWidth, kForkTinesHeight);
  tines.y = kForkItemBoxY;
  bool food = false;
  for (const MINIGAME_048_ITEM& item : table->items) {
    if (item.state != FORK_ITEM_ON_TABLE || !Under(tines, item)) continue;
    if (item.kind == FORK_ITEM_BOMB) return false;
    food = true;
  }
  if (!food) return false;
  turn.Tap(kAnywhere[0], kAnywhere[1]);
  return true;
}

const BotRegistrar kBots(48, &StabFood, nullptr);

}  // namespace
}  // namespace remix_test
