// Named notifications: observers register a callback for a name; posting calls them in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
 public:
  using Callback = std::function<void(void* object)>;
  static NotificationCenter* shared();
  void addObserver(const void* owner, const std::string& name, Callback callback);
  void removeObserver(const void* owner, const std::string& name);
  void postNotification(const std::string& name, void* object = nullptr);
  // Number of times a name was posted since start; handy for checks.
  unsigned postedCount(const std::string& name) const;

 private:
  struct Observer {
    const void* owner;
    std::string name;
    Callback callback;
  };
  std::vector<Observer> observers_;
  std::vector<std::pair<std::string, unsigned>> posted_;
};

}  // namespace engine
