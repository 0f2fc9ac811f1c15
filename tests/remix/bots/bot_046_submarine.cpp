// Submarine's bot: a pilot that plays the next three seconds ahead, frame by frame, and taps when
// rising now keeps the hull clear of the mines and the floor longer than sinking on. The loser
// is no bot at all: left alone, the submarine sinks to the floor.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "Minigame/MinigamePhysics.h"
#include "Minigames/Minigame046.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kHorizon = 180;     // frames the pilot looks ahead
constexpr int kRoom = 1;          // points kept clear around the hull, for the clock's rounding
constexpr int kRiseFrames = 5;    // a rise covers its 30 points within this many frames
constexpr double kColumnLeft = kSubmarineStartX;
constexpr double kColumnRight = kSubmarineStartX + kSubmarineHullWidth;

struct Mine {
  double x;
  double y;
  double speed;
};

class Pilot {
 public:
  explicit Pilot(std::vector<Mine> mines) : mines_(std::move(mines)) {}

  // Whether a hull at y meets a mine `frame` frames from now, boxes truncated to whole points
  // as the game makes them.
  bool Hit(double y, int frame) const {
    const int top = static_cast<int>(y + kSubmarineHullY) - kRoom;
    const int bottom = static_cast<int>(y + kSubmarineHullY) + kSubmarineHullHeight + kRoom;
    const int left = static_cast<int>(kColumnLeft) - kRoom;
    const int right = static_cast<int>(kColumnRight) + kRoom;
    for (const Mine& m : mines_) {
      const int x = static_cast<int>(m.x + m.speed * (frame - 1) * kFrame);  // where the frame before left it
      const int my = static_cast<int>(m.y);
      if (x < right && x + kSubmarineMineSize > left && my < bottom && my + kSubmarineMineSize > top) return true;
    }
    return false;
  }
  // The frames a sinking hull at y in frame `frame` lasts (up to the horizon), best play.
  int Best(double y, int frame) {
    if (frame >= kHorizon) return kHorizon;
    const auto key = std::make_pair(static_cast<int>(std::lround(y * 2)), frame);
    const auto known = memo_.find(key);
    if (known != memo_.end()) return known->second;
    const int best = std::max(Sink(y, frame), Rise(y, frame));
    memo_[key] = best;
    return best;
  }
  int Sink(double y, int frame) {
    const double next = y + kSubmarineSinkSpeed * kFrame;
    if (next >= kSubmarineFloor - kRoom || Hit(next, frame + 1)) return frame + 1;
    return Best(next, frame + 1);
  }
  // A tap handled in the next frame: the hull holds there, then climbs 30 points or to the
  // surface and sinks again.
  int Rise(double y, int frame) {
    if (Hit(y, frame + 1)) return frame + 1;
    const double to = std::max(y - kSubmarineRise, kSubmarineSurface);
    double at = y;
    for (int k = 1; k <= kRiseFrames; ++k) {
      at = std::max(y + kSubmarineRiseSpeed * k * kFrame, to);
      if (Hit(at, frame + 1 + k)) return frame + 1 + k;
      if (at == to) return Best(at, frame + 1 + k);
    }
    return Best(at, frame + 1 + kRiseFrames);
  }

 private:
  std::vector<Mine> mines_;
  std::map<std::pair<int, int>, int> memo_;
};

bool Steer(const BotTurn& turn) {
  const MINIGAME_046* game = MINIGAME_046_Get(turn.Player());
  const auto* sea = turn.GameData<MINIGAME_046_GAMEDATA>();
  if (game == nullptr || sea == nullptr || game->destroyed || sea->state != SUBMARINE_SINKING) return false;
  std::vector<Mine> mines;
  for (const MINIGAME_046_MINE& m : sea->mines) {
    if (m.state != SUBMARINE_MINE_DRIFTING) continue;
    const double later = m.x + m.speed * kHorizon * kFrame;
    if (std::max(m.x, later) + kSubmarineMineSize < kColumnLeft - kRoom) continue;
    if (std::min(m.x, later) > kColumnRight + kRoom) continue;
    mines.push_back({m.x, m.y, m.speed});
  }
  Pilot pilot(std::move(mines));
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&sea->submarine);
  if (pilot.Rise(y, 0) <= pilot.Sink(y, 0)) return false;
  turn.Tap(kMinigameBoardWidth / 2, kMinigameBoardHeight / 2);
  return true;
}

const BotRegistrar kBots(46, &Steer, nullptr);

}  // namespace
}  // namespace remix_test
