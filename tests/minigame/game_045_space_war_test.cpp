// Space war's own rules, driven through its operations with skies the test lays out. A press is
// handled as the game layer does: the clock moves on, the touch is handled, then the frame's
// Process runs, with no time between the two.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Minigames/Minigame045.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Ids the tests compare with the full list from TakeSounds, so a missing or a repeated sound
// fails.
constexpr int kSoundShot = 119;
constexpr int kSoundSaucerHit = 120;
constexpr int kSoundShipHit = 121;
constexpr int kBoardTop = 23;  // player 0 plays the left board
// The panel's buttons, at their centres in screen points.
constexpr int kButtonY = kBoardTop + 178 + 27;
// The three centres come to x 43, 119 and 195, all at y 228.
constexpr int kLeftX = 7 + 36;
constexpr int kFireX = 83 + 36;
constexpr int kRightX = 159 + 36;

// Calls the game's operations directly for player 0. A test either lays a sky with Sky, AddSaucer,
// AddBeam and Lay or lets the game generate one, then moves time with Frames or PressFrame and
// reads the result through Data and Instance.
class SpaceWar : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    // A fixed seed makes the generated rounds the same on each run; tests that depend on exact
    // draws seed again themselves.
    ZrRandom::SharedObject()->Randomize(20240603u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(45);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    // A fatal failure here keeps gtest from running the test body, which would otherwise work on a
    // game that was not set up.
    ASSERT_EQ(MINIGAME_045_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Drops whatever the set-up played, so that each test sees only its own sounds.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_045* Instance() { return MINIGAME_045_Get(0); }
  // Null until a sky is laid or generated, as the last test shows, so ShipX and the other readers
  // need that done first.
  MINIGAME_045_GAMEDATA* Data() {
    return static_cast<MINIGAME_045_GAMEDATA*>(MINIGAME_045_GetGameData(P(), nullptr));
  }
  double ShipX() { return Data()->ship.currentX; }

  // An empty sky over the ship at x.
  static MINIGAME_045_GAMEDATA Sky(double shipX = 106.0) {
    // All zero means no beam is active and no saucer slot is in use; a test adds just what it
    // needs.
    MINIGAME_045_GAMEDATA block{};
    block.level = 1;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.ship, shipX, 147.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return block;
  }
  // A flying saucer at (x, y) with its speed and its five firing times.
  static void AddSaucer(MINIGAME_045_GAMEDATA* block, int slot, double x, double y, double speed,
                        std::vector<double> fireTimes = {9, 9, 9, 9, 9}) {
    MINIGAME_045_SAUCER& saucer = block->saucers[slot];
    saucer.state = SPACEWAR_SAUCER_FLYING;
    MINIGAME_PHYSICS_OBJECT_START_Set(&saucer.motion, x, y, speed, 0.0, 0.0, 0.0, 0.0);
    // Generated saucers carry this flag too; it is what makes them turn at the sides.
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&saucer.motion, 1);
    // Five entries are read, so a caller's list needs all five. The default of 9 s lies beyond the
    // end of these tests, which keeps a saucer silent.
    for (int i = 0; i < kSpaceWarSaucerShots; ++i) saucer.fireTimes[i] = fireTimes[static_cast<size_t>(i)];
  }
  static void AddBeam(MINIGAME_045_BEAM* beam, double x, double y, double speed) {
    beam->active = 1;
    beam->x = x;
    // A beam's height is worked out as firedY + speed * (now - firedTime). With firedTime 0, a
    // beam laid at y 120 with speed 100 is at 135 after 0.15 s.
    beam->y = beam->firedY = y;
    beam->firedTime = 0.0;
    beam->speed = speed;
  }
  void Lay(const MINIGAME_045_GAMEDATA& block) {
    // The operation takes a pointer to non-const data, hence the cast.
    ASSERT_EQ(MINIGAME_045_SetGameData(P(), const_cast<MINIGAME_045_GAMEDATA*>(&block)), 0);
  }

  void Touch(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_045_Touch(P(), nullptr);
  }
  // A frame with a fresh touch at a screen point.
  void PressFrame(int x, int y) {
    // Time passes only here, before the touch. A shot fired by the press has therefore not moved
    // when the frame ends, and its start can be checked exactly.
    Advance(kFrame);
    Touch(x, y);
    MINIGAME_045_Process(P(), nullptr);
  }
  void Frames(int count) {
    // Sixty frames make one second, the basis of the frame counts in the tests.
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_045_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  int ActiveBeams(const MINIGAME_045_BEAM* beams, int count) {
    int active = 0;
    // The active flag is 0 or 1, so the sum is the number of beams in flight.
    for (int i = 0; i < count; ++i) active += beams[i].active;
    return active;
  }
};

// ---- Data generation ----------------------------------------------------------------------

// Whether an earlier saucer starts in the same row within 49 points of the saucer in slot.
bool Crowded(const MINIGAME_045_GAMEDATA& data, int slot, int row, int x) {
  // Only lower slots count, so the check gives the same answer whether or not the saucer in slot
  // has been placed yet.
  for (int earlier = 0; earlier < slot; ++earlier) {
    // A distance of 49 is still too near: a saucer starting at 100 blocks 51 to 149 of its row,
    // and 50 and 150 are free.
    if (data.saucers[earlier].row == row && std::abs(data.saucers[earlier].startX - x) <= 49) return true;
  }
  return false;
}
// Tries each start of both rows. One saucer blocks at most 99 of a row's 191 starts, so filling a
// row takes two, for example at 49 (0 to 98) and 141 (92 to 190), and filling both takes four.
bool RoomFor(const MINIGAME_045_GAMEDATA& data, int slot) {
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x <= 190; ++x) {
      if (!Crowded(data, slot, row, x)) return true;
    }
  }
  return false;
}

struct LevelRow {
  int level;
  int saucers;
  // Speeds are compared without their sign, which is the direction.
  int slowest;  // points per second
  int fastest;
  double shortestStep;  // seconds between shots
  double longestStep;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class SpaceWarLevels : public SpaceWar, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(SpaceWarLevels, GenerateTheLevelTablesSaucers) {
  const LevelRow row = GetParam();
  std::set<int> directions;
  // The rounds follow one another in the sequence seeded by SetUp, so each gets different saucers.
  for (int draw = 0; draw < 40; ++draw) {
    FixLevel(row.level);
    // Cleared before each round, so a success seen afterwards was set by the generation and not
    // left from the round before.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_045_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_045_GAMEDATA* data = Data();
    EXPECT_TRUE(Success()) << "the round starts won";
    // Pins the size of the block as a whole, so that a change to its layout is noticed.
    ASSERT_EQ(*MINIGAME_045_GetGameDataSize(P(), nullptr), 2120);
    EXPECT_EQ(data->level, row.level);
    EXPECT_EQ(*MINIGAME_045_GetGameLevel(P(), nullptr), row.level);
    EXPECT_EQ(*MINIGAME_045_GetGameTime(P(), nullptr), 5.0);
    EXPECT_EQ(data->ship.currentX, 106.0);
    EXPECT_EQ(data->ship.currentY, 147.0);
    EXPECT_EQ(data->ship.speedX, 0.0);
    EXPECT_EQ(ActiveBeams(data->shipBeams, kSpaceWarShipBeamSlots), 0);
    EXPECT_EQ(ActiveBeams(data->saucerBeams, kSpaceWarSaucerBeamSlots), 0);
    for (int slot = 0; slot < kSpaceWarSaucerSlots; ++slot) {
      const MINIGAME_045_SAUCER& s = data->saucers[slot];
      if (slot >= row.saucers) {
        const MINIGAME_045_SAUCER zero{};
        // Compares every byte, so a slot beyond the level's number must hold nothing left over
        // from an earlier round.
        EXPECT_EQ(std::memcmp(&s, &zero, sizeof s), 0) << "slot " << slot << " stays empty";
        continue;
      }
      EXPECT_EQ(s.state, SPACEWAR_SAUCER_FLYING);
      EXPECT_EQ(s.shots, 0);
      EXPECT_TRUE(s.row == 0 || s.row == 1);
      EXPECT_GE(s.startX, 0);
      EXPECT_LE(s.startX, 190);
      EXPECT_EQ(s.motion.currentX, s.startX);
      // Row 0 lies at y 8 and row 1 at y 47.
      EXPECT_EQ(s.motion.currentY, s.row * 39 + 8);
      EXPECT_EQ(s.motion.reverseX, 1) << "a saucer mirrors at the sides";
      EXPECT_EQ(s.motion.speedY, 0.0);
      const double speed = std::abs(s.motion.speedX);
      // The speed is drawn as a whole number.
      EXPECT_EQ(speed, std::floor(speed));
      EXPECT_GE(speed, row.slowest);
      EXPECT_LE(speed, row.fastest);
      directions.insert(s.motion.speedX > 0 ? 1 : -1);
      // The first step counts from the start of the round, each later one from the shot before it.
      double before = 0.0;
      for (double fireTime : s.fireTimes) {
        // The times are sums of tenths, which binary fractions cannot hold exactly, so the limits
        // need a small margin.
        EXPECT_GE(fireTime - before, row.shortestStep - 1e-9);
        EXPECT_LE(fireTime - before, row.longestStep + 1e-9);
        before = fireTime;
      }
    }
  }
  // Collected over all saucers of the 40 rounds; a single round could have them all flying one
  // way.
  EXPECT_EQ(directions, (std::set<int>{-1, 1})) << "saucers fly either way";
}
INSTANTIATE_TEST_SUITE_P(Levels, SpaceWarLevels,
                         ::testing::Values(LevelRow{1, 3, 105, 115, 0.9, 2.2}, LevelRow{2, 4, 115, 135, 0.8, 2.0},
                                           LevelRow{3, 4, 125, 155, 0.7, 1.7}, LevelRow{4, 5, 135, 175, 0.6, 1.5},
                                           LevelRow{5, 5, 145, 195, 0.5, 1.2}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// The saucers as the game's order of draws makes them from a seed: per saucer the row and the
// start x (again while an earlier saucer of the row starts within 49 points, unless no start
// is left that is not), the speed, the direction, then the five steps between shots.
MINIGAME_045_GAMEDATA ExpectedSaucers(unsigned seed, int level) {
  // Sets the shared generator, so a caller that wants the game to repeat these draws has to seed
  // it again afterwards.
  ZrRandom::SharedObject()->Randomize(seed);
  MINIGAME_045_GAMEDATA expected{};
  // Integer division gives three saucers on level 1, four on levels 2 and 3, and five on levels 4
  // and 5.
  for (int slot = 0; slot < level / 2 + 3; ++slot) {
    MINIGAME_045_SAUCER& s = expected.saucers[slot];
    // Settled before the draws, since it depends on the earlier saucers alone. Without room the
    // first draw is kept, because repeating it could not end.
    const bool room = RoomFor(expected, slot);
    do {
      // A rejected start throws away the row too, so each new try costs two draws.
      s.row = VemoRandom_GetRandom(0, 1);
      s.startX = VemoRandom_GetRandom(0, 190);
    } while (room && Crowded(expected, slot, s.row, s.startX));
    // On level 1 this is 105 to 115 points per second, on level 5 it is 145 to 195.
    s.motion.speedX = VemoRandom_GetRandom(10 * level + 95, 20 * level + 95);
    if (VemoRandom_GetDice100() <= 49) s.motion.speedX = -s.motion.speedX;
    // The shortest step in tenths of a second; the longest is 2.5 times that, cut to a whole
    // number. On level 5, g is 5 and the steps run from 5 to 12 tenths.
    const int g = 10 - level;
    double time = 0.0;
    // Each entry is the running total, not the step: steps of 5 and 12 tenths give the times 0.5
    // and 1.7.
    for (double& fireTime : s.fireTimes) fireTime = time += VemoRandom_GetRandom(g, static_cast<int>(g * 2.5)) / 10.0;
  }
  return expected;
}

struct OrderCase {
  const char* name;
  unsigned seed;
  int level;
  bool lastFindsNoRoom;  // the four saucers before the fifth block both rows
};
std::ostream& operator<<(std::ostream& out, const OrderCase& r) { return out << r.name; }
class SpaceWarOrder : public SpaceWar, public ::testing::WithParamInterface<OrderCase> {};

// Both boards get the same saucers because one sequence of draws makes them.
TEST_P(SpaceWarOrder, DrawsEachSaucerInTheGamesOrder) {
  const OrderCase c = GetParam();
  const MINIGAME_045_GAMEDATA expected = ExpectedSaucers(c.seed, c.level);
  FixLevel(c.level);
  // Seeded again right before the generation, because ExpectedSaucers has used up draws of the
  // same generator.
  ZrRandom::SharedObject()->Randomize(c.seed);
  ASSERT_EQ(MINIGAME_045_GenerateGameData(P(), nullptr), 0);
  const int last = c.level / 2 + 2;
  // Confirms that the seed really produces the case it was picked for; otherwise the rows without
  // room would pass without testing it.
  EXPECT_EQ(RoomFor(*Data(), last), !c.lastFindsNoRoom);
  for (int slot = 0; slot <= last; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const MINIGAME_045_SAUCER& got = Data()->saucers[slot];
    const MINIGAME_045_SAUCER& want = expected.saucers[slot];
    EXPECT_EQ(got.row, want.row);
    EXPECT_EQ(got.startX, want.startX);
    EXPECT_EQ(got.motion.speedX, want.motion.speedX);
    // Exact comparison works because the expected times are added up in the same steps as the
    // game's.
    for (int i = 0; i < kSpaceWarSaucerShots; ++i) EXPECT_EQ(got.fireTimes[i], want.fireTimes[i]);
  }
}
// About one round in fifty thousand on levels 4 and 5 leaves the fifth saucer no room.
INSTANTIATE_TEST_SUITE_P(Seeds, SpaceWarOrder,
                         ::testing::Values(OrderCase{"Level1", 77u, 1, false}, OrderCase{"Level3", 1234u, 3, false},
                                           OrderCase{"Level5", 4321u, 5, false},
                                           OrderCase{"Level4NoRoomForTheFifth", 125499u, 4, true},
                                           OrderCase{"Level5NoRoomForTheFifth", 131737u, 5, true}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// The layout ends at every level whatever the draws, and two saucers of a row start more than
// 49 points apart wherever the earlier saucers leave room for that; up to four saucers always do.
TEST_F(SpaceWar, TheLayoutAlwaysEndsAndKeepsSaucersApartWhereverThereIsRoom) {
  constexpr unsigned kSeeds = 3000;
  for (int level = 1; level <= 5; ++level) {
    FixLevel(level);
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_045_GenerateGameData(P(), nullptr), 0);
      const MINIGAME_045_GAMEDATA& data = *Data();
      // Slot 0 has no earlier saucer to keep away from.
      for (int slot = 1; slot < level / 2 + 3; ++slot) {
        const MINIGAME_045_SAUCER& s = data.saucers[slot];
        if (!RoomFor(data, slot)) {
          // Blocking both rows takes four earlier saucers, so only the fifth, in slot 4, may find
          // no room.
          ASSERT_GE(slot, 4) << "level " << level << " seed " << seed;
          continue;
        }
        ASSERT_FALSE(Crowded(data, slot, s.row, s.startX)) << "level " << level << " seed " << seed << " slot " << slot;
      }
    }
    TRUMBELOX_MINIALBUM_Reset();
  }
}

// ---- The ship -----------------------------------------------------------------------------

struct StepCase {
  const char* name;
  double from;
  int buttonX;
  // Where the ship comes to rest: 28 points from the start, or at the edge, 8 or 204, if that is
  // nearer.
  double to;
};
std::ostream& operator<<(std::ostream& out, const StepCase& r) { return out << r.name; }
class SpaceWarSteps : public SpaceWar, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpaceWarSteps, AStepIs28PointsKeptBetweenTheEdges) {
  const StepCase c = GetParam();
  Lay(Sky(c.from));
  PressFrame(c.buttonX, kButtonY);
  // At 200 points per second a full step lasts 0.14 s. Even the cut steps of 14 points last 0.07
  // s, so after three frames each moving ship is still on its way.
  Frames(3);  // 0.05 s: on the way, 10 points
  // At the edge there is no way to go, so there is no halfway position to check.
  if (c.to != c.from) {
    EXPECT_NE(ShipX(), c.from);
    EXPECT_NE(ShipX(), c.to);
  }
  Frames(27);
  // The ship must land exactly on the target, although 0.14 s falls between two frames.
  EXPECT_EQ(ShipX(), c.to);
  EXPECT_EQ(Data()->ship.speedX, 0.0) << "the step is over";
  Frames(30);
  EXPECT_EQ(ShipX(), c.to) << "and the ship rests";
}
INSTANTIATE_TEST_SUITE_P(
    Presses, SpaceWarSteps,
    ::testing::Values(StepCase{"LeftFromTheStart", 106, kLeftX, 78}, StepCase{"RightFromTheStart", 106, kRightX, 134},
                      StepCase{"LeftShortOfTheLeftEdge", 22, kLeftX, 8}, StepCase{"RightShortOfTheRightEdge", 190, kRightX, 204},
                      StepCase{"LeftAtTheLeftEdge", 8, kLeftX, 8}, StepCase{"RightAtTheRightEdge", 204, kRightX, 204},
                      StepCase{"RightAwayFromTheLeftEdge", 8, kRightX, 36},
                      StepCase{"LeftAwayFromTheRightEdge", 204, kLeftX, 176}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(SpaceWar, LeftAtTheLeftEdgeStopsTheShipInTheNextFrame) {
  Lay(Sky(8.0));
  PressFrame(kLeftX, kButtonY);
  // The press starts a step even at the edge. Process has run in this frame, but with no time
  // passed since the touch; the next frame brings the ship to rest.
  EXPECT_EQ(Data()->ship.speedX, -200.0);
  Frames(1);
  EXPECT_EQ(ShipX(), 8.0);
  EXPECT_EQ(Data()->ship.speedX, 0.0);
}

TEST_F(SpaceWar, APressDuringAStepStartsANewStepFromWhereTheShipIs) {
  Lay(Sky(106.0));
  PressFrame(kLeftX, kButtonY);
  // About 16.7 points of the 28, which leaves the ship near 89.3.
  Frames(5);
  const double there = ShipX();
  ASSERT_LT(there, 106.0);
  ASSERT_GT(there, 78.0);
  PressFrame(kRightX, kButtonY);
  Frames(30);
  // Near 117.3, so the second step is neither measured from the first one's start (134) nor from
  // its target (106).
  EXPECT_DOUBLE_EQ(ShipX(), there + 28.0) << "28 points from where the second press found it";
}

TEST_F(SpaceWar, FireAtMostEveryThreeTenthsOfASecond) {
  Lay(Sky(106.0));
  // With the press's own frame this makes twelve, or 0.2 s.
  Frames(11);
  PressFrame(kFireX, kButtonY);  // 0.2 s into the round: 0.3 s have not passed since time 0
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(ActiveBeams(Data()->shipBeams, kSpaceWarShipBeamSlots), 0);
  // The press falls on frame 20, about 0.33 s into the round, so the pause is over. The refused
  // press before it has not restarted the pause.
  Frames(7);
  PressFrame(kFireX, kButtonY);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundShot});
  // A reference to the slot, held through the later frames to follow this one beam.
  const MINIGAME_045_BEAM& beam = Data()->shipBeams[0];
  ASSERT_TRUE(beam.active);
  EXPECT_EQ(beam.x, 110.0) << "centred on the ship";
  EXPECT_EQ(beam.y, 128.0);
  EXPECT_EQ(beam.speed, -200.0);
  EXPECT_DOUBLE_EQ(Data()->lastShotTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  Frames(10);
  PressFrame(kFireX, kButtonY);
  EXPECT_TRUE(TakeSounds().empty()) << "0.18 s after the shot";
  // Nineteen frames after the first shot, about 0.32 s.
  Frames(7);
  PressFrame(kFireX, kButtonY);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundShot});
  EXPECT_EQ(ActiveBeams(Data()->shipBeams, kSpaceWarShipBeamSlots), 2);
  EXPECT_NEAR(beam.y, 128.0 - 200.0 * (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() - beam.firedTime), 1e-9)
      << "the first beam flies up";
  // From y 128 to -20 are 148 points, or 0.74 s, so one second is enough for the younger beam as
  // well.
  Frames(60);
  EXPECT_EQ(ActiveBeams(Data()->shipBeams, kSpaceWarShipBeamSlots), 0) << "both left past y -20";
}

TEST_F(SpaceWar, WithFiveBeamsInFlightFireFiresNothingButRestartsThePause) {
  MINIGAME_045_GAMEDATA sky = Sky();
  // Beams with speed 0 stay where they are and keep all five slots taken.
  for (MINIGAME_045_BEAM& beam : sky.shipBeams) AddBeam(&beam, 50.0, 100.0, 0.0);
  Lay(sky);
  // Half a second, so that the pause cannot be the reason why nothing is fired.
  Frames(30);
  PressFrame(kFireX, kButtonY);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_DOUBLE_EQ(Data()->lastShotTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  // A new shot would have x 110, so this shows that no beam in flight was overwritten.
  for (const MINIGAME_045_BEAM& beam : Data()->shipBeams) EXPECT_EQ(beam.x, 50.0);
}

// ---- Hits ---------------------------------------------------------------------------------

TEST_F(SpaceWar, ASaucersBeamHittingTheShipLosesTheRoundOnce) {
  MINIGAME_045_GAMEDATA sky = Sky(106.0);
  AddBeam(&sky.saucerBeams[0], 115.0, 120.0, 100.0);  // reaches the ship's top after 0.11 s
  AddBeam(&sky.saucerBeams[1], 110.0, 100.0, 100.0);  // a second one right behind it
  AddSaucer(&sky, 0, 20.0, 8.0, 120.0, {1.0, 2.0, 3.0, 4.0, 4.5});
  Lay(sky);
  ASSERT_TRUE(Success());
  // Eight and nine frames pin the hit to one frame: the beam is at about y 133.3 after eight, and
  // at 135 after nine, when it counts.
  Frames(8);
  EXPECT_TRUE(Success()) << "its box still ends on the ship's top edge";
  Frames(1);
  EXPECT_FALSE(Success());
  EXPECT_EQ(Instance()->shipHit, 1);
  EXPECT_FALSE(Data()->saucerBeams[0].active);
  EXPECT_DOUBLE_EQ(Data()->shipHitTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundShipHit});

  // No second hit; the ship takes no more orders and stays put; the saucers fly and fire on.
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  PressFrame(kRightX, kButtonY);
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp) << "touches do nothing";
  Frames(60);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_FALSE(Data()->saucerBeams[1].active) << "it passed through and left at y 171";
  EXPECT_EQ(ShipX(), 106.0);
  // Seventy frames have run, about 1.17 s: the shot due at 1.0 has been fired and the one due at
  // 2.0 has not.
  EXPECT_EQ(Data()->saucers[0].shots, 1);
  EXPECT_NE(Data()->saucers[0].motion.currentX, 20.0);
}

TEST_F(SpaceWar, SteppingAsideDodgesABeam) {
  MINIGAME_045_GAMEDATA sky = Sky(106.0);
  AddBeam(&sky.saucerBeams[0], 115.0, 60.0, 100.0);  // reaches the ship's lane after 0.71 s
  Lay(sky);
  Frames(20);
  // The press comes at 0.35 s and the step ends by about 0.5 s, before the beam arrives. The ship
  // then stands at 134, to the right of the beam at x 115.
  PressFrame(kRightX, kButtonY);
  Frames(60);
  EXPECT_FALSE(Data()->saucerBeams[0].active) << "left at the ship's bottom edge";
  EXPECT_TRUE(Success());
  EXPECT_EQ(Instance()->shipHit, 0);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(SpaceWar, ShootingASaucerDownStopsItsShots) {
  MINIGAME_045_GAMEDATA sky = Sky(106.0);
  AddSaucer(&sky, 0, 90.0, 8.0, 0.0, {1.5, 2.0, 2.5, 3.0, 3.5});  // body 95..136, right above the ship
  AddSaucer(&sky, 1, 0.0, 47.0, 0.0, {4.0, 9, 9, 9, 9});           // off the beam's way
  Lay(sky);
  // Waits out the 0.3 s before the first shot is allowed. The beam then starts at x 110, under the
  // saucer's body.
  Frames(20);
  PressFrame(kFireX, kButtonY);
  // Takes away the sound of the shot, so that the list checked below holds the hit alone.
  TakeSounds();
  int frames = 0;
  // The limit of 60 frames ends the loop if the beam misses; the state check after it then fails.
  while (Data()->saucers[0].state == SPACEWAR_SAUCER_FLYING && frames < 60) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(Data()->saucers[0].state, SPACEWAR_SAUCER_EXPLODING);
  // The beam climbs from y 128 to 30, which is 98 points or 0.49 s; two frames are allowed for
  // rounding to whole frames.
  EXPECT_NEAR(frames / 60.0, (128.0 - 30.0) / 200.0, 2.0 / 60.0) << "the beam meets the saucer's body";
  EXPECT_DOUBLE_EQ(Data()->saucers[0].explosionTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  EXPECT_EQ(ActiveBeams(Data()->shipBeams, kSpaceWarShipBeamSlots), 0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSaucerHit});
  EXPECT_EQ(Data()->saucers[1].state, SPACEWAR_SAUCER_FLYING);
  Frames(25);
  EXPECT_EQ(Data()->saucers[0].state, SPACEWAR_SAUCER_GONE) << "after its 0.4 s explosion";
  while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < 4.0) Frames(1);
  // By 4 s all five times of this saucer have passed, the first at 1.5, so a count of 0 means that
  // none was used.
  EXPECT_EQ(Data()->saucers[0].shots, 0) << "a shot-down saucer fires no more";
  // One frame past 4.0, the other saucer's first firing time.
  Frames(1);
  EXPECT_EQ(ActiveBeams(Data()->saucerBeams, kSpaceWarSaucerBeamSlots), 1) << "the other still does";
  EXPECT_TRUE(Success());
}

TEST_F(SpaceWar, ASaucerFiresOneShotAFrameAtItsTimesFromItsEmitter) {
  MINIGAME_045_GAMEDATA sky = Sky(8.0);
  // Three equal times check that shots due together are spread over frames. The ship at x 8 is out
  // of the way of beams at x 170.
  AddSaucer(&sky, 0, 150.0, 47.0, 0.0, {0.11, 0.11, 0.11, 0.5, 0.6});
  Lay(sky);
  // Six frames are 0.1 s, just short of 0.11; the seventh passes it.
  Frames(6);
  EXPECT_EQ(Data()->saucers[0].shots, 0);
  Frames(1);
  EXPECT_EQ(Data()->saucers[0].shots, 1);
  const MINIGAME_045_BEAM& beam = Data()->saucerBeams[0];
  ASSERT_TRUE(beam.active);
  // The emitter is 20 points right of and 40 below the saucer's position at (150, 47). The beam
  // has not moved yet in the frame it is fired.
  EXPECT_EQ(beam.x, 170.0);
  EXPECT_EQ(beam.y, 87.0);
  EXPECT_EQ(beam.speed, 100.0);
  Frames(1);
  EXPECT_EQ(Data()->saucers[0].shots, 2) << "the times already due go one a frame";
  Frames(1);
  EXPECT_EQ(Data()->saucers[0].shots, 3);
  Frames(60);
  EXPECT_EQ(Data()->saucers[0].shots, 5);
  // A beam needs 0.84 s for the 84 points from y 87 to 171. At 1.15 s the shots from about 0.12 to
  // 0.15 s are gone, while those due at 0.5 and 0.6 still fly.
  EXPECT_EQ(ActiveBeams(Data()->saucerBeams, kSpaceWarSaucerBeamSlots), 2) << "the first three have left at y 171";
  Frames(60);
  EXPECT_EQ(Data()->saucers[0].shots, 5) << "five at most";
  EXPECT_EQ(ActiveBeams(Data()->saucerBeams, kSpaceWarSaucerBeamSlots), 0);
}

TEST_F(SpaceWar, ASaucerWithNoFreeBeamSlotFiresNothing) {
  MINIGAME_045_GAMEDATA sky = Sky(8.0);
  for (MINIGAME_045_BEAM& beam : sky.saucerBeams) AddBeam(&beam, 200.0, 0.0, 0.0);
  AddSaucer(&sky, 0, 100.0, 8.0, 0.0, {0.1, 9, 9, 9, 9});
  Lay(sky);
  Frames(10);
  // The shot is counted although no beam appears, so its time is used up and it is not tried again
  // when a slot comes free.
  EXPECT_EQ(Data()->saucers[0].shots, 1);
  for (const MINIGAME_045_BEAM& beam : Data()->saucerBeams) EXPECT_EQ(beam.x, 200.0);
}

TEST_F(SpaceWar, SaucersBounceOffTheSides) {
  MINIGAME_045_GAMEDATA sky = Sky();
  // Ten points from the side at 120 points per second, so it turns after about 0.08 s; the other
  // saucer does the same on the left.
  AddSaucer(&sky, 0, 180.0, 8.0, 120.0);
  AddSaucer(&sky, 1, 10.0, 47.0, -120.0);
  Lay(sky);
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    for (int slot = 0; slot < 2; ++slot) {
      ASSERT_GE(Data()->saucers[slot].motion.currentX, 0.0);
      ASSERT_LE(Data()->saucers[slot].motion.currentX, 190.0);
    }
  }
  EXPECT_LT(Data()->saucers[0].motion.speedX, 0.0);
  EXPECT_GT(Data()->saucers[1].motion.speedX, 0.0);
  // In one second it covers 120 points, 10 to the side and 110 back, which ends near 80. The
  // margin allows for the turn falling inside a frame, in which it moves 2 points.
  EXPECT_NEAR(Data()->saucers[0].motion.currentX, 190.0 - (120.0 - 10.0), 3.0);
}

TEST_F(SpaceWar, OnlyAFreshTouchOnItsOwnButtonsCounts) {
  Lay(Sky(106.0));
  PressFrame(kRightX + 240, kButtonY);  // the other half's right button
  PressFrame(kRightX, 10);              // the top bar
  PressFrame(120, 100);                 // the sky: no button
  // The engine measures y from the bottom, so a screen y has to be turned over when a touch is
  // made by hand.
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(kRightX, height - kButtonY));
  // The touch has moved before the game first sees it, so although it lies on the right button it
  // no longer counts as a fresh one.
  VemoTouch_Moved(ZrTemplatePoint2D<float>(kRightX + 20, height - kButtonY));
  MINIGAME_045_Touch(P(), nullptr);
  // Long enough for a whole step, so a press wrongly accepted would show in the ship's position.
  Frames(30);
  EXPECT_EQ(ShipX(), 106.0);
}

TEST_F(SpaceWar, WithoutGameDataNothingHappens) {
  // SetUp lays no sky, so both the touch and Process meet a missing block here and have to leave
  // it at that.
  PressFrame(kFireX, kButtonY);
  Frames(10);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_045_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
