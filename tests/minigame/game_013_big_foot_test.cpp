// Big foot's own rules, driven through its operations with feet and characters the test places.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame013.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundLanded = 39;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class BigFoot : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240613u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(13);
    ASSERT_EQ(MINIGAME_013_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_013_GAMEDATA* Data() { return static_cast<MINIGAME_013_GAMEDATA*>(MINIGAME_013_GetGameData(P(), nullptr)); }

  // A level-1 round: the character standing at x, the foot hovering still at footX until the
  // stomp at `stomp` s, no turns.
  void Place(double x, double footX, double stomp = 10.0) {
    MINIGAME_013_GAMEDATA block{};
    block.level = 1;
    block.characterStartX = block.characterX = x;
    block.characterY = 128.0;
    block.footStartX = block.footX = footX;
    block.footStartY = block.footY = -105.0;
    block.footFallSpeed = 160.0;
    block.stompTime = stomp;
    for (double& turn : block.turnTimes) turn = 100.0;
    ASSERT_EQ(MINIGAME_013_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_013_Touch(P(), nullptr);
  }
  // A press in a frame: the touch, then the frame's processing at the same play time.
  void Press(int button) {
    const VemoRect& b = kMinigameAnswerButtons2[button];
    PressAt(b.x + b.width / 2, b.y + b.height / 2);
    MINIGAME_013_Process(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_013_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double X() { return Data()->characterX; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  double fall;
  double hover;
  double drift;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class BigFootLevels : public BigFoot, public ::testing::WithParamInterface<LevelRow> {};

// Over many seeds the plan stays in its ranges, and the round plays to its end with the foot on
// the board: hovering between 0 and 127, landed at y 0 by 2.7 s.
TEST_P(BigFootLevels, PlansTheFootForTheLevel) {
  const LevelRow row = GetParam();
  const MINIGAME_013_LEVEL& plan = MINIGAME_013_LEVEL_Get(row.level);
  EXPECT_DOUBLE_EQ(plan.fallSpeed, row.fall);
  EXPECT_DOUBLE_EQ(plan.hoverSpeed, row.hover);
  EXPECT_DOUBLE_EQ(plan.driftSpeed, row.drift);
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_013_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_013_GAMEDATA* data = Data();
    ASSERT_EQ(data->level, row.level);
    ASSERT_TRUE(Success()) << "the round starts won";
    ASSERT_GE(data->footX, 0.0);
    ASSERT_LE(data->footX, 127.0);
    ASSERT_EQ(std::fabs(data->footSpeedX), row.hover);
    ASSERT_EQ(data->footFallSpeed, row.fall);
    ASSERT_EQ(data->footY, -105.0);
    ASSERT_EQ(data->characterX, 108.0);
    ASSERT_EQ(data->characterY, 128.0);
    ASSERT_GE(data->stompTime, 1.0);
    ASSERT_LE(data->stompTime, 2.0);
    double previous = 0.0;
    for (double turn : data->turnTimes) {
      ASSERT_GE(turn - previous, 0.3 - 1e-9);
      ASSERT_LE(turn - previous, 0.6 + 1e-9);
      previous = turn;
    }
  }
  // One whole round of the last plan, frame by frame.
  MINIGAME_TIMEMANAGER_Start();
  double landedAt = -1.0;
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1);
    if (Data()->foot == BIGFOOT_FOOT_HOVERING) {
      ASSERT_GE(Data()->footX, 0.0);
      ASSERT_LE(Data()->footX, 127.0);
    }
    if (Data()->foot == BIGFOOT_FOOT_LANDED && landedAt < 0.0) landedAt = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
  }
  ASSERT_GT(landedAt, 0.0);
  EXPECT_NEAR(landedAt - Data()->stompTime, 105.0 / row.fall, 2 * kFrame);
  EXPECT_EQ(Data()->footY, 0.0);
  EXPECT_FALSE(Success()) << "a character left standing in the middle is squashed";
  EXPECT_EQ(*MINIGAME_013_GetGameDataSize(P(), nullptr), kBigFootGameDataBytes);
  EXPECT_DOUBLE_EQ(*MINIGAME_013_GetGameTime(P(), nullptr), 3.0);
}
INSTANTIATE_TEST_SUITE_P(Levels, BigFootLevels,
                         ::testing::Values(LevelRow{1, 160, 120, 50}, LevelRow{2, 180, 140, 60}, LevelRow{3, 200, 160, 70},
                                           LevelRow{4, 220, 180, 80}, LevelRow{5, 240, 200, 90}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// The draws come in one order: start x, direction, stomp time, then the five turns.
TEST_F(BigFoot, DrawsThePlanInTheGamesOrder) {
  FixLevel(3);
  ZrRandom::SharedObject()->Randomize(41u);
  ASSERT_EQ(MINIGAME_013_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(41u);
  EXPECT_EQ(Data()->footX, VemoRandom_GetRandom(0, 127));
  EXPECT_EQ(Data()->footSpeedX, VemoRandom_GetRandom(0, 100) > 49 ? -160.0 : 160.0);
  EXPECT_DOUBLE_EQ(Data()->stompTime, VemoRandom_GetRandom(10, 20) / 10.0);
  double time = 0.0;
  for (double turn : Data()->turnTimes) {
    time += VemoRandom_GetRandom(3, 6) / 10.0;
    EXPECT_DOUBLE_EQ(turn, time);
  }
}

// ---- The foot -----------------------------------------------------------------------------

TEST_F(BigFoot, TheHoveringFootTurnsAtItsTimesAndBouncesOffTheSides) {
  Place(108.0, 60.0);
  Data()->footSpeedX = 120.0;
  Data()->turnTimes[0] = 0.2;
  Frames(13);  // past 0.2 s: the turn
  EXPECT_LT(Data()->footSpeedX, 0.0);
  EXPECT_EQ(Data()->nextTurn, 1);
  const double turnedAt = Data()->footX;
  Frames(6);
  EXPECT_LT(Data()->footX, turnedAt);
  Frames(60);  // reaches 0 and bounces
  EXPECT_GT(Data()->footSpeedX, 0.0);
  EXPECT_GE(Data()->footX, 0.0);
}

TEST_F(BigFoot, AStandingCharacterUnderTheFootIsFlungAway) {
  Place(108.0, 60.0, 0.1);
  Frames(60);
  EXPECT_FALSE(Success());
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_SQUASHED);
  EXPECT_EQ(Data()->foot, BIGFOOT_FOOT_LANDED);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundLanded});
  const double y = Data()->characterY;
  EXPECT_GT(X(), Data()->characterStartX) << "flung sideways";
  EXPECT_LT(y, 128.0) << "flung up";
  Frames(120);
  EXPECT_GT(Data()->characterY, y) << "then it falls back";
  Press(BIGFOOT_BUTTON_LEFT);
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_SQUASHED) << "a squashed character does not walk";
}

TEST_F(BigFoot, ACharacterThatWalksClearBeforeTheLandingSurvives) {
  Place(108.0, 20.0, 0.6);  // the foot drifts right after the character
  Press(BIGFOOT_BUTTON_RIGHT);
  Frames(150);
  EXPECT_TRUE(Success());
  EXPECT_EQ(Data()->foot, BIGFOOT_FOOT_LANDED);
  EXPECT_EQ(X(), 216.0);
}

TEST_F(BigFoot, TheFootDriftsTowardsTheCharacter) {
  for (const double footX : {0.0, 127.0}) {
    Place(108.0, footX, 0.0);
    Frames(1);
    EXPECT_EQ(Data()->footSpeedX, footX < 60.0 ? 50.0 : -50.0) << footX;
  }
}

// ---- Walking ------------------------------------------------------------------------------

TEST_F(BigFoot, AButtonStartsAWalkAndASecondPressStopsIt) {
  Place(108.0, 0.0);
  Press(BIGFOOT_BUTTON_LEFT);
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_WALKING);
  EXPECT_EQ(Data()->facesRight, 0);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  Frames(30);
  EXPECT_NEAR(X(), 58.0, 1.0);
  Press(BIGFOOT_BUTTON_LEFT);
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_STANDING);
  const double stopped = X();
  Frames(30);
  EXPECT_EQ(X(), stopped);
  Press(BIGFOOT_BUTTON_RIGHT);
  Frames(15);
  Press(BIGFOOT_BUTTON_LEFT);  // the other button turns it at once
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_WALKING);
  EXPECT_LT(Data()->characterSpeed, 0.0);
  const double turned = X();
  Frames(6);
  EXPECT_LT(X(), turned);
}

TEST_F(BigFoot, TheWallsStopTheCharacter) {
  Place(20.0, 0.0);
  Press(BIGFOOT_BUTTON_LEFT);
  Frames(30);
  EXPECT_EQ(X(), 0.0);
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_STANDING);
  Place(200.0, 0.0);
  Press(BIGFOOT_BUTTON_RIGHT);
  Frames(30);
  EXPECT_EQ(X(), 216.0);
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_STANDING);
  EXPECT_EQ(Data()->facesRight, 1);
}

// A walk pressed at a wall starts in that frame with no time passed: it must not count as
// meeting the wall, or a character at a wall could never leave it.
TEST_F(BigFoot, ACharacterAtAWallWalksAwayFromIt) {
  Place(0.0, 0.0);
  Press(BIGFOOT_BUTTON_RIGHT);
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_WALKING);
  Frames(30);
  EXPECT_NEAR(X(), 50.0, 1.0);
  Place(216.0, 0.0);
  Press(BIGFOOT_BUTTON_LEFT);
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_WALKING);
  Frames(30);
  EXPECT_NEAR(X(), 166.0, 1.0);
}

TEST_F(BigFoot, OnlyAFreshTouchOnAButtonWalks) {
  Place(108.0, 0.0);
  PressAt(120, 100);  // the sky
  PressAt(300, 205);  // the other half
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(60.0f, height - 300.0f));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(60.0f, height - 228.0f));  // dragged onto the left button
  MINIGAME_013_Touch(P(), nullptr);
  EXPECT_EQ(Data()->character, BIGFOOT_CHARACTER_STANDING);
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
}

TEST_F(BigFoot, WithoutGameDataNothingHappens) {
  Press(BIGFOOT_BUTTON_LEFT);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_013_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
