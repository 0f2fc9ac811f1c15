// Racing's own rules, driven through its operations with traffic the test lays out. A press is
// handled as the game layer does: the clock moves on, the touch is handled, then the frame's
// Process runs.
#include <cmath>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Minigames/Minigame007.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Steers player 0's car through traffic that is either laid by hand or drawn from a seed, and
// checks the car's place, its state, the success flag and the sounds. A drive starts won, and
// touching another car ends it: steering, traffic and engine stop and the round is lost. The first
// frame starts the engine, so the first sounds a test collects include it. Traffic starts above
// the board and moves down, so speeds and starting heights give the meeting times. A round must be
// generated or laid before its data is read.
constexpr int kSoundEngine = 27;
constexpr int kSoundCrash = 28;
constexpr int kBoardTop = 23;  // player 0 plays the left board
// Adds the button's offset on the board and half its height, which puts presses in the middle. The
// two x values below add half the width, 52, in the same way.
constexpr int kButtonY = kBoardTop + 178 + 27;
constexpr int kLeftX = 11 + 52;
constexpr int kRightX = 124 + 52;
// At the 100 points a second Road gives them, these cars are still about 4700 points above the
// board after three seconds, so they cannot interfere.
constexpr double kFarAway = -5000.0;

class Racing : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240607u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(7);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_007_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    GAME_SOUND_StopLoopingSound();  // an engine left running by an earlier round
    // Comes after the engine is stopped, so that nothing from the setup is left among the sounds a
    // test collects.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_007_GAMEDATA* Data() { return static_cast<MINIGAME_007_GAMEDATA*>(MINIGAME_007_GetGameData(P(), nullptr)); }

  // An empty road: the car where a round starts it, every other car far above.
  static MINIGAME_007_GAMEDATA Road(double carX = kRacingCarX) {
    // Zeroing leaves the car in its driving state, with no crash recorded.
    MINIGAME_007_GAMEDATA block{};
    block.level = 1;
    block.carX = carX;
    block.carY = kRacingCarY;
    for (MINIGAME_007_CAR& car : block.cars) {
      car.active = 1;
      // All of them share the leftmost lane, which is harmless at that distance. A test moves the
      // one car it needs and leaves the rest here.
      car.x = car.laneX = kRacingLeftmost;
      car.y = car.startY = kFarAway;
      car.speed = 100.0;
    }
    return block;
  }
  void Lay(const MINIGAME_007_GAMEDATA& block) {
    ASSERT_EQ(MINIGAME_007_SetGameData(P(), const_cast<MINIGAME_007_GAMEDATA*>(&block)), 0);
  }
  void Touch(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_007_Touch(P(), nullptr);
  }
  void PressFrame(int x, int y) {
    // Clock, touch and frame in that order, so an accepted press carries the current time and its
    // steering is in place when the frame runs.
    Advance(kFrame);
    Touch(x, y);
    MINIGAME_007_Process(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_007_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  // The two ends from which the round's base speed is drawn. Single cars then vary around that
  // base by a fifth either way.
  int baseMin;
  int baseMax;
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class RacingLevels : public Racing, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(RacingLevels, TrafficKeepsToTheLevelsSpeedsAndGroupsOfThreeInThreeLanes) {
  const LevelRow row = GetParam();
  const MINIGAME_007_LEVEL& plan = MINIGAME_007_LEVEL_Get(row.level);
  EXPECT_EQ(plan.baseSpeedMin, row.baseMin);
  EXPECT_EQ(plan.baseSpeedMax, row.baseMax);
  FixLevel(row.level);
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_007_GenerateGameData(P(), nullptr), 0);
    const MINIGAME_007_GAMEDATA& d = *Data();
    ASSERT_EQ(*MINIGAME_007_GetGameDataSize(P(), nullptr), 1184);
    ASSERT_EQ(d.level, row.level);
    ASSERT_DOUBLE_EQ(*MINIGAME_007_GetGameTime(P(), nullptr), row.limit);
    ASSERT_TRUE(Success()) << "the drive starts won";
    ASSERT_EQ(d.carX, 108.0);
    ASSERT_EQ(d.carY, 126.0);
    ASSERT_EQ(d.carState, RACING_CAR_DRIVING);
    for (int i = 0; i < kRacingCars; ++i) {
      const MINIGAME_007_CAR& car = d.cars[i];
      SCOPED_TRACE("seed " + std::to_string(seed) + " car " + std::to_string(i));
      ASSERT_EQ(car.active, 1);
      // The base itself is not visible here, so the bounds take the widest case: on level 1 from
      // 0.8 * 130 = 104 to 1.2 * 140 = 168.
      ASSERT_GE(car.speed, static_cast<int>(0.8 * row.baseMin));
      ASSERT_LE(car.speed, static_cast<int>(1.2 * row.baseMax));
      // Lanes are 30 apart starting at 33, which gives six places from 33 to 183.
      ASSERT_EQ(std::fmod(car.laneX - 33.0, 30.0), 0.0);
      ASSERT_GE(car.laneX, 33.0);
      ASSERT_LE(car.laneX, 183.0);
      ASSERT_EQ(car.x, car.laneX);
      ASSERT_EQ(car.y, car.startY);
      ASSERT_LE(car.startY, -70.0) << "every car starts above the board";
      if (i % 3 == 0) {
        // The first car of a group starts i seconds of its own travel further up. Car 3 at speed
        // 120 starts between -430 and -440 and needs three seconds to come down to about -70.
        ASSERT_LE(car.startY, -70.0 - i * car.speed);
        ASSERT_GE(car.startY, -80.0 - i * car.speed);
      } else {
        // The other two of a group stand a short way behind the one before, whatever their own
        // speed, so the three arrive close together.
        const double gap = d.cars[i - 1].startY - car.startY;
        ASSERT_GE(gap, 10.0);
        ASSERT_LE(gap, 20.0);
        ASSERT_NE(car.laneX, d.cars[i - 1].laneX);
        if (i % 3 == 2) {
          // With the check above this makes all three lanes different, so a group takes three of
          // the six lanes and leaves three free.
          ASSERT_NE(car.laneX, d.cars[i - 2].laneX);
        }
      }
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Levels, RacingLevels,
                         ::testing::Values(LevelRow{1, 130, 140, 3.0}, LevelRow{2, 140, 160, 4.0},
                                           LevelRow{3, 150, 180, 4.0}, LevelRow{4, 160, 200, 5.0},
                                           LevelRow{5, 170, 220, 5.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// The base speed, then per car its speed, lane and start; the second and third of a group draw
// their lane again until it is free of the group's lanes, then their gap behind.
TEST_F(Racing, DrawsTheTrafficInTheGamesOrder) {
  constexpr unsigned kSeed = 4242u;
  constexpr int kLevel = 3;
  FixLevel(kLevel);
  ZrRandom::SharedObject()->Randomize(kSeed);
  ASSERT_EQ(MINIGAME_007_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(kSeed);
  const int base = VemoRandom_GetRandom(150, 180);
  // Both ends are cut to whole numbers before the speeds are drawn; a base of 150 gives 120 to
  // 180.
  const int lo = static_cast<int>(0.8 * base);
  const int hi = static_cast<int>(1.2 * base);
  double lanes[kRacingCars];
  double starts[kRacingCars];
  for (int i = 0; i < kRacingCars; ++i) {
    SCOPED_TRACE("car " + std::to_string(i));
    const double speed = VemoRandom_GetRandom(lo, hi);
    lanes[i] = 30.0 * VemoRandom_GetRandom(0, 5) + 33.0;
    // Lane and start are drawn for every car, even where the next step replaces them. Skipping
    // these draws for the second and third cars would shift every number after them.
    starts[i] = -60.0 - i * speed - VemoRandom_GetRandom(10, 20);
    if (i % 3 > 0) {
      // Draws until the lane is free, so the number of draws depends on the seed. For car 5 the
      // taken lanes are those of cars 4 and 3; for car 4 both tests look at car 3.
      do {
        lanes[i] = 30.0 * VemoRandom_GetRandom(0, 5) + 33.0;
      } while (lanes[i] == lanes[i - 1] || lanes[i] == lanes[i - i % 3]);
      // Measured from the car before, which throws away the start drawn above.
      starts[i] = starts[i - 1] - VemoRandom_GetRandom(10, 20);
    }
    EXPECT_EQ(Data()->cars[i].speed, speed);
    EXPECT_EQ(Data()->cars[i].laneX, lanes[i]);
    EXPECT_EQ(Data()->cars[i].startY, starts[i]);
  }
}

// The limit belongs to the round: from round 5 on the remix draws the level afresh at each
// ask, and a limit read from a fresh level would wander within the round.
TEST_F(Racing, TheLimitKeepsTheRoundsLevelWhateverTheLevelReadsLater) {
  FixLevel(1);
  ASSERT_EQ(MINIGAME_007_GenerateGameData(P(), nullptr), 0);
  TRUMBELOX_MINIALBUM_Reset();
  FixLevel(5);
  // Makes sure the level now really reads 5, whose limit is 5 seconds; otherwise the 3 seconds
  // below would prove nothing.
  ASSERT_EQ(MINIGAME_BASE_GAMELEVEL_Get(), 5);
  EXPECT_DOUBLE_EQ(*MINIGAME_007_GetGameTime(P(), nullptr), 3.0);
  MINIGAME_007_GAMEDATA block = Road();
  block.level = 4;
  Lay(block);
  EXPECT_DOUBLE_EQ(*MINIGAME_007_GetGameTime(P(), nullptr), 5.0) << "the received level's limit";
}

TEST_F(Racing, TheSecondPlayersCopyStartsWon) {
  MINIGAME_007_GAMEDATA block = Road();
  block.level = 2;
  // Receiving a block must set the success flag just as generating one does, and take over the
  // level along with the traffic.
  Lay(block);
  EXPECT_TRUE(Success());
  EXPECT_EQ(*MINIGAME_007_GetGameLevel(P(), nullptr), 2);
  EXPECT_EQ(std::memcmp(Data(), &block, sizeof block), 0);
}

// ---- Driving ------------------------------------------------------------------------------

struct StepCase {
  const char* name;
  // A press moves 15 points and is then held between 33 and 183: from 38 a left press would give
  // 23 and ends at 33, and from 183 a right press would give 198 and stays at 183.
  double from;
  int buttonX;
  double to;
};
std::ostream& operator<<(std::ostream& out, const StepCase& r) { return out << r.name; }
class RacingSteps : public Racing, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RacingSteps, AButtonMovesTheCarHalfALaneBetweenTheOuterLanes) {
  const StepCase c = GetParam();
  Lay(Road(c.from));
  PressFrame(c.buttonX, kButtonY);
  EXPECT_EQ(Data()->carX, c.to);
  // Holds for the cars at the edge too: the press counts even when the car cannot move.
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime()) << "an accepted input";
}
INSTANTIATE_TEST_SUITE_P(Steps, RacingSteps,
                         ::testing::Values(StepCase{"Left", 108.0, kLeftX, 93.0},
                                           StepCase{"Right", 108.0, kRightX, 123.0},
                                           StepCase{"LeftToTheEdge", 38.0, kLeftX, 33.0},
                                           StepCase{"HeldAtTheLeftEdge", 33.0, kLeftX, 33.0},
                                           StepCase{"HeldAtTheRightEdge", 183.0, kRightX, 183.0}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(Racing, TapsOffTheButtonsOrOnAnotherBoardDoNothing) {
  Lay(Road());
  // In turn: on the road, left of the left button's edge at 11, between the buttons and short of
  // 124, below the buttons, and on the other player's left button.
  for (const auto& at : {std::vector<int>{120, kBoardTop + 100}, {8, kButtonY}, {120, kButtonY},
                         {kLeftX, kBoardTop + 250}, {240 + kLeftX, kButtonY}}) {
    PressFrame(at[0], at[1]);
    EXPECT_EQ(Data()->carX, 108.0) << at[0] << ", " << at[1];
  }
  // A stamp still at zero shows that none of these presses was taken as input.
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
}

TEST_F(Racing, TheEngineRunsFromTheFirstFrameAndAContactCrashesTheCar) {
  MINIGAME_007_GAMEDATA block = Road();
  MINIGAME_007_CAR& oncoming = block.cars[3];
  oncoming.x = oncoming.laneX = 93.0;   // overlaps the car at 108 by 9 points
  oncoming.y = oncoming.startY = 0.0;
  oncoming.speed = 120.0;
  Lay(block);
  Frames(1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundEngine});
  EXPECT_EQ(GAME_SOUND_TRACE_CurrentMusic(), kSoundEngine) << "the engine loops as the round's music";
  // Starts at one because a frame has already run to start the engine.
  int frames = 1;
  // The limit of 120 frames ends the loop if the cars never meet, and the state check after it
  // then fails.
  while (Data()->carState == RACING_CAR_DRIVING && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(Data()->carState, RACING_CAR_CRASHED);
  // Boxes meet once int(y) + 35 > 126, at y 92, and the car is tested where the frame before
  // left it.
  EXPECT_GT(frames * kFrame, 92.0 / 120.0);
  EXPECT_LT(frames * kFrame, 92.0 / 120.0 + 3 * kFrame);
  EXPECT_FALSE(Success());
  // Only what came after the engine sound was taken: one crash, and no second engine start while
  // driving.
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundCrash});
  EXPECT_EQ(GAME_SOUND_TRACE_CurrentMusic(), kGameSoundNoMusic) << "the engine stops";
  const double y = Data()->cars[3].y;
  // Half a second, in which the other car would move 60 points if it were still driving.
  Frames(30);
  EXPECT_EQ(Data()->cars[3].y, y) << "the traffic stands still after a crash";
  EXPECT_TRUE(TakeSounds().empty()) << "the engine does not start again";
  // A press that would take a driving car to 93.
  PressFrame(kLeftX, kButtonY);
  EXPECT_EQ(Data()->carX, 108.0) << "no steering after a crash";
}

TEST_F(Racing, ACarInTheNextLaneGoesByAndPassedCarsKeepGoingDown) {
  MINIGAME_007_GAMEDATA block = Road();
  MINIGAME_007_CAR& passing = block.cars[0];
  // Cars are 24 wide, so 84 + 24 just touches 108. Boxes that share only an edge do not count as a
  // contact.
  passing.x = passing.laneX = 84.0;  // its box ends at 108, where the car's begins
  passing.y = passing.startY = 0.0;
  passing.speed = 200.0;
  Lay(block);
  Frames(120);
  EXPECT_EQ(Data()->carState, RACING_CAR_DRIVING);
  EXPECT_TRUE(Success());
  // 200 points a second for two seconds; the allowance is a little over one frame's travel of 3.3
  // points.
  EXPECT_NEAR(Data()->cars[0].y, 400.0, 4.0) << "below the dashboard, still moving";
}

TEST_F(Racing, WithoutGameDataNothingHappens) {
  // With no round laid the press and the frame find no data. The engine must stay silent too,
  // although this is the first frame.
  PressFrame(kLeftX, kButtonY);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_007_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
