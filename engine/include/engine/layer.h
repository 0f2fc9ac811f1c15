// A layer: a node that can take targeted touches and the back key.
#pragma once

#include "engine/node.h"
#include "engine/touch.h"

namespace engine {

class Layer : public Node, public TargetedTouchDelegate, public KeypadDelegate {
 public:
  ~Layer() override;
  static Layer* create();

  bool touchBegan(Touch* touch) override { return false; }
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touch_enabled_; }
  // Registers with the touch dispatcher as a targeted delegate (swallowing the claimed touches).
  void registerTargetedTouch(int priority, bool swallows);
  void unregisterTouch();
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypad_enabled_; }

 private:
  bool touch_enabled_ = false;
  bool registered_ = false;
  int priority_ = 0;
  bool swallows_ = true;
  bool keypad_enabled_ = false;
};

}  // namespace engine
