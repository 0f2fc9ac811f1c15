// Sniper's own rules, driven through its operations with rows the test lays out.
#include <cmath>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Minigames/Minigame021.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundGun = 60;
constexpr int kSoundWrong = 61;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Sniper : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240621u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // seats player 0 on the left board
    MINIGAME_BASE_GAMEID_Set(21);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_021_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_021_GAMEDATA* Data() { return static_cast<MINIGAME_021_GAMEDATA*>(MINIGAME_021_GetGameData(P(), nullptr)); }

  struct Figure {
    int kind;
    double x;
  };
  // A row of figures under a scope at scopeX sweeping at speed.
  void Lay(std::vector<Figure> figures, double scopeX, double speed = 0.0) {
    MINIGAME_021_GAMEDATA block{};
    block.level = 3;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.scope, scopeX, 74.0, speed, 0.0, 0.0, 0.0, 0.0);
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&block.scope, 1);
    for (const Figure& f : figures) {
      MINIGAME_021_FIGURE& slot = block.figures[block.figureCount++];
      slot.kind = f.kind;
      slot.x = f.x;
      (f.kind == SNIPER_KIND_ENEMY ? block.enemiesStanding : block.hostages) += 1;
    }
    ASSERT_EQ(MINIGAME_021_SetGameData(P(), &block), 0);
  }
  void Fire() {
    const float height = engine::Director::shared()->getWinSize().height;
    VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - (kBoardTop + 250.0f)));
    MINIGAME_021_Touch(P(), nullptr);
  }
  // The scope's crosshair straight to x, standing still.
  void AimAt(double x) { MINIGAME_PHYSICS_OBJECT_SetCurrentX(&Data()->scope, x - 240.0); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_021_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  const MINIGAME_021_FIGURE& F(int i) { return Data()->figures[i]; }
};

// ---- Data generation ----------------------------------------------------------------------

bool Overlap(int a, int b) { return VemoMath_CheckRectCrash(a, 136, 20, 28, b, 136, 20, 28); }
bool RoomFor(const MINIGAME_021_GAMEDATA& data, int placed) {
  for (int x = 0; x <= 220; ++x) {
    bool free = true;
    for (int i = 0; i < placed; ++i) free = free && !Overlap(x, static_cast<int>(data.figures[i].x));
    if (free) return true;
  }
  return false;
}

// The row as the game's order of draws makes it from a seed: the sweep's direction and side,
// then per figure the hostage dice (once an enemy stands) and its x, again while it overlaps an
// earlier figure (unless no place is left that does not).
MINIGAME_021_GAMEDATA Expected(unsigned seed, int level) {
  ZrRandom::SharedObject()->Randomize(seed);
  MINIGAME_021_GAMEDATA e{};
  e.figureCount = static_cast<int>(1.2 * level + 1);
  const int d = VemoRandom_GetRandom(0, 100);
  const int s = VemoRandom_GetRandom(0, 100);
  e.scope.startX = s <= 49 ? -240.0 : 0.0;
  e.scope.speedX = (d < 50 ? -1 : 1) * (20.0 * level + 100);
  for (int i = 0; i < e.figureCount; ++i) {
    MINIGAME_021_FIGURE& f = e.figures[i];
    f.kind = e.enemiesStanding > 0 && VemoRandom_GetRandom(0, 100) < 2 * (level + 15) ? 1 : 0;
    (f.kind ? e.hostages : e.enemiesStanding) += 1;
    const bool room = RoomFor(e, i);
    bool crowded = false;
    do {
      f.x = VemoRandom_GetRandom(0, 220);
      crowded = false;
      for (int j = 0; j < i; ++j) crowded = crowded || Overlap(static_cast<int>(f.x), static_cast<int>(e.figures[j].x));
    } while (room && crowded);
  }
  return e;
}

// Every level over thousands of seeds: the layout ends, stays on the board, follows the game's
// draws, and keeps figures apart wherever the earlier ones leave room.
TEST_F(Sniper, EveryLevelsRowFollowsItsDrawsAndStaysOnTheBoard) {
  constexpr unsigned kSeeds = 2000;
  const int counts[] = {2, 3, 4, 5, 7};
  for (int level = 1; level <= 5; ++level) {
    FixLevel(level);
    std::set<int> kinds;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      const MINIGAME_021_GAMEDATA want = Expected(seed, level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_021_GenerateGameData(P(), nullptr), 0);
      const MINIGAME_021_GAMEDATA& got = *Data();
      ASSERT_EQ(got.level, level);
      ASSERT_EQ(got.figureCount, counts[level - 1]);
      ASSERT_EQ(got.enemiesStanding + got.hostages, got.figureCount);
      ASSERT_EQ(got.enemiesStanding, want.enemiesStanding);
      ASSERT_EQ(got.scope.startX, want.scope.startX);
      ASSERT_EQ(got.scope.currentY, 74.0);
      ASSERT_EQ(got.scope.speedX, want.scope.speedX);
      ASSERT_EQ(got.scope.reverseX, 1);
      ASSERT_EQ(got.figures[0].kind, SNIPER_KIND_ENEMY) << "the first figure is always an enemy";
      for (int i = 0; i < got.figureCount; ++i) {
        ASSERT_EQ(got.figures[i].kind, want.figures[i].kind) << "figure " << i;
        ASSERT_EQ(got.figures[i].x, want.figures[i].x) << "figure " << i;
        ASSERT_GE(got.figures[i].x, 0.0);
        ASSERT_LE(got.figures[i].x, 220.0);
        ASSERT_EQ(got.figures[i].state, SNIPER_FIGURE_STANDING);
        kinds.insert(got.figures[i].kind);
        if (!RoomFor(got, i)) continue;
        for (int j = 0; j < i; ++j) ASSERT_FALSE(Overlap(static_cast<int>(got.figures[i].x), static_cast<int>(got.figures[j].x)));
      }
      for (int i = got.figureCount; i < kSniperFigureSlots; ++i) ASSERT_EQ(got.figures[i].x, 0.0);
    }
    TRUMBELOX_MINIALBUM_Reset();
    EXPECT_EQ(kinds, (std::set<int>{0, 1})) << "enemies and hostages";
    EXPECT_EQ(*MINIGAME_021_GetGameDataSize(P(), nullptr), 368);
    EXPECT_EQ(*MINIGAME_021_GetGameTime(P(), nullptr), 5.0);
    EXPECT_FALSE(Success());
  }
}

// On level 5 the first six figures can leave no 20-point gap for the seventh: redrawing its x
// would never end, so the first draw stands.
TEST_F(Sniper, ALevelFiveRowWithNoGapLeftStillEnds) {
  unsigned found = 0;  // a seed whose six first figures leave no gap
  FixLevel(5);
  for (unsigned seed = 1; seed <= 400000 && found == 0; ++seed) {
    const MINIGAME_021_GAMEDATA e = Expected(seed, 5);
    if (!RoomFor(e, 6)) found = seed;
  }
  ASSERT_NE(found, 0u);
  ZrRandom::SharedObject()->Randomize(found);
  ASSERT_EQ(MINIGAME_021_GenerateGameData(P(), nullptr), 0);
  const MINIGAME_021_GAMEDATA want = Expected(found, 5);
  EXPECT_FALSE(RoomFor(*Data(), 6));
  EXPECT_EQ(F(6).x, want.figures[6].x);
}

// ---- Shooting -----------------------------------------------------------------------------

TEST_F(Sniper, AShotHitsTheFigureUnderTheCrosshairAndRestsTheScope) {
  Lay({{SNIPER_KIND_ENEMY, 50}, {SNIPER_KIND_ENEMY, 150}}, -240.0, 120.0);
  Frames(3);
  AimAt(55);
  Fire();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundGun});
  EXPECT_EQ(F(0).state, SNIPER_FIGURE_SHOT);
  EXPECT_DOUBLE_EQ(F(0).shotTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  EXPECT_EQ(F(1).state, SNIPER_FIGURE_STANDING);
  EXPECT_EQ(Data()->enemiesStanding, 1);
  EXPECT_EQ(Data()->paused, 1);
  EXPECT_FALSE(Success());
  const double restX = Data()->scope.currentX;
  Fire();
  EXPECT_TRUE(TakeSounds().empty()) << "no shot while the scope rests";
  Frames(5);
  EXPECT_EQ(Data()->scope.currentX, restX);
  Frames(2);  // past 0.1 s: the sweep goes on from where it rested
  EXPECT_EQ(Data()->paused, 0);
  Frames(1);
  EXPECT_NEAR(Data()->scope.currentX, restX + 2.0, 1e-3);
  Frames(25);  // 0.5 s after the shot the enemy is gone
  EXPECT_EQ(F(0).state, SNIPER_FIGURE_GONE);
  AimAt(160);
  Fire();
  EXPECT_TRUE(Success()) << "every enemy shot";
}

TEST_F(Sniper, AHostageShotLosesAndEndsTheShooting) {
  Lay({{SNIPER_KIND_ENEMY, 10}, {SNIPER_KIND_HOSTAGE, 100}, {SNIPER_KIND_ENEMY, 200}}, -100.0);
  AimAt(12);
  Fire();
  Frames(7);
  AimAt(110);
  TakeSounds();
  Fire();
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundGun, kSoundWrong}));
  EXPECT_EQ(Data()->finished, SNIPER_HOSTAGE_SHOT);
  EXPECT_EQ(F(1).state, SNIPER_FIGURE_SHOT);
  Frames(60);
  EXPECT_EQ(F(0).state, SNIPER_FIGURE_SHOT) << "the fallen stay once the round is lost";
  EXPECT_EQ(F(1).state, SNIPER_FIGURE_SHOT);
  AimAt(205);
  Fire();
  EXPECT_TRUE(TakeSounds().empty()) << "no shot after a hostage was hit";
  EXPECT_EQ(F(2).state, SNIPER_FIGURE_STANDING);
  EXPECT_FALSE(Success());
}

TEST_F(Sniper, AMissOnlyRestsTheScope) {
  Lay({{SNIPER_KIND_ENEMY, 10}, {SNIPER_KIND_HOSTAGE, 100}}, 0.0);
  AimAt(60);
  Fire();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundGun});
  EXPECT_EQ(Data()->paused, 1);
  EXPECT_EQ(F(0).state, SNIPER_FIGURE_STANDING);
  EXPECT_EQ(F(1).state, SNIPER_FIGURE_STANDING);
  EXPECT_EQ(Data()->enemiesStanding, 1);
}

// The crosshair over a figure counts from its left edge to its right edge, both included; two
// figures 20 points apart are both hit at their common edge.
TEST_F(Sniper, OneShotAtACommonEdgeHitsBothFigures) {
  Lay({{SNIPER_KIND_ENEMY, 80}, {SNIPER_KIND_ENEMY, 100}}, 0.0);
  AimAt(100);
  Fire();
  EXPECT_EQ(F(0).state, SNIPER_FIGURE_SHOT);
  EXPECT_EQ(F(1).state, SNIPER_FIGURE_SHOT);
  EXPECT_TRUE(Success());
  EXPECT_TRUE(MINIGAME_021_OnFigure(80.0, 80.0));
  EXPECT_FALSE(MINIGAME_021_OnFigure(79.99, 80.0));
  EXPECT_FALSE(MINIGAME_021_OnFigure(100.01, 80.0));
}

// A hostage hit loses even when the same shot, at the common edge, also hits the last enemy
// standing after it in the row.
TEST_F(Sniper, AHostageHitTogetherWithTheLastEnemyStillLoses) {
  Lay({{SNIPER_KIND_ENEMY, 0}, {SNIPER_KIND_HOSTAGE, 80}, {SNIPER_KIND_ENEMY, 100}}, 0.0);
  AimAt(5);
  Fire();
  Frames(7);
  AimAt(100);
  Fire();
  EXPECT_EQ(F(1).state, SNIPER_FIGURE_SHOT);
  EXPECT_EQ(F(2).state, SNIPER_FIGURE_SHOT);
  EXPECT_EQ(Data()->finished, SNIPER_HOSTAGE_SHOT);
  EXPECT_FALSE(Success());
}

TEST_F(Sniper, TheScopeSweepsBetweenTheBoardsSides) {
  Lay({{SNIPER_KIND_ENEMY, 0}}, -10.0, 120.0);
  Frames(6);  // 12 points on: bounced off x 0
  EXPECT_LT(Data()->scope.speedX, 0.0);
  EXPECT_LE(Data()->scope.currentX, 0.0);
  Frames(60 * 2);
  EXPECT_GT(Data()->scope.speedX, 0.0) << "and off x -240";
  EXPECT_GE(Data()->scope.currentX, -240.0);
}

TEST_F(Sniper, OnlyAFreshTouchOnItsOwnBoardFires) {
  Lay({{SNIPER_KIND_ENEMY, 100}}, -130.0);
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(360.0f, height - 150.0f));  // the other half
  MINIGAME_021_Touch(P(), nullptr);
  VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - 150.0f));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(150.0f, height - 150.0f));
  MINIGAME_021_Touch(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(F(0).state, SNIPER_FIGURE_STANDING);
}

}  // namespace
}  // namespace minigame_test
