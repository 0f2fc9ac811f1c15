// Sandbag's own rules, driven through its row with schedules and things the test lays out.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame043.h"
#include "row_bench.h"

namespace minigame_test {
namespace {

// Checks a game in which a hand throws apples and morning stars at a boxer, who has to punch the
// apples and leave the stars alone. Each throw has a time and a kind, and when its time comes a
// free slot is filled with a flying thing that refers back to it by index. The tests either
// generate schedules from a seed or take the idle Gym(), change it, put it down with Lay and step
// through the frames. An apple on the ground or a punched star costs the success that the round
// starts with.
constexpr int kSoundApplePunched = 115;
constexpr int kSoundStarPunched = 116;

class Sandbag : public RowBench {
 protected:
  Sandbag() : RowBench(43) {}
  MINIGAME_043_GAMEDATA* Data() { return DataAs<MINIGAME_043_GAMEDATA>(); }
  const MINIGAME_043_THING& Thing(int slot) { return Data()->things[slot]; }

  // Level-1 throws all after the round, apples unless the test says otherwise.
  static MINIGAME_043_GAMEDATA Gym() {
    MINIGAME_043_GAMEDATA block{};
    block.level = 1;
    // These times lie far beyond the 5 s round, so the hand stays idle unless a test moves a throw
    // forward. They still rise from one throw to the next, as in a generated schedule.
    for (int i = 0; i < kSandbagThrows; ++i) block.throws[i].time = 100.0 + i;
    return block;
  }
  // A thing hanging still at (x, y), made by throw `index`.
  static void Hang(MINIGAME_043_GAMEDATA* block, int slot, int index, double x, double y) {
    MINIGAME_043_THING& t = block->things[slot];
    t.state = SANDBAG_THING_FLYING;
    // A thing's kind is not stored in its slot but looked up in the throw it names. To hang a
    // star, a test has to set the kind of that throw too.
    t.throwIndex = index;
    MINIGAME_PHYSICS_OBJECT_START_Set(&t.motion, x, y, 0.0, 0.0, 0.0, 0.0, 0.0);
  }
  void Punch() { PressFrame(60.0, 250.0); }  // anywhere on the board
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  // Factors on the base throw: a for the speed across, b for the speed upward and c for gravity.
  // Level 2 turns 70, -200 and 100 into 87.5, -250 and 150; the upward speed is negative because y
  // grows downward.
  double a, b, c;
  int starAtOrBelow;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class SandbagLevels : public Sandbag, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(SandbagLevels, ThrowsComeHalfASecondToASecondApart) {
  const LevelRow row = GetParam();
  const MINIGAME_043_LEVEL& plan = MINIGAME_043_LEVEL_Get(row.level);
  EXPECT_EQ(plan.a, row.a);
  EXPECT_EQ(plan.b, row.b);
  EXPECT_EQ(plan.c, row.c);
  EXPECT_EQ(plan.starAtOrBelow, row.starAtOrBelow);
  EXPECT_EQ(MINIGAME_043_ThrowSpeedX(row.level), 70.0 * row.a);
  EXPECT_EQ(MINIGAME_043_ThrowSpeedY(row.level), -200.0 * row.b);
  EXPECT_EQ(MINIGAME_043_ThrowGravity(row.level), 100.0 * row.c);
  int stars = 0;
  constexpr unsigned kSeeds = 2000;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    Generate(row.level, seed);
    ASSERT_TRUE(Success());
    ASSERT_EQ(*Row().GetGameDataSize(P(), nullptr), 1416);
    ASSERT_EQ(Limit(), 5.0);
    double last = 0.0;
    for (const MINIGAME_043_THROW& t : Data()->throws) {
      // Turns the gap into whole tenths, 0.7 s into 7. The times are running sums of doubles, so
      // the gap itself is only compared within a small tolerance.
      const double step = std::round((t.time - last) * 10.0);
      ASSERT_NEAR(t.time - last, step / 10.0, 1e-9);
      // At least half a second between throws makes the 20 of them last 10 s or more, so the
      // schedule can't run out within a 5 s round.
      ASSERT_GE(step, 5.0);
      ASSERT_LE(step, 10.0);
      last = t.time;
      // Adding up the kinds counts the stars, as an apple is 0 and a morning star 1.
      stars += t.kind;
    }
  }
  // As the dice run from 0 to 100 and the limit itself counts, level 1's 13 means 14 in 101, about
  // 0.139.
  EXPECT_NEAR(stars / (kSeeds * 20.0), (row.starAtOrBelow + 1) / 101.0, 0.01);
}
INSTANTIATE_TEST_SUITE_P(Levels, SandbagLevels,
                         ::testing::Values(LevelRow{1, 1.0, 1.0, 1.0, 13}, LevelRow{2, 1.25, 1.25, 1.5, 17},
                                           LevelRow{3, 1.5, 1.5, 2.2, 21}, LevelRow{4, 1.75, 1.75, 3.0, 25},
                                           LevelRow{5, 2.0, 2.0, 4.0, 29}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Both boards get the same throws because one sequence of draws makes them.
TEST_F(Sandbag, DrawsEachThrowsStepThenItsKind) {
  ZrRandom::SharedObject()->Randomize(12u);
  std::vector<int> steps, dice;
  for (int i = 0; i < kSandbagThrows; ++i) {
    // The two draws alternate throw by throw. Drawing all steps first and all kinds afterwards
    // would use the same number of draws but give another schedule.
    steps.push_back(VemoRandom_GetRandom(5, 10));
    dice.push_back(VemoRandom_GetDice100());
  }
  Generate(2, 12u);
  double time = 0.0;
  for (int i = 0; i < kSandbagThrows; ++i) {
    time += steps[i] / 10.0;
    EXPECT_DOUBLE_EQ(Data()->throws[i].time, time);
    // 17 is level 2's star limit, and dice equal to it still make a star.
    EXPECT_EQ(Data()->throws[i].kind, 17 >= dice[i] ? SANDBAG_MORNING_STAR : SANDBAG_APPLE);
  }
}

// ---- Play ---------------------------------------------------------------------------------

TEST_F(Sandbag, TheHandThrowsOnScheduleAndTheThingFliesATenthLater) {
  MINIGAME_043_GAMEDATA gym = Gym();
  gym.throws[0].time = 0.5;
  Lay(gym);
  FramesUntil(0.5);
  EXPECT_EQ(Data()->handThrowing, 1);
  // The schedule moves on when the hand starts its throw, a tenth of a second before there is a
  // thing in any slot.
  EXPECT_EQ(Data()->nextThrow, 1);
  EXPECT_EQ(Thing(0).state, SANDBAG_THING_FREE);
  FramesUntil(0.6);
  // One frame past 0.6 keeps rounding in the clock from leaving the hand just short of its tenth
  // of a second.
  Frames(1);
  EXPECT_EQ(Data()->handThrowing, 0);
  ASSERT_EQ(Thing(0).state, SANDBAG_THING_FLYING);
  EXPECT_EQ(Thing(0).throwIndex, 0);
  EXPECT_EQ(Thing(0).motion.startX, 5.0);
  EXPECT_EQ(Thing(0).motion.startY, 123.0);
  EXPECT_EQ(Thing(0).motion.speedX, 70.0);
  EXPECT_EQ(Thing(0).motion.speedY, -200.0);
  EXPECT_EQ(Thing(0).motion.gravityY, 100.0);
}

// An apple left alone lands, failing the round, bounces at half its rise and rolls off the
// right edge; a morning star does the same harmlessly.
struct LandingCase {
  // Also used as the test's name, so it may hold only letters and digits.
  const char* name;
  int kind;
  bool punchingMeanwhile;
};
std::ostream& operator<<(std::ostream& out, const LandingCase& c) { return out << c.name; }
class SandbagLanding : public Sandbag, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(SandbagLanding, ALandedThingBouncesAndRollsAway) {
  const LandingCase c = GetParam();
  MINIGAME_043_GAMEDATA gym = Gym();
  // The thing below keeps the zeroed throwIndex, so the kind set on throw 0 is the one it gets.
  gym.throws[0].kind = c.kind;
  MINIGAME_043_THING& t = gym.things[0];
  t.state = SANDBAG_THING_FLYING;
  MINIGAME_PHYSICS_OBJECT_START_Set(&t.motion, 150.0, 170.0, 70.0, 0.0, 0.0, 100.0, 0.0);
  Lay(gym);
  if (c.punchingMeanwhile) {
    // A punch lasts 0.2 s, so one begun at 0.2 is still going on when the thing lands before 0.35.
    // The landing has to count regardless of what the boxer is doing.
    FramesUntil(0.2);
    Punch();  // nothing in reach
    ASSERT_EQ(Data()->boxerState, SANDBAG_BOXER_PUNCHING);
  }
  FramesUntil(0.35);
  ASSERT_EQ(Thing(0).state, SANDBAG_THING_BOUNCING);
  EXPECT_EQ(Thing(0).motion.currentY, 180.0);
  EXPECT_EQ(Success(), c.kind == SANDBAG_MORNING_STAR);
  FramesUntil(1.5);
  EXPECT_LE(Thing(0).motion.currentY, 180.0);
  FramesUntil(2.0);
  EXPECT_EQ(Thing(0).state, SANDBAG_THING_FREE) << "rolled off at x 240";
  EXPECT_EQ(Success(), c.kind == SANDBAG_MORNING_STAR);
}
INSTANTIATE_TEST_SUITE_P(Kinds, SandbagLanding,
                         ::testing::Values(LandingCase{"Apple", SANDBAG_APPLE, false},
                                           LandingCase{"AppleWhilePunching", SANDBAG_APPLE, true},
                                           LandingCase{"MorningStar", SANDBAG_MORNING_STAR, false}),
                         [](const ::testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

TEST_F(Sandbag, APunchedAppleBurstsAndIsGone) {
  MINIGAME_043_GAMEDATA gym = Gym();
  Hang(&gym, 2, 0, 100.0, 110.0);  // box (100, 100, 25, 45) meets the fist
  // Exactly the same place as slot 2, so only the order of the slots can decide which of the two
  // is hit.
  Hang(&gym, 5, 1, 100.0, 110.0);
  Lay(gym);
  const double stamp = KeyStamp();
  Punch();
  EXPECT_NE(KeyStamp(), stamp);
  EXPECT_EQ(Thing(2).state, SANDBAG_THING_PUNCHED_APPLE);
  EXPECT_EQ(Thing(5).state, SANDBAG_THING_FLYING) << "one thing per punch";
  EXPECT_EQ(Data()->boxerState, SANDBAG_BOXER_PUNCHING);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundApplePunched});
  Frames(5);
  Punch();  // still punching: nothing
  EXPECT_EQ(Thing(5).state, SANDBAG_THING_FLYING);
  // With the five frames and the ignored press before them, these seven outlast the 0.2 s that
  // both the punch and the burst apple take.
  Frames(7);
  EXPECT_EQ(Thing(2).state, SANDBAG_THING_FREE);
  EXPECT_EQ(Data()->boxerState, SANDBAG_BOXER_READY);
  Punch();
  EXPECT_EQ(Thing(5).state, SANDBAG_THING_PUNCHED_APPLE);
  EXPECT_TRUE(Success());
}

TEST_F(Sandbag, APunchBesideEverythingHitsNothing) {
  MINIGAME_043_GAMEDATA gym = Gym();
  // Each thing misses in one direction only: this one is at the height of a hit but too far right,
  // the next is in the right column but too low.
  Hang(&gym, 0, 0, 142.0, 110.0);  // just right of the fist
  Hang(&gym, 1, 1, 100.0, 145.0);  // just below it
  Lay(gym);
  Punch();
  EXPECT_EQ(Thing(0).state, SANDBAG_THING_FLYING);
  EXPECT_EQ(Thing(1).state, SANDBAG_THING_FLYING);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->boxerState, SANDBAG_BOXER_PUNCHING) << "a punch into the air still takes its time";
}

TEST_F(Sandbag, APunchedMorningStarKnocksTheBoxerOut) {
  MINIGAME_043_GAMEDATA gym = Gym();
  gym.throws[3].kind = SANDBAG_MORNING_STAR;
  Hang(&gym, 0, 3, 100.0, 110.0);
  // Throw 4 is an apple in the same spot. It would burst at the next punch if the boxer could
  // still make one, so its flying on proves that he can't.
  Hang(&gym, 1, 4, 100.0, 110.0);
  Lay(gym);
  Punch();
  EXPECT_FALSE(Success());
  EXPECT_EQ(Thing(0).state, SANDBAG_THING_PUNCHED_STAR);
  EXPECT_EQ(Data()->boxerState, SANDBAG_BOXER_HURT);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundStarPunched});
  // Thirteen frames are just over 0.2 s, the time he stays hurt before he is knocked out. The
  // success was already gone at the moment of the punch.
  Frames(13);
  EXPECT_EQ(Data()->boxerState, SANDBAG_BOXER_KNOCKED_OUT);
  const double stamp = KeyStamp();
  Punch();
  Frames(60);
  EXPECT_EQ(KeyStamp(), stamp) << "a knocked-out boxer punches no more";
  EXPECT_EQ(Thing(1).state, SANDBAG_THING_FLYING);
  EXPECT_EQ(Thing(0).state, SANDBAG_THING_PUNCHED_STAR) << "it stays where it was hit";
}

TEST_F(Sandbag, WithEverySlotInTheAirAThrowLaunchesNothing) {
  MINIGAME_043_GAMEDATA gym = Gym();
  // Without speed or gravity the things neither land nor leave, so no slot comes free while the
  // throw is due.
  for (int slot = 0; slot < kSandbagThingSlots; ++slot) Hang(&gym, slot, 0, 10.0 * slot, 20.0);
  gym.throws[0].time = 0.1;
  Lay(gym);
  FramesUntil(0.4);
  // The throw is used up although nothing could be launched; it isn't kept waiting for a free
  // slot.
  EXPECT_EQ(Data()->nextThrow, 1);
  EXPECT_EQ(Data()->handThrowing, 0);
  for (int slot = 0; slot < kSandbagThingSlots; ++slot) EXPECT_EQ(Thing(slot).throwIndex, 0);
}

// Left alone, a round with an apple thrown in its first 2.5 s is lost at every level, and the
// things stay inside the board's columns.
TEST_F(Sandbag, AnUntouchedRoundLosesToTheFirstApple) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
      Generate(level, seed);
      MINIGAME_TIMEMANAGER_Start();
      bool earlyApple = false;
      // An apple thrown by 2.5 s has the other half of the round to come down. Later ones may
      // still be in the air at the end, so they promise nothing.
      for (const MINIGAME_043_THROW& t : Data()->throws) earlyApple |= t.kind == SANDBAG_APPLE && t.time <= 2.5;
      while (Now() < 5.0) {
        // Goes one frame at a time, so that the bounds are checked at every position shown and not
        // just at the end.
        Frames(1);
        for (const MINIGAME_043_THING& t : Data()->things) {
          if (t.state == SANDBAG_THING_FREE) continue;
          ASSERT_GE(t.motion.currentX, 0.0);
          ASSERT_LE(t.motion.currentX, 240.0);
          ASSERT_LE(t.motion.currentY, 180.0);
        }
      }
      // Rounds without an early apple are still played for the bounds above, but either result is
      // accepted.
      if (earlyApple) {
        EXPECT_FALSE(Success()) << "level " << level << " seed " << seed;
      }
    }
  }
}

}  // namespace
}  // namespace minigame_test
