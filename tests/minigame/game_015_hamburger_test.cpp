// Hamburger's own rules, driven through its operations with orders the test writes.
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame015.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Checks how a round of stacking fillings to order is generated, played and judged. The fixture
// prepares a one-player round, and a test then generates an order from a seed or writes one with
// Order. Press and PressAt turn a button or a board position into a touch for the game, while
// Frames moves the clock on and lets the game process each step. Results are read from the live
// game data, the success flag, the key stamps and the sounds since the last TakeSounds.
constexpr int kSoundButton = 43;
constexpr int kSoundBuilt = 44;
constexpr int kSoundWrong = 45;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Hamburger : public MinigameBench {
 protected:
  // Player, mode and game id are in place before Initialize; the clock and the key stamps start
  // afresh after it. The closing TakeSounds empties the record, so a test's first TakeSounds
  // returns nothing from the setup.
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240615u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(15);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_015_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_015_GAMEDATA* Data() { return static_cast<MINIGAME_015_GAMEDATA*>(MINIGAME_015_GetGameData(P(), nullptr)); }

  // order[0] is the bottom filling. The block starts zeroed, so the stack is empty and nothing is
  // in the air. The list has to fit the block's array; six is the longest order generated here. A
  // failed ASSERT leaves this helper but not the test that called it.
  void Order(const std::vector<int>& order, int level = 3) {
    MINIGAME_015_GAMEDATA block{};
    block.level = level;
    block.orderCount = static_cast<int>(order.size());
    for (size_t i = 0; i < order.size(); ++i) block.order[i] = order[i];
    ASSERT_EQ(MINIGAME_015_SetGameData(P(), &block), 0);
  }
  // x and y are relative to the board, and kBoardTop moves y to the screen: (120, 100) is touched
  // at (120, 123).
  void PressAt(int x, int y) {
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_015_Touch(P(), nullptr);
  }
  // The ingredient doubles as the index of its button, so the ingredient constants must follow the
  // order of kMinigameAnswerButtons3.
  void Press(int ingredient) {
    const VemoRect& b = kMinigameAnswerButtons3[ingredient];
    PressAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_015_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  // Adding the active flags gives a count as long as each is 0 or 1. It needs a data block,
  // because Data() is null until one is set.
  int Flying() {
    int n = 0;
    for (const MINIGAME_015_FLYING& f : Data()->flying) n += f.active;
    return n;
  }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  int layers;
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class HamburgerLevels : public Hamburger, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(HamburgerLevels, OrderLevelPlusOneFillingsNeverTheSameTwiceInARow) {
  const LevelRow row = GetParam();
  // The seeds are fixed, so a failure repeats from run to run, and ASSERT stops at the first bad
  // order instead of reporting up to 2000 of them.
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_015_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_015_GAMEDATA* data = Data();
    ASSERT_EQ(data->level, row.level);
    ASSERT_EQ(data->orderCount, row.layers);
    for (int i = 0; i < data->orderCount; ++i) {
      ASSERT_GE(data->order[i], 0);
      ASSERT_LE(data->order[i], 2);
      if (i > 0) {
        ASSERT_NE(data->order[i], data->order[i - 1]) << "seed " << seed;
      }
    }
    ASSERT_EQ(data->stackCount, 0);
    ASSERT_EQ(data->finished, HAMBURGER_PLAYING);
  }
  EXPECT_DOUBLE_EQ(*MINIGAME_015_GetGameTime(P(), nullptr), row.limit);
  EXPECT_EQ(*MINIGAME_015_GetGameDataSize(P(), nullptr), kHamburgerGameDataBytes);
  EXPECT_FALSE(Success());
}
INSTANTIATE_TEST_SUITE_P(Levels, HamburgerLevels,
                         ::testing::Values(LevelRow{1, 2, 2.5}, LevelRow{2, 3, 2.8}, LevelRow{3, 4, 2.8},
                                           LevelRow{4, 5, 3.1}, LevelRow{5, 6, 3.1}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Seeding twice with the same value replays the generator's draws, so this loop must draw exactly
// as often and in the same order. Draws of 2, 2, 0 give the fillings 2, 0, with the second 2
// thrown away. FixLevel comes before the seeding, which keeps anything it might draw out of the
// comparison.
TEST_F(Hamburger, DrawsEachFillingAgainWhileItMatchesTheOneBelow) {
  FixLevel(5);
  ZrRandom::SharedObject()->Randomize(8u);
  ASSERT_EQ(MINIGAME_015_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(8u);
  // -1 matches no filling, so the first draw is kept whatever it is.
  int below = -1;
  for (int i = 0; i < 6; ++i) {
    int filling = 0;
    do {
      filling = VemoRandom_GetRandom(0, 2);
    } while (filling == below);
    EXPECT_EQ(Data()->order[i], filling) << "place " << i;
    below = filling;
  }
}

// ---- Building -----------------------------------------------------------------------------

TEST_F(Hamburger, TheWholeOrderBottomFirstWins) {
  Order({HAMBURGER_TOMATO, HAMBURGER_MEAT, HAMBURGER_LETTUCE});
  Press(HAMBURGER_TOMATO);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundButton});
  EXPECT_EQ(Data()->stackCount, 1);
  EXPECT_EQ(Flying(), 1);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  Frames(13);  // past 0.2 s: landed
  EXPECT_EQ(Flying(), 0);
  Press(HAMBURGER_MEAT);
  EXPECT_FALSE(Success());
  Press(HAMBURGER_LETTUCE);
  EXPECT_TRUE(Success());
  EXPECT_EQ(Data()->finished, HAMBURGER_BUILT);
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundButton, kSoundButton, kSoundBuilt}));
  // The tomato landed during the 13 frames; no frame has passed since the other two were pressed,
  // so both are still in the air.
  EXPECT_EQ(Flying(), 2);
  Press(HAMBURGER_MEAT);
  EXPECT_TRUE(TakeSounds().empty()) << "a finished hamburger takes no more";
  EXPECT_EQ(Data()->stackCount, 3);
}

TEST_F(Hamburger, TheFirstWrongFillingLandsOnTheStackAndLoses) {
  Order({HAMBURGER_TOMATO, HAMBURGER_MEAT, HAMBURGER_LETTUCE});
  Press(HAMBURGER_TOMATO);
  TakeSounds();
  Press(HAMBURGER_LETTUCE);
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundButton, kSoundWrong}));
  EXPECT_EQ(Data()->finished, HAMBURGER_WRONG);
  EXPECT_EQ(Data()->stackCount, 2);
  EXPECT_EQ(Data()->stack[1], HAMBURGER_LETTUCE) << "shown on the stack";
  // The tomato is still flying, as no frame has run, and the wrong lettuce adds no flight of its
  // own.
  EXPECT_EQ(Flying(), 1) << "only the right one flies";
  Press(HAMBURGER_MEAT);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_FALSE(Success());
}

TEST_F(Hamburger, TapsBesideTheButtonsDoNothing) {
  Order({HAMBURGER_TOMATO, HAMBURGER_MEAT});
  PressAt(81, 205);   // between two buttons
  PressAt(120, 100);  // the stacks
  PressAt(120, 240);  // below the buttons
  PressAt(300, 205);  // the other half
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->stackCount, 0);
  // A stamp still at 0.0 shows that no press was recorded, which the silence alone would not
  // prove.
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
}

// Order is deliberately not called, so touching and processing both have to cope with a missing
// block. Flying can't be used here, since it reads through Data().
TEST_F(Hamburger, WithoutGameDataNothingHappens) {
  Press(HAMBURGER_MEAT);
  MINIGAME_015_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_015_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
