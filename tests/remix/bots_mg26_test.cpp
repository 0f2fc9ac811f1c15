// The bots of flag, fork, scissor, robot factory, jigsaw, rabbit and flyman through the real
// round flow: an album run whose every round is the game at one level, one round won and one
// lost by each player, with one player and with two.
#include <ostream>
#include <string>
#include <vector>

#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kRoundFrameCap = 60 * 30;  // READY, PLAY and the result of one round, with room

struct BotCase {
  int gameId;
  int level;
  int players;
};
std::ostream& operator<<(std::ostream& out, const BotCase& c) {
  return out << "GAMEID " << c.gameId << " level " << c.level << ", " << c.players << " players";
}

class GameBots : public RunBench, public ::testing::WithParamInterface<BotCase> {
 protected:
  // An album run of the game in which every round plays it at the case's level.
  void StartRun() {
    const BotCase c = GetParam();
    ASSERT_TRUE(KnowsGame(c.gameId));
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, 400));
    const int mode = c.players == 2 ? kMinigamePlayModeTwoPlayers : kMinigamePlayModeOnePlayer;
    TRUMBELOX_STATE_Set(8);  // as the album screen leaves things for its start button
    TRUMBELOX_MINIALBUM_Set(mode, c.gameId);
    for (int i = 0; i < kTrumbeloxAlbumRunRounds; ++i) {
      TRUMBELOX_Get()->albumRun.gameIds[i] = c.gameId;
      TRUMBELOX_Get()->albumRun.levels[i] = c.level;
    }
    MINIGAME_BASE_PLAYMODE_Set(mode);
    TRUMBELOX_STATE_Set(17);
    Step();
  }
  // Plays the next round with each player's aim; the success flags its result shows.
  std::vector<int> PlayRound(int round, Aim first, Aim second) {
    const bool two = GetParam().players == 2;
    EXPECT_TRUE(StepUntil(
        [round](const TraceFrame& f) { return f.Int("round") == round && f.Int("mg") == MINIGAME_STATE_READY; },
        kRoundFrameCap));
    EXPECT_EQ(MINIGAME_BASE_GAMEID_Get(), GetParam().gameId);
    EXPECT_EQ(Now().Int("level"), GetParam().level);
    Press(BoardCentre(0));  // any touch on a board starts the round
    Release(BoardCentre(0));
    for (int frame = 0; frame < kRoundFrameCap && Now().Int("mg") != MINIGAME_STATE_SHOW_RESULT; ++frame) {
      const bool touched = Play(0, first);
      const bool touchedSecond = two && Play(1, second);
      if (!touched && !touchedSecond) Step();
    }
    EXPECT_EQ(Now().Int("mg"), MINIGAME_STATE_SHOW_RESULT);
    return Now().Ints("success");
  }
};

TEST_P(GameBots, EachBotWinsAndLosesItsRound) {
  StartRun();
  if (GetParam().players == 1) {
    EXPECT_EQ(PlayRound(1, Aim::kWin, Aim::kWin).at(0), 1) << "the winner";
    EXPECT_EQ(PlayRound(2, Aim::kLose, Aim::kLose).at(0), 0) << "the loser";
  } else {
    EXPECT_EQ(PlayRound(1, Aim::kWin, Aim::kLose), (std::vector<int>{1, 0}));
    EXPECT_EQ(PlayRound(2, Aim::kLose, Aim::kWin), (std::vector<int>{0, 1}));
  }
  for (const RoundRecord& r : RoundsOf(trace_)) {
    EXPECT_NEAR(r.playFrames / 60.0, r.limit, 0.1) << "round " << r.round << " plays to its limit";
  }
}

std::vector<BotCase> Cases() {
  std::vector<BotCase> cases;
  for (int gameId : {47, 48, 49, 51, 52, 53, 54}) {
    for (int level : {1, 5}) {
      for (int players : {1, 2}) cases.push_back({gameId, level, players});
    }
  }
  return cases;
}
INSTANTIATE_TEST_SUITE_P(Games, GameBots, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<BotCase>& info) {
  return "Game" + std::to_string(info.param.gameId) + "Level" + std::to_string(info.param.level) + "Players" +
         std::to_string(info.param.players);
});

}  // namespace
}  // namespace remix_test
