// The browser's image decoder as the engine's platform pictures: the package's PNG files go to
// createImageBitmap, which decodes them away from the page's thread; a decoded picture is
// uploaded to its texture straight from the bitmap. The bitmaps live on the browser's side
// (engine_web.js); this side only asks for them by path and handle.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/web/web.h"
#include "js_bridge.h"

namespace engine::web {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderBytes = 4096;  // the chunks before the picture data are small
constexpr std::size_t kColourTypeAt = 25;   // signature, IHDR's length and type, width, height, depth
constexpr unsigned char kGrey = 0, kColour = 2, kPalette = 3;

std::uint32_t BigEndian32(const unsigned char* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3];
}

// Whether a PNG file has no alpha at all: grey, colour or palette pictures without a
// transparency chunk before their picture data. Read from the file's first bytes only.
bool HasNoAlpha(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  unsigned char head[kHeaderBytes];
  const std::size_t got = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  if (got <= kColourTypeAt || std::memcmp(head, kPngSignature, sizeof kPngSignature) != 0) return false;
  const unsigned char type = head[kColourTypeAt];
  if (type != kGrey && type != kColour && type != kPalette) return false;
  for (std::size_t at = sizeof kPngSignature; at + 8 <= got;) {
    const std::uint32_t length = BigEndian32(head + at);
    const unsigned char* name = head + at + 4;
    if (std::memcmp(name, "tRNS", 4) == 0) return false;
    if (std::memcmp(name, "IDAT", 4) == 0) return true;
    at += 12 + static_cast<std::size_t>(length);
  }
  return false;  // the picture data begins past the bytes read: not known, so not opaque
}

class BrowserPictures final : public PlatformPictures {
 public:
  bool find(const std::string& path, int* handle, int* width, int* height, bool* opaque) override {
    int size[2] = {0, 0};
    *handle = engine_web_picture_find(path.c_str(), size);
    *width = size[0];
    *height = size[1];
    *opaque = *handle != 0 && HasNoAlpha(path);
    return *handle != 0;
  }

  bool upload(int handle) override { return engine_web_picture_upload(handle) != 0; }

  void prefetch(const std::vector<std::string>& paths) override {
    // One string, a path a line: package paths hold no line breaks.
    std::string list;
    for (const std::string& path : paths) {
      list += path;
      list += '\n';
    }
    engine_web_pictures_prefetch(list.c_str());
  }
};

}  // namespace

bool InstallBrowserPictures() {
  if (engine_web_pictures_available() == 0) return false;
  PlatformPictures::setShared(std::make_unique<BrowserPictures>());
  return true;
}

}  // namespace engine::web
