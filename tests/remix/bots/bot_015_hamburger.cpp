// Hamburger's bots: the cook presses the order's next filling each time; the other presses a
// filling that is not the next one.
#include "Minigames/Minigame015.h"
#include "bot.h"

namespace remix_test {
namespace {

bool PressFilling(const BotTurn& turn, bool right) {
  const auto* data = turn.GameData<MINIGAME_015_GAMEDATA>();
  if (data == nullptr || data->finished != HAMBURGER_PLAYING || data->stackCount >= data->orderCount) return false;
  const int next = data->order[data->stackCount];
  const int filling = right ? next : (next + 1) % kHamburgerIngredients;
  const VemoRect& b = kMinigameAnswerButtons3[filling];
  turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
  return true;
}

bool Build(const BotTurn& turn) { return PressFilling(turn, true); }
bool Mistake(const BotTurn& turn) { return PressFilling(turn, false); }

const BotRegistrar kBots(15, &Build, &Mistake);

}  // namespace
}  // namespace remix_test
