// Jump rope's own rules, driven through its operations. A press is handled as the game layer
// does: the clock moves on, the touch is handled, then the frame's Process runs.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame011.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundJump = 35;
constexpr int kSoundCaught = 36;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class JumpRope : public MinigameBench {
 protected:
  // The success flag is cleared before the player has any game data, so a test that later reads it
  // as set knows that the game set it. The closing TakeSounds throws away whatever the set-up
  // played, which lets tests compare exact sound lists.
  void SetUp() override {
    MinigameBench::SetUp();
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(11);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_011_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  // Null until the player has been given game data, so Generate or MINIGAME_011_SetGameData must
  // come before any helper that reads through this pointer.
  MINIGAME_011_GAMEDATA* Data() { return static_cast<MINIGAME_011_GAMEDATA*>(MINIGAME_011_GetGameData(P(), nullptr)); }
  double Now() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

  void Generate(int level) {
    FixLevel(level);
    ASSERT_EQ(MINIGAME_011_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
  }
  void Touch(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_011_Touch(P(), nullptr);
  }
  void TapFrame() {
    Advance(kFrame);
    Touch(120, kBoardTop + 150);
    MINIGAME_011_Process(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_011_Process(P(), nullptr);
    }
  }
  // Frames until play time t.
  void Until(double t) {
    while (Now() < t) Frames(1);
  }
  // The limit and the result are play times on the round's clock, not durations from this call.
  // The -1.0 for no catch lies below every real time, so the callers' lower bounds fail on it.
  double RunUntilCaught(double seconds) {
    while (Now() < seconds) {
      Frames(1);
      if (Data()->caught) return Now();
    }
    return -1.0;
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

struct LevelRow {
  int level;
  double speed;
};
// GoogleTest prints a parameter through this operator; without it a failing row would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class JumpRopeLevels : public JumpRope, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(JumpRopeLevels, TheRopeTurnsAtLevelPlusNineStepsASecondWithoutRandomNumbers) {
  const LevelRow row = GetParam();
  // The number drawn after this seeding is what an untouched generator gives first. The second
  // seeding returns to the same point, so a draw inside Generate would shift the series and the
  // later comparison would fail.
  ZrRandom::SharedObject()->Randomize(5u);
  const int before = VemoRandom_GetRandom(0, 1000000);
  ZrRandom::SharedObject()->Randomize(5u);
  Generate(row.level);
  EXPECT_EQ(VemoRandom_GetRandom(0, 1000000), before) << "no draw is made";
  const MINIGAME_011_GAMEDATA& d = *Data();
  EXPECT_EQ(*MINIGAME_011_GetGameDataSize(P(), nullptr), 64);
  EXPECT_EQ(d.level, row.level);
  EXPECT_DOUBLE_EQ(*MINIGAME_011_GetGameTime(P(), nullptr), 5.0);
  EXPECT_TRUE(Success());
  EXPECT_EQ(d.caught, 0);
  EXPECT_EQ(d.state, JUMPROPE_STANDING);
  EXPECT_EQ(d.animationRate, 10.0);
  EXPECT_EQ(d.ropeValue, 0.0);
  EXPECT_EQ(d.ropeSpeed, row.speed);
  // The first time under the feet: 7 steps in, inside the warm-up.
  Frames(1);
  // Starts at 1 because the frame just run counts too. That frame also lets Process replace the
  // zero that generation left in ropeValue before the loop reads it.
  int frames = 1;
  while (d.ropeValue != kJumpRopeUnderFeet) {
    Frames(1);
    ++frames;
  }
  // Level 1 needs 7 / 10 = 0.7 s and level 5 needs 7 / 14 = 0.5 s. The rope is looked at once a
  // frame, so the count can miss the exact moment by about a frame.
  EXPECT_NEAR(frames * kFrame, 7.0 / row.speed, 1.5 * kFrame);
  EXPECT_EQ(d.caught, 0) << "the warm-up catches nobody";
}
INSTANTIATE_TEST_SUITE_P(Levels, JumpRopeLevels,
                         ::testing::Values(LevelRow{1, 10.0}, LevelRow{2, 11.0}, LevelRow{3, 12.0}, LevelRow{4, 13.0},
                                           LevelRow{5, 14.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(JumpRope, TheRopeRunsDownAndBackUpThroughItsTable) {
  const double table[] = {6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5};
  // Two turns of 12 steps are read, so steps 12 to 23 show that the table wraps: step 12 gives 6
  // again, like step 0.
  for (int step = 0; step < 24; ++step) EXPECT_EQ(MINIGAME_011_ROPE_Value(step), table[step % 12]);
  Generate(5);
  Until(12.0 / 14.0 + 0.01);  // a whole turn at level 5
  // Both start outside the table's range of 0 to 6, so the first frame replaces them. The 52
  // frames last about 0.867 s, just over the 0.857 s of one turn, so the lowest and highest values
  // must both come by.
  double low = 9, high = -1;
  for (int i = 0; i < 52; ++i) {
    Frames(1);
    low = std::min(low, Data()->ropeValue);
    high = std::max(high, Data()->ropeValue);
  }
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 6.0);
}

TEST_F(JumpRope, WithoutATapTheFirstPassAfterTheWarmUpCatchesTheJumper) {
  Generate(3);  // under the feet from 7 / 12 s, then every second
  const double caught = RunUntilCaught(5.0);
  // Passes at 0.58 s and 1.58 s are in the warm-up; the one at 2.58 s catches.
  EXPECT_GT(caught, 2.0 + 7.0 / 12.0);
  // A pass lasts one step, 1/12 s at level 3, and the catch is noticed on a frame, hence the extra
  // frame in the bound.
  EXPECT_LT(caught, 2.0 + 8.0 / 12.0 + kFrame);
  EXPECT_FALSE(Success());
  EXPECT_EQ(Data()->state, JUMPROPE_CAUGHT);
  EXPECT_EQ(Data()->frame, 12.0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundCaught});
  // Twenty frames are a third of a second, four steps at this level, so a rope that still turned
  // would show another value.
  const double rope = Data()->ropeValue;
  Frames(20);
  EXPECT_EQ(Data()->ropeValue, rope) << "everything stops";
  TapFrame();
  EXPECT_EQ(Data()->state, JUMPROPE_CAUGHT);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(JumpRope, AJumpOverTheRopeLastsTenTwentyFourthsAndTheNextFollowsAtOnce) {
  Generate(3);  // under the feet from 2.583 s to 2.667 s
  // The tap lands a frame or so after 2.5 s and the jump lasts about 0.417 s, so the jumper is in
  // the air until roughly 2.93 s and the whole pass falls inside the jump.
  Until(2.5);
  TapFrame();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundJump});
  EXPECT_EQ(Data()->state, JUMPROPE_JUMPING);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  const double start = Now();
  while (Data()->state == JUMPROPE_JUMPING) {
    // The touch comes before Process, so even in the landing frame the tap still meets a jumper in
    // the air. Only the tap after the loop can start a new jump.
    TapFrame();  // taps in the air do nothing
  }
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_NEAR(Now() - start, 10.0 / 24.0, 1.5 * kFrame);
  EXPECT_EQ(Data()->frame, 0.0);
  EXPECT_EQ(Data()->caught, 0) << "the rope went under";
  TapFrame();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundJump}) << "the next jump at once";
  EXPECT_TRUE(Success());
}

TEST_F(JumpRope, AJumpTooEarlyLandsBeforeTheRopeComes) {
  Generate(3);
  // A jump from about 2.12 s ends near 2.54 s, just short of the pass at 2.583 s.
  Until(2.1);
  TapFrame();
  const double caught = RunUntilCaught(5.0);
  EXPECT_GT(caught, 2.0 + 7.0 / 12.0);
  EXPECT_LT(caught, 2.0 + 8.0 / 12.0 + kFrame);
  EXPECT_FALSE(Success());
}

TEST_F(JumpRope, TheSecondPlayersCopyStartsWon) {
  MINIGAME_011_GAMEDATA block{};
  block.level = 4;
  block.animationRate = 10.0;
  block.ropeSpeed = 13.0;
  ASSERT_EQ(MINIGAME_011_SetGameData(P(), &block), 0);
  // SetUp left the flag at 0 and no generation ran, so handing over the block is what set it.
  EXPECT_TRUE(Success());
  EXPECT_EQ(*MINIGAME_011_GetGameLevel(P(), nullptr), 4);
  EXPECT_EQ(std::memcmp(Data(), &block, sizeof block), 0);
}

TEST_F(JumpRope, OnlyAFreshTouchOnItsOwnBoardJumps) {
  Generate(1);
  Touch(360, kBoardTop + 150);
  Touch(120, 10);
  // Raw touch positions count y from the bottom of the window, so a distance from the top is
  // subtracted from the height. The drag ends on the board, which leaves its being a move as the
  // reason to refuse it.
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Moved(ZrTemplatePoint2D<float>(130.0f, height - 150.0f));
  MINIGAME_011_Touch(P(), nullptr);
  EXPECT_EQ(Data()->state, JUMPROPE_STANDING);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(JumpRope, WithoutGameDataNothingHappens) {
  TapFrame();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_011_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
