// Sign's own rules, driven through its operations with equations the test writes.
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Minigames/Minigame033.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Drives the sign-choosing minigame for player 0 on the left board, with no screen or real input.
// A test either has the game generate an equation from a fixed seed or writes one straight into
// the game data, then taps a button and compares the result. That result shows in three places
// that have to agree: the player's success flag, the instance's answer and chosen button, and the
// sounds played. The fixture clears the flag, starts the round clock and empties the sounds before
// each test body runs.
constexpr int kSoundRight = 89;
constexpr int kSoundWrong = 90;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr int kSeeds = 3000;

class Sign : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    // A fixed seed keeps runs repeatable; tests that loop over seeds seed again before each
    // generation.
    ZrRandom::SharedObject()->Randomize(20241225u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(33);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_033_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Throws away sounds made during setup, because the tests compare the whole list of sounds and
    // not just its last entry.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_033_GAMEDATA* Data() { return static_cast<MINIGAME_033_GAMEDATA*>(MINIGAME_033_GetGameData(P(), nullptr)); }
  MINIGAME_033* Instance() { return MINIGAME_033_Get(0); }

  // The braces fill the struct by position: level, operator, left number, right number, result.
  // Write(0, 5, 3, 8) therefore states 5 + 3 = 8. A failed ASSERT in here leaves this helper
  // alone, and the calling test goes on.
  void Write(int op, int a, int b, int c, int level = 1) {
    MINIGAME_033_GAMEDATA block{level, op, a, b, c};
    ASSERT_EQ(MINIGAME_033_SetGameData(P(), &block), 0);
  }
  // The level has to be fixed before generating, because the generate call is handed no level.
  void Generate(int level) {
    FixLevel(level);
    ASSERT_EQ(MINIGAME_033_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_033_Touch(P(), nullptr);
  }
  // Button rectangles are relative to the board. The left board starts at x 0, so the tap needs
  // the board's offset in y and none in x.
  void PressButton(int button) {
    const VemoRect& b = kMinigameAnswerButtons4[button];
    PressAt(b.x + b.width / 2, kBoardTop + b.y + b.height / 2);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  // The stamp stays at 0.0 until a tap is accepted, so 0.0 serves as "no key yet" in the tests.
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

// ---- Levels and generation -----------------------------------------------------------------

struct LevelRow {
  int level;
  int maxLeft;
  int maxRight;
};
// GoogleTest prints a failing parameter through this operator. It finds it by the argument's type,
// so it must stay in the same namespace as the struct.
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class SignLevels : public Sign, public ::testing::WithParamInterface<LevelRow> {};

// Every equation holds, keeps its numbers in their ranges and fields, and the generation ends.
TEST_P(SignLevels, EquationsHoldAndFitTheirFields) {
  const LevelRow row = GetParam();
  EXPECT_EQ(MINIGAME_033_LEVEL_Get(row.level).maxLeft, row.maxLeft);
  EXPECT_EQ(MINIGAME_033_LEVEL_Get(row.level).maxRight, row.maxRight);
  std::set<int> ops;
  for (int seed = 0; seed < kSeeds; ++seed) {
    // Seeding inside the loop makes each round independent of those before it, so a reported seed
    // can be replayed by itself.
    ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
    Generate(row.level);
    const MINIGAME_033_GAMEDATA d = *Data();
    // Five fields of four bytes each; a new field in the block breaks this check.
    ASSERT_EQ(*MINIGAME_033_GetGameDataSize(P(), nullptr), 20);
    ASSERT_EQ(d.level, row.level);
    ASSERT_EQ(*MINIGAME_033_GetGameLevel(P(), nullptr), row.level);
    ASSERT_DOUBLE_EQ(*MINIGAME_033_GetGameTime(P(), nullptr), 3.0);
    ASSERT_TRUE(MINIGAME_033_OperatorFits(d.op, d.left, d.right, d.result)) << "seed " << seed;
    ops.insert(d.op);
    ASSERT_LE(d.left, row.maxLeft);
    ASSERT_LE(d.right, row.maxRight);
    // Integer division gives the smallest number with as many digits as the maximum: 9 gives 1, 99
    // gives 10, 999 gives 100. The tighter floors of 2 and 3 further down matter on the levels
    // whose maximum is 9.
    ASSERT_GE(d.right, row.maxRight / 10 + 1);
    ASSERT_GE(d.result, 0);
    ASSERT_LT(d.left, 1000) << "three cells";
    // The largest product, 999 * 999 = 998001, just fits.
    ASSERT_LT(d.result, 1000000) << "six cells";
    if (d.op == SIGN_OPERATOR_PLUS || d.op == SIGN_OPERATOR_TIMES) {
      ASSERT_GE(d.left, row.maxLeft / 10 + 1);
      // From level 2 on the floor above already rules out 1 and 4, since the left number is at
      // least 10 there. This check has its effect on level 1.
      ASSERT_TRUE(d.left != 1 && d.left != 4) << "seed " << seed;
      ASSERT_GE(d.right, 3);
    } else {
      ASSERT_GE(d.left, 2);
      ASSERT_GE(d.right, 2);
    }
    if (d.op == SIGN_OPERATOR_DIVIDED) {
      // The division is checked by multiplying back, because C++ integer division would also
      // accept an equation with a remainder.
      ASSERT_EQ(d.left, d.right * d.result) << "exact";
      ASSERT_GE(d.result, 2);
      ASSERT_GE(d.left, 2 * d.right);
    }
    // Generating a round must leave the success flag cleared by the fixture alone.
    EXPECT_FALSE(Success());
  }
  EXPECT_EQ(ops.size(), 4u);
}
INSTANTIATE_TEST_SUITE_P(Levels, SignLevels,
                         ::testing::Values(LevelRow{1, 9, 9}, LevelRow{2, 99, 9}, LevelRow{3, 99, 99},
                                           LevelRow{4, 999, 99}, LevelRow{5, 999, 999}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           // GoogleTest accepts letters, digits and underscores in these names,
                           // and they must be unique, hence "Level3" rather than the text printed
                           // for the row.
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(Sign, LevelsOutsideTheTableTakeTheNearest) {
  // Each check uses the column that tells the end levels apart: a left maximum of 9 occurs on
  // level 1 alone and a right maximum of 999 on level 5 alone. A left maximum of 999 would not
  // tell level 5 from level 4.
  EXPECT_EQ(MINIGAME_033_LEVEL_Get(0).maxLeft, 9);
  EXPECT_EQ(MINIGAME_033_LEVEL_Get(9).maxRight, 999);
}

// Minus and division draw both numbers afresh without the first draw's exclusions, so a
// level-1 left number of 4 does appear there (never in a sum or a product); a product on
// level 5 reaches six digits.
TEST_F(Sign, RedrawsForMinusAndDivisionMayShowALeftFour) {
  std::set<int> opsWithLeftFour;
  for (int seed = 0; seed < kSeeds; ++seed) {
    ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
    Generate(1);
    if (Data()->left == 4) opsWithLeftFour.insert(Data()->op);
  }
  // Comparing whole sets checks both directions: minus and division must each show a left 4 at
  // least once, as in 4 - 2 = 2 or 4 / 2 = 2, and plus and times must not.
  EXPECT_EQ(opsWithLeftFour, (std::set<int>{SIGN_OPERATOR_MINUS, SIGN_OPERATOR_DIVIDED}));
  bool sixDigits = false;
  for (int seed = 0; seed < kSeeds && !sixDigits; ++seed) {
    ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
    Generate(5);
    // Only a product can get this far, as the largest sum is 999 + 999 = 1998.
    sixDigits = Data()->result >= 100000;
  }
  EXPECT_TRUE(sixDigits);
}

// The draws come in the game's order: the operator, A and B with their first redraws, then the
// operator's own redraws.
TEST_F(Sign, DrawsInTheGamesOrder) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    Generate(1);
    const MINIGAME_033_GAMEDATA got = *Data();
    // Rewinds the generator so the test can make the same draws by hand. One draw too many, too
    // few or out of turn would shift the numbers after it.
    ZrRandom::SharedObject()->Randomize(seed);
    const int op = VemoRandom_GetRandom(0, 3);
    int a = 0;
    int b = 0;
    int c = 0;
    // Rejected values use up draws too. Both loops run even for minus and division, which throw
    // these numbers away, because the generator must stand at the same place when their own
    // redraws begin.
    do a = VemoRandom_GetRandom(1, 9); while (a == 1 || a == 4);
    do b = VemoRandom_GetRandom(1, 9); while (b <= 2);
    if (op == 0) c = a + b;
    if (op == 2) c = a * b;
    if (op == 1) {
      // Both numbers are redrawn together; keeping one of them would change the sequence.
      do {
        a = VemoRandom_GetRandom(1, 9);
        b = VemoRandom_GetRandom(1, 9);
      } while (a - b < 0 || a < 2 || b < 2);
      c = a - b;
    }
    if (op == 3) {
      do {
        a = VemoRandom_GetRandom(1, 9);
        b = VemoRandom_GetRandom(1, 9);
        // When b is 1, c keeps its earlier value, which does no harm because the loop condition
        // rejects that pair through b < 2.
        if (b != 1 && a != 0) c = a / b;
      } while (a < 2 * b || a < 2 || b < 2 || b * c < 2);
      // Rebuilding a from the truncated quotient makes the division exact: a drawn 9 and 2 give c
      // = 4, and a becomes 8.
      a = b * c;
    }
    EXPECT_EQ(got.op, op) << "seed " << seed;
    EXPECT_EQ(got.left, a) << "seed " << seed;
    EXPECT_EQ(got.right, b) << "seed " << seed;
    EXPECT_EQ(got.result, c) << "seed " << seed;
  }
}

// ---- Answers -------------------------------------------------------------------------------

struct AnswerCase {
  const char* name;
  int op, a, b, c;
  int button;
  bool right;
};
std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.name; }
class SignAnswers : public Sign, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SignAnswers, TheButtonIsJudgedByTheEquation) {
  const AnswerCase k = GetParam();
  Write(k.op, k.a, k.b, k.c);
  // Time has to pass before the tap so that the key stamp checked below can differ from its
  // starting 0.0.
  Advance(0.5);
  PressButton(k.button);
  EXPECT_EQ(Success(), k.right);
  EXPECT_EQ(Instance()->answer, k.right ? SIGN_ANSWER_RIGHT : SIGN_ANSWER_WRONG);
  EXPECT_EQ(Instance()->chosen, k.button);
  // The list must hold exactly one sound, so a doubled or an extra one fails as well.
  EXPECT_EQ(TakeSounds(), std::vector<int>{k.right ? kSoundRight : kSoundWrong});
  EXPECT_GT(KeyStamp(), 0.0);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, SignAnswers,
    ::testing::Values(AnswerCase{"Plus", 0, 5, 3, 8, 0, true}, AnswerCase{"PlusTakenAsTimes", 0, 5, 3, 8, 2, false},
                      AnswerCase{"Minus", 1, 7, 3, 4, 1, true}, AnswerCase{"Times", 2, 6, 7, 42, 2, true},
                      AnswerCase{"Divided", 3, 8, 2, 4, 3, true}, AnswerCase{"DividedTakenAsMinus", 3, 8, 2, 4, 1, false},
                      // Both minus and division make 4 ? 2 = 2 true, whichever the equation was made with.
                      AnswerCase{"FourTwoTwoMadeAsDivisionAnsweredMinus", 3, 4, 2, 2, 1, true},
                      AnswerCase{"FourTwoTwoMadeAsMinusAnsweredDivided", 1, 4, 2, 2, 3, true},
                      AnswerCase{"FourTwoTwoAnsweredPlus", 1, 4, 2, 2, 0, false},
                      // 3 / 2 is not 1: only an exact division counts.
                      AnswerCase{"InexactDivisionIsWrong", 1, 3, 2, 1, 3, false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(Sign, OnlyTheFirstAnswerCounts) {
  Write(SIGN_OPERATOR_PLUS, 5, 3, 8);
  PressButton(SIGN_OPERATOR_MINUS);
  TakeSounds();
  // This would have been the right answer, so the flag would turn true if a second tap were
  // judged.
  PressButton(SIGN_OPERATOR_PLUS);
  EXPECT_FALSE(Success());
  EXPECT_EQ(Instance()->chosen, SIGN_OPERATOR_MINUS);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Sign, TapsOffTheButtonsOrTheBoardDoNothing) {
  Write(SIGN_OPERATOR_PLUS, 5, 3, 8);
  PressAt(60, kBoardTop + 40);    // the equation
  PressAt(117, kBoardTop + 150);  // between the two top buttons
  PressAt(240 + 60, kBoardTop + 150);  // the other half, where button 0 would be on a right board
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Instance()->answer, SIGN_ANSWER_NONE);
  EXPECT_EQ(KeyStamp(), 0.0);
  // A right answer at the end shows that the stray taps did not use up the single try.
  PressButton(SIGN_OPERATOR_PLUS);
  EXPECT_TRUE(Success()) << "the answer is still open";
}

// The fixture initializes the game but gives it no equation, so both the tap and the drawing have
// to cope without data.
TEST_F(Sign, WithoutGameDataNothingHappens) {
  PressButton(0);
  MINIGAME_033_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Instance()->answer, SIGN_ANSWER_NONE);
}

}  // namespace
}  // namespace minigame_test
