// Filled rectangles, rectangle outlines and lines over the engine's primitives, in one current
// colour that the immediate-mode drawing sets directly (VemoGraphic_SetColor). Positions are
// the engine's: design points, origin at the bottom left, y upward. Fills blend over what is
// below, so a colour with alpha below 1 tints or dims it.
#pragma once

#include "ZrLib/ZrCommon/ZrSharedObject.h"
#include "ZrLib/ZrCommon/ZrTemplateColor.h"
#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"

class ZrCCGraphicPrimitive : public ZrProtocolSharedObject<ZrCCGraphicPrimitive> {
 public:
  ~ZrCCGraphicPrimitive() override = default;

  // A solid rectangle from corner (x, y) to corner (x + w, y + h), in the current colour or
  // in c (which leaves the current colour alone).
  void FillRect(float x, float y, float w, float h);
  void FillRect(const ZrTemplateRect<float>& rect);
  void FillRect(const ZrTemplatePoint2D<float>& point, const ZrTemplateSize2D<float>& size);
  void FillRect(const ZrTemplatePoint2D<int>& point, const ZrTemplateSize2D<int>& size);
  void FillRect(float x, float y, float w, float h, const ZrGraphicColor& c);
  void FillRect(const ZrTemplateRect<float>& rect, const ZrGraphicColor& c);
  // The whole window in colour c.
  void FillScreen(const ZrGraphicColor& c);

  // The outline of the rectangle from (x, y) to (x + w, y + h) in the current colour.
  void DrawRect(float x, float y, float w, float h);
  void DrawRect(const ZrTemplateRect<float>& rect);
  void DrawRect(const ZrTemplatePoint2D<float>& point, const ZrTemplateSize2D<float>& size);
  void DrawRect(const ZrTemplatePoint2D<int>& point, const ZrTemplateSize2D<int>& size);

  // A line between the two points in the current colour.
  void DrawLine(const ZrTemplatePoint2D<float>& from, const ZrTemplatePoint2D<float>& to);

  // The current colour; opaque black until set.
  ZrGraphicColor color{0.0f, 0.0f, 0.0f, 1.0f};
};
