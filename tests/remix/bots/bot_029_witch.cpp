// Witch's bots: both look ahead at the frames the stone would fall through if dropped now, with
// the walkers stepping on meanwhile. The winner drops when the stone meets the enemy before it
// could touch the witch; the loser drops when the stone falls clear of both.
#include <cmath>

#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame029.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kRoom = 3.0;  // points of margin on every box edge

// Where a walker stands `frames` frames from now, turning at the ends of the ground.
double WalkerX(const MINIGAME_029_WALKER& walker, int frames) {
  const double span = kWitchWalkerRightmost - kWitchWalkerLeftmost;
  double p = std::fmod(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&walker.motion) - kWitchWalkerLeftmost +
                           MINIGAME_PHYSICS_OBJECT_GetSpeedX(&walker.motion) * frames * kFrame,
                       2 * span);
  if (p < 0) p += 2 * span;
  return kWitchWalkerLeftmost + (p > span ? 2 * span - p : p);
}

// Whether the stone's box at (sx, sy) meets a walker's box at x (its y from the walker's lane),
// grown (room > 0) or shrunk (room < 0) on every side.
bool Meets(double sx, double sy, double x, double y, double boxX, double w, double h, double room) {
  const double left = sx + kWitchStoneBoxX;
  const double top = sy + kWitchStoneBoxY;
  return left - room < x + boxX + w && x + boxX - room < left + kWitchStoneBoxWidth && top - room < y + h &&
         y - room < top + kWitchStoneBoxHeight;
}

enum class Fall { kEnemy, kWitch, kNothing, kUnsure };

// What a stone dropped now meets first, frame by frame: in the k-th frame of its fall it is
// k frames lower, tested against where the walkers stood one frame before.
Fall Foresee(const MINIGAME_029_GAMEDATA* data) {
  const double sx = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->stone);
  const double y0 = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->stone);
  bool unsure = false;
  for (int k = 0;; ++k) {
    const double sy = y0 + kWitchStoneDropSpeed * k * kFrame;
    if (sy >= kWitchStoneGround) return unsure ? Fall::kUnsure : Fall::kNothing;
    const double ex = WalkerX(data->enemy, k);
    const bool enemySure = Meets(sx, sy, ex, kWitchEnemyY, kWitchEnemyBoxX, kWitchEnemyBoxSize, kWitchEnemyBoxSize, -kRoom);
    const bool enemyMaybe = Meets(sx, sy, ex, kWitchEnemyY, kWitchEnemyBoxX, kWitchEnemyBoxSize, kWitchEnemyBoxSize, kRoom);
    bool witchMaybe = false;
    if (data->witch.present) {
      witchMaybe = Meets(sx, sy, WalkerX(data->witch, k), kWitchWitchY, kWitchWitchBoxX, kWitchWitchBoxWidth,
                         kWitchWitchBoxHeight, kRoom);
    }
    if (witchMaybe) return enemySure || enemyMaybe ? Fall::kUnsure : Fall::kWitch;
    if (enemySure) return Fall::kEnemy;
    unsure = unsure || enemyMaybe;
  }
}

bool DropWhen(const BotTurn& turn, bool win) {
  const auto* data = turn.GameData<MINIGAME_029_GAMEDATA>();
  const MINIGAME_029* game = MINIGAME_029_Get(turn.Player());
  if (data == nullptr || game == nullptr || game->stoneState != WITCH_STONE_CARRIED) return false;
  const Fall fall = Foresee(data);
  if (fall != (win ? Fall::kEnemy : Fall::kNothing)) return false;
  turn.Tap(120.0, 150.0);
  return true;
}

bool HitTheEnemy(const BotTurn& turn) { return DropWhen(turn, true); }
bool MissTheEnemy(const BotTurn& turn) { return DropWhen(turn, false); }

const BotRegistrar kBots(29, &HitTheEnemy, &MissTheEnemy);

}  // namespace
}  // namespace remix_test
