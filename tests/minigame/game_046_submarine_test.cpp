// Submarine's own rules, driven through its row with seas the test lays out.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame046.h"
#include "row_bench.h"

namespace minigame_test {
namespace {

constexpr int kSoundUp = 122;
constexpr int kSoundDestroyed = 123;

// Binds the shared row bench to row 46 and adds seas built by hand. A test takes a block from Sea,
// brings chosen mines back with Drift, hands the block over with Lay, then steps frames and taps.
// The outcome is read from the block, the success flag, the key stamp and the sounds played.
class Submarine : public RowBench {
 protected:
  Submarine() : RowBench(46) {}
  MINIGAME_046* Instance() { return MINIGAME_046_Get(0); }
  MINIGAME_046_GAMEDATA* Data() { return DataAs<MINIGAME_046_GAMEDATA>(); }
  // Depth grows downwards, from 0 at the surface to 200 on the floor, so a climb makes this value
  // smaller.
  double Y() { return Data()->submarine.currentY; }

  // A sea whose mines have all exploded, the submarine sinking from y.
  static MINIGAME_046_GAMEDATA Sea(double y = 104.0) {
    MINIGAME_046_GAMEDATA block{};
    block.level = 1;
    // The x of 92 and the sinking speed of 50 are those generated data starts with, so only the
    // depth differs from a real round.
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.submarine, 92.0, y, 0.0, 50.0, 0.0, 0.0, 0.0);
    // With each mine already exploded nothing can hit the submarine, and a test adds back only the
    // mines it is about.
    for (MINIGAME_046_MINE& m : block.mines) m.state = SUBMARINE_MINE_EXPLODED;
    return block;
  }
  // The sign of speed gives the direction: a negative one drifts leftwards. startX and x are set
  // together because a mine's place is its start plus speed times play time.
  static void Drift(MINIGAME_046_GAMEDATA* block, int i, double x, double y, double speed) {
    MINIGAME_046_MINE& m = block->mines[i];
    m.state = SUBMARINE_MINE_DRIFTING;
    m.startX = m.x = x;
    m.y = y;
    m.speed = speed;
  }
  void Tap() { PressFrame(120.0, 250.0); }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  // What a level should use: gapFactor stretches the drawn gaps of 50 to 70, and speed carries no
  // sign. Level 1's 1.8 makes gaps of 90 to 126.
  int level;
  double gapFactor;
  int speed;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class SubmarineLevels : public Submarine, public ::testing::WithParamInterface<LevelRow> {};

// The submarine starts in the middle sinking; mines line up further and further out on either
// side, drifting in at the level's speed, at depths 0 to 200.
TEST_P(SubmarineLevels, MinesLineUpOnBothSides) {
  const LevelRow row = GetParam();
  EXPECT_EQ(MINIGAME_046_LEVEL_Get(row.level).gapFactor, row.gapFactor);
  EXPECT_EQ(MINIGAME_046_LEVEL_Get(row.level).speed, row.speed);
  int fromRight = 0;
  constexpr unsigned kSeeds = 2000;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    // Cleared before generating, so the success checked below must have been set by the generation
    // itself.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    Generate(row.level, seed);
    ASSERT_TRUE(Success());
    ASSERT_EQ(*Row().GetGameDataSize(P(), nullptr), 1072);
    ASSERT_EQ(Limit(), 5.0);
    const MINIGAME_046_GAMEDATA& d = *Data();
    ASSERT_EQ(d.state, SUBMARINE_SINKING);
    ASSERT_EQ(d.submarine.currentX, 92.0);
    ASSERT_EQ(d.submarine.currentY, 104.0);
    ASSERT_EQ(d.submarine.speedY, 50.0);
    // Distances are measured from x 120, and the first gap is added to 160. On level 5 the first
    // mine is therefore 210 to 230 out.
    double last = 160.0;
    for (const MINIGAME_046_MINE& m : d.mines) {
      ASSERT_EQ(m.state, SUBMARINE_MINE_DRIFTING);
      ASSERT_EQ(m.x, m.startX);
      // Both sides share one running distance: a mine on the left also pushes the next one on the
      // right further out.
      const double distance = std::abs(m.startX - 120.0);
      ASSERT_GE(distance - last, 50.0 * row.gapFactor - 1e-9);
      ASSERT_LE(distance - last, 70.0 * row.gapFactor + 1e-9);
      last = distance;
      ASSERT_EQ(m.speed, m.startX > 120.0 ? -row.speed : row.speed) << "towards the middle";
      ASSERT_GE(m.y, 0.0);
      ASSERT_LE(m.y, 200.0);
      ASSERT_EQ(m.y, std::floor(m.y));
      fromRight += m.startX > 120.0;
    }
  }
  // A mine goes to the right for dice above 49, which is 51 of the 101 values 0 to 100, or about
  // 0.505. The 40,000 mines drawn here keep chance well inside the tolerance of 0.02.
  EXPECT_NEAR(fromRight / (kSeeds * 20.0), 51.0 / 101.0, 0.02);
}
INSTANTIATE_TEST_SUITE_P(Levels, SubmarineLevels,
                         ::testing::Values(LevelRow{1, 1.8, 90}, LevelRow{2, 1.6, 100}, LevelRow{3, 1.4, 110},
                                           LevelRow{4, 1.2, 120}, LevelRow{5, 1.0, 130}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Both boards get the same mines because one sequence of draws makes them.
TEST_F(Submarine, DrawsEachMinesGapSideAndDepthInOrder) {
  // The test draws first, then generates from the same seed, so each value has to match. Swapping
  // two draws or adding one would shift all that follow.
  ZrRandom::SharedObject()->Randomize(21u);
  std::vector<int> gaps, dice, depths;
  for (int i = 0; i < kSubmarineMines; ++i) {
    gaps.push_back(VemoRandom_GetRandom(50, 70));
    dice.push_back(VemoRandom_GetDice100());
    depths.push_back(VemoRandom_GetRandom(0, 200));
  }
  Generate(3, 21u);
  double v = 160.0;
  for (int i = 0; i < kSubmarineMines; ++i) {
    // On level 3 a first gap of 60 adds 84, giving 244: the mine starts at 364 on the right or at
    // -124 on the left.
    v += gaps[i] * 1.4;
    EXPECT_DOUBLE_EQ(Data()->mines[i].startX, dice[i] > 49 ? 120.0 + v : 120.0 - v) << "mine " << i;
    EXPECT_EQ(Data()->mines[i].y, depths[i]);
  }
}

// ---- Play ---------------------------------------------------------------------------------

TEST_F(Submarine, LeftAloneItSinksToTheFloorInAboutTwoSeconds) {
  MINIGAME_046_GAMEDATA sea = Sea();
  Drift(&sea, 0, 300.0, 0.0, -50.0);  // far off, drifting in above
  Lay(sea);
  // From 104 to the floor at 200 is 96 points, which takes 1.92 s at 50 a second. The two stops,
  // 1.9 and 1.95, lie on either side of that.
  FramesUntil(1.9);
  EXPECT_TRUE(Success());
  EXPECT_NEAR(Y(), 104.0 + 50.0 * Now(), 1e-9);
  FramesUntil(1.95);
  EXPECT_FALSE(Success());
  EXPECT_EQ(Instance()->destroyed, 1);
  EXPECT_EQ(Data()->state, SUBMARINE_DESTROYED);
  // Exactly 200: the depth is held at the floor, however far the last frame would have carried it.
  EXPECT_EQ(Y(), 200.0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundDestroyed});
  const double stamp = KeyStamp();
  Tap();
  FramesUntil(3.0);
  EXPECT_EQ(KeyStamp(), stamp) << "taps are ignored";
  EXPECT_EQ(Y(), 200.0) << "the wreck stays";
  EXPECT_NEAR(Data()->mines[0].x, 300.0 - 50.0 * Now(), 1e-9) << "mines drift on";
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Submarine, ATapShootsItUpThirtyPointsAndItSinksAgain) {
  // Starting at 150 leaves room both ways: 175 after half a second, 145 after the climb and about
  // 170 at the end, so neither surface nor floor interferes.
  Lay(Sea(150.0));
  FramesUntil(0.5);
  const double from = Y();
  const double stamp = KeyStamp();
  Tap();
  EXPECT_NE(KeyStamp(), stamp);
  EXPECT_EQ(Data()->state, SUBMARINE_RISING);
  EXPECT_DOUBLE_EQ(Data()->riseTime, Now());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundUp});
  Frames(4);
  EXPECT_EQ(Data()->state, SUBMARINE_RISING);
  EXPECT_GT(Y(), from - 30.0);
  // The fifth frame completes the climb. It ends exactly 30 points up, and sinking starts from
  // there.
  Frames(1);
  EXPECT_EQ(Data()->state, SUBMARINE_SINKING);
  EXPECT_DOUBLE_EQ(Y(), from - 30.0);
  EXPECT_EQ(Data()->submarine.speedY, 50.0);
  Frames(30);
  EXPECT_NEAR(Y(), from - 30.0 + 25.0, 0.01) << "sinking at 50 points a second";
}

TEST_F(Submarine, ATapWhileRisingClimbsThirtyFromWhereItIs) {
  Lay(Sea(150.0));
  Tap();
  Frames(2);
  const double there = Y();
  ASSERT_LT(there, 150.0);
  ASSERT_GT(there, 120.0);
  Tap();
  Frames(10);
  // startTime now holds the moment the sinking resumed, so the depth is the top of the second
  // climb plus 50 points for each second since. If the second tap came at 138, that top would be
  // 108, where a single climb from 150 stops at 120.
  EXPECT_NEAR(Y(), there - 30.0 + 50.0 * (Now() - Data()->submarine.startTime), 1e-6);
  EXPECT_LT(Y(), 120.0) << "higher than one climb from 150";
}

TEST_F(Submarine, RisingIntoTheSurfaceStopsAtIt) {
  // A full climb of 30 from 12 would end at -18, so the surface has to cut it short and start the
  // sinking early.
  Lay(Sea(12.0));
  Tap();
  Frames(2);
  EXPECT_EQ(Y(), 0.0);
  EXPECT_EQ(Data()->state, SUBMARINE_SINKING);
  Frames(6);
  EXPECT_GT(Y(), 0.0);
}

TEST_F(Submarine, AMineMeetingTheHullDestroysItAndExplodes) {
  MINIGAME_046_GAMEDATA sea = Sea(100.0);
  Drift(&sea, 4, 170.0, 105.0, -100.0);  // meets the hull's right end, x 145, after 0.25 s
  Drift(&sea, 6, 170.0, 60.0, -100.0);   // above the hull: passes
  Lay(sea);
  // At 0.2 s the mine is near x 150, still short of the hull's end at 145. By 0.3 s it would be
  // near 140, inside the hull.
  FramesUntil(0.2);
  EXPECT_TRUE(Success());
  FramesUntil(0.3);
  EXPECT_FALSE(Success());
  EXPECT_EQ(Data()->mines[4].state, SUBMARINE_MINE_EXPLODED);
  EXPECT_EQ(Data()->mines[6].state, SUBMARINE_MINE_DRIFTING);
  EXPECT_EQ(Data()->state, SUBMARINE_DESTROYED);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundDestroyed});
  const double x = Data()->mines[4].x;
  FramesUntil(1.0);
  EXPECT_EQ(Data()->mines[4].x, x) << "an exploded mine is gone";
  EXPECT_NEAR(Data()->mines[6].x, 170.0 - 100.0 * Now(), 1e-9);
  EXPECT_TRUE(TakeSounds().empty()) << "one destruction";
}

TEST_F(Submarine, AMineBesideTheHullPassesHarmlessly) {
  MINIGAME_046_GAMEDATA sea = Sea(100.0);
  Drift(&sea, 0, -100.0, 127.0, 400.0);  // crosses the hull's column from 0.41 s to 0.61 s
  Lay(sea);
  Tap();  // up 30 points: the hull stays above y 127 while the mine crosses
  FramesUntil(0.8);
  EXPECT_TRUE(Success());
  EXPECT_EQ(Data()->mines[0].state, SUBMARINE_MINE_DRIFTING);
  // Shows that the mine really went by: at 0.8 s it is near x 220, past the hull's right end.
  EXPECT_GT(Data()->mines[0].x, 145.0);
}

// Left alone, every round ends on the floor (or a mine) within 2 s at every level.
TEST_F(Submarine, AnUntouchedRoundIsLostWithinTwoSeconds) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
      Generate(level, seed);
      // Each round needs its play clock started afresh, because the 2 s below are counted from
      // here.
      MINIGAME_TIMEMANAGER_Start();
      FramesUntil(2.0);
      ASSERT_EQ(Instance()->destroyed, 1) << "level " << level << " seed " << seed;
      ASSERT_FALSE(Success());
    }
  }
}

}  // namespace
}  // namespace minigame_test
