// A decoded picture: RGBA, 8 bits per channel, rows from the top. Copies share the pixels,
// which never change once decoded, so a copy costs no pixel copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The largest side, in pixels, of a picture the engine decodes: every picture of the game is far
// smaller, and a texture this size fits every GL ES 2 device the game runs on.
constexpr int kLargestPictureSide = 4096;

class Image {
 public:
  // Decodes a PNG file (read through the file utilities), or takes the pixels the image cache
  // kept from an earlier decode of the same bytes. False when it cannot be read or decoded, or
  // when it states a side over kLargestPictureSide (refused before decoding).
  bool initWithImageFile(const std::string& path);
  bool initWithImageData(const std::uint8_t* data, std::size_t size);
  bool initWithRawRGBA(int width, int height, std::vector<std::uint8_t> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* data() const { return pixels().data(); }
  // Straight (not premultiplied) alpha.
  const std::vector<std::uint8_t>& pixels() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::shared_ptr<const std::vector<std::uint8_t>> pixels_;
};

// Writes RGBA pixels (rows from the top) as a PNG file. False on failure.
bool WritePNG(const std::string& path, int width, int height, const std::uint8_t* rgba);

}  // namespace engine
