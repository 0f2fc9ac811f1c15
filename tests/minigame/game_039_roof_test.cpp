// Roof's own rules, driven through its operations with lanes the test lays out.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame039.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundStart = 104;
constexpr int kSoundDown = 105;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr int kSeeds = 3000;

class Roof : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20241231u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(39);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_039_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_039_GAMEDATA* Data() { return static_cast<MINIGAME_039_GAMEDATA*>(MINIGAME_039_GetGameData(P(), nullptr)); }
  MINIGAME_039* Instance() { return MINIGAME_039_Get(0); }

  // Level 1 (60 points a second: the roof is down at 2.33 s) with the given lanes.
  void Lay(int runnerLane, std::vector<int> gaps, std::vector<int> raised = {}) {
    MINIGAME_039_GAMEDATA block{};
    block.level = 1;
    block.roofSpeed = 60.0;
    block.lane = runnerLane;
    for (int lane : gaps) block.lanes[lane].gap = 1;
    for (int lane : raised) block.lanes[lane].raised = 1;
    ASSERT_EQ(MINIGAME_039_SetGameData(P(), &block), 0);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_039_Process(P(), nullptr);
    }
  }
  double Now() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }
  double Offset() { return MINIGAME_039_RoofOffset(Data(), Now()); }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_039_Touch(P(), nullptr);
  }
  void Step(int button) {
    const VemoRect& b = kMinigameAnswerButtons2[button];
    PressAt(b.x + b.width / 2, kBoardTop + b.y + b.height / 2);
  }
  void Left() { Step(0); }
  void Right() { Step(1); }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Levels and generation -----------------------------------------------------------------

TEST_F(Roof, GeneratesLanesInTheGamesOrderAtEveryLevel) {
  const int raisedCounts[] = {2, 3, 4, 4, 4};
  const int gapCounts[] = {2, 1, 1, 1, 1};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(MINIGAME_039_LEVEL_Get(level).raised, raisedCounts[level - 1]);
    EXPECT_EQ(MINIGAME_039_LEVEL_Get(level).gaps, gapCounts[level - 1]);
    for (int seed = 0; seed < kSeeds; ++seed) {
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      FixLevel(level);
      ASSERT_EQ(MINIGAME_039_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      const MINIGAME_039_GAMEDATA d = *Data();
      // Replay: alternating passes, a raised floor then a gap, each while some are left.
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      MINIGAME_039_LANE lanes[8] = {};
      int r = raisedCounts[level - 1];
      int g = gapCounts[level - 1];
      while (r > 0 || g > 0) {
        if (r > 0) {
          const int lane = VemoRandom_GetRandom(0, 7);
          if (!lanes[lane].raised) lanes[lane].raised = 1, --r;
        }
        if (g > 0) {
          const int lane = VemoRandom_GetRandom(0, 7);
          if (!lanes[lane].gap) lanes[lane].gap = 1, --g;
        }
      }
      const int runner = VemoRandom_GetRandom(3, 4);
      for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(d.lanes[i].raised, lanes[i].raised) << "seed " << seed;
        ASSERT_EQ(d.lanes[i].gap, lanes[i].gap) << "seed " << seed;
      }
      ASSERT_EQ(d.lane, runner);
      ASSERT_EQ(*MINIGAME_039_GetGameDataSize(P(), nullptr), 136);
      ASSERT_EQ(d.level, level);
      ASSERT_EQ(d.roofSpeed, 15.0 * level + 45.0);
      ASSERT_DOUBLE_EQ(*MINIGAME_039_GetGameTime(P(), nullptr), 3.0);
      ASSERT_EQ(d.runner.currentX, 30.0 * runner);
      ASSERT_EQ(d.runner.currentY, 123.0 - 20.0 * lanes[runner].raised);
      int raised = 0;
      int gaps = 0;
      for (const MINIGAME_039_LANE& lane : d.lanes) raised += lane.raised, gaps += lane.gap;
      ASSERT_EQ(raised, raisedCounts[level - 1]);
      ASSERT_EQ(gaps, gapCounts[level - 1]);
      ASSERT_LT((140.0 / d.roofSpeed), 3.0) << "the roof is down within the round";
    }
  }
}

// ---- The roof coming down ------------------------------------------------------------------

struct WaitCase {
  const char* name;
  bool gap;
  bool raised;
};
std::ostream& operator<<(std::ostream& out, const WaitCase& c) { return out << c.name; }
class RoofWaits : public Roof, public ::testing::WithParamInterface<WaitCase> {};

// Under a gap the runner is safe when the roof is down; under a block it is caught as soon as
// the block's bottom passes its head (33 points before the roof is down), raised floor or not.
TEST_P(RoofWaits, UnderAGapIsSafeUnderABlockIsCaught) {
  const WaitCase k = GetParam();
  Lay(3, k.gap ? std::vector<int>{3} : std::vector<int>{6}, k.raised ? std::vector<int>{3} : std::vector<int>{});
  Frames(1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundStart});
  while (Instance()->state == ROOF_STATE_RUNNING && Now() < 3.0) Frames(1);
  if (k.gap) {
    EXPECT_EQ(Instance()->state, ROOF_STATE_SAFE);
    EXPECT_TRUE(Success());
    EXPECT_EQ(Offset(), 0.0);
    EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundDown});
  } else {
    EXPECT_EQ(Instance()->state, ROOF_STATE_CAUGHT);
    EXPECT_FALSE(Success());
    EXPECT_NEAR(Offset(), -33.0, 1.5);
    EXPECT_TRUE(TakeSounds().empty());
    const double x = Data()->runner.currentX;
    Frames(10);
    EXPECT_GT(Data()->runner.currentX, x) << "a runner in lanes 0 to 3 is knocked to the right";
  }
}
INSTANTIATE_TEST_SUITE_P(Lanes, RoofWaits,
                         ::testing::Values(WaitCase{"Gap", true, false}, WaitCase{"GapOnARaisedFloor", true, true},
                                           WaitCase{"Block", false, false}, WaitCase{"BlockOnARaisedFloor", false, true}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(Roof, SteppingIntoTheGapJustBeforeTheRoofIsDownSaves) {
  Lay(3, {4});
  while (Offset() < -34.0) Frames(1);  // not yet caught in lane 3
  ASSERT_EQ(Instance()->state, ROOF_STATE_RUNNING);
  Right();
  Frames(1);
  while (Instance()->state == ROOF_STATE_RUNNING && Now() < 3.0) Frames(1);
  EXPECT_EQ(Instance()->state, ROOF_STATE_SAFE);
  EXPECT_TRUE(Success());
}

// A runner that steps out from under its gap in the very frame the roof comes down is caught;
// it is not counted safe as well.
TEST_F(Roof, SteppingOutAsTheRoofComesDownIsCaughtAndLoses) {
  Lay(4, {4});
  const double down = 140.0 / 60.0;
  while (Now() + kFrame < down - 1e-9) Frames(1);
  ASSERT_EQ(Instance()->state, ROOF_STATE_RUNNING);
  TakeSounds();
  Advance(kFrame);  // the frame in which the roof comes down: its touch first, then its step
  ASSERT_GE(Now() * 60.0 - 140.0, 0.0);
  Right();
  MINIGAME_039_Process(P(), nullptr);
  EXPECT_EQ(Instance()->state, ROOF_STATE_CAUGHT);
  EXPECT_FALSE(Success());
  EXPECT_TRUE(TakeSounds().empty()) << "no all-clear for a caught runner";
  Frames(30);
  EXPECT_FALSE(Success());
}

// A lane to the side at each tap, and none past the edges, where the facing stays too.
TEST_F(Roof, StepsStopAtTheEdgesAndKeepTheFacing) {
  Lay(1, {7});
  Left();
  EXPECT_EQ(Data()->lane, 0);
  EXPECT_EQ(Data()->direction, ROOF_DIRECTION_LEFT);
  Right();
  Left();
  EXPECT_EQ(Data()->direction, ROOF_DIRECTION_LEFT);
  Left();
  EXPECT_EQ(Data()->lane, 0);
  EXPECT_EQ(Data()->direction, ROOF_DIRECTION_LEFT);
  for (int i = 0; i < 9; ++i) Right();
  EXPECT_EQ(Data()->lane, 7);
  EXPECT_EQ(Data()->direction, ROOF_DIRECTION_RIGHT);
  Data()->direction = ROOF_DIRECTION_LEFT;
  Right();
  EXPECT_EQ(Data()->lane, 7);
  EXPECT_EQ(Data()->direction, ROOF_DIRECTION_LEFT) << "a step into the wall turns nobody round";
  PressAt(120, kBoardTop + 100);        // the yard, not a button
  PressAt(240 + 60, kBoardTop + 205);   // the other half
  EXPECT_EQ(Data()->lane, 7);
}

TEST_F(Roof, AfterTheRoofIsDownTapsAreIgnored) {
  Lay(3, {3});
  while (Instance()->state == ROOF_STATE_RUNNING && Now() < 3.0) Frames(1);
  ASSERT_EQ(Instance()->state, ROOF_STATE_SAFE);
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  Left();
  Frames(5);
  EXPECT_EQ(Data()->lane, 3);
  EXPECT_EQ(Instance()->state, ROOF_STATE_SAFE);
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp);
}

TEST_F(Roof, WithoutGameDataNothingHappens) {
  Right();
  MINIGAME_039_Process(P(), nullptr);
  MINIGAME_039_Draw(P(), nullptr);
  EXPECT_EQ(Instance()->state, ROOF_STATE_RUNNING);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
