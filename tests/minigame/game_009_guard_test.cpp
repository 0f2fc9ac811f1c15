// Guard's own rules, driven through its operations with volleys the test lays out. A press is
// handled as the game layer does: the clock moves on, the touch is handled, then the frame's
// Process runs.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame009.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// TakeSounds returns these numbers, so a test can tell a blocked arrow from a hit by the sound
// alone.
constexpr int kSoundBlock = 31;
constexpr int kSoundHit = 32;
constexpr int kBoardTop = 23;  // player 0 plays the left board
// With the board starting at 23, the buttons are pressed at y 228 and at x 50 and x 191. The
// turning test uses x 120 as a point that belongs to neither.
constexpr int kButtonY = kBoardTop + 170 + 35;
constexpr int kLeftX = 15 + 35;
constexpr int kRightX = 156 + 35;
// Indexed by an arrow's direction. Edges 0 and 2 share y 118 and differ in x, edges 1 and 3 share
// x 106 and differ in y, so two edge numbers that differ by two face each other.
constexpr double kStarts[4][2] = {{182, 118}, {106, 192}, {30, 118}, {106, 40}};

// Each test either generates a volley from a seed or lays one out with Volley and Lay, then steps
// the clock frame by frame and reads the outcome from the player's game data, the success flag and
// the sounds taken since the last look. SetUp lays no volley, so a test that needs one must call
// Lay or GenerateGameData before it dereferences Data().
class Guard : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240609u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(9);
    // Starting from 0 matters: a later true can then come only from an operation the test ran.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_009_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Discards whatever was played during set-up, because the tests compare the complete list of
    // sounds.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  // Fetched anew on each call, and null until a volley has been generated or laid.
  MINIGAME_009_GAMEDATA* Data() { return static_cast<MINIGAME_009_GAMEDATA*>(MINIGAME_009_GetGameData(P(), nullptr)); }

  // A volley of arrows from the given edges, launched at the given times, at 60 points a second.
  static MINIGAME_009_GAMEDATA Volley(std::vector<int> edges, std::vector<double> times, int facing = 1) {
    // Value initialisation zeroes the unused arrow slots, the archers and the hit flag. The caller
    // must pass a time for each edge, edges from 0 to 3, and no more of them than the block has
    // arrow slots, since nothing here checks it.
    MINIGAME_009_GAMEDATA block{};
    block.level = 5;
    block.facing = facing;
    block.guardX = 95.0;
    block.guardY = 105.0;
    block.arrowCount = static_cast<int>(edges.size());
    for (size_t k = 0; k < edges.size(); ++k) {
      MINIGAME_009_ARROW& a = block.arrows[k];
      a.direction = edges[k];
      a.time = times[k];
      a.speed = 60.0;
      a.x = a.startX = kStarts[edges[k]][0];
      a.y = a.startY = kStarts[edges[k]][1];
    }
    return block;
  }
  void Lay(const MINIGAME_009_GAMEDATA& block) {
    // The cast is needed because the operation takes a non-const pointer. A failed ASSERT leaves
    // Lay alone, so the test itself would still run on.
    ASSERT_EQ(MINIGAME_009_SetGameData(P(), const_cast<MINIGAME_009_GAMEDATA*>(&block)), 0);
  }
  void Touch(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_009_Touch(P(), nullptr);
  }
  // A press takes up a frame of play time as well, so a run of presses also moves the arrows.
  void PressFrame(int x, int y) {
    Advance(kFrame);
    Touch(x, y);
    MINIGAME_009_Process(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_009_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  int arrows;
  // Bounds of the gap between two launches, so 9 and 11 mean 0.9 to 1.1 s.
  int stepMin;  // tenths
  int stepMax;
  double speed;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class GuardLevels : public Guard, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(GuardLevels, EverySeedShootsTheLevelsVolleyNeverTwiceFromOneEdge) {
  const LevelRow row = GetParam();
  FixLevel(row.level);
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    // Cleared for each seed, as the seed before left the flag set and would hide a generation that
    // fails to set it.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_009_GenerateGameData(P(), nullptr), 0);
    const MINIGAME_009_GAMEDATA& d = *Data();
    ASSERT_EQ(*MINIGAME_009_GetGameDataSize(P(), nullptr), 384);
    ASSERT_EQ(d.level, row.level);
    ASSERT_DOUBLE_EQ(*MINIGAME_009_GetGameTime(P(), nullptr), 4.0);
    ASSERT_TRUE(Success()) << "the round starts won";
    ASSERT_EQ(d.arrowCount, row.arrows);
    ASSERT_EQ(d.facing, 1);
    ASSERT_EQ(d.hit, 0);
    ASSERT_EQ(d.guardX, 95.0);
    ASSERT_EQ(d.guardY, 105.0);
    // Runs over all slots and not just the used ones, so leftovers behind arrowCount are noticed
    // too.
    for (int k = 0; k < kGuardArrowSlots; ++k) {
      const MINIGAME_009_ARROW& a = d.arrows[k];
      if (k >= row.arrows) {
        ASSERT_EQ(a.speed, 0.0) << "an unused slot stays empty";
        continue;
      }
      SCOPED_TRACE("seed " + std::to_string(seed) + " arrow " + std::to_string(k));
      ASSERT_EQ(a.state, GUARD_ARROW_WAITING);
      ASSERT_GE(a.direction, 0);
      ASSERT_LE(a.direction, 3);
      ASSERT_EQ(a.startX, kStarts[a.direction][0]);
      ASSERT_EQ(a.startY, kStarts[a.direction][1]);
      ASSERT_EQ(a.speed, row.speed);
      if (k == 0) {
        // A volley of two arrows may start up to half a second later. The latest first launch is
        // then (0.8 + 0.5) * 1.2 = 1.56 s, against 0.8 * 1.2 = 0.96 s for the longer volleys.
        const double extra = row.arrows <= 2 ? 0.5 : 0.0;
        ASSERT_GE(a.time, 0.0);
        ASSERT_LE(a.time, (0.8 + extra) * 1.2 + 1e-9);
      } else {
        // The first arrow has no such check, because the edge drawn before it is not read from the
        // block.
        ASSERT_NE(a.direction, d.arrows[k - 1].direction);
        // Launch times are running sums of tenths, so their differences can be off by a rounding
        // error, which the 1e-9 absorbs.
        ASSERT_GE(a.time - d.arrows[k - 1].time, row.stepMin / 10.0 - 1e-9);
        ASSERT_LE(a.time - d.arrows[k - 1].time, row.stepMax / 10.0 + 1e-9);
      }
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Levels, GuardLevels,
                         ::testing::Values(LevelRow{1, 2, 9, 11, 40}, LevelRow{2, 2, 9, 11, 45},
                                           LevelRow{3, 3, 8, 10, 50}, LevelRow{4, 4, 8, 10, 55},
                                           LevelRow{5, 5, 7, 9, 60}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           // Test names must be unique within the suite and free of spaces, which
                           // the level number ensures.
                           return "Level" + std::to_string(info.param.level);
                         });

// The edge "before" the first arrow, then the level's first delay, then per arrow its launch
// and its edge, drawn again while it is the edge before.
TEST_F(Guard, DrawsTheVolleyInTheGamesOrder) {
  for (const unsigned seed : {9u, 99u, 999u}) {
    FixLevel(3);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_009_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    // The same seed replays the same numbers. The draws below must therefore match the generator
    // in range, count and order; one draw too many or too few shifts all that follow.
    ZrRandom::SharedObject()->Randomize(seed);
    int previous = VemoRandom_GetRandom(0, 3);
    const double delay = VemoRandom_GetRandom(0, 8) / 10.0;
    double time = 0.0;
    for (int k = 0; k < 3; ++k) {
      // The first launch scales the delay by 0.8 to 1.2: a delay of 0.5 and a draw of 12 give 0.6
      // s. Later launches add 0.8 to 1.0 s to the one before, which is level 3's range.
      time = k == 0 ? delay * VemoRandom_GetRandom(8, 12) / 10.0 : time + VemoRandom_GetRandom(8, 10) / 10.0;
      int edge = 0;
      // Rejected edges use up random numbers too, so the redraw has to be repeated here exactly.
      do {
        edge = VemoRandom_GetRandom(0, 3);
      } while (edge == previous);
      previous = edge;
      EXPECT_DOUBLE_EQ(Data()->arrows[k].time, time) << "seed " << seed << " arrow " << k;
      EXPECT_EQ(Data()->arrows[k].direction, edge) << "seed " << seed << " arrow " << k;
    }
  }
}

TEST_F(Guard, TheSecondPlayersCopyStartsWon) {
  const MINIGAME_009_GAMEDATA block = Volley({0, 1}, {0.5, 1.5});
  Lay(block);
  EXPECT_TRUE(Success());
  EXPECT_EQ(*MINIGAME_009_GetGameLevel(P(), nullptr), 5);
  // Compares the whole block, so receiving a volley may set the success flag but must leave the
  // sender's data unchanged.
  EXPECT_EQ(std::memcmp(Data(), &block, sizeof block), 0);
}

// ---- The volley ---------------------------------------------------------------------------

// The shield blocks exactly the arrows from the edge two numbers from its facing.
struct BlockCase {
  int edge;
  int facing;
  bool blocked;
};
std::ostream& operator<<(std::ostream& out, const BlockCase& r) { return out << "edge " << r.edge << " facing " << r.facing; }
class GuardBlocks : public Guard, public ::testing::WithParamInterface<BlockCase> {};

// Two away is counted round the four, so facing (edge + 2) % 4 blocks: edge 3 needs facing 1. The
// mismatched cases cover the same number and both neighbours.
TEST_P(GuardBlocks, AnArrowIsBlockedOnlyByTheFacingTwoAway) {
  const BlockCase c = GetParam();
  Lay(Volley({c.edge}, {0.0}, c.facing));
  Frames(1);
  EXPECT_EQ(Data()->archers[c.edge].showing, 1) << "its archer appears as it shoots";
  // Counts the frames flown. The limit of 120, two seconds, ends the loop if the arrow never
  // stops, and the time check below then fails.
  int frames = 0;
  while (Data()->arrows[0].state == GUARD_ARROW_FLYING && frames++ < 120) Frames(1);
  // 52 points at 60 a second, tested where the frame before left it.
  EXPECT_NEAR(frames * kFrame, 52.0 / 60.0, 3 * kFrame);
  // The flight takes about 0.87 s, so the archer's half second is over by now.
  EXPECT_EQ(Data()->archers[c.edge].showing, 0) << "the archer has gone after half a second";
  EXPECT_EQ(Data()->arrows[0].state, c.blocked ? GUARD_ARROW_BLOCKED : GUARD_ARROW_HIT);
  EXPECT_EQ(TakeSounds(), std::vector<int>{c.blocked ? kSoundBlock : kSoundHit});
  EXPECT_EQ(Success(), c.blocked);
  EXPECT_EQ(Data()->hit, c.blocked ? 0 : 1);
  // Compares addresses: hitBy has to point into the player's own stored block, not at the volley
  // built by the test.
  EXPECT_EQ(MINIGAME_009_Get(0)->hitBy, c.blocked ? nullptr : &Data()->arrows[0]);
}
INSTANTIATE_TEST_SUITE_P(Pairs, GuardBlocks,
                         ::testing::Values(BlockCase{0, 2, true}, BlockCase{2, 0, true}, BlockCase{1, 3, true},
                                           BlockCase{3, 1, true}, BlockCase{0, 0, false}, BlockCase{0, 1, false},
                                           BlockCase{0, 3, false}, BlockCase{3, 2, false}, BlockCase{1, 0, false}),
                         [](const ::testing::TestParamInfo<BlockCase>& info) {
                           return "Edge" + std::to_string(info.param.edge) + "Facing" + std::to_string(info.param.facing);
                         });

TEST_F(Guard, TheButtonsTurnAQuarterEitherWayRoundTheFourFacings) {
  // Launched at 9 s, the arrow stays out of the way, as the nine presses below take only 0.15 s.
  Lay(Volley({0}, {9.0}, 0));
  PressFrame(kLeftX, kButtonY);
  // Left from 0 wraps to 3. The two right presses then go through 0 to 1, and the three after them
  // through 2 and 3 back to 0, so both wraps are covered.
  EXPECT_EQ(Data()->facing, 3);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  PressFrame(kRightX, kButtonY);
  PressFrame(kRightX, kButtonY);
  EXPECT_EQ(Data()->facing, 1);
  for (int i = 0; i < 3; ++i) PressFrame(kRightX, kButtonY);
  EXPECT_EQ(Data()->facing, 0);
  PressFrame(120, kButtonY);  // between the buttons
  PressFrame(kLeftX, kBoardTop + 100);
  PressFrame(240 + kLeftX, kButtonY);  // the other board
  EXPECT_EQ(Data()->facing, 0);
}

TEST_F(Guard, AfterAHitTheButtonsDoNothingAndLaterArrowsStopSilently) {
  // Facing 1 misses the arrow from edge 0, which lands at about 0.87 s, and is two away from edge
  // 3, whose arrow arrives at about 1.37 s. The 60 frames stop between the two.
  Lay(Volley({0, 3}, {0.0, 0.5}, 1));
  Frames(60);
  ASSERT_EQ(Data()->hit, 1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundHit});
  PressFrame(kLeftX, kButtonY);
  // A working left button would have turned the guard to 0.
  EXPECT_EQ(Data()->facing, 1);
  int frames = 0;
  while (Data()->arrows[1].state == GUARD_ARROW_FLYING && frames++ < 120) Frames(1);
  EXPECT_EQ(Data()->arrows[1].state, GUARD_ARROW_BLOCKED) << "shown blocked";
  EXPECT_TRUE(TakeSounds().empty()) << "without a sound";
  // Half a second is 30 frames. Looking after 29 and again after 31 leaves room for a frame of
  // rounding.
  Frames(29);
  EXPECT_EQ(Data()->arrows[1].state, GUARD_ARROW_BLOCKED);
  Frames(2);
  EXPECT_EQ(Data()->arrows[1].state, GUARD_ARROW_GONE) << "gone after half a second";
  EXPECT_FALSE(Success());
}

TEST_F(Guard, TurningInTimeBlocksAVolleyFromEveryEdge) {
  Lay(Volley({0, 1, 2, 3}, {0.0, 1.0, 2.0, 3.0 - 0.01}, 1));
  // The facing two away from each edge. Starting at 1, a single right press per arrow is enough.
  const int facings[4] = {2, 3, 0, 1};
  for (int k = 0; k < 4; ++k) {
    while (Data()->facing != facings[k]) PressFrame(kRightX, kButtonY);
    while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < k + 0.95) Frames(1);
    // Arrow k lands at about k + 0.87 s and stays shown as blocked for half a second, so at k +
    // 0.95 s it can still be seen. The next turn comes after this arrow has stopped and well
    // before the next one lands.
    EXPECT_EQ(Data()->arrows[k].state, GUARD_ARROW_BLOCKED) << "arrow " << k;
  }
  EXPECT_TRUE(Success());
}

TEST_F(Guard, WithoutGameDataNothingHappens) {
  // No volley was laid, so both the touch and the frame have to cope with missing data.
  PressFrame(kLeftX, kButtonY);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_009_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
