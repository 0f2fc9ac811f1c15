// The kind of run the round flow asks about: the non-stop remix's minigames and levels by
// round, and an album run's plan.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "Vemo/VemoMath.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/file_utils.h"

namespace remix_test {
namespace {

// Checks the rules that pick a minigame and a level for each round, calling them directly without
// playing any frames. The remix tests reseed the shared random generator and then draw 300 times,
// so their results repeat from run to run. The album tests work on global run state and a database
// kept in a temporary directory: a run is set first, then advanced one round at a time before its
// minigame and level are read. Teardown resets that run so the next test starts afresh.
constexpr int kDraws = 300;

struct RoundLevels {
  int round;
  std::set<int> levels;
};
// GoogleTest finds this by argument-dependent lookup and names the round in a failure instead of
// dumping the struct's bytes.
void PrintTo(const RoundLevels& c, std::ostream* os) { *os << "round " << c.round; }
class RemixLevels : public ::testing::TestWithParam<RoundLevels> {};

TEST_P(RemixLevels, RiseWithTheRoundNumber) {
  // Each case seeds from its own round, so round 5 uses 104 whichever cases ran before it.
  ZrRandom::SharedObject()->Randomize(99u + static_cast<unsigned>(GetParam().round));
  std::set<int> seen;
  for (int i = 0; i < kDraws; ++i) seen.insert(TRUMBELOX_NONSTOPREMIX_GetGameLevel(GetParam().round));
  // Comparing whole sets fails both on a level outside the band and on one that never came up.
  EXPECT_EQ(seen, GetParam().levels);
}
// The rounds sit on both sides of each change of band: 4 and 5, 8 and 9, 12 and 13, 16 and 17.
// Round 999 shows that the last band has no upper end.
INSTANTIATE_TEST_SUITE_P(Rounds, RemixLevels,
                         ::testing::Values(RoundLevels{1, {1}}, RoundLevels{4, {1}}, RoundLevels{5, {1, 2}},
                                           RoundLevels{8, {1, 2}}, RoundLevels{9, {2, 3}}, RoundLevels{12, {2, 3}},
                                           RoundLevels{13, {3, 4}}, RoundLevels{16, {3, 4}}, RoundLevels{17, {4, 5}},
                                           RoundLevels{999, {4, 5}}),
                         [](const ::testing::TestParamInfo<RoundLevels>& info) {
                           return "Round" + std::to_string(info.param.round);
                         });

// The remix takes the generator's draw as it comes: one draw from 0 to 54 a round, and over a
// long run every GAMEID comes up.
TEST(RemixGames, EachRoundIsTheGeneratorsDrawAndEveryMinigameComesUp) {
  constexpr unsigned kSeed = 5u;
  ZrRandom::SharedObject()->Randomize(kSeed);
  std::vector<int> draws;
  for (int i = 0; i < kDraws; ++i) draws.push_back(VemoRandom_GetRandom(0, kMinigameCount - 1));
  // Seeding again rewinds the generator, so the remix must repeat the recorded draws; one extra
  // draw inside it would shift the rest.
  ZrRandom::SharedObject()->Randomize(kSeed);
  std::set<int> seen;
  for (int i = 0; i < kDraws; ++i) {
    const int id = TRUMBELOX_NONSTOPREMIX_GetGameID();
    ASSERT_EQ(id, draws[static_cast<size_t>(i)]) << "draw " << i;
    seen.insert(id);
  }
  // This depends on the seed: 300 even draws over 55 ids would miss at least one about one time in
  // five.
  EXPECT_EQ(seen.size(), static_cast<size_t>(kMinigameCount)) << "every GAMEID comes up";
}

class AlbumPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this must be a writable array, not a pointer
    // to a literal.
    char dir[] = "/tmp/minigames-album-plan-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    // The path is redirected before the database initializes, so the test does not start from
    // another run's save.
    engine::FileUtils::shared()->setWritablePath(dir_);
    TRUMBELOX_DATABASE_Initialize();
  }
  void TearDown() override {
    TRUMBELOX_MINIALBUM_Reset();
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  // The minigame and level of each round of the run, rounds 1 to `rounds`.
  std::vector<std::pair<int, int>> Plan(int rounds) {
    std::vector<std::pair<int, int>> plan;
    for (int i = 0; i < rounds; ++i) {
      // The step comes before the reads, so the first entry is round 1.
      TRUMBELOX_MINIALBUM_NextRound();
      plan.emplace_back(TRUMBELOX_MINIALBUM_GetGameID(), TRUMBELOX_MINIALBUM_GetGameLevel());
    }
    return plan;
  }
  std::string dir_;
};

TEST_F(AlbumPlan, AClearedMinigameReplaysAloneWithTheRoundAsItsFirstLevels) {
  TRUMBELOX_DATABASE_MINIGAME_CLEAR_Set(3, kMinigamePlayModeTwoPlayers);
  TRUMBELOX_MINIALBUM_Set(kMinigamePlayModeTwoPlayers, 3);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_GetClear(), 1);
  ZrRandom::SharedObject()->Randomize(11u);
  const std::vector<std::pair<int, int>> plan = Plan(60);
  std::set<int> later;
  for (size_t i = 0; i < plan.size(); ++i) {
    EXPECT_EQ(plan[i].first, 3);
    // Indexes 0 to 4 are rounds 1 to 5 and must give levels 1 to 5; the other 55 rounds only have
    // to cover all five levels between them.
    if (i < 5) {
      EXPECT_EQ(plan[i].second, static_cast<int>(i) + 1);
    } else {
      later.insert(plan[i].second);
    }
  }
  EXPECT_EQ(later, (std::set<int>{1, 2, 3, 4, 5}));
  TRUMBELOX_MINIALBUM_Set(kMinigamePlayModeOnePlayer, 3);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_GetClear(), 0) << "clears are kept per play mode";
}

TEST_F(AlbumPlan, TheUnlockRecordsTheClearInTheRunsMode) {
  TRUMBELOX_MINIALBUM_Set(kMinigamePlayModeTwoPlayers, 7);
  // A real selection is set first, so the check below proves that opening the animation clears it.
  TRUMBELOX_Get()->albumSelection = 7;
  TRUMBELOX_MINIALBUM_OPENANIMATION_Set();
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 1);
  EXPECT_EQ(TRUMBELOX_Get()->albumSelection, kTrumbeloxNoAlbumSelection);
  EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(7, kMinigamePlayModeTwoPlayers), 1);
  EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(7, kMinigamePlayModeOnePlayer), 0);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_GetGameID(), 7) << "the unlocked minigame, while the animation runs";
  TRUMBELOX_MINIALBUM_OPENANIMATION_Reset();
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 0);
}

}  // namespace
}  // namespace remix_test
