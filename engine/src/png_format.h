// The bytes of a PNG file the engine reads itself, before or beside the decoder: an 8-byte
// signature, then chunks of a big-endian u32 data length and a 4-byte type, the data, and a
// u32 checksum. The first chunk is the header, whose data starts with the width and height.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::png {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

inline std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

}  // namespace engine::png
