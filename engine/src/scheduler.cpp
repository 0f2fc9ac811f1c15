#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {
namespace {
// Interval and elapsed time are compared with this slack: an interval of 1/60 s stored as a
// float must fire on every 1/60 s step, not on every second one.
constexpr double kIntervalSlackSeconds = 1e-4;
}  // namespace

Scheduler* Scheduler::shared() {
  static Scheduler* scheduler = new Scheduler();  // lives as long as the process
  return scheduler;
}

void Scheduler::scheduleUpdate(Node* node, float interval) {
  for (Entry& e : entries_)
    if (e.node == node) {
      e.interval = interval;
      e.removed = false;
      return;
    }
  entries_.push_back({node, interval, 0.0, false});
}

void Scheduler::unscheduleUpdate(Node* node) {
  for (Entry& e : entries_)
    if (e.node == node) e.removed = true;
  if (!updating_)
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
}

bool Scheduler::isScheduled(const Node* node) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [node](const Entry& e) { return e.node == node && !e.removed; });
}

void Scheduler::update(double dt) {
  updating_ = true;
  // Entries added during the walk start with the next update.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].removed) continue;
    entries_[i].elapsed += dt;
    if (entries_[i].elapsed + kIntervalSlackSeconds < entries_[i].interval) continue;
    const double elapsed = entries_[i].elapsed;
    entries_[i].elapsed = 0.0;
    entries_[i].node->update(static_cast<float>(elapsed));
  }
  updating_ = false;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                 entries_.end());
}

}  // namespace engine
