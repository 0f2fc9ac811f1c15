#include "engine/web/frame_pacing.h"

#include <cmath>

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
  int steps = static_cast<int>(std::floor((owed_ + kStepSeconds / 2) / kStepSeconds));
  if (steps < 0) steps = 0;
  if (steps > kMaxCatchUpSteps) {
    steps = kMaxCatchUpSteps;
    owed_ = steps * kStepSeconds;
  }
  owed_ -= steps * kStepSeconds;
  if (owed_ > kSteadySeconds)
    owed_ -= (owed_ - kSteadySeconds) * kCentring;
  else if (owed_ < -kSteadySeconds)
    owed_ -= (owed_ + kSteadySeconds) * kCentring;
  return steps;
}

}  // namespace engine::web
