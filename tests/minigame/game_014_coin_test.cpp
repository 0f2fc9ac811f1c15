// Coin's own rules, driven through its operations with coins the test places.
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame014.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundInSlot = 40;
constexpr int kSoundFloor = 41;
constexpr int kSoundRim = 42;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Coin : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240614u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(14);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_014_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_014_GAMEDATA* Data() { return static_cast<MINIGAME_014_GAMEDATA*>(MINIGAME_014_GetGameData(P(), nullptr)); }
  // The position is read through the physics object, so Hold or a generation must have run before
  // X or Y is used.
  double X() { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&Data()->coin); }
  double Y() { return MINIGAME_PHYSICS_OBJECT_GetCurrentY(&Data()->coin); }

  // A coin held still at x on its rail (level 2).
  void Hold(double x) {
    // The zeroed block leaves the coin in its sliding state, but with no speed it stays where it
    // is put. A test can thus choose the exact drop point without timing its tap.
    MINIGAME_014_GAMEDATA block{};
    block.level = 2;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.coin, x, 40.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&block.coin, 1);
    ASSERT_EQ(MINIGAME_014_SetGameData(P(), &block), 0);
  }
  // The y is counted from the board's top edge, so a negative value lands in the top bar. Only the
  // touch is handled here; the fall needs Frames afterwards.
  void Tap(int x = 120, int y = 250) {
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_014_Touch(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_014_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  // Rises by 90 points per second a level, from 225 at level 1 to 585 at level 5.
  double speed;
  // In seconds, 1.5 plus 0.3 for each level: level 2 gives 2.1.
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class CoinLevels : public Coin, public ::testing::WithParamInterface<LevelRow> {};

// Over many seeds the coin starts on its rail at the level's speed; a whole round of sliding
// keeps it between x 0 and 175.
TEST_P(CoinLevels, SlideFasterForLongerAsTheLevelRises) {
  const LevelRow row = GetParam();
  EXPECT_DOUBLE_EQ(MINIGAME_014_LEVEL_Get(row.level).speed, row.speed);
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_014_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    ASSERT_EQ(Data()->level, row.level);
    ASSERT_EQ(Data()->state, COIN_SLIDING);
    ASSERT_GE(X(), 0.0);
    ASSERT_LE(X(), 175.0);
    ASSERT_EQ(Y(), 40.0);
    // The sign counts too: every coin sets off towards larger x, whatever its start.
    ASSERT_EQ(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&Data()->coin), row.speed);
  }
  EXPECT_DOUBLE_EQ(*MINIGAME_014_GetGameTime(P(), nullptr), row.limit);
  EXPECT_EQ(*MINIGAME_014_GetGameDataSize(P(), nullptr), kCoinGameDataBytes);
  EXPECT_FALSE(Success()) << "only the slot wins";
  // Generation ran many times without the clock being restarted, so the last coin's round gets a
  // fresh start before it is played.
  MINIGAME_TIMEMANAGER_Start();
  // 180 frames are 3 s, the longest limit of any level, so each level's whole round is covered. At
  // level 5 the coin travels about 1755 points in that time, some ten lengths of its rail, and
  // meets both ends repeatedly.
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1);
    ASSERT_GE(X(), 0.0);
    ASSERT_LE(X(), 175.0);
  }
}
INSTANTIATE_TEST_SUITE_P(Levels, CoinLevels,
                         ::testing::Values(LevelRow{1, 225, 1.8}, LevelRow{2, 315, 2.1}, LevelRow{3, 405, 2.4},
                                           LevelRow{4, 495, 2.7}, LevelRow{5, 585, 3.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(Coin, TheStartIsTheOnlyDrawAndTheLimitFollowsTheReceivedLevel) {
  FixLevel(4);
  ZrRandom::SharedObject()->Randomize(5u);
  ASSERT_EQ(MINIGAME_014_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(5u);
  // The replayed first draw must be the start x. An extra draw made before it would shift the
  // series and break the match.
  EXPECT_EQ(X(), VemoRandom_GetRandom(0, 175));
  // The level was fixed at 4, whose limit is 2.7 s, so reading 2.1 shows that the limit comes from
  // the block the player holds.
  Hold(0.0);  // a level-2 coin
  EXPECT_DOUBLE_EQ(*MINIGAME_014_GetGameTime(P(), nullptr), 2.1);
}

// ---- Dropping -----------------------------------------------------------------------------

// Where the coin's left edge is when it drops decides: in for 55 < x < 125, off the rim for
// 25 < x <= 55 or 125 <= x < 155, else past the box to the floor.
struct DropCase {
  double x;
  // The state expected once the fall is over. A coin on the floor keeps COIN_FALLING, so the test
  // tells it from one still on its way by its height.
  int state;
  // The complete list in order, so a second landing sound or one from another outcome fails the
  // case.
  std::vector<int> sounds;
};
std::ostream& operator<<(std::ostream& out, const DropCase& c) { return out << "x " << c.x; }
class CoinDrops : public Coin, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CoinDrops, TheSlotTheRimOrTheFloor) {
  const DropCase c = GetParam();
  Hold(c.x);
  // Two frames pass before the tap to show that a held coin does not drift: the later check of x
  // would notice it.
  Frames(2);
  Tap();
  EXPECT_EQ(Data()->state, COIN_FALLING);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  // One and a half seconds are enough for the fall from y 40 to the floor at 225, and for a bounce
  // to be under way.
  Frames(90);
  EXPECT_EQ(Data()->state, c.state);
  EXPECT_EQ(TakeSounds(), c.sounds);
  EXPECT_EQ(X(), c.x) << "it falls straight down";
  EXPECT_EQ(Success(), c.state == COIN_IN_SLOT);
  if (c.state == COIN_IN_SLOT) {
    // Y grows downwards, so 119 lies below the rail at 40 and well above the floor; the coin has
    // to stop there.
    EXPECT_EQ(Y(), 119.0);
  }
  if (c.state == COIN_FALLING) {
    EXPECT_EQ(Y(), 225.0) << "on the floor";
  }
  if (c.state == COIN_BOUNCED) {
    // A smaller y is higher up, so the coin is above 123 again after striking the rim and has not
    // dropped past the box.
    EXPECT_LT(Y(), 123.0);
    EXPECT_GT(Data()->bounceTime, 0.0);
  }
}
// The cases sit on both sides of each boundary: 25 and 26, 55 and 56, 124 and 125, 154 and 155.
// The two ends of the rail and the middle of the slot complete them.
INSTANTIATE_TEST_SUITE_P(Edges, CoinDrops,
                         ::testing::Values(DropCase{0, COIN_FALLING, {kSoundFloor}}, DropCase{25, COIN_FALLING, {kSoundFloor}},
                                           DropCase{26, COIN_BOUNCED, {kSoundRim}}, DropCase{55, COIN_BOUNCED, {kSoundRim}},
                                           DropCase{56, COIN_IN_SLOT, {kSoundInSlot}},
                                           DropCase{90, COIN_IN_SLOT, {kSoundInSlot}},
                                           DropCase{124, COIN_IN_SLOT, {kSoundInSlot}},
                                           DropCase{125, COIN_BOUNCED, {kSoundRim}}, DropCase{154, COIN_BOUNCED, {kSoundRim}},
                                           DropCase{155, COIN_FALLING, {kSoundFloor}},
                                           DropCase{175, COIN_FALLING, {kSoundFloor}}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names. The cast to int keeps out the decimal point that
                           // std::to_string would write for a double.
                           return "X" + std::to_string(static_cast<int>(info.param.x));
                         });

TEST_F(Coin, ASecondTapWhileTheCoinFallsDoesNothing) {
  Hold(90.0);
  Tap();
  // The clock has to move on before the second tap; otherwise an accepted tap would write the same
  // stamp and the comparison would prove nothing.
  Frames(3);
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  const double y = Y();
  Tap();
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp);
  EXPECT_EQ(Y(), y);
  EXPECT_EQ(Data()->state, COIN_FALLING);
}

TEST_F(Coin, TheSlidingCoinBouncesAtTheEnds) {
  Hold(170.0);
  // Restarts the held coin with a speed of 300 points per second. It is 5 points from the end at
  // 175 and moves 5 a frame, so three frames carry it to the end and back.
  MINIGAME_PHYSICS_OBJECT_START_Set(&Data()->coin, 170.0, 40.0, 300.0, 0.0, 0.0, 0.0, 0.0);
  Frames(3);
  EXPECT_LT(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&Data()->coin), 0.0);
  EXPECT_LE(X(), 175.0);
}

TEST_F(Coin, OnlyAFreshTouchOnItsOwnBoardDrops) {
  // At 90 the coin is above the slot and ready to drop, so a touch wrongly accepted would change
  // its state at once.
  Hold(90.0);
  Tap(360, 150);  // the other half
  Tap(120, -10);  // the top bar
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Moved(ZrTemplatePoint2D<float>(120.0f, height - 150.0f));
  MINIGAME_014_Touch(P(), nullptr);
  EXPECT_EQ(Data()->state, COIN_SLIDING);
}

TEST_F(Coin, WithoutGameDataNothingHappens) {
  // Hold was not called, so the tap and the frame must both do nothing when the player has no
  // block.
  Tap();
  MINIGAME_014_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_014_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
