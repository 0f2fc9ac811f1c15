// Mole's own rules, driven through its operations with pop-ups the test schedules.
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame019.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Drives the mole game through its own operations and checks the state, sounds and success flag
// they leave behind. A fixture prepares a one-player round; each test then either lets the game
// generate a round from a known seed or lays out its own pop-ups, moves the clock frame by frame
// and taps holes. Generated rounds are compared with level limits and with a replay of the same
// random draws. Scheduled rounds follow single pop-ups as they come up, get hit, go down or
// freeze. Pop-up data must be in place before a test reads a pop-up.
constexpr int kSoundHit = 54;
constexpr int kSoundGirlHit = 55;
constexpr int kSoundEscaped = 56;
constexpr int kBoardTop = 23;  // player 0 plays the left board

// Tests fill this by position, as {hole, kind, time}, so the field order matters. Holes run from 0
// to 8, row by row, and the time is the play time in seconds at which the pop-up comes up.
struct Planned {
  int hole;
  int kind;
  double time;
};

class Mole : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    // A fixed seed makes every run draw the same numbers; tests that study the draws seed again
    // themselves.
    ZrRandom::SharedObject()->Randomize(20240619u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(19);
    ASSERT_EQ(MINIGAME_019_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Taking the sounds also empties the list, so a test sees only what its own actions play.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_019_GAMEDATA* Data() { return static_cast<MINIGAME_019_GAMEDATA*>(MINIGAME_019_GetGameData(P(), nullptr)); }
  // Dereferences the game data unchecked, so a round must have been generated or scheduled first.
  MINIGAME_019_POPUP& Popup(int i) { return Data()->popups[i]; }

  // Pop-ups with frames of 0.1 s: up for 0.8 s (a level-3 round).
  void Schedule(const std::vector<Planned>& popups, double frame = 0.1) {
    // Value-initialised, so whatever is not set below starts at zero. The loop does not check the
    // list's length against the popups array; the tests here pass one or two entries.
    MINIGAME_019_GAMEDATA block{};
    block.level = 3;
    block.count = static_cast<int>(popups.size());
    for (size_t i = 0; i < popups.size(); ++i) {
      block.popups[i].hole = popups[i].hole;
      block.popups[i].kind = popups[i].kind;
      block.popups[i].time = popups[i].time;
      block.popups[i].frameDuration = frame;
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(MINIGAME_019_SetGameData(P(), &block), 0);
  }
  // Takes y relative to the board and adds the board's top; x needs no shift on the left board.
  // The touch is handled at once, without a frame passing.
  void PressAt(int x, int y) {
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_019_Touch(P(), nullptr);
  }
  // Aims at the middle of an 80-point cell in a grid of three columns. Hole 5 is column 2, row 1,
  // so the press lands at x 200, y 120 on the board.
  void Hit(int hole) { PressAt((hole % 3) * 80 + 40, (hole / 3) * 80 + 40); }
  // The clock moves before the game is processed, so each step sees the new time. Sixty frames
  // make one second.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_019_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  int popups;
  double frame;
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class MoleLevels : public Mole, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(MoleLevels, PopUpMoreAndFasterAsTheLevelRises) {
  const LevelRow row = GetParam();
  int girlsSeen = 0;
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(row.level);
    // Cleared first so that the check below proves generation itself sets the flag: this round is
    // won until something goes wrong.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_019_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    ASSERT_TRUE(Success()) << "the round starts won";
    const MINIGAME_019_GAMEDATA* data = Data();
    ASSERT_EQ(data->level, row.level);
    ASSERT_EQ(data->count, row.popups);
    int girls = 0;
    for (int i = 0; i < data->count; ++i) {
      const MINIGAME_019_POPUP& p = data->popups[i];
      ASSERT_GE(p.hole, 0);
      ASSERT_LE(p.hole, 8);
      ASSERT_EQ(p.state, MOLE_POPUP_WAITING);
      ASSERT_DOUBLE_EQ(p.frameDuration, row.frame);
      ASSERT_TRUE(p.kind == MOLE_KIND_MOLE || p.kind == MOLE_KIND_GIRL);
      girls += p.kind == MOLE_KIND_GIRL;
      if (i == 0) {
        ASSERT_EQ(p.kind, MOLE_KIND_MOLE);
        ASSERT_LE(p.time, 0.5);
      } else {
        ASSERT_NE(p.hole, data->popups[i - 1].hole);
        // Times are sums of tenths, which binary floating point cannot hold exactly, hence the
        // small tolerance.
        ASSERT_GE(p.time - data->popups[i - 1].time, 0.5 - 1e-9);
        ASSERT_LE(p.time - data->popups[i - 1].time, 1.0 + 1e-9);
      }
    }
    // Level 5 allows at most 4 girls, level 3 at most 2, and levels 1 and 2 none.
    ASSERT_LE(girls, row.level > 2 ? row.level - 1 : 0);
    girlsSeen += girls;
  }
  // One round may hold no girl even where they are allowed, so their presence is judged over all
  // the seeds together.
  EXPECT_EQ(girlsSeen > 0, row.level > 2);
  EXPECT_DOUBLE_EQ(*MINIGAME_019_GetGameTime(P(), nullptr), row.limit);
  EXPECT_EQ(*MINIGAME_019_GetGameDataSize(P(), nullptr), kMoleGameDataBytes);
}
// Each level adds one pop-up and takes 0.005 s off the frame: level 1 has 2 at 0.095 s, level 5
// has 6 at 0.075 s.
INSTANTIATE_TEST_SUITE_P(Levels, MoleLevels,
                         ::testing::Values(LevelRow{1, 2, 0.095, 3.0}, LevelRow{2, 3, 0.090, 4.0},
                                           LevelRow{3, 4, 0.085, 4.0}, LevelRow{4, 5, 0.080, 5.0},
                                           LevelRow{5, 6, 0.075, 5.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// The girls allowed first, then per pop-up its hole (drawn again while it is the last one's), a
// girl's chance while any are allowed, and its time.
TEST_F(Mole, DrawsThePopUpsInTheGamesOrder) {
  FixLevel(5);
  for (unsigned seed = 1; seed <= 50; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_019_GenerateGameData(P(), nullptr), 0);
    // Seeding again replays the same stream, so the draws below must match the game's in number
    // and order; one extra or missing draw shifts all that follow.
    ZrRandom::SharedObject()->Randomize(seed);
    int girls = VemoRandom_GetRandom(1, 4);
    double time = 0.0;
    for (int i = 0; i < 6; ++i) {
      int hole = 0;
      do {
        hole = VemoRandom_GetRandom(0, 8);
      } while (i > 0 && hole == Popup(i - 1).hole);
      ASSERT_EQ(Popup(i).hole, hole);
      int kind = MOLE_KIND_MOLE;
      // Once no girls are left the dice are not thrown at all. The first pop-up still throws them
      // while girls are allowed, but its chance is below 0 and cannot succeed; the sixth wins on
      // anything below 100.
      if (girls > 0 && VemoRandom_GetRandom(0, 100) < 20 * i) {
        kind = MOLE_KIND_GIRL;
        --girls;
      }
      ASSERT_EQ(Popup(i).kind, kind) << "seed " << seed << " pop-up " << i;
      time = i == 0 ? VemoRandom_GetRandom(0, 5) / 10.0 : time + VemoRandom_GetRandom(5, 10) / 10.0;
      ASSERT_DOUBLE_EQ(Popup(i).time, time);
    }
  }
}

// ---- Pop-ups ------------------------------------------------------------------------------

TEST_F(Mole, AMoleLeftUpForEightFramesEscapesAndTheBoardFreezes) {
  Schedule({{4, MOLE_KIND_MOLE, 0.1}, {2, MOLE_KIND_MOLE, 0.6}});
  Frames(7);
  EXPECT_EQ(Popup(0).state, MOLE_POPUP_UP);
  Frames(47);  // 0.9 s: up 0.8 s
  EXPECT_EQ(Popup(0).state, MOLE_POPUP_UP);
  // At 0.9 s rounding decides whether the eight frames are over, so one or two more frames are
  // allowed.
  for (int i = 0; i < 2 && Popup(0).state == MOLE_POPUP_UP; ++i) Frames(1);
  EXPECT_EQ(Popup(0).state, MOLE_POPUP_DOWN);
  EXPECT_EQ(Data()->finished, MOLE_ESCAPED);
  EXPECT_FALSE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundEscaped});
  // Going down overwrites the scheduled time with the current one, so this is checked before the
  // clock moves again.
  EXPECT_DOUBLE_EQ(Popup(0).time, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  const int frame = Popup(1).frame;
  // Without the freeze the second pop-up, up since 0.6 s, would pass its end at 1.4 s during these
  // frames.
  Frames(30);
  EXPECT_EQ(Popup(1).frame, frame) << "frozen";
  Hit(2);
  EXPECT_EQ(Popup(1).state, MOLE_POPUP_UP) << "nothing is hit after a failure";
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Mole, AHitMoleIsClearedAndTheRoundStaysWon) {
  Schedule({{4, MOLE_KIND_MOLE, 0.1}, {0, MOLE_KIND_MOLE, 0.7}});
  Frames(12);
  Hit(4);
  EXPECT_EQ(Popup(0).state, MOLE_POPUP_HIT);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundHit});
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  // 17 frames are 0.283 s, just short of the 0.3 s a hit mole stays; two more make 0.317 s.
  Frames(17);
  EXPECT_EQ(Popup(0).state, MOLE_POPUP_HIT);
  Frames(2);  // past 0.3 s
  EXPECT_EQ(Popup(0).state, MOLE_POPUP_CLEARED);
  Frames(20);
  Hit(0);
  EXPECT_EQ(Popup(1).state, MOLE_POPUP_HIT);
  Frames(120);
  EXPECT_TRUE(Success());
  EXPECT_EQ(Data()->finished, MOLE_PLAYING);
}

TEST_F(Mole, TheGirlMayGoDownButNotBeHit) {
  Schedule({{4, MOLE_KIND_GIRL, 0.0}, {5, MOLE_KIND_GIRL, 1.0}});
  Frames(60);
  EXPECT_EQ(Popup(0).state, MOLE_POPUP_DOWN);
  EXPECT_TRUE(Success()) << "a girl going down unhit does nothing";
  EXPECT_TRUE(TakeSounds().empty());
  // The second girl is due at 1.0 s, exactly where the first 60 frames end; five more make sure
  // she is up.
  Frames(5);
  Hit(5);
  EXPECT_EQ(Data()->finished, MOLE_GIRL_HIT);
  EXPECT_FALSE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundGirlHit});
  Frames(60);
  EXPECT_EQ(Popup(1).state, MOLE_POPUP_HIT) << "a hit girl stays";
}

TEST_F(Mole, TapsOnEmptyHolesAndBelowTheFieldDoNothing) {
  Schedule({{7, MOLE_KIND_MOLE, 0.0}});
  Frames(3);
  Hit(6);             // the hole beside it
  // Dividing by the cell size alone would give row 3, hole 10, which does not exist.
  PressAt(120, 250);  // the strip below the field, under hole 7's column
  PressAt(120, 296);
  EXPECT_EQ(Popup(0).state, MOLE_POPUP_UP);
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  EXPECT_TRUE(TakeSounds().empty());
}

// Up, the pop-up rises and sinks over frames 0 to 6 and shows nothing from frame 7 on.
TEST_F(Mole, TheUpSequenceRisesSinksAndEnds) {
  const int cells[] = {0, 1, 2, 3, 2, 1, 0, kMoleNoCell, kMoleNoCell};
  for (int frame = 0; frame < 9; ++frame) {
    EXPECT_EQ(MINIGAME_019_UpCell(frame), cells[frame]) << "frame " << frame;
  }
  EXPECT_EQ(MINIGAME_019_UpCell(-1), kMoleNoCell);
  EXPECT_EQ(MINIGAME_019_UpCell(100), kMoleNoCell);
}

// Exactly eight frame durations after coming up the pop-up is still up, with frame number 8:
// that frame must draw nothing rather than read past the sequence.
TEST_F(Mole, FrameEightIsStillUpAndShowsNothing) {
  // In this range, subtracting 1.0 from the play time loses nothing, and 0.125 is exact in binary,
  // so 1.0 / 0.125 gives exactly frame 8.
  Advance(2.5);  // play times from 2 to 4 leave whole seconds exact
  const double now = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
  ASSERT_GE(now, 2.0);
  ASSERT_LT(now, 4.0);
  Schedule({{1, MOLE_KIND_MOLE, now - 1.0}}, 0.125);
  MINIGAME_019_Process(P(), nullptr);
  EXPECT_EQ(Popup(0).state, MOLE_POPUP_UP);
  EXPECT_EQ(Popup(0).frame, 8);
  EXPECT_EQ(MINIGAME_019_UpCell(Popup(0).frame), kMoleNoCell);
  MINIGAME_019_Draw(P(), nullptr);
}

TEST_F(Mole, WithoutGameDataNothingHappens) {
  // No round was generated or scheduled, so both the tap and the frame run with null game data.
  Hit(4);
  MINIGAME_019_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_019_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
