// The scene graph: nodes with a position, anchor point, scale and children, visited every frame
// to draw. Scenes are the roots the director runs; layers take touches and the back key.
#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Node : public Ref {
 public:
  Node() = default;
  ~Node() override;

  virtual bool init() { return true; }

  void addChild(Node* child);
  void addChild(Node* child, int z_order);
  // Detaches the child (and stops its scheduled work when cleanup is true), then releases it.
  void removeChild(Node* child, bool cleanup);
  void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParentAndCleanup(bool cleanup);
  const std::vector<Node*>& getChildren() const { return children_; }
  Node* getParent() const { return parent_; }

  void setPosition(const Vec2& position) { position_ = position; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  const Vec2& getPosition() const { return position_; }
  void setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
  const Vec2& getAnchorPoint() const { return anchor_; }
  void setContentSize(const Size& size) { content_size_ = size; }
  const Size& getContentSize() const { return content_size_; }
  void setScaleX(float s) { scale_x_ = s; }
  void setScaleY(float s) { scale_y_ = s; }
  void setScale(float s) { scale_x_ = scale_y_ = s; }
  float getScaleX() const { return scale_x_; }
  float getScaleY() const { return scale_y_; }
  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  int getZOrder() const { return z_order_; }

  // Draws this node and its children under the current model-view matrix.
  virtual void visit();
  // Draws the node itself (nothing for a plain node), in its own coordinates.
  virtual void draw() {}
  // Stops the node's scheduled updates; called by the removal with cleanup.
  virtual void cleanup();

  // Periodic update: the scheduler calls it with the seconds elapsed since the last call.
  virtual void update(float dt) {}
  void scheduleUpdateWithInterval(float interval);
  void unscheduleUpdate();

 protected:
  // Applies position, scale and the anchor offset to the model-view matrix.
  void transform();

 private:
  void sortChildren();
  std::vector<Node*> children_;
  Node* parent_ = nullptr;
  Vec2 position_;
  Vec2 anchor_;
  Size content_size_;
  float scale_x_ = 1.0f;
  float scale_y_ = 1.0f;
  bool visible_ = true;
  int z_order_ = 0;
  bool children_need_sort_ = false;
};

class Scene : public Node {
 public:
  static Scene* create();
};

}  // namespace engine
