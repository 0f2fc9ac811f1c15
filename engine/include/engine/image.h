// A decoded picture: RGBA, 8 bits per channel, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
 public:
  // Decodes a PNG file (read through the file utilities). False when it cannot be read or decoded.
  bool initWithImageFile(const std::string& path);
  bool initWithImageData(const std::uint8_t* data, std::size_t size);
  bool initWithRawRGBA(int width, int height, std::vector<std::uint8_t> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* data() const { return pixels_.data(); }
  // Straight (not premultiplied) alpha.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

// Writes RGBA pixels (rows from the top) as a PNG file. False on failure.
bool WritePNG(const std::string& path, int width, int height, const std::uint8_t* rgba);

}  // namespace engine
