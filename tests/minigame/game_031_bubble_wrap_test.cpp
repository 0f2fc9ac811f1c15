// Bubble wrap's own rules, driven through its operations with sheets the test lays out.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Minigames/Minigame031.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundPop = 84;
constexpr int kSoundTack = 85;
constexpr int kBoardTop = 23;  // player 0 plays the left board

// Each test takes the same path: SetUp starts player 0's round, Lay or the game's own generator
// supplies a sheet, the press helpers feed touches in, and the results are read back from the
// sheet, the instance, the sound list and the key stamp.
class BubbleWrap : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240631u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(31);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_031_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Drops any sounds left from the setup, so a test's first TakeSounds holds only what its own
    // presses caused.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_031* I() { return MINIGAME_031_Get(0); }
  MINIGAME_031_GAMEDATA* Data() { return static_cast<MINIGAME_031_GAMEDATA*>(MINIGAME_031_GetGameData(P(), nullptr)); }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }

  // A sheet of the given states by bubble, the rest burst.
  void Lay(std::map<int, int> states) {
    // Zeroing the block leaves every unnamed bubble burst, because BUBBLE_BURST is zero;
    // DrawsTheCountThenEachKindAndPlace relies on the same value for its empty places.
    MINIGAME_031_GAMEDATA block{};
    block.level = 2;
    for (const auto& entry : states) {
      block.states[entry.first] = entry.second;
      // Only whole bubbles count towards left, since tacks need no popping. A sheet with whole
      // bubbles 2 and 12 and tacks 8 and 13 gets left = 2.
      if (entry.second == BUBBLE_WHOLE) ++block.left;
    }
    ASSERT_EQ(MINIGAME_031_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    // Gives every press a time of its own, so an unchanged key stamp proves that the press was not
    // accepted.
    Advance(kFrame);
    BeginTouchAt(x, y);
    MINIGAME_031_Touch(P(), nullptr);
  }
  void PressBubble(int i) {
    // Boxes are relative to the board, so y needs the board's top added while x is used as it is.
    // Half the size aims at the middle, well away from the edges.
    PressAt(kBubbleBoxes[i].x + kBubbleSize / 2, kBoardTop + kBubbleBoxes[i].y + kBubbleSize / 2);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

TEST_F(BubbleWrap, TheLevelTableTheLimitAndTheSheet) {
  // The limit grows by 0.2 s a level from 2.7 s, so level 3 gives 3.1 s.
  const double limits[] = {2.7, 2.9, 3.1, 3.3, 3.5};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(MINIGAME_031_LEVEL_Get(level).low, 2 * level + 2);
    EXPECT_EQ(MINIGAME_031_LEVEL_Get(level).tackChance, 3 * level + 9);
    FixLevel(level);
    ASSERT_EQ(MINIGAME_031_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    EXPECT_NEAR(*MINIGAME_031_GetGameTime(P(), nullptr), limits[level - 1], 1e-12);
  }
  // Levels outside 1 to 5 take the nearest row: 0 reads as level 1 and 6 as level 5.
  EXPECT_EQ(MINIGAME_031_LEVEL_Get(0).low, 4);
  EXPECT_EQ(MINIGAME_031_LEVEL_Get(6).low, 12);
  EXPECT_EQ(I()->lastTouched, -1);
  EXPECT_EQ(std::memcmp(I()->boxes, kBubbleBoxes, sizeof kBubbleBoxes), 0);
  EXPECT_EQ(kBubbleBoxes[4].x, 41);
  EXPECT_EQ(kBubbleBoxes[13].y, 194);
  EXPECT_EQ(*MINIGAME_031_GetGameDataSize(P(), nullptr), 64);
  EXPECT_EQ(std::memcmp(MINIGAME_031_GetGameDataBackup(P(), nullptr), Data(), 64), 0);
}

// Draws in the game's order: the count, then each marked bubble's tack dice (not the first's)
// and its place, redrawn while taken.
TEST_F(BubbleWrap, DrawsTheCountThenEachKindAndPlace) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    FixLevel(4);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_031_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    // Restarting the same seed replays the game's numbers, so the draws below must match its order
    // and count exactly; one extra draw would shift all that follow.
    ZrRandom::SharedObject()->Randomize(seed);
    int expected[kBubbleCount] = {};
    int left = 0;
    // Level 4 marks 2 * 4 + 2 = 10 bubbles or one more, and its tack chance below is 3 * 4 + 9 =
    // 21.
    const int marked = VemoRandom_GetRandom(10, 11);
    for (int m = 0; m < marked; ++m) {
      // The m > 0 test must come first: it short-circuits, so the first bubble uses up no dice.
      const bool tack = m > 0 && 21 >= VemoRandom_GetDice100();
      left += tack ? 0 : 1;
      int place = 0;
      // This ends because at most 11 of the 14 places are ever taken.
      do {
        place = VemoRandom_GetRandom(0, 13);
      } while (expected[place] != BUBBLE_BURST);
      expected[place] = tack ? BUBBLE_TACK : BUBBLE_WHOLE;
    }
    EXPECT_EQ(Data()->left, left);
    for (int i = 0; i < kBubbleCount; ++i) EXPECT_EQ(Data()->states[i], expected[i]) << "bubble " << i;
  }
}

// Thousands of sheets at every level: the marked count, at least one whole bubble, and popping
// every whole one (avoiding the tacks) wins.
TEST_F(BubbleWrap, SeededSheetsAreWonByPoppingEveryWholeBubble) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
      ASSERT_EQ(MINIGAME_031_Initialize(P(), nullptr), 0);
      // All rounds share one fixture, so a win left from the previous seed would trip the check
      // before the first pop.
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      FixLevel(level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_031_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      int marked = 0;
      int whole = 0;
      for (int s : Data()->states) {
        ASSERT_TRUE(s == BUBBLE_BURST || s == BUBBLE_WHOLE || s == BUBBLE_TACK);
        marked += s != BUBBLE_BURST;
        whole += s == BUBBLE_WHOLE;
      }
      ASSERT_GE(marked, 2 * level + 2);
      ASSERT_LE(marked, 2 * level + 3);
      ASSERT_GE(whole, 1) << "the first marked bubble is always whole";
      ASSERT_EQ(Data()->left, whole);
      for (int i = 0; i < kBubbleCount; ++i) {
        if (Data()->states[i] == BUBBLE_WHOLE) {
          // Checked before each pop, so success may come only with the last whole bubble.
          ASSERT_FALSE(Success());
          PressBubble(i);
        }
      }
      ASSERT_EQ(Data()->left, 0);
      ASSERT_TRUE(Success()) << "seed " << seed << " level " << level;
    }
  }
}

TEST_F(BubbleWrap, ATackAfterTheLastPopStillLosesAndEndsInput) {
  Lay({{2, BUBBLE_WHOLE}, {8, BUBBLE_TACK}, {12, BUBBLE_WHOLE}, {13, BUBBLE_TACK}});
  PressBubble(2);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundPop});
  EXPECT_EQ(Data()->states[2], BUBBLE_BURST);
  EXPECT_FALSE(Success());
  PressBubble(12);
  EXPECT_TRUE(Success());
  TakeSounds();
  PressBubble(8);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundTack});
  EXPECT_FALSE(Success());
  EXPECT_EQ(I()->failed, 1);
  EXPECT_EQ(I()->lastTouched, 8);
  EXPECT_EQ(Data()->states[8], BUBBLE_TACK) << "the tack stays in its bubble";
  // Taken after the tack on 8, so the press on 13 a frame later would change it if input were
  // still open.
  const double stamp = KeyStamp();
  PressBubble(13);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_EQ(I()->lastTouched, 8);
}

// A burst bubble takes the touch (and the last-touched mark) without a sound; between the
// bubbles, above the sheet and on the other board nothing happens. Boxes are half-open.
TEST_F(BubbleWrap, BurstBubblesAndGapsDoNothing) {
  Lay({{0, BUBBLE_WHOLE}, {1, BUBBLE_WHOLE}});
  PressBubble(5);
  EXPECT_EQ(I()->lastTouched, 5);
  // A burst bubble makes no sound but still stamps the key, unlike the misses below.
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
  const double stamp = KeyStamp();
  for (const auto& p : {std::pair<int, int>{57, 60}, {30, 30}, {30, 240}, {260, 60}}) {
    PressAt(p.first, kBoardTop + p.second);
  }
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_EQ(I()->lastTouched, 5);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->left, 2);
  PressAt(14, kBoardTop + 44);  // the corner of bubble 0
  EXPECT_EQ(Data()->states[0], BUBBLE_BURST);
  PressAt(70, kBoardTop + 86);  // the gap just left of bubble 1, then bubble 1
  EXPECT_EQ(Data()->states[1], BUBBLE_WHOLE);
  // Bubble 1's box starts at x 71: 70 misses and 71 pops it, which brings left to 0 and wins.
  PressAt(71, kBoardTop + 86);
  EXPECT_EQ(Data()->states[1], BUBBLE_BURST);
  EXPECT_TRUE(Success());
}

}  // namespace
}  // namespace minigame_test
