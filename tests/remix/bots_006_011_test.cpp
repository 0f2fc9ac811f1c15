// The bots of GAMEIDs 6 to 11 through the real round flow: a mini-album replay of a cleared
// minigame plays it every round at the round's number as the level, so rounds 1 and 5 play it
// at levels 1 and 5, in one- and two-player runs.
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kAlbumState = 8;
constexpr int kRunStateId = 17;
constexpr int kRounds = 5;
constexpr int kRoundFrameCap = 60 * 30;

struct BotCase {
  int gameId;
  int mode;
  bool win;
};

class MinigameBots : public RunBench, public ::testing::WithParamInterface<BotCase> {
 protected:
  // A replay of the cleared minigame: every round plays it, round n at level n (n up to 5).
  void StartReplay(int gameId, int mode) {
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, 400));
    TRUMBELOX_DATABASE_MINIGAME_CLEAR_Set(gameId, mode);
    TRUMBELOX_STATE_Set(kAlbumState);
    TRUMBELOX_MINIALBUM_Set(mode, gameId);
    MINIGAME_BASE_PLAYMODE_Set(mode);
    TRUMBELOX_STATE_Set(kRunStateId);
    Step();
  }
  // Plays rounds 1 to 5 with every player aiming the same way; hearts are topped up so that
  // a losing run lasts.
  std::vector<RoundRecord> PlayRounds(int players, Aim aim) {
    int frames = 0;
    while (frames++ < kRounds * kRoundFrameCap) {
      if (Now().Int("fe") == kRunState && Now().Int("mg") == MINIGAME_STATE_READY) {
        for (int p = 0; p < players; ++p) MINIGAME_BASE_PLAYER_HEART_Set(p, 3);
      }
      if (Now().Int("round") > kRounds) break;  // round 5's result is in
      bool touched = false;
      for (int p = 0; p < players; ++p) touched = Play(p, aim) || touched;
      if (!touched) Step();
    }
    return RoundsOf(trace_);
  }
};

TEST_P(MinigameBots, WinOrLoseAtLevelsOneAndFive) {
  const BotCase c = GetParam();
  StartReplay(c.gameId, c.mode);
  const int players = c.mode == kMinigamePlayModeTwoPlayers ? 2 : 1;
  const std::vector<RoundRecord> rounds = PlayRounds(players, c.win ? Aim::kWin : Aim::kLose);
  ASSERT_GT(rounds.size(), static_cast<size_t>(kRounds));
  for (const int round : {1, kRounds}) {
    const RoundRecord& r = rounds[static_cast<size_t>(round - 1)];
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(r.gameId, c.gameId);
    EXPECT_EQ(r.level, round);
    ASSERT_EQ(r.success.size(), 2u);
    for (int p = 0; p < players; ++p) EXPECT_EQ(r.success[static_cast<size_t>(p)], c.win ? 1 : 0) << "player " << p;
  }
}

std::vector<BotCase> Cases() {
  std::vector<BotCase> cases;
  for (const int gameId : {6, 7, 8, 9, 10, 11}) {
    for (const int mode : {kMinigamePlayModeOnePlayer, kMinigamePlayModeTwoPlayers}) {
      for (const bool win : {true, false}) cases.push_back({gameId, mode, win});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Games, MinigameBots, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BotCase>& info) {
                           return "Game" + std::to_string(info.param.gameId) +
                                  (info.param.mode == kMinigamePlayModeTwoPlayers ? "TwoPlayers" : "OnePlayer") +
                                  (info.param.win ? "Win" : "Lose");
                         });

}  // namespace
}  // namespace remix_test
