// Dice's bots: once the dice stop, one judges the number rightly, the other wrongly.
#include "Minigames/Minigame017.h"
#include "bot.h"

namespace remix_test {
namespace {

bool Judge(const BotTurn& turn, bool rightly) {
  const auto* data = turn.GameData<MINIGAME_017_GAMEDATA>();
  if (data == nullptr || data->phase != DICE_WAITING) return false;
  const bool isSum = data->number == data->sum;
  const int button = isSum == rightly ? DICE_BUTTON_RIGHT : DICE_BUTTON_WRONG;
  const VemoRect& b = kMinigameAnswerButtons2[button];
  turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
  return true;
}

bool Rightly(const BotTurn& turn) { return Judge(turn, true); }
bool Wrongly(const BotTurn& turn) { return Judge(turn, false); }

const BotRegistrar kBots(17, &Rightly, &Wrongly);

}  // namespace
}  // namespace remix_test
