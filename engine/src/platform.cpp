/*
 * Holds the one platform services object of the process, a default until setShared replaces it,
 * and offers helpers for the language and web addresses. It also passes on the answer to a pending
 * exit question, once.
 */
#include "engine/platform.h"

#include <cstdlib>

#include "engine/log.h"

namespace engine {
namespace {

// Used until a host installs its own: the language comes from the locale, web pages are only
// logged.
class DefaultPlatformServices final : public PlatformServices {
 public:
  std::string language() const override { return LocaleLanguage(); }
  bool openURL(const std::string& url) override {
    LogFormat("engine: open %s", url.c_str());
    return false;
  }
};

std::unique_ptr<PlatformServices>& Installed() {
  static std::unique_ptr<PlatformServices> services = std::make_unique<DefaultPlatformServices>();
  return services;
}

}  // namespace

std::string LocaleLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, and the first one set wins: "de_DE.UTF-8" gives "de".
    if (value != nullptr && value[0] != '\0') return std::string(value).substr(0, 2);
  }
  return "en";
}

bool IsWebAddress(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

bool PlatformServices::answerExitQuestion(bool leave) {
  if (!exit_answer_) return false;
  // Taken out before the call, so the callback can store a new question without it being wiped
  // afterwards.
  std::function<void(bool)> answer = std::move(exit_answer_);
  exit_answer_ = nullptr;
  answer(leave);
  return true;
}

PlatformServices* PlatformServices::shared() { return Installed().get(); }

void PlatformServices::setShared(std::unique_ptr<PlatformServices> services) {
  // Null brings the default back, so shared() always has an object. The old one is destroyed, and
  // pointers to it end here.
  Installed() = services ? std::move(services) : std::make_unique<DefaultPlatformServices>();
}

}  // namespace engine
