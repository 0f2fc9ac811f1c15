// The bots of GAMEIDs 20 to 26 through the real round flow: a replay run of the minigame (its
// clear recorded first) plays it every round, at the round's number as its level for the first
// five rounds, so levels 1 and 5 are both reached in one run. Each bot wins or loses the round
// it is asked to, in one- and two-player rounds.
#include <set>
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kRounds = 5;  // levels 1 to 5
constexpr int kRunFrameCap = 60 * 120;

// Which rounds each player loses on purpose; every other round it plays to win.
struct Plan {
  const char* name;
  bool twoPlayers;
  std::set<int> losing[2];
};

class BotRounds : public RunBench, public ::testing::WithParamInterface<int> {
 protected:
  // Plays the first five rounds of a replay run of the GAMEID by the plan; the rounds as played.
  std::vector<RoundRecord> PlayRun(int gameId, const Plan& plan) {
    ToPlayMenu(plan.twoPlayers ? kTwoPlayersButton : kOnePlayerButton);
    const int mode = plan.twoPlayers ? kTrumbeloxPlayModeTwoPlayers : kTrumbeloxPlayModeOnePlayer;
    TRUMBELOX_DATABASE_MINIGAME_CLEAR_Set(gameId, mode);
    TRUMBELOX_MINIALBUM_Set(mode, gameId);
    MINIGAME_BASE_PLAYMODE_Set(plan.twoPlayers ? kMinigamePlayModeTwoPlayers : kMinigamePlayModeOnePlayer);
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MINIGAME);
    Step();
    const int players = plan.twoPlayers ? 2 : 1;
    for (int frames = 0; frames < kRunFrameCap; ++frames) {
      if (Now().Int("popup") != 0) break;
      const int round = Now().Int("round");
      if (round > kRounds) break;
      if (Now().Int("mg") == MINIGAME_STATE_READY) {
        Tap(BoardCentre(0));  // READY waits for a tap
        continue;
      }
      bool touched = false;
      for (int p = 0; p < players; ++p) {
        touched = Play(p, plan.losing[p].count(round) ? Aim::kLose : Aim::kWin) || touched;
      }
      if (!touched) Step();
    }
    std::vector<RoundRecord> rounds = RoundsOf(trace_);
    while (!rounds.empty() && (rounds.back().round > kRounds || rounds.back().success.empty())) rounds.pop_back();
    return rounds;
  }

  void Check(int gameId, const Plan& plan) {
    SCOPED_TRACE(std::string(plan.name) + ", GAMEID " + std::to_string(gameId));
    const std::vector<RoundRecord> rounds = PlayRun(gameId, plan);
    ASSERT_EQ(rounds.size(), static_cast<size_t>(kRounds));
    for (const RoundRecord& r : rounds) {
      SCOPED_TRACE("round " + std::to_string(r.round));
      EXPECT_EQ(r.gameId, gameId);
      EXPECT_EQ(r.level, r.round);
      for (int p = 0; p < (plan.twoPlayers ? 2 : 1); ++p) {
        EXPECT_EQ(r.success.at(static_cast<size_t>(p)), plan.losing[p].count(r.round) ? 0 : 1) << "player " << p;
      }
    }
  }
};

TEST_P(BotRounds, OnePlayerWinsEveryLevel) { Check(GetParam(), Plan{"one player winning", false, {{}, {}}}); }

TEST_P(BotRounds, OnePlayerLosesLevelsOneAndFive) {
  Check(GetParam(), Plan{"one player losing", false, {{1, 5}, {}}});
}

TEST_P(BotRounds, TwoPlayersOneWinsWhileTheOtherLoses) {
  Check(GetParam(), Plan{"two players", true, {{}, {1, 5}}});
}

INSTANTIATE_TEST_SUITE_P(Games, BotRounds, ::testing::Values(20, 21, 22, 23, 24, 25, 26),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Gameid" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace remix_test
