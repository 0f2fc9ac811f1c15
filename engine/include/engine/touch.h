// Touches: every finger is its own touch with an identifier; targeted delegates claim a touch
// at its begin and then receive its moves, end or cancel.
#pragma once

#include <vector>

#include "engine/types.h"

namespace engine {

class Touch {
 public:
  Touch(int id, Vec2 location) : id_(id), location_(location) {}
  int getID() const { return id_; }
  // Design-resolution points, origin bottom left, y upward.
  Vec2 getLocation() const { return location_; }
  void setLocation(Vec2 location) { location_ = location; }

 private:
  int id_;
  Vec2 location_;
};

class TargetedTouchDelegate {
 public:
  virtual ~TargetedTouchDelegate() = default;
  // True claims the touch: its moves, end or cancel then come to this delegate.
  virtual bool touchBegan(Touch* touch) = 0;
  virtual void touchMoved(Touch* touch) {}
  virtual void touchEnded(Touch* touch) {}
  virtual void touchCancelled(Touch* touch) {}
};

// Offers each new touch to the delegates in priority order (lower first) and routes the rest of
// a claimed touch to the delegate that claimed it. Called on one thread at a time.
class TouchDispatcher {
 public:
  static TouchDispatcher* shared();
  void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows);
  void removeDelegate(TargetedTouchDelegate* delegate);

  // Input from the host, in design points (origin bottom left).
  void touchBegan(int id, Vec2 location);
  void touchMoved(int id, Vec2 location);
  void touchEnded(int id, Vec2 location);
  void touchCancelled(int id, Vec2 location);

 private:
  struct Handler {
    TargetedTouchDelegate* delegate;
    int priority;
    bool swallows;
    std::vector<int> claimed;  // identifiers of the touches this delegate holds
  };
  enum class Phase { kMoved, kEnded, kCancelled };
  void route(int id, Vec2 location, Phase phase);
  std::vector<Handler> handlers_;
};

class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
};

class KeypadDispatcher {
 public:
  static KeypadDispatcher* shared();
  void addDelegate(KeypadDelegate* delegate);
  void removeDelegate(KeypadDelegate* delegate);
  // The back key (Escape on the desktop) was pressed.
  void dispatchBackClicked();

 private:
  std::vector<KeypadDelegate*> delegates_;
};

}  // namespace engine
