// Flyman's own rules, driven through its operations with flyers the test places.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame054.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Tests one minigame's round logic by calling its operations directly for player 0. The fixture
// starts a one-player round on a seeded generator, then a test either generates flyers from a seed
// and level or lays out its own. Taps go through touch input and frames step the game clock before
// processing, so expected positions and states follow from the elapsed time. Results are read back
// from the game data, the success flag, the traced sounds and the key stamps.
constexpr int kSoundFly = 143;
constexpr int kSoundFairy = 144;
// Added to a board y to get the screen y: board y 60 is touched at screen y 83. No x offset is
// added.
constexpr int kBoardTop = 23;
constexpr int kSwatKey = 2;

// The position is the corner from which the tap tests measure a flyer's box; speeds are in points
// per second.
struct Flyer {
  int kind;
  double x;
  double y;
  double speedX;
  double speedY;
};

class Flyman : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(54u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // places the boards by the hand
    MINIGAME_BASE_GAMEID_Set(54);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_054_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Discards sounds started during setup, so a test's first TakeSounds returns only its own.
    TakeSounds();
  }
  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  // Fetched anew on each call, so checks after another Lay read the current game data.
  MINIGAME_054_GAMEDATA* Data() { return static_cast<MINIGAME_054_GAMEDATA*>(MINIGAME_054_GetGameData(P(), nullptr)); }
  // Replaces the round's game data with motionless or moving flyers without acceleration. The
  // block is value-initialized, so fields not set here start at zero. A failed assertion leaves
  // only this helper, and the calling test runs on.
  void Lay(std::vector<Flyer> flyers) {
    MINIGAME_054_GAMEDATA block{};
    block.level = 3;
    block.count = static_cast<int>(flyers.size());
    for (size_t i = 0; i < flyers.size(); ++i) {
      MINIGAME_054_FLYER& f = block.flyers[i];
      f.kind = flyers[i].kind;
      MINIGAME_PHYSICS_OBJECT_START_Set(&f.motion, flyers[i].x, flyers[i].y, flyers[i].speedX, flyers[i].speedY, 0.0, 0.0,
                                        0.0);
      // Fairies are left out of the count, because the round is won by swatting flies.
      if (f.kind == FLYMAN_KIND_FLY) ++block.fliesLeft;
    }
    ASSERT_EQ(MINIGAME_054_SetGameData(P(), &block), 0);
  }
  void TapAt(int x, int y) {
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_054_Touch(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_054_Process(P(), nullptr);
    }
  }
  MINIGAME_054_FLYER& F(int i) { return Data()->flyers[i]; }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double Stamp() { return MINIGAME_KEYMANAGER_Get()->stamps[kSwatKey]; }
};

// Over thousands of seeds: the flyers the level asks for, on the board, a fly's speed stretched
// by the level; never a fairy on level 1, at most one after it, about as often as the dice say.
TEST_F(Flyman, TheLevelTableAndTheFlyersOverThousandsOfSeeds) {
  const int counts[] = {4, 7, 9, 12, 14};
  const double fairyShare[] = {0.0, 0.52, 0.61, 0.72, 0.77};  // 1 - 0.9^(N) roughly
  for (int level = 1; level <= 5; ++level) {
    const MINIGAME_054_LEVEL& row = MINIGAME_054_LEVEL_Get(level);
    // The cast drops the half: level 1 gives 4.5, so 4 flyers, and level 3 gives 9.5, so 9.
    EXPECT_EQ(row.flyers, static_cast<int>(2.5 * level + 2.0));
    EXPECT_NEAR(row.gameTime, level * 0.5 + 2.5, 1e-12);
    int withFairy = 0;
    constexpr int kSeeds = 2000;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      ZrRandom::SharedObject()->Randomize(seed);
      FixLevel(level);
      ASSERT_EQ(MINIGAME_054_GenerateGameData(P(), nullptr), 0);
      // The plan is dropped before the checks, so the game time below has to hold without it.
      TRUMBELOX_MINIALBUM_Reset();
      const MINIGAME_054_GAMEDATA* data = Data();
      ASSERT_EQ(*MINIGAME_054_GetGameDataSize(P(), nullptr), kFlymanGameDataBytes);
      ASSERT_NEAR(*MINIGAME_054_GetGameTime(P(), nullptr), row.gameTime, 1e-12);
      ASSERT_EQ(data->count, counts[level - 1]);
      int fairies = 0;
      for (int i = 0; i < data->count; ++i) {
        const MINIGAME_054_FLYER& f = data->flyers[i];
        const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&f.motion);
        const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&f.motion);
        ASSERT_TRUE(x >= 0 && x <= 190 && y >= 0 && y <= 247);
        const double sx = std::abs(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&f.motion));
        const double factor = f.kind == FLYMAN_KIND_FLY ? row.flySpeedFactor : 1.0;
        // The slowest draw, 100 * 2 / 3, is 66 and the fastest, 200 * 2 / 3, is 133. With a factor
        // of 1.5 a fly's speed runs from 99 to 199, as 199.5 is cut to whole points.
        ASSERT_GE(sx, std::floor(66 * factor));
        ASSERT_LE(sx, 133 * factor);
        ASSERT_EQ(sx, std::floor(sx)) << "whole points a second";
        ASSERT_EQ(f.state, FLYMAN_FLYING);
        if (f.kind == FLYMAN_KIND_FAIRY) ++fairies;
      }
      ASSERT_LE(fairies, level == 1 ? 0 : 1);
      ASSERT_EQ(data->fliesLeft, data->count - fairies);
      withFairy += fairies;
      ASSERT_FALSE(Success());
    }
    // With 2000 rounds the share's standard error is about 0.011 at most, so 0.05 leaves room for
    // chance.
    EXPECT_NEAR(withFairy / static_cast<double>(kSeeds), fairyShare[level - 1], 0.05) << "level " << level;
  }
}

// The draws per flyer in the game's order: the fairy's dice while one may come, x, y, each
// speed with its sign's dice, the phase.
TEST_F(Flyman, DrawsEachFlyerInTheGamesOrder) {
  // The level is fixed before seeding, so nothing comes between the seed and the generation. Level
  // 2 has 7 flyers and may have a fairy.
  FixLevel(2);
  ZrRandom::SharedObject()->Randomize(31u);
  ASSERT_EQ(MINIGAME_054_GenerateGameData(P(), nullptr), 0);
  // The same seed again replays the numbers the generation drew; one draw too many or too few
  // shifts all later ones.
  ZrRandom::SharedObject()->Randomize(31u);
  bool fairy = false;
  for (int i = 0; i < 7; ++i) {
    // The short circuit matters: once a fairy exists, no dice are thrown for later flyers.
    const bool isFairy = !fairy && VemoRandom_GetDice100() <= 9;
    fairy = fairy || isFairy;
    const double x = VemoRandom_GetRandom(0, 190);
    const double y = VemoRandom_GetRandom(0, 247);
    double speeds[2];
    for (double& s : speeds) {
      s = VemoRandom_GetRandom(100, 200) * 2 / 3;
      if (VemoRandom_GetDice100() <= 49) s = -s;
      // The cast cuts toward zero after the sign is set, so both directions keep equal size: 67 *
      // 1.5 gives 100 and -67 * 1.5 gives -100.
      if (!isFairy) s = static_cast<int>(s * (0.2 * 2 + 1.1));
    }
    const double phase = VemoRandom_GetRandom(100, 250) / 100.0;
    EXPECT_EQ(F(i).kind, isFairy ? FLYMAN_KIND_FAIRY : FLYMAN_KIND_FLY) << i;
    EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&F(i).motion), x) << i;
    EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetCurrentY(&F(i).motion), y) << i;
    EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&F(i).motion), speeds[0]) << i;
    EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetSpeedY(&F(i).motion), speeds[1]) << i;
    EXPECT_NEAR(F(i).time, F(i).motion.startTime - phase, 1e-9) << i;
  }
}

TEST_F(Flyman, FlyersBounceOffTheEdgesSpeedingUpTheOtherWay) {
  Lay({{FLYMAN_KIND_FLY, 180.0, 100.0, 120.0, 50.0}});
  Frames(6);  // reaches x 190 after 1/12 s
  EXPECT_LT(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&F(0).motion), 0.0);
  // Exact equality also proves a single bounce, since a second would multiply by 1.05 again.
  EXPECT_DOUBLE_EQ(MINIGAME_PHYSICS_OBJECT_GetSpeedY(&F(0).motion), 50.0 * 1.05);
  Frames(6);
  EXPECT_LT(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&F(0).motion), 190.0);
  // Reaches y 247 after 0.07 s, within the 6 frames, while x only gets to about 104 and meets no
  // side edge.
  Lay({{FLYMAN_KIND_FLY, 100.0, 240.0, 40.0, 100.0}});
  Frames(6);
  EXPECT_LT(MINIGAME_PHYSICS_OBJECT_GetSpeedY(&F(0).motion), 0.0);
  EXPECT_DOUBLE_EQ(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&F(0).motion), 40.0 * 1.05);
  EXPECT_LE(MINIGAME_PHYSICS_OBJECT_GetCurrentY(&F(0).motion), 247.0);
}

TEST_F(Flyman, OneTapSwatsEveryFlyUnderItAndTheLastFlyWins) {
  Lay({{FLYMAN_KIND_FLY, 20.0, 20.0, 0, 0}, {FLYMAN_KIND_FLY, 50.0, 40.0, 0, 0}, {FLYMAN_KIND_FLY, 150.0, 150.0, 0, 0}});
  // Lies 40, 40 into the first fly's box and 10, 20 into the second's, but short of the third.
  TapAt(60, 60);
  EXPECT_EQ(F(0).state, FLYMAN_SWATTED);
  EXPECT_EQ(F(1).state, FLYMAN_SWATTED);
  EXPECT_EQ(F(2).state, FLYMAN_FLYING);
  EXPECT_EQ(Data()->fliesLeft, 1);
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundFly, kSoundFly}));
  EXPECT_FALSE(Success());
  EXPECT_DOUBLE_EQ(Stamp(), VemoTime_GetCurrentTime());
  // 35 frames are about 0.58 s and 37 about 0.62 s, which brackets the 0.6 s without landing on
  // it.
  Frames(35);
  EXPECT_EQ(F(0).state, FLYMAN_SWATTED);
  Frames(2);
  EXPECT_EQ(F(0).state, FLYMAN_GONE) << "0.6 s after the swat";
  TapAt(30, 30);  // where a gone fly was: nothing
  EXPECT_TRUE(TakeSounds().empty());
  TapAt(219, 219);  // the last fly's far corner
  EXPECT_EQ(F(2).state, FLYMAN_SWATTED);
  EXPECT_TRUE(Success());
}

TEST_F(Flyman, TheFairyIsHitOnlyInHerMiddleAndEndsTheSwatting) {
  Lay({{FLYMAN_KIND_FAIRY, 100.0, 100.0, 0, 0}, {FLYMAN_KIND_FLY, 60.0, 60.0, 0, 0}, {FLYMAN_KIND_FLY, 0.0, 200.0, 0, 0}});
  TapAt(105, 105);  // her edge, and the fly's box
  EXPECT_EQ(F(0).state, FLYMAN_FLYING);
  EXPECT_EQ(F(1).state, FLYMAN_SWATTED);
  TakeSounds();
  const double stamp = Stamp();
  // Moves the clock on, so that a wrongly renewed stamp would differ from the saved one.
  Advance(0.1);
  TapAt(5, 5);  // nothing there
  EXPECT_EQ(Stamp(), stamp) << "stamped only when something is swatted";
  // 15 points in from her corner counts as a hit, where 5 points did not.
  TapAt(115, 115);
  EXPECT_EQ(F(0).state, FLYMAN_SWATTED);
  EXPECT_EQ(MINIGAME_054_Get(0)->fairyHit, 1);
  EXPECT_FALSE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundFairy});
  TapAt(20, 220);
  EXPECT_EQ(F(2).state, FLYMAN_FLYING) << "no swatting after the fairy";
  Frames(19);
  EXPECT_EQ(F(0).state, FLYMAN_FAIRY_DOWN);
}

TEST_F(Flyman, ATapOnTheLastFlyAndTheFairyTogetherLoses) {
  Lay({{FLYMAN_KIND_FAIRY, 100.0, 100.0, 0, 0}, {FLYMAN_KIND_FLY, 100.0, 100.0, 0, 0}});
  // 30 points into both boxes. The fairy comes first in the list, yet the fly under the same tap
  // is still swatted, so no flies left is not enough to win.
  TapAt(130, 130);
  EXPECT_EQ(F(0).state, FLYMAN_SWATTED);
  EXPECT_EQ(F(1).state, FLYMAN_SWATTED);
  EXPECT_EQ(Data()->fliesLeft, 0);
  EXPECT_FALSE(Success());
}

// Setup only initializes the instance; with neither Lay nor a generation, the operations run
// without game data.
TEST_F(Flyman, WithoutGameDataNothingHappens) {
  TapAt(100, 100);
  MINIGAME_054_Process(P(), nullptr);
  MINIGAME_054_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
