// Bubble wrap's bots: the winner pops every whole bubble and keeps off the tacks; the loser
// touches a tack when the sheet has one and otherwise leaves the sheet alone (whole bubbles left
// lose the round).
#include "Minigames/Minigame031.h"
#include "bot.h"

namespace remix_test {
namespace {

bool TapFirst(const BotTurn& turn, int state) {
  const auto* sheet = turn.GameData<MINIGAME_031_GAMEDATA>();
  const MINIGAME_031* game = MINIGAME_031_Get(turn.Player());
  if (sheet == nullptr || game == nullptr || game->failed) return false;
  for (int i = 0; i < kBubbleCount; ++i) {
    if (sheet->states[i] != state) continue;
    turn.Tap(kBubbleBoxes[i].x + kBubbleSize / 2.0, kBubbleBoxes[i].y + kBubbleSize / 2.0);
    return true;
  }
  return false;
}

bool PopEveryBubble(const BotTurn& turn) { return TapFirst(turn, BUBBLE_WHOLE); }
bool TouchATack(const BotTurn& turn) { return TapFirst(turn, BUBBLE_TACK); }

const BotRegistrar kBots(31, &PopEveryBubble, &TouchATack);

}  // namespace
}  // namespace remix_test
