// Reading back the finished picture (for screenshots and pixel checks).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The current framebuffer's pixels as RGBA rows from the top; empty when the size is not positive.
std::vector<std::uint8_t> ReadFramebuffer(int width, int height);
// Reads the framebuffer and writes it as an opaque PNG file (as the display shows it); false
// on failure.
bool WriteFramebufferPNG(const std::string& path, int width, int height);

}  // namespace engine
