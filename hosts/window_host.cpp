#include "window_host.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Vemo/VemoGraphic.h"
#include "engine/director.h"
#include "engine/draw_warm_up.h"
#include "engine/file_utils.h"
#include "engine/framebuffer.h"
#include "engine/platform.h"
#include "engine/sdl/window.h"
#include "benchmark.h"
#include "game_link.h"
#include "session_input.h"
#include "setup.h"
#include "trace.h"

namespace host {
namespace {

constexpr int kExitUsage = 2;
constexpr int kExitFailure = 1;
constexpr int kStartWidth = 960;   // pixels
constexpr int kStartHeight = 640;  // pixels
// The game steps in fixed 1/60 s updates whatever the display's refresh rate; after a long
// stall it catches up at most this many steps before drawing again.
constexpr double kStepSeconds = 1.0 / 60.0;
constexpr int kMaxCatchUpSteps = 5;
constexpr const char* kLeaveTitle = "Minigame Party";
constexpr const char* kLeaveQuestion = "Do you want to leave the game?";
// The design screen the game is laid out on.
constexpr float kDesignWidth = 480.0f;
constexpr float kDesignHeight = 320.0f;

// With --pictures auto, the density the drawable calls for; else the one asked for.
unsigned WantedDensity(const Options& options, const engine::sdl::Window& window) {
  if (options.pictures != 0) return options.pictures;
  return engine::PixelsPerPointForDrawable(window.DrawableWidth(), window.DrawableHeight(), kDesignWidth,
                                           kDesignHeight);
}

}  // namespace

int RunWindow(const Options& options) {
  // A trace that cannot be written is a bad option, told before any window opens.
  TraceWriter trace;
  if (!options.trace_file.empty() && !trace.Open(options.trace_file)) {
    std::fprintf(stderr, "minigames: cannot write the trace %s\n", options.trace_file.c_str());
    return kExitUsage;
  }
  std::string error;
  // The benchmark plays its session (or --script) in the window, keyed to the game's steps.
  const bool benchmark = !options.benchmark_file.empty();
  SessionInput input;
  FrameBenchmark bench(true);
  if (benchmark) {
    if (!input.Open(options, &error)) {
      std::fprintf(stderr, "minigames: %s\n", error.c_str());
      return kExitUsage;
    }
    if (!std::ofstream(options.benchmark_file, std::ios::app)) {
      std::fprintf(stderr, "minigames: cannot write the benchmark figures %s\n", options.benchmark_file.c_str());
      return kExitUsage;
    }
  }
  engine::sdl::WindowConfig config;
  config.title = kWindowTitle;
  config.width = kStartWidth;
  config.height = kStartHeight;
  // A benchmark's frame is timed to its swap's return: waiting there for the display's refresh
  // would count as the frame's own time. Its pacing is the window's step clock all the same.
  config.vsync = !benchmark;
  auto window = engine::sdl::Window::Create(config, &error);
  if (!window) {
    std::fprintf(stderr,
                 "minigames: cannot open a window: %s\n"
                 "minigames: with no display, run it with --headless\n",
                 error.c_str());
    return error == engine::sdl::kNoDisplayError ? kExitUsage : kExitFailure;
  }
  // A benchmark's input is its session's: the mouse, the keys and the focus leave it alone.
  window->SetInputIgnored(benchmark);
  if (!engine::sdl::InstallAudio(false, &error))
    std::fprintf(stderr, "minigames: no sound (%s); playing silently\n", error.c_str());
  engine::sdl::InstallPlatformServices(options.language, true);
  // The pictures for the drawable: 2x from 1.5 times the design screen on. A window resized
  // (or made fullscreen) across that line takes the other package from the next picture loaded:
  // the game makes its textures again at every screen change and round.
  unsigned wanted = WantedDensity(options, *window);
  if (options.pictures == 0) {
    UsePictureDensity(wanted);
    VemoGraphic_PrefetchImages();
  }
  StartGame(window->DrawableWidth(), window->DrawableHeight(), options);
  // The GL driver prepares its code for the game's kinds of draw now, not in the first frames.
  engine::WarmUpDrawing();

  engine::Director* director = engine::Director::shared();
  engine::PlatformServices* platform = engine::PlatformServices::shared();
  double previous = window->Seconds();
  double owed = 0.0;  // seconds of game time not stepped yet
  long long frame = 0;
  long long step = 0;  // game steps, which a session's events are keyed to
  std::vector<std::string> shots;
  bool sessionOver = false;
  int status = 0;
  while (!sessionOver && (options.frames < 0 || frame < options.frames)) {
    const double now = window->Seconds();
    owed += now - previous;
    previous = now;
    int steps = static_cast<int>(owed / kStepSeconds);
    if (steps == 0) {
      window->SleepSeconds(kStepSeconds - owed);
      continue;
    }
    if (steps > kMaxCatchUpSteps) {
      steps = kMaxCatchUpSteps;
      owed = steps * kStepSeconds;
    }
    owed -= steps * kStepSeconds;
    const double lag = owed;  // how long ago the last of these steps fell due
    if (benchmark) bench.BeginFrame();
    if (window->PumpEvents().quit) {
      if (benchmark) break;  // closing the window ends the session, measured so far
      ConfirmExit();
    }
    if (director->isEndRequested()) break;
    if (WantedDensity(options, *window) != wanted) {
      wanted = WantedDensity(options, *window);
      UsePictureDensity(wanted);
      VemoGraphic_PrefetchImages();
    }
    shots.clear();
    for (int i = 0; i < steps; ++i, ++step) {
      if (benchmark && (!input.Prepare(step) || !input.Deliver(step, &shots))) {
        sessionOver = true;
        break;
      }
      if (i + 1 < steps)
        director->update(kStepSeconds);
      else if (benchmark)
        bench.StepFrame(director, kStepSeconds);
      else
        director->mainLoop(kStepSeconds);
    }
    if (sessionOver) break;
    // A benchmark's shots are of its steps, as in a headless run; otherwise of drawn frames.
    if (!benchmark)
      for (const auto& shot : options.shots)
        if (shot.first == frame) shots.push_back(shot.second);
    for (const std::string& shot : shots)
      if (!engine::WriteFramebufferPNG(shot, window->DrawableWidth(), window->DrawableHeight())) {
        std::fprintf(stderr, "minigames: cannot write the shot %s\n", shot.c_str());
        status = kExitFailure;
      }
    trace.Frame(frame, TakeLog());
    window->SwapBuffers();
    if (benchmark) bench.FramePresented(steps, lag, window->DrawableWidth(), window->DrawableHeight());
    ++frame;
    // The exit question is a real dialog; its answer reaches the game before the next frame. A
    // session answers it from its script.
    if (!benchmark && platform->exitQuestionPending())
      platform->answerExitQuestion(window->AskToLeave(kLeaveTitle, kLeaveQuestion));
  }
  engine::sdl::ShutdownAudio();
  if (benchmark && !bench.Report(options.benchmark_file, input.Name())) {
    std::fprintf(stderr, "minigames: cannot write the benchmark figures %s\n", options.benchmark_file.c_str());
    status = kExitFailure;
  }
  return status;
}

}  // namespace host
