// Samurai's bots: the winner strikes with the gauge over the line, the loser with it well under,
// again after each freeze.
#include "Minigames/Minigame003.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kUnderTheLine = 20.0;  // the loser's least distance below the line

bool StrikeIf(const BotTurn& turn, bool (*ready)(const MINIGAME_003_GAMEDATA*)) {
  const auto* gauge = turn.GameData<MINIGAME_003_GAMEDATA>();
  if (gauge == nullptr || (gauge->state != SAMURAI_RISING && gauge->state != SAMURAI_FALLING)) return false;
  if (!ready(gauge)) return false;
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return true;
}

bool StrikeOverTheLine(const BotTurn& turn) {
  return StrikeIf(turn, [](const MINIGAME_003_GAMEDATA* g) { return g->value >= g->successLine; });
}

bool StrikeUnderTheLine(const BotTurn& turn) {
  return StrikeIf(turn, [](const MINIGAME_003_GAMEDATA* g) { return g->value < g->successLine - kUnderTheLine; });
}

const BotRegistrar kBots(3, &StrikeOverTheLine, &StrikeUnderTheLine);

}  // namespace
}  // namespace remix_test
