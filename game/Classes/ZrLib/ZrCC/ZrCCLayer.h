// The library's layer base: an engine layer that reports its update, draw, touches and back
// key through ZrCCLayerEvent, keeps the game clock (the sum of every update's time), drops
// touch moves of less than a point, lets parents veto their children's touches, can work in
// local coordinates with a hit test, and can clip its drawing to a rectangle.
#pragma once

#include "ZrLib/ZrCC/ZrCCLayerEvent.h"
#include "ZrLib/ZrCC/ZrCCObject.h"
#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"
#include "ZrLib/ZrCommon/ZrTemplateList.h"
#include "engine/layer.h"

class ZrCCLayer : public engine::Layer, public ZrCCObject, public ZrObject, public ZrCCLayerEvent {
 public:
  // The last point reported for one touch identifier.
  struct TAG_TouchData {
    int id;
    ZrTemplatePoint2D<float> point;
  };

  // The periodic update runs every 1/60 s.
  static constexpr float kUpdateInterval = 0.016666668f;
  // Moves shorter than this (points) from the last reported point are not reported.
  static constexpr float kMinimumMoveDistance = 1.0f;

  ZrCCLayer();
  ~ZrCCLayer() override;

  void LayerRect(ZrTemplateRect<float> rect);
  ZrTemplateRect<float> LayerRect() const { return layerRect_; }
  void LayerTouchActive(bool active, bool recursive);

  ZrTemplatePoint2D<float> Coordinate_LocalPoint(ZrTemplatePoint2D<float> world) const;
  ZrTemplateSize2D<float> Coordinate_LocalSize(ZrTemplateSize2D<float> world) const;
  ZrTemplateRect<float> Coordinate_LocalRect(ZrTemplateRect<float> world) const;
  ZrTemplatePoint2D<float> Coordinate_WorldPoint(ZrTemplatePoint2D<float> local) const;
  ZrTemplateSize2D<float> Coordinate_WorldSize(ZrTemplateSize2D<float> local) const;
  ZrTemplateRect<float> Coordinate_WorldRect(ZrTemplateRect<float> local) const;

  void ZrRelease() override;

  // Distance between two touch points, in single precision: 0 when both differences are
  // exactly 0, else the Euclidean distance.
  static float TouchDistance(ZrTemplatePoint2D<float> a, ZrTemplatePoint2D<float> b);

  // The game clock: seconds of update time since the layer was made.
  float AccumulatedTime() const { return accumulatedTime_; }

  void Clip_Set(bool clip, ZrTemplateRect<float> rect) {
    clip_ = clip;
    clipRect_ = rect;
  }
  void LocalCoordinates_Set(bool local) { localCoordinates_ = local; }
  bool TouchActive() const { return touchActive_; }

  // Engine hooks.
  void update(float dt) override;
  void draw() override;
  void visit() override;
  bool touchBegan(engine::Touch* touch) override;
  void touchMoved(engine::Touch* touch) override;
  void touchEnded(engine::Touch* touch) override;
  void touchCancelled(engine::Touch* touch) override;
  void keyBackClicked() override;

 private:
  // A world point as this layer reports it: in local coordinates when it works in them.
  ZrTemplatePoint2D<float> TouchPoint(ZrTemplatePoint2D<float> world) const;
  // True when an ancestor layer vetoes this touch.
  bool ParentsStopHandling(int id, ZrTemplatePoint2D<float> world) const;
  TAG_TouchData* TouchRecord(int id);
  void TouchRecord_Set(int id, ZrTemplatePoint2D<float> point);

  float accumulatedTime_ = 0.0f;
  bool clip_ = false;
  ZrTemplateRect<float> clipRect_;
  bool localCoordinates_ = false;
  bool touchActive_ = true;
  ZrTemplateRect<float> layerRect_;
  ZrTemplateList<TAG_TouchData>* touchList_ = nullptr;
};
