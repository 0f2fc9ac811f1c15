// Small value types of the engine layer: points, sizes, rectangles and colours in the
// engine's coordinates (design points, origin bottom left, y upward).
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

struct Size {
  float width = 0.0f;
  float height = 0.0f;
};

struct Rect {
  Vec2 origin;
  Size size;
};

struct Color3B {
  std::uint8_t r = 255, g = 255, b = 255;
};

struct Color4B {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Color4F {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

}  // namespace engine
