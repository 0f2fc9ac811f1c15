// Bomb's own rules, driven through its operations with runs the test lays out.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame022.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundFall = 62;
constexpr int kSoundHit = 63;
constexpr int kBoardTop = 23;  // player 0 plays the left board

// Lay hands the game a finished block through SetGameData, Tap sends one touch straight to the
// touch handler, and Frames moves the clock and runs Process. The tests then read the result from
// the live block through Data.
class Bomb : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240622u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // seats player 0 on the left board
    MINIGAME_BASE_GAMEID_Set(22);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_022_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // TakeSounds empties the list as it reads it, so sounds made during setup are dropped here and
    // a test's first call returns its own sounds.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_022_GAMEDATA* Data() { return static_cast<MINIGAME_022_GAMEDATA*>(MINIGAME_022_GetGameData(P(), nullptr)); }

  struct Drop {
    double x;
    double y;
  };
  // A runner at x running at speed under bombs falling from the given places.
  void Lay(double runnerX, double speed, std::vector<Drop> drops) {
    MINIGAME_022_GAMEDATA block{};
    block.level = 2;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.runner, runnerX, 204.0, speed, 0.0, 0.0, 0.0, 0.0);
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&block.runner, 1);
    for (const Drop& d : drops) {
      // The count doubles as the next free index and is not checked, so drops may hold at most
      // kBombSlots entries.
      MINIGAME_022_BOMB& bomb = block.bombs[block.bombCount++];
      bomb.active = 1;
      MINIGAME_PHYSICS_OBJECT_START_Set(&bomb.motion, d.x, d.y, 0.0, 200.0, 0.0, 0.0, 0.0);
    }
    ASSERT_EQ(MINIGAME_022_SetGameData(P(), &block), 0);
  }
  void Tap(int x = 120, int y = kBoardTop + 100) {
    BeginTouchAt(x, y);
    MINIGAME_022_Touch(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves first so that Process sees the new time; one frame is 1/60 s.
      Advance(kFrame);
      MINIGAME_022_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double RunnerX() { return Data()->runner.currentX; }
  double RunnerSpeed() { return Data()->runner.speedX; }
};

// ---- Data generation ----------------------------------------------------------------------

// The run as the game's order of draws makes it from a seed: the side dice, the start distance,
// then per bomb its x and its wait.
TEST_F(Bomb, EveryLevelsRunFollowsItsDraws) {
  const int counts[] = {3, 4, 5, 6, 8};
  for (int level = 1; level <= 5; ++level) {
    FixLevel(level);
    for (unsigned seed = 1; seed <= 2000; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_022_GenerateGameData(P(), nullptr), 0);
      const MINIGAME_022_GAMEDATA& got = *Data();
      // The same seed makes the generator repeat its numbers, so the test can draw them itself.
      // One extra or swapped draw in the game would shift the values after it.
      ZrRandom::SharedObject()->Randomize(seed);
      // Both ends of the range can come up, so 50 to 100 mirrors: a dice of 50 and a distance of
      // 120 give a startX of -120.
      const bool mirrored = VemoRandom_GetRandom(0, 100) > 49;
      const int distance = VemoRandom_GetRandom(0, 190);
      ASSERT_EQ(got.runner.startX, mirrored ? -distance : distance);
      ASSERT_EQ(got.runner.startY, 204.0);
      ASSERT_EQ(got.runner.speedX, 10.0 * level + 150);
      ASSERT_EQ(got.runner.reverseX, 1);
      ASSERT_EQ(got.bombCount, counts[level - 1]);
      ASSERT_EQ(got.level, level);
      ASSERT_EQ(got.state, BOMB_STATE_RUNNING);
      for (int i = 0; i < kBombSlots; ++i) {
        const MINIGAME_022_BOMB& bomb = got.bombs[i];
        // Unused slots must be inactive and take no draws, so they are skipped before drawing.
        if (i >= got.bombCount) {
          ASSERT_EQ(bomb.active, 0);
          continue;
        }
        const int x = VemoRandom_GetRandom(0, 220);
        // Later bombs wait longer, and higher levels shorten the wait. At level 5, bomb 3 waits 45
        // to 135 and so starts at y -130 to -310; bomb 0 gets 0 at every level and starts at -40.
        const int wait = VemoRandom_GetRandom(i * (40 - 5 * level), i * (70 - 5 * level));
        ASSERT_EQ(bomb.active, 1);
        ASSERT_EQ(bomb.motion.startX, x);
        ASSERT_EQ(bomb.motion.startY, 2.0 * (-20 - wait));
        ASSERT_EQ(bomb.motion.speedY, 200.0);
        ASSERT_EQ(bomb.motion.speedX, 0.0);
      }
      ASSERT_EQ(got.bombs[0].motion.startY, -40.0);
      ASSERT_TRUE(Success()) << "the round starts won";
    }
    TRUMBELOX_MINIALBUM_Reset();
    EXPECT_EQ(*MINIGAME_022_GetGameDataSize(P(), nullptr), 1064);
    EXPECT_EQ(*MINIGAME_022_GetGameTime(P(), nullptr), 3.0);
  }
}

TEST_F(Bomb, AReceivedRunStartsWon) {
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
  Lay(100.0, 160.0, {});
  EXPECT_TRUE(Success());
}

// ---- Running ------------------------------------------------------------------------------

TEST_F(Bomb, ANegativeStartIsMirroredIntoTheBoardAndTurnsTheRunner) {
  Lay(-50.0, 180.0, {});
  Frames(1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundFall});
  // One frame at 180 moves the runner 3 points, from -50 to -47, which is mirrored to 47.
  EXPECT_NEAR(RunnerX(), 47.0, 0.1);
  EXPECT_LT(RunnerSpeed(), 0.0);
  Frames(20);
  EXPECT_GT(RunnerSpeed(), 0.0) << "turned again at x 0";
  EXPECT_GE(RunnerX(), 0.0);
  EXPECT_TRUE(TakeSounds().empty()) << "the falling sound plays once";
}

TEST_F(Bomb, ATapTurnsTheRunnerRoundAtOnce) {
  Lay(100.0, 160.0, {});
  Frames(6);
  const double x = RunnerX();
  Advance(kFrame);
  Tap();
  MINIGAME_022_Process(P(), nullptr);
  EXPECT_EQ(RunnerSpeed(), -160.0);
  // The clock went on a frame since x was read, yet the runner has not moved: the turn starts from
  // the last processed position.
  EXPECT_NEAR(RunnerX(), x, 1e-9);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  Frames(6);
  EXPECT_NEAR(RunnerX(), x - 16.0, 0.01);
}

// The first bomb, from y -40, meets a runner below it about 1.1 s into the round.
TEST_F(Bomb, ABombLandingOnTheRunnerLoses) {
  // The ball reaches the body at bomb y 188, which is (188 + 40) / 200 = 1.14 s into the fall.
  // Frame 67 is at 1.12 s and y 183, frame 70 at 1.17 s and y 193, so the hit falls between the
  // two checks.
  Lay(100.0, 0.0, {{110.0, -40.0}, {10.0, -100.0}});
  Frames(1);
  TakeSounds();
  Frames(66);  // 1.12 s
  EXPECT_EQ(Data()->state, BOMB_STATE_RUNNING);
  Frames(3);
  EXPECT_EQ(Data()->state, BOMB_STATE_HIT);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundHit});
  EXPECT_FALSE(Success());
  EXPECT_EQ(Data()->bombs[0].active, 0);
  const double otherY = Data()->bombs[1].motion.currentY;
  // Speed is put back by hand to show that the hit state holds the runner, not a speed of 0.
  Data()->runner.speedX = 160.0;
  Frames(6);
  EXPECT_EQ(RunnerX(), 100.0) << "the runner stands still";
  EXPECT_NEAR(Data()->bombs[1].motion.currentY, otherY + 20.0, 0.01) << "the other bombs fall on";
  Tap();
  EXPECT_EQ(RunnerSpeed(), 160.0) << "no turn after the hit";
}

TEST_F(Bomb, BombsThatMissFallOffTheBoardAndStay) {
  Lay(10.0, 0.0, {{150.0, -40.0}});
  Frames(120);
  EXPECT_EQ(Data()->bombs[0].active, 1);
  EXPECT_GT(Data()->bombs[0].motion.currentY, 297.0);
  EXPECT_TRUE(Success());
}

TEST_F(Bomb, TheBodyAndTheBallMeetOnlyWhereTheirBoxesOverlap) {
  struct Case {
    double bombX;
    double bombY;
    bool hits;
  };
  // The body spans x 105..145 and y 212..229 for a runner at (100, 204); the ball is 15 x 15
  // from 10 below the bomb's top.
  for (const Case c : {Case{91.0, 190.0, true}, Case{90.0, 190.0, false}, Case{144.0, 190.0, true},
                       Case{145.0, 190.0, false}, Case{120.0, 188.0, true}, Case{120.0, 187.9, false},
                       Case{120.0, 218.0, true}, Case{120.0, 219.0, false}}) {
    // Edges that only touch do not count: at bomb x 90 the ball ends at 105, where the body
    // begins, and at 91 it reaches 106. The height is cut to whole points, so 187.9 counts as 187
    // and the ball ends at 212, just short of a hit.
    EXPECT_EQ(MINIGAME_022_BombHits(100.0, 204.0, c.bombX, c.bombY), c.hits) << c.bombX << ", " << c.bombY;
  }
}

TEST_F(Bomb, OnlyAFreshTouchOnItsOwnBoardTurns) {
  Lay(100.0, 160.0, {});
  Tap(360, kBoardTop + 100);  // the other half
  const float height = engine::Director::shared()->getWinSize().height;
  // A touch that has already moved is no fresh one, even though both points lie on the player's
  // own board. VemoTouch counts y from the bottom, hence the height minus 150.
  VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - 150.0f));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(150.0f, height - 150.0f));
  MINIGAME_022_Touch(P(), nullptr);
  EXPECT_EQ(RunnerSpeed(), 160.0);
}

}  // namespace
}  // namespace minigame_test
