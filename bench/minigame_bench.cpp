// A frame of a busy minigame: the whole game in this process, driven like the headless
// runner's benchmark session into a one-player non-stop remix, timed over its PLAY frames
// (the round flow's boards and Duck hunting's flyers and bullets, with a shot every half
// second), each frame finished by GL. Frames outside PLAY are stepped with the clock stopped.
#include <benchmark/benchmark.h>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "bench_context.h"
#include "engine/director.h"
#include "engine/perf.h"
#include "engine/touch.h"

namespace {

constexpr double kStepSeconds = 1.0 / 60.0;
constexpr long long kLogoFrames = 200;  // the logo's 3 s and a little
constexpr long long kScreenFrames = 40;  // enough for a screen to take a tap
constexpr long long kShotFrames = 30;    // Duck hunting's shot interval
constexpr long long kMostFramesToPlay = 60 * 60;
struct Point {
  float x, y;  // design points, origin top left
};
constexpr Point kTitleTap = {240, 160};
constexpr Point kOnePlayerTap = {135, 134};
constexpr Point kRemixTap = {356, 181};
// On the player's board, and the game-over popup's "again" button.
constexpr Point kBoardTap = {120, 180};

class GameInProcess {
 public:
  static GameInProcess& Shared() {
    static GameInProcess* game = new GameInProcess();  // lives as long as the process
    return *game;
  }
  bool ok() const { return ok_; }

  void Step() {
    if (pendingUp_) {
      engine::TouchDispatcher::shared()->touchEnded(0, lastTap_);
      pendingUp_ = false;
    }
    engine::Director::shared()->mainLoop(kStepSeconds);
    engine::perf::FinishGpu();
    ++frame_;
  }
  void Tap(Point p) {
    lastTap_ = {p.x, bench::kScreenHeight - p.y};
    engine::TouchDispatcher::shared()->touchBegan(0, lastTap_);
    pendingUp_ = true;
  }
  void Steps(long long n) {
    for (long long i = 0; i < n; ++i) Step();
  }
  // One frame of the run: a tap on the board every shot interval.
  void RunFrame() {
    if (frame_ % kShotFrames == 0) Tap(kBoardTap);
    Step();
  }
  bool Playing() const {
    return TRUMBELOX_STATE_Get() == TRUMBELOX_STATE_MINIGAME && MINIGAME_BASE_STATE_Get() == MINIGAME_STATE_PLAY;
  }
  bool RunUntilPlaying() {
    for (long long i = 0; i < kMostFramesToPlay && !Playing(); ++i) RunFrame();
    return Playing();
  }

 private:
  // The game was started with the context; from the logo into a one-player remix.
  GameInProcess() {
    Steps(kLogoFrames);
    for (Point p : {kTitleTap, kOnePlayerTap, kRemixTap}) {
      Tap(p);
      Steps(kScreenFrames);
    }
    ok_ = TRUMBELOX_STATE_Get() == TRUMBELOX_STATE_MINIGAME;
  }

  bool ok_ = false;
  bool pendingUp_ = false;
  engine::Vec2 lastTap_{};
  long long frame_ = 0;
};

void BM_MinigamePlayFrame(benchmark::State& state) {
  GameInProcess& game = GameInProcess::Shared();
  if (!game.ok() || !game.RunUntilPlaying()) {
    state.SkipWithError("the remix did not reach a round's PLAY");
    return;
  }
  for (auto _ : state) {
    if (!game.Playing()) {
      state.PauseTiming();
      const bool playing = game.RunUntilPlaying();
      state.ResumeTiming();
      if (!playing) {
        state.SkipWithError("the remix left PLAY for good");
        break;
      }
    }
    game.RunFrame();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MinigamePlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
