/*
 * Keeps a tree of nodes and draws it depth first, each node in the coordinates of its parent. A
 * parent holds one reference to each child, while the child's pointer back is bare and is cleared
 * whenever the two part. visit stacks the node's transform on the current matrix, puts the
 * children in z order, draws them around the node and restores the matrix.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/matrix.h"
#include "engine/scheduler.h"

namespace engine {

Node::~Node() {
  for (Node* child : children_) {
    // Someone else may still hold the child, which would otherwise keep a pointer to a destroyed
    // parent.
    child->parent_ = nullptr;
    child->release();
  }
  Scheduler::shared()->unscheduleUpdate(this);
}

void Node::addChild(Node* child) { addChild(child, child ? child->z_order_ : 0); }

void Node::addChild(Node* child, int z_order) {
  // A child that has a parent is ignored, not moved: it must be removed from the old one first.
  if (child == nullptr || child->parent_ != nullptr) return;
  child->retain();
  child->parent_ = this;
  child->z_order_ = z_order;
  children_.push_back(child);
  children_need_sort_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  // Comes last, as it may destroy the child.
  child->release();
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  std::vector<Node*> children;
  // Emptied before the loop, so code run by a cleanup or a destructor finds no children here and
  // cannot disturb the walk.
  children.swap(children_);
  for (Node* child : children) {
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
  }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::cleanup() {
  unscheduleUpdate();
  for (Node* child : children_) child->cleanup();
}

void Node::scheduleUpdateWithInterval(float interval) { Scheduler::shared()->scheduleUpdate(this, interval); }

void Node::unscheduleUpdate() { Scheduler::shared()->unscheduleUpdate(this); }

void Node::sortChildren() {
  if (!children_need_sort_) return;
  // Stable, so children of equal z keep the order in which they were added, and later ones draw on
  // top.
  std::stable_sort(children_.begin(), children_.end(),
                   [](const Node* a, const Node* b) { return a->z_order_ < b->z_order_; });
  children_need_sort_ = false;
}

void Node::transform() {
  matrix::TranslateModelView(position_.x, position_.y, 0.0f);
  if (scale_x_ != 1.0f || scale_y_ != 1.0f) matrix::ScaleModelView(scale_x_, scale_y_, 1.0f);
  // Applied after the scale, so it counts in unscaled units: at position 100, width 40, anchor 0.5
  // and scale 2, the left edge lands at 100 - 2 * 20 = 60.
  const float ax = anchor_.x * content_size_.width;
  const float ay = anchor_.y * content_size_.height;
  if (ax != 0.0f || ay != 0.0f) matrix::TranslateModelView(-ax, -ay, 0.0f);
}

void Node::visit() {
  if (!visible_) return;
  matrix::PushModelView();
  transform();
  sortChildren();
  // Children below zero draw under the node, the rest over it.
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_order_ < 0; ++i) children_[i]->visit();
  draw();
  for (; i < children_.size(); ++i) children_[i]->visit();
  matrix::PopModelView();
}

Scene* Scene::create() {
  auto* scene = new Scene();
  scene->setContentSize({480.0f, 320.0f});
  scene->autorelease();
  return scene;
}

}  // namespace engine
