// The library's floating-point colour in the engine's colour types.
#pragma once

#include <cstdint>

#include "ZrLib/ZrCommon/ZrTemplateColor.h"
#include "engine/types.h"

class ZrCCColorFloat {
 public:
  // Each component times 255, truncated toward zero to an unsigned integer, low 8 bits kept.
  static engine::Color3B Color3B(const ZrTemplateColor<float>& c) {
    return engine::Color3B{Byte(c.red), Byte(c.green), Byte(c.blue)};
  }
  static engine::Color4B Color4B(const ZrTemplateColor<float>& c) {
    return engine::Color4B{Byte(c.red), Byte(c.green), Byte(c.blue), Byte(c.alpha)};
  }
  static engine::Color4F Color4F(const ZrTemplateColor<float>& c) {
    return engine::Color4F{c.red, c.green, c.blue, c.alpha};
  }

 private:
  static constexpr double kByteScale = 255.0;
  static constexpr double kUnsignedMax = 4294967295.0;

  // Out-of-range values convert the way the phones' float-to-unsigned instruction does
  // (below zero and NaN give 0, above the range saturates) instead of the undefined cast.
  static std::uint8_t Byte(float component) {
    const double scaled = component * kByteScale;
    std::uint32_t whole = 0;
    if (scaled >= kUnsignedMax) {
      whole = 0xFFFFFFFFu;
    } else if (scaled > 0.0) {
      whole = static_cast<std::uint32_t>(scaled);
    }
    return static_cast<std::uint8_t>(whole & 0xFFu);
  }
};
