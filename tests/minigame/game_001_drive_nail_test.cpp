// Drive nail's own rules, driven through its operations with layouts the test sets.
#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame001.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundHammer = 15;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr int kStrokeFrames = 13;  // 126 down to 45 at 400 points a second, 1/60 s a frame

class DriveNail : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240611u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(1);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_001_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_001_GAMEDATA* Data() { return static_cast<MINIGAME_001_GAMEDATA*>(MINIGAME_001_GetGameData(P(), nullptr)); }
  // A layout with the nail and the hammer where the test wants them.
  void Lay(double nailY, double hammerY, int state = DRIVENAIL_HAMMER_UP, int level = 3) {
    MINIGAME_001_GAMEDATA block{};
    block.level = level;
    block.nailX = kDriveNailX;
    block.nailY = nailY;
    block.hammerState = state;
    block.hammerX = block.hammerStartX = kDriveNailHammerStartX;
    block.hammerY = block.hammerStartY = hammerY;
    block.hammerSpeed = MINIGAME_001_LEVEL_Get(level).hammerSpeed;
    ASSERT_EQ(MINIGAME_001_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_001_Touch(P(), nullptr);
  }
  void Tap() { PressAt(120, kBoardTop + 150); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_001_Process(P(), nullptr);
    }
  }
  // The hammer is held where it was laid: a tap in the first instant, before it moves.
  void StrikeFromLayout() {
    Tap();
    Frames(kStrokeFrames + 2);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  double speed;
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class DriveNailLevels : public DriveNail, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(DriveNailLevels, GenerateTheLevelsSpeedAndLimit) {
  const LevelRow row = GetParam();
  FixLevel(row.level);
  ASSERT_EQ(MINIGAME_001_GenerateGameData(P(), nullptr), 0);
  const MINIGAME_001_GAMEDATA* data = Data();
  ASSERT_EQ(*MINIGAME_001_GetGameDataSize(P(), nullptr), kDriveNailGameDataBytes);
  EXPECT_EQ(data->level, row.level);
  EXPECT_EQ(*MINIGAME_001_GetGameLevel(P(), nullptr), row.level);
  EXPECT_DOUBLE_EQ(data->hammerSpeed, row.speed);
  EXPECT_DOUBLE_EQ(*MINIGAME_001_GetGameTime(P(), nullptr), row.limit);
  EXPECT_EQ(std::memcmp(data, MINIGAME_001_GetGameDataBackup(P(), nullptr), kDriveNailGameDataBytes), 0);
  EXPECT_FALSE(Success()) << "only a hit wins";
}
INSTANTIATE_TEST_SUITE_P(Levels, DriveNailLevels,
                         ::testing::Values(LevelRow{1, 160.0, 2.8}, LevelRow{2, 200.0, 2.6}, LevelRow{3, 240.0, 2.4},
                                           LevelRow{4, 280.0, 2.2}, LevelRow{5, 320.0, 2.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Both boards get the same layout because the draws come in one order: nail height, the
// hammer's first direction, the hammer's height.
TEST_F(DriveNail, DrawsNailThenDirectionThenHammer) {
  constexpr unsigned kSeed = 4242u;
  FixLevel(2);
  ZrRandom::SharedObject()->Randomize(kSeed);
  ASSERT_EQ(MINIGAME_001_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(kSeed);
  const int nailY = VemoRandom_GetRandom(24, 206);
  const int state = VemoRandom_GetRandom(0, 1);
  const int hammerY = VemoRandom_GetRandom(15, 197);
  EXPECT_EQ(Data()->nailY, nailY);
  EXPECT_EQ(Data()->hammerState, state);
  EXPECT_EQ(Data()->hammerY, hammerY);
  EXPECT_EQ(Data()->hammerStartY, hammerY);
  EXPECT_EQ(Data()->nailX, 38.0);
  EXPECT_EQ(Data()->hammerX, 126.0);
  EXPECT_EQ(Data()->stateTime, 0.0);
}

// Over many seeds at every level, a round tapped at a random moment keeps nail and hammer on
// the board, and the stroke always ends at x 45 within the limit.
TEST_F(DriveNail, SeededRoundsStayOnTheBoardAndTheStrokeEnds) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 600; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      FixLevel(level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_001_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      ASSERT_GE(Data()->nailY, 24.0);
      ASSERT_LE(Data()->nailY, 206.0);
      MINIGAME_TIMEMANAGER_Start();
      const double limit = *MINIGAME_001_GetGameTime(P(), nullptr);
      const int frames = static_cast<int>(limit * 60.0);
      const int tapAt = static_cast<int>(seed % static_cast<unsigned>(frames - kStrokeFrames - 1));
      for (int f = 0; f < frames; ++f) {
        if (f == tapAt) Tap();
        Frames(1);
        ASSERT_GE(Data()->hammerY, 15.0);
        ASSERT_LE(Data()->hammerY, 197.0);
        ASSERT_GE(Data()->hammerX, 45.0);
        ASSERT_LE(Data()->hammerX + kDriveNailHammerBoxWidth, 240.0);
      }
      ASSERT_EQ(Data()->hammerState, DRIVENAIL_HAMMER_FINISHED);
      ASSERT_EQ(Data()->hammerX, 45.0);
    }
  }
  TakeSounds();
}

// ---- The hammer on its track ----------------------------------------------------------------

TEST_F(DriveNail, TheHammerTurnsAtTheTopAndTheBottomOfItsTrack) {
  Lay(100.0, 30.0, DRIVENAIL_HAMMER_UP, 5);  // 320 points a second
  Frames(3);                                  // 16 points a frame: y 14.0 at the third, past the top
  EXPECT_EQ(Data()->hammerState, DRIVENAIL_HAMMER_DOWN);
  EXPECT_EQ(Data()->hammerY, 15.0);
  EXPECT_EQ(Data()->hammerStartY, 15.0);
  EXPECT_DOUBLE_EQ(Data()->stateTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  Frames(3);
  EXPECT_NEAR(Data()->hammerY, 15.0 + 16.0, 1e-3);
  Lay(100.0, 195.0, DRIVENAIL_HAMMER_DOWN, 5);  // 200.3 at the first frame
  MINIGAME_TIMEMANAGER_Start();
  Frames(1);
  EXPECT_EQ(Data()->hammerState, DRIVENAIL_HAMMER_UP);
  EXPECT_EQ(Data()->hammerY, 197.0);
}

// ---- The strike -----------------------------------------------------------------------------

// The head's band (y + 5 to y + 30, truncated) meets the nail's (nail y to nail y + 15) or not;
// bands that only touch do not.
struct StrikeCase {
  const char* name;
  double nailY;
  double hammerY;
  bool hit;
};
std::ostream& operator<<(std::ostream& out, const StrikeCase& r) { return out << r.name; }
class DriveNailStrikes : public DriveNail, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(DriveNailStrikes, HitOrMissByTheBands) {
  const StrikeCase c = GetParam();
  Lay(c.nailY, c.hammerY);
  Tap();
  EXPECT_EQ(Data()->hammerState, DRIVENAIL_HAMMER_STRIKING);
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
  Frames(kStrokeFrames + 2);
  EXPECT_EQ(Success(), c.hit);
  EXPECT_EQ(Data()->nailX, c.hit ? -12.0 : 38.0);
  EXPECT_EQ(MINIGAME_001_Get(0)->nailHit, c.hit ? 1 : 0);
  EXPECT_EQ(Data()->hammerState, DRIVENAIL_HAMMER_FINISHED);
  EXPECT_EQ(Data()->hammerX, 45.0);
  EXPECT_EQ(Data()->hammerY, c.hammerY) << "the hammer does not move up or down while striking";
  // A hit rings once; a miss on every frame from x 95 (frame 5, x 92.7) down to x 45 (frame 13).
  const std::vector<int> sounds = TakeSounds();
  EXPECT_EQ(sounds, std::vector<int>(c.hit ? 1 : 9, kSoundHammer));
}
INSTANTIATE_TEST_SUITE_P(Bands, DriveNailStrikes,
                         ::testing::Values(StrikeCase{"HeadOnTheNail", 100.0, 90.0, true},
                                           StrikeCase{"HeadBandJustBelowTheNailsTop", 100.0, 71.0, true},
                                           StrikeCase{"HeadBandEndsOnTheNailsTop", 100.0, 70.0, false},
                                           StrikeCase{"TruncatedToEndOnTheNailsTop", 100.0, 70.9, false},
                                           StrikeCase{"HeadBandStartsJustAboveTheNailsFoot", 100.0, 109.9, true},
                                           StrikeCase{"HeadBandStartsAtTheNailsFoot", 100.0, 110.0, false},
                                           StrikeCase{"FarAbove", 200.0, 20.0, false}),
                         [](const ::testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.name); });

TEST_F(DriveNail, OneStrikeARound) {
  Lay(100.0, 20.0);  // a miss
  Tap();
  Frames(3);
  const double stamp = KeyStamp();
  Advance(0.1);
  Tap();  // while striking
  EXPECT_EQ(KeyStamp(), stamp);
  Frames(kStrokeFrames);
  ASSERT_EQ(Data()->hammerState, DRIVENAIL_HAMMER_FINISHED);
  Tap();  // after the stroke
  Frames(5);
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_EQ(Data()->hammerState, DRIVENAIL_HAMMER_FINISHED);
  EXPECT_EQ(Data()->hammerX, 45.0);
  EXPECT_FALSE(Success());
}

TEST_F(DriveNail, NoTapIsAFailure) {
  Lay(100.0, 90.0);
  Frames(150);
  EXPECT_FALSE(Success());
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_NE(Data()->hammerState, DRIVENAIL_HAMMER_STRIKING);
}

TEST_F(DriveNail, OnlyAFreshTouchOnItsOwnBoardStrikes) {
  Lay(100.0, 90.0);
  PressAt(360, kBoardTop + 150);  // the other half
  PressAt(120, 10);               // the top bar
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(100.0f, height - 150.0f));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(130.0f, height - 150.0f));
  MINIGAME_001_Touch(P(), nullptr);
  VemoTouch_Ended(ZrTemplatePoint2D<float>(130.0f, height - 150.0f));
  MINIGAME_001_Touch(P(), nullptr);
  EXPECT_EQ(Data()->hammerState, DRIVENAIL_HAMMER_UP);
  EXPECT_EQ(KeyStamp(), 0.0);
}

TEST_F(DriveNail, WithoutGameDataNothingHappens) {
  Tap();
  MINIGAME_001_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_001_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
