// Ladder's bots follow each line up the rungs before they choose: the winner takes the line
// that comes out under the treasure, the loser one that comes out under a skull.
#include "Minigames/Minigame035.h"
#include "bot.h"

namespace remix_test {
namespace {

bool ChooseLine(const BotTurn& turn, bool treasure) {
  const auto* ladder = turn.GameData<MINIGAME_035_GAMEDATA>();
  const MINIGAME_035* instance = MINIGAME_035_Get(turn.Player());
  if (ladder == nullptr || instance == nullptr || instance->state != LADDER_STATE_CHOOSING) return false;
  for (int line = 0; line < kLadderLines; ++line) {
    if ((ladder->prizes[MINIGAME_035_ArrivalLine(ladder, line)] == 1) != treasure) continue;
    const VemoRect& b = kLadderButtons[line];
    turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
    return true;
  }
  return false;
}

bool ToTheTreasure(const BotTurn& turn) { return ChooseLine(turn, true); }
bool ToASkull(const BotTurn& turn) { return ChooseLine(turn, false); }

const BotRegistrar kBots(35, &ToTheTreasure, &ToASkull);

}  // namespace
}  // namespace remix_test
