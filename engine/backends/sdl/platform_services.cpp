#include <SDL.h>

#include <memory>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/sdl/window.h"

namespace engine::sdl {
namespace {

// Only web addresses are handed to the desktop: a page address never becomes a command.
bool IsWebAddress(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

class DesktopPlatformServices final : public PlatformServices {
 public:
  DesktopPlatformServices(std::string language_override, bool open_pages)
      : language_override_(std::move(language_override)), open_pages_(open_pages) {}

  std::string language() const override {
    if (!language_override_.empty()) return language_override_;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = SDL_getenv(name);
      if (value != nullptr && value[0] != '\0') return std::string(value).substr(0, 2);
    }
    return "en";
  }

  bool openURL(const std::string& url) override {
    if (!IsWebAddress(url)) {
      LogFormat("engine: refusing to open %s (not a web address)", url.c_str());
      return false;
    }
    if (!open_pages_) {
      LogFormat("engine: open %s", url.c_str());
      return true;
    }
    return SDL_OpenURL(url.c_str()) == 0;
  }

 private:
  std::string language_override_;
  bool open_pages_;
};

}  // namespace

void InstallPlatformServices(const std::string& language_override, bool open_pages) {
  PlatformServices::setShared(std::make_unique<DesktopPlatformServices>(language_override, open_pages));
}

}  // namespace engine::sdl
