// Space war's bots: one pilot dodges every beam it can, the other steps under them.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame045.h"
#include "bot.h"

namespace remix_test {

constexpr double kFrame = 1.0 / 60.0;

// ---- Space war as a bot sees it ------------------------------------------------------------
// The ship's box steps a fixed way between its two outermost places; saucers fly between theirs,
// bouncing off the sides, and drop beams from their emitter at the firing times of the game
// data; a beam falls at its speed and is gone once it reaches the ship's bottom. All of it is
// the game's own geometry (Minigame045.h). A way is -1 (a step left), 0 (stay) or 1 (a step
// right).
namespace spacewar {

constexpr double kShipTop = kSpaceWarShipY;
constexpr double kShipBottom = kSpaceWarShipY + kSpaceWarShipHeight;
constexpr double kShipWidth = kSpaceWarShipWidth;
constexpr double kShipStep = kSpaceWarShipStep;
constexpr double kShipSpeed = kSpaceWarShipSpeed;
constexpr double kShipLeftmost = kSpaceWarShipLeftmost;
constexpr double kShipRightmost = kSpaceWarShipRightmost;
constexpr double kSaucerLeftmost = kSpaceWarSaucerLeftmost;
constexpr double kSaucerRightmost = kSpaceWarSaucerRightmost;
constexpr double kEmitterX = kSpaceWarEmitterX;
constexpr double kEmitterY = kSpaceWarEmitterY;
constexpr double kBeamWidth = kSpaceWarSaucerBeamWidth;
constexpr double kBeamHeight = kSpaceWarSaucerBeamHeight;
constexpr double kBeamSpeed = kSpaceWarSaucerBeamSpeed;
constexpr double kBoxRoom = 1.0;        // the game truncates boxes to whole points
constexpr double kForeseenRoom = 3.0;   // a saucer's place at a later shot is foreseen roughly
constexpr int kStepFrames = 10;         // from the tap until the step has covered its 28 points
constexpr int kHorizonFrames = 90;      // how far ahead the dodger looks

// A beam in flight (delay 0) or one a saucer fires `delay` seconds from now, from (x, y).
struct Beam {
  double x;
  double y;
  double delay;
  double room;
};

inline double Bounced(double x) {
  const double span = kSaucerRightmost - kSaucerLeftmost;
  double p = std::fmod(x - kSaucerLeftmost, 2 * span);
  if (p < 0) p += 2 * span;
  return kSaucerLeftmost + (p > span ? 2 * span - p : p);
}

inline std::vector<Beam> BeamsOf(const MINIGAME_045_GAMEDATA* war) {
  std::vector<Beam> beams;
  for (const MINIGAME_045_BEAM& beam : war->saucerBeams) {
    if (beam.active) beams.push_back({beam.x, beam.y, 0.0, kBoxRoom});
  }
  const double now = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
  for (const MINIGAME_045_SAUCER& saucer : war->saucers) {
    if (saucer.state != SPACEWAR_SAUCER_FLYING) continue;
    for (int shot = saucer.shots; shot < kSpaceWarSaucerShots; ++shot) {
      const double delay = std::max(0.0, saucer.fireTimes[shot] - now);
      if (delay > kHorizonFrames * kFrame) break;
      const double x = Bounced(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&saucer.motion) +
                               MINIGAME_PHYSICS_OBJECT_GetSpeedX(&saucer.motion) * delay);
      beams.push_back({x + kEmitterX, MINIGAME_PHYSICS_OBJECT_GetCurrentY(&saucer.motion) + kEmitterY, delay, kForeseenRoom});
    }
  }
  return beams;
}

// Whether the beam meets a ship at x in the update `frame` frames from now, which tests the
// beam where the update before left it.
inline bool Hits(const Beam& beam, double x, int frame) {
  const double seconds = (frame - 1) * kFrame - beam.delay;
  if (seconds < 0.0) return false;
  const double y = beam.y + kBeamSpeed * seconds;
  return y < kShipBottom + kBoxRoom && y + kBeamHeight > kShipTop - kBoxRoom && beam.x < x + kShipWidth + beam.room &&
         beam.x + kBeamWidth > x - beam.room;
}

// Plays ahead: the most frames a ship at x can stay unhit from `frame` on (up to the horizon),
// waiting a frame or stepping either way at each choice.
class Dodger {
 public:
  explicit Dodger(std::vector<Beam> beams) : beams_(std::move(beams)) {}

  int Survive(double x, int frame) {
    if (frame >= kHorizonFrames) return kHorizonFrames;
    const auto key = std::make_pair(static_cast<int>(std::lround(x * 4)), frame);
    const auto known = memo_.find(key);
    if (known != memo_.end()) return known->second;
    int best = Hit(x, frame + 1) ? frame + 1 : Survive(x, frame + 1);
    for (int way = -1; way <= 1 && best < kHorizonFrames; way += 2) best = std::max(best, Step(x, frame, way));
    memo_[key] = best;
    return best;
  }
  // A step from x tapped in the frame after `frame`: the frames survived.
  int Step(double x, int frame, int way) {
    const double to = std::clamp(x + way * kShipStep, kShipLeftmost, kShipRightmost);
    if (to == x) return frame;  // against the edge: no step
    for (int f = 1; f <= kStepFrames; ++f) {
      const double moved = std::min(kShipStep, kShipSpeed * (f - 1) * kFrame);
      const double at = std::clamp(x + way * moved, kShipLeftmost, kShipRightmost);
      if (Hit(at, frame + f)) return frame + f;
    }
    return Survive(to, frame + kStepFrames);
  }
  bool Hit(double x, int frame) const {
    return std::any_of(beams_.begin(), beams_.end(), [&](const Beam& beam) { return Hits(beam, x, frame); });
  }

 private:
  std::vector<Beam> beams_;
  std::map<std::pair<int, int>, int> memo_;
};

// The dodger's choice for a ship that can be steered now: staying while that lasts as long as
// any step would.
inline int DodgeWay(const MINIGAME_045_GAMEDATA* war) {
  if (war == nullptr) return 0;
  Dodger dodger(BeamsOf(war));
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&war->ship);
  const int stay = dodger.Hit(x, 1) ? 1 : dodger.Survive(x, 1);
  const int left = dodger.Step(x, 0, -1);
  const int right = dodger.Step(x, 0, 1);
  if (stay >= left && stay >= right) return 0;
  return left > right ? -1 : 1;
}

// The loser's choice: a step towards the beam in flight that comes down first among those the
// ship can still get under; none while the ship is under it.
inline int MeetWay(const MINIGAME_045_GAMEDATA* war) {
  if (war == nullptr) return 0;
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&war->ship);
  const double centre = x + kShipWidth / 2;
  const MINIGAME_045_BEAM* target = nullptr;
  for (const MINIGAME_045_BEAM& beam : war->saucerBeams) {
    if (!beam.active) continue;
    const double gap = std::max(0.0, std::abs(beam.x + kBeamWidth / 2 - centre) - kShipWidth / 2);
    const double stepsToGo = std::ceil(gap / kShipStep);
    const double secondsLeft = (kShipBottom - beam.y) / kBeamSpeed;
    if (stepsToGo * kStepFrames * kFrame < secondsLeft && (target == nullptr || beam.y > target->y)) target = &beam;
  }
  if (target == nullptr) return 0;
  if (target->x < x + kShipWidth && target->x + kBeamWidth > x) return 0;
  return target->x + kBeamWidth / 2 < centre ? -1 : 1;
}

}  // namespace spacewar

namespace {

// The panel's three buttons are left, fire and right.
constexpr int kSpaceWarLeft = 0;
constexpr int kSpaceWarRight = 2;

// The ship's game data while it can still be steered and no step is under way.
const MINIGAME_045_GAMEDATA* ShipReady(const BotTurn& turn) {
  const MINIGAME_045* war = MINIGAME_045_Get(turn.Player());
  if (war == nullptr || war->header.gameData == nullptr || war->shipHit) return nullptr;
  const auto* data = static_cast<const MINIGAME_045_GAMEDATA*>(war->header.gameData);
  return MINIGAME_PHYSICS_OBJECT_GetSpeedX(&data->ship) == 0.0 ? data : nullptr;
}

// Taps the panel's left or right button for a way of -1 or 1; nothing for 0.
bool StepShip(const BotTurn& turn, int way) {
  if (way == 0) return false;
  const VemoRect& b = kMinigameAnswerButtons3[way < 0 ? kSpaceWarLeft : kSpaceWarRight];
  turn.Tap(b.x + b.width / 2.0, b.y + b.height / 2.0);
  return true;
}

bool DodgeBeams(const BotTurn& turn) { return StepShip(turn, spacewar::DodgeWay(ShipReady(turn))); }
bool MeetBeams(const BotTurn& turn) { return StepShip(turn, spacewar::MeetWay(ShipReady(turn))); }

const BotRegistrar kBots(45, &DodgeBeams, &MeetBeams);

}  // namespace
}  // namespace remix_test
