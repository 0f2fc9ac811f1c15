// The web backend's frame bookkeeping, which needs no browser: the fixed 1/60 s steps cut out
// of the browser's uneven animation frames. Kept apart so it builds and is tested on the
// desktop too.
#pragma once

namespace engine::web {

// Real time in, whole fixed steps out: each animation frame owes the time since the last one;
// the game then advances that many 1/60 s steps and draws once (no step owed: no new picture).
class FrameSteps {
 public:
  static constexpr double kStepSeconds = 1.0 / 60.0;
  // After a stall (a slow frame, a debugger) the game catches up at most this many steps and
  // lets the rest of the time go.
  static constexpr int kMaxCatchUpSteps = 5;
  // A frame that comes this early for its step still takes it: display refreshes jitter around
  // 1/60 s, and without the slack a 60 Hz display would alternate frames of 0 and 2 steps.
  static constexpr double kEarlySeconds = 0.002;

  // The first frame's time: no step is owed for the time before it.
  void Start(double now_seconds);
  // The steps owed at `now_seconds`; the time of the steps returned is no longer owed.
  int Advance(double now_seconds);
  bool started() const { return started_; }

 private:
  bool started_ = false;
  double previous_ = 0.0;
  double owed_ = 0.0;  // seconds not yet stepped (slightly negative after an early step)
};

}  // namespace engine::web
