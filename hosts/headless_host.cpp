#include "headless_host.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "benchmark.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/draw_warm_up.h"
#include "engine/framebuffer.h"
#include "engine/platform.h"
#include "engine/sdl/window.h"
#include "engine/touch.h"
#include "game_link.h"
#include "script.h"
#include "setup.h"
#include "trace.h"

namespace host {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;
constexpr int kFrameWidth = kHeadlessFrameWidth;
constexpr int kFrameHeight = kHeadlessFrameHeight;
constexpr double kStepSeconds = 1.0 / 60.0;

// Reads a script file whole; false with what is wrong. Only a regular file is a script (a
// directory would read as nothing, a FIFO could block for ever), and a leading byte-order
// mark, which editors add unseen, is skipped.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    *why = std::strerror(errno);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    *why = "it is a directory, not a script file";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *why = "it is not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *why = std::strerror(errno);
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  *text = s.str();
  if (in.bad()) {
    *why = "a read error";
    return false;
  }
  static const std::string kByteOrderMark = "\xEF\xBB\xBF";
  if (text->compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) text->erase(0, kByteOrderMark.size());
  return true;
}

// SIGINT and SIGTERM end a headless run as a quit would: after the frame under way, with the
// trace closed and every save finished; the status is then 128 + the signal, as shells expect.
volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int signal) { g_stopSignal = signal; }
void CatchStopSignals() {
  g_stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM}) ::sigaction(signal, &action, nullptr);
}
constexpr int kExitBySignalBase = 128;

bool CanWrite(const std::string& path) {
  std::ofstream out(path, std::ios::app);
  return static_cast<bool>(out);
}

// Script coordinates have the origin at the top left; the engine's at the bottom left.
engine::Vec2 EnginePoint(const ScriptEvent& e) { return {e.x, kFrameHeight - e.y}; }

class Runner {
 public:
  explicit Runner(const Options& options) : options_(options) {}

  int Run() {
    std::vector<ScriptEvent> events;
    const bool benchmark = !options_.benchmark_file.empty();
    std::string script_name = options_.script_file;
    std::string text;
    if (!options_.script_file.empty()) {
      std::string why;
      if (!ReadScriptFile(options_.script_file, &text, &why)) {
        std::fprintf(stderr, "minigames: cannot read the script %s: %s\n", options_.script_file.c_str(), why.c_str());
        return kExitUsage;
      }
    } else if (benchmark) {
      script_name = BenchmarkSessionName();
      text = BenchmarkSessionScript();
    }
    if (!script_name.empty()) {
      ScriptParse parsed = ParseScript(text);
      if (!parsed.ok) {
        std::fprintf(stderr, "minigames: %s:%d: %s\n", script_name.c_str(), parsed.line, parsed.error.c_str());
        return kExitUsage;
      }
      events = std::move(parsed.events);
    }
    if (benchmark && !CanWrite(options_.benchmark_file)) {
      std::fprintf(stderr, "minigames: cannot write the benchmark figures %s\n", options_.benchmark_file.c_str());
      return kExitUsage;
    }
    for (const auto& shot : options_.shots) {
      ScriptEvent e;
      e.frame = shot.first;
      e.kind = ScriptEvent::Kind::kShot;
      e.file = shot.second;
      events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    if (!options_.trace_file.empty() && !trace_.Open(options_.trace_file)) {
      std::fprintf(stderr, "minigames: cannot write the trace %s\n", options_.trace_file.c_str());
      return kExitUsage;
    }

    std::string error;
    auto window = StartHeadlessGame(options_, kGameName, &error);
    if (!window) {
      std::fprintf(stderr, "minigames: cannot make a headless GL context: %s\n", error.c_str());
      return kExitFailure;
    }

    engine::Director* director = engine::Director::shared();
    size_t next = 0;
    // The built-in session goes on, once its script is played, with every minigame on its own.
    std::unique_ptr<BenchmarkWorkbench> workbench;
    if (benchmark && options_.script_file.empty()) workbench = std::make_unique<BenchmarkWorkbench>();
    CatchStopSignals();
    for (long long frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
      if (g_stopSignal != 0) break;
      if (workbench && next >= events.size()) {
        if (workbench->Done()) break;
        std::vector<ScriptEvent> more = workbench->Next(frame);
        events.insert(events.end(), more.begin(), more.end());
        std::stable_sort(events.begin() + static_cast<long>(next), events.end(),
                         [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
      }
      if (benchmark) bench_.BeginFrame();
      std::vector<const ScriptEvent*> shots;
      bool quit = false;
      for (; next < events.size() && events[next].frame <= frame; ++next) {
        const ScriptEvent& e = events[next];
        if (e.kind == ScriptEvent::Kind::kQuit) {
          quit = true;
          break;
        }
        if (e.kind == ScriptEvent::Kind::kShot)
          shots.push_back(&e);
        else
          Deliver(e);
      }
      if (quit) break;
      if (benchmark)
        bench_.StepFrame(director, kStepSeconds);
      else
        director->mainLoop(kStepSeconds);
      for (const ScriptEvent* shot : shots) {
        if (!engine::WriteFramebufferPNG(shot->file, kFrameWidth, kFrameHeight)) {
          std::fprintf(stderr, "minigames: cannot write the shot %s\n", shot->file.c_str());
          status_ = kExitFailure;
        }
      }
      trace_.Frame(frame, TakeLog());
      window->SwapBuffers();
      if (director->isEndRequested()) break;
    }
    if (g_stopSignal != 0) status_ = kExitBySignalBase + g_stopSignal;
    engine::sdl::ShutdownAudio();
    if (benchmark && !bench_.Report(options_.benchmark_file, script_name)) {
      std::fprintf(stderr, "minigames: cannot write the benchmark figures %s\n", options_.benchmark_file.c_str());
      status_ = kExitFailure;
    }
    return status_;
  }

 private:
  void Deliver(const ScriptEvent& e) {
    engine::TouchDispatcher* touches = engine::TouchDispatcher::shared();
    switch (e.kind) {
      case ScriptEvent::Kind::kDown: touches->touchBegan(e.id, EnginePoint(e)); break;
      case ScriptEvent::Kind::kMove: touches->touchMoved(e.id, EnginePoint(e)); break;
      case ScriptEvent::Kind::kUp: touches->touchEnded(e.id, EnginePoint(e)); break;
      case ScriptEvent::Kind::kCancel: touches->touchCancelled(e.id, EnginePoint(e)); break;
      case ScriptEvent::Kind::kBack: engine::KeypadDispatcher::shared()->dispatchBackClicked(); break;
      case ScriptEvent::Kind::kBackground: SetBackground(true); break;
      case ScriptEvent::Kind::kForeground: SetBackground(false); break;
      case ScriptEvent::Kind::kExitYes:
      case ScriptEvent::Kind::kExitNo:
        if (!engine::PlatformServices::shared()->answerExitQuestion(e.kind == ScriptEvent::Kind::kExitYes))
          std::fprintf(stderr, "minigames: script line %d: no exit question is open\n", e.line);
        break;
      case ScriptEvent::Kind::kAd: DeliverAdCode(e.code); break;
      case ScriptEvent::Kind::kShot:
      case ScriptEvent::Kind::kQuit: break;
    }
  }

  // The platform never sends two trips the same way in a row.
  void SetBackground(bool background) {
    if (background == in_background_) return;
    in_background_ = background;
    engine::Application* app = engine::Application::shared();
    if (app == nullptr) return;
    if (background)
      app->applicationDidEnterBackground();
    else
      app->applicationWillEnterForeground();
  }

  const Options& options_;
  TraceWriter trace_;
  FrameBenchmark bench_;
  bool in_background_ = false;
  int status_ = 0;
};

}  // namespace

std::unique_ptr<engine::sdl::Window> StartHeadlessGame(const Options& options, const char* who, std::string* error) {
  engine::sdl::WindowConfig config;
  config.title = kWindowTitle;
  config.width = kHeadlessFrameWidth;
  config.height = kHeadlessFrameHeight;
  config.headless = true;
  auto window = engine::sdl::Window::Create(config, error);
  if (!window) return nullptr;
  std::string audioError;
  if (!engine::sdl::InstallAudio(true, &audioError))
    std::fprintf(stderr, "%s: no audio (%s); playing silently\n", who, audioError.c_str());
  engine::sdl::InstallPlatformServices(options.language, false);
  StartGame(kHeadlessFrameWidth, kHeadlessFrameHeight, options);
  // The GL driver prepares its code for the game's kinds of draw now, not in the first frames.
  engine::WarmUpDrawing();
  return window;
}

int RunHeadless(const Options& options) { return Runner(options).Run(); }

}  // namespace host
