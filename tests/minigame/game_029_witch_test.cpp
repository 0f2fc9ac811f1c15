// Witch's own rules, driven through its operations with boards the test lays out.
#include <cstring>
#include <string>
#include <vector>

#include "Minigames/Minigame029.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Drops a stone from a passing flyer onto walkers below and checks who is hit, what is knocked
// away and whether the round is won. Flyer, stone, enemy and optional witch are motions in the
// game data, while the stone's state is in the player's instance. A tap takes the stone from
// carried to falling, and the following Process calls end it as missed, bounced or hit. Tests use
// either seeded rounds or hand-laid boards, on which standing walkers make the meeting point
// predictable. Only a hit on the enemy wins, and a witch hit in the same frame overrides it.
constexpr int kSoundDrop = 79;
constexpr int kSoundSuccess = 80;
constexpr int kSoundWitchHit = 81;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Witch : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240629u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(29);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_029_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Drained last, so a test's first TakeSounds holds nothing from the setup.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_029* I() { return MINIGAME_029_Get(0); }
  // Null until a board is laid or generated. It points to the live block, so a test can overwrite
  // a motion between frames.
  MINIGAME_029_GAMEDATA* Data() { return static_cast<MINIGAME_029_GAMEDATA*>(MINIGAME_029_GetGameData(P(), nullptr)); }
  static double X(const MINIGAME_PHYSICS_OBJECT& o) { return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&o); }
  static double Y(const MINIGAME_PHYSICS_OBJECT& o) { return MINIGAME_PHYSICS_OBJECT_GetCurrentY(&o); }

  // Fills a walker the way a generated one looks: marked present, given its kind and made to turn
  // back at the ends of its lane. Enemy and witch differ in kind, height and speed.
  static void Walker(MINIGAME_029_WALKER* w, int kind, double x, double y, double speed) {
    w->present = 1;
    w->kind = kind;
    MINIGAME_PHYSICS_OBJECT_START_Set(&w->motion, x, y, speed, 0.0, 0.0, 0.0, 0.0);
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&w->motion, 1);
  }
  // A flyer standing still at flyerX, the enemy at enemyX and, when witchX >= 0, the witch.
  void Lay(double flyerX, double enemyX, double enemySpeed, double witchX = -1.0, double witchSpeed = 0.0) {
    // Zeroed, so a witch that is not placed below is absent, as in a generated round without one.
    MINIGAME_029_GAMEDATA block{};
    block.level = 3;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.flyer, flyerX, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    // The stone hangs 50 below the flyer at the same x; a board that breaks this would drop it
    // from somewhere else.
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.stone, flyerX, 55.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Walker(&block.enemy, WITCH_KIND_ENEMY, enemyX, kWitchEnemyY, enemySpeed);
    // Zero is a real position at the left end of the lane, so a negative x stands for no witch.
    if (witchX >= 0.0) Walker(&block.witch, WITCH_KIND_WITCH, witchX, kWitchWitchY, witchSpeed);
    ASSERT_EQ(MINIGAME_029_SetGameData(P(), &block), 0);
  }
  // The touch is handled at the play time of the last frame, and the stone first falls in the next
  // Process.
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_029_Touch(P(), nullptr);
  }
  void Drop() { PressAt(120, kBoardTop + 150); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_029_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

TEST_F(Witch, TheLevelTable) {
  for (int level = 1; level <= 5; ++level) {
    const MINIGAME_029_LEVEL& row = MINIGAME_029_LEVEL_Get(level);
    EXPECT_DOUBLE_EQ(row.flightSpeed, 30.0 * level + 100.0);
    EXPECT_DOUBLE_EQ(row.enemySpeed, 40.0 * level + 100.0);
    EXPECT_DOUBLE_EQ(row.witchSpeed, 20.0 * level + 60.0);
    // She appears when the chance is at least the dice, which runs from 0 to 100, so chance + 1
    // values let her in: 84 at level 5 means 85 of 101.
    EXPECT_EQ(row.witchChance + 1, 15 * level + 10) << "present in 15 x L + 10 of 101 rounds";
  }
  // Levels outside 1 to 5 take the nearest row.
  EXPECT_DOUBLE_EQ(MINIGAME_029_LEVEL_Get(-1).flightSpeed, 130.0);
  EXPECT_DOUBLE_EQ(MINIGAME_029_LEVEL_Get(6).flightSpeed, 250.0);
}

// Draws in the game's order: flight sign; enemy sign, x; witch dice, then her sign and x.
TEST_F(Witch, DrawsFlightEnemyAndWitchInOrder) {
  int withWitch = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    FixLevel(5);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_029_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    ZrRandom::SharedObject()->Randomize(seed);
    const double flight = VemoRandom_GetDice100() < 50 ? -250.0 : 250.0;
    const double enemy = VemoRandom_GetDice100() < 50 ? -300.0 : 300.0;
    const int enemyX = VemoRandom_GetRandom(0, 180);
    // 84 is the level 5 chance, 15 x 5 + 9. The chance is compared with >=, so a roll of exactly
    // 84 still brings the witch.
    const bool witch = 84 >= VemoRandom_GetDice100();
    const MINIGAME_029_GAMEDATA* data = Data();
    EXPECT_DOUBLE_EQ(data->flyer.speedX, flight);
    EXPECT_DOUBLE_EQ(data->flyer.speedY, 20.0);
    EXPECT_DOUBLE_EQ(data->flyer.startX, 201.0);
    EXPECT_DOUBLE_EQ(data->flyer.startY, 5.0);
    // The stone shares the flyer's horizontal speed, which keeps it underneath until it is
    // dropped.
    EXPECT_DOUBLE_EQ(data->stone.speedX, flight);
    EXPECT_DOUBLE_EQ(data->stone.startY, 55.0);
    EXPECT_EQ(data->enemy.present, 1);
    EXPECT_EQ(data->enemy.kind, WITCH_KIND_ENEMY);
    EXPECT_DOUBLE_EQ(data->enemy.motion.speedX, enemy);
    EXPECT_DOUBLE_EQ(data->enemy.motion.startX, enemyX);
    EXPECT_DOUBLE_EQ(data->enemy.motion.startY, 162.0);
    EXPECT_EQ(data->witch.present, witch ? 1 : 0);
    // Her sign and x are drawn only when she is present, so the replay must branch the same way.
    if (witch) {
      ++withWitch;
      const double speed = VemoRandom_GetDice100() < 50 ? -160.0 : 160.0;
      EXPECT_DOUBLE_EQ(data->witch.motion.speedX, speed);
      // The draw sits inside the check and has to stay after the one for her sign, since each call
      // uses up the next number.
      EXPECT_DOUBLE_EQ(data->witch.motion.startX, VemoRandom_GetRandom(0, 180));
      EXPECT_DOUBLE_EQ(data->witch.motion.startY, 159.0);
      EXPECT_EQ(data->witch.kind, WITCH_KIND_WITCH);
    } else {
      // The whole walker is compared with a zeroed one, so a stray kind or speed left on an absent
      // witch fails too.
      const MINIGAME_029_WALKER none{};
      EXPECT_EQ(std::memcmp(&data->witch, &none, sizeof none), 0) << "an absent witch stays zero";
    }
    EXPECT_EQ(*MINIGAME_029_GetGameDataSize(P(), nullptr), 408);
    EXPECT_EQ(std::memcmp(MINIGAME_029_GetGameDataBackup(P(), nullptr), data, 408), 0);
    EXPECT_DOUBLE_EQ(*MINIGAME_029_GetGameTime(P(), nullptr), 4.0);
  }
  // Both branches above must have run; if the 40 seeds all gave the same answer, one of them would
  // go untested.
  EXPECT_GT(withWitch, 0);
  EXPECT_LT(withWitch, 40);
}

// Thousands of rounds at every level, dropping at a drawn moment: everything stays in its lane
// until it is knocked away, the stone ends lying, bounced or on the enemy, and only the enemy
// hit wins.
TEST_F(Witch, SeededRoundsKeepEveryoneInTheirLanes) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
      // The stone's state is in the instance, so new game data alone would leave the last round's
      // stone already dropped.
      ASSERT_EQ(MINIGAME_029_Initialize(P(), nullptr), 0);
      // A win from the previous seed would otherwise still be set and break the comparison at the
      // end of this round.
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      FixLevel(level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_029_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      // Drops fall on frames 0 to 149, which leaves at least 90 frames, 1.5 s, for the stone to
      // finish before the round ends.
      const int dropFrame = static_cast<int>(seed % 150);
      MINIGAME_TIMEMANAGER_Start();
      for (int frame = 0; frame < 4 * 60; ++frame) {
        if (frame == dropFrame) Drop();
        Frames(1);
        const MINIGAME_029_GAMEDATA* d = Data();
        ASSERT_GE(X(d->flyer), 0.0);
        ASSERT_LE(X(d->flyer), 201.0);
        ASSERT_GE(Y(d->flyer), -5.0);
        ASSERT_LE(Y(d->flyer), 15.0);
        // Once hit, the enemy is thrown out of its lane, so the limits no longer apply.
        if (I()->stoneState != WITCH_STONE_HIT) {
          ASSERT_GE(X(d->enemy.motion), 0.0);
          ASSERT_LE(X(d->enemy.motion), 180.0);
        }
        // No exception is needed for the witch: a hit stops her where she stands, still inside the
        // lane.
        if (d->witch.present) {
          ASSERT_GE(X(d->witch.motion), 0.0);
          ASSERT_LE(X(d->witch.motion), 180.0);
        }
        // A bounced stone flies off without a floor; in the other states it never passes 182,
        // where it comes to rest.
        if (I()->stoneState != WITCH_STONE_BOUNCED) {
          ASSERT_LE(Y(d->stone), 182.0);
        }
      }
      const int state = I()->stoneState;
      // Carried and falling are ruled out here: every drop has to be settled by the end of the
      // round.
      ASSERT_TRUE(state == WITCH_STONE_MISSED || state == WITCH_STONE_BOUNCED || state == WITCH_STONE_HIT)
          << "seed " << seed << " level " << level;
      ASSERT_EQ(Success(), state == WITCH_STONE_HIT);
      if (state == WITCH_STONE_MISSED) {
        ASSERT_DOUBLE_EQ(Y(Data()->stone), 182.0);
      }
    }
  }
}

TEST_F(Witch, TheStoneKnocksTheEnemyAwayAndWins) {
  Lay(100.0, 90.0, 0.0);
  Frames(2);
  Drop();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundDrop});
  EXPECT_EQ(I()->stoneState, WITCH_STONE_FALLING);
  Frames(12);
  EXPECT_EQ(I()->stoneState, WITCH_STONE_HIT);
  EXPECT_TRUE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSuccess});
  EXPECT_DOUBLE_EQ(Data()->enemy.motion.speedX, 100.0) << "left of the middle: knocked to the right";
  EXPECT_DOUBLE_EQ(Data()->enemy.motion.speedY, -100.0);
  EXPECT_DOUBLE_EQ(Data()->enemy.motion.gravityY, 200.0);
  // Thrown up at 100 under gravity 200, the enemy moves by -100 t + 100 t² and is back at 162
  // after exactly 1 s. These 60 frames put it lower only because the hit came before the last of
  // the 12 frames above.
  Frames(60);
  EXPECT_DOUBLE_EQ(Y(Data()->stone), 182.0) << "the stone lands and stays";
  EXPECT_GT(Y(Data()->enemy.motion), 162.0) << "the enemy falls off under its knock";
  EXPECT_EQ(I()->stoneState, WITCH_STONE_HIT);
}

struct WitchCase {
  // Becomes part of the test's name, so use letters and digits without spaces.
  const char* name;
  double enemyX;
};
class WitchHits : public Witch, public ::testing::WithParamInterface<WitchCase> {};

// Hitting the witch bounces the stone off and loses, also when the enemy is hit in that frame.
TEST_P(WitchHits, BounceTheStoneOffAndLose) {
  // Stone and witch are lined up. With the enemy at 0 only she is in the way; at 140 the enemy
  // stands in the same place and both are struck.
  Lay(150.0, GetParam().enemyX, 0.0, 140.0, 0.0);
  Drop();
  Frames(12);
  EXPECT_EQ(I()->stoneState, WITCH_STONE_BOUNCED);
  EXPECT_FALSE(Success());
  const std::vector<int> sounds = TakeSounds();
  // Only the last sound is checked, since a hit on the enemy in the same frame may add its own
  // before it.
  EXPECT_EQ(sounds.back(), kSoundWitchHit);
  EXPECT_DOUBLE_EQ(Data()->stone.speedX, -100.0) << "right of the middle: off to the left";
  EXPECT_DOUBLE_EQ(Data()->stone.speedY, -100.0);
  EXPECT_EQ(Data()->witch.motion.active, 0) << "the witch stops";
  const double witchX = X(Data()->witch.motion);
  Frames(60);
  EXPECT_DOUBLE_EQ(X(Data()->witch.motion), witchX);
  EXPECT_GT(Y(Data()->stone), 182.0) << "the stone flies off without limits";
}
INSTANTIATE_TEST_SUITE_P(Cases, WitchHits,
                         ::testing::Values(WitchCase{"WitchAlone", 0.0}, WitchCase{"WitchAndEnemyTogether", 140.0}),
                         [](const ::testing::TestParamInfo<WitchCase>& info) { return std::string(info.param.name); });

TEST_F(Witch, AMissLiesOnTheGroundAndOnlyTheFirstTapDrops) {
  // The stone falls at x 200 while the enemy, starting at 0 with speed 100, gets no farther than
  // about 50 in the 30 frames, so they cannot meet.
  Lay(200.0, 0.0, 100.0);
  PressAt(360, kBoardTop + 100);  // the other board
  EXPECT_EQ(I()->stoneState, WITCH_STONE_CARRIED);
  Drop();
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  Frames(30);
  EXPECT_EQ(I()->stoneState, WITCH_STONE_MISSED);
  EXPECT_DOUBLE_EQ(Y(Data()->stone), 182.0);
  TakeSounds();
  // Lets time pass before the second tap, so a rewritten stamp would differ from the first.
  Advance(0.1);
  Drop();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp);
  const double enemyX = X(Data()->enemy.motion);
  // Six frames are 0.1 s, or 10 points at speed 100, enough to show that the enemy did not stop
  // with the miss.
  Frames(6);
  EXPECT_NE(X(Data()->enemy.motion), enemyX) << "the enemy walks on";
  EXPECT_FALSE(Success());
}

// The hit is tested on the boxes the walkers had before this frame's step: an enemy stepping
// under a stone that hangs still is hit one frame later.
TEST_F(Witch, TheHitUsesTheBoxesFromBeforeTheStep) {
  // The stone held at y 150 (its box 162..183) with its box from x 102 to 137; the enemy's box
  // (x + 12) ends at 102 now and reaches past it after one 1/60 s step at 300 points a second.
  Lay(100.0, 56.0, 300.0);
  // Moves the play clock off zero first; the motions set below then start from that moment.
  Frames(1);
  // Set by hand rather than by a tap, so the stone counts as falling but keeps the zero speed and
  // gravity given next. A real drop would move it between the two frames.
  I()->stoneState = WITCH_STONE_FALLING;
  // Starting at the current play time means no time has yet passed for this motion. With a start
  // of 0 the enemy below would already have moved by the frame that has run.
  MINIGAME_PHYSICS_OBJECT_START_Set(&Data()->stone, 100.0, 150.0, 0.0, 0.0, 0.0, 0.0,
                                    MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  MINIGAME_PHYSICS_OBJECT_START_Set(&Data()->enemy.motion, 56.0, kWitchEnemyY, 300.0, 0.0, 0.0, 0.0,
                                    MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  Frames(1);
  // The step is 300 / 60 = 5 points, so the right edge goes from 56 + 12 + 34 = 102 to 107, past
  // the stone's left edge at 102. Merely touching at 102 does not count as a hit.
  EXPECT_GT(X(Data()->enemy.motion) + 12 + 34, 102.0) << "the enemy has stepped in";
  EXPECT_EQ(I()->stoneState, WITCH_STONE_FALLING) << "but its box from before the step missed";
  // This frame tests the box reaching 107, left by the previous step, and so finds the overlap.
  Frames(1);
  EXPECT_EQ(I()->stoneState, WITCH_STONE_HIT);
}

}  // namespace
}  // namespace minigame_test
