// Jump's own rules, driven through its operations with charges the test lays out. A press is
// handled as the game layer does: the clock moves on, the touch is handled, then the frame's
// Process runs.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame008.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundJump = 29;
constexpr int kSoundScream = 30;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Jump : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240608u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(8);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_008_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_008_GAMEDATA* Data() { return static_cast<MINIGAME_008_GAMEDATA*>(MINIGAME_008_GetGameData(P(), nullptr)); }

  // A charge from x at speed (negative: from the right), the character standing.
  static MINIGAME_008_GAMEDATA Charge(double x, double speed, bool feint = false) {
    MINIGAME_008_GAMEDATA block{};
    block.level = 1;
    block.characterX = kJumpCharacterX;
    block.characterY = kJumpCharacterY;
    block.enemyX = block.enemyStartX = x;
    block.enemyY = kJumpEnemyY;
    block.enemySpeed = speed;
    block.feintPending = feint;
    return block;
  }
  void Lay(const MINIGAME_008_GAMEDATA& block) {
    ASSERT_EQ(MINIGAME_008_SetGameData(P(), const_cast<MINIGAME_008_GAMEDATA*>(&block)), 0);
  }
  void Touch(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_008_Touch(P(), nullptr);
  }
  void TapFrame() {
    Advance(kFrame);
    Touch(120, kBoardTop + 150);
    MINIGAME_008_Process(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_008_Process(P(), nullptr);
    }
  }
  // Frames until the character is hit or `seconds` of play pass; the play time of the hit or -1.
  double RunUntilHit(double seconds) {
    while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < seconds) {
      Frames(1);
      if (Data()->characterState == JUMP_CHARACTER_HIT) return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
    }
    return -1.0;
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  double speed;  // signed
  double startMin;
  double startMax;
  bool mayFeint;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class JumpLevels : public Jump, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(JumpLevels, EverySeedStartsTheChargeInTheLevelsRange) {
  const LevelRow row = GetParam();
  FixLevel(row.level);
  bool feinted = false;
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_008_GenerateGameData(P(), nullptr), 0);
    const MINIGAME_008_GAMEDATA& d = *Data();
    ASSERT_EQ(*MINIGAME_008_GetGameDataSize(P(), nullptr), 112);
    ASSERT_EQ(d.level, row.level);
    ASSERT_DOUBLE_EQ(*MINIGAME_008_GetGameTime(P(), nullptr), 3.0);
    ASSERT_TRUE(Success()) << "the round starts won";
    ASSERT_EQ(d.characterX, 63.0);
    ASSERT_EQ(d.characterY, 84.0);
    ASSERT_EQ(d.characterState, JUMP_CHARACTER_STANDING);
    ASSERT_EQ(d.enemySpeed, row.speed);
    ASSERT_EQ(d.enemyX, d.enemyStartX);
    ASSERT_EQ(d.enemyY, 149.0);
    ASSERT_GE(d.enemyStartX, row.startMin) << "seed " << seed;
    ASSERT_LE(d.enemyStartX, row.startMax) << "seed " << seed;
    if (!row.mayFeint) {
      ASSERT_EQ(d.feintPending, 0);
    }
    feinted = feinted || d.feintPending;
  }
  EXPECT_EQ(feinted, row.mayFeint);
}
// From the right the lead is 0.3 to 1.0 s beyond x 250; from behind 0.5 to 1.5 s beyond -132.
INSTANTIATE_TEST_SUITE_P(Levels, JumpLevels,
                         ::testing::Values(LevelRow{1, -160, 298, 410, true}, LevelRow{2, -190, 307, 440, true},
                                           LevelRow{3, -220, 316, 470, true}, LevelRow{4, -250, 325, 500, true},
                                           LevelRow{5, 220, -462, -242, false}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// The lead, then from the right the feint's dice of 0 to 100.
TEST_F(Jump, DrawsTheLeadThenTheFeintInTheGamesOrder) {
  for (const unsigned seed : {3u, 31u, 313u, 3131u}) {
    FixLevel(2);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_008_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    ZrRandom::SharedObject()->Randomize(seed);
    const int lead = VemoRandom_GetRandom(3, 10);
    const bool feint = VemoRandom_GetRandom(0, 100) <= 29;
    EXPECT_DOUBLE_EQ(Data()->enemyStartX, lead / 10.0 * 190 + 250) << "seed " << seed;
    EXPECT_EQ(Data()->feintPending != 0, feint) << "seed " << seed;
  }
}

TEST_F(Jump, TheSecondPlayersCopyStartsWon) {
  MINIGAME_008_GAMEDATA block = Charge(300.0, -160.0, true);
  block.level = 3;
  Lay(block);
  EXPECT_TRUE(Success());
  EXPECT_EQ(*MINIGAME_008_GetGameLevel(P(), nullptr), 3);
  EXPECT_EQ(std::memcmp(Data(), &block, sizeof block), 0);
}

// ---- The charge ---------------------------------------------------------------------------

// Running left, the enemy's head meets the character once x + 10 < 94, at x below 84.
TEST_F(Jump, WithoutATapTheEnemyKnocksTheCharacterDownAndScreamsOnce) {
  Lay(Charge(244.0, -160.0));
  const double hit = RunUntilHit(3.0);
  EXPECT_GT(hit, 1.0);
  EXPECT_LT(hit, 1.0 + 2 * kFrame);
  EXPECT_FALSE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundScream});
  const double x = Data()->enemyX;
  Frames(30);
  EXPECT_EQ(Data()->enemyX, x) << "the enemy stops";
  EXPECT_TRUE(TakeSounds().empty()) << "the scream plays once";
  TapFrame();
  EXPECT_EQ(Data()->characterState, JUMP_CHARACTER_HIT);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Jump, AJumpTimedForTheChargeClearsItAndTheNextJumpFollowsAtOnce) {
  Lay(Charge(100.0, -160.0));  // meets the character in 0.1 s
  TapFrame();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundJump});
  EXPECT_EQ(Data()->characterState, JUMP_CHARACTER_JUMPING);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  int frames = 0;
  while (Data()->characterState == JUMP_CHARACTER_JUMPING) {
    TapFrame();  // taps in the air do nothing
    ++frames;
  }
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_NEAR(frames * kFrame, 0.5, 1.5 * kFrame);
  EXPECT_LT(Data()->enemyX, 47.0) << "the enemy is past";
  EXPECT_TRUE(Success());
  TapFrame();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundJump}) << "the next jump at once";
}

TEST_F(Jump, AJumpStartedTooEarlyLandsBeforeTheEnemyArrives) {
  Lay(Charge(244.0, -160.0));  // arrives after a second
  TapFrame();
  const double hit = RunUntilHit(3.0);
  EXPECT_GT(hit, 1.0);
  EXPECT_FALSE(Success());
}

// A feint stops the enemy for half a second the first time it stands between 110 and 160.
TEST_F(Jump, AFeintStopsTheEnemyForHalfASecondAndAJumpForTheSteadyRunLandsTooEarly) {
  Lay(Charge(200.0, -200.0, true));
  Frames(15);  // 0.25 s: x 150
  EXPECT_EQ(Data()->enemyState, JUMP_ENEMY_PAUSED);
  EXPECT_EQ(Data()->feintPending, 0);
  EXPECT_GT(Data()->enemyX, 110.0);
  EXPECT_LE(Data()->enemyX, 160.0);
  const double x = Data()->enemyX;
  Frames(28);
  EXPECT_EQ(Data()->enemyX, x) << "standing still";
  TapFrame();  // timed for the steady run: the head would have met the character about now
  const double hit = RunUntilHit(3.0);
  EXPECT_GT(hit, 0.0) << "the jump is over before the enemy comes";
  EXPECT_FALSE(Success());
}

TEST_F(Jump, FromBehindTheEnemyComesFromTheLeftEdge) {
  // Running right, its head is at x + 86: it meets the character once x + 86 + 25 > 82.
  Lay(Charge(-132.0, 220.0));
  const double hit = RunUntilHit(3.0);
  EXPECT_GT(hit, 103.0 / 220.0);
  EXPECT_LT(hit, 103.0 / 220.0 + 2 * kFrame);
  EXPECT_FALSE(Success());
}

TEST_F(Jump, FeintsOnlyHappenRunningLeft) {
  Lay(Charge(100.0, 200.0, true));  // running right across 110 to 160
  Frames(20);
  EXPECT_EQ(Data()->enemyState, JUMP_ENEMY_RUNNING);
  EXPECT_EQ(Data()->feintPending, 1);
}

TEST_F(Jump, OnlyAFreshTouchOnItsOwnBoardJumps) {
  Lay(Charge(400.0, -160.0));
  Touch(360, kBoardTop + 150);
  Touch(120, 10);
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Moved(ZrTemplatePoint2D<float>(130.0f, height - 150.0f));
  MINIGAME_008_Touch(P(), nullptr);
  EXPECT_EQ(Data()->characterState, JUMP_CHARACTER_STANDING);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Jump, WithoutGameDataNothingHappens) {
  TapFrame();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_008_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
