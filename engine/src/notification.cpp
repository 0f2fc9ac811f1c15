/*
 * Calls the observers of a name, in the order they were added and before postNotification returns,
 * and counts the posts of each name. There is no lock, so its users must share a thread.
 */
#include "engine/notification.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::shared() {
  static NotificationCenter* center = new NotificationCenter();  // lives as long as the process
  return center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Callback callback) {
  // Duplicates are kept: a pair added twice is called twice, and one removal drops both.
  observers_.push_back({owner, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [&](const Observer& o) { return o.owner == owner && o.name == name; }),
                   observers_.end());
}

void NotificationCenter::postNotification(const std::string& name, void* object) {
  // Counted before the callbacks run, and also when nobody observes the name.
  auto counted = std::find_if(posted_.begin(), posted_.end(), [&](const auto& p) { return p.first == name; });
  if (counted == posted_.end())
    posted_.emplace_back(name, 1u);
  else
    ++counted->second;
  std::vector<Observer> observers = observers_;  // an observer may remove itself
  // An observer removed during the round is still called in it, so its object must outlive the
  // round; one added waits for the next post.
  for (const Observer& o : observers)
    if (o.name == name) o.callback(object);
}

unsigned NotificationCenter::postedCount(const std::string& name) const {
  auto counted = std::find_if(posted_.begin(), posted_.end(), [&](const auto& p) { return p.first == name; });
  return counted == posted_.end() ? 0u : counted->second;
}

}  // namespace engine
