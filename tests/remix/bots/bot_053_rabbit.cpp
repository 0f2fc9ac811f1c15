// Rabbit's bots: the winner looks ahead through the traffic and hops up whenever a way across
// stays open from there (waiting where it is safe otherwise); the loser never hops, and a
// rabbit that stays on the verge never gets across.
#include <map>
#include <utility>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame053.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kHopFrames = 8;   // from the press until the rabbit surely rests again
constexpr int kRoom = 2;        // points kept clear round the rabbit's body
constexpr int kHorizon = 240;   // frames looked ahead
constexpr int kAcrossRow = 4;   // rows are hops up from the verge

class Crossing {
 public:
  Crossing(const MINIGAME_053_GAMEDATA* road, double x, double y, double now) : road_(road), x_(x), y0_(y), now_(now) {}

  // Whether the rabbit at y in frame f (f frames from now) is touched by a car: the game tests
  // the cars at that frame's time against where the frame before left the rabbit.
  bool Hit(double y, int f) const {
    const double t = now_ + f * kFrame;
    const int bx = static_cast<int>(x_ + kRabbitBodyOffset) - kRoom;
    const int by = static_cast<int>(y + kRabbitBodyOffset) - kRoom;
    const int size = kRabbitBodySize + 2 * kRoom;
    for (const auto& lane : road_->cars) {
      for (const MINIGAME_053_CAR& car : lane) {
        const int cy = static_cast<int>(car.y) + car.boxY;
        if (cy >= by + size || cy + car.boxHeight <= by) break;  // the whole lane is clear of it
        const int cx = static_cast<int>(car.startX + car.speed * t) + car.boxX;
        if (cx < bx + size && cx + car.boxWidth > bx) return true;
      }
    }
    return false;
  }
  double RowY(int row) const { return y0_ - kRabbitHop * row; }
  // A hop up from `row` pressed in frame f + 1 meets no car.
  bool HopClear(int row, int f) const {
    const double from = RowY(row);
    for (int k = 0; k <= kHopFrames; ++k) {
      double y = from - kRabbitHopSpeed * (k - 1) * kFrame;
      if (k == 0 || y > from) y = from;
      if (y < from - kRabbitHop) y = from - kRabbitHop;
      if (Hit(y, f + 1 + k)) return false;
    }
    return true;
  }
  // Whether the rabbit resting in `row` at frame f can still get across.
  bool Reach(int row, int f) {
    if (row >= kAcrossRow) return true;
    if (f >= kHorizon) return false;
    const auto key = std::make_pair(row, f);
    const auto known = memo_.find(key);
    if (known != memo_.end()) return known->second;
    bool ok = (HopClear(row, f) && Reach(row + 1, f + kHopFrames)) || (!Hit(RowY(row), f + 1) && Reach(row, f + 1));
    memo_[key] = ok;
    return ok;
  }

 private:
  const MINIGAME_053_GAMEDATA* road_;
  double x_;
  double y0_;
  double now_;
  std::map<std::pair<int, int>, bool> memo_;
};

bool Cross(const BotTurn& turn) {
  const auto* road = turn.GameData<MINIGAME_053_GAMEDATA>();
  if (road == nullptr || road->state != RABBIT_STATE_RESTING) return false;
  Crossing crossing(road, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&road->rabbit),
                    MINIGAME_PHYSICS_OBJECT_GetCurrentY(&road->rabbit), MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  if (!crossing.HopClear(0, 0) || !crossing.Reach(1, kHopFrames)) return false;
  const VemoRect& b = kMinigameAnswerButtons3[RABBIT_BUTTON_UP];
  turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
  return true;
}

const BotRegistrar kBots(53, &Cross, nullptr);

}  // namespace
}  // namespace remix_test
