// Earth's own rules, driven through its row with skies the test lays out.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame040.h"
#include "row_bench.h"

namespace minigame_test {
namespace {

// Checks the earth defence round, in which meteorites have to be tapped away before they reach the
// earth and men must be left alone. A round starts won, and either a hit on the earth or a tap on
// a man takes that back and freezes the outcome. The play tests begin with Sky, place a few
// objects with Put and hand the block over with Lay, and then run frames or taps through the row.
// Generated rounds are checked by geometry over many seeds and by repeating the draws for one
// seed.
constexpr int kSoundBlownUp = 106;
constexpr int kSoundManTapped = 107;
constexpr int kSoundEarthHit = 108;
constexpr double kCentreX = 120.0;
constexpr double kCentreY = 148.0;

class Earth : public RowBench {
 protected:
  Earth() : RowBench(40) {}
  MINIGAME_040* Instance() { return MINIGAME_040_Get(0); }
  MINIGAME_040_GAMEDATA* Data() { return DataAs<MINIGAME_040_GAMEDATA>(); }

  // A sky whose objects are all parked far off the board, standing still.
  static MINIGAME_040_GAMEDATA Sky() {
    // Zeroed objects would all lie at the board's top left corner and could catch taps meant for
    // others. Parked without speed, they also never reach the earth.
    MINIGAME_040_GAMEDATA block{};
    block.level = 1;
    for (MINIGAME_040_OBJECT& o : block.objects) {
      MINIGAME_PHYSICS_OBJECT_START_Set(&o.motion, -1000.0, -1000.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    }
    return block;
  }
  // Sets only the kind and the motion; the state keeps the zero from Sky, which counts as flying.
  // The block has to be filled before it goes to Lay, because tests read the live data afterwards.
  static void Put(MINIGAME_040_GAMEDATA* block, int slot, int kind, double x, double y, double vx, double vy) {
    MINIGAME_040_OBJECT& o = block->objects[slot];
    o.kind = kind;
    MINIGAME_PHYSICS_OBJECT_START_Set(&o.motion, x, y, vx, vy, 0.0, 0.0, 0.0);
  }
  // Returns a reference into the live data, so a value needed for a later comparison has to be
  // copied first. It needs a round from Generate or Lay, since without one the data pointer is
  // null.
  const MINIGAME_040_OBJECT& Object(int slot) { return Data()->objects[slot]; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  int speed;
  // An object becomes a man when its dice roll is below this number.
  int manBelow;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class EarthLevels : public Earth, public ::testing::WithParamInterface<LevelRow> {};

// Each object starts further out on a straight line through the earth's centre, flying at it at
// the level's speed; men come from the eight compass points at about the level's share.
TEST_P(EarthLevels, ObjectsComeFromFurtherAndFurtherStraightAtTheEarth) {
  const LevelRow row = GetParam();
  EXPECT_EQ(MINIGAME_040_LEVEL_Get(row.level).speed, row.speed);
  EXPECT_EQ(MINIGAME_040_LEVEL_Get(row.level).manBelow, row.manBelow);
  int men = 0;
  constexpr unsigned kSeeds = 2000;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    // Success is cleared before each generation, so the check after it proves that generating the
    // round sets it, not that it was left over from the last seed.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    Generate(row.level, seed);
    ASSERT_TRUE(Success()) << "the round starts won";
    ASSERT_EQ(*Row().GetGameDataSize(P(), nullptr), 1688);
    ASSERT_EQ(Data()->level, row.level);
    ASSERT_EQ(Limit(), 5.0);
    double last = 0.0;
    for (int slot = 0; slot < kEarthObjects; ++slot) {
      const MINIGAME_040_OBJECT& o = Object(slot);
      ASSERT_EQ(o.state, EARTH_OBJECT_FLYING);
      // A position is the top left corner of the object's picture; adding 32 and 29 gives the
      // point that flies at the earth's centre.
      const double dx = o.motion.currentX + 32.0 - kCentreX;
      const double dy = o.motion.currentY + 29.0 - kCentreY;
      const double distance = std::hypot(dx, dy);
      const double gap = distance - last;
      if (slot == 0) {
        ASSERT_NEAR(distance, 200.0, 1e-9);
      } else {
        // Gaps are measured between distances from the centre, not between the objects themselves,
        // which may come from different sides. The second object thus starts 270 to 320 points
        // out.
        ASSERT_GE(gap, 70.0 - 1e-9) << "seed " << seed << " slot " << slot;
        ASSERT_LE(gap, 120.0 + 1e-9);
      }
      last = distance;
      ASSERT_NEAR(std::hypot(o.motion.speedX, o.motion.speedY), row.speed, 1e-9);
      // The cross product of speed and offset is zero only when the two are parallel. That alone
      // would also allow flying away, so the negative dot product below settles the direction.
      ASSERT_NEAR(o.motion.speedX * dy - o.motion.speedY * dx, 0.0, 1e-6) << "on the line through the centre";
      ASSERT_LT(o.motion.speedX * dx + o.motion.speedY * dy, 0.0) << "towards the earth";
      if (o.kind == EARTH_KIND_MAN) {
        ++men;
        ASSERT_EQ(o.heading % 45, 0);
        ASSERT_GE(o.heading, 0);
        ASSERT_LT(o.heading, 360);
        // Screen y grows downwards, so dy is negated to get an angle that turns anticlockwise.
        // atan2 gives at most half a turn either way, so headings above 180 lose a full turn: 270,
        // straight below the earth, becomes -90 degrees.
        ASSERT_NEAR(std::atan2(-dy, dx), o.heading * M_PI / 180.0 - (o.heading > 180 ? 2 * M_PI : 0), 1e-9);
      } else {
        ASSERT_EQ(o.kind, EARTH_KIND_METEORITE);
        ASSERT_EQ(o.heading, 0);
      }
    }
  }
  const double share = static_cast<double>(men) / (kSeeds * kEarthObjects);
  // The share is taken over 101 because the dice is expected to give 0 to 100 inclusive. At level
  // 1 that makes 12 / 101, or about 0.119.
  EXPECT_NEAR(share, row.manBelow / 101.0, 0.01);
}
INSTANTIATE_TEST_SUITE_P(Levels, EarthLevels,
                         ::testing::Values(LevelRow{1, 100, 12}, LevelRow{2, 120, 14}, LevelRow{3, 140, 16},
                                           LevelRow{4, 160, 18}, LevelRow{5, 180, 20}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Both boards get the same sky because one sequence of draws makes it: per object the dice for
// its kind, its heading, then the gap to the next.
TEST_F(Earth, DrawsEachObjectInTheGamesOrder) {
  constexpr int kLevel = 3;
  ZrRandom::SharedObject()->Randomize(99u);
  std::vector<int> kinds, degrees, gaps;
  for (int slot = 0; slot < kEarthObjects; ++slot) {
    // At level 3 a roll below 16 makes a man, stored as kind 1.
    kinds.push_back(VemoRandom_GetDice100() < 16 ? 1 : 0);
    // A meteorite also uses up a heading draw, from all 360 degrees, although its stored heading
    // stays 0. Leaving that draw out would shift everything after it.
    degrees.push_back(kinds.back() ? VemoRandom_GetRandom(0, 7) * 45 : VemoRandom_GetRandom(0, 359));
    gaps.push_back(VemoRandom_GetRandom(70, 120));
  }
  Generate(kLevel, 99u);
  double d = 200.0;
  for (int slot = 0; slot < kEarthObjects; ++slot) {
    const MINIGAME_040_OBJECT& o = Object(slot);
    const double a = degrees[slot] * 2.0 * M_PI / 360.0;
    EXPECT_EQ(o.kind, kinds[slot]);
    // The offsets turn a centre into a corner: 120 - 32 = 88 and 148 - 29 = 119. At 90 degrees and
    // distance 200 the object starts at x 88, y -81, straight above the earth.
    EXPECT_DOUBLE_EQ(o.motion.currentX, d * std::cos(a) + 88.0);
    EXPECT_DOUBLE_EQ(o.motion.currentY, 119.0 - d * std::sin(a));
    d += gaps[slot];
  }
}

// ---- Play ---------------------------------------------------------------------------------

TEST_F(Earth, AMeteoriteReachingTheEarthLosesAndEverythingElseStops) {
  MINIGAME_040_GAMEDATA sky = Sky();
  Put(&sky, 0, EARTH_KIND_METEORITE, 88.0, 30.0, 0.0, 100.0);  // body from y 40 to 78 now
  Put(&sky, 1, EARTH_KIND_METEORITE, 10.0, 200.0, 50.0, 0.0);
  Put(&sky, 2, EARTH_KIND_MAN, 170.0, 100.0, -50.0, 0.0);
  Lay(sky);
  ASSERT_TRUE(Success());
  int frames = 0;
  // The cap of 120 frames, about 2 s, ends the loop if the hit never comes, so that the outcome
  // check fails and the test does not hang.
  while (Instance()->outcome == EARTH_OUTCOME_PLAYING && frames < 120) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(Instance()->outcome, EARTH_OUTCOME_EARTH_HIT);
  EXPECT_FALSE(Success());
  // The body's bottom passes the earth's top edge, y 133, after (133 - 78) / 100 s.
  EXPECT_NEAR(frames / 60.0, 0.55, 2.5 / 60.0);
  EXPECT_EQ(Object(0).state, EARTH_OBJECT_GONE);
  EXPECT_DOUBLE_EQ(Instance()->outcomeTime, Now());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundEarthHit});
  // Both positions are read after the hit, so any movement in the following 30 frames would show.
  const double rockX = Object(1).motion.currentX;
  const double manX = Object(2).motion.currentX;
  PressFrame(rockX + 30.0, 229.0);  // a tap on the other meteorite
  Frames(30);
  EXPECT_EQ(Object(1).state, EARTH_OBJECT_FLYING) << "taps are ignored";
  EXPECT_EQ(Object(1).motion.currentX, rockX) << "the rest stand still";
  EXPECT_EQ(Object(2).motion.currentX, manX);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Earth, ATappedMeteoriteExplodesAndIsGoneAfterThreeTenths) {
  MINIGAME_040_GAMEDATA sky = Sky();
  Put(&sky, 0, EARTH_KIND_METEORITE, 20.0, 20.0, 0.0, 0.0);
  Lay(sky);
  const double stamp = KeyStamp();
  PressFrame(20.0 + 64.0, 20.0 + 57.0);  // its far corner
  EXPECT_EQ(Object(0).state, EARTH_OBJECT_EXPLODING);
  EXPECT_DOUBLE_EQ(Object(0).explosionTime, Now());
  EXPECT_NE(KeyStamp(), stamp);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundBlownUp});
  // An explosion of 0.3 s is 18 frames long. The checks stand at 17 and 19 frames, because
  // rounding could tip the 18th either way.
  Frames(17);
  EXPECT_EQ(Object(0).state, EARTH_OBJECT_EXPLODING);
  Frames(2);
  EXPECT_EQ(Object(0).state, EARTH_OBJECT_GONE);
  EXPECT_TRUE(Success());
  EXPECT_EQ(Instance()->outcome, EARTH_OUTCOME_PLAYING);
}

TEST_F(Earth, ATappedManLosesAndTumblesAroundTheBoard) {
  MINIGAME_040_GAMEDATA sky = Sky();
  Put(&sky, 0, EARTH_KIND_MAN, 150.0, 200.0, 0.0, 0.0);
  Put(&sky, 1, EARTH_KIND_METEORITE, 0.0, 0.0, 0.0, 0.0);
  Lay(sky);
  // The man's box starts 23 points right and 25 down from his corner. One point less on both axes
  // misses him, and the next tap on the exact corner hits.
  PressFrame(150.0 + 22.0, 200.0 + 24.0);  // beside his box: nothing
  EXPECT_EQ(Instance()->outcome, EARTH_OUTCOME_PLAYING);
  PressFrame(150.0 + 23.0, 200.0 + 25.0);
  EXPECT_EQ(Instance()->outcome, EARTH_OUTCOME_MAN_TAPPED);
  EXPECT_FALSE(Success());
  EXPECT_EQ(Object(0).state, EARTH_OBJECT_KNOCKED);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundManTapped});
  const double vx = Object(0).motion.speedX;
  const double vy = Object(0).motion.speedY;
  EXPECT_GE(std::abs(vx), 50.0);
  EXPECT_LE(std::abs(vx), 150.0);
  EXPECT_GE(std::abs(vy), 50.0);
  EXPECT_LE(std::abs(vy), 150.0);
  PressFrame(10.0, 10.0);  // the meteorite: ignored now
  EXPECT_EQ(Object(1).state, EARTH_OBJECT_FLYING);
  bool bouncedX = false;
  bool bouncedY = false;
  // Ten seconds at the slowest speed of 50 cover 500 points, more than the board allows in either
  // direction, so both bounces have to occur.
  for (int frame = 0; frame < 600; ++frame) {
    Frames(1);
    const MINIGAME_040_OBJECT& man = Object(0);
    ASSERT_GE(man.motion.currentX, 0.0);
    ASSERT_LE(man.motion.currentX, 172.0);
    ASSERT_GE(man.motion.currentY, 0.0);
    ASSERT_LE(man.motion.currentY, 229.0);
    // He turns by 45 degrees every tenth of a second: 0.25 s after the tap the count is 2 and the
    // heading 90, and from 0.8 s it starts again at 0.
    ASSERT_EQ(man.heading, static_cast<int>((Now() - Instance()->outcomeTime) / 0.1) * 45 % 360);
    // A bounce must turn the speed round without changing its size, hence the exact comparison
    // with the negated start speed.
    bouncedX |= man.motion.speedX == -vx;
    bouncedY |= man.motion.speedY == -vy;
  }
  EXPECT_TRUE(bouncedX);
  EXPECT_TRUE(bouncedY);
}

// Of two objects under the finger, the one first in object order takes the tap.
struct OverlapCase {
  const char* name;
  int firstKind;
  int secondKind;
};
std::ostream& operator<<(std::ostream& out, const OverlapCase& c) { return out << c.name; }
class EarthOverlap : public Earth, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(EarthOverlap, TheFirstInOrderIsHit) {
  const OverlapCase c = GetParam();
  MINIGAME_040_GAMEDATA sky = Sky();
  Put(&sky, 3, c.firstKind, 60.0, 60.0, 0.0, 0.0);
  Put(&sky, 7, c.secondKind, 60.0, 60.0, 0.0, 0.0);
  Lay(sky);
  // The tap lies 30 points in from the shared corner on both axes. That is past the 23 and 25
  // where a man's box begins and within the meteorite's 64 by 57.
  PressFrame(90.0, 90.0);  // inside both a man's and a meteorite's box
  EXPECT_NE(Object(3).state, EARTH_OBJECT_FLYING);
  EXPECT_EQ(Object(7).state, EARTH_OBJECT_FLYING);
  EXPECT_EQ(Success(), c.firstKind == EARTH_KIND_METEORITE);
}
INSTANTIATE_TEST_SUITE_P(Pairs, EarthOverlap,
                         ::testing::Values(OverlapCase{"MeteoriteBeforeMan", EARTH_KIND_METEORITE, EARTH_KIND_MAN},
                                           OverlapCase{"ManBeforeMeteorite", EARTH_KIND_MAN, EARTH_KIND_METEORITE}),
                         [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

// Left alone, a round whose nearest object is a meteorite is lost inside the 5 s at every
// level, and only a failure takes success back; a round whose meteorites are all blown up is
// won however many are still on their way.
TEST_F(Earth, AnUntouchedRoundIsLostAndAClearedOneWon) {
  for (int level = 1; level <= 5; ++level) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
      Generate(level, seed);
      // Restarting the clock gives every generated round its full 5 s from zero.
      MINIGAME_TIMEMANAGER_Start();
      const bool meteoriteFirst = Data()->objects[0].kind == EARTH_KIND_METEORITE;
      FramesUntil(5.0);
      // The first object starts 200 points out, so even at level 1, at 100 points a second, it
      // would be at the centre after 2 s. If it is a man, the outcome depends on the later
      // objects, and only its agreement with the success flag is checked.
      if (meteoriteFirst) {
        EXPECT_EQ(Instance()->outcome, EARTH_OUTCOME_EARTH_HIT) << "level " << level << " seed " << seed;
      }
      EXPECT_EQ(Success(), Instance()->outcome == EARTH_OUTCOME_PLAYING);
    }
  }
  MINIGAME_040_GAMEDATA sky = Sky();
  // After 5 s it has come down 500 points to y 0. Its body then ends at y 48, well short of the
  // earth's top edge at 133.
  Put(&sky, 0, EARTH_KIND_METEORITE, 88.0, -500.0, 0.0, 100.0);  // still on its way at 5 s
  Lay(sky);
  MINIGAME_TIMEMANAGER_Start();
  FramesUntil(5.0);
  EXPECT_TRUE(Success());
}

// No round is generated or laid, so the tap and the frames have to pass silently and must not
// create any data themselves.
TEST_F(Earth, WithoutGameDataNothingHappens) {
  PressFrame(120.0, 148.0);
  Frames(10);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Row().GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
