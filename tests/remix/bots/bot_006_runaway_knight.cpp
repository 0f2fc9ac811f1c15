// Runaway knight's bots: the winner jumps just before each rock or mole reaches the knight.
// No loser: a knight who never jumps is caught by the first rock or mole that is up, and only a
// road of moles that all happen to be down as they pass would let him through.
#include "Minigames/Minigame006.h"
#include "bot.h"

namespace remix_test {
namespace {

// The obstacle's x at which its box meets the knight's, and where it has gone past him.
constexpr double kMeetsAt = kRunawayKnightX + kRunawayKnightBoxLeft + kRunawayKnightBoxWidth - kRunawayObstacleBoxLeft;
constexpr double kPastAt = kRunawayKnightX + kRunawayKnightBoxLeft - kRunawayObstacleBoxLeft - kRunawayObstacleBoxWidth;
// The jump is tapped this far ahead: the tap's own frame still tests the knight on the ground,
// and in two-player rounds the other player's tap may come first.
constexpr double kLeadPoints = 12.0;

bool JumpEachObstacle(const BotTurn& turn) {
  const auto* road = turn.GameData<MINIGAME_006_GAMEDATA>();
  if (road == nullptr || road->knightState != RUNAWAY_KNIGHT_RUNNING) return false;
  for (const MINIGAME_006_OBSTACLE& obstacle : road->obstacles) {
    if (obstacle.x > kPastAt && obstacle.x < kMeetsAt + kLeadPoints) {
      turn.Tap(kRunawayKnightX, kRunawayKnightY);
      return true;
    }
  }
  return false;
}

const BotRegistrar kBots(6, &JumpEachObstacle, nullptr);

}  // namespace
}  // namespace remix_test
