// Homerun's own rules, driven through its operations with pitches the test sets.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame002.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Plays Homerun for player 0 one step at a time: a test lays a pitch of its own choosing, taps,
// moves the clock and reads back what happened. Lay writes the pitch through the game's data
// setter, taps go through its touch handler, and Frames advances the clock before calling the
// per-frame handler. The outcome shows in the game data block, the success flag, the key stamp and
// the list of sounds since they were last taken. This state outlives a single pitch, so a test
// that plays a second round clears the success flag in between.
constexpr int kSoundSwing = 16;
constexpr int kSoundEgg = 17;
constexpr int kSoundHomerun = 18;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Homerun : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    // A fixed seed makes draws repeat from run to run; tests that study the draws reseed for
    // themselves.
    ZrRandom::SharedObject()->Randomize(20240612u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(2);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_002_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    // Fresh key stamps read 0.0, which is how a test can later tell that no tap was accepted.
    MINIGAME_KEYMANAGER_Initialize();
    // Taking the sounds empties the list, so a test's first check sees nothing left over from the
    // set-up.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_002_GAMEDATA* Data() { return static_cast<MINIGAME_002_GAMEDATA*>(MINIGAME_002_GetGameData(P(), nullptr)); }
  // A pitch starting at x, moving from the first frame on.
  void Lay(double x, bool egg, int level = 3) {
    // Fields not named below stay zero, including the pitch time and the hit effect.
    MINIGAME_002_GAMEDATA block{};
    block.level = level;
    block.batterX = kHomerunBatterX;
    block.batterY = kHomerunBatterY;
    block.pitchIsEgg = egg ? 1 : 0;
    block.pitchStartX = block.pitchX = x;
    block.pitchStartY = block.pitchY = kHomerunPitchY;
    // The speed comes from the game's own level table: level 1 gives 240 points a second, or 4
    // points for each frame of a sixtieth of a second.
    block.pitchSpeed = MINIGAME_002_LEVEL_Get(level).pitchSpeed;
    ASSERT_EQ(MINIGAME_002_SetGameData(P(), &block), 0);
  }
  // The handler runs once, straight after the touch begins, while the touch still counts as fresh.
  // Coordinates are screen points counted from the top, so callers add kBoardTop to reach a spot
  // on the board.
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_002_Touch(P(), nullptr);
  }
  void Swing() { PressAt(120, kBoardTop + 250); }
  // The clock moves before the game looks at it, so after n frames the game has been processed at
  // n sixtieths of a second, with no extra call at time zero.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_002_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  // An accepted swing stamps the key manager with the current time, so an unchanged stamp means
  // the tap was ignored.
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  int eggChance;
  double speed;
};
// Lets the test framework print a readable row in a failure message instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class HomerunLevels : public Homerun, public ::testing::WithParamInterface<LevelRow> {};

// The draws come in one order, the egg's then the lead's, so both boards face the same pitch;
// over many seeds every pitch reaches the bat within the limit, an egg let by wins and a ball
// let by loses.
TEST_P(HomerunLevels, GenerateTheLevelsPitchInTheGamesOrder) {
  const LevelRow row = GetParam();
  int eggs = 0;
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    FixLevel(row.level);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_002_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    // Reseeding replays the same random sequence, so the two draws below must match what the
    // generator drew. A draw added, dropped or swapped in the game would shift the results and
    // fail here.
    ZrRandom::SharedObject()->Randomize(seed);
    // The draw runs from 0 to 100 inclusive, which is 101 values. A chance of 2 therefore accepts
    // 0, 1 and 2, or 3 in 101.
    const bool egg = row.eggChance >= VemoRandom_GetRandom(0, 100);
    // At speed 240 the lead is 120 to 360 points, so the pitch starts at x 377 to 617. The
    // farthest start needs 617 / 240, about 2.6 seconds, to reach x 0, which fits in the 3 second
    // limit.
    const int lead = VemoRandom_GetRandom(static_cast<int>(0.5 * row.speed), static_cast<int>(1.5 * row.speed));
    const MINIGAME_002_GAMEDATA* data = Data();
    ASSERT_EQ(data->level, row.level);
    ASSERT_EQ(data->pitchIsEgg, egg ? 1 : 0);
    ASSERT_EQ(data->pitchSpeed, row.speed);
    ASSERT_EQ(data->pitchStartX, 257.0 + lead);
    ASSERT_EQ(data->pitchX, data->pitchStartX);
    ASSERT_EQ(data->pitchY, 148.0);
    ASSERT_EQ(data->batterX, 0.0);
    ASSERT_EQ(data->batterY, 119.0);
    ASSERT_EQ(data->batterState, HOMERUN_BATTER_WAITING);
    ASSERT_EQ(data->pitchState, HOMERUN_PITCH_INCOMING);
    ASSERT_EQ(std::memcmp(data, MINIGAME_002_GetGameDataBackup(P(), nullptr), kHomerunGameDataBytes), 0);
    eggs += egg;
    if (seed % 50 != 0) continue;  // play out some of them
    // An egg let by in an earlier round leaves the success flag set, and the play clock still
    // stands at that round's end. Both must start over or this round would inherit the old result.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    MINIGAME_TIMEMANAGER_Start();
    bool reachedBat = false;
    const int frames = static_cast<int>(*MINIGAME_002_GetGameTime(P(), nullptr) * 60.0);
    for (int f = 0; f < frames; ++f) {
      Frames(1);
      // The flag latches, since the pitch flies on past the bat and its final position would not
      // show when it was within reach.
      reachedBat = reachedBat || Data()->pitchX < kHomerunBatX + kHomerunBatSize;
    }
    EXPECT_TRUE(reachedBat);
    EXPECT_EQ(Success(), egg);
  }
  EXPECT_EQ(*MINIGAME_002_GetGameDataSize(P(), nullptr), kHomerunGameDataBytes);
  EXPECT_EQ(*MINIGAME_002_GetGameLevel(P(), nullptr), row.level);
  EXPECT_DOUBLE_EQ(*MINIGAME_002_GetGameTime(P(), nullptr), 3.0);
  // About 2 x level + 1 in 101 are eggs.
  EXPECT_GT(eggs, 0);
  // The ceiling is twice the expected count, in whole numbers: for level 1, 3000 / 101 gives 29,
  // doubled to 58.
  EXPECT_LT(eggs, 1000 * (row.eggChance + 1) / 101 * 2);
}
INSTANTIATE_TEST_SUITE_P(Levels, HomerunLevels,
                         ::testing::Values(LevelRow{1, 2, 240.0}, LevelRow{2, 4, 280.0}, LevelRow{3, 6, 320.0},
                                           LevelRow{4, 8, 360.0}, LevelRow{5, 10, 400.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           // Test names may hold just letters, digits and underscores and must
                           // differ within the suite, so the level number is joined on without a
                           // space.
                           return "Level" + std::to_string(info.param.level);
                         });

// ---- Swings -------------------------------------------------------------------------------

// The pitch's 17-point box meets the bat's box (x 70 to 100) or not; whole points, half-open.
struct BatCase {
  const char* name;
  double x;
  bool hit;
};
std::ostream& operator<<(std::ostream& out, const BatCase& r) { return out << r.name; }
class HomerunBat : public Homerun, public ::testing::WithParamInterface<BatCase> {};

TEST_P(HomerunBat, ABallInTheBatsBoxIsBattedAway) {
  const BatCase c = GetParam();
  Lay(c.x, false);
  Swing();
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
  EXPECT_EQ(Data()->batterState, HOMERUN_BATTER_SWINGING);
  // Comparing the whole list proves that one sound plays per swing: the homerun sound replaces the
  // whoosh and does not follow it.
  EXPECT_EQ(TakeSounds(), std::vector<int>{c.hit ? kSoundHomerun : kSoundSwing});
  EXPECT_EQ(Success(), c.hit);
  EXPECT_EQ(Data()->hitEffect, c.hit ? 1 : 0);
  EXPECT_EQ(Data()->pitchState, c.hit ? HOMERUN_PITCH_BATTED : HOMERUN_PITCH_INCOMING);
}
INSTANTIATE_TEST_SUITE_P(Edges, HomerunBat,
                         ::testing::Values(BatCase{"ShortOfTheBox", 53.9, false}, BatCase{"LeftEdge", 54.0, true},
                                           BatCase{"Middle", 76.0, true}, BatCase{"RightEdge", 99.9, true},
                                           BatCase{"PastTheBox", 100.0, false}),
                         [](const ::testing::TestParamInfo<BatCase>& info) { return std::string(info.param.name); });

TEST_F(Homerun, ABattedBallFliesUpAndRightAndLaterSwingsOnlyWhoosh) {
  Lay(80.0, false, 1);  // 240 points a second
  // Six frames at 4 points bring the pitch to about x 56, just inside the range that can be hit.
  Frames(6);
  const double x = Data()->pitchX;
  Swing();
  ASSERT_TRUE(Success());
  // The hit makes the current spot and time the new origin of the flight, which is why the
  // distances below are measured from x and from the swing.
  EXPECT_EQ(Data()->pitchStartX, x);
  EXPECT_DOUBLE_EQ(Data()->pitchTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  Frames(30);  // half a second: 240 points to the right, 168 up
  EXPECT_NEAR(Data()->pitchX, x + 240.0, 0.1);
  EXPECT_NEAR(Data()->pitchY, 148.0 - 168.0, 0.1);
  EXPECT_EQ(Data()->hitEffect, 1);
  // That makes 61 frames since the swing, one more than a second, so the check does not hang on
  // rounding at exactly 60.
  Frames(31);  // past the second of the swing
  EXPECT_EQ(Data()->batterState, HOMERUN_BATTER_WAITING);
  EXPECT_EQ(Data()->hitEffect, 0);
  TakeSounds();
  Swing();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSwing});
  EXPECT_TRUE(Success());
}

TEST_F(Homerun, AnEarlySwingWhooshesThenWaitsASecondAndASecondSwingCanHit) {
  // The start is x 348. After 72 frames of 4 points the pitch stands at 60, between the 54 and 100
  // that bound a hit.
  Lay(60.0 + 240.0 * 1.2, false, 1);  // in the bat's box 1.2 s from now
  Swing();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSwing});
  const double stamp = KeyStamp();
  Frames(30);
  Swing();  // still swinging
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(KeyStamp(), stamp);
  Frames(42);  // 1.2 s
  ASSERT_EQ(Data()->batterState, HOMERUN_BATTER_WAITING);
  Swing();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundHomerun});
  EXPECT_TRUE(Success());
}

TEST_F(Homerun, HittingAnEggLosesForGood) {
  Lay(80.0, true);
  Swing();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundEgg});
  EXPECT_EQ(Data()->batterState, HOMERUN_BATTER_EGGED);
  EXPECT_EQ(Data()->pitchState, HOMERUN_PITCH_SMASHED);
  EXPECT_EQ(Data()->hitEffect, 1);
  const double x = Data()->pitchX;
  // The egg's splash is checked at 29 and 31 frames, either side of the half second mark at 30.
  Frames(29);
  EXPECT_EQ(Data()->hitEffect, 1);
  Frames(2);  // past half a second
  EXPECT_EQ(Data()->hitEffect, 0);
  EXPECT_EQ(Data()->batterState, HOMERUN_BATTER_EGGED);
  EXPECT_EQ(Data()->pitchX, x) << "a smashed egg goes nowhere";
  const double stamp = KeyStamp();
  // By now 91 frames have passed. An ordinary swing would have ended after 60, so the batter's
  // egged state is shown to outlast it and to block further swings.
  Frames(60);
  Swing();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_FALSE(Success());
}

TEST_F(Homerun, AnEggLetByWinsWhenItReachesTheBatterAndABallLetByLoses) {
  Lay(20.0, true, 1);  // 4 points a frame
  // The pitch goes from 20 to 4 here and to -4 two frames later. Skipping the fifth frame avoids a
  // check at x 0, where rounding could decide.
  Frames(4);
  EXPECT_FALSE(Success()) << "x 4";
  Frames(2);
  EXPECT_TRUE(Success()) << "x -4";
  Lay(20.0, false, 1);
  // The egg's win is still recorded and would make the ball look like a win too.
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
  Frames(120);
  EXPECT_FALSE(Success());
  EXPECT_LT(Data()->pitchX, -200.0) << "a ball let by goes on past the edge";
}

TEST_F(Homerun, OnlyAFreshTouchOnItsOwnBoardSwings) {
  Lay(80.0, false);
  PressAt(360, kBoardTop + 150);  // the other half
  PressAt(120, 10);               // the top bar
  const float height = engine::Director::shared()->getWinSize().height;
  // Touch positions count upward from the bottom, hence the subtraction from the height. The point
  // lies on the player's own board, so the move is the sole reason for refusing it.
  VemoTouch_Begin(ZrTemplatePoint2D<float>(100.0f, height - 150.0f));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(130.0f, height - 150.0f));
  MINIGAME_002_Touch(P(), nullptr);
  EXPECT_EQ(Data()->batterState, HOMERUN_BATTER_WAITING);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(KeyStamp(), 0.0);
}

// Lay is not called, so the data pointer is null and both handlers have to return without using
// it.
TEST_F(Homerun, WithoutGameDataNothingHappens) {
  Swing();
  MINIGAME_002_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_002_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
