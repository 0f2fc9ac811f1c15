// Samurai's own rules, driven through its operations with gauges the test sets.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame003.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Plays Samurai for player 0: a gauge sweeps up and down, and a tap wins if the gauge stands at or
// over the level's line. Lay sets a gauge at a chosen height through the game's data setter,
// Strike taps through its touch handler, and Frames moves the clock and then runs its per-frame
// handler. Positions follow from a start value and the time the current state began, so the two
// must be set together. Results are read from the data block, the success flag, the key stamp and
// the sounds played since the last check.
constexpr int kSoundCut = 19;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Samurai : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240613u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(3);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    // If this assertion fails, the framework skips the test body, so no test runs on a game that
    // did not initialize.
    ASSERT_EQ(MINIGAME_003_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Drops sounds from the set-up, so each list compared later holds what the test itself caused.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_003_GAMEDATA* Data() { return static_cast<MINIGAME_003_GAMEDATA*>(MINIGAME_003_GetGameData(P(), nullptr)); }
  // A gauge standing at `value`, starting to rise from there now.
  void Lay(double value, int level = 1, int state = SAMURAI_RISING) {
    MINIGAME_003_GAMEDATA block{};
    block.level = level;
    block.state = state;
    // Movement is measured from this time. Were it left at zero, a gauge laid later in a round
    // would jump by the distance covered since the round began.
    block.stateTime = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
    block.startValue = block.value = value;
    block.speed = kSamuraiGaugeSpeed;
    // The line rises by 10 a level, from 150 at level 1 to 190 at level 5.
    block.successLine = MINIGAME_003_LEVEL_Get(level).successLine;
    ASSERT_EQ(MINIGAME_003_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_003_Touch(P(), nullptr);
  }
  void Strike() { PressAt(120, kBoardTop + 200); }
  void Frames(int count) {
    // At 420 points a second a frame moves the gauge 7 points.
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_003_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  double line;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class SamuraiLevels : public Samurai, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(SamuraiLevels, GenerateAnEmptyRisingGaugeAndTheLevelsLineWithoutDrawing) {
  const LevelRow row = GetParam();
  FixLevel(row.level);
  ZrRandom::SharedObject()->Randomize(77u);
  ASSERT_EQ(MINIGAME_003_GenerateGameData(P(), nullptr), 0);
  // After generating, the next number must equal the first one the same seed gives. Had the
  // generator drawn something, this would be the second number or a later one. The wide range
  // makes a match by luck about one in a million.
  const int next = VemoRandom_GetRandom(0, 1000000);
  ZrRandom::SharedObject()->Randomize(77u);
  EXPECT_EQ(VemoRandom_GetRandom(0, 1000000), next) << "no random number is drawn";
  const MINIGAME_003_GAMEDATA* data = Data();
  ASSERT_EQ(*MINIGAME_003_GetGameDataSize(P(), nullptr), kSamuraiGameDataBytes);
  EXPECT_EQ(data->level, row.level);
  EXPECT_EQ(*MINIGAME_003_GetGameLevel(P(), nullptr), row.level);
  EXPECT_EQ(data->state, SAMURAI_RISING);
  EXPECT_EQ(data->value, 0.0);
  EXPECT_EQ(data->startValue, 0.0);
  // Zero is the start of the round's play time, so the gauge rises from the first frame.
  EXPECT_EQ(data->stateTime, 0.0);
  EXPECT_EQ(data->speed, 420.0);
  EXPECT_EQ(data->successLine, row.line);
  EXPECT_DOUBLE_EQ(*MINIGAME_003_GetGameTime(P(), nullptr), 2.0);
  // The backup has to match byte for byte, not just in the fields checked above.
  EXPECT_EQ(std::memcmp(data, MINIGAME_003_GetGameDataBackup(P(), nullptr), kSamuraiGameDataBytes), 0);
  EXPECT_FALSE(Success());
}
INSTANTIATE_TEST_SUITE_P(Levels, SamuraiLevels,
                         ::testing::Values(LevelRow{1, 150.0}, LevelRow{2, 160.0}, LevelRow{3, 170.0},
                                           LevelRow{4, 180.0}, LevelRow{5, 190.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// At every level, a round struck at any frame of its two seconds keeps the gauge within its
// 210 points, and a strike wins exactly when the gauge stood at or over the line.
TEST_F(Samurai, EveryStrikeOfARoundKeepsTheGaugeInItsFrame) {
  for (int level = 1; level <= 5; ++level) {
    // The limit of 2 seconds is 120 frames, so with five levels this plays 600 rounds, one for
    // each possible striking frame.
    for (int strikeAt = 0; strikeAt < 120; ++strikeAt) {
      SCOPED_TRACE("level " + std::to_string(level) + " frame " + std::to_string(strikeAt));
      FixLevel(level);
      ASSERT_EQ(MINIGAME_003_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      // A cut in the round before leaves the success flag set, and the clock stands at that
      // round's end; both have to be reset before the next one.
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      MINIGAME_TIMEMANAGER_Start();
      for (int f = 0; f < 120; ++f) {
        if (f == strikeAt) {
          // The height is read before the tap, as the last frame left it. A strike at frame 0
          // meets an empty gauge and misses.
          const double value = Data()->value;
          Strike();
          ASSERT_EQ(Success(), value >= Data()->successLine);
        }
        // The round is played to its end after the strike, so the frozen gauge, and the fall that
        // follows a miss, are held to the limits as well.
        Frames(1);
        ASSERT_GE(Data()->value, 0.0);
        ASSERT_LE(Data()->value, 210.0);
      }
    }
  }
}

// ---- The gauge ----------------------------------------------------------------------------

TEST_F(Samurai, TheGaugeSweepsUpTo210AndDownTo1) {
  // Starting at 0.5 puts frame 29 at 203.5 and frame 30 at 210.5, clearly past the top. From 0 the
  // thirtieth frame would land on 210 itself, where rounding could decide.
  Lay(0.5);
  Frames(29);  // 7 points a frame
  EXPECT_EQ(Data()->state, SAMURAI_RISING);
  EXPECT_NEAR(Data()->value, 203.5, 0.01);
  Frames(1);
  EXPECT_EQ(Data()->state, SAMURAI_FALLING);
  // The half point of overshoot is dropped: the gauge is set to 210 and the fall starts from
  // there.
  EXPECT_EQ(Data()->value, 210.0);
  EXPECT_EQ(Data()->startValue, 210.0);
  EXPECT_DOUBLE_EQ(Data()->stateTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  Frames(29);
  EXPECT_EQ(Data()->state, SAMURAI_FALLING);
  EXPECT_NEAR(Data()->value, 7.0, 0.01);
  // One more step down would give 0, but the turn comes at 1, so a gauge that has swept once
  // starts its next rise there and not at the 0 of a new round.
  Frames(1);
  EXPECT_EQ(Data()->state, SAMURAI_RISING);
  EXPECT_EQ(Data()->value, 1.0);
}

// ---- Strikes ------------------------------------------------------------------------------

struct StrikeCase {
  const char* name;
  int level;
  double value;
  bool cut;
};
std::ostream& operator<<(std::ostream& out, const StrikeCase& r) { return out << r.name; }
class SamuraiStrikes : public Samurai, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(SamuraiStrikes, CutAtOrOverTheLineMissUnderIt) {
  const StrikeCase c = GetParam();
  Lay(c.value, c.level);
  Strike();
  // The key stamp uses the general clock, while the state time below uses the play time of the
  // round.
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
  EXPECT_EQ(Success(), c.cut);
  EXPECT_EQ(Data()->state, c.cut ? SAMURAI_CUT : SAMURAI_MISSED);
  EXPECT_DOUBLE_EQ(Data()->stateTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  // A miss makes no sound, so its expected list is empty.
  EXPECT_EQ(TakeSounds(), c.cut ? std::vector<int>{kSoundCut} : std::vector<int>{});
}
INSTANTIATE_TEST_SUITE_P(
    Values, SamuraiStrikes,
    ::testing::Values(StrikeCase{"OnTheLine", 1, 150.0, true}, StrikeCase{"JustUnder", 1, 149.99, false},
                      StrikeCase{"Full", 1, 210.0, true}, StrikeCase{"Empty", 1, 0.0, false},
                      StrikeCase{"OnTheTopLevelsLine", 5, 190.0, true},
                      StrikeCase{"UnderTheTopLevelsLine", 5, 189.0, false}),
    [](const ::testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.name); });

TEST_F(Samurai, AMissFreezesTheGaugeForASecondThenItFallsOnAndCanStillCut) {
  Lay(100.0);
  Strike();
  ASSERT_EQ(Data()->state, SAMURAI_MISSED);
  const double stamp = KeyStamp();
  Frames(30);
  // Half a second into the freeze. If this tap counted, it would renew the stamp.
  Strike();  // during the freeze
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_EQ(Data()->state, SAMURAI_MISSED);
  EXPECT_EQ(Data()->value, 100.0);
  // 59 frames after the miss the gauge is still frozen; the two frames that follow pass the full
  // second and avoid a check at exactly 60.
  Frames(29);
  EXPECT_EQ(Data()->state, SAMURAI_MISSED);
  Frames(2);  // a second has passed
  EXPECT_EQ(Data()->state, SAMURAI_FALLING);
  // The fall resumes from the frozen height, and its time starts at the frame that ended the
  // freeze, so one frame later the gauge is at 93 and has not skipped ahead.
  EXPECT_EQ(Data()->startValue, 100.0);
  Frames(1);
  EXPECT_NEAR(Data()->value, 93.0, 0.01);
  while (Data()->value < 160.0) Frames(1);  // down, then up past the line
  // The gauge has turned at 1 and climbed 23 frames of 7 points, to about 162, which is over the
  // level 1 line of 150.
  Strike();
  EXPECT_TRUE(Success());
  // The list covers the whole test, so the miss and the ignored tap are shown to be silent.
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundCut});
}

TEST_F(Samurai, AfterTheCutNothingMovesAndTapsAreIgnored) {
  Lay(200.0);
  Strike();
  ASSERT_EQ(Data()->state, SAMURAI_CUT);
  const double stamp = KeyStamp();
  // A cut gauge at 200 would have reached the top and turned within these 30 frames if it still
  // moved.
  Frames(30);
  Strike();
  EXPECT_EQ(KeyStamp(), stamp);
  EXPECT_EQ(Data()->value, 200.0);
  EXPECT_EQ(Data()->state, SAMURAI_CUT);
  EXPECT_TRUE(Success());
}

TEST_F(Samurai, OnlyAFreshTouchOnItsOwnBoardStrikes) {
  // At 200 the gauge is over the line, so a tap wrongly accepted would cut and show up in the
  // state and in the success flag.
  Lay(200.0);
  PressAt(360, kBoardTop + 150);  // the other half
  PressAt(120, 10);               // the top bar
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(100.0f, height - 150.0f));
  // The touch has already moved when the handler sees it, so it is no longer fresh although it
  // lies on the right board.
  VemoTouch_Moved(ZrTemplatePoint2D<float>(130.0f, height - 150.0f));
  MINIGAME_003_Touch(P(), nullptr);
  EXPECT_EQ(Data()->state, SAMURAI_RISING);
  EXPECT_FALSE(Success());
  EXPECT_EQ(KeyStamp(), 0.0);
}

TEST_F(Samurai, WithoutGameDataNothingHappens) {
  // No gauge has been laid, so the tap and the frame both meet a null data pointer.
  Strike();
  MINIGAME_003_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_003_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
