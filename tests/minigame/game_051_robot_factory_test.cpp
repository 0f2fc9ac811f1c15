// Robot factory's own rules, driven through its operations with belts the test lays out.
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame051.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Checks a game in which heads drop from a tube onto robot bodies riding a belt; a sound body is
// completed by a head of its own colour that lands while it is under the tube. The round starts
// won and is lost by a spoilt body or by a sound one that passes headless. Lay places chosen
// bodies, Press sends a touch on a colour button to Touch, and Frames advances the clock and runs
// Process, which moves belt and head. Generated belts are compared with the level table and with a
// replay of the draws.
constexpr int kSoundDrop = 135;
constexpr int kSoundCompleted = 136;
constexpr int kSoundSpoilt = 137;
constexpr int kBoardTop = 23;
// Indexes into the button rectangles, not colours: bodies carry colours 1 to 3, and
// MINIGAME_051_ButtonColour turns a button into its colour.
constexpr int kRed = 0, kGreen = 1, kBlue = 2;  // the buttons

struct Body {
  int colour;
  // Position at play time 0; on the belt that Lay sets up, a body stands at startX + 100 * t.
  double startX;
  bool defective;
};

class RobotFactory : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(51u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // places the boards by the hand
    MINIGAME_BASE_GAMEID_Set(51);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_051_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }
  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_051_GAMEDATA* Data() { return static_cast<MINIGAME_051_GAMEDATA*>(MINIGAME_051_GetGameData(P(), nullptr)); }
  // Bodies at the given starts on a belt of 100 points a second; the rest far behind.
  void Lay(std::vector<Body> bodies) {
    MINIGAME_051_GAMEDATA block{};
    block.level = 2;
    block.beltSpeed = 100.0;
    for (int i = 0; i < kRobotBodies; ++i) {
      // The fillers are sound bodies, which would lose the round by passing the tube headless, so
      // they start at -2000 or less and need at least 20 s to reach x 0.
      const Body b = i < static_cast<int>(bodies.size()) ? bodies[i] : Body{ROBOT_COLOUR_RED, -2000.0 - 150 * i, false};
      block.bodies[i].colour = b.colour;
      block.bodies[i].defective = b.defective;
      block.bodies[i].startX = block.bodies[i].currentX = b.startX;
    }
    ASSERT_EQ(MINIGAME_051_SetGameData(P(), &block), 0);
  }
  void Press(int button) {
    const VemoRect& b = kMinigameAnswerButtons3[button];
    const float height = engine::Director::shared()->getWinSize().height;
    VemoTouch_Begin(ZrTemplatePoint2D<float>(static_cast<float>(b.x + b.width / 2),
                                             height - static_cast<float>(kBoardTop + b.y + b.height / 2)));
    MINIGAME_051_Touch(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_051_Process(P(), nullptr);
    }
  }
  // Drops a head and lets it fall its course (half a second).
  void DropAndFall(int button) {
    // The Process before the first frame runs at the same play time as the touch. The head lands
    // after 0.4 s, around frame 24, so 30 frames cover the whole fall.
    Press(button);
    MINIGAME_051_Process(P(), nullptr);
    Frames(30);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

TEST_F(RobotFactory, TheLevelTableAndTheBeltOverThousandsOfSeeds) {
  for (int level = 1; level <= 5; ++level) {
    const MINIGAME_051_LEVEL& row = MINIGAME_051_LEVEL_Get(level);
    EXPECT_DOUBLE_EQ(row.beltSpeed, 10.0 * level + 80.0);
    EXPECT_EQ(row.defectiveBelow, 3 * level);
    EXPECT_NEAR(row.beltFrameSeconds, 0.7 - 0.1 * level, 1e-12);
    for (unsigned seed = 1; seed <= 2000; ++seed) {
      ZrRandom::SharedObject()->Randomize(seed);
      FixLevel(level);
      ASSERT_EQ(MINIGAME_051_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      const MINIGAME_051_GAMEDATA* data = Data();
      ASSERT_EQ(*MINIGAME_051_GetGameDataSize(P(), nullptr), kRobotGameDataBytes);
      ASSERT_DOUBLE_EQ(*MINIGAME_051_GetGameTime(P(), nullptr), 5.0);
      ASSERT_DOUBLE_EQ(data->beltSpeed, row.beltSpeed);
      ASSERT_TRUE(Success()) << "the round starts won";
      ASSERT_GE(data->bodies[0].startX, -100.0);
      ASSERT_LE(data->bodies[0].startX, 0.0);
      for (int i = 0; i < kRobotBodies; ++i) {
        const MINIGAME_051_BODY& b = data->bodies[i];
        ASSERT_GE(b.colour, 1);
        ASSERT_LE(b.colour, 3);
        ASSERT_EQ(b.currentX, b.startX);
        if (i > 0) {
          ASSERT_GE(data->bodies[i - 1].startX - b.startX, 100.0);
          ASSERT_LE(data->bodies[i - 1].startX - b.startX, 150.0);
        }
      }
    }
  }
}

TEST_F(RobotFactory, DrawsTheFirstGapThenEachBodysColourDefectAndGap) {
  FixLevel(5);
  ZrRandom::SharedObject()->Randomize(77u);
  ASSERT_EQ(MINIGAME_051_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(77u);
  int behind = VemoRandom_GetRandom(0, 100);
  // EXPECT_EQ evaluates each argument once, so a draw may stand inside it. The checks must keep
  // this order, since each takes the next number of the sequence.
  for (int i = 0; i < kRobotBodies; ++i) {
    EXPECT_EQ(Data()->bodies[i].colour, VemoRandom_GetRandom(1, 3));
    EXPECT_EQ(Data()->bodies[i].defective, VemoRandom_GetDice100() < 15 ? 1 : 0);
    // Gaps add up to the left: a first gap of 40 and a next one of 120 start the bodies at -40 and
    // -160.
    EXPECT_EQ(Data()->bodies[i].startX, -behind);
    behind += VemoRandom_GetRandom(100, 150);
  }
}

// A head dropped now lands 0.4 s later, when the body has moved 40 points: a body starting
// at 52 is then at 92, under the tube (x + 27 within 28 of 119).
struct LandingCase {
  const char* name;
  int colour;
  double startX;
  bool defective;
  int button;
  int state;
};
std::ostream& operator<<(std::ostream& out, const LandingCase& c) { return out << c.name; }
class RobotLandings : public RobotFactory, public ::testing::WithParamInterface<LandingCase> {};
TEST_P(RobotLandings, AHeadCompletesOrSpoilsTheBodyItLandsOn) {
  const LandingCase c = GetParam();
  Lay({{c.colour, c.startX, c.defective}});
  DropAndFall(c.button);
  const MINIGAME_051_BODY& body = Data()->bodies[0];
  EXPECT_EQ(body.hasHead, 1);
  EXPECT_EQ(body.state, c.state);
  EXPECT_EQ(body.headColour, MINIGAME_051_ButtonColour(c.button));
  // Landing is noticed at a frame's step: 25 frames are about 0.417 s, or 42 points of belt. A
  // frame moves the body by about 1.67 points, so a tolerance of 3 allows less than two frames of
  // difference.
  EXPECT_NEAR(body.headOffset, kRobotHeadX - (c.startX + 42.0), 3.0) << "where it landed";
  EXPECT_EQ(Success(), c.state == ROBOT_BODY_COMPLETED);
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundDrop, c.state == ROBOT_BODY_COMPLETED ? kSoundCompleted : kSoundSpoilt}));
  EXPECT_EQ(Data()->headDropping, 0) << "the next head may drop";
}
// In NotYetUnderTheTube the body has moved from 8 to 48, so x + 27 is 75, which is 44 away from
// 119 and more than the 28 allowed. The head still lands on the body and spoils it instead of
// missing.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RobotLandings,
    ::testing::Values(LandingCase{"RightColourUnderTheTube", ROBOT_COLOUR_GREEN, 52.0, false, kGreen, ROBOT_BODY_COMPLETED},
                      LandingCase{"RedButtonIsRed", ROBOT_COLOUR_RED, 52.0, false, kRed, ROBOT_BODY_COMPLETED},
                      LandingCase{"BlueButtonIsBlue", ROBOT_COLOUR_BLUE, 52.0, false, kBlue, ROBOT_BODY_COMPLETED},
                      LandingCase{"WrongColour", ROBOT_COLOUR_GREEN, 52.0, false, kRed, ROBOT_BODY_SPOILT},
                      LandingCase{"NotYetUnderTheTube", ROBOT_COLOUR_GREEN, 8.0, false, kGreen, ROBOT_BODY_SPOILT},
                      LandingCase{"DefectiveInTheRightColour", ROBOT_COLOUR_GREEN, 52.0, true, kGreen, ROBOT_BODY_SPOILT}),
    [](const ::testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

TEST_F(RobotFactory, AHeadOnNoBodyLiesOnTheBeltAndTheNextMayDrop) {
  // At 100 points a second this body needs 4 s to reach x 0, so the head finds nothing to land on.
  Lay({{ROBOT_COLOUR_RED, -400.0, false}});
  Press(kBlue);
  // About 0.17 s, less than half of the 0.4 s fall, so the head is still in the air at the next
  // press.
  Frames(10);
  TakeSounds();
  Press(kRed);  // while one falls
  EXPECT_TRUE(TakeSounds().empty());
  Frames(40);
  EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetCurrentY(&Data()->head), 89.0);
  EXPECT_EQ(Data()->headDropping, 0);
  // SetUp cleared the flag, so the win seen here was set by the game's own operations, and a head
  // that hits no body does not take it away.
  EXPECT_TRUE(Success());
  Press(kRed);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundDrop});
  EXPECT_EQ(Data()->headColour, ROBOT_COLOUR_RED);
}

TEST_F(RobotFactory, ASoundBodyPastTheTubeWithoutItsHeadLosesADefectiveOneDoesNot) {
  // The sound body must still keep the round at 120 and have lost it by 150, while the defective
  // one gets to 160 without harm.
  Lay({{ROBOT_COLOUR_RED, 100.0, true}, {ROBOT_COLOUR_RED, 60.0, false}});
  Frames(36);  // 0.6 s: the defective body at 160, the sound one at 120
  EXPECT_TRUE(Success()) << "a defective body may ride past";
  Frames(18);  // the sound one at 150
  EXPECT_FALSE(Success());
}

TEST_F(RobotFactory, BodiesRideOnAfterAFailure) {
  Lay({{ROBOT_COLOUR_RED, 52.0, false}, {ROBOT_COLOUR_BLUE, -100.0, false}});
  DropAndFall(kBlue);
  ASSERT_FALSE(Success());
  // Taken after the failure: 30 more frames at 100 points a second should add 50.
  const double x = Data()->bodies[1].currentX;
  Frames(30);
  EXPECT_NEAR(Data()->bodies[1].currentX - x, 50.0, 1.0);
  TakeSounds();
  Press(kBlue);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundDrop}) << "play goes on";
}

TEST_F(RobotFactory, OnlyAFreshTouchOnAButtonDrops) {
  Lay({{ROBOT_COLOUR_RED, -400.0, false}});
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - 100.0f));  // over the belt
  MINIGAME_051_Touch(P(), nullptr);
  VemoTouch_Begin(ZrTemplatePoint2D<float>(280.0f, height - 228.0f));  // the other board's button
  MINIGAME_051_Touch(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->headDropping, 0);
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
}

TEST_F(RobotFactory, WithoutGameDataNothingHappens) {
  // Runs straight after SetUp with no belt laid, so both operations must cope without a block.
  Press(kRed);
  MINIGAME_051_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
