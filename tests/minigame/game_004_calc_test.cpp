// Calc's own rules, driven through its operations with problems the test sets.
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame004.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Plays Calc for player 0: a sum is shown with several answer buttons, and the first button tapped
// decides the round. Lay puts up a fixed problem through the game's data setter, and PressButton
// taps the middle of a button through its touch handler. The choice is kept in the game's own
// state, apart from the problem's data, so a new round needs a fresh initialize as well as a new
// problem. The generator is tested twice: against ranges written out here, and against a replay of
// its random draws.
constexpr int kSoundRight = 20;
constexpr int kSoundWrong = 21;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Calc : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240614u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(4);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_004_Initialize(P(), nullptr), 0);
    // Clears the key stamps to 0.0, the value that later shows no tap was accepted.
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_004_GAMEDATA* Data() { return static_cast<MINIGAME_004_GAMEDATA*>(MINIGAME_004_GetGameData(P(), nullptr)); }
  // 3 + 4 with the answer 7 on button `correct`.
  void Lay(int correct) {
    MINIGAME_004_GAMEDATA block{};
    block.level = 1;
    block.operation = CALC_ADD;
    block.a = 3;
    block.b = 4;
    // None of the four fillers is 7, so replacing one with the answer leaves a single right
    // button: with `correct` 2 the buttons read 5, 6, 7, 9. The index has to stay below
    // kCalcButtons.
    const int values[kCalcButtons] = {5, 6, 8, 9};
    for (int i = 0; i < kCalcButtons; ++i) block.buttons[i].value = values[i];
    block.buttons[correct].value = 7;
    block.buttons[correct].correct = 1;
    ASSERT_EQ(MINIGAME_004_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_004_Touch(P(), nullptr);
  }
  void PressButton(int i) {
    const VemoRect& b = kMinigameAnswerButtons4[i];
    // Button rectangles are measured from the board's top left corner. The left board starts at x
    // 0, so just the vertical offset is added.
    PressAt(b.x + b.width / 2, kBoardTop + b.y + b.height / 2);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

// ---- Data generation ----------------------------------------------------------------------

// The level's problems as the rules give them: the operations, each operand as {factor, low,
// high}, and the limit.
struct Operand {
  int factor, low, high;
  // The number must be a multiple of the factor, and the multiple must lie in the range. For {10,
  // 1, 9}, 30 passes as 3 times 10 and 35 does not. An empty entry has factor 0 and must not be
  // asked, as the remainder would divide by zero.
  bool Holds(int v) const { return v % factor == 0 && v / factor >= low && v / factor <= high; }
};
struct LevelRow {
  int level;
  int opLow, opHigh;
  // Indexed by the operation's number, then by A or B. Operations a level does not use are left
  // empty.
  Operand operands[4][2];
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class CalcLevels : public Calc, public ::testing::WithParamInterface<LevelRow> {};

int Solve(int op, int a, int b) {
  switch (op) {
    case CALC_ADD: return a + b;
    case CALC_SUBTRACT: return a - b;
    case CALC_MULTIPLY: return a * b;
    // Division is whole-number division and drops a remainder, so callers rely on A being a
    // multiple of B.
    default: return a / b;
  }
}

TEST_P(CalcLevels, GenerateTheLevelsProblemsAndFairButtons) {
  const LevelRow row = GetParam();
  int correctAt[kCalcButtons] = {};
  bool sawOperation[4] = {};
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    FixLevel(row.level);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_004_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_004_GAMEDATA* d = Data();
    ASSERT_EQ(d->level, row.level);
    // These two checks must come before the operation is used as an index: they stop the test
    // before it reads outside the tables or asks an empty operand.
    ASSERT_GE(d->operation, row.opLow);
    ASSERT_LE(d->operation, row.opHigh);
    sawOperation[d->operation] = true;
    ASSERT_TRUE(row.operands[d->operation][0].Holds(d->a)) << d->a;
    ASSERT_TRUE(row.operands[d->operation][1].Holds(d->b)) << d->b;
    if (d->operation == CALC_DIVIDE) {
      // Without this the truncated quotient would pass as the right answer to a problem that has
      // none in whole numbers.
      ASSERT_EQ(d->a % d->b, 0) << "a division comes out even";
    }
    const int answer = Solve(d->operation, d->a, d->b);
    // The ranges keep subtraction from going below zero: level 1 takes at most 5 from at least 5,
    // and level 4 at most 50 from at least 51.
    ASSERT_GE(answer, 0);
    int corrects = 0;
    for (int i = 0; i < kCalcButtons; ++i) {
      const MINIGAME_004_BUTTON& b = d->buttons[i];
      // The combined value is zero when all three bytes are zero.
      ASSERT_EQ(b.reserved[0] | b.reserved[1] | b.reserved[2], 0);
      if (b.correct) {
        ++corrects;
        ++correctAt[i];
        ASSERT_EQ(b.value, answer);
        continue;
      }
      ASSERT_NE(b.value, answer);
      ASSERT_GE(b.value, 0);
      ASSERT_LE(b.value, 9999);
      // Wrong answers stay close enough to be plausible: within 10 at level 1, within 50 at level
      // 5.
      ASSERT_LE(std::abs(b.value - answer), 10 * row.level);
    }
    ASSERT_EQ(corrects, 1);
    ASSERT_EQ(std::memcmp(d, MINIGAME_004_GetGameDataBackup(P(), nullptr), kCalcGameDataBytes), 0);
  }
  for (int op = row.opLow; op <= row.opHigh; ++op) EXPECT_TRUE(sawOperation[op]) << "operation " << op;
  // With 2000 seeds and four places, each should hold the answer about 500 times; 400 leaves room
  // for chance but catches a favoured button.
  for (int i = 0; i < kCalcButtons; ++i) EXPECT_GT(correctAt[i], 400) << "the answer on button " << i;
  EXPECT_EQ(*MINIGAME_004_GetGameDataSize(P(), nullptr), kCalcGameDataBytes);
  EXPECT_EQ(*MINIGAME_004_GetGameLevel(P(), nullptr), row.level);
  EXPECT_DOUBLE_EQ(*MINIGAME_004_GetGameTime(P(), nullptr), row.limit);
  EXPECT_FALSE(Success());
}
INSTANTIATE_TEST_SUITE_P(
    Levels, CalcLevels,
    ::testing::Values(
        LevelRow{1, 0, 1, {{{1, 1, 9}, {1, 1, 9}}, {{1, 5, 9}, {1, 1, 5}}, {}, {}}, 2.5},
        LevelRow{2, 0, 1, {{{1, 10, 99}, {1, 1, 9}}, {{1, 10, 99}, {1, 1, 9}}, {}, {}}, 3.0},
        LevelRow{3, 0, 2, {{{1, 100, 999}, {1, 1, 9}}, {{1, 100, 999}, {1, 1, 9}}, {{1, 10, 99}, {10, 1, 9}}, {}}, 3.5},
        LevelRow{4, 0, 2, {{{1, 10, 99}, {1, 10, 99}}, {{1, 51, 99}, {1, 10, 50}}, {{11, 1, 9}, {1, 1, 9}}, {}}, 4.0},
        LevelRow{5, 2, 3, {{}, {}, {{1, 10, 99}, {1, 1, 9}}, {{4, 25, 249}, {1, 4, 4}}}, 4.5}),
    [](const ::testing::TestParamInfo<LevelRow>& info) { return "Level" + std::to_string(info.param.level); });

// Both boards get the same problem because the draws come in one order: the operation, A, B,
// the right answer's button, then each other button's value until it fits. A division's B of a
// single value is no draw.
TEST_F(Calc, DrawsInTheGamesOrder) {
  for (int level : {1, 4, 5}) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      FixLevel(level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_004_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      ZrRandom::SharedObject()->Randomize(seed);
      // The ranges are read from the game's own table, so this test checks the order of draws
      // alone; CalcLevels checks the ranges.
      const MINIGAME_004_LEVEL& plan = MINIGAME_004_LEVEL_Get(level);
      const int op = VemoRandom_GetRandom(plan.operationLow, plan.operationHigh);
      const MINIGAME_004_OPERAND& oa = plan.operands[op][0];
      const MINIGAME_004_OPERAND& ob = plan.operands[op][1];
      const int a = oa.factor * VemoRandom_GetRandom(oa.low, oa.high);
      const int b = ob.low == ob.high ? ob.factor * ob.low : ob.factor * VemoRandom_GetRandom(ob.low, ob.high);
      const int answer = Solve(op, a, b);
      const int correct = VemoRandom_GetRandom(0, 3);
      ASSERT_EQ(Data()->operation, op);
      ASSERT_EQ(Data()->a, a);
      ASSERT_EQ(Data()->b, b);
      ASSERT_EQ(Data()->buttons[correct].correct, 1);
      for (int i = 0; i < kCalcButtons; ++i) {
        // The right button takes its value from the answer and uses no draw, so drawing for it
        // here would shift the buttons after it.
        if (i == correct) continue;
        int v = answer;
        do {
          // Rejected values use up draws too, so the loop has to refuse the same ones as the game.
          // With answer 3 at level 1 the range is -7 to 13, and a draw of -2 or 3 is thrown away
          // and repeated.
          v = VemoRandom_GetRandom(answer - 10 * level, answer + 10 * level);
        } while (v < 0 || v > 9999 || v == answer);
        ASSERT_EQ(Data()->buttons[i].value, v) << "button " << i;
      }
    }
  }
}

// ---- Answering ----------------------------------------------------------------------------

TEST_F(Calc, TheRightButtonWinsAndAWrongOneLoses) {
  for (int correct = 0; correct < kCalcButtons; ++correct) {
    for (int tapped = 0; tapped < kCalcButtons; ++tapped) {
      SCOPED_TRACE("answer " + std::to_string(correct) + " tapped " + std::to_string(tapped));
      // Without this the choice from the pass before would still stand, and the new tap would be
      // ignored.
      ASSERT_EQ(MINIGAME_004_Initialize(P(), nullptr), 0);  // a fresh round
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      Lay(correct);
      // Moves the clock off the previous stamp, so the stamp check below can be met just by this
      // tap.
      Advance(0.1);
      PressButton(tapped);
      EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
      EXPECT_EQ(MINIGAME_004_Get(0)->answered, 1);
      EXPECT_EQ(MINIGAME_004_Get(0)->chosen, tapped);
      EXPECT_EQ(Success(), tapped == correct);
      EXPECT_EQ(TakeSounds(), std::vector<int>{tapped == correct ? kSoundRight : kSoundWrong});
    }
  }
}

TEST_F(Calc, OnlyTheFirstChosenButtonCounts) {
  // The second tap goes to the right button, so if it counted, the loss would visibly turn into a
  // win.
  Lay(2);
  PressButton(0);
  ASSERT_FALSE(Success());
  TakeSounds();
  const double stamp = KeyStamp();
  // A renewed stamp would now differ from the saved one.
  Advance(0.1);
  PressButton(2);
  EXPECT_FALSE(Success());
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_EQ(MINIGAME_004_Get(0)->chosen, 0);
}

TEST_F(Calc, ATapBesideTheButtonsChoosesNothing) {
  Lay(1);
  PressAt(120, kBoardTop + 150);  // the gap between the two columns
  PressAt(60, kBoardTop + 60);    // the problem
  PressAt(60, kBoardTop + 177);   // the gap between the two rows
  PressAt(360, kBoardTop + 150);  // the other half, where button 1 would be on a right board
  EXPECT_EQ(MINIGAME_004_Get(0)->answered, 0);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(KeyStamp(), 0.0);
  // The misplaced taps must not use up the one choice: the right button still wins after them.
  PressButton(1);
  EXPECT_TRUE(Success());
}

TEST_F(Calc, OnlyAFreshTouchAnswers) {
  // The touch lies on the right answer's button, so accepting it by mistake would set the success
  // flag.
  Lay(0);
  const VemoRect& b = kMinigameAnswerButtons4[0];
  const float height = engine::Director::shared()->getWinSize().height;
  const float x = static_cast<float>(b.x + 20);
  // Buttons are measured from the top while touch positions count from the bottom, so the height
  // is flipped.
  const float y = height - static_cast<float>(kBoardTop + b.y + 20);
  VemoTouch_Begin(ZrTemplatePoint2D<float>(x, y));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(x + 30.0f, y));
  MINIGAME_004_Touch(P(), nullptr);
  // Lifting the finger is tried as well, since a choice is made when a touch begins and not when
  // it ends.
  VemoTouch_Ended(ZrTemplatePoint2D<float>(x + 30.0f, y));
  MINIGAME_004_Touch(P(), nullptr);
  EXPECT_EQ(MINIGAME_004_Get(0)->answered, 0);
  EXPECT_FALSE(Success());
}

TEST_F(Calc, WithoutGameDataNothingHappens) {
  // No problem has been laid, so the tap lands where a button would be but finds a null data
  // pointer.
  PressButton(0);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_004_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
