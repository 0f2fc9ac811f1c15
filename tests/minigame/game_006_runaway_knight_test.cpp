// Runaway knight's own rules, driven through its operations with roads the test lays out. A
// press is handled as the game layer does: the clock moves on, the touch is handled, then the
// frame's Process runs.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame006.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Plays player 0's run on roads that are either laid by hand or drawn from a seed, and reads the
// outcome from the game data, the success flag and the recorded sounds. A run starts won and is
// lost only when an obstacle catches the knight, so most tests place obstacles by distance and
// check the time of the catch. The road moves at 120 points a second, which turns each starting x
// into a meeting time. Game data exists only after a road has been generated or laid.
constexpr int kSoundJump = 25;
constexpr int kSoundCaught = 26;
constexpr int kBoardTop = 23;  // player 0 plays the left board
// The road covers 600 points in five seconds, so an obstacle from here is still at 4400 when the
// round ends and cannot touch the knight.
constexpr double kFarAway = 5000.0;

class Runaway : public MinigameBench {
 protected:
  // Play time starts at zero here, and the times given to moles and to RunUntilCaught are counted
  // from this start.
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240606u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(6);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_006_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_006_GAMEDATA* Data() { return static_cast<MINIGAME_006_GAMEDATA*>(MINIGAME_006_GetGameData(P(), nullptr)); }

  // A road with the knight and ghost where a round starts them and every obstacle far away.
  static MINIGAME_006_GAMEDATA Road() {
    // Zeroing makes the knight's state the running one and leaves no mole up, so only the places
    // and speeds need filling in.
    MINIGAME_006_GAMEDATA block{};
    block.level = 1;
    block.knightX = kRunawayKnightX;
    block.knightY = block.knightGroundY = kRunawayKnightY;
    block.ghostX = block.ghostStartX = 13.0;
    block.ghostY = block.ghostStartY = 120.0;
    block.ghostSpeed = 5.0;
    for (MINIGAME_006_OBSTACLE& o : block.obstacles) {
      // Both values are set together: x is where the obstacle is now and startX is where it began,
      // and they agree at time zero.
      o.x = o.startX = kFarAway;
      o.y = kRunawayObstacleY;
      o.speed = kRunawayRoadSpeed;
    }
    return block;
  }
  static void Mole(MINIGAME_006_GAMEDATA* block, int k, double startX, double appear, double interval, double up) {
    // Changes an obstacle that Road has already placed, keeping its height and speed. The three
    // times are in seconds: the first appearance, the time from one appearance to the next, and
    // how long it stays up.
    MINIGAME_006_OBSTACLE& o = block->obstacles[k];
    o.kind = RUNAWAY_OBSTACLE_MOLE;
    o.x = o.startX = startX;
    o.appearTime = appear;
    o.appearInterval = interval;
    o.upSeconds = up;
  }
  void Lay(const MINIGAME_006_GAMEDATA& block) {
    // A failed assertion here leaves only this helper; the test goes on, but is marked as failed.
    ASSERT_EQ(MINIGAME_006_SetGameData(P(), const_cast<MINIGAME_006_GAMEDATA*>(&block)), 0);
  }
  void Touch(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_006_Touch(P(), nullptr);
  }
  // One frame with a tap on the board.
  void TapFrame() {
    // The clock moves before the touch, so an accepted tap is stamped with the time of the frame
    // that then processes it.
    Advance(kFrame);
    Touch(120, kBoardTop + 150);
    MINIGAME_006_Process(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_006_Process(P(), nullptr);
    }
  }
  // Frames until the knight is caught or `seconds` of play pass; the play time of the catch or -1.
  double RunUntilCaught(double seconds) {
    // The limit is play time since the round's start, not a duration from this call. If it has
    // already passed, no frame runs and the result is -1.
    while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < seconds) {
      Frames(1);
      // Checked after each frame, so the time returned can be up to a frame later than the contact
      // itself.
      if (Data()->knightState == RUNAWAY_KNIGHT_CAUGHT) return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
    }
    return -1.0;
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  // The chance is compared with a roll of a hundred, and the gaps are distances in points. The
  // narrowest gap, 72, takes 0.6 s at road speed, a little more than the half second a jump lasts.
  int moleChance;
  int gapMin;
  int gapMax;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class RunawayLevels : public Runaway, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(RunawayLevels, TheTableGivesTheMoleChanceAndTheGaps) {
  const LevelRow row = GetParam();
  // Each level adds 3 to the mole chance and takes 36 off both ends of the gap, so the range stays
  // 48 points wide while the road gets denser.
  const MINIGAME_006_LEVEL& plan = MINIGAME_006_LEVEL_Get(row.level);
  EXPECT_EQ(plan.moleChance, row.moleChance);
  EXPECT_EQ(plan.gapMin, row.gapMin);
  EXPECT_EQ(plan.gapMax, row.gapMax);
}
INSTANTIATE_TEST_SUITE_P(Levels, RunawayLevels,
                         ::testing::Values(LevelRow{1, 7, 216, 264}, LevelRow{2, 10, 180, 228},
                                           LevelRow{3, 13, 144, 192}, LevelRow{4, 16, 108, 156},
                                           LevelRow{5, 19, 72, 120}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(Runaway, LevelsOutsideTheTableTakeTheNearest) {
  // Level 0 gets the first row and level 9 the fifth, so an odd level number never reads past the
  // table.
  EXPECT_EQ(MINIGAME_006_LEVEL_Get(0).gapMin, 216);
  EXPECT_EQ(MINIGAME_006_LEVEL_Get(9).gapMin, 72);
}

// Per obstacle: the mole dice, a mole's two times, then the gap behind the one before.
TEST_F(Runaway, DrawsEachObstacleInTheGamesOrder) {
  for (const unsigned seed : {5u, 77u, 2024u}) {
    constexpr int kLevel = 5;  // the most moles
    FixLevel(kLevel);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_006_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    // Seeding again restarts the sequence, and the loop below then has to ask for numbers in
    // exactly the order the generator did.
    ZrRandom::SharedObject()->Randomize(seed);
    double startX = 250.0;
    for (int k = 0; k < kRunawayObstacles; ++k) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " obstacle " + std::to_string(k));
      const MINIGAME_006_OBSTACLE& got = Data()->obstacles[k];
      // The roll is taken for every obstacle, but a rock draws no times. One wrong kind would
      // therefore put all later draws out of step.
      if (19 >= VemoRandom_GetDice100()) {
        ASSERT_EQ(got.kind, RUNAWAY_OBSTACLE_MOLE);
        const int interval = VemoRandom_GetRandom(5, 20);
        const int up = VemoRandom_GetRandom(5, 9);
        EXPECT_DOUBLE_EQ(got.appearInterval, interval / 10.0);
        // The first appearance equals the interval: a draw of 12 gives a first rise at 1.2 s and
        // another every 1.2 s.
        EXPECT_DOUBLE_EQ(got.appearTime, interval / 10.0);
        EXPECT_DOUBLE_EQ(got.upSeconds, up / 10.0);
      } else {
        ASSERT_EQ(got.kind, RUNAWAY_OBSTACLE_ROCK);
      }
      // The first obstacle stands at 250 without a draw. Each later one adds its gap to the
      // running sum, so an error would carry on down the road.
      if (k > 0) startX += VemoRandom_GetRandom(72, 120);
      EXPECT_DOUBLE_EQ(got.startX, startX);
    }
  }
}

// Whatever the draws, a round at every level starts the same way and keeps its road on the
// board's road, its obstacles in order behind one another.
TEST_F(Runaway, EverySeedAtEveryLevelLaysAPlayableRoad) {
  constexpr unsigned kSeeds = 2000;
  for (int level = 1; level <= 5; ++level) {
    FixLevel(level);
    const MINIGAME_006_LEVEL& plan = MINIGAME_006_LEVEL_Get(level);
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      ZrRandom::SharedObject()->Randomize(seed);
      // Cleared each time, so that the flag found below was set by this generation and not by the
      // previous seed.
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      ASSERT_EQ(MINIGAME_006_GenerateGameData(P(), nullptr), 0);
      const MINIGAME_006_GAMEDATA& d = *Data();
      ASSERT_EQ(*MINIGAME_006_GetGameDataSize(P(), nullptr), 920);
      ASSERT_EQ(d.level, level);
      ASSERT_EQ(*MINIGAME_006_GetGameLevel(P(), nullptr), level);
      ASSERT_DOUBLE_EQ(*MINIGAME_006_GetGameTime(P(), nullptr), 5.0);
      ASSERT_TRUE(Success()) << "the run starts won";
      ASSERT_EQ(d.knightState, RUNAWAY_KNIGHT_RUNNING);
      ASSERT_EQ(d.knightX, 81.0);
      ASSERT_EQ(d.knightY, 102.0);
      ASSERT_EQ(d.ghostX, 13.0);
      ASSERT_EQ(d.ghostY, 120.0);
      ASSERT_EQ(d.ghostSpeed, 5.0);
      ASSERT_EQ(d.obstacles[0].startX, 250.0);
      for (int k = 0; k < kRunawayObstacles; ++k) {
        const MINIGAME_006_OBSTACLE& o = d.obstacles[k];
        ASSERT_EQ(o.y, 155.0);
        ASSERT_EQ(o.x, o.startX);
        ASSERT_EQ(o.speed, 120.0);
        if (k > 0) {
          // Measured between starting places. As all obstacles share one speed, these gaps hold
          // for the whole run and they can never overtake each other.
          const double gap = o.startX - d.obstacles[k - 1].startX;
          ASSERT_GE(gap, plan.gapMin) << "level " << level << " seed " << seed;
          ASSERT_LE(gap, plan.gapMax) << "level " << level << " seed " << seed;
        }
        if (o.kind == RUNAWAY_OBSTACLE_MOLE) {
          ASSERT_GE(o.appearInterval, 0.5);
          ASSERT_LE(o.appearInterval, 2.0);
          ASSERT_GE(o.upSeconds, 0.5);
          ASSERT_LE(o.upSeconds, 0.9);
        }
      }
    }
    TRUMBELOX_MINIALBUM_Reset();
  }
}

TEST_F(Runaway, TheSecondPlayersCopyStartsWonAtTheSameRoad) {
  MINIGAME_006_GAMEDATA block = Road();
  block.level = 4;
  block.obstacles[0].startX = block.obstacles[0].x = 250.0;
  // Laying a block stands for receiving the other player's road; it must store the data and its
  // backup unchanged and set the success flag.
  Lay(block);
  EXPECT_TRUE(Success());
  EXPECT_EQ(*MINIGAME_006_GetGameLevel(P(), nullptr), 4);
  EXPECT_EQ(std::memcmp(Data(), &block, sizeof block), 0);
  EXPECT_EQ(std::memcmp(MINIGAME_006_GetGameDataBackup(P(), nullptr), &block, sizeof block), 0);
}

// ---- The run ------------------------------------------------------------------------------

TEST_F(Runaway, WithoutATapTheFirstRockCatchesHimAfterALittleMoreThanASecond) {
  MINIGAME_006_GAMEDATA block = Road();
  block.obstacles[0].x = block.obstacles[0].startX = 250.0;
  Lay(block);
  const double caught = RunUntilCaught(5.0);
  // The rock's box meets the knight's once x + 5 < 93 + 21, that is x < 109: after 141 / 120 s.
  EXPECT_GT(caught, 141.0 / 120.0);
  // The catch is due at 1.175 s, and two frames are allowed for the step in which it is noticed.
  EXPECT_LT(caught, 141.0 / 120.0 + 2 * kFrame);
  EXPECT_FALSE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundCaught});
  const double rockX = Data()->obstacles[0].x;
  const double ghostX = Data()->ghostX;
  // A moving road would shift the rock by 60 points in this time.
  Frames(30);  // half a second
  EXPECT_EQ(Data()->obstacles[0].x, rockX) << "the road stands still once he is caught";
  EXPECT_NEAR(Data()->ghostX, ghostX + 5.0, 0.5) << "the ghost drifts onto him at 10 points a second";
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Runaway, AJumpCarriesHimOverARockAndHeCanJumpAgainRightAfterLanding) {
  MINIGAME_006_GAMEDATA block = Road();
  block.obstacles[0].x = block.obstacles[0].startX = 120.0;  // meets him in 0.1 s
  // Reaches x 109 after 83 / 120 = 0.69 s and x 71 after about 1.01 s. A second jump begun soon
  // after half a second covers that whole stretch.
  block.obstacles[1].x = block.obstacles[1].startX = 120.0 + 72.0;
  Lay(block);
  // Jumps on the first frame, well before the rock arrives at about 0.09 s.
  TapFrame();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundJump});
  EXPECT_EQ(Data()->knightState, RUNAWAY_KNIGHT_JUMPING);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  EXPECT_EQ(Data()->knightFrame, 3);
  EXPECT_EQ(Data()->knightX, 81.0) << "a jump moves only the frames";
  EXPECT_EQ(Data()->knightY, 102.0);
  int frames = 0;
  while (Data()->knightState == RUNAWAY_KNIGHT_JUMPING) {
    TapFrame();  // taps in the air do nothing
    ++frames;
  }
  EXPECT_TRUE(TakeSounds().empty());
  // The count is in whole frames, so it may differ from 30 by one.
  EXPECT_NEAR(frames * kFrame, 0.5, 1.5 * kFrame) << "a jump lasts half a second";
  EXPECT_EQ(Data()->knightFrame, 0);
  EXPECT_LT(Data()->obstacles[0].x, 71.0) << "the rock has passed under him";
  EXPECT_TRUE(Success());
  TapFrame();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundJump}) << "he may jump again at once";
  // By 1.5 s the second rock has gone by as well, so -1 shows that the second jump carried him
  // over it.
  EXPECT_EQ(RunUntilCaught(1.5), -1.0);
  EXPECT_TRUE(Success());
}

TEST_F(Runaway, AMoleThatIsDownIsRunThroughAndOneThatIsUpCatchesHim) {
  MINIGAME_006_GAMEDATA block = Road();
  // Overlaps the knight from about 0.34 s to 0.66 s, all of it while the mole is down.
  Mole(&block, 0, 150.0, 3.0, 1.0, 0.5);   // passes him by 1 s, and first comes up at 3 s
  Mole(&block, 1, 250.0, 0.5, 1.0, 0.9);   // up from 0.5 s to 1.4 s, reaches him at 1.2 s
  Lay(block);
  const double caught = RunUntilCaught(5.0);
  EXPECT_GT(caught, 141.0 / 120.0);
  // The mole would be down again at 0.5 + 0.9 = 1.4 s, so the catch has to come before that.
  EXPECT_LT(caught, 1.4);
  EXPECT_LT(Data()->obstacles[0].x, 71.0);
  EXPECT_EQ(Data()->obstacles[1].moleFrame, RUNAWAY_MOLE_UP);
}

TEST_F(Runaway, AMoleComesUpRisesFullyAndGoesDownUntilItsNextAppearance) {
  MINIGAME_006_GAMEDATA block = Road();
  Mole(&block, 0, kFarAway, 0.5, 1.5, 0.6);
  Lay(block);
  // Taken after Lay and kept across the frames, so each check below reads the mole as the latest
  // frame left it.
  const MINIGAME_006_OBSTACLE& mole = Data()->obstacles[0];
  // The waits fall on either side of each change rather than on it: 29 frames are 0.483 s and 31
  // are 0.517 s, around the appearance at 0.5 s.
  Frames(29);  // 0.48 s
  EXPECT_EQ(mole.moleUp, 0);
  Frames(2);  // 0.52 s
  EXPECT_EQ(mole.moleUp, 1);
  EXPECT_EQ(mole.moleFrame, RUNAWAY_MOLE_RISING);
  Frames(9);  // 0.67 s
  EXPECT_EQ(mole.moleFrame, RUNAWAY_MOLE_UP);
  Frames(27);  // 1.12 s: up for 0.6 s
  EXPECT_EQ(mole.moleUp, 0);
  EXPECT_EQ(mole.moleFrame, RUNAWAY_MOLE_DOWN);
  // Counted from the last appearance, 0.5 + 1.5, and not from when it went down, which would give
  // 2.6.
  EXPECT_DOUBLE_EQ(mole.appearTime, 2.0);
}

TEST_F(Runaway, TheGhostBobsBetween120And130) {
  Lay(Road());
  double low = 1e9;
  double high = -1e9;
  // Five seconds, a whole round. The height is sampled once a frame and can miss the exact turning
  // points, hence the 0.2 allowed below.
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    low = std::min(low, Data()->ghostY);
    high = std::max(high, Data()->ghostY);
  }
  EXPECT_NEAR(low, 120.0, 0.2);
  EXPECT_NEAR(high, 130.0, 0.2);
  EXPECT_EQ(Data()->ghostX, 13.0);
}

TEST_F(Runaway, OnlyAFreshTouchOnItsOwnBoardJumpsAndNotOnceCaught) {
  MINIGAME_006_GAMEDATA block = Road();
  Lay(block);
  Touch(360, kBoardTop + 150);  // the other board
  Touch(120, 10);               // the bar above the board
  const float height = engine::Director::shared()->getWinSize().height;
  // Continues the last touch as a move onto the board, so its place is right but it is not a new
  // press.
  VemoTouch_Moved(ZrTemplatePoint2D<float>(130.0f, height - 150.0f));
  MINIGAME_006_Touch(P(), nullptr);
  EXPECT_EQ(Data()->knightState, RUNAWAY_KNIGHT_RUNNING);
  EXPECT_TRUE(TakeSounds().empty());

  // The same tap that would start a jump is now given to a knight already caught. It must neither
  // revive him nor play the catch sound again.
  block.knightState = RUNAWAY_KNIGHT_CAUGHT;
  Lay(block);
  TapFrame();
  EXPECT_EQ(Data()->knightState, RUNAWAY_KNIGHT_CAUGHT);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Runaway, WithoutGameDataNothingHappens) {
  // No road was laid, so the touch and the frame both meet a player without data and must leave it
  // at that.
  TapFrame();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_006_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
