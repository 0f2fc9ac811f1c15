// Wolf's bots: the winner shoots every wolf still standing; the loser shoots a sheep.
#include "Minigames/Minigame010.h"
#include "bot.h"

namespace remix_test {
namespace {

// Shoots the first standing animal of the kind; false when none stands.
bool ShootA(const BotTurn& turn, int kind) {
  const auto* field = turn.GameData<MINIGAME_010_GAMEDATA>();
  if (field == nullptr || field->finished != WOLF_PLAYING) return false;
  for (int i = 0; i < kWolfCells; ++i) {
    const MINIGAME_010_CELL& cell = field->cells[i];
    if (cell.kind != kind || cell.state != WOLF_CELL_STANDING) continue;
    turn.Tap((i % kWolfGridSide + 0.5) * kWolfCellSize, (i / kWolfGridSide + 0.5) * kWolfCellSize);
    return true;
  }
  return false;
}

bool ShootWolves(const BotTurn& turn) { return ShootA(turn, WOLF_KIND_WOLF); }
bool ShootASheep(const BotTurn& turn) { return ShootA(turn, WOLF_KIND_SHEEP); }

const BotRegistrar kBots(10, &ShootWolves, &ShootASheep);

}  // namespace
}  // namespace remix_test
