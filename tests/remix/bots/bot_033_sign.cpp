// Sign's bots: the winner taps the operator the equation was made with; the loser taps the
// first operator that does not make it true.
#include "Minigames/Minigame033.h"
#include "bot.h"

namespace remix_test {
namespace {

bool TapOperator(const BotTurn& turn, bool right) {
  const auto* sign = turn.GameData<MINIGAME_033_GAMEDATA>();
  const MINIGAME_033* instance = MINIGAME_033_Get(turn.Player());
  if (sign == nullptr || instance == nullptr || instance->answer != SIGN_ANSWER_NONE) return false;
  for (int op = 0; op < kSignOperators; ++op) {
    if (MINIGAME_033_OperatorFits(op, sign->left, sign->right, sign->result) != right) continue;
    const VemoRect& b = kMinigameAnswerButtons4[op];
    turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
    return true;
  }
  return false;
}

bool RightSign(const BotTurn& turn) { return TapOperator(turn, true); }
bool WrongSign(const BotTurn& turn) { return TapOperator(turn, false); }

const BotRegistrar kBots(33, &RightSign, &WrongSign);

}  // namespace
}  // namespace remix_test
