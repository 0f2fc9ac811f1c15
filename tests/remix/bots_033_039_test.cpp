// The bots of GAMEIDs 33 to 39 through the real round flow: an album run whose every round is
// the game, at level 1 and level 5, where the winning bot wins and the losing bot loses, with
// one player and with two (each player's bot wins one round and loses the other at a level).
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kRoundFrameCap = 60 * 40;  // per round, READY to the result, well past any limit
constexpr int kTitleFrameCap = 400;
constexpr int kAlbumScreenState = 8;
constexpr int kRunStartState = 17;

// The rounds played: their level, and what player 0 aims for (player 1 aims the other way).
struct PlannedRound {
  int level;
  bool playerZeroWins;
};
constexpr PlannedRound kPlan[] = {{1, true}, {1, false}, {5, true}, {5, false}};
constexpr int kPlannedRounds = sizeof kPlan / sizeof kPlan[0];

struct BotCase {
  int gameId;
  int mode;
};

class GameBots : public RunBench, public ::testing::WithParamInterface<BotCase> {
 protected:
  // An album run of the game in which every planned round plays it at the plan's level.
  void StartRounds(int gameId, int mode) {
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, kTitleFrameCap));
    TRUMBELOX_STATE_Set(kAlbumScreenState);  // as the album screen leaves things for its start button
    TRUMBELOX_MINIALBUM_Set(mode, gameId);
    trumbelox::AlbumRun& run = TRUMBELOX_Get()->albumRun;
    ASSERT_EQ(run.cleared, 0);
    for (int i = 0; i < kTrumbeloxAlbumRunRounds; ++i) {
      run.gameIds[i] = gameId;
      run.levels[i] = kPlan[i % kPlannedRounds].level;
    }
    MINIGAME_BASE_PLAYMODE_Set(mode);
    TRUMBELOX_STATE_Set(kRunStartState);
    Step();
  }
};

TEST_P(GameBots, WinAndLoseAtLevelsOneAndFive) {
  const BotCase k = GetParam();
  ASSERT_TRUE(KnowsGame(k.gameId));
  StartRounds(k.gameId, k.mode);
  const int players = k.mode == kMinigamePlayModeTwoPlayers ? 2 : 1;
  for (int r = 0; r < kPlannedRounds; ++r) {
    const int round = r + 1;
    ASSERT_TRUE(StepUntil([round](const TraceFrame& f) { return f.Int("round") == round && f.Int("mg") == MINIGAME_STATE_READY; },
                          kRoundFrameCap));
    for (int p = 0; p < players; ++p) MINIGAME_BASE_PLAYER_HEART_Set(p, kMinigameStartHearts);
    int frames = 0;
    while (!(Now().Int("round") == round && Now().Int("mg") == MINIGAME_STATE_SHOW_RESULT) && frames++ < kRoundFrameCap) {
      bool touched = false;
      for (int p = 0; p < players; ++p) {
        const bool wins = (p == 0) == kPlan[r].playerZeroWins;
        touched = Play(p, wins ? Aim::kWin : Aim::kLose) || touched;
      }
      if (!touched) Step();
    }
    ASSERT_EQ(Now().Int("mg"), MINIGAME_STATE_SHOW_RESULT) << "round " << round;
  }
  const std::vector<RoundRecord> rounds = RoundsOf(trace_);
  ASSERT_GE(rounds.size(), static_cast<size_t>(kPlannedRounds));
  for (int r = 0; r < kPlannedRounds; ++r) {
    SCOPED_TRACE("round " + std::to_string(r + 1));
    EXPECT_EQ(rounds[r].gameId, k.gameId);
    EXPECT_EQ(rounds[r].level, kPlan[r].level);
    for (int p = 0; p < players; ++p) {
      const bool wins = (p == 0) == kPlan[r].playerZeroWins;
      EXPECT_EQ(rounds[r].success[p] != 0, wins) << "player " << p;
    }
  }
}

std::vector<BotCase> Cases() {
  std::vector<BotCase> cases;
  for (int gameId : {33, 34, 35, 36, 37, 38, 39}) {
    cases.push_back({gameId, kMinigamePlayModeOnePlayer});
    cases.push_back({gameId, kMinigamePlayModeTwoPlayers});
  }
  return cases;
}
INSTANTIATE_TEST_SUITE_P(Games, GameBots, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<BotCase>& info) {
  return "Game" + std::to_string(info.param.gameId) +
         (info.param.mode == kMinigamePlayModeTwoPlayers ? "TwoPlayers" : "OnePlayer");
});

}  // namespace
}  // namespace remix_test
