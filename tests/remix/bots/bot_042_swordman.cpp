// Swordman's bots: the guard swings at the side where the first walker in reach is an enemy;
// the loser swings only at a princess in reach, and lets the enemies through.
#include "Minigame/MinigameCommon.h"
#include "Minigames/Minigame042.h"
#include "bot.h"

namespace remix_test {
namespace {

VemoRect BodyOf(const MINIGAME_042_WALKER& w) {
  const int x = static_cast<int>(w.x);
  if (w.princess) return {x, kSwordmanWalkY, kSwordmanPrincessWidth, kSwordmanPrincessHeight};
  return {x + kSwordmanEnemyBodyX, kSwordmanWalkY, kSwordmanEnemyBodyWidth, kSwordmanEnemyBodyHeight};
}

bool Overlap(const VemoRect& a, const VemoRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The walker a swing to that side (0 left, 1 right) would cut, or null.
const MINIGAME_042_WALKER* InReach(const MINIGAME_042_GAMEDATA* road, int side) {
  const VemoRect& reach = side == 0 ? kSwordmanSwingLeft : kSwordmanSwingRight;
  for (const MINIGAME_042_WALKER& w : road->walkers) {
    if (w.state == SWORDMAN_WALKER_WALKING && Overlap(BodyOf(w), reach)) return &w;
  }
  return nullptr;
}

// Swings at the first side whose walker in reach is a princess or not, as asked.
bool SwingAt(const BotTurn& turn, bool princess) {
  const auto* road = turn.GameData<MINIGAME_042_GAMEDATA>();
  const MINIGAME_042* game = MINIGAME_042_Get(turn.Player());
  if (road == nullptr || game == nullptr || game->outcome != SWORDMAN_OUTCOME_PLAYING) return false;
  if (road->state != SWORDMAN_READY) return false;
  for (int side = 0; side < 2; ++side) {
    const MINIGAME_042_WALKER* w = InReach(road, side);
    if (w == nullptr || (w->princess != 0) != princess) continue;
    const VemoRect& b = kMinigameAnswerButtons2[side];
    turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
    return true;
  }
  return false;
}

bool CutEnemies(const BotTurn& turn) { return SwingAt(turn, false); }
bool CutAPrincess(const BotTurn& turn) { return SwingAt(turn, true); }

const BotRegistrar kBots(42, &CutEnemies, &CutAPrincess);

}  // namespace
}  // namespace remix_test
