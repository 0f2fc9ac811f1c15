// Jigsaw's own rules, driven through its operations with shuffles the test lays out.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame052.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Checks a picture cut into five strips that is solved by swapping two rows at a time. One tap
// picks a row up and a second on another row starts a swap; Process ends it after 0.3 s, with the
// strips exchanged, and sets the win once every row shows its own number. Lay gives a chosen
// shuffle, TapRow and TapAt send touches, and Frames runs the clock. The tests read rows and
// picked row from the game's block, but the state of play from what MINIGAME_052_Get returns.
constexpr int kSoundCatch = 138;
constexpr int kSoundSolved = 139;
constexpr int kBoardTop = 23;

class Jigsaw : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(52u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // places the boards by the hand
    MINIGAME_BASE_GAMEID_Set(52);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_052_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }
  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_052_GAMEDATA* Data() { return static_cast<MINIGAME_052_GAMEDATA*>(MINIGAME_052_GetGameData(P(), nullptr)); }
  int State() { return MINIGAME_052_Get(0)->state; }
  // Row k shows strips[k].
  void Lay(std::array<int, 5> strips) {
    MINIGAME_052_GAMEDATA block{};
    block.level = 2;
    block.picture = 1;
    // A solved picture has strip k in row k, so {1, 0, 2, 3, 4} is one swap of rows 0 and 1 away
    // from done.
    for (int k = 0; k < kJigsawRows; ++k) block.rows[k].strip = strips[k];
    block.pickedRow = kJigsawNoRow;
    ASSERT_EQ(MINIGAME_052_SetGameData(P(), &block), 0);
  }
  void TapAt(int y) {
    const float height = engine::Director::shared()->getWinSize().height;
    VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - static_cast<float>(kBoardTop + y)));
    MINIGAME_052_Touch(P(), nullptr);
  }
  // Rows are 52 points high from y 10, so row 3 is tapped at 10 + 156 + 26 = 192, and the last row
  // ends at 270.
  void TapRow(int k) { TapAt(10 + 52 * k + 26); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_052_Process(P(), nullptr);
    }
  }
  std::array<int, 5> Strips() {
    std::array<int, 5> s{};
    for (int k = 0; k < kJigsawRows; ++k) s[k] = Data()->rows[k].strip;
    return s;
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

TEST_F(Jigsaw, EveryShuffleIsAPermutationWithTheFirstTwoStripsOutOfPlace) {
  for (int level = 1; level <= 5; ++level) {
    EXPECT_NEAR(MINIGAME_052_LEVEL_Get(level).gameTime, 7.0 - 0.4 * level, 1e-12);
    for (unsigned seed = 1; seed <= 2000; ++seed) {
      ZrRandom::SharedObject()->Randomize(seed);
      FixLevel(level);
      ASSERT_EQ(MINIGAME_052_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      const MINIGAME_052_GAMEDATA* data = Data();
      ASSERT_EQ(*MINIGAME_052_GetGameDataSize(P(), nullptr), kJigsawGameDataBytes);
      ASSERT_NEAR(*MINIGAME_052_GetGameTime(P(), nullptr), 7.0 - 0.4 * level, 1e-12);
      ASSERT_GE(data->picture, 0);
      ASSERT_LE(data->picture, 3);
      ASSERT_EQ(data->pickedUp, 0);
      ASSERT_EQ(data->pickedRow, kJigsawNoRow);
      // Five strips from 0 to 4 with none seen twice make a permutation; the array starts afresh
      // for each seed.
      bool seen[5] = {};
      for (int k = 0; k < kJigsawRows; ++k) {
        const int strip = data->rows[k].strip;
        ASSERT_GE(strip, 0);
        ASSERT_LT(strip, 5);
        ASSERT_FALSE(seen[strip]);
        seen[strip] = true;
        ASSERT_EQ(data->rows[k].swapping, 0);
      }
      // With strip 0 kept out of row 0, no shuffle can start solved.
      ASSERT_NE(data->rows[0].strip, 0) << "seed " << seed;
      ASSERT_NE(data->rows[1].strip, 1) << "seed " << seed;
      ASSERT_FALSE(Success());
    }
  }
}

TEST_F(Jigsaw, DrawsThePictureThenARowPerStripInTheGamesOrder) {
  FixLevel(3);
  ZrRandom::SharedObject()->Randomize(8u);
  ASSERT_EQ(MINIGAME_052_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(8u);
  EXPECT_EQ(Data()->picture, VemoRandom_GetRandom(0, 3));
  // Free rows are marked -1, since 0 is a real strip number.
  int expected[5] = {-1, -1, -1, -1, -1};
  for (int strip = 0; strip < 5; ++strip) {
    int row = 0;
    do {
      // A refused row costs one more draw: strip 0 may not take row 0, nor strip 1 row 1, and a
      // taken row is refused too. Strips 2 to 4 accept whatever row is free, their own included.
      row = VemoRandom_GetRandom(0, 4);
    } while (expected[row] != -1 || (strip < 2 && row == strip));
    expected[row] = strip;
  }
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Data()->rows[k].strip, expected[k]) << "row " << k;
}

TEST_F(Jigsaw, PickingUpAndSwappingSlidesTheStripsInThreeTenthsOfASecond) {
  Lay({1, 0, 2, 3, 4});
  TapRow(0);
  EXPECT_EQ(Data()->pickedUp, 1);
  EXPECT_EQ(Data()->pickedRow, 0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundCatch});
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  Frames(3);
  TapRow(1);
  EXPECT_EQ(State(), JIGSAW_STATE_SWAPPING);
  EXPECT_EQ(Data()->pickedUp, 0);
  EXPECT_EQ(Data()->rows[0].swapping, 1);
  EXPECT_EQ(Data()->rows[0].partner, 1);
  EXPECT_EQ(Data()->rows[1].partner, 0);
  EXPECT_TRUE(TakeSounds().empty());
  TapRow(3);
  EXPECT_EQ(Data()->pickedUp, 0) << "taps during the swap are ignored";
  // 17 frames are about 0.283 s and 19 about 0.317 s, on either side of the 0.3 s slide.
  Frames(17);
  EXPECT_EQ(State(), JIGSAW_STATE_SWAPPING);
  EXPECT_FALSE(Success());
  Frames(2);
  EXPECT_EQ(State(), JIGSAW_STATE_SOLVED);
  EXPECT_EQ(Strips(), (std::array<int, 5>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Data()->rows[0].swapping, 0);
  EXPECT_EQ(Data()->rows[1].swapping, 0);
  EXPECT_TRUE(Success());
  // The catch sound comes when the strips settle, not when the swap begins, and the solved sound
  // follows it.
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundCatch, kSoundSolved}));
  TapRow(2);
  EXPECT_EQ(Data()->pickedUp, 0) << "a solved picture takes no more taps";
}

TEST_F(Jigsaw, ASwapThatLeavesStripsOutOfPlaceIsNoWin) {
  // Swapping rows 0 and 1 brings strip 0 home, but strips 2 and 1 still lie in rows 1 and 2, so
  // play returns to idle.
  Lay({2, 0, 1, 3, 4});
  TapRow(0);
  TapRow(1);
  Frames(20);
  EXPECT_EQ(State(), JIGSAW_STATE_IDLE);
  EXPECT_EQ(Strips(), (std::array<int, 5>{0, 2, 1, 3, 4}));
  EXPECT_FALSE(Success());
}

// Taps that put the strip down: the same row again, the strip below the rows; the margin above
// the rows is row 0.
struct DropCase {
  const char* name;
  int y;  // board point of the second tap
  // True if the tap puts the strip down, false if it starts a swap.
  bool down;
};
std::ostream& operator<<(std::ostream& out, const DropCase& c) { return out << c.name; }
class JigsawTaps : public Jigsaw, public ::testing::WithParamInterface<DropCase> {};
TEST_P(JigsawTaps, TheSecondTap) {
  Lay({1, 0, 2, 3, 4});
  TapRow(1);
  TakeSounds();
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  Advance(0.1);
  // Row 1 is in hand and covers y 62 to 114, so 82 is the same row. 275 and 296 lie below the end
  // of the rows at 270, and 3, above the first row, counts as row 0 and swaps.
  TapAt(GetParam().y);
  EXPECT_EQ(Data()->pickedUp, 0);
  // The picked row is cleared at once even when a swap begins; the partner fields of the two rows
  // carry the pair from then on.
  EXPECT_EQ(Data()->pickedRow, kJigsawNoRow);
  EXPECT_EQ(State(), GetParam().down ? JIGSAW_STATE_IDLE : JIGSAW_STATE_SWAPPING);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_GT(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp) << "stamped in every case";
}
INSTANTIATE_TEST_SUITE_P(Taps, JigsawTaps,
                         ::testing::Values(DropCase{"SameRow", 10 + 52 + 20, true}, DropCase{"BelowTheRows", 275, true},
                                           DropCase{"BottomOfTheBoard", 296, true},
                                           DropCase{"MarginAboveIsRowZero", 3, false}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(Jigsaw, ATapBelowTheRowsWithNothingPickedUpPicksNothing) {
  Lay({1, 0, 2, 3, 4});
  TapAt(280);
  EXPECT_EQ(Data()->pickedUp, 0);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Jigsaw, WithoutGameDataNothingHappens) {
  TapRow(0);
  MINIGAME_052_Process(P(), nullptr);
  // With no shuffle laid, Draw must cope without a block just as Touch and Process do.
  MINIGAME_052_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
