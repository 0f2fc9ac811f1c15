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
  // A picture the platform decoded and holds itself (PlatformPictures): no pixels here, its
  // texture is uploaded by the platform.
  // `opaque`: every pixel is opaque (the file has no alpha at all).
  bool initWithPlatformPicture(int handle, int width, int height, bool opaque = false);
  // The platform's picture, 0 for pixels of our own.
  int platformPicture() const { return platform_; }
  bool platformPictureOpaque() const { return platform_opaque_; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint8_t* data() const { return pixels().data(); }
  // Straight (not premultiplied) alpha.
  const std::vector<std::uint8_t>& pixels() const;

 private:
  int width_ = 0;
  int height_ = 0;
  int platform_ = 0;
  bool platform_opaque_ = false;
  std::shared_ptr<const std::vector<std::uint8_t>> pixels_;
};

// Pictures decoded by the platform's own image decoder, off the frame (the browser's). Where a
// platform has one, the image cache asks it first and hands the prefetch of pictures to it; a
// picture it does not hold (yet) decodes here as ever.
class PlatformPictures {
 public:
  virtual ~PlatformPictures() = default;
  // The decoded picture of the file at `path`: true with its handle and size when it is ready,
  // and whether the file has no alpha at all (every pixel opaque).
  virtual bool find(const std::string& path, int* handle, int* width, int* height, bool* opaque) = 0;
  // Uploads the picture into the GL_TEXTURE_2D bound now (RGBA, straight alpha, rows from the
  // top, as a texture of our own pixels). False when it cannot.
  virtual bool upload(int handle) = 0;
  // Starts decoding these files in the background, in order.
  virtual void prefetch(const std::vector<std::string>& paths) = 0;

  // The platform's decoder, or null (every picture decodes in the engine).
  static PlatformPictures* shared();
  static void setShared(std::unique_ptr<PlatformPictures> pictures);
};

// Writes RGBA pixels (rows from the top) as a PNG file. False on failure.
bool WritePNG(const std::string& path, int width, int height, const std::uint8_t* rgba);

}  // namespace engine
