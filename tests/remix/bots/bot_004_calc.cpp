// Calc's bots: the winner taps the button with the right answer, the loser one with a wrong one.
#include "Minigames/Minigame004.h"
#include "bot.h"

namespace remix_test {
namespace {

bool TapAnswer(const BotTurn& turn, bool right) {
  const auto* problem = turn.GameData<MINIGAME_004_GAMEDATA>();
  const MINIGAME_004* calc = MINIGAME_004_Get(turn.Player());
  if (problem == nullptr || calc == nullptr || calc->answered) return false;
  for (int i = 0; i < kCalcButtons; ++i) {
    if ((problem->buttons[i].correct != 0) != right) continue;
    const VemoRect& b = kMinigameAnswerButtons4[i];
    turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
    return true;
  }
  return false;
}

bool TapTheRightAnswer(const BotTurn& turn) { return TapAnswer(turn, true); }
bool TapAWrongAnswer(const BotTurn& turn) { return TapAnswer(turn, false); }

const BotRegistrar kBots(4, &TapTheRightAnswer, &TapAWrongAnswer);

}  // namespace
}  // namespace remix_test
