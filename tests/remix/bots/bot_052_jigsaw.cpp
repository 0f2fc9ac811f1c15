// Jigsaw's bots: the winner picks up the first strip out of place and swaps it into its own
// row, until the picture is whole; the loser leaves the shuffle alone, which is never solved.
#include "Minigames/Minigame052.h"
#include "bot.h"

namespace remix_test {
namespace {

void TapRow(const BotTurn& turn, int row) {
  turn.Tap(kJigsawAreaX + kJigsawRowWidth / 2.0, kJigsawAreaY + kJigsawRowHeight * (row + 0.5));
}

bool SwapIntoPlace(const BotTurn& turn) {
  const auto* picture = turn.GameData<MINIGAME_052_GAMEDATA>();
  const MINIGAME_052* game = MINIGAME_052_Get(turn.Player());
  if (picture == nullptr || game == nullptr || game->state != JIGSAW_STATE_IDLE) return false;
  if (picture->pickedUp) {
    // The strip goes to the row of its own number.
    TapRow(turn, picture->rows[picture->pickedRow].strip);
    return true;
  }
  for (int k = 0; k < kJigsawRows; ++k) {
    if (picture->rows[k].strip == k) continue;
    TapRow(turn, k);
    return true;
  }
  return false;
}

const BotRegistrar kBots(52, &SwapIntoPlace, nullptr);

}  // namespace
}  // namespace remix_test
