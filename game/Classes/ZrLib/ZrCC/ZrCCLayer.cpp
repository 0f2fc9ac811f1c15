/*
 * Connects the engine's layer callbacks to the ZrEvent methods a derived layer overrides. A touch
 * passes the active flag, a hit test when the layer works in local coordinates, and the veto of
 * the parent layers before its event is raised; the last reported point per touch identifier
 * decides which moves are large enough to report. The coordinate methods convert by walking the
 * chain of ancestors, using position and scale only. ZrRelease takes the layer out of the scene
 * and drops its reference, so the layer must not be used afterwards.
 */
#include "ZrLib/ZrCC/ZrCCLayer.h"

#include <cmath>
#include <vector>

#include "engine/gl_state.h"
#include "engine/gl_view.h"
#include "engine/matrix.h"

namespace {

// The layer's ancestors from the root down to the layer itself.
std::vector<const engine::Node*> ChainFromRoot(const engine::Node* node) {
  std::vector<const engine::Node*> chain;
  // Inserting at the front turns the upward walk into root-first order, which the world-to-local
  // conversions need. The nodes are borrowed, not retained.
  for (const engine::Node* n = node; n != nullptr; n = n->getParent()) chain.insert(chain.begin(), n);
  return chain;
}

// Where the touch is, in world points.
ZrTemplatePoint2D<float> WorldPoint(engine::Touch* touch) {
  const engine::Vec2 location = touch->getLocation();
  return ZrTemplatePoint2D<float>(location.x, location.y);
}

}  // namespace

float ZrCCLayer::TouchDistance(ZrTemplatePoint2D<float> a, ZrTemplatePoint2D<float> b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  if (dx == 0.0f && dy == 0.0f) return 0.0f;
  return std::sqrt(dx * dx + dy * dy);
}

ZrCCLayer::ZrCCLayer() {
  init();
  registerTargetedTouch(0, true);
  touchList_ = new ZrTemplateList<TAG_TouchData>();
  setPosition(0.0f, 0.0f);
  setAnchorPoint({0.0f, 0.0f});
  scheduleUpdateWithInterval(kUpdateInterval);
  setKeypadEnabled(true);
}

ZrCCLayer::~ZrCCLayer() {
  delete touchList_;
  touchList_ = nullptr;
}

// The origin becomes the node's position; the size is only remembered, for the hit test in
// touchBegan.
void ZrCCLayer::LayerRect(ZrTemplateRect<float> rect) {
  layerRect_ = rect;
  setPosition(rect.x, rect.y);
}

void ZrCCLayer::LayerTouchActive(bool active, bool recursive) {
  touchActive_ = active;
  setTouchEnabled(active);
  if (!recursive) return;
  // Only direct children that are ZrCCLayers pass the setting on, so a layer beneath a plain node
  // keeps its own.
  for (engine::Node* child : getChildren())
    if (auto* layer = dynamic_cast<ZrCCLayer*>(child)) layer->LayerTouchActive(active, true);
}

// Undoes each node's transform from the root inward, taking off the position before dividing by
// the scale. With a parent at x = 100 and scale 2 and this layer at x = 10 and scale 1, world 140
// becomes (140 - 100) / 2 = 20, then 20 - 10 = 10. Scales along the chain must not be 0.
ZrTemplatePoint2D<float> ZrCCLayer::Coordinate_LocalPoint(ZrTemplatePoint2D<float> p) const {
  for (const engine::Node* n : ChainFromRoot(this)) {
    p.x = (p.x - n->getPosition().x) / n->getScaleX();
    p.y = (p.y - n->getPosition().y) / n->getScaleY();
  }
  return p;
}

// A size has no origin, so only the scales apply.
ZrTemplateSize2D<float> ZrCCLayer::Coordinate_LocalSize(ZrTemplateSize2D<float> s) const {
  for (const engine::Node* n : ChainFromRoot(this)) {
    s.width /= n->getScaleX();
    s.height /= n->getScaleY();
  }
  return s;
}

ZrTemplateRect<float> ZrCCLayer::Coordinate_LocalRect(ZrTemplateRect<float> r) const {
  const auto origin = Coordinate_LocalPoint(ZrTemplatePoint2D<float>(r.x, r.y));
  const auto size = Coordinate_LocalSize(ZrTemplateSize2D<float>(r.width, r.height));
  return ZrTemplateRect<float>(origin.x, origin.y, size.width, size.height);
}

// The inverse of Coordinate_LocalPoint, walking from this layer up and scaling before adding the
// position. In the same example, local 10 becomes 10 + 10 = 20, then 20 * 2 + 100 = 140.
ZrTemplatePoint2D<float> ZrCCLayer::Coordinate_WorldPoint(ZrTemplatePoint2D<float> p) const {
  for (const engine::Node* n = this; n != nullptr; n = n->getParent()) {
    p.x = p.x * n->getScaleX() + n->getPosition().x;
    p.y = p.y * n->getScaleY() + n->getPosition().y;
  }
  return p;
}

ZrTemplateSize2D<float> ZrCCLayer::Coordinate_WorldSize(ZrTemplateSize2D<float> s) const {
  for (const engine::Node* n = this; n != nullptr; n = n->getParent()) {
    s.width *= n->getScaleX();
    s.height *= n->getScaleY();
  }
  return s;
}

ZrTemplateRect<float> ZrCCLayer::Coordinate_WorldRect(ZrTemplateRect<float> r) const {
  const auto origin = Coordinate_WorldPoint(ZrTemplatePoint2D<float>(r.x, r.y));
  const auto size = Coordinate_WorldSize(ZrTemplateSize2D<float>(r.width, r.height));
  return ZrTemplateRect<float>(origin.x, origin.y, size.width, size.height);
}

void ZrCCLayer::ZrRelease() {
  delete touchList_;
  // TouchRecord and TouchRecord_Set test for null, and the destructor may delete null, so the list
  // can go before the layer does.
  touchList_ = nullptr;
  unregisterTouch();
  unscheduleUpdate();
  // A copy is walked because releasing or removing a child changes the layer's own list of
  // children.
  std::vector<engine::Node*> children = getChildren();
  for (engine::Node* child : children) {
    if (auto* object = dynamic_cast<ZrCCObject*>(child)) {
      object->ZrRelease();
    } else {
      child->removeAllChildrenWithCleanup(true);
      child->removeFromParentAndCleanup(true);
    }
  }
  retain();  // keep this alive through the detach, whatever the parent held
  removeFromParentAndCleanup(true);
  release();
  // This may destroy the layer, so no member may be touched after it.
  release();  // the layer's own reference
}

void ZrCCLayer::update(float dt) {
  // The clock moves first, so ZrEventUpdate already sees a time that includes dt.
  accumulatedTime_ += dt;
  ZrEventUpdate(dt);
}

void ZrCCLayer::draw() { ZrEventDraw(); }

void ZrCCLayer::visit() {
  // The clip rectangle is kept in local coordinates and converted on each visit, so it follows
  // moves and scaling of the layer and its ancestors. Both tests read clip_, which must keep its
  // value during the visit for the push and the pop to pair up.
  if (clip_) {
    engine::matrix::PushModelView();
    const ZrTemplateRect<float> world = Coordinate_WorldRect(clipRect_);
    engine::GLView::shared()->setScissorInPoints(world.x, world.y, world.width, world.height);
  }
  engine::Layer::visit();
  if (clip_) {
    engine::glstate::DisableScissor();
    engine::matrix::PopModelView();
  }
}

ZrTemplatePoint2D<float> ZrCCLayer::TouchPoint(ZrTemplatePoint2D<float> world) const {
  return localCoordinates_ ? Coordinate_LocalPoint(world) : world;
}

bool ZrCCLayer::ParentsStopHandling(int id, ZrTemplatePoint2D<float> world) const {
  for (engine::Node* n = getParent(); n != nullptr; n = n->getParent()) {
    auto* layer = dynamic_cast<ZrCCLayer*>(n);
    // The walk ends at the first ancestor that is not a ZrCCLayer; layers above such a node have
    // no say.
    if (layer == nullptr) break;
    if (layer->ZrEventTouch_StopChildrenHandling(id, world)) return true;
  }
  return false;
}

ZrCCLayer::TAG_TouchData* ZrCCLayer::TouchRecord(int id) {
  if (touchList_ == nullptr) return nullptr;
  for (auto* node = touchList_->First(); node != nullptr; node = node->next) {
    if (node->data->id == id) return node->data;
    // Stopping at the last node ends the search after one pass without relying on its next pointer
    // being null.
    if (node == touchList_->Last()) break;
  }
  return nullptr;
}

// A record is not removed when its touch ends; the next touch with the same identifier overwrites
// it, so there is at most one per identifier.
void ZrCCLayer::TouchRecord_Set(int id, ZrTemplatePoint2D<float> point) {
  if (TAG_TouchData* record = TouchRecord(id)) {
    record->point = point;
    return;
  }
  if (touchList_ != nullptr) touchList_->AddNode(0, new TAG_TouchData{id, point});
}

bool ZrCCLayer::touchBegan(engine::Touch* touch) {
  if (!touchActive_) return false;
  const int id = touch->getID();
  const ZrTemplatePoint2D<float> world = WorldPoint(touch);
  const ZrTemplatePoint2D<float> point = TouchPoint(world);
  // Without local coordinates there is no hit test, and a touch anywhere is offered to the layer.
  if (localCoordinates_) {
    const auto size = Coordinate_LocalSize(ZrTemplateSize2D<float>(layerRect_.width, layerRect_.height));
    if (!ZrTemplateRect<float>(0.0f, 0.0f, size.width, size.height).Include(point)) return false;
  }
  if (ParentsStopHandling(id, world)) return false;
  // Recorded before the event, so the first move is measured from where the touch began.
  TouchRecord_Set(id, point);
  return ZrEventTouch_Begin(id, point);
}

void ZrCCLayer::touchMoved(engine::Touch* touch) {
  const int id = touch->getID();
  const ZrTemplatePoint2D<float> world = WorldPoint(touch);
  const ZrTemplatePoint2D<float> point = TouchPoint(world);
  TAG_TouchData* record = TouchRecord(id);
  // A dropped move leaves the record alone, so slow drags add up: from x = 10, samples at 10.4 and
  // 10.8 are dropped and 11.2 is reported. The distance is measured in the coordinates the layer
  // reports in.
  if (record == nullptr || TouchDistance(point, record->point) < kMinimumMoveDistance) return;
  if (ParentsStopHandling(id, world)) return;
  record->point = point;
  ZrEventTouch_Move(id, point);
}

void ZrCCLayer::touchEnded(engine::Touch* touch) {
  const int id = touch->getID();
  const ZrTemplatePoint2D<float> world = WorldPoint(touch);
  const ZrTemplatePoint2D<float> point = TouchPoint(world);
  // A veto at this stage still closes the touch for the layer, as a cancel instead of an end.
  if (ParentsStopHandling(id, world))
    ZrEventTouch_Cancel(id, point);
  else
    ZrEventTouch_End(id, point);
}

void ZrCCLayer::touchCancelled(engine::Touch* touch) { ZrEventTouch_Cancel(touch->getID(), TouchPoint(WorldPoint(touch))); }

void ZrCCLayer::keyBackClicked() { ZrEventHardButton_Back_Clicked(); }
