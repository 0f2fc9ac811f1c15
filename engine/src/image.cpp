#include "engine/image.h"

#include "engine/image_cache.h"
#include "engine/perf.h"

// The decoders are compiled into this file only, with internal linkage, so any other user of
// the same single-file libraries keeps its own copy.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

const std::vector<std::uint8_t>& Image::pixels() const {
  static const std::vector<std::uint8_t> kNone;
  return pixels_ ? *pixels_ : kNone;
}

bool Image::initWithImageFile(const std::string& path) {
  const double start = perf::NowSeconds();
  const ImageCache::Result result = ImageCache::shared()->load(path, this);
  perf::AddFileLoad(perf::NowSeconds() - start, result == ImageCache::Result::kDecoded);
  return result != ImageCache::Result::kFailed;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size) {
  width_ = height_ = 0;
  pixels_.reset();
  if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return false;
  int w = 0, h = 0, channels = 0;
  stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
  if (decoded == nullptr) return false;
  pixels_ = std::make_shared<const std::vector<std::uint8_t>>(decoded, decoded + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(decoded);
  width_ = w;
  height_ = h;
  return true;
}

bool Image::initWithRawRGBA(int width, int height, std::vector<std::uint8_t> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height * 4) return false;
  width_ = width;
  height_ = height;
  pixels_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(pixels));
  return true;
}

bool WritePNG(const std::string& path, int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0 || rgba == nullptr) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

}  // namespace engine
