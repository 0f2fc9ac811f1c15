// Bomb's bots: both look ahead over the bombs' fall, frame by frame, with a choice at every
// frame between running on and turning round. The winner picks the choice that stays unhit the
// longest, the loser the one that meets a bomb the soonest.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame022.h"
#include "bot.h"

namespace remix_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWinHorizon = 90;    // frames the winner looks ahead
constexpr int kLoseHorizon = 90;   // frames the loser looks ahead
constexpr int kTapCycle = 4;       // each player may tap once in this many frames
constexpr double kRoom = 1.0;      // points of doubt around every predicted place
constexpr double kFarAbove = 40.0;  // a bomb this far above the runner's sprite, or further, misses
constexpr double kFarBelow = 40.0;  // and so does one this far below it

// The frames to come as the game plays them: each frame a tap (if any) turns the runner where it
// stands, then every bomb is tested where the last frame left it and falls on, then the runner
// runs, mirrored at the walls. A tap takes two frames (the touch and its release) and holds the
// other player back, so each player taps only in its own frames: every fourth, the two players'
// two frames apart.
class Lookahead {
 public:
  Lookahead(const MINIGAME_022_GAMEDATA* run, int horizon, bool wantHit, int firstFrame, int player)
      : run_(run), horizon_(horizon), wantHit_(wantHit), firstFrame_(firstFrame), player_(player),
        memo_(static_cast<size_t>(kPlaces * 2 * (horizon + 1)), kUnknown) {}

  // Whether a tap can land in the frame `frame` frames from now (1 is the next).
  bool MayTurn(int frame) const { return (firstFrame_ + frame) % kTapCycle == player_ * kTapCycle / 2; }

  // The best outcome from a runner at x going `way` (-1 or 1) after `frame` frames: the frame of
  // the hit (the loser's aim is a small one, the winner's the horizon).
  int Outcome(double x, int way, int frame) {
    if (frame >= horizon_) return horizon_;
    const int place = std::clamp(static_cast<int>(std::lround(x * kPlacesPerPoint)), 0, kPlaces - 1);
    int& known = memo_[static_cast<size_t>((frame * kPlaces + place) * 2 + (way > 0))];
    if (known != kUnknown) return known;
    int best = Next(x, way, false, frame);
    if (MayTurn(frame + 1)) {
      const int turned = Next(x, -way, true, frame);
      best = wantHit_ ? std::min(best, turned) : std::max(best, turned);
    }
    known = best;
    return best;
  }
  // The outcome of the frame after `frame` with the runner going `way`, turned in it or not.
  int Next(double x, int way, bool turned, int frame) {
    if (Hit(x, frame)) return frame + 1;
    const double speed = std::abs(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&run_->runner));
    double to = turned ? x : x + way * speed * kFrame;
    if (to <= kBombRunnerLeftmost) {
      to = 2 * kBombRunnerLeftmost - to;
      way = 1;
    } else if (to >= kBombRunnerRightmost) {
      to = 2 * kBombRunnerRightmost - to;
      way = -1;
    }
    return Outcome(to, way, frame + 1);
  }

 private:
  // Whether some bomb, `frame` frames of falling from now, lands on a runner at x.
  bool Hit(double x, int frame) const {
    const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&run_->runner);
    for (int i = 0; i < std::min(run_->bombCount, kBombSlots); ++i) {
      const MINIGAME_022_BOMB& bomb = run_->bombs[i];
      if (!bomb.active) continue;
      const double bx = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&bomb.motion);
      const double by = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&bomb.motion) + kBombFallSpeed * frame * kFrame;
      if (by > y + kFarBelow || by < y - kFarAbove) continue;  // nowhere near the runner yet
      for (double dx : {-kRoom, 0.0, kRoom}) {
        for (double dy : {-kRoom, 0.0, kRoom}) {
          // The winner keeps clear of doubtful places; the loser counts only certain hits.
          const bool hit = MINIGAME_022_BombHits(x + dx, y, bx, by + dy);
          if (hit && !wantHit_) return true;
          if (!hit && wantHit_) goto next_bomb;
        }
      }
      if (wantHit_) return true;
    next_bomb:;
    }
    return false;
  }

  static constexpr int kPlacesPerPoint = 2;
  static constexpr int kPlaces = static_cast<int>(kBombRunnerRightmost) * kPlacesPerPoint + 1;
  static constexpr int kUnknown = -1;
  const MINIGAME_022_GAMEDATA* run_;
  int horizon_;
  bool wantHit_;
  int firstFrame_;
  int player_;
  std::vector<int> memo_;
};

// Taps, in its own frames, when turning now does better for the aim than running on.
bool Steer(const BotTurn& turn, int horizon, bool wantHit) {
  const auto* run = turn.GameData<MINIGAME_022_GAMEDATA>();
  if (run == nullptr || run->state != BOMB_STATE_RUNNING) return false;
  const int frame = static_cast<int>(std::lround(MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() / kFrame));
  Lookahead ahead(run, horizon, wantHit, frame, turn.Player());
  if (!ahead.MayTurn(1)) return false;
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&run->runner);
  const int way = MINIGAME_PHYSICS_OBJECT_GetSpeedX(&run->runner) < 0.0 ? -1 : 1;
  const int runOn = ahead.Next(x, way, false, 0);
  const int turnRound = ahead.Next(x, -way, true, 0);
  if (wantHit ? turnRound >= runOn : turnRound <= runOn) return false;
  turn.Tap(kMinigameBoardWidth / 2.0, kMinigameBoardHeight / 2.0);
  return true;
}

bool DodgeBombs(const BotTurn& turn) { return Steer(turn, kWinHorizon, false); }
bool MeetBombs(const BotTurn& turn) { return Steer(turn, kLoseHorizon, true); }

const BotRegistrar kBots(22, &DodgeBombs, &MeetBombs);

}  // namespace
}  // namespace remix_test
