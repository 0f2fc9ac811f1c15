/*
 * Hands touches and the back key to registered delegates. A new touch is offered in ascending
 * priority order; a delegate that returns true claims its id, and the later moves and the end or
 * cancel go only to claimants. Claims live in the handler entries, so removing a delegate also
 * drops its touches. Both dispatchers call delegates from a copied list, because a callback may
 * change the registered one.
 */
#include "engine/touch.h"

#include <algorithm>

namespace engine {

TouchDispatcher* TouchDispatcher::shared() {
  static TouchDispatcher* dispatcher = new TouchDispatcher();  // lives as long as the process
  return dispatcher;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallows) {
  // Adding a delegate again moves it and drops its old claims. It then goes after those of equal
  // priority: adding 0 to -1, 0, 5 puts the new one third, just before 5.
  removeDelegate(delegate);
  Handler handler{delegate, priority, swallows, {}};
  auto pos = std::upper_bound(handlers_.begin(), handlers_.end(), priority,
                              [](int p, const Handler& h) { return p < h.priority; });
  handlers_.insert(pos, handler);
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [delegate](const Handler& h) { return h.delegate == delegate; }),
                  handlers_.end());
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
  Touch touch(id, location);
  // Walk a copy: a delegate may register or remove delegates while handling the touch.
  std::vector<TargetedTouchDelegate*> delegates;
  for (const Handler& h : handlers_) delegates.push_back(h.delegate);
  for (TargetedTouchDelegate* delegate : delegates) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [delegate](const Handler& h) { return h.delegate == delegate; });
    // A delegate called earlier in this walk may have removed this one, so its pointer must not be
    // used.
    if (it == handlers_.end()) continue;
    if (!delegate->touchBegan(&touch)) continue;
    // The callback may have changed handlers_, which can invalidate the iterator, so the entry is
    // looked up again. A delegate that removed itself claims nothing and swallows nothing.
    it = std::find_if(handlers_.begin(), handlers_.end(),
                      [delegate](const Handler& h) { return h.delegate == delegate; });
    if (it == handlers_.end()) continue;
    if (std::find(it->claimed.begin(), it->claimed.end(), id) == it->claimed.end()) it->claimed.push_back(id);
    if (it->swallows) break;
  }
}

void TouchDispatcher::route(int id, Vec2 location, Phase phase) {
  Touch touch(id, location);
  std::vector<TargetedTouchDelegate*> holders;
  for (Handler& h : handlers_) {
    auto claimed = std::find(h.claimed.begin(), h.claimed.end(), id);
    if (claimed == h.claimed.end()) continue;
    // An end or cancel drops the claim before the callbacks run, so the id is already free for a
    // new touch.
    if (phase != Phase::kMoved) h.claimed.erase(claimed);
    holders.push_back(h.delegate);
  }
  for (TargetedTouchDelegate* delegate : holders) {
    switch (phase) {
      case Phase::kMoved: delegate->touchMoved(&touch); break;
      case Phase::kEnded: delegate->touchEnded(&touch); break;
      case Phase::kCancelled: delegate->touchCancelled(&touch); break;
    }
  }
}

void TouchDispatcher::touchMoved(int id, Vec2 location) { route(id, location, Phase::kMoved); }
void TouchDispatcher::touchEnded(int id, Vec2 location) { route(id, location, Phase::kEnded); }
void TouchDispatcher::touchCancelled(int id, Vec2 location) { route(id, location, Phase::kCancelled); }

KeypadDispatcher* KeypadDispatcher::shared() {
  static KeypadDispatcher* dispatcher = new KeypadDispatcher();  // lives as long as the process
  return dispatcher;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
  if (std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end()) delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
  delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

void KeypadDispatcher::dispatchBackClicked() {
  std::vector<KeypadDelegate*> delegates = delegates_;
  for (KeypadDelegate* delegate : delegates) delegate->keyBackClicked();
}

}  // namespace engine
