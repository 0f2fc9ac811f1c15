/*
 * Adds a layer to the shared touch and keypad dispatchers and takes it out again, with flags that
 * keep repeated calls from adding or removing it twice. The destructor leaves both, since they
 * were handed this pointer.
 */
#include "engine/layer.h"

namespace engine {

Layer::~Layer() {
  unregisterTouch();
  setKeypadEnabled(false);
}

Layer* Layer::create() {
  auto* layer = new Layer();
  layer->autorelease();
  return layer;
}

void Layer::registerTargetedTouch(int priority, bool swallows) {
  priority_ = priority;
  swallows_ = swallows;
  // While registered, new values are only stored; they reach the dispatcher at the next
  // registration.
  if (!registered_) {
    TouchDispatcher::shared()->addTargetedDelegate(this, priority_, swallows_);
    registered_ = true;
  }
  touch_enabled_ = true;
}

void Layer::unregisterTouch() {
  if (registered_) {
    TouchDispatcher::shared()->removeDelegate(this);
    registered_ = false;
  }
  touch_enabled_ = false;
}

void Layer::setTouchEnabled(bool enabled) {
  if (enabled)
    registerTargetedTouch(priority_, swallows_);
  else
    unregisterTouch();
}

void Layer::setKeypadEnabled(bool enabled) {
  if (enabled == keypad_enabled_) return;
  keypad_enabled_ = enabled;
  if (enabled)
    KeypadDispatcher::shared()->addDelegate(this);
  else
    KeypadDispatcher::shared()->removeDelegate(this);
}

}  // namespace engine
