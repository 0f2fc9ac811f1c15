// Dice's own rules, driven through its operations with dice and numbers the test sets.
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame017.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Checks a round in which three dice roll, a number is shown and the player judges whether it is
// their sum. The phase carries the round: it starts as rolling, Process moves it to waiting once
// the roll time is over, and Touch then settles it as correct or wrong. A test therefore has to
// run enough frames after Roll before an answer can count. Generation is checked apart from play,
// by ranges over many seeds and by replaying the random draws.
constexpr int kSoundRoll = 48;
constexpr int kSoundCorrect = 49;
constexpr int kSoundWrong = 50;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Dice : public MinigameBench {
 protected:
  // The success flag is cleared before Initialize, and the clock and key stamps start after it, so
  // roll times are counted from a fresh start and an unused stamp reads 0.0.
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240617u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(17);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_017_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_017_GAMEDATA* Data() { return static_cast<MINIGAME_017_GAMEDATA*>(MINIGAME_017_GetGameData(P(), nullptr)); }

  // Dice 2, 4 and 5 (sum 11) showing `number`, rolling 0.5 s.
  void Roll(int number) {
    // Fields not set here stay zero, which leaves the phase at rolling. The sum is written by hand
    // and has to be changed together with the dice. A number of 11 makes "right" the correct
    // answer, and any other number makes it "wrong".
    MINIGAME_017_GAMEDATA block{};
    block.level = 1;
    block.dice[0] = 2;
    block.dice[1] = 4;
    block.dice[2] = 5;
    block.sum = 11;
    block.number = number;
    block.rollTime = 0.5;
    ASSERT_EQ(MINIGAME_017_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_017_Touch(P(), nullptr);
  }
  void Press(int button) {
    const VemoRect& b = kMinigameAnswerButtons2[button];
    PressAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_017_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

class DiceLevels : public Dice, public ::testing::WithParamInterface<int> {};

// Over many seeds: three dice, their sum, and a number that is the sum about half the time and
// otherwise 1 to 3 away from it and at least 3.
TEST_P(DiceLevels, RollLongerAsTheLevelRises) {
  const int level = GetParam();
  // Counts the seeds whose number is the true sum, for the check on the share after the loop.
  int shownSum = 0;
  constexpr int kSeeds = 2000;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(level);
    ASSERT_EQ(MINIGAME_017_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_017_GAMEDATA* data = Data();
    ASSERT_EQ(data->level, level);
    ASSERT_DOUBLE_EQ(data->rollTime, 0.5 * level);
    ASSERT_EQ(data->phase, DICE_ROLLING);
    int sum = 0;
    for (int k = 0; k < kDiceCount; ++k) {
      ASSERT_GE(data->dice[k], 1);
      ASSERT_LE(data->dice[k], 6);
      ASSERT_GE(data->rollOffsets[k], 0);
      ASSERT_LE(data->rollOffsets[k], 5);
      sum += data->dice[k];
    }
    ASSERT_EQ(data->sum, sum);
    // A false number has to stay near the sum and no lower than 3, the least that three dice can
    // show. For a sum of 4 that leaves 3, 5, 6 and 7.
    if (data->number == sum) {
      ++shownSum;
    } else {
      ASSERT_LE(std::abs(data->number - sum), 3);
      ASSERT_GE(data->number, 3);
    }
  }
  // The share must lie strictly between 800 and 1200 of the 2000 seeds. Multiplying before
  // dividing matters, as 4 / 10 in whole numbers would be 0.
  EXPECT_GT(shownSum, kSeeds * 4 / 10);
  EXPECT_LT(shownSum, kSeeds * 6 / 10);
  EXPECT_DOUBLE_EQ(*MINIGAME_017_GetGameTime(P(), nullptr), 5.0);
  EXPECT_EQ(*MINIGAME_017_GetGameDataSize(P(), nullptr), kDiceGameDataBytes);
  EXPECT_DOUBLE_EQ(MINIGAME_017_LEVEL_Get(level).rollTime, 0.5 * level);
}
INSTANTIATE_TEST_SUITE_P(Levels, DiceLevels, ::testing::Values(1, 2, 3, 4, 5));

// Repeats the generator's draws from the same seed, so their order is part of what is checked:
// each die is followed at once by its roll offset, and the number comes after all three pairs.
// Drawing the dice first and the offsets later would still pass the range checks but fail here.
TEST_F(Dice, DrawsEachDieThenTheNumber) {
  FixLevel(2);
  for (unsigned seed = 1; seed <= 50; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_017_GenerateGameData(P(), nullptr), 0);
    ZrRandom::SharedObject()->Randomize(seed);
    int sum = 0;
    for (int k = 0; k < kDiceCount; ++k) {
      // The draw happens inside the assertion, which evaluates it once; evaluating it again, say
      // for a message, would shift all later draws.
      ASSERT_EQ(Data()->dice[k], VemoRandom_GetRandom(1, 6));
      ASSERT_EQ(Data()->rollOffsets[k], VemoRandom_GetRandom(0, 5));
      sum += Data()->dice[k];
    }
    int number = sum;
    if (VemoRandom_GetRandom(0, 100) < 50) {
      do {
        // Each try draws the side first and the distance second, and a rejected try draws both
        // again. With a sum of 4, going down by 3 gives 1, which is below 3 and is drawn anew,
        // perhaps on the other side.
        number = VemoRandom_GetRandom(0, 50) > 24 ? sum + VemoRandom_GetRandom(1, 3) : sum - VemoRandom_GetRandom(1, 3);
      } while (number == sum || number < 3 || number > 36);
    }
    ASSERT_EQ(Data()->number, number) << "seed " << seed;
  }
}

// ---- Answering ----------------------------------------------------------------------------

TEST_F(Dice, TheRattleStartsTheRollAndTapsDuringItDoNothing) {
  Roll(11);
  // The rattle is checked after one processed frame, which also empties the record, so the later
  // check can show that it doesn't play again.
  Frames(1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundRoll});
  Press(DICE_BUTTON_RIGHT);
  EXPECT_EQ(Data()->phase, DICE_ROLLING);
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  Frames(28);  // 0.48 s
  EXPECT_EQ(Data()->phase, DICE_ROLLING);
  // This makes 31 frames, about 0.52 s. Frame 30 falls right on the 0.5 s roll time, where
  // rounding could decide either way, so the test checks one frame before it and one after.
  Frames(2);
  EXPECT_EQ(Data()->phase, DICE_WAITING);
  EXPECT_TRUE(TakeSounds().empty()) << "the rattle plays once";
}

struct AnswerCase {
  const char* name;
  int number;
  int button;
  // True when the button fits the number: right for the sum of 11, wrong for anything else.
  bool correct;
};
std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.name; }
class DiceAnswers : public Dice, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DiceAnswers, OnlyTheFirstAnswerCounts) {
  const AnswerCase c = GetParam();
  Roll(c.number);
  // Lets the roll end, since a press during it would be ignored. The rattle is then dropped,
  // leaving just the answer's sound to compare.
  Frames(31);
  TakeSounds();
  Press(c.button);
  EXPECT_EQ(Success(), c.correct);
  EXPECT_EQ(Data()->phase, c.correct ? DICE_CORRECT : DICE_WRONG);
  EXPECT_EQ(TakeSounds(), std::vector<int>{c.correct ? kSoundCorrect : kSoundWrong});
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  // Presses the other button, which relies on the two button constants being 0 and 1. After a
  // wrong first answer this one would be correct, so an unchanged result shows that the first
  // answer is final.
  Press(1 - c.button);
  EXPECT_EQ(Success(), c.correct);
  EXPECT_TRUE(TakeSounds().empty());
}
INSTANTIATE_TEST_SUITE_P(Answers, DiceAnswers,
                         ::testing::Values(AnswerCase{"SumJudgedRight", 11, DICE_BUTTON_RIGHT, true},
                                           AnswerCase{"SumJudgedWrong", 11, DICE_BUTTON_WRONG, false},
                                           AnswerCase{"OtherJudgedWrong", 13, DICE_BUTTON_WRONG, true},
                                           AnswerCase{"OtherJudgedRight", 8, DICE_BUTTON_RIGHT, false}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(Dice, ATapBesideTheButtonsAnswersNothing) {
  Roll(11);
  Frames(31);
  PressAt(120, 100);
  PressAt(118, 205);  // between the buttons
  EXPECT_EQ(Data()->phase, DICE_WAITING);
  // The missed taps must not have used up the one answer, so this press still wins.
  Press(DICE_BUTTON_RIGHT);
  EXPECT_TRUE(Success());
}

TEST_F(Dice, ARoundWithoutAnAnswerIsLost) {
  Roll(11);
  // 300 frames are 5 s, the whole time limit. Process leaves the phase at waiting however long
  // that lasts, and the loss is simply the success flag that was never set.
  Frames(300);
  EXPECT_EQ(Data()->phase, DICE_WAITING);
  EXPECT_FALSE(Success());
}

// Roll is left out on purpose: Touch and Process must both do nothing while there is no block, and
// the data pointer stays null.
TEST_F(Dice, WithoutGameDataNothingHappens) {
  Press(DICE_BUTTON_RIGHT);
  MINIGAME_017_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_017_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
