// Same card's bots: the winner taps the two cards of each pair in turn; the loser, once a
// round, selects a card and then taps one of another picture, which drops the selection, so
// the pairs stay on the grid.
#include "Minigames/Minigame050.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kCardPlace = 60.0;  // the grid's places, from the board's corner
constexpr int kMismatched = 0;      // memory: the loser has dropped a selection

// The lying card of the same picture as the card at index, or kSameCardNoCell.
int TwinOf(const MINIGAME_050_GAMEDATA* cards, int index) {
  if (index < 0 || index >= kSameCardCells) return kSameCardNoCell;
  const MINIGAME_050_CELL& card = cards->cells[index];
  if (card.picture == 0 || card.state == SAMECARD_CELL_CLEARED) return kSameCardNoCell;
  for (int i = 0; i < kSameCardCells; ++i) {
    const MINIGAME_050_CELL& other = cards->cells[i];
    if (i != index && other.state == SAMECARD_CELL_LYING && other.picture == card.picture) return i;
  }
  return kSameCardNoCell;
}

void TapCard(const BotTurn& turn, int index) {
  const int row = index / kSameCardGridSide;
  const int column = index % kSameCardGridSide;
  turn.Tap((column + 0.5) * kCardPlace, (row + 0.5) * kCardPlace);
}

bool MatchPairs(const BotTurn& turn) {
  const auto* cards = turn.GameData<MINIGAME_050_GAMEDATA>();
  if (cards == nullptr) return false;
  int cell = kSameCardNoCell;
  if (cards->selecting) {
    cell = TwinOf(cards, cards->selected);
    if (cell == kSameCardNoCell) cell = cards->selected;  // no twin: a tap on it drops it
  } else {
    for (int i = 0; i < kSameCardCells && cell == kSameCardNoCell; ++i) {
      if (TwinOf(cards, i) != kSameCardNoCell) cell = i;
    }
  }
  if (cell == kSameCardNoCell) return false;
  TapCard(turn, cell);
  return true;
}

bool MismatchCards(const BotTurn& turn) {
  const auto* cards = turn.GameData<MINIGAME_050_GAMEDATA>();
  int& mismatched = turn.Memory().count[kMismatched];
  if (cards == nullptr || mismatched) return false;
  const int selected = cards->selecting ? cards->selected : kSameCardNoCell;
  for (int i = 0; i < kSameCardCells; ++i) {
    const MINIGAME_050_CELL& cell = cards->cells[i];
    if (cell.state != SAMECARD_CELL_LYING || cell.picture == 0) continue;
    if (selected != kSameCardNoCell && cell.picture == cards->cells[selected].picture) continue;
    mismatched = selected != kSameCardNoCell;
    TapCard(turn, i);
    return true;
  }
  return false;
}

const BotRegistrar kBots(50, &MatchPairs, &MismatchCards);

}  // namespace
}  // namespace remix_test
