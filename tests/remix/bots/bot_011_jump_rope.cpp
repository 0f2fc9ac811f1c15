// Jump rope's bots: the winner jumps a little before each time the rope comes under the feet.
// No loser: a jumper who never jumps is caught at the first pass after the warm-up, well
// within the round.
#include <cmath>

#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame011.h"
#include "bot.h"

namespace remix_test {
namespace {

// The jump is tapped this long before the rope arrives: the jump lasts 10 / 24 s, the rope
// stays under the feet one step (at most 0.1 s), and the catch is tested a frame late. In
// two-player rounds the other player's tap may come first.
constexpr double kEarliest = 0.05;
constexpr double kLatest = 0.2;

// Seconds until the rope next comes under the feet.
double UntilUnderFeet(const MINIGAME_011_GAMEDATA* rope) {
  const double steps = MINIGAME_TIMEMANAGER_GetInterval(rope->ropeStart) * rope->ropeSpeed + kJumpRopeFirstStep;
  double to = std::ceil(steps / kJumpRopeSteps) * kJumpRopeSteps + kJumpRopeUnderFeetStep - steps;
  if (to <= 0.0) to += kJumpRopeSteps;
  return to / rope->ropeSpeed;
}

bool JumpEachTurn(const BotTurn& turn) {
  const auto* rope = turn.GameData<MINIGAME_011_GAMEDATA>();
  if (rope == nullptr || rope->caught || rope->state != JUMPROPE_STANDING) return false;
  const double until = UntilUnderFeet(rope);
  if (until < kEarliest || until > kLatest) return false;
  turn.Tap(120.0, 150.0);
  return true;
}

const BotRegistrar kBots(11, &JumpEachTurn, nullptr);

}  // namespace
}  // namespace remix_test
