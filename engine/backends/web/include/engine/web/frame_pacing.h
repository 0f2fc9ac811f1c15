// The two bookkeeping pieces of the web backend that need no browser: the fixed 1/60 s steps
// cut out of the browser's uneven animation frames, and the engine touch ids of the fingers
// the browser reports. Kept apart so they build and are tested on the desktop too.
#pragma once

#include <map>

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

// Engine touch ids for the browser's fingers: the mouse is touch 0; each finger gets the lowest
// free id from 1 up while it is down, so every finger is its own touch and ids stay small.
class FingerIds {
 public:
  static constexpr int kMouseTouchId = 0;
  static constexpr int kFirstFingerTouchId = 1;
  static constexpr int kNone = -1;

  // A finger went down: its new id. A finger the browser reports down again (its end was lost)
  // keeps the id it had.
  int Begin(long finger);
  // The id of a finger that is down; kNone for any other.
  int Find(long finger) const;
  // A finger went up or was cancelled: the id it had (free again from now on); kNone when it
  // was not down.
  int End(long finger);
  bool empty() const { return ids_.empty(); }

 private:
  std::map<long, int> ids_;  // browser finger identifier -> engine touch id
};

}  // namespace engine::web
