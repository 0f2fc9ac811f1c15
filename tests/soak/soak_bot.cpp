// The soak: the whole game, started headless exactly as the runner starts it (offscreen GL
// context, dummy audio, fixed 1/60 s steps, a fixed seed), played by a bot for a long stretch
// of game time as fast as the machine allows. After every frame the watch judges the game's
// state; now and then the save file is read back with the game's own loader; the resident
// memory after the first minute is compared with the memory at the end. The first broken rule
// ends the run with its reason and a non-zero status.
//
//   soak_bot [--minutes N] [--seed N] [--assets DIR] [--data-dir DIR] [--memory-margin-mb N]
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <set>
#include <string>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Vemo/VemoGraphic.h"
#include "engine/memory.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/image_cache.h"
#include "engine/leak_check.h"
#include "engine/platform.h"
#include "engine/sdl/window.h"
#include "engine/touch.h"
#include "game_link.h"
#include "headless_host.h"
#include "options.h"
#include "setup.h"
#include "soak_game.h"
#include "soak_player.h"
#include "soak_watch.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kFrameHeight = host::kHeadlessFrameHeight;
constexpr double kStepSeconds = 1.0 / 60.0;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kDefaultMinutes = 3.0;
constexpr unsigned kDefaultSeed = 1;
constexpr double kDefaultMemoryMarginMegabytes = 10.0;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
// The memory figure everything is compared with: after the first minute of game time.
constexpr double kMemoryBaselineSeconds = 60.0;
// From this length on, a run must have been through every mode.
constexpr double kCoverageMinutes = 3.0;
// From this length on, a run must have played every minigame.
constexpr double kEveryMinigameMinutes = 30.0;
// The save file is read back this often (and at every change of screen).
constexpr long long kSaveCheckFrames = 60;
constexpr long long kMemorySampleFrames = 60;
// After the final "yes" the game must end within this many frames.
constexpr long long kEndFrames = 3;
// Trips and open questions stop the game clock; the run may take this many times its frames.
constexpr long long kFrameCapFactor = 3;
// Log lines kept to show with a failure.
constexpr size_t kLogLinesKept = 20;
// The soak's own generator is kept apart from the game's, which the seed also sets.
constexpr unsigned kPlayerSeedSalt = 0x9E3779B9u;
constexpr const char* kLanguage = "en";

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed memory aside for a while, so resident memory says nothing
// about leaks there; its own leak check at the end does.
constexpr bool kMemoryGrowthMeaningful = false;
#else
constexpr bool kMemoryGrowthMeaningful = true;
#endif

struct SoakOptions {
  double minutes = kDefaultMinutes;
  unsigned seed = kDefaultSeed;
  std::string assets;
  std::string dataDir;
  double memoryMarginMegabytes = kDefaultMemoryMarginMegabytes;
};

const char kUsage[] =
    "usage: soak_bot [--minutes N] [--seed N] [--assets DIR] [--data-dir DIR] [--memory-margin-mb N]\n"
    "  --minutes N           game time to play, minutes at 60 frames per second (default 3)\n"
    "  --seed N              the game's and the bot's random seed (default 1)\n"
    "  --assets DIR          the built asset package (default: the build's)\n"
    "  --data-dir DIR        where the save files live (must exist; default: a fresh folder, removed after)\n"
    "  --memory-margin-mb N  how much the resident memory may grow after the first minute (default 10)\n";

bool ParseNumber(const char* text, double* out) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(value > 0.0)) return false;
  *out = value;
  return true;
}

bool ParseSeed(const char* text, unsigned* out) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0' || text[0] == '-' || value > 0xFFFFFFFFull) return false;
  *out = static_cast<unsigned>(value);
  return true;
}

// Empty when the arguments are good, else what is wrong.
std::string ParseOptions(int argc, char** argv, SoakOptions* o, bool* help) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--help") {
      *help = true;
      return "";
    }
    if (i + 1 >= argc) return name + " needs a value";
    const char* value = argv[++i];
    if (name == "--minutes") {
      if (!ParseNumber(value, &o->minutes)) return "--minutes takes a positive number";
    } else if (name == "--seed") {
      if (!ParseSeed(value, &o->seed)) return "--seed takes a number from 0 to 4294967295";
    } else if (name == "--memory-margin-mb") {
      if (!ParseNumber(value, &o->memoryMarginMegabytes)) return "--memory-margin-mb takes a positive number";
    } else if (name == "--assets") {
      o->assets = value;
    } else if (name == "--data-dir") {
      o->dataDir = value;
    } else {
      return "unknown option " + name;
    }
  }
  return "";
}

double Megabytes(long long bytes) { return bytes / kBytesPerMegabyte; }

std::string JoinInts(const std::set<int>& values) {
  std::string out;
  for (int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
  return out;
}

class Soak {
 public:
  Soak(const SoakOptions& options, const host::Options& hostOptions) : options_(options), hostOptions_(hostOptions) {}

  int Run() {
    std::string error;
    auto window = host::StartHeadlessGame(hostOptions_, "soak", &error);
    if (!window) {
      std::fprintf(stderr, "soak: cannot make a headless GL context: %s\n", error.c_str());
      return kExitFailure;
    }

    const auto wallStart = std::chrono::steady_clock::now();
    const double endTime = options_.minutes * kSecondsPerMinute;
    soak::Player player(options_.seed ^ kPlayerSeedSalt, soak::BuiltGames(), endTime);
    engine::Director* director = engine::Director::shared();
    const long long frameCap = static_cast<long long>(endTime / kStepSeconds) * kFrameCapFactor;
    soak::Snapshot last;
    long long yesFrame = -1;
    for (long long frame = 0;; ++frame) {
      if (frame > 0) {
        for (const soak::Input& input : player.Decide(last)) Deliver(input);
        if (player.Done() && yesFrame < 0) yesFrame = frame;
      }
      soak::FrameConditions conditions;
      conditions.background = player.InBackground();
      conditions.exitQuestion = engine::PlatformServices::shared()->exitQuestionPending();
      conditions.paused = director->isPaused();
      conditions.leaving = player.Done();
      director->mainLoop(kStepSeconds);
      window->SwapBuffers();
      KeepLog(host::TakeLog());
      const soak::Snapshot now = soak::ReadGame(frame, conditions);
      frames_ = frame + 1;
      gameTime_ = now.gameTime;

      if (Fail(watch_.Observe(now))) break;
      if (Fail(player.Problem())) break;
      const bool screenChanged = frame == 0 || now.frontEnd != last.frontEnd || now.popup != last.popup;
      if ((screenChanged || frame % kSaveCheckFrames == 0) && Fail(soak::CheckSaveFile())) break;
      SampleMemory(now, frame);
      last = now;

      if (director->isEndRequested()) {
        if (!player.Done()) Fail("the game ended by itself at frame " + std::to_string(frame));
        ended_ = true;
        break;
      }
      if (yesFrame >= 0 && frame - yesFrame >= kEndFrames) {
        Fail("the game did not end within " + std::to_string(kEndFrames) + " frames of the exit question's yes");
        break;
      }
      if (frame >= frameCap) {
        Fail("the run took " + std::to_string(frame) + " frames for " + std::to_string(endTime) +
             " s of game time: the game clock hardly moves");
        break;
      }
    }
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (failure_.empty()) FinalChecks(player);
    engine::sdl::ShutdownAudio();
    PrintSummary(player);
    if (!failure_.empty()) {
      std::fprintf(stderr, "soak: FAILED: %s\n", failure_.c_str());
      if (!log_.empty()) {
        std::fprintf(stderr, "soak: the last lines the game logged:\n");
        for (const std::string& line : log_) std::fprintf(stderr, "  %s\n", line.c_str());
      }
      return kExitFailure;
    }
    std::printf("soak: passed\n");
    return 0;
  }

 private:
  // Records the first failure; true when there is one.
  bool Fail(const std::string& reason) {
    if (!reason.empty() && failure_.empty()) failure_ = reason;
    return !failure_.empty();
  }

  void KeepLog(std::vector<std::string> lines) {
    for (std::string& line : lines) {
      log_.push_back(std::move(line));
      if (log_.size() > kLogLinesKept) log_.pop_front();
    }
  }

  void Deliver(const soak::Input& input) {
    engine::TouchDispatcher* touches = engine::TouchDispatcher::shared();
    // The bot's points have the origin at the top left; the engine's at the bottom left.
    const engine::Vec2 at = {input.x, kFrameHeight - input.y};
    engine::Application* app = engine::Application::shared();
    switch (input.kind) {
      case soak::Input::Kind::kDown: touches->touchBegan(0, at); break;
      case soak::Input::Kind::kMove: touches->touchMoved(0, at); break;
      case soak::Input::Kind::kUp: touches->touchEnded(0, at); break;
      case soak::Input::Kind::kBack: engine::KeypadDispatcher::shared()->dispatchBackClicked(); break;
      case soak::Input::Kind::kBackground: app->applicationDidEnterBackground(); break;
      case soak::Input::Kind::kForeground: app->applicationWillEnterForeground(); break;
      case soak::Input::Kind::kExitNo:
      case soak::Input::Kind::kExitYes:
        if (!engine::PlatformServices::shared()->answerExitQuestion(input.kind == soak::Input::Kind::kExitYes))
          Fail("the bot answered an exit question that was not open");
        break;
      case soak::Input::Kind::kAd: host::DeliverAdCode(input.code); break;
    }
  }

  void SampleMemory(const soak::Snapshot& now, long long frame) {
    if (baselineBytes_ == 0 && now.gameTime >= kMemoryBaselineSeconds) {
      // The pictures decoded ahead in the background belong to the first minute's figure.
      engine::ImageCache::shared()->waitForPrefetch();
      baselineBytes_ = soak::ResidentBytes();
      peakBytes_ = std::max(peakBytes_, baselineBytes_);
    }
    if (frame % kMemorySampleFrames == 0) peakBytes_ = std::max(peakBytes_, soak::ResidentBytes());
  }

  void FinalChecks(const soak::Player& player) {
    finalBytes_ = soak::ResidentBytes();
    peakBytes_ = std::max(peakBytes_, finalBytes_);
    if (!ended_) Fail("the run stopped before the game ended");
    if (Fail(soak::CheckSaveFile())) return;
    if (Fail(soak::CheckAdvertisingFile())) return;
    const long long allowed = static_cast<long long>(options_.memoryMarginMegabytes * kBytesPerMegabyte);
    if (kMemoryGrowthMeaningful && baselineBytes_ > 0 && finalBytes_ > baselineBytes_ + allowed) {
      char text[160];
      std::snprintf(text, sizeof text, "resident memory grew from %.1f MB after the first minute to %.1f MB (allowed %.1f MB more)",
                    Megabytes(baselineBytes_), Megabytes(finalBytes_), options_.memoryMarginMegabytes);
      Fail(text);
      return;
    }
    if (options_.minutes >= kCoverageMinutes) Fail(MissingCoverage(player));
  }

  // What a run of this length should have been through and was not.
  std::string MissingCoverage(const soak::Player& player) const {
    const soak::WatchStats& w = watch_.stats();
    const soak::PlayerCounts& c = player.counts();
    const auto runs = [&](soak::RunKind kind) {
      const auto it = w.runs.find(kind);
      return it == w.runs.end() ? 0 : it->second;
    };
    const struct {
      bool covered;
      const char* what;
    } kCoverage[] = {
        {runs(soak::RunKind::kRemixOnePlayer) > 0, "a one-player non-stop remix"},
        {runs(soak::RunKind::kRemixTwoPlayers) > 0, "a two-player non-stop remix"},
        {runs(soak::RunKind::kAlbumOnePlayer) + runs(soak::RunKind::kReplayOnePlayer) > 0, "a one-player album run"},
        {runs(soak::RunKind::kAlbumTwoPlayers) + runs(soak::RunKind::kReplayTwoPlayers) > 0, "a two-player album run"},
        {c.settingsVisits > 0, "the settings"},
        {c.inGameResumes > 0, "the in-game menu's resume"},
        {c.inGameQuits > 0, "the in-game menu's quit"},
        {c.popupAgain > 0, "a game-over popup's again"},
        {c.popupLeave > 0, "a game-over popup's leave"},
        {c.storeTaps > 0, "a store page"},
        {c.trips > 0, "a trip to the background"},
        {c.backNo > 0, "the back key answered no"},
    };
    std::string missing;
    for (const auto& item : kCoverage) {
      if (!item.covered) missing += (missing.empty() ? "" : ", ") + std::string(item.what);
    }
    if (options_.minutes >= kEveryMinigameMinutes) {
      for (int id = 0; id < kMinigameCount; ++id) {
        if (w.gamesPlayed.count(id) == 0) missing += (missing.empty() ? "" : ", ") + ("minigame " + std::to_string(id));
      }
    }
    if (missing.empty()) return "";
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%g", options_.minutes);
    return std::string("in ") + minutes + " minutes of game time the bot never reached " + missing;
  }

  void PrintSummary(const soak::Player& player) const {
    const soak::WatchStats& w = watch_.stats();
    const soak::PlayerCounts& c = player.counts();
    std::printf("soak: %.1f min of game time in %lld frames (%.1f s of wall time), seed %u\n", gameTime_ / kSecondsPerMinute,
                frames_, wallSeconds_, options_.seed);
    std::string runs;
    for (const auto& run : w.runs) runs += (runs.empty() ? "" : ", ") + std::string(soak::RunKindName(run.first)) + " " + std::to_string(run.second);
    std::printf("soak: runs: %s\n", runs.empty() ? "none" : runs.c_str());
    std::printf("soak: %lld rounds (highest round %d, highest score %d), minigames played: %s, album clears: %d\n", w.rounds,
                w.highestRound, w.highestScore, JoinInts(w.gamesPlayed).c_str(), w.albumClears);
    std::printf("soak: front-end states visited: %s; round-flow states: %s; popups: %s\n", JoinInts(w.frontEndStates).c_str(),
                JoinInts(w.roundFlowStates).c_str(), w.popups.empty() ? "none" : JoinInts(w.popups).c_str());
    std::printf("soak: bot: %lld taps (%lld stray), %d trips to the background, back key %d x no and %d x yes, "
                "in-game menu %d (%d resumed, %d quit), settings %d (%d option toggles), store pages %d, "
                "popups %d again and %d leave, %d album page turns, %d album popups closed, %d advertising answers\n",
                c.taps, c.strayTaps, c.trips, c.backNo, c.backYes, c.inGameMenus, c.inGameResumes, c.inGameQuits,
                c.settingsVisits, c.optionToggles, c.storeTaps, c.popupAgain, c.popupLeave, c.albumPageTurns,
                c.albumPopupsClosed, c.adAnswers);
    std::printf("soak: resident memory: %.1f MB after the first minute, peak %.1f MB, final %.1f MB%s\n",
                Megabytes(baselineBytes_), Megabytes(peakBytes_), Megabytes(finalBytes_),
                kMemoryGrowthMeaningful ? "" : " (growth not judged under the address sanitizer)");
  }

  const SoakOptions& options_;
  const host::Options& hostOptions_;
  soak::Watch watch_;
  std::string failure_;
  std::deque<std::string> log_;
  long long frames_ = 0;
  double gameTime_ = 0.0;
  double wallSeconds_ = 0.0;
  bool ended_ = false;
  long long baselineBytes_ = 0;
  long long peakBytes_ = 0;
  long long finalBytes_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  engine::SetUpAllocator();  // as the game's own hosts do
  SoakOptions options;
  bool help = false;
  const std::string error = ParseOptions(argc, argv, &options, &help);
  if (!error.empty()) {
    std::fprintf(stderr, "soak: %s\n%s", error.c_str(), kUsage);
    return kExitUsage;
  }
  if (help) {
    std::printf("%s", kUsage);
    return 0;
  }
  host::Options hostOptions;
  hostOptions.headless = true;
  hostOptions.has_seed = true;
  hostOptions.seed = options.seed;
  hostOptions.language = kLanguage;
  hostOptions.assets_dir = options.assets;
  std::string madeDir;
  if (options.dataDir.empty()) {
    char dir[] = "/tmp/minigames-soak-XXXXXX";
    if (::mkdtemp(dir) == nullptr) {
      std::fprintf(stderr, "soak: cannot make a data folder under /tmp: %s\n", std::strerror(errno));
      return kExitUsage;
    }
    madeDir = dir;
  }
  hostOptions.data_dir = madeDir.empty() ? options.dataDir : madeDir;
  std::string prepareError;
  if (!host::PrepareDirectories(hostOptions, &prepareError)) {
    std::fprintf(stderr, "soak: %s\n", prepareError.c_str());
    return kExitUsage;
  }
  VemoGraphic_PrefetchImages();
  const int status = Soak(options, hostOptions).Run();
  // A failed run leaves its save files to look at.
  if (!madeDir.empty() && status == 0) {
    std::error_code ignored;
    std::filesystem::remove_all(madeDir, ignored);
  } else if (!madeDir.empty()) {
    std::fprintf(stderr, "soak: the save files are in %s\n", madeDir.c_str());
  }
  CheckLeaksNow();
  return status;
}
