/*
 * Turns a rectangle given as a corner and a size into the two opposite corners that the engine's
 * primitives take. The point, size and rectangle overloads only unpack their arguments and end in
 * one float version for fills and one for outlines. A fill passes its colour along with the call,
 * while outlines and lines first load the current colour into the engine's draw colour.
 */
#include "ZrLib/ZrCC/ZrCCGraphicPrimitive.h"

#include "ZrLib/ZrCC/System/ZrCCSystem.h"
#include "ZrLib/ZrCC/ZrCCColorFloat.h"
#include "engine/primitives.h"

namespace {

engine::Vec2 Corner(float x, float y) { return engine::Vec2{x, y}; }

void SetEngineDrawColor(const ZrGraphicColor& c) {
  engine::primitives::SetDrawColor4F(c.red, c.green, c.blue, c.alpha);
}

}  // namespace

void ZrCCGraphicPrimitive::FillRect(float x, float y, float w, float h) { FillRect(x, y, w, h, color); }

void ZrCCGraphicPrimitive::FillRect(const ZrTemplateRect<float>& rect) {
  FillRect(rect.x, rect.y, rect.width, rect.height, color);
}

void ZrCCGraphicPrimitive::FillRect(const ZrTemplatePoint2D<float>& point,
                                    const ZrTemplateSize2D<float>& size) {
  FillRect(point.x, point.y, size.width, size.height, color);
}

// Integer coordinates are widened before the corner and size are added, so the sum is made in
// float as for the other overloads.
void ZrCCGraphicPrimitive::FillRect(const ZrTemplatePoint2D<int>& point,
                                    const ZrTemplateSize2D<int>& size) {
  FillRect(static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(size.width),
           static_cast<float>(size.height), color);
}

// With x = 10 and w = 30 the second corner lies at 40. A negative size is passed on as it is,
// which puts the second corner left of or below the first.
void ZrCCGraphicPrimitive::FillRect(float x, float y, float w, float h, const ZrGraphicColor& c) {
  engine::primitives::DrawSolidRect(Corner(x, y), Corner(x + w, y + h), ZrCCColorFloat::Color4F(c));
}

void ZrCCGraphicPrimitive::FillRect(const ZrTemplateRect<float>& rect, const ZrGraphicColor& c) {
  FillRect(rect.x, rect.y, rect.width, rect.height, c);
}

// The window size is asked for on each call, so a changed window needs no notice here.
void ZrCCGraphicPrimitive::FillScreen(const ZrGraphicColor& c) {
  const ZrTemplateSize2D<float> window = ZrCCSystem::SharedObject()->WindowSize();
  FillRect(0.0f, 0.0f, window.width, window.height, c);
}

void ZrCCGraphicPrimitive::DrawRect(float x, float y, float w, float h) {
  // The engine's outline call takes no colour, so the draw colour has to be set before it.
  SetEngineDrawColor(color);
  engine::primitives::DrawRect(Corner(x, y), Corner(x + w, y + h));
}

void ZrCCGraphicPrimitive::DrawRect(const ZrTemplateRect<float>& rect) {
  DrawRect(rect.x, rect.y, rect.width, rect.height);
}

void ZrCCGraphicPrimitive::DrawRect(const ZrTemplatePoint2D<float>& point,
                                    const ZrTemplateSize2D<float>& size) {
  DrawRect(point.x, point.y, size.width, size.height);
}

void ZrCCGraphicPrimitive::DrawRect(const ZrTemplatePoint2D<int>& point,
                                    const ZrTemplateSize2D<int>& size) {
  DrawRect(static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(size.width),
           static_cast<float>(size.height));
}

void ZrCCGraphicPrimitive::DrawLine(const ZrTemplatePoint2D<float>& from,
                                    const ZrTemplatePoint2D<float>& to) {
  SetEngineDrawColor(color);
  engine::primitives::DrawLine(Corner(from.x, from.y), Corner(to.x, to.y));
}
