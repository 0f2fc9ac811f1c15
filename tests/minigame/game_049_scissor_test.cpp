// Scissor's own rules, driven through its operations against opponent signs the test sets.
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame049.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundWon = 129;
constexpr int kSoundDraw = 130;
constexpr int kSoundLost = 131;
constexpr int kBoardTop = 23;

// Drives the operations of game 49 directly for player 0. There is no frame step here: the sign on
// the hand follows from the play clock alone, so the tests just move the clock and tap. Lay sets
// the opponent's sign, WaitForSign finds the moment for a throw, and the result is read from the
// instance.
class Scissor : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(49u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // places the boards by the hand
    MINIGAME_BASE_GAMEID_Set(49);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_049_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }
  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_049* I() { return MINIGAME_049_Get(0); }
  void Lay(int opponent, int level = 1) {
    // The level comes first in the block, the opponent's sign second.
    MINIGAME_049_GAMEDATA block{level, opponent};
    ASSERT_EQ(MINIGAME_049_SetGameData(P(), &block), 0);
  }
  void Tap() {
    const float height = engine::Director::shared()->getWinSize().height;
    // Touches are measured upwards from the bottom of the window, so a point 150 below the board's
    // top has to be turned over with the window's height.
    VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - static_cast<float>(kBoardTop + 150)));
    MINIGAME_049_Touch(P(), nullptr);
  }
  // Moves the play clock on to a point where the hand shows `sign` (level 1: half a second a sign).
  void WaitForSign(int sign) {
    while (MINIGAME_049_GetCurrentScissorType(I()) != sign) Advance(kFrame);
    Advance(kFrame);  // clear of the change
    ASSERT_EQ(MINIGAME_049_GetCurrentScissorType(I()), sign);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

TEST_F(Scissor, TheHandChangesLevelPlusOneTimesASecond) {
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(MINIGAME_049_LEVEL_Get(level).changesPerSecond, level + 1);
    const double period = 1.0 / (level + 1);
    for (int step = 0; step < 12; ++step) {
      // Sampling in the middle of each period keeps clear of the changes. Twelve steps go round
      // the three signs four times: on level 1, step 3 is at 1.75 s and shows sign 0 again.
      EXPECT_EQ(MINIGAME_049_SignAt(level, (step + 0.5) * period), step % 3) << "level " << level;
    }
  }
  // The first change on level 5 comes at a sixth of a second. Looking a microsecond to either side
  // avoids depending on how the exact moment is rounded.
  EXPECT_EQ(MINIGAME_049_SignAt(5, 1.0 / 6.0 - 1e-6), 0);
  EXPECT_EQ(MINIGAME_049_SignAt(5, 1.0 / 6.0 + 1e-6), 1) << "six changes a second on level 5";
}

TEST_F(Scissor, GeneratesTheOpponentsSignAndAThreeSecondRound) {
  for (int level = 1; level <= 5; ++level) {
    int seen[3] = {};
    for (unsigned seed = 1; seed <= 300; ++seed) {
      ZrRandom::SharedObject()->Randomize(seed);
      FixLevel(level);
      ASSERT_EQ(MINIGAME_049_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      const auto* data = static_cast<const MINIGAME_049_GAMEDATA*>(MINIGAME_049_GetGameData(P(), nullptr));
      // Seeding again replays the generation, whose first draw has to be the opponent's sign.
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(data->opponent, VemoRandom_GetRandom(0, 2));
      ASSERT_EQ(data->level, level);
      ++seen[data->opponent];
    }
    // The product is above 0 only if each of the three signs came up at least once.
    EXPECT_GT(seen[0] * seen[1] * seen[2], 0);
    EXPECT_EQ(*MINIGAME_049_GetGameDataSize(P(), nullptr), kScissorGameDataBytes);
    EXPECT_DOUBLE_EQ(*MINIGAME_049_GetGameTime(P(), nullptr), 3.0);
    EXPECT_FALSE(Success());
  }
}

// Sign s beats sign s + 1: rock beats scissors, scissors beat paper, paper beats rock.
struct ThrowCase {
  int opponent;
  int thrown;
  int result;
  int sound;
};
std::ostream& operator<<(std::ostream& out, const ThrowCase& c) { return out << c.thrown << " vs " << c.opponent; }
class ScissorThrows : public Scissor, public ::testing::WithParamInterface<ThrowCase> {};
TEST_P(ScissorThrows, AThrowWinsLosesOrDraws) {
  const ThrowCase c = GetParam();
  Lay(c.opponent);
  WaitForSign(c.thrown);
  Tap();
  // The sign thrown is the one the hand showed at the moment of the tap.
  EXPECT_EQ(I()->thrown, c.thrown);
  EXPECT_EQ(I()->result, c.result);
  // This returns the result code itself and not a yes or no. The player's success flag, checked
  // next, is set for a win alone.
  EXPECT_EQ(MINIGAME_049_GetSuccess(I()), c.result);
  EXPECT_EQ(Success(), c.result == SCISSOR_RESULT_WON);
  EXPECT_EQ(TakeSounds(), std::vector<int>{c.sound});
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
}
// Each row gives the opponent's sign before the thrown one: the first is rock thrown against
// scissors, which wins.
INSTANTIATE_TEST_SUITE_P(
    Signs, ScissorThrows,
    ::testing::Values(ThrowCase{SCISSOR_SIGN_SCISSORS, SCISSOR_SIGN_ROCK, SCISSOR_RESULT_WON, kSoundWon},
                      ThrowCase{SCISSOR_SIGN_PAPER, SCISSOR_SIGN_SCISSORS, SCISSOR_RESULT_WON, kSoundWon},
                      ThrowCase{SCISSOR_SIGN_ROCK, SCISSOR_SIGN_PAPER, SCISSOR_RESULT_WON, kSoundWon},
                      ThrowCase{SCISSOR_SIGN_PAPER, SCISSOR_SIGN_ROCK, SCISSOR_RESULT_LOST, kSoundLost},
                      ThrowCase{SCISSOR_SIGN_ROCK, SCISSOR_SIGN_SCISSORS, SCISSOR_RESULT_LOST, kSoundLost},
                      ThrowCase{SCISSOR_SIGN_SCISSORS, SCISSOR_SIGN_PAPER, SCISSOR_RESULT_LOST, kSoundLost},
                      ThrowCase{SCISSOR_SIGN_ROCK, SCISSOR_SIGN_ROCK, SCISSOR_RESULT_DRAW, kSoundDraw},
                      ThrowCase{SCISSOR_SIGN_PAPER, SCISSOR_SIGN_PAPER, SCISSOR_RESULT_DRAW, kSoundDraw}));

TEST_F(Scissor, AfterADrawTheNextThrowWaitsASecond) {
  Lay(SCISSOR_SIGN_ROCK);
  WaitForSign(SCISSOR_SIGN_ROCK);
  Tap();
  ASSERT_EQ(I()->result, SCISSOR_RESULT_DRAW);
  TakeSounds();
  // At half a second a sign, 0.9 s moves the hand on from rock to scissors. Had this tap counted,
  // the thrown sign would no longer be rock.
  Advance(0.9);
  Tap();
  EXPECT_TRUE(TakeSounds().empty()) << "within the second";
  EXPECT_EQ(I()->thrown, SCISSOR_SIGN_ROCK);
  // Brings the time since the draw to 1.05 s, just past the wait, so the next tap counts again.
  Advance(0.15);
  WaitForSign(SCISSOR_SIGN_PAPER);
  Tap();
  EXPECT_EQ(I()->result, SCISSOR_RESULT_WON);
  EXPECT_TRUE(Success());
}

TEST_F(Scissor, AfterAWinOrALossEveryTapIsIgnored) {
  // Rock wins against the first opponent and loses to the second, so both endings are covered.
  for (int opponent : {SCISSOR_SIGN_SCISSORS, SCISSOR_SIGN_PAPER}) {
    // Clears the result of the round before. Otherwise the second pass would begin with a finished
    // round and its first tap would be ignored.
    ASSERT_EQ(MINIGAME_049_Initialize(P(), nullptr), 0);
    Lay(opponent);
    WaitForSign(SCISSOR_SIGN_ROCK);
    Tap();
    const int result = I()->result;
    TakeSounds();
    const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
    // Against either opponent, both signs would give a result other than the one rock gave, so a
    // tap that slipped through would show.
    for (int sign : {SCISSOR_SIGN_SCISSORS, SCISSOR_SIGN_PAPER}) {
      // Longer than the one-second wait after a draw, so it is the finished round that blocks the
      // tap and not the wait.
      Advance(1.1);
      WaitForSign(sign);
      Tap();
    }
    EXPECT_EQ(I()->result, result);
    EXPECT_EQ(I()->thrown, SCISSOR_SIGN_ROCK);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp);
  }
}

TEST_F(Scissor, WithoutGameDataNothingHappens) {
  // No opponent has been laid, so the tap must not produce a throw, a sound or a result.
  Tap();
  MINIGAME_049_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(I()->result, SCISSOR_RESULT_NONE);
}

}  // namespace
}  // namespace minigame_test
