#include "engine/web/frame_pacing.h"

namespace engine::web {

void FrameSteps::Start(double now_seconds) {
  started_ = true;
  previous_ = now_seconds;
  owed_ = 0.0;
}

int FrameSteps::Advance(double now_seconds) {
  if (!started_) {
    Start(now_seconds);
    return 0;
  }
  // A clock that went back (it should not) owes nothing rather than a negative time.
  if (now_seconds > previous_) owed_ += now_seconds - previous_;
  previous_ = now_seconds;
  int steps = static_cast<int>((owed_ + kEarlySeconds) / kStepSeconds);
  if (steps > kMaxCatchUpSteps) {
    steps = kMaxCatchUpSteps;
    owed_ = steps * kStepSeconds;
  }
  owed_ -= steps * kStepSeconds;
  return steps;
}

}  // namespace engine::web
