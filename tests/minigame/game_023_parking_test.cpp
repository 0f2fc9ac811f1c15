// Parking's own rules, driven through its operations with lots the test lays out.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Minigames/Minigame023.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundStart = 64;
constexpr int kSoundBrake = 65;
constexpr int kSoundCrash = 66;
constexpr int kSoundWrong = 67;
constexpr int kBoardTop = 23;  // player 0 plays the left board

// Each round starts with the car on the carrier; the first tap launches it up the board and the
// second one brakes. Lay builds the lot, and DriveTo runs frames until a chosen height, so a test
// can set where the second tap falls.
class Parking : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240623u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // seats player 0 on the left board
    MINIGAME_BASE_GAMEID_Set(23);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_023_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_023_GAMEDATA* Data() { return static_cast<MINIGAME_023_GAMEDATA*>(MINIGAME_023_GetGameData(P(), nullptr)); }

  // A lot with cars parked in the given spaces (0 to 4) and the carrier at x sliding at speed.
  void Lay(std::vector<int> spaces, double carX, double speed = 0.0, int level = 1) {
    MINIGAME_023_GAMEDATA block{};
    block.level = level;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.car, carX, 212.0, speed, 0.0, 0.0, 0.0, 0.0);
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&block.car, 1);
    // Space 0 stands at x 25 and space 4 at 25 + 41 * 4 = 189; each car is 24 wide and covers y 70
    // to 105.
    for (int space : spaces) VemoRect_Set(&block.parked[block.parkedCount++], 25 + 41 * space, 70, 24, 35);
    ASSERT_EQ(MINIGAME_023_SetGameData(P(), &block), 0);
  }
  void Tap(int x = 120, int y = kBoardTop + 150) {
    BeginTouchAt(x, y);
    MINIGAME_023_Touch(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_023_Process(P(), nullptr);
    }
  }
  // Drives on until the car's top reaches y (or the car stops).
  void DriveTo(double y) {
    // The state check ends the loop on a crash, and the limit of 600 frames keeps a car that does
    // not move from hanging the test. The loop stops at the first frame at or past y, so the car
    // may be up to one frame's travel beyond it.
    for (int i = 0; i < 600 && Data()->state == PARKING_DRIVING && Data()->car.currentY > y; ++i) Frames(1);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

TEST_F(Parking, EveryLevelsLotFollowsItsDraws) {
  const int counts[] = {2, 3, 3, 4, 4};
  const double limits[] = {4.6, 4.2, 3.8, 3.4, 3.0};
  for (int level = 1; level <= 5; ++level) {
    FixLevel(level);
    // Gathers the start positions so the checks after the loop can show that both ends, 10 and
    // 206, are drawn.
    std::set<int> starts;
    for (unsigned seed = 1; seed <= 2000; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_023_GenerateGameData(P(), nullptr), 0);
      const MINIGAME_023_GAMEDATA& got = *Data();
      // The draws in the game's order: direction, start, then each parked car's space, drawn
      // again while an earlier car stands there.
      ZrRandom::SharedObject()->Randomize(seed);
      const int d = VemoRandom_GetRandom(0, 100);
      const int x = VemoRandom_GetRandom(10, 206);
      ASSERT_EQ(got.car.startX, x);
      ASSERT_EQ(got.car.startY, 212.0);
      // A draw of 49 goes left and 50 goes right; level 1 slides at 100, level 5 at 180.
      ASSERT_EQ(got.car.speedX, (d < 50 ? -1 : 1) * (20.0 * level + 80));
      ASSERT_EQ(got.car.speedY, 0.0);
      ASSERT_EQ(got.car.reverseX, 1);
      ASSERT_EQ(got.parkedCount, counts[level - 1]);
      std::set<int> taken;
      for (int i = 0; i < got.parkedCount; ++i) {
        int space = 0;
        do {
          // The set holds x positions rather than space numbers. Every rejected draw uses up a
          // random number, so the replay must retry exactly as the game does; with at most 4 cars
          // for 5 spaces a free one is left.
          space = 25 + 41 * VemoRandom_GetRandom(0, 4);
        } while (taken.count(space));
        taken.insert(space);
        ASSERT_EQ(got.parked[i].x, space);
        ASSERT_EQ(got.parked[i].y, 70);
        ASSERT_EQ(got.parked[i].width, 24);
        ASSERT_EQ(got.parked[i].height, 35);
      }
      ASSERT_EQ(got.state, PARKING_ON_CARRIER);
      starts.insert(x);
    }
    TRUMBELOX_MINIALBUM_Reset();
    EXPECT_EQ(*starts.begin(), 10);
    EXPECT_EQ(*starts.rbegin(), 206);
    EXPECT_EQ(*MINIGAME_023_GetGameDataSize(P(), nullptr), 168);
    EXPECT_DOUBLE_EQ(*MINIGAME_023_GetGameTime(P(), nullptr), limits[level - 1]);
    // Unlike a run in Bomb, a new lot does not count as won: the player has to park.
    EXPECT_FALSE(Success());
  }
}

// ---- Driving ------------------------------------------------------------------------------

TEST_F(Parking, TheCarrierSlidesBetweenItsEnds) {
  Lay({}, 200.0, 120.0);
  // In 0.1 s the car covers 12 points: 6 up to the end at 206 and 6 back.
  Frames(6);
  EXPECT_LT(Data()->car.speedX, 0.0) << "turned at x 206";
  EXPECT_LE(Data()->car.currentX, 206.0);
  // Two seconds are 240 points of travel, more than the 196 between the ends, so the left end is
  // reached too.
  Frames(120);
  EXPECT_GE(Data()->car.currentX, 10.0);
  EXPECT_EQ(Data()->car.currentY, 212.0);
}

TEST_F(Parking, LaunchThenBrakeInAFreeSpaceParks) {
  // x 107 is space 2, the first free one beside the cars in 0 and 1.
  Lay({0, 1}, 107.0, 120.0, 3);
  Frames(1);
  const double x = Data()->car.currentX;
  Advance(kFrame);
  Tap();
  MINIGAME_023_Process(P(), nullptr);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundStart});
  EXPECT_EQ(Data()->state, PARKING_DRIVING);
  EXPECT_EQ(Data()->car.speedX, 0.0);
  // The launch turns all motion upward: the sideways speed becomes 0, and 140 differs from the
  // carrier's 120, so the slide speed is not simply carried over.
  EXPECT_EQ(Data()->car.speedY, -140.0);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  Frames(30);
  EXPECT_EQ(Data()->car.currentX, x) << "straight up";
  // At 140 a frame is about 2.3 points, so the loop ends with the car near y 79, inside the row
  // and well short of the wall at 62.
  DriveTo(80.0);
  ASSERT_EQ(Data()->state, PARKING_DRIVING);
  Tap();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundBrake});
  EXPECT_EQ(Data()->state, PARKING_PARKED);
  EXPECT_TRUE(Success());
  const double y = Data()->car.currentY;
  Frames(10);
  EXPECT_EQ(Data()->car.currentY, y) << "a parked car stands";
  Tap();
  EXPECT_TRUE(TakeSounds().empty());
}

// Braked with its top at y 80 it stands in the row; a point lower it stopped too early.
TEST_F(Parking, BrakingBelowTheRowIsTooEarly) {
  struct Case {
    double y;
    bool parks;
  };
  for (const Case c : {Case{80.0, true}, Case{62.5, true}, Case{80.5, false}, Case{150.0, false}}) {
    SCOPED_TRACE("car at y " + std::to_string(c.y));
    // An earlier case may have won, and that must not leak into this one.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    Lay({}, 150.0);
    Tap();
    // Writing the height skips the drive; no frame runs before the second tap, so the brake is
    // judged at exactly this y. 80.5 fails, so the limit of 80 is compared without cutting the
    // fraction.
    Data()->car.currentY = c.y;
    TakeSounds();
    Tap();
    EXPECT_EQ(Data()->state, c.parks ? PARKING_PARKED : PARKING_TOO_EARLY);
    EXPECT_EQ(TakeSounds(), c.parks ? std::vector<int>{kSoundBrake} : (std::vector<int>{kSoundBrake, kSoundWrong}));
    EXPECT_EQ(Success(), c.parks);
  }
}

TEST_F(Parking, DrivingOnHitsTheWall) {
  Lay({}, 150.0);
  Tap();
  TakeSounds();
  // The target 0 is out of reach, so the loop ends by the crash; 62 is where the wall stops the
  // car.
  DriveTo(0.0);
  EXPECT_EQ(Data()->state, PARKING_CRASHED);
  EXPECT_EQ(Data()->car.currentY, 62.0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundCrash});
  Tap();
  EXPECT_TRUE(TakeSounds().empty()) << "no brake after the crash";
  EXPECT_FALSE(Success());
}

// A car launched under a parked car, even partly, crashes into it before it can reach the row.
TEST_F(Parking, ACarUnderAParkedCarCrashesIntoIt) {
  struct Case {
    double x;
    bool crashes;
  };
  // The parked car covers x 66 to 90 and the moving one is 24 wide: from 42 it ends at 66 and
  // passes, from 43 it overlaps by one point.
  for (const Case c : {Case{66.0, true}, Case{42.0, false}, Case{43.0, true}, Case{89.0, true}, Case{90.0, false}}) {
    SCOPED_TRACE("car at x " + std::to_string(c.x));
    Lay({1}, c.x);
    Tap();
    TakeSounds();
    DriveTo(80.0);
    EXPECT_EQ(Data()->state, c.crashes ? PARKING_CRASHED : PARKING_DRIVING);
    if (c.crashes) {
      EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundCrash});
      // The parked car's back is at 70 + 35 = 105, so the crash must come near there, well below
      // the row line at 80.
      EXPECT_GT(Data()->car.currentY, 100.0) << "at the parked car's back";
    }
  }
}

TEST_F(Parking, WithoutALaunchTheCarStaysOnTheCarrier) {
  Lay({0}, 150.0, 100.0);
  // 300 frames are 5 s, longer than the longest time limit of 4.6 s.
  Frames(300);
  EXPECT_EQ(Data()->state, PARKING_ON_CARRIER);
  EXPECT_EQ(Data()->car.currentY, 212.0);
  EXPECT_FALSE(Success());
}

TEST_F(Parking, OnlyAFreshTouchOnItsOwnBoardLaunches) {
  Lay({}, 150.0);
  Tap(360, kBoardTop + 150);  // the other half
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - 150.0f));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(150.0f, height - 150.0f));
  MINIGAME_023_Touch(P(), nullptr);
  EXPECT_EQ(Data()->state, PARKING_ON_CARRIER);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
