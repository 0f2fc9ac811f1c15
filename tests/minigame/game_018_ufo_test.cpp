// Ufo's own rules, driven through its operations with flights the test sets up.
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame018.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Checks a round in which one tap photographs a flying UFO, good when the UFO is wholly in the
// window and no food is. Flights come from the seeded generator, or from Hold, which sets objects
// in place without speed so that a photo's outcome depends on position alone. Process moves the
// objects, and Touch judges the photo from their current positions and then freezes the sky. Tests
// that need movement restart the UFO with a speed after Hold.
constexpr int kSoundShutter = 51;
constexpr int kSoundGood = 52;
constexpr int kSoundBad = 53;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Ufo : public MinigameBench {
 protected:
  // The clock starts before a test sets any flight, and later frames move objects by that clock.
  // Sounds made so far are dropped, so a photo's shutter is the first sound a test sees.
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240618u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(18);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_018_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_018_GAMEDATA* Data() { return static_cast<MINIGAME_018_GAMEDATA*>(MINIGAME_018_GetGameData(P(), nullptr)); }

  // The UFO held at ufoX; food held at foodX when given (a level-3 sky).
  void Hold(double ufoX, bool food = false, double foodX = 0.0) {
    MINIGAME_018_GAMEDATA block{};
    block.level = 3;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.ufo, ufoX, 122.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    block.foodPresent = food;
    if (food) MINIGAME_PHYSICS_OBJECT_START_Set(&block.food, foodX, 122.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(MINIGAME_018_SetGameData(P(), &block), 0);
  }
  // There are no buttons to hit: a touch on the player's own board is enough, and the default is
  // just one such point. y is relative to the board, so a negative y lies above it.
  void Tap(int x = 120, int y = 250) {
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_018_Touch(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_018_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double UfoX() { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&Data()->ufo); }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  double speed;
  bool food;
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class UfoLevels : public Ufo, public ::testing::WithParamInterface<LevelRow> {};

// Over many seeds the flights start where they should; a whole round keeps the UFO between
// x 0 and 191, and food crosses from beyond one side to beyond the other at most once.
TEST_P(UfoLevels, FlyFasterWithFoodFromLevelThree) {
  const LevelRow row = GetParam();
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_018_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_018_GAMEDATA* data = Data();
    ASSERT_EQ(data->level, row.level);
    ASSERT_GE(UfoX(), 0.0);
    ASSERT_LE(UfoX(), 191.0);
    ASSERT_EQ(MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->ufo), 122.0);
    // The speed is compared with its sign, so the UFO must set off to the right for each seed.
    ASSERT_EQ(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&data->ufo), row.speed);
    ASSERT_EQ(data->foodPresent != 0, row.food);
    if (row.food) {
      const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->food);
      const double speed = MINIGAME_PHYSICS_OBJECT_GetSpeedX(&data->food);
      // Food flies towards the board from the side it starts on. Moving left it starts at x 191 to
      // 382, moving right at -191 to 0, and it is as fast as the UFO in both cases.
      if (speed < 0) {
        ASSERT_EQ(speed, -row.speed);
        ASSERT_GE(x, 191.0);
        ASSERT_LE(x, 382.0);
      } else {
        ASSERT_EQ(speed, row.speed);
        ASSERT_GE(x, -191.0);
        ASSERT_LE(x, 0.0);
      }
    }
  }
  EXPECT_DOUBLE_EQ(*MINIGAME_018_GetGameTime(P(), nullptr), row.limit);
  EXPECT_EQ(*MINIGAME_018_GetGameDataSize(P(), nullptr), kUfoGameDataBytes);
  EXPECT_FALSE(Success());
  // The clock is restarted and the last seed's flight is run for 180 frames, 3 s, which covers the
  // longest limit in the table. At level 5 the UFO travels about 810 in that time, over four times
  // the width of 191, so it has to turn several times. Checking after each frame catches an
  // overshoot that is corrected later.
  MINIGAME_TIMEMANAGER_Start();
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1);
    ASSERT_GE(UfoX(), 0.0);
    ASSERT_LE(UfoX(), 191.0);
  }
}
INSTANTIATE_TEST_SUITE_P(Levels, UfoLevels,
                         ::testing::Values(LevelRow{1, 150, false, 1.8}, LevelRow{2, 180, false, 2.1},
                                           LevelRow{3, 210, true, 2.4}, LevelRow{4, 240, true, 2.7},
                                           LevelRow{5, 270, true, 3.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Replays the draws from the same seed in the generator's order: UFO position, food side, food
// distance. Level 4 is used because the lower levels 1 and 2 have no food. A distance of 20 puts
// the food at 211 when it comes from the right and at -20 when it comes from the left.
TEST_F(Ufo, DrawsTheUfoThenTheFoodsSideAndStart) {
  FixLevel(4);
  ZrRandom::SharedObject()->Randomize(31u);
  ASSERT_EQ(MINIGAME_018_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(31u);
  EXPECT_EQ(UfoX(), VemoRandom_GetRandom(0, 191));
  const bool fromRight = VemoRandom_GetRandom(0, 50) > 24;
  const int start = VemoRandom_GetRandom(0, 191);
  EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&Data()->food), fromRight ? start + 191.0 : -start);
}

// ---- The photo ----------------------------------------------------------------------------

// The body (from x + 5, 40 wide) must lie within x 85 to 155: the UFO's x from 80 to 110.
struct PhotoCase {
  const char* name;
  double ufoX;
  bool food;
  double foodX;
  bool good;
};
std::ostream& operator<<(std::ostream& out, const PhotoCase& c) { return out << c.name; }
class UfoPhotos : public Ufo, public ::testing::WithParamInterface<PhotoCase> {};

TEST_P(UfoPhotos, TheWholeUfoAndNoWholeFood) {
  const PhotoCase c = GetParam();
  // The tap judges the photo by itself, so no frame is run in between and the positions are
  // exactly those of the case.
  Hold(c.ufoX, c.food, c.foodX);
  Tap();
  EXPECT_EQ(Data()->photo, c.good ? UFO_PHOTO_GOOD : UFO_PHOTO_BAD);
  EXPECT_EQ(Success(), c.good);
  // The order counts: the shutter sounds first, then the verdict.
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundShutter, c.good ? kSoundGood : kSoundBad}));
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
}
INSTANTIATE_TEST_SUITE_P(Photos, UfoPhotos,
                         ::testing::Values(PhotoCase{"UfoJustLeftOfTheWindow", 79, false, 0, false},
                                           PhotoCase{"UfoAtTheWindowsLeftEdge", 80, false, 0, true},
                                           PhotoCase{"UfoAtTheWindowsRightEdge", 110, false, 0, true},
                                           PhotoCase{"UfoJustRightOfTheWindow", 111, false, 0, false},
                                           PhotoCase{"FoodPartlyInside", 95, true, 111, true},
                                           PhotoCase{"FoodWhollyInside", 95, true, 100, false},
                                           PhotoCase{"FoodFarAway", 95, true, 300, true},
                                           PhotoCase{"FoodInsideUfoOutside", 10, true, 95, false}),
                         [](const ::testing::TestParamInfo<PhotoCase>& info) { return std::string(info.param.name); });

TEST_F(Ufo, OnePhotoARoundAndThenTheSkyStandsStill) {
  Hold(95.0);
  // Gives the UFO a speed, since one held still would pass the check below even if the photo
  // stopped nothing.
  MINIGAME_PHYSICS_OBJECT_START_Set(&Data()->ufo, 95.0, 122.0, 200.0, 0.0, 0.0, 0.0, 0.0);
  Tap();
  ASSERT_EQ(Data()->photo, UFO_PHOTO_GOOD);
  TakeSounds();
  const double x = UfoX();
  Frames(30);
  EXPECT_EQ(UfoX(), x);
  // Moves the UFO out of the window, where its body covers 5 to 45. A second photo would now be
  // bad, so a photo that stays good shows that none was taken.
  Data()->ufo.currentX = 0.0;
  Tap();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->photo, UFO_PHOTO_GOOD);
}

TEST_F(Ufo, TheUfoBouncesAtTheEdges) {
  Hold(185.0);
  MINIGAME_PHYSICS_OBJECT_START_Set(&Data()->ufo, 185.0, 122.0, 200.0, 0.0, 0.0, 0.0, 0.0);
  // Four frames at 200 a second are about 13, which would carry the UFO from 185 to 198. It has to
  // turn at 191 instead, leaving the speed negative.
  Frames(4);
  EXPECT_LT(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&Data()->ufo), 0.0);
  EXPECT_LE(UfoX(), 191.0);
}

TEST_F(Ufo, OnlyAFreshTouchOnItsOwnBoardTakesThePhoto) {
  // At 95 the UFO is wholly in the window, so either tap would make a good photo if it were
  // accepted.
  Hold(95.0);
  Tap(360, 150);  // the other half
  Tap(120, -10);  // the top bar
  EXPECT_EQ(Data()->photo, UFO_PHOTO_NONE);
  EXPECT_TRUE(TakeSounds().empty());
}

// Without Hold or a generated flight, a tap takes no photo and makes no shutter sound, and a frame
// has nothing to move.
TEST_F(Ufo, WithoutGameDataNothingHappens) {
  Tap();
  MINIGAME_018_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_018_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
