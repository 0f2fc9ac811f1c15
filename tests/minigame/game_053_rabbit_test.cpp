// Rabbit's own rules, driven through its operations with roads the test lays out.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame053.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundHop = 140;
constexpr int kSoundRunOver = 141;
constexpr int kSoundAcross = 142;
constexpr int kBoardTop = 23;

class Rabbit : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(53u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // places the boards by the hand
    MINIGAME_BASE_GAMEID_Set(53);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_053_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }
  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_053_GAMEDATA* Data() { return static_cast<MINIGAME_053_GAMEDATA*>(MINIGAME_053_GetGameData(P(), nullptr)); }
  double X() { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&Data()->rabbit); }
  double Y() { return MINIGAME_PHYSICS_OBJECT_GetCurrentY(&Data()->rabbit); }
  // An empty road (every car parked far off) and the rabbit resting at (x, y).
  void Lay(double x, double y = kRabbitStartY) {
    MINIGAME_053_GAMEDATA block{};
    block.level = 3;
    for (auto& lane : block.cars) {
      for (MINIGAME_053_CAR& car : lane) {
        car.startX = car.currentX = -5000.0;
        car.boxX = car.boxY = 1;
        car.boxWidth = 30;
        car.boxHeight = 22;
      }
    }
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.rabbit, x, y, 0.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(MINIGAME_053_SetGameData(P(), &block), 0);
  }
  // A car of lane `lane` driving at `speed`, at x when the play clock reads now.
  void AddCar(int lane, double x, double speed) {
    MINIGAME_053_CAR& car = Data()->cars[lane][0];
    car.y = MINIGAME_053_LANE_Get(lane).y;
    car.startX = x - speed * MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
    car.speed = speed;
    car.boxWidth = MINIGAME_053_LANE_Get(lane).length;
  }
  // A frame in which the button is pressed, as the game layer runs it: the touch, then Process.
  void PressFrame(int button) {
    Advance(kFrame);
    const VemoRect& b = kMinigameAnswerButtons3[button];
    const float height = engine::Director::shared()->getWinSize().height;
    VemoTouch_Begin(ZrTemplatePoint2D<float>(static_cast<float>(b.x + b.width / 2),
                                             height - static_cast<float>(kBoardTop + b.y + b.height / 2)));
    MINIGAME_053_Touch(P(), nullptr);
    MINIGAME_053_Process(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_053_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

TEST_F(Rabbit, TheLevelTableAndTheTrafficOverThousandsOfSeeds) {
  for (int level = 1; level <= 5; ++level) {
    const MINIGAME_053_LEVEL& row = MINIGAME_053_LEVEL_Get(level);
    EXPECT_DOUBLE_EQ(row.carSpeed, 10.0 * level + 50.0);
    EXPECT_NEAR(row.gapFactor, (5 - level) / 10.0 + 1.0, 1e-12);
    EXPECT_NEAR(row.gameTime, level * 0.4 + 4.0, 1e-12);
    for (unsigned seed = 1; seed <= 1000; ++seed) {
      ZrRandom::SharedObject()->Randomize(seed);
      FixLevel(level);
      ASSERT_EQ(MINIGAME_053_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      ASSERT_EQ(*MINIGAME_053_GetGameDataSize(P(), nullptr), kRabbitGameDataBytes);
      ASSERT_NEAR(*MINIGAME_053_GetGameTime(P(), nullptr), row.gameTime, 1e-12);
      ZrRandom::SharedObject()->Randomize(seed);
      for (int l = 0; l < kRabbitLanes; ++l) {
        const MINIGAME_053_LANE& lane = MINIGAME_053_LANE_Get(l);
        double p = lane.start;
        for (const MINIGAME_053_CAR& car : Data()->cars[l]) {
          p += lane.direction * VemoRandom_GetRandom(static_cast<int>(lane.length * lane.gapMin * row.gapFactor),
                                                     static_cast<int>(lane.length * lane.gapMax * row.gapFactor));
          ASSERT_EQ(car.startX, p);
          ASSERT_EQ(car.y, lane.y);
          ASSERT_EQ(car.speed, -lane.direction * row.carSpeed) << "lanes 0 and 2 drive right, lane 1 left";
          ASSERT_EQ(car.boxWidth, lane.length);
        }
      }
      ASSERT_EQ(X(), kRabbitStartX);
      ASSERT_EQ(Y(), kRabbitStartY);
      ASSERT_EQ(Data()->state, RABBIT_STATE_RESTING);
      ASSERT_FALSE(Success());
    }
  }
}

TEST_F(Rabbit, FourHopsUpOfATenthOfASecondBringItAcross) {
  Lay(kRabbitStartX);
  const double ys[] = {105.0, 71.0, 37.0, 3.0};
  for (double y : ys) {
    PressFrame(RABBIT_BUTTON_UP);
    EXPECT_EQ(Data()->state, RABBIT_STATE_HOPPING);
    EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundHop});
    PressFrame(RABBIT_BUTTON_UP);  // ignored while it hops
    EXPECT_TRUE(TakeSounds().empty());
    Frames(6);
    EXPECT_EQ(Y(), y);
    EXPECT_EQ(X(), kRabbitStartX);
  }
  EXPECT_EQ(Data()->state, RABBIT_STATE_ACROSS);
  EXPECT_TRUE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundAcross});
  PressFrame(RABBIT_BUTTON_LEFT);
  EXPECT_EQ(X(), kRabbitStartX) << "across, it hops no more";
}

// A sideways hop is 34 points, or ends at the edge it hops towards. A hop away from an edge
// the rabbit rests on goes its full 34 points: the touch and its frame's processing run at the
// same play time, so the rabbit is still on the edge when the hop is first processed, and the
// edge behind it must not stop it.
struct SideCase {
  const char* name;
  double from;
  int button;
  double to;
};
std::ostream& operator<<(std::ostream& out, const SideCase& c) { return out << c.name; }
class RabbitSideways : public Rabbit, public ::testing::WithParamInterface<SideCase> {};
TEST_P(RabbitSideways, AHopEndsAfter34PointsOrAtTheEdgeAhead) {
  const SideCase c = GetParam();
  Lay(c.from);
  PressFrame(c.button);
  Frames(8);
  EXPECT_EQ(Data()->state, RABBIT_STATE_RESTING);
  EXPECT_EQ(X(), c.to);
  EXPECT_EQ(Y(), kRabbitStartY);
  EXPECT_EQ(Data()->direction, c.button == RABBIT_BUTTON_LEFT ? RABBIT_HOP_LEFT : RABBIT_HOP_RIGHT);
  PressFrame(RABBIT_BUTTON_UP);
  EXPECT_EQ(Data()->state, RABBIT_STATE_HOPPING) << "it rests, so it hops again";
}
INSTANTIATE_TEST_SUITE_P(
    Hops, RabbitSideways,
    ::testing::Values(SideCase{"Left", 103.0, RABBIT_BUTTON_LEFT, 69.0}, SideCase{"Right", 103.0, RABBIT_BUTTON_RIGHT, 137.0},
                      SideCase{"LeftEndsAtTheLeftEdge", 20.0, RABBIT_BUTTON_LEFT, 1.0},
                      SideCase{"RightEndsAtTheRightEdge", 190.0, RABBIT_BUTTON_RIGHT, 205.0},
                      SideCase{"LeftAtTheLeftEdgeStays", 1.0, RABBIT_BUTTON_LEFT, 1.0},
                      SideCase{"RightAtTheRightEdgeStays", 205.0, RABBIT_BUTTON_RIGHT, 205.0},
                      SideCase{"RightFromTheLeftEdge", 1.0, RABBIT_BUTTON_RIGHT, 35.0},
                      SideCase{"LeftFromTheRightEdge", 205.0, RABBIT_BUTTON_LEFT, 171.0}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

TEST_F(Rabbit, ACarTouchingTheRabbitRunsItOverAndDrivesOn) {
  Lay(kRabbitStartX, 105.0);  // resting in the bottom lane
  AddCar(2, 40.0, 80.0);      // its box reaches the rabbit's body (x 114) after 0.6 s
  Frames(30);
  EXPECT_EQ(Data()->state, RABBIT_STATE_RESTING);
  Frames(12);
  EXPECT_EQ(Data()->state, RABBIT_STATE_RUN_OVER);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundRunOver});
  EXPECT_FALSE(Success());
  const double x = Data()->cars[2][0].currentX;
  Frames(30);
  EXPECT_NEAR(Data()->cars[2][0].currentX - x, 40.0, 1.0);
  EXPECT_TRUE(TakeSounds().empty()) << "run over once";
  PressFrame(RABBIT_BUTTON_UP);
  EXPECT_EQ(Data()->state, RABBIT_STATE_RUN_OVER);
}

TEST_F(Rabbit, OnlyAFreshTouchOnAButtonHops) {
  Lay(kRabbitStartX);
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - 100.0f));  // on the road
  MINIGAME_053_Touch(P(), nullptr);
  VemoTouch_Begin(ZrTemplatePoint2D<float>(360.0f, height - 228.0f));  // the other board's up button
  MINIGAME_053_Touch(P(), nullptr);
  EXPECT_EQ(Data()->state, RABBIT_STATE_RESTING);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
}

TEST_F(Rabbit, WithoutGameDataNothingHappens) {
  PressFrame(RABBIT_BUTTON_UP);
  MINIGAME_053_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
