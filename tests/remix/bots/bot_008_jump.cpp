// Jump's bots: the winner jumps a few frames before the enemy's head reaches the character,
// and waits while a feint holds the enemy still. No loser: an enemy left alone always reaches
// the character within the round.
#include "Minigames/Minigame008.h"
#include "bot.h"

namespace remix_test {
namespace {

// The tap's own frame still tests it standing, and in two-player rounds the other player's tap
// may come first.
constexpr double kLeadSeconds = 5.0 / 60.0;

// Points the enemy's head still has to run before it meets the character's box.
double Distance(const MINIGAME_008_GAMEDATA* run) {
  const double left = run->characterX + kJumpCharacterBoxLeft;
  const double right = left + kJumpCharacterBoxWidth;
  if (run->enemySpeed < 0.0) return run->enemyX + kJumpEnemyBoxLeftward - right;
  return left - (run->enemyX + kJumpEnemyBoxRightward + kJumpEnemyBoxWidth);
}

bool JumpTheCharge(const BotTurn& turn) {
  const auto* run = turn.GameData<MINIGAME_008_GAMEDATA>();
  if (run == nullptr || run->characterState != JUMP_CHARACTER_STANDING || run->enemyState != JUMP_ENEMY_RUNNING) {
    return false;
  }
  const double speed = run->enemySpeed < 0.0 ? -run->enemySpeed : run->enemySpeed;
  const double distance = Distance(run);
  if (distance < 0.0 || distance > speed * kLeadSeconds) return false;
  turn.Tap(kJumpCharacterX, kJumpCharacterY);
  return true;
}

const BotRegistrar kBots(8, &JumpTheCharge, nullptr);

}  // namespace
}  // namespace remix_test
