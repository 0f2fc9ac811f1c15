// The browser's image decoder as the engine's platform pictures: the package's PNG files go to
// createImageBitmap, which decodes them away from the page's thread; a decoded picture is
// uploaded to its texture straight from the bitmap. The bitmaps live on the browser's side
// (engine_web.js); this side only asks for them by path and handle.
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/web/web.h"
#include "js_bridge.h"

namespace engine::web {
namespace {

class BrowserPictures final : public PlatformPictures {
 public:
  bool find(const std::string& path, int* handle, int* width, int* height) override {
    int size[2] = {0, 0};
    *handle = engine_web_picture_find(path.c_str(), size);
    *width = size[0];
    *height = size[1];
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
