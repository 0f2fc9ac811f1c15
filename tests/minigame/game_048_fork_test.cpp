// Fork's own rules, driven through its operations with tables the test lays out.
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame048.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundStab = 127;
constexpr int kSoundBomb = 128;
// Top of player 0's board on the screen, added to a board y before pressing.
constexpr int kBoardTop = 23;

// One thing on the table. For a bean, x is the left end of its band: at 100 it covers 100 to 117.
struct Item {
  int kind;
  double x;
};

// Drives the operations of game 48 directly for player 0. Lay puts items and a fork on the table,
// a tap starts a stab, and Frames moves the clock and processes each step until the fork is up
// again. Picked food, bombs and the win are then read from the block, the instance and the success
// flag.
class Fork : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(48u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // places the boards by the hand
    MINIGAME_BASE_GAMEID_Set(48);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_048_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_048_GAMEDATA* Data() { return static_cast<MINIGAME_048_GAMEDATA*>(MINIGAME_048_GetGameData(P(), nullptr)); }
  // Needs a block to be laid or generated first, as it reads the fork inside it.
  double ForkX() { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&Data()->fork); }
  double ForkY() { return MINIGAME_PHYSICS_OBJECT_GetCurrentY(&Data()->fork); }

  // A table of items and a fork standing still at x (speed 0 until the test sets one).
  void Lay(std::vector<Item> items, double forkX, double speed = 0.0) {
    MINIGAME_048_GAMEDATA block{};
    block.level = 3;
    // The direction flag has to agree with the sign of the speed, and a fork standing still counts
    // as going right.
    block.rightwards = speed >= 0.0;
    // A y of -30 is the raised position that a stab leaves from and returns to.
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.fork, forkX, -30.0, speed, 0.0, 0.0, 0.0, 0.0);
    int food = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      block.items[i] = {FORK_ITEM_ON_TABLE, items[i].kind, items[i].x, 0, 0};
      // Bombs do not count towards the goal: the round is won once each food item has been picked.
      if (items[i].kind != FORK_ITEM_BOMB) ++food;
    }
    block.toPick = food;
    ASSERT_EQ(MINIGAME_048_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_048_Touch(P(), nullptr);
  }
  // Where the tap lands does not steer the stab, which goes down at the fork's own x.
  void Tap() { PressAt(120, kBoardTop + 150); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_048_Process(P(), nullptr);
    }
  }
  // A stab from where the fork stands, played until it has risen again.
  void StabAndRise() {
    Tap();
    MINIGAME_048_Process(P(), nullptr);
    // Down and up take 0.2 s each, and 13 frames are enough for one way, so 30 cover both with
    // some to spare.
    Frames(30);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// A level lays as many items as its number, and each further item adds half a second to the limit.
struct LevelRow {
  int level;
  int items;
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class ForkLevels : public Fork, public ::testing::WithParamInterface<LevelRow> {};

// Over thousands of seeds the layout always ends, keeps its items on the table and apart, and
// never has more bombs than food (none on level 1).
TEST_P(ForkLevels, TheLayoutAlwaysEndsWithItsItemsApart) {
  const LevelRow row = GetParam();
  EXPECT_EQ(MINIGAME_048_LEVEL_Get(row.level).bombChance, 3 * row.level + 9);
  // Indexed by item kind. Two items must be at least half the sum of their entries apart, in whole
  // points: 18 for two beans, 27 for two tomatoes, 22 for a bean and a tomato.
  const int spacing[] = {18, 27, 27};
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_048_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_048_GAMEDATA* data = Data();
    ASSERT_EQ(*MINIGAME_048_GetGameDataSize(P(), nullptr), kForkGameDataBytes);
    ASSERT_DOUBLE_EQ(*MINIGAME_048_GetGameTime(P(), nullptr), row.limit);
    const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->fork);
    ASSERT_GE(x, 26.0);
    ASSERT_LE(x, 194.0);
    // The flag and the sign of the speed must tell the same direction, at 320 points a second
    // either way.
    ASSERT_EQ(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&data->fork), data->rightwards ? 320.0 : -320.0);
    int food = 0;
    int bombs = 0;
    for (int i = 0; i < kForkItemSlots; ++i) {
      const MINIGAME_048_ITEM& item = data->items[i];
      // Slots past the level's count have to stay empty, so the loop runs over the whole table.
      if (i >= row.items) {
        ASSERT_EQ(item.state, FORK_ITEM_NONE);
        continue;
      }
      ASSERT_EQ(item.state, FORK_ITEM_ON_TABLE);
      ASSERT_GE(item.x, 50.0);
      ASSERT_LE(item.x, 170.0);
      (item.kind == FORK_ITEM_BOMB ? bombs : food) += 1;
      // Checked after each item, not just at the end. For the first item it means food, which is
      // why level 1, with a single item, has no bomb.
      ASSERT_LE(bombs, food) << "seed " << seed;
      for (int j = 0; j < i; ++j) {
        const MINIGAME_048_ITEM& other = data->items[j];
        ASSERT_GE(std::abs(static_cast<int>(item.x - other.x)), (spacing[item.kind] + spacing[other.kind]) / 2)
            << "seed " << seed;
      }
    }
    ASSERT_EQ(data->toPick, food);
    ASSERT_FALSE(Success());
  }
}
INSTANTIATE_TEST_SUITE_P(Levels, ForkLevels,
                         ::testing::Values(LevelRow{1, 1, 3.0}, LevelRow{2, 2, 3.5}, LevelRow{3, 3, 4.0},
                                           LevelRow{4, 4, 4.5}, LevelRow{5, 5, 5.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// The draws in the game's order: the sweep's dice, the fork's x, then per item (the bomb dice
// once there is food) the kind and the x.
TEST_F(Fork, DrawsInTheGamesOrder) {
  FixLevel(1);
  ZrRandom::SharedObject()->Randomize(5u);
  ASSERT_EQ(MINIGAME_048_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(5u);
  // Level 1 makes four draws in all. Its only item comes while there is no food yet, so no bomb
  // dice is thrown before its kind.
  const bool leftwards = VemoRandom_GetDice100() < 50;
  const double x = VemoRandom_GetRandom(26, 194);
  const int kind = VemoRandom_GetRandom(0, 1);
  const double itemX = VemoRandom_GetRandom(50, 170);
  EXPECT_EQ(Data()->rightwards, leftwards ? 0 : 1);
  EXPECT_EQ(ForkX(), x);
  EXPECT_EQ(Data()->items[0].kind, kind);
  EXPECT_EQ(Data()->items[0].x, itemX);
}

TEST_F(Fork, ATapStabsDownAndBackUpTakingTheFoodUnderTheTines) {
  // From 95 the tines cover 97 to 117, which takes in the bean at 100 but not the tomato at 150.
  Lay({{FORK_ITEM_BEAN, 100.0}, {FORK_ITEM_TOMATO, 150.0}}, 95.0);
  Tap();
  EXPECT_EQ(Data()->forkState, FORK_STATE_STABBING);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundStab});
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  Frames(13);  // 40 points at 200 a second take 0.2 s
  ASSERT_EQ(Data()->forkState, FORK_STATE_RISING);
  // The stab ends exactly 40 points below -30, and the food is taken there, as the fork turns.
  EXPECT_EQ(ForkY(), 10.0);
  EXPECT_EQ(Data()->items[0].state, FORK_ITEM_ON_FORK);
  // The item keeps its distance from the fork, 100 - 95 = 5, so it can be placed relative to the
  // fork that carries it.
  EXPECT_EQ(Data()->items[0].offset, 5);
  EXPECT_EQ(Data()->items[1].state, FORK_ITEM_ON_TABLE);
  EXPECT_EQ(Data()->pickedCount, 1);
  // The list of picked items holds slot numbers, so the 0 is the first item laid.
  EXPECT_EQ(Data()->picked[0], 0);
  EXPECT_FALSE(Success());
  Frames(13);
  EXPECT_EQ(Data()->forkState, FORK_STATE_SWEEPING);
  EXPECT_EQ(ForkY(), -30.0);
  EXPECT_EQ(ForkX(), 95.0) << "the stab went straight down and up";
}

TEST_F(Fork, PickingTheLastFoodWinsAndOneStabCanTakeTwo) {
  // Tines from 102 to 122 overlap both beans, whose bands are 100 to 117 and 118 to 135.
  Lay({{FORK_ITEM_BEAN, 100.0}, {FORK_ITEM_BEAN, 118.0}}, 100.0);
  StabAndRise();
  EXPECT_EQ(Data()->pickedCount, 2);
  EXPECT_TRUE(Success());
}

// The tines (20 wide from fork x + 2) must overlap the item's band; touching is not enough.
struct ReachCase {
  double forkX;
  bool picked;
};
std::ostream& operator<<(std::ostream& out, const ReachCase& c) { return out << "fork at " << c.forkX; }
class ForkReach : public Fork, public ::testing::WithParamInterface<ReachCase> {};
TEST_P(ForkReach, ABeansBandIs17Wide) {
  Lay({{FORK_ITEM_BEAN, 100.0}}, GetParam().forkX);
  StabAndRise();
  EXPECT_EQ(Data()->items[0].state, GetParam().picked ? FORK_ITEM_ON_FORK : FORK_ITEM_ON_TABLE);
  EXPECT_EQ(Success(), GetParam().picked);
}
// Either side of both edges, for a bean from 100 to 117. At 78 the tines end at 100 and merely
// touch it, and at 79 they reach 101. At 114 they start at 116, still on the bean, and at 115 they
// start at 117, where it ends.
INSTANTIATE_TEST_SUITE_P(Edges, ForkReach,
                         ::testing::Values(ReachCase{78.0, false}, ReachCase{79.0, true}, ReachCase{114.0, true},
                                           ReachCase{115.0, false}));

TEST_F(Fork, ABombUnderTheTinesBlowsUpAndStopsEverything) {
  // The bomb is tested before the bean after it, which stays on the table.
  Lay({{FORK_ITEM_TOMATO, 60.0}, {FORK_ITEM_BOMB, 100.0}, {FORK_ITEM_BEAN, 119.0}}, 100.0);
  // Success is set by hand first, so the check below shows that the bomb takes it away.
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 1);
  StabAndRise();
  EXPECT_EQ(Data()->forkState, FORK_STATE_BLOWN_UP);
  EXPECT_EQ(Data()->items[1].state, FORK_ITEM_BLOWN_UP);
  // The bean at 119 is within the tines' 102 to 122. It is spared because the testing of items
  // ends at the bomb.
  EXPECT_EQ(Data()->items[2].state, FORK_ITEM_ON_TABLE);
  EXPECT_EQ(MINIGAME_048_Get(0)->blownUp, 1);
  EXPECT_FALSE(Success());
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundStab, kSoundBomb}));
  EXPECT_EQ(ForkY(), 10.0) << "the fork stays where the bomb went off";
  Tap();
  EXPECT_TRUE(TakeSounds().empty()) << "no more stabs";
}

TEST_F(Fork, TheForkBouncesBetweenItsLimitsAndTapsDuringAStabAreIgnored) {
  Lay({{FORK_ITEM_BEAN, 60.0}}, 180.0, 320.0);
  // Three frames at 320 points a second would carry the fork 16 points, to 196. It is held at the
  // limit of 194 and turned round.
  Frames(3);
  EXPECT_EQ(ForkX(), 194.0);
  EXPECT_EQ(Data()->rightwards, 0);
  Frames(3);
  EXPECT_LT(ForkX(), 194.0);
  Tap();
  TakeSounds();
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  // The next tap falls on the way down and the one after it on the way up. Neither may play a
  // sound or change the key stamp.
  Frames(3);
  Tap();
  Frames(12);
  Tap();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp);
  Frames(12);
  EXPECT_EQ(Data()->forkState, FORK_STATE_SWEEPING);
  // The sweep's direction outlives the stab, though the fork stood still sideways meanwhile.
  EXPECT_LT(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&Data()->fork), 0.0) << "it sweeps on leftwards";
}

TEST_F(Fork, WithoutGameDataNothingHappens) {
  // With no block laid, touch, process and draw have to do nothing.
  Tap();
  MINIGAME_048_Process(P(), nullptr);
  MINIGAME_048_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
