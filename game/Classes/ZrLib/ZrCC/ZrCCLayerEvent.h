// The simple event surface of a layer: one update with the elapsed time, one draw, touches
// with a point, the back key, and a parent's veto over its children's touches. Every
// operation has an empty default, so a layer overrides only what it needs.
#pragma once

#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"

class ZrCCLayerEvent {
 public:
  virtual ~ZrCCLayerEvent() = default;

  virtual void ZrEventDraw() {}
  virtual void ZrEventUpdate(float dt) {}
  // True claims the touch: its moves, end or cancel then come to this layer.
  virtual bool ZrEventTouch_Begin(int id, ZrTemplatePoint2D<float> point) { return false; }
  virtual void ZrEventTouch_Move(int id, ZrTemplatePoint2D<float> point) {}
  virtual void ZrEventTouch_End(int id, ZrTemplatePoint2D<float> point) {}
  virtual void ZrEventTouch_Cancel(int id, ZrTemplatePoint2D<float> point) {}
  virtual void ZrEventEnterBackground() {}
  virtual void ZrEventEnterForeground() {}
  virtual void ZrEventHardButton_Back_Clicked() {}
  // A parent returning true stops the touch from reaching its child layer.
  virtual bool ZrEventTouch_StopChildrenHandling(int id, ZrTemplatePoint2D<float> point) { return false; }
};
