#include "window_host.h"

#include <cstdio>

#include "Vemo/VemoGraphic.h"
#include "engine/director.h"
#include "engine/draw_warm_up.h"
#include "engine/file_utils.h"
#include "engine/framebuffer.h"
#include "engine/platform.h"
#include "engine/sdl/window.h"
#include "game_link.h"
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
  engine::sdl::WindowConfig config;
  config.title = kWindowTitle;
  config.width = kStartWidth;
  config.height = kStartHeight;
  auto window = engine::sdl::Window::Create(config, &error);
  if (!window) {
    std::fprintf(stderr,
                 "minigames: cannot open a window: %s\n"
                 "minigames: with no display, run it with --headless\n",
                 error.c_str());
    return error == engine::sdl::kNoDisplayError ? kExitUsage : kExitFailure;
  }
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
  int status = 0;
  while (options.frames < 0 || frame < options.frames) {
    if (window->PumpEvents().quit) ConfirmExit();
    if (director->isEndRequested()) break;
    if (WantedDensity(options, *window) != wanted) {
      wanted = WantedDensity(options, *window);
      UsePictureDensity(wanted);
      VemoGraphic_PrefetchImages();
    }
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
    for (int i = 1; i < steps; ++i) director->update(kStepSeconds);
    director->mainLoop(kStepSeconds);
    for (const auto& shot : options.shots)
      if (shot.first == frame &&
          !engine::WriteFramebufferPNG(shot.second, window->DrawableWidth(), window->DrawableHeight())) {
        std::fprintf(stderr, "minigames: cannot write the shot %s\n", shot.second.c_str());
        status = kExitFailure;
      }
    trace.Frame(frame, TakeLog());
    window->SwapBuffers();
    ++frame;
    // The exit question is a real dialog; its answer reaches the game before the next frame.
    if (platform->exitQuestionPending()) platform->answerExitQuestion(window->AskToLeave(kLeaveTitle, kLeaveQuestion));
  }
  engine::sdl::ShutdownAudio();
  return status;
}

}  // namespace host
