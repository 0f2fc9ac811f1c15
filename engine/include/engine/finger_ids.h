// Engine touch ids for the fingers a host reports: the mouse is touch 0; each finger gets the
// lowest free id from 1 up while it is down, so every finger is its own touch and ids stay small.
#pragma once

#include <cstdint>
#include <map>

namespace engine {

class FingerIds {
 public:
  static constexpr int kMouseTouchId = 0;
  static constexpr int kFirstFingerTouchId = 1;
  static constexpr int kNone = -1;

  // A finger went down: its new id. A finger reported down again (its end was lost) keeps the
  // id it had.
  int Begin(std::int64_t finger);
  // The id of a finger that is down; kNone for any other.
  int Find(std::int64_t finger) const;
  // A finger went up or was cancelled: the id it had (free again from now on); kNone when it
  // was not down.
  int End(std::int64_t finger);
  bool empty() const { return ids_.empty(); }

 private:
  std::map<std::int64_t, int> ids_;  // the host's finger identifier -> engine touch id
};

}  // namespace engine
