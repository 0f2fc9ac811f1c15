// Trash can's own rules, driven through its operations with throws the test lays out.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Minigames/Minigame032.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundThrow = 86;
constexpr int kSoundSuccess = 87;
constexpr int kSoundWrong = 88;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class TrashCan : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240632u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(32);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_032_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_032* I() { return MINIGAME_032_Get(0); }
  MINIGAME_032_GAMEDATA* Data() { return static_cast<MINIGAME_032_GAMEDATA*>(MINIGAME_032_GetGameData(P(), nullptr)); }
  double BallX() { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&Data()->ball); }
  double BallY() { return MINIGAME_PHYSICS_OBJECT_GetCurrentY(&Data()->ball); }
  double TipX() { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&Data()->tip); }
  double Now() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

  // A tip standing still at tipX, the wind, and a mole out from `period` s for 0.3 s each
  // period when period > 0.
  void Lay(double tipX, double wind, double period = 0.0) {
    MINIGAME_032_GAMEDATA block{};
    block.level = 3;
    block.wind = wind;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.tip, tipX, 183.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&block.tip, 1);
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.ball, kTrashBallX, kTrashBallY, 0.0, 0.0, 0.0, 0.0, 0.0);
    block.molePresent = period > 0.0;
    block.molePeriod = period;
    block.moleShow = period > 0.0 ? 0.3 : 0.0;
    ASSERT_EQ(MINIGAME_032_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_032_Touch(P(), nullptr);
  }
  void Throw() { PressAt(120, kBoardTop + 250); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_032_Process(P(), nullptr);
    }
  }
  void Until(double playTime) {
    while (Now() < playTime - 1e-9) Frames(1);
  }
  // Frames until the ball leaves its flight, at most `seconds`.
  void Fly(double seconds) {
    for (int i = 0; i < seconds * 60 && I()->ballState == TRASH_BALL_FLYING; ++i) Frames(1);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

TEST_F(TrashCan, TheLevelTable) {
  const double swings[] = {48.0, 70.0, 96.0, 126.0, 160.0};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_NEAR(MINIGAME_032_LEVEL_Get(level).swingSpeed, swings[level - 1], 1e-9);
    EXPECT_NEAR(MINIGAME_032_LEVEL_Get(level).swingSpeed, (10.0 * level + 30.0) * (0.2 * level + 1.0), 1e-9);
    EXPECT_EQ(MINIGAME_032_LEVEL_Get(level).moleChance, 3 * level + 14);
  }
  EXPECT_DOUBLE_EQ(MINIGAME_032_LEVEL_Get(0).swingSpeed, 48.0);
  EXPECT_DOUBLE_EQ(MINIGAME_032_LEVEL_Get(6).swingSpeed, 160.0);
}

// Draws in the game's order: wind strength, its sign, the swing's sign, the mole's dice, then
// its period and time out.
TEST_F(TrashCan, DrawsWindSwingAndMoleInOrder) {
  int moles = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    FixLevel(5);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_032_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    ZrRandom::SharedObject()->Randomize(seed);
    double wind = VemoRandom_GetRandom(4, 5);
    if (VemoRandom_GetDice100() <= 49) wind = -wind;
    const double swing = VemoRandom_GetDice100() < 50 ? -160.0 : 160.0;
    const bool mole = 29 >= VemoRandom_GetDice100();
    const MINIGAME_032_GAMEDATA* data = Data();
    EXPECT_DOUBLE_EQ(data->wind, wind);
    EXPECT_DOUBLE_EQ(data->tip.speedX, swing);
    EXPECT_DOUBLE_EQ(data->tip.startX, 120.0);
    EXPECT_DOUBLE_EQ(data->tip.startY, 183.0);
    EXPECT_EQ(data->tip.reverseX, 1);
    EXPECT_DOUBLE_EQ(data->ball.startX, 106.0);
    EXPECT_DOUBLE_EQ(data->ball.startY, 209.0);
    EXPECT_EQ(data->molePresent, mole ? 1 : 0);
    if (mole) {
      ++moles;
      EXPECT_DOUBLE_EQ(data->molePeriod, VemoRandom_GetRandom(10, 30) / 10.0);
      EXPECT_DOUBLE_EQ(data->moleShow, VemoRandom_GetRandom(1, 3) / 10.0);
    }
    EXPECT_EQ(*MINIGAME_032_GetGameDataSize(P(), nullptr), 216);
    EXPECT_EQ(std::memcmp(MINIGAME_032_GetGameDataBackup(P(), nullptr), data, 216), 0);
    EXPECT_DOUBLE_EQ(*MINIGAME_032_GetGameTime(P(), nullptr), 5.0);
  }
  EXPECT_GT(moles, 0);
}

TEST_F(TrashCan, TheMoleIsOutFromItsFirstPeriodForItsShowTime) {
  Lay(120.0, 0.0, 1.5);
  const MINIGAME_032_GAMEDATA* d = Data();
  EXPECT_FALSE(MINIGAME_032_MoleOut(d, 0.1)) << "not before its first period";
  EXPECT_TRUE(MINIGAME_032_MoleOut(d, 1.5));
  EXPECT_TRUE(MINIGAME_032_MoleOut(d, 1.79));
  EXPECT_FALSE(MINIGAME_032_MoleOut(d, 1.81));
  EXPECT_TRUE(MINIGAME_032_MoleOut(d, 3.1));
  Lay(120.0, 0.0);
  EXPECT_FALSE(MINIGAME_032_MoleOut(Data(), 1.5)) << "no mole";
}

// A straight throw without wind lands in the can, which closes; nothing more is accepted.
TEST_F(TrashCan, AStraightThrowLandsInTheCan) {
  Lay(120.0, 0.0);
  Frames(2);
  Throw();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundThrow});
  EXPECT_EQ(I()->ballState, TRASH_BALL_FLYING);
  EXPECT_DOUBLE_EQ(Data()->ball.speedY, -240.0);
  EXPECT_DOUBLE_EQ(Data()->ball.gravityY, 36.0);
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  Advance(0.1);
  Throw();  // in flight: ignored
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp);
  Fly(3.0);
  EXPECT_EQ(I()->ballState, TRASH_BALL_IN_CAN);
  EXPECT_DOUBLE_EQ(BallY(), 0.0);
  EXPECT_TRUE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSuccess});
  Frames(30);
  Throw();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(I()->ballState, TRASH_BALL_IN_CAN);
}

struct MissCase {
  const char* name;
  double tipX;
  double wind;
};
class TrashCanMisses : public TrashCan, public ::testing::WithParamInterface<MissCase> {};

// A ball reaching the top beside the can, or blown off the side, comes back at once: the tip
// swings on from a new place, and the next throw is accepted.
TEST_P(TrashCanMisses, ComeBackToBeThrownAgain) {
  const MissCase c = GetParam();
  Lay(c.tipX, c.wind);
  Throw();
  TakeSounds();
  Fly(3.0);
  EXPECT_EQ(I()->ballState, TRASH_BALL_AIMING);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundWrong});
  EXPECT_DOUBLE_EQ(BallX(), 106.0);
  EXPECT_DOUBLE_EQ(BallY(), 209.0);
  EXPECT_GE(TipX(), 90.0);
  EXPECT_LE(TipX(), 150.0);
  EXPECT_FALSE(Success());
  Throw();
  EXPECT_EQ(I()->ballState, TRASH_BALL_FLYING);
}
INSTANTIATE_TEST_SUITE_P(Throws, TrashCanMisses,
                         ::testing::Values(MissCase{"BesideTheCan", 150.0, 0.0}, MissCase{"BlownOffTheSide", 150.0, 5.0},
                                           MissCase{"BlownPastTheCan", 120.0, -3.0}),
                         [](const ::testing::TestParamInfo<MissCase>& info) { return std::string(info.param.name); });

// A straight throw arrives about 1.03 s later: into a mole that is out it is knocked away and
// comes back 0.5 s later; with the mole hidden it goes in.
TEST_F(TrashCan, TheMoleKnocksAwayOnlyWhileItIsOut) {
  Lay(120.0, 0.0, 1.0);
  Throw();
  Fly(3.0);
  EXPECT_TRUE(MINIGAME_032_MoleOut(Data(), Now()));
  EXPECT_EQ(I()->ballState, TRASH_BALL_KNOCKED);
  EXPECT_DOUBLE_EQ(I()->knockTime, Now());
  EXPECT_DOUBLE_EQ(Data()->ball.speedY, 200.0);
  EXPECT_GE(std::abs(Data()->ball.speedX), 80.0);
  EXPECT_LE(std::abs(Data()->ball.speedX), 120.0);
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundThrow, kSoundWrong}));
  const double knocked = Now();
  Until(knocked + 0.45);
  EXPECT_EQ(I()->ballState, TRASH_BALL_KNOCKED);
  EXPECT_GT(BallY(), 50.0) << "falling away";
  Until(knocked + 0.52);
  EXPECT_EQ(I()->ballState, TRASH_BALL_AIMING);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundWrong});
  EXPECT_FALSE(Success());
  Until(1.5);
  MINIGAME_PHYSICS_OBJECT_START_Set(&Data()->tip, 120.0, 183.0, 0.0, 0.0, 0.0, 0.0, 0.0);  // straight again
  Throw();  // arrives at about 2.5 s: the mole is out 2.0 to 2.3
  Fly(3.0);
  EXPECT_EQ(I()->ballState, TRASH_BALL_IN_CAN);
  EXPECT_TRUE(Success());
}

// Thousands of rounds at every level, throwing whenever the ball is ready: the tip keeps to its
// swing, the ball stays within the limits, and a round ends in the can only with success.
TEST_F(TrashCan, SeededRoundsKeepTheThrowsInBounds) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
      ASSERT_EQ(MINIGAME_032_Initialize(P(), nullptr), 0);
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      FixLevel(level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_032_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      const int wind = static_cast<int>(std::abs(Data()->wind));
      ASSERT_TRUE(wind == level || wind == level - 1);
      if (Data()->molePresent) {
        ASSERT_GE(Data()->molePeriod, 1.0);
        ASSERT_LE(Data()->molePeriod, 3.0);
        ASSERT_GE(Data()->moleShow, 0.1);
        ASSERT_LE(Data()->moleShow, 0.3 + 1e-9);
      }
      MINIGAME_TIMEMANAGER_Start();
      for (int frame = 0; frame < 5 * 60; ++frame) {
        if (frame % 7 == static_cast<int>(seed % 7)) Throw();
        Frames(1);
        ASSERT_GE(TipX(), 90.0);
        ASSERT_LE(TipX(), 150.0);
        ASSERT_GE(BallY(), 0.0);
        ASSERT_LE(BallY(), 500.0);
        ASSERT_GE(BallX(), -100.0 - 1e-9);
        ASSERT_LE(BallX(), 340.0 + 1e-9);
      }
      ASSERT_EQ(Success(), I()->ballState == TRASH_BALL_IN_CAN) << "seed " << seed << " level " << level;
    }
  }
}

}  // namespace
}  // namespace minigame_test
