// Services of the device around the game: the language, opening a web page, and the question
// whether to leave the application. Each host installs its own provider.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class PlatformServices {
 public:
  virtual ~PlatformServices() = default;

  static PlatformServices* shared();
  static void setShared(std::unique_ptr<PlatformServices> services);

  // Two-letter language code of the device ("en", "ko", ...).
  virtual std::string language() const = 0;
  // Opens an http(s) address in the user's browser; false when it could not.
  virtual bool openURL(const std::string& url) = 0;
  // Asks the user whether to leave. The question stays open until the host answers it (a
  // dialog in the window, a script line in the headless runner); the answer then reaches
  // `answer` on the frame thread (true: leave). A new question replaces an open one.
  void askExitQuestion(std::function<void(bool leave)> answer) { exit_answer_ = std::move(answer); }
  bool exitQuestionPending() const { return static_cast<bool>(exit_answer_); }
  // Delivers the user's answer to the open question; false when none was open.
  bool answerExitQuestion(bool leave);

 private:
  std::function<void(bool)> exit_answer_;
};

// The two-letter language of the process's locale (LC_ALL, LC_MESSAGES, then LANG); "en"
// when none is set.
std::string LocaleLanguage();
// Only http(s) addresses are handed to a browser: a page address never becomes a command.
bool IsWebAddress(const std::string& url);

}  // namespace engine
