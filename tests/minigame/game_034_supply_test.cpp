// Supply's own rules, driven through its operations with planes and islands the test places.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame034.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Drives the supply-dropping minigame by hand: a test generates a round or places a plane and an
// island, steps the clock frame by frame, and taps to let the load go. After the tap the load
// falls in the frame steps, and its landing sets the success flag, the drop state, the outcome and
// one sound. Generation is checked by repeating its random draws from the same seed. The clock
// matters beyond the movement, since the bomb's fuse and the end of the round are both measured
// from the start made in the fixture.
constexpr int kSoundDrop = 91;
constexpr int kSoundSuccess = 92;
constexpr int kSoundMissed = 93;
constexpr int kSoundBlast = 94;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr int kSeeds = 3000;
constexpr double kRoundSeconds = 3.0;

class Supply : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20241226u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(34);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_034_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_034_GAMEDATA* Data() { return static_cast<MINIGAME_034_GAMEDATA*>(MINIGAME_034_GetGameData(P(), nullptr)); }
  MINIGAME_034* Instance() { return MINIGAME_034_Get(0); }

  // A still plane whose load leaves it at `dropX`, over an island at islandX.
  void Place(int islandX, double dropX, bool bomb, double planeSpeed = 0.0) {
    // Zeroing the block leaves the drop state at the value the tests read as SUPPLY_DROP_NONE, so
    // a newly placed round has nothing falling.
    MINIGAME_034_GAMEDATA block{};
    // A bomb round gets level 5 because the level table allows bombs on levels 4 and 5 alone.
    block.level = bomb ? 5 : 1;
    block.islandX = islandX;
    block.bombRound = bomb ? 1 : 0;
    block.loadState = bomb ? SUPPLY_LOAD_BOMB : SUPPLY_LOAD_PARCEL;
    // The load leaves the plane at the plane's x plus the drop offset, so the offset is taken off
    // here to make the load start exactly at dropX.
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.plane, dropX - kSupplyDropOffsetX, kSupplyPlaneY, planeSpeed, 0.0, 0.0, 0.0,
                                      0.0);
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&block.plane, 1);
    ASSERT_EQ(MINIGAME_034_SetGameData(P(), &block), 0);
  }
  // The clock moves before the game does, so each step is processed at its new time.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_034_Process(P(), nullptr);
    }
  }
  // Frames until the load has landed (or the round would be over).
  void UntilLanded() {
    // The time limit ends the loop for a load that never lands. A caller must therefore look at
    // the drop state to learn which of the two happened.
    while (Data()->dropState == SUPPLY_DROP_FALLING && MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < kRoundSeconds) {
      Frames(1);
    }
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_034_Touch(P(), nullptr);
  }
  void Tap() { PressAt(120, kBoardTop + 150); }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Levels and generation -----------------------------------------------------------------

TEST_F(Supply, LevelTable) {
  const double speeds[] = {220.0, 240.0, 260.0, 280.0, 300.0};
  // The last two entries are 5 * level + 9, giving 29 and 34. A dice roll never gets down to -1,
  // which keeps bombs off levels 1 to 3.
  const int bombDice[] = {-1, -1, -1, 29, 34};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_DOUBLE_EQ(MINIGAME_034_LEVEL_Get(level).planeSpeed, speeds[level - 1]);
    EXPECT_EQ(MINIGAME_034_LEVEL_Get(level).bombDiceAtMost, bombDice[level - 1]);
  }
  // Levels beyond either end of the table use the nearest row: 0 reads as level 1 and 8 as level
  // 5.
  EXPECT_DOUBLE_EQ(MINIGAME_034_LEVEL_Get(0).planeSpeed, 220.0);
  EXPECT_DOUBLE_EQ(MINIGAME_034_LEVEL_Get(8).planeSpeed, 300.0);
}

// The island, the bomb dice from level 4 on, the direction dice, then the start x: replayed
// from the same seed, the draws give the same round.
TEST_F(Supply, GeneratesInTheGamesOrderAtEveryLevel) {
  for (int level = 1; level <= 5; ++level) {
    int bombs = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      FixLevel(level);
      ASSERT_EQ(MINIGAME_034_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      const MINIGAME_034_GAMEDATA d = *Data();
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      const int island = VemoRandom_GetRandom(0, 83);
      // The order of the && matters. Below level 4 it stops before rolling, so no bomb dice is
      // drawn and the next draw is the direction. Rolling first would shift the direction and the
      // start x on those levels.
      const bool bomb = level >= 4 && 5 * level + 9 >= VemoRandom_GetDice100();
      const bool leftwards = VemoRandom_GetDice100() < 50;
      const int x = VemoRandom_GetRandom(0, 240);
      ASSERT_EQ(*MINIGAME_034_GetGameDataSize(P(), nullptr), 200);
      ASSERT_EQ(d.level, level);
      ASSERT_DOUBLE_EQ(*MINIGAME_034_GetGameTime(P(), nullptr), kRoundSeconds);
      ASSERT_EQ(d.islandX, island);
      ASSERT_LE(d.islandX + kSupplyIslandWidth, kMinigameBoardWidth) << "the island lies on the board";
      ASSERT_EQ(d.bombRound, bomb ? 1 : 0);
      ASSERT_EQ(d.loadState, bomb ? SUPPLY_LOAD_BOMB : SUPPLY_LOAD_PARCEL);
      ASSERT_EQ(d.plane.currentX, x);
      ASSERT_EQ(d.plane.currentY, kSupplyPlaneY);
      // On level 5 this is 300 to the right or -300 to the left; the dice changes the sign and not
      // the size.
      ASSERT_EQ(d.plane.speedX, (leftwards ? -1 : 1) * (20.0 * level + 200.0));
      ASSERT_EQ(d.plane.reverseX, 1);
      ASSERT_EQ(d.dropState, SUPPLY_DROP_NONE);
      bombs += d.bombRound;
    }
    if (level < 4) {
      EXPECT_EQ(bombs, 0) << "level " << level;
    }
  }
}

// The plane flies, turning at -31 and 225, for a whole round from any start.
TEST_F(Supply, ThePlaneTurnsBetweenItsLimits) {
  for (int seed = 0; seed < 50; ++seed) {
    ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
    FixLevel(5);
    ASSERT_EQ(MINIGAME_034_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    Data()->bombRound = 0;  // a parcel round: the plane flies to the end
    Data()->loadState = SUPPLY_LOAD_PARCEL;
    // Each seed's flight starts its own round at time 0; otherwise the 50 flights would add up far
    // beyond one round.
    MINIGAME_TIMEMANAGER_Start();
    // Taken before the first step, so the check below shows that a turn flips the direction
    // without losing speed.
    const double speed = std::abs(Data()->plane.speedX);
    // 180 frames are three seconds, in which 300 points a second cover 900 points. The span from
    // -31 to 225 is 256 points wide, so each flight turns at least three times. A start drawn
    // above 225 must be brought inside by the first frame, because the limits are checked right
    // after it.
    for (int frame = 0; frame < 180; ++frame) {
      Frames(1);
      ASSERT_GE(Data()->plane.currentX, kSupplyPlaneLeftmost);
      ASSERT_LE(Data()->plane.currentX, kSupplyPlaneRightmost);
      ASSERT_EQ(std::abs(Data()->plane.speedX), speed);
    }
  }
}

// ---- Landing -------------------------------------------------------------------------------

struct LandingCase {
  // Also used as the test's name, so it must be unique and made of letters, digits or underscores.
  const char* name;
  bool bomb;
  double dropX;  // the island lies from x 40 to 90
  bool wins;
  int dropState;
  int outcome;
  int sound;
};
std::ostream& operator<<(std::ostream& out, const LandingCase& c) { return out << c.name; }
class SupplyLandings : public Supply, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(SupplyLandings, AreJudgedOnceWhereTheyLand) {
  const LandingCase k = GetParam();
  Place(40, k.dropX, k.bomb);
  // The plane has no speed here, so these frames move the clock but not the point of the drop.
  Frames(6);
  Tap();
  // Taking the drop sound now leaves just the landing sound for the later comparison.
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundDrop});
  EXPECT_EQ(Data()->loadState, SUPPLY_LOAD_DROPPED);
  UntilLanded();
  // The height is compared exactly: the load must be set on the ground, not left wherever its last
  // step carried it.
  EXPECT_EQ(Data()->load.currentY, kSupplyGround);
  EXPECT_EQ(Data()->load.currentX, k.dropX);
  EXPECT_EQ(Success(), k.wins);
  EXPECT_EQ(Data()->dropState, k.dropState);
  EXPECT_EQ(Instance()->outcome, k.outcome);
  EXPECT_EQ(TakeSounds(), std::vector<int>{k.sound});
  Frames(30);  // lying there changes nothing and plays nothing more
  EXPECT_EQ(Success(), k.wins);
  EXPECT_EQ(Data()->dropState, k.dropState);
  EXPECT_TRUE(TakeSounds().empty());
}
// The cases sit on both sides of each border and fit a load 15 points wide. A parcel wins when it
// lies wholly on the island: from 75 it reaches 90, from 76 it reaches 91. A bomb wins when it
// lies wholly off it: from 25 it reaches 40 and just clears the shore, from 26 it reaches 41 and
// touches.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupplyLandings,
    ::testing::Values(
        LandingCase{"ParcelAtTheLeftShore", false, 40, true, SUPPLY_DROP_ON_ISLAND, SUPPLY_OUTCOME_SUCCESS, kSoundSuccess},
        LandingCase{"ParcelAtTheRightShore", false, 75, true, SUPPLY_DROP_ON_ISLAND, SUPPLY_OUTCOME_SUCCESS, kSoundSuccess},
        LandingCase{"ParcelOverTheLeftEdge", false, 39, false, SUPPLY_DROP_IN_SEA, SUPPLY_OUTCOME_PARCEL_MISSED, kSoundMissed},
        LandingCase{"ParcelOverTheRightEdge", false, 76, false, SUPPLY_DROP_IN_SEA, SUPPLY_OUTCOME_PARCEL_MISSED, kSoundMissed},
        LandingCase{"BombInTheSea", true, 150, true, SUPPLY_DROP_IN_SEA, SUPPLY_OUTCOME_SUCCESS, kSoundSuccess},
        LandingCase{"BombJustOffTheLeftShore", true, 25, true, SUPPLY_DROP_IN_SEA, SUPPLY_OUTCOME_SUCCESS, kSoundSuccess},
        LandingCase{"BombGrazingTheIsland", true, 26, false, SUPPLY_DROP_ON_ISLAND, SUPPLY_OUTCOME_BOMB_ON_ISLAND, kSoundBlast},
        LandingCase{"BombOnTheIsland", true, 60, false, SUPPLY_DROP_ON_ISLAND, SUPPLY_OUTCOME_BOMB_ON_ISLAND, kSoundBlast}),
    [](const ::testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

// A parcel keeps an eighth of the plane's speed as it falls, braked by its parachute; a bomb
// falls straight at 300 points a second.
TEST_F(Supply, TheLoadLeavesThePlaneWithItsDrift) {
  Place(40, 100, false, -240.0);
  Frames(3);
  const double planeX = Data()->plane.currentX;
  Tap();
  EXPECT_EQ(Data()->load.currentX, planeX + kSupplyDropOffsetX);
  // An eighth of -240; the sign carries over, so a load from a plane flying left drifts left.
  EXPECT_EQ(Data()->load.speedX, -30.0);
  EXPECT_EQ(Data()->load.speedY, kSupplyLoadSpeedY);
  EXPECT_EQ(Data()->load.gravityY, kSupplyParachuteBrake);
  // Placing a new round while the parcel is still falling replaces the whole block, so this tap
  // drops a fresh load.
  Place(40, 100, true);
  Tap();
  EXPECT_EQ(Data()->load.gravityY, 0.0);
}

TEST_F(Supply, ABombLeftAboardBlowsUpThePlaneAtTwoAndAHalfSeconds) {
  Place(40, 150, true, 240.0);
  while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < kSupplyBombFuse - kFrame / 2) Frames(1);
  // The half frame in the loop's limit makes it stop on the frame nearest the fuse, however the
  // sum of frame times is rounded. The bomb must still be aboard on that frame and be gone on the
  // next.
  EXPECT_EQ(Data()->loadState, SUPPLY_LOAD_BOMB);
  Frames(1);
  EXPECT_EQ(Data()->loadState, SUPPLY_LOAD_BLOWN);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundBlast});
  // Still flying at 240 points a second, the plane would move 80 points in the 20 frames below, so
  // an unchanged x shows that it stopped.
  const double wreckX = Data()->plane.currentX;
  Tap();
  Frames(20);
  EXPECT_EQ(Data()->dropState, SUPPLY_DROP_NONE) << "nothing left to drop";
  EXPECT_EQ(Data()->plane.currentX, wreckX) << "the wreck stays";
  EXPECT_FALSE(Success());
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Supply, OnlyTheFirstFreshTapOnTheBoardDrops) {
  Place(40, 60, false);
  PressAt(240 + 120, kBoardTop + 150);  // the other half
  PressAt(120, 10);                     // the top bar
  EXPECT_EQ(Data()->dropState, SUPPLY_DROP_NONE);
  // Taps outside the player's board must not count as key presses either.
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  Tap();
  // The load has to be on its way before the second tap, or starting the fall again would not show
  // in its height.
  Frames(5);
  const double y = Data()->load.currentY;
  TakeSounds();
  Tap();
  // A tap alone moves nothing, since movement happens in the frame steps. Any change in height
  // would mean the load had been dropped again.
  EXPECT_EQ(Data()->load.currentY, y);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Supply, AParcelDroppedTooLateIsStillFallingWhenTheRoundEnds) {
  Place(40, 60, false);
  while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < 2.5) Frames(1);
  // Half a second is left, too short for a parcel to reach the ground.
  Tap();
  UntilLanded();
  // The loop ended by the clock. A load in the air when time runs out has no outcome, so the round
  // is not won.
  EXPECT_EQ(Data()->dropState, SUPPLY_DROP_FALLING);
  EXPECT_FALSE(Success());
}

TEST_F(Supply, WithoutGameDataNothingHappens) {
  Tap();
  MINIGAME_034_Process(P(), nullptr);
  MINIGAME_034_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  // The data pointer is null until a round is placed or generated, so tests must do one of these
  // before they read through Data().
  EXPECT_EQ(MINIGAME_034_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
