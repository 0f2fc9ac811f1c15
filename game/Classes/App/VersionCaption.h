// The application's version text shown along the bottom of the title screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace app {

constexpr std::size_t kVersionCaptionLength = 56;

// The caption is kept scrambled in the program: every stored byte plus this constant
// (modulo 256) gives one character of the text.
constexpr std::uint8_t kVersionCaptionKey = 0x5B;

extern const std::array<std::uint8_t, kVersionCaptionLength> kVersionCaptionBytes;

}  // namespace app
