// Kiss's own rules, driven through its operations with schedules the test lays out.
#include <cstring>
#include <string>
#include <vector>

#include "Minigames/Minigame030.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundKiss = 82;
constexpr int kSoundWrong = 83;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Kiss : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240630u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(30);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_030_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_030* I() { return MINIGAME_030_Get(0); }
  MINIGAME_030_GAMEDATA* Data() { return static_cast<MINIGAME_030_GAMEDATA*>(MINIGAME_030_GetGameData(P(), nullptr)); }
  double WomanX() { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&I()->woman); }
  double ManX() { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&I()->man); }
  double Now() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

  // Level 3 (T1 0.45 s, T2 0.3 s): approaches every second from `first`, the first one's back
  // turned or not.
  void Lay(double first, bool backTurned) {
    MINIGAME_030_GAMEDATA block{};
    block.level = 3;
    block.walkTime = 0.45;
    block.standTime = 0.3;
    for (int k = 0; k < kKissSteps; ++k) block.stepTimes[k] = first + k;
    block.backTurned[0] = backTurned ? 1 : 0;
    ASSERT_EQ(MINIGAME_030_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_030_Touch(P(), nullptr);
  }
  void Walk() { PressAt(120, kBoardTop + 150); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_030_Process(P(), nullptr);
    }
  }
  void Until(double playTime) {
    while (Now() < playTime - 1e-9) Frames(1);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

TEST_F(Kiss, TheLevelTableAndTheLimit) {
  for (int level = 1; level <= 5; ++level) {
    const MINIGAME_030_LEVEL& row = MINIGAME_030_LEVEL_Get(level);
    EXPECT_DOUBLE_EQ(row.walkTime, 0.6 - 0.05 * level);
    EXPECT_NEAR(row.standTime, 0.6 - 0.1 * level, 1e-12);
    EXPECT_EQ(row.backChance, 5 * level + 9);
    FixLevel(level);
    ASSERT_EQ(MINIGAME_030_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    EXPECT_DOUBLE_EQ(*MINIGAME_030_GetGameTime(P(), nullptr), level * 0.3 + 3.0);
    EXPECT_DOUBLE_EQ(Data()->walkTime, row.walkTime);
    EXPECT_DOUBLE_EQ(Data()->standTime, row.standTime);
    EXPECT_EQ(*MINIGAME_030_GetGameDataSize(P(), nullptr), 208);
    EXPECT_EQ(std::memcmp(MINIGAME_030_GetGameDataBackup(P(), nullptr), Data(), 208), 0);
  }
  EXPECT_DOUBLE_EQ(MINIGAME_030_LEVEL_Get(0).walkTime, 0.55);
  EXPECT_DOUBLE_EQ(MINIGAME_030_LEVEL_Get(8).walkTime, 0.35);
}

// Draws in the game's order: each step's rest, then its dice; the second step draws no dice
// when the first came with a turned back.
TEST_F(Kiss, DrawsEachRestThenItsDice) {
  bool sawSkip = false;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    FixLevel(5);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_030_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    ZrRandom::SharedObject()->Randomize(seed);
    double time = 0.0;
    for (int k = 0; k < kKissSteps; ++k) {
      time = (k == 0 ? 0.0 : time + 2 * 0.35 + 0.1) + VemoRandom_GetRandom(0, 5) / 10.0;
      ASSERT_NEAR(Data()->stepTimes[k], time, 1e-9) << "seed " << seed << " step " << k;
      int flag = 0;
      if (k == 1 && Data()->backTurned[0]) {
        sawSkip = true;
      } else {
        flag = VemoRandom_GetDice100() <= 34 ? 1 : 0;
      }
      ASSERT_EQ(Data()->backTurned[k], flag) << "seed " << seed << " step " << k;
    }
  }
  EXPECT_TRUE(sawSkip);
}

// She steps in for T1, stands T2, steps back for T1; an arrival in the middle is a kiss.
TEST_F(Kiss, ArrivingWhileSheStandsCloseFacingHimIsAKiss) {
  Lay(0.2, false);
  Until(0.35);
  Walk();  // arrives at about 0.86 s, she steps back at about 0.95 s
  Until(0.2 + 0.45 + 2 * kFrame);
  EXPECT_EQ(I()->phase, KISS_PHASE_CLOSE);
  EXPECT_DOUBLE_EQ(WomanX(), 127.0);
  Until(0.82);
  EXPECT_EQ(I()->outcome, KISS_PLAYING);
  EXPECT_LT(ManX(), 0.0);
  Until(0.92);
  EXPECT_EQ(I()->outcome, KISS_KISSED);
  EXPECT_TRUE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundKiss});
  EXPECT_DOUBLE_EQ(ManX(), 0.0);
  Frames(30);
  EXPECT_DOUBLE_EQ(ManX(), 0.0);
  EXPECT_DOUBLE_EQ(WomanX(), 127.0);
  EXPECT_GT(MINIGAME_PHYSICS_OBJECT_GetCurrentY(&I()->man), kKissManY) << "the couple dips";
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  Advance(0.1);
  Walk();
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp) << "no tap after the kiss";
}

struct FailCase {
  const char* name;
  bool backTurned;
  double tapAt;  // he arrives 0.5 s later
};
class KissFails : public Kiss, public ::testing::WithParamInterface<FailCase> {};

// Arriving with her back turned, while she steps in or back, or while she waits, fails: she
// walks off to the right.
TEST_P(KissFails, SheWalksAway) {
  const FailCase c = GetParam();
  Lay(0.2, c.backTurned);
  Until(c.tapAt);
  Walk();
  Until(c.tapAt + 0.55);
  EXPECT_EQ(I()->outcome, KISS_FAILED);
  EXPECT_FALSE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundWrong});
  EXPECT_EQ(I()->phase, KISS_PHASE_WAITING);
  const double x = WomanX();
  Frames(30);
  EXPECT_NEAR(WomanX(), x + 40.0 * 0.5, 1.0);
  Advance(0.1);
  Walk();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(I()->outcome, KISS_FAILED);
}
INSTANTIATE_TEST_SUITE_P(Moments, KissFails,
                         ::testing::Values(FailCase{"BackTurned", true, 0.4}, FailCase{"SteppingIn", false, 0.0},
                                           FailCase{"SteppingBack", false, 0.6}, FailCase{"Waiting", false, 1.0}),
                         [](const ::testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

// Thousands of rounds at every level, tapping at a drawn moment: she stays between 127 and 167
// while the round plays, the schedule rises, and the kiss comes exactly from an arrival while
// she stood close facing him.
TEST_F(Kiss, SeededRoundsKissOnlyOnAFacingCloseArrival) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
      ASSERT_EQ(MINIGAME_030_Initialize(P(), nullptr), 0);
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      FixLevel(level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_030_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      for (int k = 1; k < kKissSteps; ++k) ASSERT_GT(Data()->stepTimes[k], Data()->stepTimes[k - 1]);
      if (Data()->backTurned[0]) {
        ASSERT_EQ(Data()->backTurned[1], 0);
      }
      MINIGAME_TIMEMANAGER_Start();
      const int tapFrame = static_cast<int>(seed % 200);
      bool kissable = false;
      for (int frame = 0; frame < 270; ++frame) {
        if (frame == tapFrame) Walk();
        const bool arriving = I()->outcome == KISS_PLAYING && I()->manWalking && ManX() >= 0.0;
        if (arriving) kissable = I()->phase == KISS_PHASE_CLOSE && !I()->backTurned;
        Frames(1);
        if (I()->outcome == KISS_PLAYING) {
          ASSERT_GE(WomanX(), 127.0);
          ASSERT_LE(WomanX(), 167.0);
          ASSERT_LE(ManX(), 0.0);
        }
      }
      ASSERT_NE(I()->outcome, KISS_PLAYING) << "he always arrives within the round";
      ASSERT_EQ(Success(), kissable) << "seed " << seed << " level " << level;
      ASSERT_EQ(I()->outcome == KISS_KISSED, kissable);
    }
  }
}

TEST_F(Kiss, WithoutATapOrOnAnotherBoardNothingHappens) {
  Lay(0.2, false);
  PressAt(360, kBoardTop + 150);
  Until(4.5);
  EXPECT_EQ(I()->manWalking, 0);
  EXPECT_DOUBLE_EQ(ManX(), -40.0);
  EXPECT_EQ(I()->outcome, KISS_PLAYING);
  EXPECT_FALSE(Success());
  EXPECT_GE(I()->nextStep, 4) << "she kept to her schedule";
}

}  // namespace
}  // namespace minigame_test
