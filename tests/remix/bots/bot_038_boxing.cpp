// Boxing's bots: the winner punches once the guard is down to its opening; the loser punches
// while the guard is still up, each time it may.
#include "Minigames/Minigame038.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kOpenMargin = 1.0;  // points below the opening, against the frame's rounding

bool Punch(const BotTurn& turn) {
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return true;
}

const MINIGAME_038_GAMEDATA* ReadyToPunch(const BotTurn& turn) {
  const MINIGAME_038* instance = MINIGAME_038_Get(turn.Player());
  if (instance == nullptr || instance->state != BOXING_STATE_READY) return nullptr;
  return turn.GameData<MINIGAME_038_GAMEDATA>();
}

bool PunchTheOpening(const BotTurn& turn) {
  const MINIGAME_038_GAMEDATA* data = ReadyToPunch(turn);
  return data != nullptr && data->guard.currentY >= kBoxingGuardOpenY + kOpenMargin ? Punch(turn) : false;
}

bool PunchTheGuard(const BotTurn& turn) {
  const MINIGAME_038_GAMEDATA* data = ReadyToPunch(turn);
  return data != nullptr && data->guard.currentY < kBoxingGuardOpenY - kOpenMargin ? Punch(turn) : false;
}

const BotRegistrar kBots(38, &PunchTheOpening, &PunchTheGuard);

}  // namespace
}  // namespace remix_test
