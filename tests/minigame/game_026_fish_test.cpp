// Fish's own rules, driven through its operations with skies the test lays out. A press is
// handled as the game layer does: the clock moves on, the touch is handled, then the frame's
// Process runs, with no time between the two.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame026.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundEat = 73;
constexpr int kSoundLanded = 74;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr int kButtonY = kBoardTop + 178 + 27;
constexpr int kLeftX = 11 + 52;
constexpr int kRightX = 124 + 52;

class Fish : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240626u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // seats player 0 on the left board
    MINIGAME_BASE_GAMEID_Set(26);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_026_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_026* Instance() { return MINIGAME_026_Get(0); }
  MINIGAME_026_GAMEDATA* Data() { return static_cast<MINIGAME_026_GAMEDATA*>(MINIGAME_026_GetGameData(P(), nullptr)); }

  struct Drop {
    double x;
    double y;
  };
  // The catcher standing at x under fish falling at 150 points a second from the given places.
  void Lay(double catcherX, std::vector<Drop> drops) {
    MINIGAME_026_GAMEDATA block{};
    block.level = 2;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.catcher, catcherX, 135.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    for (const Drop& d : drops) {
      MINIGAME_026_FISH& fish = block.fish[block.fishCount++];
      fish.active = 1;
      MINIGAME_PHYSICS_OBJECT_START_Set(&fish.motion, d.x, d.y, 0.0, 150.0, 0.0, 0.0, 0.0);
    }
    ASSERT_EQ(MINIGAME_026_SetGameData(P(), &block), 0);
  }
  void Touch(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_026_Touch(P(), nullptr);
  }
  // A frame with a fresh press of a step button.
  void StepFrame(int button) {
    Advance(kFrame);
    Touch(button == FISH_BUTTON_LEFT ? kLeftX : kRightX, kButtonY);
    MINIGAME_026_Process(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_026_Process(P(), nullptr);
    }
  }
  // A whole step: the press, then the frames it takes.
  void Step(int button) {
    StepFrame(button);
    Frames(20);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double CatcherX() { return Data()->catcher.currentX; }
};

// ---- Data generation ----------------------------------------------------------------------

TEST_F(Fish, EveryLevelsFishFollowTheirDraws) {
  for (int level = 1; level <= 5; ++level) {
    FixLevel(level);
    for (unsigned seed = 1; seed <= 1000; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_026_GenerateGameData(P(), nullptr), 0);
      const MINIGAME_026_GAMEDATA& got = *Data();
      // The game's draws: the facing, the first fish's x, then each drift's side and size,
      // again (side and all) until the fish lies between x 10 and 220.
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(got.facesRight, VemoRandom_GetRandom(0, 1));
      ASSERT_EQ(got.fishCount, 3 * level + 2);
      ASSERT_EQ(got.catcher.startX, 120.0);
      ASSERT_EQ(got.catcher.startY, 135.0);
      ASSERT_EQ(got.catcher.speedX, 0.0);
      int x = VemoRandom_GetRandom(50, 190);
      for (int i = 0; i < kFishSlots; ++i) {
        const MINIGAME_026_FISH& fish = got.fish[i];
        if (i >= got.fishCount) {
          ASSERT_EQ(fish.active, 0);
          continue;
        }
        if (i > 0) {
          const int e = x;
          do {
            x = VemoRandom_GetRandom(0, 100) >= 50 ? VemoRandom_GetRandom(e + 5 * level + 10, e + 5 * level + 15)
                                                   : VemoRandom_GetRandom(e - 5 * level - 15, e - 5 * level - 10);
          } while (x < 10 || x > 220);
        }
        ASSERT_EQ(fish.active, 1);
        ASSERT_EQ(fish.motion.startX, x);
        ASSERT_EQ(fish.motion.startY, -20.0 - i * (55 - level));
        ASSERT_EQ(fish.motion.speedY, 3.0 * level + 140);
        ASSERT_EQ(fish.motion.speedX, 0.0);
      }
      ASSERT_TRUE(Success()) << "the round starts won";
    }
    TRUMBELOX_MINIALBUM_Reset();
    EXPECT_EQ(*MINIGAME_026_GetGameDataSize(P(), nullptr), 2992);
    EXPECT_DOUBLE_EQ(*MINIGAME_026_GetGameTime(P(), nullptr), 0.5 * level + 2.5);
  }
}

// ---- Steps --------------------------------------------------------------------------------

TEST_F(Fish, EachTapStepsTheCatcherThirtyPoints) {
  Lay(120.0, {});
  Step(FISH_BUTTON_RIGHT);
  EXPECT_DOUBLE_EQ(CatcherX(), 150.0);
  EXPECT_EQ(Data()->catcher.speedX, 0.0);
  EXPECT_EQ(Data()->facesRight, 1);
  EXPECT_NEAR(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime() - 20 * kFrame, 1e-3);
  Step(FISH_BUTTON_LEFT);
  EXPECT_DOUBLE_EQ(CatcherX(), 120.0);
  EXPECT_EQ(Data()->facesRight, 0);
}

TEST_F(Fish, ATapDuringAStepStartsANewStepFromThere) {
  Lay(120.0, {});
  StepFrame(FISH_BUTTON_RIGHT);
  Frames(6);  // 15 points on
  StepFrame(FISH_BUTTON_RIGHT);
  Frames(20);
  EXPECT_NEAR(CatcherX(), 165.0, 1e-3);
}

// The catcher stops at x 0 and 210; a step that begins there and leads away runs its 30 points.
// (The press and the frame's Process come at the same play time, so the step has not moved yet
// when the sides are tested: a test of either side whatever the way would stop it at once.)
TEST_F(Fish, TheCatcherStepsAwayFromEitherSide) {
  Lay(120.0, {});
  for (int i = 0; i < 5; ++i) Step(FISH_BUTTON_LEFT);
  EXPECT_DOUBLE_EQ(CatcherX(), 0.0) << "four steps reach x 0 and the fifth stays there";
  Step(FISH_BUTTON_RIGHT);
  EXPECT_DOUBLE_EQ(CatcherX(), 30.0);
  for (int i = 0; i < 7; ++i) Step(FISH_BUTTON_RIGHT);
  EXPECT_DOUBLE_EQ(CatcherX(), 210.0);
  Step(FISH_BUTTON_LEFT);
  EXPECT_DOUBLE_EQ(CatcherX(), 180.0);
}

TEST_F(Fish, OnlyTheButtonsStepAndOnlyOnItsOwnBoard) {
  Lay(120.0, {});
  Advance(kFrame);
  Touch(120, kBoardTop + 100);           // the sky
  Touch(240 + kRightX, kButtonY);        // the other half's button
  Touch(120, kButtonY);                  // between the buttons
  MINIGAME_026_Process(P(), nullptr);
  EXPECT_EQ(Data()->catcher.speedX, 0.0);
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
}

// ---- Catching -----------------------------------------------------------------------------

TEST_F(Fish, AFishTouchingTheMouthIsEaten) {
  Lay(100.0, {{110.0, 100.0}, {20.0, 0.0}});
  Frames(6);
  EXPECT_EQ(Data()->fish[0].active, 1) << "the fish's box begins at y 121";
  for (int i = 0; i < 10 && Data()->fish[0].active; ++i) Frames(1);
  EXPECT_EQ(Data()->fish[0].active, 0);
  EXPECT_GE(Data()->fish[0].motion.currentY, 120.0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundEat});
  EXPECT_EQ(Instance()->flashing, 1);
  Frames(11);
  EXPECT_EQ(Instance()->flashing, 1);
  Frames(2);
  EXPECT_EQ(Instance()->flashing, 0) << "the flash lasts 0.2 s";
  EXPECT_TRUE(Success());
}

TEST_F(Fish, TheMouthAndAFishMeetWhereTheirBoxesOverlap) {
  struct Case {
    double fishX;
    double fishY;
    bool eats;
  };
  // The mouth spans x 100..130 and y 135..145.
  for (const Case c : {Case{89.0, 130.0, true}, Case{88.0, 130.0, false}, Case{129.0, 130.0, true},
                       Case{130.0, 130.0, false}, Case{110.0, 121.0, true}, Case{110.0, 120.0, false},
                       Case{110.0, 144.0, true}, Case{110.0, 145.0, false}}) {
    EXPECT_EQ(MINIGAME_026_Catches(100.0, c.fishX, c.fishY), c.eats) << c.fishX << ", " << c.fishY;
  }
}

TEST_F(Fish, AFishOnTheGroundLosesWithOneSoundAndFallsOn) {
  Lay(0.0, {{200.0, 160.0}, {180.0, 150.0}});
  Frames(30);
  EXPECT_EQ(Data()->landed, 1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundLanded}) << "the failure sound plays once";
  EXPECT_FALSE(Success());
  EXPECT_GT(Data()->fish[0].motion.currentY, 220.0) << "through the ground";
  EXPECT_EQ(Data()->fish[0].active, 1);
  Step(FISH_BUTTON_RIGHT);
  EXPECT_DOUBLE_EQ(CatcherX(), 30.0) << "the buttons still work";
  EXPECT_FALSE(Success());
}

}  // namespace
}  // namespace minigame_test
