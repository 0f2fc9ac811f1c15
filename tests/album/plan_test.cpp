// What an album run asks the front end round by round: the challenge plan of a chosen minigame
// (GAMEIDs and levels), and the levels of the free replay of a cleared one.
#include <set>
#include <string>

#include "album_fixture.h"

namespace album_test {
namespace {

constexpr int kRounds = 15;
constexpr int kLevels[kRounds] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};

struct PlanCase {
  const char* name;
  int chosen;
  int gameIds[kRounds];  // round 1 to 15, as the full game of 55 minigames plans them
};
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class ChallengePlan : public AlbumBench, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(ChallengePlan, ComesBackEveryThirdRoundWithTheLevelRisingEveryThree) {
  const PlanCase& c = GetParam();
  TRUMBELOX_DATABASE_Initialize();
  TRUMBELOX_MINIALBUM_Set(kTrumbeloxPlayModeOnePlayer, c.chosen);
  ASSERT_EQ(TRUMBELOX_MINIALBUM_GetActive(), 1);
  ASSERT_EQ(TRUMBELOX_MINIALBUM_GetClear(), 0);
  for (int round = 1; round <= kRounds; ++round) {
    TRUMBELOX_MINIALBUM_NextRound();
    const int gameId = TRUMBELOX_MINIALBUM_GetGameID();
    EXPECT_EQ(gameId, c.gameIds[round - 1]) << "round " << round;
    EXPECT_EQ(TRUMBELOX_MINIALBUM_GetGameLevel(), kLevels[round - 1]) << "round " << round;
    EXPECT_EQ(TRUMBELOX_MINIALBUM_GetGameID(), gameId) << "asking again changes nothing";
  }
}

// A challenge started while the album still shows an unlock (within its 1.6 s) plays its own
// plan: the unlock's replay of one minigame does not carry over.
TEST_F(AlbumBench, AChallengeStartedDuringAnUnlockPlaysItsPlan) {
  TRUMBELOX_DATABASE_Initialize();
  TRUMBELOX_MINIALBUM_Set(kTrumbeloxPlayModeOnePlayer, 45);
  TRUMBELOX_MINIALBUM_OPENANIMATION_Set();  // the challenge of 45 cleared; its lock opens
  ASSERT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 1);
  TRUMBELOX_MINIALBUM_Set(kTrumbeloxPlayModeOnePlayer, 50);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 0);
  TRUMBELOX_MINIALBUM_NextRound();
  EXPECT_EQ(TRUMBELOX_MINIALBUM_GetGameID(), 50);
  TRUMBELOX_MINIALBUM_NextRound();
  EXPECT_EQ(TRUMBELOX_MINIALBUM_GetGameID(), (50 + 13) % kMinigameCount) << "round 2 is the plan's";
}

INSTANTIATE_TEST_SUITE_P(
    Chosen, ChallengePlan,
    ::testing::Values(PlanCase{"DuckHunting", 0, {0, 13, 16, 0, 22, 25, 0, 31, 34, 0, 40, 43, 0, 49, 52}},
                      // Past 54 the others wrap around: round 2 plays (50 + 13) mod 55.
                      PlanCase{"SameCard", 50, {50, 8, 11, 50, 17, 20, 50, 26, 29, 50, 35, 38, 50, 44, 47}}),
    [](const auto& info) { return std::string(info.param.name); });

using ClearedReplay = AlbumBench;

TEST_F(ClearedReplay, PlaysTheChosenGameAtRoundLevelsThenAtRandomLevels) {
  PrepareSaveFile({{0, kTrumbeloxPlayModeOnePlayer}});
  TRUMBELOX_DATABASE_Initialize();
  TRUMBELOX_MINIALBUM_Set(kTrumbeloxPlayModeOnePlayer, 0);
  ASSERT_EQ(TRUMBELOX_MINIALBUM_GetClear(), 1);
  constexpr int kReplayRounds = 60;
  std::set<int> laterLevels;
  for (int round = 1; round <= kReplayRounds; ++round) {
    TRUMBELOX_MINIALBUM_NextRound();
    EXPECT_EQ(TRUMBELOX_MINIALBUM_GetGameID(), 0) << "round " << round;
    const int level = TRUMBELOX_MINIALBUM_GetGameLevel();
    if (round <= 5) {
      EXPECT_EQ(level, round);
    } else {
      EXPECT_GE(level, 1) << "round " << round;
      EXPECT_LE(level, 5) << "round " << round;
      laterLevels.insert(level);
    }
  }
  EXPECT_GT(laterLevels.size(), 2u) << "after round 5 the level is drawn, not fixed";
}

}  // namespace
}  // namespace album_test
