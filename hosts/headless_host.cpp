/*
 * Plays the game without a visible window, one fixed step per frame and not paced here by a clock.
 * Input, benchmark file and trace are checked before the game starts, so a bad path costs no
 * session. Each frame then passes from the input through the director to the shots, the trace and
 * the buffer swap. The loop ends at the frame limit, when the input stops it, on a signal or when
 * the game asks to end, and the outcome becomes the process status.
 */
#include "headless_host.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>

#include "benchmark.h"
#include "engine/director.h"
#include "engine/draw_warm_up.h"
#include "engine/framebuffer.h"
#include "engine/sdl/window.h"
#include "game_link.h"
#include "session_input.h"
#include "setup.h"
#include "trace.h"

namespace host {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;
constexpr int kFrameWidth = kHeadlessFrameWidth;
constexpr int kFrameHeight = kHeadlessFrameHeight;
// Game time per frame, whatever the frame really took: 600 frames are 10 s of play.
constexpr double kStepSeconds = 1.0 / 60.0;

// SIGINT and SIGTERM end a headless run as a quit would: after the frame under way, with the
// trace closed and every save finished; the status is then 128 + the signal, as shells expect.
volatile std::sig_atomic_t g_stopSignal = 0;
// Only stores the number, since little else is allowed inside a signal handler; the loop in Run
// acts on it between frames.
void OnStopSignal(int signal) { g_stopSignal = signal; }
void CatchStopSignals() {
  g_stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM}) ::sigaction(signal, &action, nullptr);
}
constexpr int kExitBySignalBase = 128;

// Append mode creates a missing file but keeps the contents of an existing one, so the check
// destroys no earlier figures.
bool CanWrite(const std::string& path) {
  std::ofstream out(path, std::ios::app);
  return static_cast<bool>(out);
}

class Runner {
 public:
  // Keeps a reference, so the options must outlive the runner.
  explicit Runner(const Options& options) : options_(options) {}

  int Run() {
    const bool benchmark = !options_.benchmark_file.empty();
    std::string error;
    if (!input_.Open(options_, &error)) {
      std::fprintf(stderr, "minigames: %s\n", error.c_str());
      return kExitUsage;
    }
    if (benchmark && !CanWrite(options_.benchmark_file)) {
      std::fprintf(stderr, "minigames: cannot write the benchmark figures %s\n", options_.benchmark_file.c_str());
      return kExitUsage;
    }
    if (!options_.trace_file.empty() && !trace_.Open(options_.trace_file)) {
      std::fprintf(stderr, "minigames: cannot write the trace %s\n", options_.trace_file.c_str());
      return kExitUsage;
    }

    auto window = StartHeadlessGame(options_, kGameName, &error);
    if (!window) {
      std::fprintf(stderr, "minigames: cannot make a headless GL context: %s\n", error.c_str());
      return kExitFailure;
    }

    engine::Director* director = engine::Director::shared();
    CatchStopSignals();
    std::vector<std::string> shots;
    // A negative limit means no limit; with 0 the game starts but no frame is stepped.
    for (long long frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
      if (g_stopSignal != 0) break;
      if (!input_.Prepare(frame)) break;
      if (benchmark) bench_.BeginFrame();
      shots.clear();
      if (!input_.Deliver(frame, &shots)) break;
      if (benchmark)
        bench_.StepFrame(director, kStepSeconds);
      else
        director->mainLoop(kStepSeconds);
      // Shots are read before the swap, because the back buffer's contents are undefined after it.
      // A failed shot marks the status but the run goes on.
      for (const std::string& shot : shots) {
        if (!engine::WriteFramebufferPNG(shot, kFrameWidth, kFrameHeight)) {
          std::fprintf(stderr, "minigames: cannot write the shot %s\n", shot.c_str());
          status_ = kExitFailure;
        }
      }
      trace_.Frame(frame, TakeLog());
      window->SwapBuffers();
      if (director->isEndRequested()) break;
    }
    // SIGINT (2) gives 130 and SIGTERM (15) gives 143, replacing a failed shot's status.
    if (g_stopSignal != 0) status_ = kExitBySignalBase + g_stopSignal;
    engine::sdl::ShutdownAudio();
    if (benchmark && !bench_.Report(options_.benchmark_file, input_.Name())) {
      std::fprintf(stderr, "minigames: cannot write the benchmark figures %s\n", options_.benchmark_file.c_str());
      status_ = kExitFailure;
    }
    return status_;
  }

 private:
  const Options& options_;
  TraceWriter trace_;
  FrameBenchmark bench_;
  SessionInput input_;
  int status_ = 0;
};

}  // namespace

// The caller owns the window and must keep it while the game runs, as it holds the GL context.
// Null, with the error set, means no context; missing audio is only reported.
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
