// Bacteria's own rules, driven through its operations with dishes the test fills.
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame024.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundRight = 68;
constexpr int kSoundWrong = 69;
constexpr int kBoardTop = 23;  // player 0 plays the left board

// A round is one choice between two dishes: a tap inside a dish is judged against the block's more
// field, while Process keeps the bacteria drifting before and after it.
class Bacteria : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240624u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // seats player 0 on the left board
    MINIGAME_BASE_GAMEID_Set(24);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_024_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_024_GAMEDATA* Data() { return static_cast<MINIGAME_024_GAMEDATA*>(MINIGAME_024_GetGameData(P(), nullptr)); }

  // Dishes where `more` holds the more; one bacterium of dish 0 at (x, y) drifting at (sx, sy).
  void Lay(int more, double x = 50.0, double y = 100.0, double sx = 0.0, double sy = 0.0) {
    MINIGAME_024_GAMEDATA block{};
    block.level = 1;
    // This is set on its own and need not match the counts: dish 0 holds one bacterium and dish 1
    // none even when more is 1. The choice is thus judged by this field.
    block.more = more;
    block.dishes[0].count = 1;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.dishes[0].bacteria[0], x, y, sx, sy, 0.0, 0.0, 0.0);
    ASSERT_EQ(MINIGAME_024_SetGameData(P(), &block), 0);
  }
  void Tap(int x, int y) {
    // Callers pass board coordinates; the board starts kBoardTop below the top of the screen.
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_024_Touch(P(), nullptr);
  }
  void TapDish(int dish) {
    const VemoRect& r = kBacteriaDishRects[dish];
    Tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_024_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  // Stays 0 until the first tap that counts as an input, which lets the tests tell an ignored
  // touch from a tap that chose nothing.
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

bool Overlap(const MINIGAME_PHYSICS_OBJECT& a, const MINIGAME_PHYSICS_OBJECT& b) {
  return VemoMath_CheckRectCrash(static_cast<int>(a.startX), static_cast<int>(a.startY), 9, 9, static_cast<int>(b.startX),
                                 static_cast<int>(b.startY), 9, 9);
}

// ---- Data generation ----------------------------------------------------------------------

TEST_F(Bacteria, EveryLevelFillsTheDishesByItsDraws) {
  for (int level = 1; level <= 5; ++level) {
    FixLevel(level);
    int moreOnTheRight = 0;
    for (unsigned seed = 1; seed <= 1000; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_024_GenerateGameData(P(), nullptr), 0);
      const MINIGAME_024_GAMEDATA& got = *Data();
      // The game's draws: the dish with fewer, then per bacterium of each dish its place (again
      // while it overlaps an earlier one of the dish) and its drift.
      ZrRandom::SharedObject()->Randomize(seed);
      const int fewer = VemoRandom_GetRandom(0, 1);
      ASSERT_EQ(got.more, 1 - fewer);
      // The field is 0 or 1, so the sum counts the seeds with more on the right; a total strictly
      // between 0 and 1000 means that both sides occur.
      moreOnTheRight += got.more;
      for (int d = 0; d < 2; ++d) {
        const MINIGAME_024_DISH& dish = got.dishes[d];
        const VemoRect& r = kBacteriaDishRects[d];
        // The dishes differ by two at every level: 6 and 8 at level 1, 10 and 12 at level 5.
        ASSERT_EQ(dish.count, level + (d == fewer ? 5 : 7));
        for (int i = 0; i < dish.count; ++i) {
          int x = 0;
          int y = 0;
          bool crowded = false;
          do {
            x = VemoRandom_GetRandom(r.x, r.x + r.width - 10);
            y = VemoRandom_GetRandom(r.y, r.y + r.height - 10);
            crowded = false;
            for (int j = 0; j < i; ++j) {
              // Comparing against the game's own positions works because each earlier bacterium
              // was already asserted equal to the replay. Only the same dish counts, and a crowded
              // place redraws both x and y.
              crowded = crowded || VemoMath_CheckRectCrash(x, y, 9, 9, static_cast<int>(dish.bacteria[j].startX),
                                                           static_cast<int>(dish.bacteria[j].startY), 9, 9);
            }
          } while (crowded);
          // The drift is drawn once, after the place is accepted; drawn inside the loop it would
          // use up numbers and put the replay out of step.
          const int sx = VemoRandom_GetRandom(-20, 20);
          const int sy = VemoRandom_GetRandom(-20, 20);
          const MINIGAME_PHYSICS_OBJECT& b = dish.bacteria[i];
          ASSERT_EQ(b.startX, x);
          ASSERT_EQ(b.startY, y);
          ASSERT_EQ(b.speedX, sx);
          ASSERT_EQ(b.speedY, sy);
          ASSERT_EQ(b.reverseX, 0);
          for (int j = 0; j < i; ++j) ASSERT_FALSE(Overlap(b, dish.bacteria[j]));
        }
      }
      ASSERT_EQ(got.result, BACTERIA_CHOOSING);
    }
    TRUMBELOX_MINIALBUM_Reset();
    EXPECT_GT(moreOnTheRight, 0);
    EXPECT_LT(moreOnTheRight, 1000);
    EXPECT_EQ(*MINIGAME_024_GetGameDataSize(P(), nullptr), 10592);
    // This gives 2.3 s at level 1 and 3.5 s at level 5.
    EXPECT_DOUBLE_EQ(*MINIGAME_024_GetGameTime(P(), nullptr), 0.3 * level + 2.0);
    EXPECT_FALSE(Success());
  }
}

// ---- The bacteria -------------------------------------------------------------------------

TEST_F(Bacteria, BacteriaBounceInsideTheirDish) {
  Lay(1, 25.0, 200.0, -20.0, 20.0);  // dish 0 spans x 22..99 and y 86..216 for a bacterium's corner
  // 12 frames at -20 are 4 points, from 25 to 21, which is past the edge at 22.
  Frames(12);
  EXPECT_GT(Data()->dishes[0].bacteria[0].speedX, 0.0) << "off the left edge";
  EXPECT_GE(Data()->dishes[0].bacteria[0].currentX, 22.0);
  // After 72 frames in all the downward travel is 24 points, from 200 to 224, so it has turned at
  // 216.
  Frames(60);
  EXPECT_LT(Data()->dishes[0].bacteria[0].speedY, 0.0) << "off the bottom edge";
  EXPECT_LE(Data()->dishes[0].bacteria[0].currentY, 216.0);
}

// ---- Choosing -----------------------------------------------------------------------------

struct ChoiceCase {
  const char* name;
  int more;
  int tapped;
  bool wins;
};
// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& r) { return out << r.name; }
class BacteriaChoices : public Bacteria, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(BacteriaChoices, TheDishWithMoreWinsAndOnlyTheFirstChoiceCounts) {
  const ChoiceCase c = GetParam();
  Lay(c.more, 50.0, 100.0, 10.0, 0.0);
  TapDish(c.tapped);
  EXPECT_EQ(TakeSounds(), std::vector<int>{c.wins ? kSoundRight : kSoundWrong});
  EXPECT_EQ(Data()->chosen, c.tapped);
  EXPECT_EQ(Data()->result, c.wins ? BACTERIA_RIGHT : BACTERIA_WRONG);
  EXPECT_EQ(Success(), c.wins);
  // In the cases with a wrong first choice this second tap hits the dish with more, so it shows
  // that a mistake cannot be put right.
  TapDish(1 - c.tapped);
  EXPECT_TRUE(TakeSounds().empty()) << "a second tap does nothing";
  EXPECT_EQ(Data()->chosen, c.tapped);
  const double x = Data()->dishes[0].bacteria[0].currentX;
  Frames(6);
  EXPECT_GT(Data()->dishes[0].bacteria[0].currentX, x) << "the bacteria move on";
}
// All four pairs of more and tapped are here; wins is true just where the two are equal. The names
// become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Choices, BacteriaChoices,
                         ::testing::Values(ChoiceCase{"LeftHasMore", 0, 0, true}, ChoiceCase{"RightHasMore", 1, 1, true},
                                           ChoiceCase{"LeftHasFewer", 1, 0, false},
                                           ChoiceCase{"RightHasFewer", 0, 1, false}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(Bacteria, ATapBetweenTheDishesIsAnInputThatChoosesNothing) {
  Lay(1);
  // Moves the clock on so that the stamp check cannot pass on an untouched stamp of 0.
  Advance(0.1);
  Tap(120, 150);
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->result, BACTERIA_CHOOSING);
  TapDish(1);
  EXPECT_EQ(Data()->result, BACTERIA_RIGHT) << "the choice is still open";
}

TEST_F(Bacteria, OnlyAFreshTouchOnItsOwnBoardChooses) {
  Lay(1);
  Tap(240 + 175, 150);  // the right dish's place on the other half
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(175.0f, height - (kBoardTop + 150.0f)));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(185.0f, height - (kBoardTop + 150.0f)));
  MINIGAME_024_Touch(P(), nullptr);
  EXPECT_EQ(Data()->result, BACTERIA_CHOOSING);
  // A touch that is refused leaves no stamp, while a tap between the dishes does.
  EXPECT_EQ(KeyStamp(), 0.0);
}

}  // namespace
}  // namespace minigame_test
