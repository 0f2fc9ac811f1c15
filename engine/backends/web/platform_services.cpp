// The platform services of the web: the browser's language, store pages in a new tab, the save
// directory kept in the browser's storage (IndexedDB), and the page's question, cards and
// error text around the canvas.
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/web/web.h"
#include "js_bridge.h"

namespace engine::web {
namespace {

constexpr int kLanguageBufferBytes = 64;
constexpr const char* kFallbackLanguage = "en";

// "ko-KR" -> "ko"; anything that does not start with two letters is the fallback.
std::string TwoLetterLanguage(const std::string& tag) {
  if (tag.size() < 2 || !std::isalpha(static_cast<unsigned char>(tag[0])) ||
      !std::isalpha(static_cast<unsigned char>(tag[1])))
    return kFallbackLanguage;
  std::string code = tag.substr(0, 2);
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

class WebPlatformServices final : public PlatformServices {
 public:
  std::string language() const override {
    char tag[kLanguageBufferBytes] = {};
    engine_web_language(tag, sizeof tag);
    return TwoLetterLanguage(tag);
  }

  bool openURL(const std::string& url) override {
    if (!IsWebAddress(url)) {
      LogFormat("engine: refusing to open %s (not a web address)", url.c_str());
      return false;
    }
    return engine_web_open_url(url.c_str()) != 0;
  }
};

struct SaveState {
  std::string dir;  // ends with '/'
  std::function<void(bool)> ready;
  std::vector<std::function<void()>> waiting;  // for every save so far to be stored
};
SaveState& Saves() {
  static SaveState* saves = new SaveState();  // lives as long as the page
  return *saves;
}

struct LeaveQuestion {
  bool open = false;
  std::function<void(bool)> answered;
};
LeaveQuestion& Question() {
  static LeaveQuestion* question = new LeaveQuestion();
  return *question;
}

}  // namespace

void InstallPlatformServices() { PlatformServices::setShared(std::make_unique<WebPlatformServices>()); }

void MountSaveDirectory(const std::string& dir, std::function<void(bool restored)> ready) {
  SaveState& saves = Saves();
  saves.dir = dir.empty() || dir.back() == '/' ? dir : dir + "/";
  saves.ready = std::move(ready);
  engine_web_saves_mount(saves.dir.c_str());
}

void WhenSavesStored(std::function<void()> done) {
  if (!done) return;
  if (engine_web_saves_busy() == 0) {
    done();
    return;
  }
  Saves().waiting.push_back(std::move(done));
}

void AskToLeave(const std::string& title, const std::string& question, std::function<void(bool leave)> answered) {
  LeaveQuestion& q = Question();
  q.answered = std::move(answered);
  if (q.open) return;  // asked again while it shows: the one dialog answers the newest asker
  q.open = true;
  engine_web_page_ask(title.c_str(), question.c_str());
}

bool LeaveQuestionOpen() { return Question().open; }

void AnswerLeaveQuestion(bool leave) {
  LeaveQuestion& q = Question();
  if (!q.open) return;
  engine_web_page_close_question();
  q.open = false;
  std::function<void(bool)> answered = std::move(q.answered);
  q.answered = nullptr;
  if (answered) answered(leave);
}

void ShowClosedCard() {
  engine_web_history_release();
  engine_web_page_closed();
}

void ShowPageError(const std::string& text) {
  Log(text.c_str());
  engine_web_page_error(text.c_str());
}

void SetPageReady() { engine_web_page_ready(); }

}  // namespace engine::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void engine_web_leave_answered(int leave) { engine::web::AnswerLeaveQuestion(leave != 0); }

EMSCRIPTEN_KEEPALIVE void engine_web_saves_mounted(int restored) {
  engine::web::SaveState& saves = engine::web::Saves();
  // From now on every file saved in the directory goes on into the browser's storage.
  const std::string dir = saves.dir;
  engine::FileUtils::shared()->setFileSavedHook([dir](const std::string& path) {
    if (path.rfind(dir, 0) == 0) engine_web_saves_store();
  });
  std::function<void(bool)> ready = std::move(saves.ready);
  saves.ready = nullptr;
  if (ready) ready(restored != 0);
}

EMSCRIPTEN_KEEPALIVE void engine_web_saves_stored() {
  std::vector<std::function<void()>> waiting = std::move(engine::web::Saves().waiting);
  engine::web::Saves().waiting.clear();
  for (auto& done : waiting) done();
}

}  // extern "C"
