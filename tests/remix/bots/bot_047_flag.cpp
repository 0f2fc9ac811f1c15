// Flag's bots: the winner answers each signal with its button as soon as it shows; the loser
// leaves the signals unanswered, which lets the first window run out.
#include "Minigames/Minigame047.h"
#include "Minigame/MinigameCommon.h"
#include "bot.h"

namespace remix_test {
namespace {

bool AnswerSignals(const BotTurn& turn) {
  const auto* flag = turn.GameData<MINIGAME_047_GAMEDATA>();
  if (flag == nullptr || flag->state != FLAG_STATE_SIGNAL) return false;
  const int hands = flag->signals[flag->current].hands;
  for (int button = 0; button < kFlagButtonCount; ++button) {
    if (MINIGAME_047_ButtonHands(button) != hands) continue;
    const VemoRect& b = kMinigameAnswerButtons3[button];
    turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
    return true;
  }
  return false;
}

const BotRegistrar kBots(47, &AnswerSignals, nullptr);

}  // namespace
}  // namespace remix_test
