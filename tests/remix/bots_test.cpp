// Every minigame's bots through the real round flow: practice of the one minigame (the --only
// path, started from the play menu), a round at level 1 and one at level 5, the winner winning
// and the loser losing, alone and with two players, one of each. A minigame joins by
// registering its bots (bots/bot.h); a built minigame without bots fails here.
#include <ostream>
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kRoundFrameCap = 60 * 30;  // READY, PLAY and the result of one round, with room
constexpr int kLevels[] = {1, 5};

struct BotCase {
  int gameId;
  int level;
  int players;
  bool win0;  // player 0 plays to win
  bool win1;  // player 1 does (two-player rounds)
};
std::ostream& operator<<(std::ostream& out, const BotCase& c) {
  return out << "GAMEID " << c.gameId << " level " << c.level << ", " << c.players << " players";
}

class MinigameBots : public RunBench, public ::testing::WithParamInterface<BotCase> {
 protected:
  // Seeds per case. A few rounds cannot be lost by design (Duck hunting's level-1 duck, when
  // it is too slow to cross in 2.5 s, with no UFO to shoot): these seeds give rounds that can.
  unsigned Seed() const override { return 100u + static_cast<unsigned>(GetParam().gameId * 10 + GetParam().level); }
  static Aim AimOf(bool win) { return win ? Aim::kWin : Aim::kLose; }
};

TEST_P(MinigameBots, PlayTheirRoundToTheirAim) {
  const BotCase& c = GetParam();
  ASSERT_NE(BotFor(c.gameId), nullptr) << "GAMEID " << c.gameId << " has no bots";
  ASSERT_TRUE(TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(c.gameId, c.level));
  ToPlayMenu(c.players == 2 ? kTwoPlayersButton : kOnePlayerButton);
  StartRemix();
  EXPECT_EQ(Now().Int("gameid"), c.gameId);
  EXPECT_EQ(Now().Int("level"), c.level);
  Tap({240, 10});  // the top bar starts the round at once and touches no board
  for (int frame = 0; frame < kRoundFrameCap && Now().Int("mg") != MINIGAME_STATE_SHOW_RESULT; ++frame) {
    if (c.players == 2) {
      PlayBoth(AimOf(c.win0), AimOf(c.win1));
    } else if (!Play(0, AimOf(c.win0))) {
      Step();
    }
  }
  ASSERT_EQ(Now().Int("mg"), MINIGAME_STATE_SHOW_RESULT) << "the round came to its result";
  const std::vector<int> success = Now().Ints("success");
  ASSERT_EQ(success.size(), 2u);
  EXPECT_EQ(success[0], c.win0 ? 1 : 0) << "player 0 " << (c.win0 ? "wins" : "loses");
  if (c.players == 2) {
    EXPECT_EQ(success[1], c.win1 ? 1 : 0) << "player 1 " << (c.win1 ? "wins" : "loses");
  }
}

std::vector<BotCase> Cases() {
  std::vector<BotCase> cases;
  for (int id = 0; id < kMinigameCount; ++id) {
    if (!MINIGAME_TABLE_IsBuilt(id)) continue;
    for (int level : kLevels) {
      cases.push_back({id, level, 1, true, false});
      cases.push_back({id, level, 1, false, false});
      cases.push_back({id, level, 2, true, false});
      cases.push_back({id, level, 2, false, true});
    }
  }
  return cases;
}

std::string NameOf(bool win) { return win ? "Wins" : "Loses"; }

INSTANTIATE_TEST_SUITE_P(BuiltRows, MinigameBots, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BotCase>& info) {
                           const BotCase& c = info.param;
                           return "GAMEID" + std::to_string(c.gameId) + "Level" + std::to_string(c.level) +
                                  (c.players == 2 ? "TwoPlayers" + NameOf(c.win0) + "And" + NameOf(c.win1)
                                                  : "OnePlayer" + NameOf(c.win0));
                         });

}  // namespace
}  // namespace remix_test
