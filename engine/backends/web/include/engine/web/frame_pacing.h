// The web backend's frame bookkeeping, which needs no browser: the fixed 1/60 s steps cut out
// of the browser's animation frames. Kept apart so it builds and is tested on the desktop too.
#pragma once

namespace engine::web {

// Animation-frame timestamps in, whole fixed steps out. Each frame owes the time since the
// previous frame's timestamp; the game advances the owed time rounded to whole steps (a
// tolerance of half a step either way) and draws once (no step owed: no new picture).
//
// Frames that come in time on a 60 Hz display always take exactly one step, whatever the
// first frame's lateness or a few milliseconds of jitter: a remainder beyond a quarter step
// is pulled a little back towards the middle of the tolerance every frame, so a late first
// frame does not leave every later frame on the edge. Steps are skipped or doubled only when
// the display really runs at another rate: a 120 Hz display steps every second frame, a 50 Hz
// display steps twice every fifth frame. A display within about 2% of 60 Hz steps once a
// frame, its game clock following the display's.
class FrameSteps {
 public:
  static constexpr double kStepSeconds = 1.0 / 60.0;
  // After a stall (a slow frame, a debugger) the game catches up at most this many steps and
  // lets the rest of the time go.
  static constexpr int kMaxCatchUpSteps = 5;
  // The remainder within this much of zero is left alone; the share kCentring of what lies
  // beyond it is forgiven each frame. That keeps the remainder off the edges of the
  // tolerance: on 60 Hz near zero, on 120 Hz at a quarter step either side.
  static constexpr double kSteadySeconds = kStepSeconds / 4;
  static constexpr double kCentring = 0.2;

  // The first frame's timestamp: no step is owed for the time before it.
  void Start(double now_seconds);
  // The steps owed at the animation frame of timestamp `now_seconds`; the time of the steps
  // returned is no longer owed.
  int Advance(double now_seconds);
  bool started() const { return started_; }

 private:
  bool started_ = false;
  double previous_ = 0.0;
  double owed_ = 0.0;  // seconds not yet stepped, within half a step either way
};

}  // namespace engine::web
