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

int FingerIds::Begin(long finger) {
  const int known = Find(finger);
  if (known != kNone) return known;
  int id = kFirstFingerTouchId;
  for (;;) {
    bool taken = false;
    for (const auto& entry : ids_) taken = taken || entry.second == id;
    if (!taken) break;
    ++id;
  }
  ids_[finger] = id;
  return id;
}

int FingerIds::Find(long finger) const {
  const auto it = ids_.find(finger);
  return it == ids_.end() ? kNone : it->second;
}

int FingerIds::End(long finger) {
  const auto it = ids_.find(finger);
  if (it == ids_.end()) return kNone;
  const int id = it->second;
  ids_.erase(it);
  return id;
}

}  // namespace engine::web
