// Solid and outlined primitives in the current model-view: filled rectangles, rectangle
// outlines and lines, in the position-colour program.
#pragma once

#include "engine/types.h"

namespace engine::primitives {

void Init();
void Free();
void SetDrawColor4F(float r, float g, float b, float a);
// Filled rectangle between the corners origin and destination, in the given colour.
void DrawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
// Outline of the rectangle between origin and destination, in the draw colour.
void DrawRect(Vec2 origin, Vec2 destination);
void DrawLine(Vec2 from, Vec2 to);

}  // namespace engine::primitives
