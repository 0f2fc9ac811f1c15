// Archer's bots: the winner shoots the target as it comes to the arrow's line and lets the man
// drop; the loser shoots the man and lets the target drop.
#include "Minigames/Minigame005.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// A shot pressed in the next frame is first tested 15 frames after that, at x 184, against the
// drop where it stood a frame before; the bot aims the drop's middle at the arrow's line then.
constexpr double kFramesToTheDrop = 16.0;
constexpr double kLineY = kArcherArrowY + kArcherArrowBoxOffset + kArcherArrowBoxHeight / 2.0;
constexpr double kAimRoom = 16.0;  // either way of the drop's middle, well inside its 54 points

bool ShootAt(const BotTurn& turn, int kind) {
  const auto* range = turn.GameData<MINIGAME_005_GAMEDATA>();
  if (range == nullptr || range->dropKind != kind || range->dropHit || range->archerState != ARCHER_READY) {
    return false;
  }
  const double middle = range->dropY + range->dropSpeed * kFramesToTheDrop * kFrame + range->dropHeight / 2.0;
  if (middle < kLineY - kAimRoom || middle > kLineY + kAimRoom) return false;
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return true;
}

bool ShootTheTarget(const BotTurn& turn) { return ShootAt(turn, ARCHER_DROP_TARGET); }
bool ShootTheMan(const BotTurn& turn) { return ShootAt(turn, ARCHER_DROP_MAN); }

const BotRegistrar kBots(5, &ShootTheTarget, &ShootTheMan);

}  // namespace
}  // namespace remix_test
