// The bots of golf, carrot, witch, kiss, bubble wrap and trash can, through the real round
// flow: each game's chosen rounds of a mini album run, at level 1 (round 1) and level 5
// (round 13), one and two players, won by the winning bot and lost by the losing one.
#include <ostream>
#include <string>
#include <vector>

#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kAlbumState = 8;
constexpr int kRunStartState = 17;
constexpr int kRoundsPerLevel = 3;  // the album plan's chosen game comes back every third round
constexpr int kRoundFrameCap = 60 * 60;

struct BotCase {
  int gameId;
  int level;
  int players;
  bool win;
};
std::ostream& operator<<(std::ostream& out, const BotCase& c) {
  return out << "GAMEID " << c.gameId << " level " << c.level << " players " << c.players << (c.win ? " win" : " lose");
}

class IssueBots : public RunBench, public ::testing::WithParamInterface<BotCase> {
 protected:
  unsigned Seed() const override { return 23u + GetParam().level * 7u + GetParam().players; }

  void StartAlbum(int gameId, int mode) {
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, 400));
    TRUMBELOX_STATE_Set(kAlbumState);  // as the album screen leaves things for its start button
    TRUMBELOX_MINIALBUM_Set(mode, gameId);
    MINIGAME_BASE_PLAYMODE_Set(mode);
    TRUMBELOX_STATE_Set(kRunStartState);
    Step();
  }
  void SkipReady() {
    if (Now().Int("mg") != MINIGAME_STATE_READY) return;
    Press(BoardCentre(0));
    Release(BoardCentre(0));
  }
};

TEST_P(IssueBots, PlayTheChosenRoundToTheirAim) {
  const BotCase c = GetParam();
  const int mode = c.players == 2 ? kMinigamePlayModeTwoPlayers : kMinigamePlayModeOnePlayer;
  StartAlbum(c.gameId, mode);
  const int target = (c.level - 1) * kRoundsPerLevel + 1;
  if (target > 1) {
    // Skip ahead: the round after the one starting now is the target.
    MINIGAME_BASE_Get()->round = target - 1;
    TRUMBELOX_Get()->albumRun.round = target - 1;
  }
  int frames = 0;
  const Aim aim = c.win ? Aim::kWin : Aim::kLose;
  const auto done = [&] { return Now().Int("round") == target && Now().Int("mg") == MINIGAME_STATE_SHOW_RESULT; };
  while (!done() && frames++ < 3 * kRoundFrameCap) {
    for (int p = 0; p < c.players; ++p) MINIGAME_BASE_PLAYER_HEART_Set(p, 3);  // the run lasts
    const bool ours = Now().Int("round") == target;
    SkipReady();
    bool touched = false;
    for (int p = 0; p < c.players; ++p) touched = (ours && Play(p, aim)) || touched;
    if (!touched) Step();
  }
  ASSERT_TRUE(done());
  const std::vector<RoundRecord> rounds = RoundsOf(trace_);
  ASSERT_FALSE(rounds.empty());
  const RoundRecord& round = rounds.back();
  EXPECT_EQ(round.gameId, c.gameId);
  EXPECT_EQ(round.level, c.level);
  for (int p = 0; p < c.players; ++p) EXPECT_EQ(round.success.at(static_cast<size_t>(p)), c.win ? 1 : 0) << "player " << p;
}

std::vector<BotCase> Cases() {
  const int games[] = {27, 28, 29, 30, 31, 32};
  std::vector<BotCase> cases;
  for (int game : games) {
    for (int level : {1, 5}) {
      for (int players : {1, 2}) {
        for (bool win : {true, false}) cases.push_back({game, level, players, win});
      }
    }
  }
  return cases;
}
INSTANTIATE_TEST_SUITE_P(Games, IssueBots, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BotCase>& info) {
                           const BotCase& c = info.param;
                           return "Game" + std::to_string(c.gameId) + "Level" + std::to_string(c.level) + "Players" +
                                  std::to_string(c.players) + (c.win ? "Win" : "Lose");
                         });

}  // namespace
}  // namespace remix_test
