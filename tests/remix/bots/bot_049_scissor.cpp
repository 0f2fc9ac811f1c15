// Scissor's bots: the winner taps when the hand will show the sign that beats the opponent's;
// the loser when it will show the sign the opponent beats.
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame049.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kClear = 0.003;  // seconds kept clear of a change of sign, either way
constexpr double kAnywhere[2] = {120.0, 150.0};

// Taps when the sign in the frame the tap lands in is `wanted`, well clear of a change.
bool ThrowWhen(const BotTurn& turn, bool win) {
  const MINIGAME_049* game = MINIGAME_049_Get(turn.Player());
  const auto* data = turn.GameData<MINIGAME_049_GAMEDATA>();
  if (game == nullptr || data == nullptr) return false;
  if (game->result == SCISSOR_RESULT_WON || game->result == SCISSOR_RESULT_LOST) return false;
  // Sign s beats s + 1: the winner throws the sign before the opponent's, the loser the one after.
  const int wanted = (data->opponent + (win ? kScissorSigns - 1 : 1)) % kScissorSigns;
  const double at = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() + kFrame;
  const int level = game->header.level;
  if (MINIGAME_049_SignAt(level, at - kClear) != wanted || MINIGAME_049_SignAt(level, at + kClear) != wanted) return false;
  turn.Tap(kAnywhere[0], kAnywhere[1]);
  return true;
}

bool Win(const BotTurn& turn) { return ThrowWhen(turn, true); }
bool Lose(const BotTurn& turn) { return ThrowWhen(turn, false); }

const BotRegistrar kBots(49, &Win, &Lose);

}  // namespace
}  // namespace remix_test
