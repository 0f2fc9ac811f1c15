// Bacteria's bots: the winner taps the dish with more, the loser the other one.
#include "Minigames/Minigame024.h"
#include "bot.h"

namespace remix_test {
namespace {

bool TapDish(const BotTurn& turn, bool more) {
  const auto* dishes = turn.GameData<MINIGAME_024_GAMEDATA>();
  if (dishes == nullptr || dishes->result != BACTERIA_CHOOSING) return false;
  const int dish = more ? dishes->more : 1 - dishes->more;
  if (dish < 0 || dish >= kBacteriaDishes) return false;
  const VemoRect& r = kBacteriaDishRects[dish];
  turn.Tap(r.x + r.width / 2.0, r.y + r.height / 2.0);
  return true;
}

bool ChooseMore(const BotTurn& turn) { return TapDish(turn, true); }
bool ChooseFewer(const BotTurn& turn) { return TapDish(turn, false); }

const BotRegistrar kBots(24, &ChooseMore, &ChooseFewer);

}  // namespace
}  // namespace remix_test
