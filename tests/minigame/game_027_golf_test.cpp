// Golf's own rules, driven through its operations with greens the test lays out.
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame027.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Plays single-board golf rounds through the game's own operations and checks the state,
// positions, sounds and success flag they leave. A test either generates a round from a seed or
// installs a hand-made green, then alternates touches with clock steps and reads the live block
// back. Marker, ball and putt state sit in that block, so it must be in place before a position is
// read. The random generator, play clock, key stamps and sound log are shared, which is why the
// fixture resets them before each test.
constexpr int kSoundShot = 75;
constexpr int kSoundHoleIn = 76;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr double kRoundSeconds = 4.0;

class Golf : public MinigameBench {
 protected:
  // The order matters at the end: initializing comes before the play clock starts, and the sound
  // log is drained last, so the first TakeSounds in a test reports just what that test caused.
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240627u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(27);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_027_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  // Null until a block has been generated or laid; MarkerY and BallY use the result unchecked, so
  // call them after Lay or GenerateGameData.
  MINIGAME_027_GAMEDATA* Data() { return static_cast<MINIGAME_027_GAMEDATA*>(MINIGAME_027_GetGameData(P(), nullptr)); }
  double MarkerY() { return MINIGAME_PHYSICS_OBJECT_GetCurrentY(&Data()->marker); }
  double BallY() { return MINIGAME_PHYSICS_OBJECT_GetCurrentY(&Data()->ball); }
  // Play time, counted for the round. Key stamps are compared with VemoTime_GetCurrentTime
  // instead, so the two must not be mixed.
  double Now() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

  // A green with the hole at holeY and the marker standing still at markerY (or sliding).
  void Lay(int holeY, double markerY, double markerSpeed = 0.0) {
    // Value-initialized, so each field not set below is zero and a laid round depends on nothing
    // drawn.
    MINIGAME_027_GAMEDATA block{};
    block.level = 3;
    block.holeY = holeY;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.marker, kGolfMarkerX, markerY, 0.0, markerSpeed, 0.0, 0.0, 0.0);
    // A generated marker has this flag too; without it a sliding marker would not turn at the ends
    // of its run.
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseY(&block.marker, 1);
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.ball, kGolfTeeX, kGolfTeeY, 0.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(MINIGAME_027_SetGameData(P(), &block), 0);
  }
  // The clock does not move here, so a press happens at the play time of the last frame and meets
  // the marker where that frame left it.
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_027_Touch(P(), nullptr);
  }
  void Putt() { PressAt(120, kBoardTop + 150); }
  // Time moves before Process, which therefore works at the new play time.
  void Frame() {
    Advance(kFrame);
    MINIGAME_027_Process(P(), nullptr);
  }
  // The small margin keeps rounding in the summed frame times from adding one frame too many. A
  // time already reached runs no frame at all.
  void FramesUntil(double playTime) {
    while (Now() < playTime - 1e-9) Frame();
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

TEST_F(Golf, TheLevelTableSetsTheMarkerSpeed) {
  // Each level adds 40 to a base of 120: level 3 gives 120 + 3 x 40 = 240. Levels outside 1 to 5
  // take the nearest end of the table.
  const double speeds[] = {160.0, 200.0, 240.0, 280.0, 320.0};
  for (int level = 1; level <= 5; ++level) EXPECT_DOUBLE_EQ(MINIGAME_027_LEVEL_Get(level).markerSpeed, speeds[level - 1]);
  EXPECT_DOUBLE_EQ(MINIGAME_027_LEVEL_Get(0).markerSpeed, 160.0);
  EXPECT_DOUBLE_EQ(MINIGAME_027_LEVEL_Get(9).markerSpeed, 320.0);
}

// Draws in the game's order: hole, marker direction, marker start.
TEST_F(Golf, DrawsHoleDirectionAndStartInOrder) {
  constexpr unsigned kSeed = 4242u;
  FixLevel(4);
  ZrRandom::SharedObject()->Randomize(kSeed);
  ASSERT_EQ(MINIGAME_027_GenerateGameData(P(), nullptr), 0);
  // The same seed again replays the sequence, so the draws below must keep the game's order and
  // ranges; swapping two of them would compare the wrong numbers.
  ZrRandom::SharedObject()->Randomize(kSeed);
  const int hole = VemoRandom_GetRandom(20, 190);
  // Both ends can be drawn, so 0 to 49 gives 50 of 101 values an upward start. The size is level
  // 4's speed, 120 + 160 = 280.
  const double speed = VemoRandom_GetRandom(0, 100) <= 49 ? -280.0 : 280.0;
  const int start = VemoRandom_GetRandom(13, 213);
  const MINIGAME_027_GAMEDATA* data = Data();
  EXPECT_EQ(data->holeY, hole);
  EXPECT_DOUBLE_EQ(data->marker.speedY, speed);
  EXPECT_DOUBLE_EQ(data->marker.startY, start);
  EXPECT_DOUBLE_EQ(data->marker.startX, 9.0);
  EXPECT_EQ(data->marker.reverseY, 1);
  EXPECT_DOUBLE_EQ(data->ball.startX, 110.0);
  EXPECT_DOUBLE_EQ(data->ball.startY, 227.0);
  EXPECT_DOUBLE_EQ(data->ball.speedY, 0.0);
  EXPECT_EQ(data->state, GOLF_STATE_AIMING);
  EXPECT_EQ(*MINIGAME_027_GetGameDataSize(P(), nullptr), 200);
  // Compared byte by byte over the whole block, so a field written to one copy and not the other
  // fails here.
  EXPECT_EQ(std::memcmp(MINIGAME_027_GetGameDataBackup(P(), nullptr), data, 200), 0);
  EXPECT_EQ(*MINIGAME_027_GetGameLevel(P(), nullptr), 4);
  EXPECT_DOUBLE_EQ(*MINIGAME_027_GetGameTime(P(), nullptr), 4.0);
}

// Thousands of rounds at every level: the hole and the marker stay on the green, the marker
// bounces between 13 and 213 for the whole round, and an untouched round is lost.
TEST_F(Golf, SeededRoundsKeepEverythingOnTheGreen) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
      FixLevel(level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_027_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      ASSERT_EQ(Data()->level, level);
      ASSERT_GE(Data()->holeY, 20);
      ASSERT_LE(Data()->holeY, 190);
      // The sign is drawn, so only the size is fixed by the level.
      ASSERT_DOUBLE_EQ(std::abs(Data()->marker.speedY), 40.0 * level + 120.0);
      MINIGAME_TIMEMANAGER_Start();
      // Three frames at a time make 80 checks in 4 s. At level 5 the marker covers 320 x 0.05 = 16
      // points between checks, so a bounce usually falls inside a step and must still land within
      // the limits.
      for (int frame = 0; frame < 4 * 60; frame += 3) {
        Advance(3 * kFrame);
        MINIGAME_027_Process(P(), nullptr);
        ASSERT_GE(MarkerY(), 13.0) << "seed " << seed << " level " << level;
        ASSERT_LE(MarkerY(), 213.0) << "seed " << seed << " level " << level;
      }
      ASSERT_FALSE(Success());
    }
  }
}

// ---- The putt -----------------------------------------------------------------------------

struct PuttCase {
  double markerY;
  bool holed;
};
// Lets a failing case print its marker height instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const PuttCase& c) { return out << "marker " << c.markerY; }
class GolfPutts : public Golf, public ::testing::WithParamInterface<PuttCase> {};

// With the hole at 100 the ball sinks for marker heights 84 to 125.
TEST_P(GolfPutts, TheBallStopsLevelWithTheMarker) {
  const PuttCase c = GetParam();
  Lay(100, c.markerY);
  Frame();
  Putt();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundShot});
  EXPECT_EQ(Data()->state, GOLF_STATE_ROLLING);
  // The launch speed grows with the distance: a marker at 84 gives 213 - 84 + 10 = 139 upward, one
  // at 13 gives 210.
  EXPECT_DOUBLE_EQ(Data()->ball.speedY, -(213.0 - c.markerY + 10.0));
  FramesUntil(kRoundSeconds);
  EXPECT_DOUBLE_EQ(BallY(), c.markerY);
  EXPECT_DOUBLE_EQ(MarkerY(), c.markerY) << "the marker stands still after the putt";
  EXPECT_EQ(Success(), c.holed);
  // A miss has no state of its own: the ball stays in the rolling state even after it has stopped.
  EXPECT_EQ(Data()->state, c.holed ? GOLF_STATE_HOLED : GOLF_STATE_ROLLING);
  EXPECT_EQ(TakeSounds(), c.holed ? std::vector<int>{kSoundHoleIn} : std::vector<int>{});
}
// The pairs 84 and 83, 125 and 126 straddle both edges of the hole's window, which runs from 16
// above the hole's y to 25 below it; 13 is the top of the marker's run.
INSTANTIATE_TEST_SUITE_P(HoleAt100, GolfPutts,
                         ::testing::Values(PuttCase{84.0, true}, PuttCase{125.0, true}, PuttCase{100.0, true},
                                           PuttCase{83.0, false}, PuttCase{126.0, false}, PuttCase{13.0, false}));

// The marker is read where the last frame left it; the ball then takes 3 - sqrt(3 - 24 / k) s.
TEST_F(Golf, ASlidingMarkerIsCaughtWhereItStandsAndTheBallArrivesInTime) {
  Lay(120, 213.0, -160.0);
  FramesUntil(0.5);
  const double caught = MarkerY();
  ASSERT_NEAR(caught, 213.0 - 160.0 * Now(), 1e-6);
  Putt();
  const double tapped = Now();
  const double k = 213.0 - caught + 10.0;
  // With k the launch speed, this is the earlier root of k t - k t² / 6 = k + 4, the distance from
  // the tee at 227 to the marker. Caught near 133, k is about 90 and the ball needs about 1.35 s.
  const double arrival = 3.0 - std::sqrt(3.0 - 24.0 / k);
  // Two frames of slack on each side, because the arrival is noticed on a frame and not at the
  // exact moment.
  FramesUntil(tapped + arrival - 2 * kFrame);
  EXPECT_EQ(Data()->state, GOLF_STATE_ROLLING);
  EXPECT_GT(BallY(), caught);
  FramesUntil(tapped + arrival + 2 * kFrame);
  EXPECT_EQ(Data()->state, GOLF_STATE_HOLED);
  EXPECT_NEAR(Data()->dropTime, tapped + arrival, 1.5 * kFrame);
  EXPECT_TRUE(Success());
}

// A putt from the bottom takes about 2.2 s; tapped at 1.8 s it is still rolling at the end.
TEST_F(Golf, ALatePuttIsStillRollingWhenTheRoundEnds) {
  // The marker is 21 below the hole, inside the window, so only time can lose this round: 1.8 s
  // plus 2.2 s passes the 4 s end.
  Lay(192, 213.0);
  FramesUntil(1.8);
  Putt();
  FramesUntil(kRoundSeconds);
  EXPECT_EQ(Data()->state, GOLF_STATE_ROLLING);
  EXPECT_GT(BallY(), 213.0);
  EXPECT_FALSE(Success());
}

TEST_F(Golf, OnlyTheFirstFreshTouchOnItsOwnBoardPutts) {
  Lay(100, 50.0);
  PressAt(360, kBoardTop + 150);  // the other board
  PressAt(120, 10);               // the bar above the board
  EXPECT_EQ(Data()->state, GOLF_STATE_AIMING);
  EXPECT_TRUE(TakeSounds().empty());
  Putt();
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  EXPECT_DOUBLE_EQ(stamp, VemoTime_GetCurrentTime());
  FramesUntil(kRoundSeconds);
  TakeSounds();
  // The clock has moved on since the first putt, so an unchanged stamp shows that this touch was
  // not recorded.
  Putt();  // after the miss
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp);
  EXPECT_DOUBLE_EQ(BallY(), 50.0);
  EXPECT_FALSE(Success());
}

// No block is laid, so touch, process and draw each have to cope with null data.
TEST_F(Golf, WithoutGameDataNothingHappens) {
  Putt();
  MINIGAME_027_Process(P(), nullptr);
  MINIGAME_027_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_027_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
