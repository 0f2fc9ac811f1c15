// Archer's own rules, driven through its operations with drops the test sets.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame005.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Drives one player's round of the game without the real game loop: a test generates or lays a
// drop, touches the board, steps frames and then reads the game data, the success flag, the key
// stamp and the recorded sounds. The fixture brings the shared managers and the random generator
// to a known state but leaves the player without game data, so a test has to generate or lay a
// drop before it reads any. Process works from the play clock, so a helper moves the clock on
// before each call to it.
constexpr int kSoundShot = 22;
constexpr int kSoundTargetHit = 23;
constexpr int kSoundManHit = 24;
constexpr int kBoardTop = 23;  // player 0 plays the left board
// An arrow starts at x 44, so 22 frames take it to 264, beyond the 250 that bounds an active
// arrow. After this wait each arrow has either stuck or left.
constexpr int kFlightFrames = 22;  // from the bow past the board's edge at 10 points a frame

class Archer : public MinigameBench {
 protected:
  // The sounds are drained last, so a test counts only those it causes itself.
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240615u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(5);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_005_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  // Null until a drop has been generated or laid, so whatever reads through this or Arrow needs
  // that first.
  MINIGAME_005_GAMEDATA* Data() { return static_cast<MINIGAME_005_GAMEDATA*>(MINIGAME_005_GetGameData(P(), nullptr)); }
  MINIGAME_005_ARROW& Arrow(int slot) { return Data()->arrows[slot]; }
  // A drop held still at height y (speed 0), a target or the man.
  MINIGAME_005_GAMEDATA Block(double y, int kind = ARCHER_DROP_TARGET, double speed = 0.0) {
    // Zeroing the block leaves the arrow slots inactive and the drop not hit; a test then changes
    // just the fields it needs.
    MINIGAME_005_GAMEDATA block{};
    block.level = 3;
    block.archerX = 0.0;
    block.archerY = 113.0;
    block.dropKind = kind;
    // The man's box runs from 211 to 240 and the target's from 215 to 229, so an arrow's tip gets
    // to the man slightly earlier.
    block.dropX = block.dropStartX = kind == ARCHER_DROP_MAN ? 211.0 : 215.0;
    block.dropWidth = kind == ARCHER_DROP_MAN ? 29.0 : 14.0;
    block.dropHeight = kArcherDropHeight;
    block.dropY = block.dropStartY = y;
    block.dropSpeed = speed;
    return block;
  }
  void Lay(const MINIGAME_005_GAMEDATA& block) {
    // SetGameData takes a pointer to non-const data, so it is handed a local copy and the caller's
    // block stays as it was.
    MINIGAME_005_GAMEDATA copy = block;
    ASSERT_EQ(MINIGAME_005_SetGameData(P(), &copy), 0);
  }
  // Handles the touch without moving the clock or running Process, so a test can look at the state
  // a shot leaves before any arrow has flown.
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_005_Touch(P(), nullptr);
  }
  void Shoot() { PressAt(120, kBoardTop + 250); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_005_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  // Player 0's stamp of the last accepted input. It reads 0 while no input has been accepted,
  // which is how tests tell an ignored touch.
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  // Tells whether the level can draw the man at all; it also decides whether a draw is spent on
  // him.
  bool man;
  double speed;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class ArcherLevels : public Archer, public ::testing::WithParamInterface<LevelRow> {};

// The draws come in one order, the man's (from the third level on) then the drop's height, so
// both boards see the same drop; over many seeds the drop reaches y 0 between 0.5 and 1.5 s and
// a round with one shot keeps every arrow on its line.
TEST_P(ArcherLevels, GenerateTheLevelsDropInTheGamesOrder) {
  const LevelRow row = GetParam();
  int men = 0;
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    FixLevel(row.level);
    // Cleared for each seed, since a man or a hit in the seed before would leave the flag set and
    // spoil the check on how this round starts.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_005_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    // The same seed again, so the draws below replay those the generator has just used.
    ZrRandom::SharedObject()->Randomize(seed);
    // The short circuit matters: on levels without the man no number is drawn for him, and an
    // extra draw would shift the lead that follows. The range includes both ends, so 30 of 101
    // values give the man.
    const bool man = row.man && VemoRandom_GetRandom(0, 100) < 30;
    const int lead = VemoRandom_GetRandom(5, 15);
    const MINIGAME_005_GAMEDATA* d = Data();
    ASSERT_EQ(d->level, row.level);
    ASSERT_EQ(d->archerState, ARCHER_READY);
    ASSERT_EQ(d->archerX, 0.0);
    ASSERT_EQ(d->archerY, 113.0);
    ASSERT_EQ(d->dropKind, man ? ARCHER_DROP_MAN : ARCHER_DROP_TARGET);
    ASSERT_EQ(d->dropX, man ? 211.0 : 215.0);
    ASSERT_EQ(d->dropStartX, d->dropX);
    ASSERT_EQ(d->dropWidth, man ? 29.0 : 14.0);
    ASSERT_EQ(d->dropHeight, 54.0);
    ASSERT_EQ(d->dropSpeed, row.speed);
    // The lead is in tenths of a second. With lead 10 at speed 185 the drop starts at y -185 and
    // needs one second to reach 0.
    ASSERT_DOUBLE_EQ(d->dropStartY, -(lead / 10.0) * row.speed);
    ASSERT_EQ(d->dropY, d->dropStartY);
    ASSERT_EQ(d->dropTime, 0.0);
    ASSERT_EQ(Success(), man) << "the man's round starts won";
    // Compared before any frame runs, while the live data and its backup still have to be
    // identical byte for byte.
    ASSERT_EQ(std::memcmp(d, MINIGAME_005_GetGameDataBackup(P(), nullptr), kArcherGameDataBytes), 0);
    men += man;
    if (seed % 25 != 0) continue;  // play some of them out, one shot each
    MINIGAME_TIMEMANAGER_Start();
    // Seeds 25 to 1000 give 40 played rounds, with the shot at frame 4, 8 and so on up to 160, so
    // it is tried early and late in the three seconds.
    const int shootAt = static_cast<int>(seed / 25) * 4;
    for (int f = 0; f < 180; ++f) {
      if (f == shootAt) Shoot();
      Frames(1);
      const double t = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
      // The millisecond on either side absorbs rounding in the summed frame times.
      if (t < 0.5 - 1e-3) {
        ASSERT_LT(Data()->dropY, 0.0);
      }
      if (t > 1.5 + 1e-3 && !Data()->dropHit) {
        ASSERT_GE(Data()->dropY, 0.0);
      }
      for (int s = 0; s < kArcherArrowSlots; ++s) {
        if (!Arrow(s).active) continue;
        ASSERT_EQ(Arrow(s).y, 135.0);
        ASSERT_GE(Arrow(s).x, 44.0);
        ASSERT_LT(Arrow(s).x, 250.0);
      }
    }
  }
  if (row.man) {
    // About 297 men are expected in 1000 seeds; the wide bounds catch a wrong chance without
    // depending on the exact sequence.
    EXPECT_GT(men, 200);  // 30 in 101
    EXPECT_LT(men, 400);
  } else {
    EXPECT_EQ(men, 0);
  }
  EXPECT_EQ(*MINIGAME_005_GetGameDataSize(P(), nullptr), kArcherGameDataBytes);
  EXPECT_EQ(*MINIGAME_005_GetGameLevel(P(), nullptr), row.level);
  EXPECT_DOUBLE_EQ(*MINIGAME_005_GetGameTime(P(), nullptr), 3.0);
}
INSTANTIATE_TEST_SUITE_P(Levels, ArcherLevels,
                         ::testing::Values(LevelRow{1, false, 115.0}, LevelRow{2, false, 150.0},
                                           LevelRow{3, true, 185.0}, LevelRow{4, true, 220.0},
                                           LevelRow{5, true, 255.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(Archer, AReceivedManStartsTheRoundWon) {
  Lay(Block(-100.0, ARCHER_DROP_MAN));
  EXPECT_TRUE(Success());
  // Cleared by hand so that the next check shows a received target does not set the flag.
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
  Lay(Block(-100.0, ARCHER_DROP_TARGET));
  EXPECT_FALSE(Success());
}

// ---- Shooting -----------------------------------------------------------------------------

TEST_F(Archer, AShotFillsEveryFreeSlotAndTheArcherReloadsIn0Point8Seconds) {
  // The box ends at -300 + 54 = -246, far above the arrows' line, so these shots can only miss.
  Lay(Block(-300.0));
  // Moves the play time off zero, so that a shot time left unset would not pass for the right one.
  Frames(3);
  Shoot();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundShot});
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
  EXPECT_EQ(Data()->archerState, ARCHER_JUST_SHOT);
  const double now = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
  EXPECT_DOUBLE_EQ(Data()->shotTime, now);
  for (int s = 0; s < kArcherArrowSlots; ++s) {
    EXPECT_EQ(Arrow(s).active, 1);
    EXPECT_EQ(Arrow(s).x, 44.0);
    EXPECT_EQ(Arrow(s).y, 135.0);
    EXPECT_EQ(Arrow(s).speed, 600.0);
    EXPECT_DOUBLE_EQ(Arrow(s).shotTime, now);
  }
  const double stamp = KeyStamp();
  Frames(10);
  Shoot();  // reloading
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(KeyStamp(), stamp);
  // Completes the 22 frames since the first shot; the ignored touch at frame 10 must not have
  // launched anything.
  Frames(kFlightFrames - 10);
  for (int s = 0; s < kArcherArrowSlots; ++s) EXPECT_EQ(Arrow(s).active, 0) << "gone past the edge";
  // Brings the count to 47 frames, 0.783 s, just short of the reload. Two more make 49, or 0.817
  // s, so the 48th frame is never tested on its edge.
  Frames(48 - kFlightFrames - 1);
  EXPECT_EQ(Data()->archerState, ARCHER_JUST_SHOT);
  Frames(2);  // 0.8 s
  EXPECT_EQ(Data()->archerState, ARCHER_READY);
  Shoot();
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundShot});
  EXPECT_FALSE(Success()) << "the shots went above the target";
}

TEST_F(Archer, ALaterShotFillsOnlyTheFreeSlots) {
  MINIGAME_005_GAMEDATA block = Block(100.0);
  // One slot is already taken by a stuck arrow, as an earlier hit leaves it. The shot must fill
  // slots 0 and 2 and leave this one where it is.
  block.arrows[1].active = 1;
  block.arrows[1].stuck = 1;
  block.arrows[1].x = 190.0;
  block.arrows[1].y = 135.0;
  Lay(block);
  Shoot();
  EXPECT_EQ(Arrow(0).x, 44.0);
  EXPECT_EQ(Arrow(2).x, 44.0);
  EXPECT_EQ(Arrow(1).x, 190.0);
  EXPECT_EQ(Arrow(1).stuck, 1);
}

// ---- Hits ---------------------------------------------------------------------------------

// The arrow's line (y 138 to 140) meets the drop's box (from int(y), 54 high) or not.
struct HitCase {
  const char* name;
  int kind;
  // Cut to a whole number before the test: 84.9 becomes 84 and its box ends at 138, which misses,
  // while 85 ends at 139 and hits. At the other end 139.9 becomes 139 and hits, and 140 misses.
  double y;
  bool hit;
};
std::ostream& operator<<(std::ostream& out, const HitCase& r) { return out << r.name; }
class ArcherHits : public Archer, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ArcherHits, EachArrowOfTheShotTestsForItself) {
  const HitCase c = GetParam();
  Lay(Block(c.y, c.kind));
  // Already true for the man, so a miss has to leave it true for him and false for the target.
  const bool wonAtStart = Success();
  Shoot();
  // Drops the shot's own sound, so that only hit sounds are counted below.
  TakeSounds();
  Frames(kFlightFrames);
  const int sound = c.kind == ARCHER_DROP_MAN ? kSoundManHit : kSoundTargetHit;
  // One sound per arrow, so three for a hit, although the drop itself is hit once.
  EXPECT_EQ(TakeSounds(), c.hit ? std::vector<int>(3, sound) : std::vector<int>{});
  EXPECT_EQ(Data()->dropHit, c.hit ? 1 : 0);
  // Hitting the target wins the round, and hitting the man loses one that had started won.
  EXPECT_EQ(Success(), c.hit ? c.kind == ARCHER_DROP_TARGET : wonAtStart);
  for (int s = 0; s < kArcherArrowSlots; ++s) {
    EXPECT_EQ(Arrow(s).stuck, c.hit ? 1 : 0);
    EXPECT_EQ(Arrow(s).active, c.hit ? 1 : 0) << "a stuck arrow stays, a missing one leaves";
    if (c.hit) {
      EXPECT_EQ(Arrow(s).x, Arrow(0).x) << "the three fly as one";
    }
  }
  if (c.hit) {
    const double stuckAt = Arrow(0).x;
    // The arrow is 38 long, so its tip must have reached the drop's left side. The upper limit is
    // 200 plus the 10 points of one frame.
    EXPECT_GE(stuckAt + 38.0, Data()->dropX);
    EXPECT_LE(stuckAt, 200.0 + 10.0);
    Frames(30);
    EXPECT_EQ(Arrow(0).x, stuckAt) << "an arrow that hit stays where it hit";
  }
}
INSTANTIATE_TEST_SUITE_P(
    Boxes, ArcherHits,
    ::testing::Values(HitCase{"TargetAbove", ARCHER_DROP_TARGET, 84.9, false},
                      HitCase{"TargetsFootOnTheLine", ARCHER_DROP_TARGET, 85.0, true},
                      HitCase{"TargetMiddle", ARCHER_DROP_TARGET, 110.0, true},
                      HitCase{"TargetsTopOnTheLine", ARCHER_DROP_TARGET, 139.9, true},
                      HitCase{"TargetBelow", ARCHER_DROP_TARGET, 140.0, false},
                      HitCase{"ManMiddle", ARCHER_DROP_MAN, 110.0, true},
                      HitCase{"ManAbove", ARCHER_DROP_MAN, 20.0, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(Archer, AHitDropStopsWhereItWasHit) {
  // Starts at y 76 and has fallen to about 106 by the fifteenth frame, inside the 85 to 140 range
  // in which the line meets the box.
  Lay(Block(110.0 - 17.0 * 2.0, ARCHER_DROP_TARGET, 120.0));  // falls 2 points a frame
  Shoot();
  Frames(kFlightFrames);
  ASSERT_EQ(Data()->dropHit, 1);
  const double y = Data()->dropY;
  // The first test is at x 184, in the fifteenth frame after the shot.
  EXPECT_NEAR(Data()->hitTime, 15.0 / 60.0, 1e-3);
  // A drop still falling would move 60 points in this time.
  Frames(30);
  EXPECT_EQ(Data()->dropY, y);
  EXPECT_TRUE(Success());
}

TEST_F(Archer, AnArrowPastTheZoneTestsNoMore) {
  MINIGAME_005_GAMEDATA block = Block(110.0);
  block.arrows[0].active = 1;
  // By position alone this arrow would hit: its tip is at 243 and its line crosses the box from
  // 110 to 164. The flag is what rules the test out.
  block.arrows[0].past = 1;
  block.arrows[0].startX = block.arrows[0].x = 205.0;
  block.arrows[0].startY = block.arrows[0].y = 135.0;
  block.arrows[0].speed = 600.0;
  Lay(block);
  // Five frames carry it from 205 to 255, past the edge, so its slot is freed as well.
  Frames(5);
  EXPECT_EQ(Data()->dropHit, 0);
  EXPECT_EQ(Arrow(0).active, 0);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Archer, TheManLeftAloneWinsAndTheTargetLeftAloneLoses) {
  Lay(Block(-50.0, ARCHER_DROP_MAN, 255.0));
  Frames(180);
  EXPECT_TRUE(Success());
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
  // The clock starts again so that the second drop also falls for a full three seconds from its
  // own start.
  MINIGAME_TIMEMANAGER_Start();
  Lay(Block(-50.0, ARCHER_DROP_TARGET, 255.0));
  Frames(180);
  EXPECT_FALSE(Success());
}

TEST_F(Archer, OnlyAFreshTouchOnItsOwnBoardShoots) {
  Lay(Block(110.0));
  PressAt(360, kBoardTop + 150);  // the other half
  PressAt(120, 10);               // the top bar
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(100.0f, height - 150.0f));
  // The move turns a touch that began on the board into one that is no longer fresh, though it is
  // still over the board. The height is subtracted because touches count y from the bottom.
  VemoTouch_Moved(ZrTemplatePoint2D<float>(130.0f, height - 150.0f));
  MINIGAME_005_Touch(P(), nullptr);
  EXPECT_EQ(Data()->archerState, ARCHER_READY);
  EXPECT_EQ(Arrow(0).active, 0);
  EXPECT_EQ(KeyStamp(), 0.0);
}

TEST_F(Archer, WithoutGameDataNothingHappens) {
  // Nothing was generated or laid, so both the touch and the frame run with no data and must
  // simply return.
  Shoot();
  MINIGAME_005_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_005_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
