// Guard's bots: both watch the arrow that will reach the guard next; the winner turns the
// shield towards it, the loser turns it away from it.
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame009.h"
#include "bot.h"

namespace remix_test {
namespace {

// Every edge's arrow runs this far before its box meets the centre.
constexpr double kRunPoints = 52.0;

// The next arrow to reach the guard, waiting or flying, or null.
const MINIGAME_009_ARROW* NextArrow(const MINIGAME_009_GAMEDATA* yard) {
  const double now = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
  const MINIGAME_009_ARROW* next = nullptr;
  double soonest = 1e9;
  for (int k = 0; k < yard->arrowCount && k < kGuardArrowSlots; ++k) {
    const MINIGAME_009_ARROW& arrow = yard->arrows[k];
    if (arrow.state != GUARD_ARROW_WAITING && arrow.state != GUARD_ARROW_FLYING) continue;
    const double launched = arrow.state == GUARD_ARROW_WAITING ? arrow.time : now;
    const double left = kRunPoints - (arrow.state == GUARD_ARROW_FLYING ? arrow.speed * (now - arrow.time) : 0.0);
    const double arrives = launched + left / arrow.speed;
    if (arrives < soonest) {
      soonest = arrives;
      next = &arrow;
    }
  }
  return next;
}

int BlockingFacing(int edge) { return (edge + kGuardBlockingDifference) % kGuardDirections; }

bool Turn(const BotTurn& turn, int button) {
  const VemoRect& b = kGuardButtons[button];
  turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
  return true;
}

const MINIGAME_009_GAMEDATA* Standing(const BotTurn& turn) {
  const auto* yard = turn.GameData<MINIGAME_009_GAMEDATA>();
  return yard != nullptr && !yard->hit ? yard : nullptr;
}

bool FaceTheArrow(const BotTurn& turn) {
  const MINIGAME_009_GAMEDATA* yard = Standing(turn);
  const MINIGAME_009_ARROW* next = yard != nullptr ? NextArrow(yard) : nullptr;
  if (next == nullptr) return false;
  const int want = BlockingFacing(next->direction);
  if (yard->facing == want) return false;
  // A quarter turn the shorter way: the right button adds one.
  return Turn(turn, (want - yard->facing + kGuardDirections) % kGuardDirections == 1 ? kGuardButtonRight
                                                                                      : kGuardButtonLeft);
}

bool TurnAway(const BotTurn& turn) {
  const MINIGAME_009_GAMEDATA* yard = Standing(turn);
  const MINIGAME_009_ARROW* next = yard != nullptr ? NextArrow(yard) : nullptr;
  if (next == nullptr || yard->facing != BlockingFacing(next->direction)) return false;
  return Turn(turn, kGuardButtonRight);
}

const BotRegistrar kBots(9, &FaceTheArrow, &TurnAway);

}  // namespace
}  // namespace remix_test
