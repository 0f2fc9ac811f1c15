// The bots of earth, shape, swordman, sandbag, census and submarine through the real round
// flow: an album run whose every round is the game at the level under test, one round per
// case, one player or two sharing the screen, each bot playing its own half.
#include <ostream>
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kAlbumState = 8;
constexpr int kAlbumRunState = 17;
constexpr int kRoundFrameCap = 60 * 30;

struct BotCase {
  int gameId;
  int level;
  int players;
  bool win0;  // player 0's bot plays to win
  bool win1;  // player 1's, two players only
};
std::ostream& operator<<(std::ostream& out, const BotCase& c) {
  return out << "GAMEID " << c.gameId << " level " << c.level << " players " << c.players;
}

class BotRound : public RunBench, public ::testing::WithParamInterface<BotCase> {
 protected:
  // An album run of the game whose every round plays it at the level.
  void StartRound(const BotCase& c) {
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, 400));
    const int mode = c.players == 2 ? kMinigamePlayModeTwoPlayers : kMinigamePlayModeOnePlayer;
    TRUMBELOX_STATE_Set(kAlbumState);
    TRUMBELOX_MINIALBUM_Set(mode, c.gameId);
    for (int i = 0; i < kTrumbeloxAlbumRunRounds; ++i) {
      TRUMBELOX_Get()->albumRun.gameIds[i] = c.gameId;
      TRUMBELOX_Get()->albumRun.levels[i] = c.level;
    }
    MINIGAME_BASE_PLAYMODE_Set(mode);
    TRUMBELOX_STATE_Set(kAlbumRunState);
    Step();
  }
};

TEST_P(BotRound, EachBotGetsTheResultItPlaysFor) {
  const BotCase c = GetParam();
  StartRound(c);
  ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("mg") == MINIGAME_STATE_READY; }, 600));
  ASSERT_EQ(Now().Int("gameid"), c.gameId);
  ASSERT_EQ(Now().Int("level"), c.level);
  int frames = 0;
  while (Now().Int("mg") != MINIGAME_STATE_SHOW_RESULT && frames++ < kRoundFrameCap) {
    if (Now().Int("mg") == MINIGAME_STATE_READY) {
      Tap(BoardCentre(0));
      continue;
    }
    const bool touched0 = Play(0, c.win0 ? Aim::kWin : Aim::kLose);
    const bool touched1 = c.players == 2 && Play(1, c.win1 ? Aim::kWin : Aim::kLose);
    if (!touched0 && !touched1) Step();
  }
  ASSERT_EQ(Now().Int("mg"), MINIGAME_STATE_SHOW_RESULT);
  EXPECT_EQ(Now().Of("success", 0), c.win0 ? 1 : 0) << "player 0";
  if (c.players == 2) EXPECT_EQ(Now().Of("success", 1), c.win1 ? 1 : 0) << "player 1";
}

std::vector<BotCase> CasesOf(std::vector<int> games) {
  std::vector<BotCase> cases;
  for (int gameId : games) {
    for (int level : {1, 5}) {
      cases.push_back({gameId, level, 1, true, true});
      cases.push_back({gameId, level, 1, false, false});
      cases.push_back({gameId, level, 2, true, false});
      cases.push_back({gameId, level, 2, false, true});
    }
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<BotCase>& info) {
  const BotCase& c = info.param;
  auto aim = [](bool win) { return win ? std::string("Win") : std::string("Lose"); };
  std::string name = "Game" + std::to_string(c.gameId) + "Level" + std::to_string(c.level);
  name += c.players == 1 ? "OnePlayer" + aim(c.win0) : "TwoPlayers" + aim(c.win0) + aim(c.win1);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Games, BotRound, ::testing::ValuesIn(CasesOf({40, 41, 42, 43, 44, 46})), CaseName);

}  // namespace
}  // namespace remix_test
