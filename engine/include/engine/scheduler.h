// The periodic update: every scheduled node's update(dt) runs once its interval has passed.
#pragma once

#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  static Scheduler* shared();
  // Schedules node->update(elapsed) every `interval` seconds (0: every frame).
  void scheduleUpdate(Node* node, float interval);
  void unscheduleUpdate(Node* node);
  bool isScheduled(const Node* node) const;
  // Advances every schedule by dt seconds.
  void update(double dt);

 private:
  struct Entry {
    Node* node;
    double interval;
    double elapsed;
    bool removed;
  };
  std::vector<Entry> entries_;
  bool updating_ = false;
};

}  // namespace engine
