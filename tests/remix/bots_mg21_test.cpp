// The bots of catch stick, big foot, coin, hamburger, daruma, dice, ufo and mole, through the
// real round flow: in practice of each minigame at levels 1 and 5, the winning bot wins its
// round and the losing bot loses it, alone and on both halves of a two-player round.
#include <ostream>
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kRoundFrameCap = 60 * 30;  // half a minute of game time for two rounds

struct BotCase {
  int gameId;
  int level;
  bool twoPlayers;
};
std::ostream& operator<<(std::ostream& out, const BotCase& c) {
  return out << "GAMEID " << c.gameId << " level " << c.level << (c.twoPlayers ? " 2P" : " 1P");
}

class BotRounds : public RunBench, public ::testing::WithParamInterface<BotCase> {
 protected:
  void TearDown() override {
    TRUMBELOX_NONSTOPREMIX_PRACTICE_Clear();
    RunBench::TearDown();
  }
  // Taps the playing board while READY waits, so the round starts at once.
  void SkipReady() {
    if (Now().Int("mg") != MINIGAME_STATE_READY) return;
    Press(BoardCentre(0));
    Release(BoardCentre(0));
  }
};

// Round 1: player 0 plays to win (and player 1 to lose); round 2 the other way round.
TEST_P(BotRounds, TheWinnerWinsAndTheLoserLoses) {
  const BotCase c = GetParam();
  ASSERT_TRUE(KnowsGame(c.gameId));
  ASSERT_TRUE(TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(c.gameId, c.level));
  ToPlayMenu(c.twoPlayers ? kTwoPlayersButton : kOnePlayerButton);
  StartRemix();
  int results = 0;
  int lastMg = -1;
  for (int frames = 0; results < 2 && frames < kRoundFrameCap; ++frames) {
    SkipReady();
    const bool firstRound = results == 0;
    bool touched = false;
    if (c.twoPlayers) {
      touched |= Play(0, firstRound ? Aim::kWin : Aim::kLose);
      touched |= Play(1, firstRound ? Aim::kLose : Aim::kWin);
    } else {
      touched = Play(0, firstRound ? Aim::kWin : Aim::kLose);
    }
    if (!touched) Step();
    const int mg = Now().Int("mg");
    if (mg == MINIGAME_STATE_SHOW_RESULT && lastMg != MINIGAME_STATE_SHOW_RESULT) ++results;
    lastMg = mg;
  }
  const std::vector<RoundRecord> rounds = RoundsOf(trace_);
  ASSERT_GE(rounds.size(), 2u);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(rounds[r].gameId, c.gameId);
    EXPECT_EQ(rounds[r].level, c.level);
    ASSERT_EQ(rounds[r].success.size(), 2u) << "round " << r + 1 << " shows its result";
  }
  EXPECT_EQ(rounds[0].success[0], 1) << "the winner, round 1";
  EXPECT_EQ(rounds[1].success[0], 0) << "the loser, round 2";
  if (c.twoPlayers) {
    EXPECT_EQ(rounds[0].success[1], 0) << "the loser on the right, round 1";
    EXPECT_EQ(rounds[1].success[1], 1) << "the winner on the right, round 2";
  }
}

std::vector<BotCase> Cases() {
  constexpr int kGames[] = {12, 13, 14, 15, 16, 17, 18, 19};
  std::vector<BotCase> cases;
  for (int gameId : kGames) {
    for (int level : {1, 5}) {
      for (bool two : {false, true}) cases.push_back({gameId, level, two});
    }
  }
  return cases;
}
INSTANTIATE_TEST_SUITE_P(Games, BotRounds, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<BotCase>& info) {
  return "Game" + std::to_string(info.param.gameId) + "Level" + std::to_string(info.param.level) +
         (info.param.twoPlayers ? "TwoPlayers" : "OnePlayer");
});

}  // namespace
}  // namespace remix_test
