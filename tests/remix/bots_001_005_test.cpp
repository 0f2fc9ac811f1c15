// The bots of GAMEIDs 1 to 5 through the real round flow: an album run whose every round is the
// game at one level, played by the bots to win or to lose, alone and with two players.
#include <ostream>
#include <string>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kRounds = 2;
constexpr int kFrameCap = 60 * 60 * 2;  // two minutes of game time
constexpr int kAlbumState = 8;
constexpr int kRoundFlowState = 17;

struct BotCase {
  int gameId;
  int level;
  int players;
  bool win0;  // player 0 plays to win
  bool win1;  // player 1 does, in two-player rounds
};
std::string NameOf(bool win) { return win ? "Wins" : "Loses"; }
std::ostream& operator<<(std::ostream& out, const BotCase& c) {
  return out << "GAMEID " << c.gameId << " level " << c.level << " players " << c.players;
}

class GameBots : public RunBench, public ::testing::WithParamInterface<BotCase> {
 protected:
  unsigned Seed() const override { return 1000u + static_cast<unsigned>(GetParam().gameId * 10 + GetParam().level); }

  // An album run of the game whose every round is the game at the case's level.
  void StartRun() {
    const BotCase& c = GetParam();
    const int mode = c.players == 2 ? kMinigamePlayModeTwoPlayers : kMinigamePlayModeOnePlayer;
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, 400));
    TRUMBELOX_STATE_Set(kAlbumState);  // as the album screen leaves things for its start button
    TRUMBELOX_MINIALBUM_Set(mode, c.gameId);
    trumbelox::AlbumRun& run = TRUMBELOX_Get()->albumRun;
    for (int i = 0; i < kTrumbeloxAlbumRunRounds; ++i) {
      run.gameIds[i] = c.gameId;
      run.levels[i] = c.level;
    }
    MINIGAME_BASE_PLAYMODE_Set(mode);
    TRUMBELOX_STATE_Set(kRoundFlowState);
    Step();
  }
  static Aim AimOf(bool win) { return win ? Aim::kWin : Aim::kLose; }
};

TEST_P(GameBots, PlayEveryRoundToTheirAim) {
  const BotCase& c = GetParam();
  StartRun();
  int results = 0;
  int lastMg = -1;
  for (int frames = 0; results < kRounds && frames < kFrameCap; ++frames) {
    bool touched = Play(0, AimOf(c.win0));
    if (c.players == 2) touched = Play(1, AimOf(c.win1)) || touched;
    if (!touched) Step();
    const int mg = Now().Int("mg");
    if (mg == MINIGAME_STATE_SHOW_RESULT && lastMg != MINIGAME_STATE_SHOW_RESULT) ++results;
    lastMg = mg;
  }
  const std::vector<RoundRecord> rounds = RoundsOf(trace_);
  ASSERT_GE(rounds.size(), static_cast<size_t>(kRounds));
  for (int r = 0; r < kRounds; ++r) {
    SCOPED_TRACE("round " + std::to_string(r + 1));
    EXPECT_EQ(rounds[r].gameId, c.gameId);
    EXPECT_EQ(rounds[r].level, c.level);
    ASSERT_EQ(rounds[r].success.size(), 2u);
    EXPECT_EQ(rounds[r].success[0], c.win0 ? 1 : 0) << "player 0";
    if (c.players == 2) EXPECT_EQ(rounds[r].success[1], c.win1 ? 1 : 0) << "player 1";
  }
}

// Per game and level: one player winning, one player losing, and two players, one of each.
std::vector<BotCase> Cases() {
  std::vector<BotCase> cases;
  for (int gameId : {1, 2, 3, 4}) {
    for (int level : {1, 5}) {
      cases.push_back({gameId, level, 1, true, true});
      cases.push_back({gameId, level, 1, false, false});
      cases.push_back({gameId, level, 2, true, false});
      cases.push_back({gameId, level, 2, false, true});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Games, GameBots, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BotCase>& info) {
                           const BotCase& c = info.param;
                           return "Game" + std::to_string(c.gameId) + "Level" + std::to_string(c.level) +
                                  (c.players == 2 ? "TwoPlayers" + NameOf(c.win0) + NameOf(c.win1)
                                                  : "OnePlayer" + NameOf(c.win0));
                         });

}  // namespace
}  // namespace remix_test
