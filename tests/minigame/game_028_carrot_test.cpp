// Carrot's own rules, driven through its operations with knives the test lays out.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Minigames/Minigame028.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Runs carrot-slicing rounds through the game's operations and checks the knife's path, the cuts
// it leaves and when the round is won or lost. The knife's motion and the target are in the game
// data, while pieces, cuts and knife state are in the player's instance, so a test that replays
// rounds has to renew both. Tests lay or generate a knife, tap through Touch and step the clock
// with Process, which brings the knife back after a cut. Success follows the piece count and can
// be taken away again by a cut too many.
constexpr int kSoundSlice = 77;
constexpr int kSoundWrong = 78;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Carrot : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240628u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(28);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_028_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_028* I() { return MINIGAME_028_Get(0); }
  // Null before a round is laid or generated. The pointer leads to the live block, which lets a
  // test move the knife in the middle of a round.
  MINIGAME_028_GAMEDATA* Data() { return static_cast<MINIGAME_028_GAMEDATA*>(MINIGAME_028_GetGameData(P(), nullptr)); }
  double KnifeX() { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&Data()->knife); }
  double KnifeY() { return MINIGAME_PHYSICS_OBJECT_GetCurrentY(&Data()->knife); }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }

  // A knife at x sliding at speed, asking for `target` pieces.
  void Lay(int target, double x, double speed, int level = 3) {
    MINIGAME_028_GAMEDATA block{};
    block.level = level;
    block.target = target;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.knife, x, kCarrotKnifeY, speed, 0.0, 0.0, 0.0, 0.0);
    // Makes the knife turn back at the ends of its slide, as the generated one does.
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&block.knife, 1);
    ASSERT_EQ(MINIGAME_028_SetGameData(P(), &block), 0);
  }
  // Time stands still during a press, so the cut lands at the knife position of the last frame.
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_028_Touch(P(), nullptr);
  }
  void Cut() { PressAt(120, kBoardTop + 250); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_028_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

TEST_F(Carrot, TheLevelTableAndTheLimit) {
  struct Row {
    int level;
    int low;
    int high;
    double limit;
  };
  // Columns are level, fewest pieces, most pieces and time limit. The limit is 0.5 x level + 1.5,
  // so level 3 gives 3.0 s.
  const Row rows[] = {{1, 2, 2, 2.0}, {2, 3, 4, 2.5}, {3, 5, 6, 3.0}, {4, 7, 8, 3.5}, {5, 9, 10, 4.0}};
  for (const Row& row : rows) {
    const MINIGAME_028_LEVEL& plan = MINIGAME_028_LEVEL_Get(row.level);
    EXPECT_EQ(plan.low, row.low);
    EXPECT_EQ(plan.low + plan.spread, row.high);
    // The target stays 5 while the level changes, so the limit has to come from the level in the
    // block and not from the number of pieces.
    Lay(5, 100.0, 80.0, row.level);
    EXPECT_DOUBLE_EQ(*MINIGAME_028_GetGameTime(P(), nullptr), row.limit) << "level " << row.level;
  }
  EXPECT_EQ(MINIGAME_028_LEVEL_Get(0).low, 2);
  EXPECT_EQ(MINIGAME_028_LEVEL_Get(7).low, 9);
}

// Draws in the game's order: the target's extra piece (not on level 1), start x, direction.
TEST_F(Carrot, DrawsTargetStartAndDirectionInOrder) {
  // Level 1 has a fixed target and makes no draw for it, so its start x uses the first number of
  // the sequence; level 3 uses the second.
  for (int level : {1, 3}) {
    constexpr unsigned kSeed = 777u;
    FixLevel(level);
    ZrRandom::SharedObject()->Randomize(kSeed);
    ASSERT_EQ(MINIGAME_028_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    ZrRandom::SharedObject()->Randomize(kSeed);
    const int target = level == 1 ? 2 : 2 * level - 1 + VemoRandom_GetRandom(0, 1);
    const int x = VemoRandom_GetRandom(37, 197);
    // Values 0 to 49 of 0 to 100 send the knife left, 50 of the 101.
    const double speed = VemoRandom_GetRandom(0, 100) < 50 ? -80.0 : 80.0;
    EXPECT_EQ(Data()->target, target);
    EXPECT_DOUBLE_EQ(Data()->knife.startX, x);
    EXPECT_DOUBLE_EQ(Data()->knife.startY, 117.0);
    EXPECT_DOUBLE_EQ(Data()->knife.speedX, speed);
    EXPECT_EQ(Data()->knife.reverseX, 1);
    EXPECT_EQ(*MINIGAME_028_GetGameDataSize(P(), nullptr), 96);
    EXPECT_EQ(std::memcmp(MINIGAME_028_GetGameDataBackup(P(), nullptr), Data(), 96), 0);
    EXPECT_EQ(*MINIGAME_028_GetGameLevel(P(), nullptr), level);
  }
}

// Thousands of rounds, tapping every third of a second: the knife stays over the carrot, the
// cuts stay on the board and stop one past the target.
TEST_F(Carrot, SeededRoundsKeepTheKnifeOverTheCarrot) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
      // Pieces and cuts from the previous seed are in the instance, which new game data does not
      // clear; without this the count would run on between rounds.
      ASSERT_EQ(MINIGAME_028_Initialize(P(), nullptr), 0);
      FixLevel(level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_028_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      const int target = Data()->target;
      ASSERT_GE(target, level == 1 ? 2 : 2 * level - 1);
      ASSERT_LE(target, level == 1 ? 2 : 2 * level);
      MINIGAME_TIMEMANAGER_Start();
      for (int frame = 0; frame < 4 * 60; ++frame) {
        // Twelve taps a round, 20 frames apart. A cut holds the knife for about 10 frames, so it
        // is sliding again by the next tap, and there are taps enough to pass the largest target
        // of 10.
        if (frame % 20 == 0) Cut();
        Frames(1);
        ASSERT_GE(KnifeX(), 37.0);
        ASSERT_LE(KnifeX(), 197.0);
        ASSERT_GE(KnifeY(), 77.0);
        ASSERT_LE(KnifeY(), 117.0);
      }
      ASSERT_LE(I()->pieces, target + 1);
      // One piece exists before the first cut, so n pieces have n - 1 cuts.
      for (int i = 0; i < I()->pieces - 1; ++i) {
        // A cut is drawn 5 to the right of the knife, whose leftmost x is 37, so no cut starts
        // before 42.
        ASSERT_GE(I()->cuts[i].x, 42);
        ASSERT_LE(I()->cuts[i].x + I()->cuts[i].width, 240);
      }
    }
  }
}

TEST_F(Carrot, TheCutThatMakesTheNumberWinsAndOneMoreLosesForGood) {
  Lay(3, 60.0, 80.0);
  Frames(3);
  Cut();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSlice});
  EXPECT_EQ(I()->pieces, 2);
  EXPECT_EQ(I()->knifeState, CARROT_KNIFE_CUTTING);
  EXPECT_FALSE(Success());
  // Long enough for the 0.15 s spring and then some 9 points of sliding, well past the 4 points
  // needed for a new cut.
  Frames(18);
  ASSERT_EQ(I()->knifeState, CARROT_KNIFE_SLIDING);
  Cut();
  EXPECT_EQ(I()->pieces, 3);
  EXPECT_TRUE(Success());
  Frames(18);
  TakeSounds();
  // Three pieces were asked for and this makes four: the slice still sounds, then the wrong sound
  // follows and the success already set is withdrawn.
  Cut();
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundSlice, kSoundWrong}));
  EXPECT_FALSE(Success());
  Frames(18);
  EXPECT_EQ(I()->knifeState, CARROT_KNIFE_STOPPED);
  const double stamp = KeyStamp();
  // Moves the clock without a frame, so a stamp written by the ignored tap would show as a
  // different time.
  Advance(0.1);
  Cut();
  EXPECT_EQ(I()->pieces, 4) << "no cut after the stop";
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_TRUE(TakeSounds().empty());
}

// The knife springs up and is held at 77; after 0.15 s it slides on from where it cut, the
// same way, at the same speed.
TEST_F(Carrot, AfterACutTheKnifeSpringsUpThenSlidesOnFromWhereItCut) {
  Lay(5, 100.0, 80.0);
  Frames(6);
  const double cutX = KnifeX();
  Cut();
  // The sum is cut down to a whole number: a knife at 108 leaves a cut at 113.
  EXPECT_EQ(I()->cuts[0].x, static_cast<int>(cutX + 5));
  EXPECT_EQ(I()->cuts[0].y, 90);
  EXPECT_EQ(I()->cuts[0].width, 3);
  EXPECT_EQ(I()->cuts[0].height, 100);
  // Nine frames are 0.15 s, the edge of the hold, where the knife is still cutting; two more
  // frames bring it safely past.
  Frames(9);
  EXPECT_DOUBLE_EQ(KnifeY(), 77.0) << "held at the top";
  EXPECT_DOUBLE_EQ(KnifeX(), cutX);
  EXPECT_EQ(I()->knifeState, CARROT_KNIFE_CUTTING);
  const double stamp = KeyStamp();
  Cut();  // still cutting: ignored, without a sound or a press
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSlice});
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_EQ(I()->pieces, 2);
  Frames(2);
  ASSERT_EQ(I()->knifeState, CARROT_KNIFE_SLIDING);
  EXPECT_DOUBLE_EQ(KnifeY(), 117.0);
  Frames(30);
  // Half a second at 80 is 40 points. The knife may have resumed a frame before the count began,
  // so 1.5 frames, or 2 points, are allowed.
  EXPECT_NEAR(KnifeX(), cutX + 80.0 * 0.5, 80.0 * kFrame * 1.5);
}

// A tap with the knife within 4 points of an earlier cut makes none, but is a press.
TEST_F(Carrot, ATapTooCloseToAnEarlierCutMakesNone) {
  Lay(5, 100.0, 0.0);  // a knife standing still
  Cut();
  Frames(12);
  TakeSounds();
  // One position on each side of the cut made at 100, 3.9 and 3 points away.
  for (double x : {103.9, 97.0}) {
    // Gives each tap its own time, so the stamp check cannot pass on an older press.
    Advance(0.05);
    MINIGAME_PHYSICS_OBJECT_START_Set(&Data()->knife, x, kCarrotKnifeY, 0.0, 0.0, 0.0, 0.0, 0.0);
    Cut();
    EXPECT_EQ(I()->pieces, 2) << "x " << x;
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime()) << "a press all the same";
  }
  // Exactly 4 points away, which shows that the limit itself is allowed.
  MINIGAME_PHYSICS_OBJECT_START_Set(&Data()->knife, 104.0, kCarrotKnifeY, 0.0, 0.0, 0.0, 0.0, 0.0);
  Cut();
  EXPECT_EQ(I()->pieces, 3) << "4 points away cuts";
}

// Four pieces need three cuts. Two are made, and the frames after them must not turn the round
// into a win.
TEST_F(Carrot, TooFewCutsLeaveTheRoundLostAndOtherTouchesDoNothing) {
  Lay(4, 100.0, 80.0);
  PressAt(360, kBoardTop + 100);  // the other board
  PressAt(120, 5);                // above the board
  EXPECT_EQ(I()->pieces, 1);
  Cut();
  Frames(20);
  Cut();
  Frames(60);
  EXPECT_EQ(I()->pieces, 3);
  EXPECT_FALSE(Success());
}

}  // namespace
}  // namespace minigame_test
