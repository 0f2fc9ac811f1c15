/*
 * Maps the host's 64-bit finger identifiers to small touch ids; a finger keeps its id from Begin()
 * until End() frees it for another.
 */
#include "engine/finger_ids.h"

namespace engine {

int FingerIds::Begin(std::int64_t finger) {
  const int known = Find(finger);
  if (known != kNone) return known;
  int id = kFirstFingerTouchId;
  // Finds the lowest free id: with the first and third taken, the second is given.
  for (;;) {
    bool taken = false;
    for (const auto& entry : ids_) taken = taken || entry.second == id;
    if (!taken) break;
    ++id;
  }
  ids_[finger] = id;
  return id;
}

int FingerIds::Find(std::int64_t finger) const {
  const auto it = ids_.find(finger);
  return it == ids_.end() ? kNone : it->second;
}

int FingerIds::End(std::int64_t finger) {
  const auto it = ids_.find(finger);
  if (it == ids_.end()) return kNone;
  const int id = it->second;
  ids_.erase(it);
  return id;
}

}  // namespace engine
