// Racing's bots: the winner looks ahead through the traffic and steps half a lane whenever
// staying would end in a crash sooner than a step; the loser steers into the lane of the next
// car to come down.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "Minigames/Minigame007.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kHorizonFrames = 60;
constexpr double kRoom = 1.0;  // the game truncates boxes to whole points
constexpr int kTapFrames = 2;  // a tap's press and release each take a frame
// A later step may wait this long for the other player's tap in two-player rounds.
constexpr int kLaterStepDelay = kTapFrames;
constexpr int kPlaces = static_cast<int>((kRacingRightmost - kRacingLeftmost) / kRacingStep) + 1;

double PlaceX(int place) { return kRacingLeftmost + place * kRacingStep; }

// Whether a car at x meets any other car in the update `frame` frames from now; that update
// tests each car where the one before left it.
bool Hit(const MINIGAME_007_GAMEDATA* road, double x, int frame) {
  for (const MINIGAME_007_CAR& car : road->cars) {
    const double y = car.y + car.speed * (frame - 1) * kFrame;
    if (y < road->carY + kRacingCarHeight + kRoom && y + kRacingCarHeight > road->carY - kRoom &&
        car.x < x + kRacingCarWidth + kRoom && car.x + kRacingCarWidth > x - kRoom) {
      return true;
    }
  }
  return false;
}

// The most frames a car at a place can stay unhit from `frame` on, up to the horizon.
class Driver {
 public:
  explicit Driver(const MINIGAME_007_GAMEDATA* road) : road_(road) {}

  int Survive(int place, int frame) {
    if (frame >= kHorizonFrames) return kHorizonFrames;
    const auto key = std::make_pair(place, frame);
    const auto known = memo_.find(key);
    if (known != memo_.end()) return known->second;
    int best = Hit(road_, PlaceX(place), frame + 1) ? frame + 1 : Survive(place, frame + 1);
    for (int way = -1; way <= 1 && best < kHorizonFrames; way += 2) {
      best = std::max(best, Step(place, frame, way, kLaterStepDelay));
    }
    memo_[key] = best;
    return best;
  }
  // A step tapped `delay` frames after `frame`: the car moves with the press, then the
  // release's frame passes.
  int Step(int place, int frame, int way, int delay) {
    const int to = place + way;
    if (to < 0 || to >= kPlaces) return frame;
    for (int f = 1; f <= delay; ++f) {
      if (Hit(road_, PlaceX(place), frame + f)) return frame + f;
    }
    frame += delay;
    for (int f = 1; f <= kTapFrames; ++f) {
      if (Hit(road_, PlaceX(to), frame + f)) return frame + f;
    }
    return Survive(to, frame + kTapFrames);
  }

 private:
  const MINIGAME_007_GAMEDATA* road_;
  std::map<std::pair<int, int>, int> memo_;
};

const MINIGAME_007_GAMEDATA* Driving(const BotTurn& turn) {
  const auto* road = turn.GameData<MINIGAME_007_GAMEDATA>();
  return road != nullptr && road->carState == RACING_CAR_DRIVING ? road : nullptr;
}

int PlaceOf(const MINIGAME_007_GAMEDATA* road) {
  return static_cast<int>(std::lround((road->carX - kRacingLeftmost) / kRacingStep));
}

bool Steer(const BotTurn& turn, int way) {
  if (way == 0) return false;
  const VemoRect& b = kMinigameAnswerButtons2[way < 0 ? kRacingButtonLeft : kRacingButtonRight];
  turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
  return true;
}

bool DodgeCars(const BotTurn& turn) {
  const MINIGAME_007_GAMEDATA* road = Driving(turn);
  if (road == nullptr) return false;
  Driver driver(road);
  const int place = PlaceOf(road);
  const int stay = Hit(road, road->carX, 1) ? 1 : driver.Survive(place, 1);
  const int left = driver.Step(place, 0, -1, 0);
  const int right = driver.Step(place, 0, 1, 0);
  if (stay >= left && stay >= right) return false;
  return Steer(turn, left > right ? -1 : 1);
}

// The lane of the car that comes down to the player's next, not yet past it.
bool MeetCars(const BotTurn& turn) {
  const MINIGAME_007_GAMEDATA* road = Driving(turn);
  if (road == nullptr) return false;
  const MINIGAME_007_CAR* next = nullptr;
  double soonest = 1e9;
  for (const MINIGAME_007_CAR& car : road->cars) {
    const double seconds = (road->carY - car.y) / car.speed;
    if (seconds > 0.0 && seconds < soonest) {
      soonest = seconds;
      next = &car;
    }
  }
  if (next == nullptr || std::abs(next->x - road->carX) < kRacingStep) return false;
  return Steer(turn, next->x < road->carX ? -1 : 1);
}

const BotRegistrar kBots(7, &DodgeCars, &MeetCars);

}  // namespace
}  // namespace remix_test
