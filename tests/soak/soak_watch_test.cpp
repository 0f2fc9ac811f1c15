// The soak's watch on made-up games: a one-player run played by the rules passes, and each
// kind of fault the soak is there to find, put into that run, is reported.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxPopup.h"
#include "soak_watch.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kPlayedGame = 0;  // duck hunting, always built
constexpr double kLimit = 4.0;  // its time limit in these runs

// How the game clock behaves during a step: as the game's would, or stuck either way.
enum class Clock { kAsGame, kStopped, kRunning };

// A step of the made-up run: what changes at its start, and how long it then lasts.
struct Step {
  const char* name;
  std::function<void(soak::Snapshot&)> change;
  double seconds;
};

// Round 1 won, rounds 2 to 4 lost, the game-over popup and its leave button.
std::vector<Step> RunByTheRules() {
  using S = soak::Snapshot;
  const auto ready = [](int round) {
    return [round](S& s) {
      s.roundFlow = MINIGAME_STATE_READY;
      s.round = round;
      s.success[0] = 0;
      s.limit = 0.0;
    };
  };
  const auto play = [](S& s) {
    s.roundFlow = MINIGAME_STATE_PLAY;
    s.limit = kLimit;
  };
  const auto gate = [](S& s) { s.roundFlow = MINIGAME_STATE_SHOW_CLOSEGATE; };
  const auto result = [](S& s) { s.roundFlow = MINIGAME_STATE_SHOW_RESULT; };
  const auto loseHeart = [](S& s) { s.hearts[0]--; };
  return {
      {"menu", [](S& s) { s.frontEnd = TRUMBELOX_STATE_MAINMENU_PLAY; }, 1.0},
      {"start", [=](S& s) {
         s.frontEndOld = s.frontEnd;
         s.frontEnd = TRUMBELOX_STATE_MINIGAME;
         s.hearts[0] = s.hearts[1] = kMinigameStartHearts;
         s.level = 1;
         s.gameId = kPlayedGame;
         ready(1)(s);
       }, 1.0},
      {"play1", [=](S& s) { play(s); s.success[0] = 1; }, kLimit},
      {"gate1", gate, 0.6},
      {"result1", result, 2.0},
      {"ready2", [=](S& s) { ready(2)(s); s.score[0] += soak::RoundAward(2, 1); }, 1.0},
      {"play2", play, kLimit},
      {"gate2", gate, 0.6},
      {"result2", result, 2.0},
      {"ready3", [=](S& s) { loseHeart(s); ready(3)(s); }, 1.0},
      {"play3", play, kLimit},
      {"gate3", gate, 0.6},
      {"result3", result, 2.0},
      {"ready4", [=](S& s) { loseHeart(s); ready(4)(s); }, 1.0},
      {"play4", play, kLimit},
      {"gate4", gate, 0.6},
      {"result4", result, 2.0},
      {"gameover", [=](S& s) { loseHeart(s); s.roundFlow = MINIGAME_STATE_GAMEOVER_CLOSE; }, 1.2},
      {"popup", [](S& s) {
         s.popup = TRUMBELOX_POPUP_HIGHSCORE;
         s.storedHighScore = s.score[0];
         s.storedMaxRound = s.round;
       }, 1.0},
      {"leave", [](S& s) {
         s.popup = TRUMBELOX_POPUP_NONE;
         s.frontEndOld = s.frontEnd;
         s.frontEnd = TRUMBELOX_STATE_MAINMENU_PLAY;
       }, 1.0},
  };
}

// A fault put into the run: at the start of one step, a change to the game (which stays) and,
// when given, another length or clock for that step.
struct Fault {
  const char* what;
  const char* step;
  std::function<void(soak::Snapshot&)> change;
  double seconds;  // 0: the step's own
  Clock clock;
  const char* reported;  // part of the watch's report
};

// Plays the run through a watch; the first report, or empty.
std::string Watch(const Fault* fault) {
  soak::Watch watch;
  soak::Snapshot now;
  now.frontEnd = TRUMBELOX_STATE_MAINMENU;
  for (const Step& step : RunByTheRules()) {
    step.change(now);
    double seconds = step.seconds;
    Clock clock = Clock::kAsGame;
    if (fault != nullptr && std::string(step.name) == fault->step) {
      fault->change(now);
      if (fault->seconds > 0.0) seconds = fault->seconds;
      clock = fault->clock;
    }
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
      const bool runs = clock == Clock::kRunning || (clock == Clock::kAsGame && !now.background && !now.paused);
      if (runs) now.gameTime += kFrame;
      now.frame++;
      const std::string report = watch.Observe(now);
      if (!report.empty()) return report;
    }
  }
  return "";
}

TEST(SoakWatchTest, ARunByTheRulesPasses) { EXPECT_EQ(Watch(nullptr), ""); }

const Fault kFaults[] = {
    {"the clock stops", "play1", [](soak::Snapshot&) {}, 0.0, Clock::kStopped, "game clock moved by 0.000000"},
    {"the clock runs in the background", "play1", [](soak::Snapshot& s) { s.background = true; }, 0.0, Clock::kRunning,
     "while the game was in the background"},
    {"paused with no question", "play1", [](soak::Snapshot& s) { s.paused = true; }, 0.0, Clock::kAsGame, "stays paused"},
    {"a request id stays stored", "menu", [](soak::Snapshot& s) { s.frontEnd = TRUMBELOX_STATE_REQUEST_MINIGAME; }, 0.0,
     Clock::kAsGame, "which is no screen"},
    {"four hearts", "ready2", [](soak::Snapshot& s) { s.hearts[0] = 4; }, 0.0, Clock::kAsGame, "has 4 hearts"},
    {"a negative score", "ready2", [](soak::Snapshot& s) { s.score[1] = -1; }, 0.0, Clock::kAsGame, "score of -1"},
    {"a run starts short of hearts", "start", [](soak::Snapshot& s) { s.hearts[0] = 2; }, 0.0, Clock::kAsGame,
     "a run started with player 0 at 2 hearts"},
    {"a round is skipped", "ready2", [](soak::Snapshot& s) { s.round = 3; }, 0.0, Clock::kAsGame, "the round went from 1 to 3"},
    {"a score beside the award", "ready2", [](soak::Snapshot& s) { s.score[0] += 1; }, 0.0, Clock::kAsGame,
     "the won round's award makes it 6"},
    {"a heart lost as play begins", "play2", [](soak::Snapshot& s) { s.hearts[0]--; }, 0.0, Clock::kAsGame,
     "lost a heart in round-flow state 3"},
    {"an album run miscounts its rounds", "start", [](soak::Snapshot& s) { s.albumActive = true; }, 0.0, Clock::kAsGame,
     "the album run counts round 0 while the run plays round 1"},
    {"a popup after a won round", "ready2", [](soak::Snapshot& s) { s.popup = TRUMBELOX_POPUP_GAMEOVER; }, 0.0,
     Clock::kAsGame, "opened in round-flow state 11"},
    {"a new high score not stored", "popup", [](soak::Snapshot& s) { s.storedHighScore = 0; }, 0.0, Clock::kAsGame,
     "the save holds 0"},
    {"a run left without its popup", "popup", [](soak::Snapshot& s) { s.popup = TRUMBELOX_POPUP_NONE; }, kFrame,
     Clock::kAsGame, "without its game-over popup"},
    {"a menu that never lets go", "menu", [](soak::Snapshot&) {}, 121.0, Clock::kAsGame, "stayed 120.0 s in front-end state 6"},
    {"a READY screen that never ends", "ready2", [](soak::Snapshot&) {}, 10.5, Clock::kAsGame, "round-flow state 3 of round 2"},
    {"play past the time limit", "play3", [](soak::Snapshot&) {}, kLimit + 0.2, Clock::kAsGame, "round-flow state 5 of round 3"},
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

class SoakWatchFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(SoakWatchFaultTest, IsReported) {
  const Fault& fault = GetParam();
  const std::string report = Watch(&fault);
  EXPECT_NE(report.find(fault.reported), std::string::npos) << fault.what << ": the watch said \"" << report << "\"";
}

INSTANTIATE_TEST_SUITE_P(Faults, SoakWatchFaultTest, ::testing::ValuesIn(kFaults));

}  // namespace
