#include "engine/framebuffer.h"

#include <cstring>

#include "engine/gl.h"
#include "engine/image.h"
#include "engine/quad_batch.h"

namespace engine {

std::vector<std::uint8_t> ReadFramebuffer(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  quads::Flush();  // the picture read is the one drawn so far
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> bottom_up(row * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<std::uint8_t> top_down(bottom_up.size());
  for (int y = 0; y < height; ++y)
    std::memcpy(&top_down[row * y], &bottom_up[row * (height - 1 - y)], row);
  return top_down;
}

bool WriteFramebufferPNG(const std::string& path, int width, int height) {
  std::vector<std::uint8_t> pixels = ReadFramebuffer(width, height);
  // What the display shows has no transparency, whatever blending left in the alpha channel.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return !pixels.empty() && WritePNG(path, width, height, pixels.data());
}

}  // namespace engine
