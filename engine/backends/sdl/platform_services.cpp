/*
 * Answers the engine's language question and its requests to open web pages on the desktop. The
 * two settings given at installation are stored in the shared service and decide both answers.
 */
#include <SDL.h>

#include <memory>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/sdl/window.h"

namespace engine::sdl {
namespace {

class DesktopPlatformServices final : public PlatformServices {
 public:
  DesktopPlatformServices(std::string language_override, bool open_pages)
      : language_override_(std::move(language_override)), open_pages_(open_pages) {}

  std::string language() const override {
    return language_override_.empty() ? LocaleLanguage() : language_override_;
  }

  // The address check comes first, so other addresses are refused even when pages are only logged.
  // A logged page still returns true, as an opened one does.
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
