// Swordman's own rules, driven through its row with roads the test lays out.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame042.h"
#include "row_bench.h"

namespace minigame_test {
namespace {

// Checks a game in which walkers close in on a swordsman from both edges: enemies must be cut and
// princesses let through. The generation tests compare seeded roads with the level table and with
// the order of draws. The play tests start from the empty Road(), place walkers with Put, hand the
// block over with Lay and then advance it by frames or to a given time, pressing with Swing. A
// round begins as a success and is lost by an enemy's arrival or a princess's cut, so success,
// outcome and the swordsman's state are checked separately.
constexpr int kSoundSwing = 111;
constexpr int kSoundEnemyCut = 112;
constexpr int kSoundEnemyArrived = 113;
constexpr int kSoundPrincessCut = 114;

class Swordman : public RowBench {
 protected:
  Swordman() : RowBench(42) {}
  MINIGAME_042* Instance() { return MINIGAME_042_Get(0); }
  MINIGAME_042_GAMEDATA* Data() { return DataAs<MINIGAME_042_GAMEDATA>(); }
  const MINIGAME_042_WALKER& Walker(int i) { return Data()->walkers[i]; }

  // A road at 100 points per second whose walkers are all far away and gone.
  static MINIGAME_042_GAMEDATA Road() {
    MINIGAME_042_GAMEDATA block{};
    block.level = 1;
    block.speed = 100.0;
    for (MINIGAME_042_WALKER& w : block.walkers) {
      w.state = SWORDMAN_WALKER_GONE;
      // Both fields are set because a walker's place is worked out from startX and the time; x
      // alone would not hold.
      w.startX = w.x = 5000.0;
    }
    return block;
  }
  // Changes only the test's own block, so it has to run before Lay. The index matters too: when
  // several walkers are in reach, the lowest one is cut.
  static void Put(MINIGAME_042_GAMEDATA* block, int i, bool princess, int side, double x) {
    MINIGAME_042_WALKER& w = block->walkers[i];
    w.state = SWORDMAN_WALKER_WALKING;
    w.princess = princess;
    w.side = side;
    w.startX = w.x = x;
  }
  // Button 0 swings to the left and button 1 to the right, matching the facing values. The press
  // takes effect only while he is ready.
  void Swing(int button) {
    const VemoRect& b = kMinigameAnswerButtons2[button];
    PressFrame(b.x + b.width / 2.0, b.y + b.height / 2.0);
  }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  int speed;
  int princessAtOrBelow;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class SwordmanLevels : public Swordman, public ::testing::WithParamInterface<LevelRow> {};

// Walkers come further and further out, from either side, at the level's speed; princesses at
// about the level's share.
TEST_P(SwordmanLevels, WalkersLineUpOffBothEdges) {
  const LevelRow row = GetParam();
  EXPECT_EQ(MINIGAME_042_LEVEL_Get(row.level).speed, row.speed);
  EXPECT_EQ(MINIGAME_042_LEVEL_Get(row.level).princessAtOrBelow, row.princessAtOrBelow);
  int princesses = 0;
  int fromLeft = 0;
  int facingRight = 0;
  constexpr unsigned kSeeds = 2000;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    // Success is cleared first, so the check after Generate proves that generation itself sets it,
    // not that it was left over from the seed before.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    Generate(row.level, seed);
    ASSERT_TRUE(Success());
    ASSERT_EQ(*Row().GetGameDataSize(P(), nullptr), 832);
    ASSERT_EQ(Limit(), 5.0);
    const MINIGAME_042_GAMEDATA& d = *Data();
    ASSERT_EQ(d.speed, row.speed);
    ASSERT_EQ(d.state, SWORDMAN_READY);
    ASSERT_TRUE(d.facing == SWORDMAN_FACING_LEFT || d.facing == SWORDMAN_FACING_RIGHT);
    facingRight += d.facing;
    double last = 0.0;
    for (int i = 0; i < kSwordmanWalkers; ++i) {
      const MINIGAME_042_WALKER& w = d.walkers[i];
      ASSERT_EQ(w.state, SWORDMAN_WALKER_WALKING);
      ASSERT_EQ(w.x, w.startX);
      // Measures how far off its own edge a walker starts on the 240-point board: -70 on the left
      // and 310 on the right both give 70.
      const double distance = w.side == SWORDMAN_FROM_LEFT ? -w.startX : w.startX - 240.0;
      ASSERT_TRUE(w.side == SWORDMAN_FROM_LEFT || w.side == SWORDMAN_FROM_RIGHT);
      ASSERT_EQ(distance, std::floor(distance));
      // The gap is counted from the previous walker whichever side that one is on. Gaps of 70 and
      // 90 put the first at 70 and the second at 160, even on opposite edges.
      ASSERT_GE(distance - last, 60.0) << "seed " << seed << " walker " << i;
      ASSERT_LE(distance - last, 100.0);
      last = distance;
      princesses += w.princess;
      fromLeft += w.side;
    }
  }
  const double walkers = kSeeds * kSwordmanWalkers;
  // The dice have 101 equally likely values, 0 to 100, and a value equal to the limit still
  // counts. Level 1's limit of 5 therefore gives 6 in 101, about 0.059.
  EXPECT_NEAR(princesses / walkers, (row.princessAtOrBelow + 1) / 101.0, 0.01);
  EXPECT_NEAR(fromLeft / walkers, 50.0 / 101.0, 0.02);
  // There is just one facing per seed, far fewer samples than for the walkers, hence the wider
  // tolerance.
  EXPECT_NEAR(facingRight / static_cast<double>(kSeeds), 0.5, 0.05);
}
INSTANTIATE_TEST_SUITE_P(Levels, SwordmanLevels,
                         ::testing::Values(LevelRow{1, 80, 5}, LevelRow{2, 100, 6}, LevelRow{3, 120, 7},
                                           LevelRow{4, 140, 8}, LevelRow{5, 160, 9}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Both boards get the same road because one sequence of draws makes it: per walker its dice,
// its gap, its side; then the facing.
TEST_F(Swordman, DrawsInTheGamesOrder) {
  ZrRandom::SharedObject()->Randomize(8u);
  std::vector<int> princess, gap, dice;
  for (int i = 0; i < kSwordmanWalkers; ++i) {
    // This 8 is level 4's princess limit and only happens to equal the seed used here.
    princess.push_back(8 >= VemoRandom_GetDice100());
    gap.push_back(VemoRandom_GetRandom(60, 100));
    dice.push_back(VemoRandom_GetDice100());
  }
  const int facing = VemoRandom_GetRandom(0, 1);
  Generate(4, 8u);
  double v = 0.0;
  for (int i = 0; i < kSwordmanWalkers; ++i) {
    v += gap[i];
    EXPECT_EQ(Walker(i).princess, princess[i]);
    // The gaps add up over both sides, and the second dice only picks the edge: a sum of 160
    // becomes -160 for dice up to 49 and 400 above that.
    EXPECT_EQ(Walker(i).startX, dice[i] <= 49 ? -v : v + 240.0) << "walker " << i;
  }
  EXPECT_EQ(Data()->facing, facing);
}

// ---- Play ---------------------------------------------------------------------------------

TEST_F(Swordman, WalkersWalkAtTheSpeedFromTheirStart) {
  MINIGAME_042_GAMEDATA road = Road();
  Put(&road, 0, false, SWORDMAN_FROM_LEFT, -300.0);
  Put(&road, 1, true, SWORDMAN_FROM_RIGHT, 500.0);
  Lay(road);
  Frames(60);
  // The expected place comes from the start and the clock, not from adding up steps, so the
  // tolerance can be this tight however many frames have run.
  EXPECT_NEAR(Walker(0).x, -300.0 + 100.0 * Now(), 1e-9);
  EXPECT_NEAR(Walker(1).x, 500.0 - 100.0 * Now(), 1e-9);
}

TEST_F(Swordman, AnEnemyReachingTheSwordsmanLosesAndEverythingStops) {
  MINIGAME_042_GAMEDATA road = Road();
  Put(&road, 0, false, SWORDMAN_FROM_RIGHT, 150.0);  // body from 159: meets him at x < 130
  Put(&road, 1, false, SWORDMAN_FROM_LEFT, -100.0);
  Lay(road);
  // His box ends at 130 and the enemy's body starts at 159, so 29 points at 100 per second bring
  // them together at about 0.29 s. The two checks stand on either side of that moment.
  FramesUntil(0.28);
  EXPECT_TRUE(Success());
  FramesUntil(0.33);
  EXPECT_FALSE(Success());
  EXPECT_EQ(Instance()->outcome, SWORDMAN_OUTCOME_ENEMY_ARRIVED);
  EXPECT_EQ(Data()->state, SWORDMAN_HIT);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundEnemyArrived});
  const double x = Walker(1).x;
  Swing(SWORDMAN_FACING_LEFT);
  Frames(30);
  EXPECT_EQ(Walker(1).x, x) << "nothing moves any more";
  EXPECT_EQ(Data()->state, SWORDMAN_HIT) << "and the swordsman takes no orders";
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Swordman, ASwingIntoNothingStillTakesATenthOfASecond) {
  Lay(Road());
  const double stamp = KeyStamp();
  Swing(1);
  EXPECT_NE(KeyStamp(), stamp);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSwing});
  EXPECT_EQ(Data()->state, SWORDMAN_SWINGING);
  EXPECT_EQ(Data()->facing, SWORDMAN_FACING_RIGHT);
  Frames(2);
  Swing(0);  // while still swinging: ignored
  EXPECT_EQ(Data()->facing, SWORDMAN_FACING_RIGHT);
  EXPECT_TRUE(TakeSounds().empty());
  // The two frames, the ignored press and these four together outlast the 0.1 s swing, so the next
  // press is taken again.
  Frames(4);
  EXPECT_EQ(Data()->state, SWORDMAN_READY);
  Swing(0);
  EXPECT_EQ(Data()->facing, SWORDMAN_FACING_LEFT);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSwing});
}

// One swing cuts the first walker in order within its reach; the cut one is gone after 0.2 s.
TEST_F(Swordman, ASwingCutsOnlyTheFirstWalkerInReach) {
  MINIGAME_042_GAMEDATA road = Road();
  Put(&road, 3, false, SWORDMAN_FROM_LEFT, 40.0);  // body 49..89 reaches the left swing from 82
  // This one stands nearer to him than walker 3 and is in reach as well, which shows that the
  // order of the slots decides and not the distance.
  Put(&road, 5, false, SWORDMAN_FROM_LEFT, 45.0);
  Put(&road, 6, false, SWORDMAN_FROM_RIGHT, 140.0);
  // With no speed the walkers stay in reach over all the frames below, so only the swings change
  // anything.
  road.speed = 0.0;
  Lay(road);
  Swing(0);
  EXPECT_EQ(Walker(3).state, SWORDMAN_WALKER_CUT);
  EXPECT_EQ(Walker(5).state, SWORDMAN_WALKER_WALKING);
  EXPECT_EQ(Walker(6).state, SWORDMAN_WALKER_WALKING) << "on the other side";
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundSwing, kSoundEnemyCut}));
  Frames(10);
  EXPECT_EQ(Walker(3).state, SWORDMAN_WALKER_CUT);
  Frames(3);
  EXPECT_EQ(Walker(3).state, SWORDMAN_WALKER_GONE);
  Swing(0);
  EXPECT_EQ(Walker(5).state, SWORDMAN_WALKER_CUT);
  // He is still busy with the swing just made, so this press is ignored; the same press is
  // repeated six frames later, when he is ready again.
  Swing(1);
  Frames(6);
  Swing(1);
  EXPECT_EQ(Walker(6).state, SWORDMAN_WALKER_CUT);
  EXPECT_TRUE(Success());
}

TEST_F(Swordman, CuttingAPrincessLosesAtOnceAndHeGrievesAFifthOfASecondLater) {
  MINIGAME_042_GAMEDATA road = Road();
  Put(&road, 0, true, SWORDMAN_FROM_RIGHT, 140.0);
  road.speed = 0.0;
  Lay(road);
  Swing(1);
  EXPECT_FALSE(Success());
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundSwing, kSoundPrincessCut}));
  // Success falls with the blow itself, but the outcome stays at playing until the cut walker's
  // 0.2 s are over. Code that wants to know whether the round is lost can't go by the outcome
  // alone during that time.
  EXPECT_EQ(Instance()->outcome, SWORDMAN_OUTCOME_PLAYING);
  Frames(11);
  EXPECT_EQ(Instance()->outcome, SWORDMAN_OUTCOME_PLAYING);
  Frames(2);
  EXPECT_EQ(Instance()->outcome, SWORDMAN_OUTCOME_PRINCESS_CUT);
  EXPECT_EQ(Data()->state, SWORDMAN_GRIEVING);
  EXPECT_EQ(Walker(0).state, SWORDMAN_WALKER_GONE);
}

TEST_F(Swordman, APrincessReachingHimIsWelcomedAndLeaves) {
  MINIGAME_042_GAMEDATA road = Road();
  Put(&road, 0, true, SWORDMAN_FROM_LEFT, 70.0);  // her box meets his, from x 110, at x 87
  Lay(road);
  // She has 17 points to walk from 70 to 87, about 0.17 s at this speed, so 0.15 is just before
  // the meeting and 0.2 just after.
  FramesUntil(0.15);
  EXPECT_EQ(Walker(0).state, SWORDMAN_WALKER_WALKING);
  FramesUntil(0.2);
  ASSERT_EQ(Walker(0).state, SWORDMAN_WALKER_WELCOMED);
  // The change falls on a frame and not exactly on the computed time, so the 0.4 s of the welcome
  // are counted from the stored moment.
  const double welcomed = Walker(0).stateTime;
  const double x = Walker(0).x;
  FramesUntil(welcomed + 0.39);
  EXPECT_EQ(Walker(0).state, SWORDMAN_WALKER_WELCOMED);
  EXPECT_EQ(Walker(0).x, x) << "she stops to greet him";
  FramesUntil(welcomed + 0.41);
  EXPECT_EQ(Walker(0).state, SWORDMAN_WALKER_GONE);
  EXPECT_TRUE(Success());
  EXPECT_EQ(Instance()->outcome, SWORDMAN_OUTCOME_PLAYING);
  EXPECT_TRUE(TakeSounds().empty());
}

// Once the round is decided nothing retires a welcomed princess, so she may stay welcomed until
// the round's end: her welcome holds on the strip's last frame instead of stepping on past it.
TEST_F(Swordman, APrincessWelcomedJustBeforeAFailureHoldsHerLastFrame) {
  MINIGAME_042_GAMEDATA road = Road();
  Put(&road, 0, true, SWORDMAN_FROM_LEFT, 80.0);
  Put(&road, 1, false, SWORDMAN_FROM_RIGHT, 150.0);  // arrives 0.1 s after her
  Lay(road);
  // She is welcomed after 7 points, at about 0.07 s, and the enemy arrives at about 0.29 s. That
  // is within her 0.4 s, so the round stops before she can leave.
  FramesUntil(5.0);
  ASSERT_EQ(Instance()->outcome, SWORDMAN_OUTCOME_ENEMY_ARRIVED);
  ASSERT_EQ(Walker(0).state, SWORDMAN_WALKER_WELCOMED);
  const double since = Now() - Walker(0).stateTime;
  EXPECT_GT(since, 4.5);
  EXPECT_EQ(MINIGAME_042_WelcomedFrame(since), kSwordmanPrincessLastFrame);
  EXPECT_EQ(MINIGAME_042_WelcomedFrame(0.0), kSwordmanPrincessWelcomedFirstFrame);
  // The last frame is already reached at the end of a normal welcome, so holding it for a longer
  // time makes no jump.
  EXPECT_EQ(MINIGAME_042_WelcomedFrame(0.39), kSwordmanPrincessLastFrame);
}

// Left alone, a round whose first walker is an enemy is lost within 3 s at every level.
TEST_F(Swordman, AnUntouchedRoundIsLostToTheFirstEnemy) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
      Generate(level, seed);
      MINIGAME_TIMEMANAGER_Start();
      // A princess in front is welcomed without harm, and then nothing guarantees a loss by 3 s.
      if (Walker(0).princess) continue;
      // The slowest case is level 1 with a gap of 100 on the right: from 340 the enemy must come
      // to about 121, and 219 points at 80 per second take about 2.7 s.
      FramesUntil(3.0);
      EXPECT_EQ(Instance()->outcome, SWORDMAN_OUTCOME_ENEMY_ARRIVED) << "level " << level << " seed " << seed;
      EXPECT_FALSE(Success());
    }
  }
}

}  // namespace
}  // namespace minigame_test
