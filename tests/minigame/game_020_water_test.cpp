// Water's own rules, driven through its operations with glasses the test fills.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Minigames/Minigame020.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Drives the water game through its own operations, with glasses whose line and surface height
// each test chooses. Y grows downwards, so rising water has a negative speed and a smaller y means
// a fuller glass. The tests check the generated values against a replayed draw, let a glass run
// full, stop the water with a tap at chosen heights, and check which part of the fill picture is
// shown. Sounds, the success flag, the key stamp and the stored result together show whether a tap
// counted.
constexpr int kSoundPouring = 57;
constexpr int kSoundRight = 58;
constexpr int kSoundWrong = 59;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr int kFillSide = 75;

class Water : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240620u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // seats player 0 on the left board
    MINIGAME_BASE_GAMEID_Set(20);
    // Unlike a round that starts won, this one stays lost until a good stop, so the flag must
    // begin at zero.
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_020_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Empties the sound list, so later checks see only what the test itself causes.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  // Null until a round has been generated or laid out, so tests that read through it do one of
  // those first.
  MINIGAME_020_GAMEDATA* Data() { return static_cast<MINIGAME_020_GAMEDATA*>(MINIGAME_020_GetGameData(P(), nullptr)); }

  // A glass with its line at lineY whose surface stands at surfaceY (rising at `speed`).
  void Lay(int lineY, double surfaceY, double speed = 0.0, int level = 1) {
    MINIGAME_020_GAMEDATA block{};
    block.level = level;
    block.lineY = lineY;
    // The values after the surface's x and y are its horizontal and vertical speed. Level 1 pours
    // at -40 points a second; the default of 0 keeps the surface where it was put.
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.surface, kWaterSurfaceX, surfaceY, 0.0, speed, 0.0, 0.0, 0.0);
    ASSERT_EQ(MINIGAME_020_SetGameData(P(), &block), 0);
  }
  // Here y is a screen position with the board's top already included; the default point lies well
  // inside the left board.
  void Tap(int x = 120, int y = kBoardTop + 150) {
    BeginTouchAt(x, y);
    MINIGAME_020_Touch(P(), nullptr);
  }
  // Each step advances the clock and then processes, so the water is moved to the new time.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_020_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

// ---- Data generation ----------------------------------------------------------------------

TEST_F(Water, GenerationPoursFasterByLevelAndDrawsTheLineOver166To216) {
  for (int level = 1; level <= 5; ++level) {
    std::set<int> lines;
    FixLevel(level);
    for (unsigned seed = 1; seed <= 2000; ++seed) {
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_020_GenerateGameData(P(), nullptr), 0);
      const MINIGAME_020_GAMEDATA* data = Data();
      // Restarting the stream makes the next draw the first one the game made. A draw taken before
      // the line would break the match.
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(data->lineY, VemoRandom_GetRandom(166, 216)) << "the line is the round's only draw";
      lines.insert(data->lineY);
      ASSERT_EQ(data->level, level);
      ASSERT_EQ(data->result, WATER_RESULT_POURING);
      ASSERT_EQ(data->stopped, 0);
      ASSERT_EQ(data->surface.startX, 82.0);
      ASSERT_EQ(data->surface.currentY, 245.0);
      // Level 1 gives -40 and level 5 gives -80 points a second.
      ASSERT_EQ(data->surface.speedY, -(10.0 * level + 30.0));
      ASSERT_EQ(data->surface.startTime, 0.0);
    }
    TRUMBELOX_MINIALBUM_Reset();
    // With 51 possible lines and 2000 seeds, both ends must turn up, which shows that the range
    // includes them.
    EXPECT_EQ(*lines.begin(), 166);
    EXPECT_EQ(*lines.rbegin(), 216);
    EXPECT_EQ(*MINIGAME_020_GetGameDataSize(P(), nullptr), 104);
    EXPECT_EQ(*MINIGAME_020_GetGameLevel(P(), nullptr), level);
    EXPECT_EQ(*MINIGAME_020_GetGameTime(P(), nullptr), 3.0);
    EXPECT_FALSE(Success()) << "only a good stop wins";
  }
}

// ---- Pouring ------------------------------------------------------------------------------

// Untouched, the glass fills to the brim after 78 / (10 x level + 30) seconds and the round is
// lost; the pouring sound starts with the first frame, once.
TEST_F(Water, AnUntouchedGlassFillsToTheBrimAndLoses) {
  struct Case {
    int level;
    double brimSeconds;
  };
  for (const Case c : {Case{1, 1.95}, Case{5, 0.975}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // Both cases share one fixture, so the round and its clock are started afresh for the second.
    ASSERT_EQ(MINIGAME_020_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    Lay(200, 245.0, -(10.0 * c.level + 30.0), c.level);
    Frames(1);
    EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundPouring});
    // Stops shortly before the brim. For level 5, 0.975 x 60 is 58.5, cut to 58, less 2 is 56;
    // with the first frame that makes 57 frames, or 76 points risen, leaving the surface near 169.
    // The four frames that follow carry it past 167.
    const int framesBefore = static_cast<int>(c.brimSeconds * 60) - 2;
    Frames(framesBefore);
    EXPECT_EQ(Data()->result, WATER_RESULT_POURING);
    EXPECT_GT(Data()->surface.currentY, 167.0);
    Frames(4);
    EXPECT_EQ(Data()->result, WATER_RESULT_BAD);
    EXPECT_LE(Data()->surface.currentY, 167.0);
    // The last step may overshoot 167 by part of a frame's rise, so the surface is compared with
    // where it ended, not with the brim itself.
    const double stopped = Data()->surface.currentY;
    Frames(10);
    EXPECT_EQ(Data()->surface.currentY, stopped) << "a full glass rises no more";
    EXPECT_TRUE(TakeSounds().empty());
    Tap();
    EXPECT_TRUE(TakeSounds().empty()) << "a tap after the brim does nothing";
    // Still 0, which tells a glass that ran full from one stopped badly by a tap, although both
    // have the bad result.
    EXPECT_EQ(Data()->stopped, 0);
    EXPECT_FALSE(Success());
  }
}

// ---- The tap ------------------------------------------------------------------------------

struct StopCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  int lineY;
  double surfaceY;
  bool wins;
};
std::ostream& operator<<(std::ostream& out, const StopCase& r) { return out << r.name; }
class WaterStops : public Water, public ::testing::WithParamInterface<StopCase> {};

// The stop wins when the surface is at the line or less than 13 points below it. With the line at
// 200, 200.0 and 212.9 win, while 199.9 and 213.0 lose.
TEST_P(WaterStops, WinInsideTheBandFromTheLineDown) {
  const StopCase c = GetParam();
  Lay(c.lineY, c.surfaceY);
  // The first frame plays the pouring sound; it is taken away here so that only the tap's sound
  // remains to be compared.
  Frames(1);
  TakeSounds();
  Advance(kFrame);
  Tap();
  EXPECT_EQ(TakeSounds(), std::vector<int>{c.wins ? kSoundRight : kSoundWrong});
  EXPECT_EQ(Success(), c.wins);
  EXPECT_EQ(Data()->result, c.wins ? WATER_RESULT_GOOD : WATER_RESULT_BAD);
  EXPECT_EQ(Data()->stopped, 1);
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
  const double at = Data()->surface.currentY;
  // The glass was laid with no speed, so standing still would prove nothing. At -40 points a
  // second, ten processed frames would lift it by almost 7 points.
  Data()->surface.speedY = -40.0;
  Frames(10);
  EXPECT_EQ(Data()->surface.currentY, at) << "the water stands still once stopped";
  Tap();
  EXPECT_TRUE(TakeSounds().empty()) << "only one stop";
}
// The last case puts the line at its highest, 166, and stops at 168: two points below the line and
// just short of a full glass.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, WaterStops,
    ::testing::Values(StopCase{"AtTheLine", 200, 200.0, true}, StopCase{"TwelveBelow", 200, 212.9, true},
                      StopCase{"ThirteenBelow", 200, 213.0, false}, StopCase{"JustAbove", 200, 199.9, false},
                      StopCase{"FarBelow", 200, 240.0, false}, StopCase{"TopLineAtTheBrim", 166, 168.0, true}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(Water, OnlyAFreshTouchOnItsOwnBoardStopsTheWater) {
  // Five points below the line is a winning place, so a tap counted by mistake would show in the
  // sound, the stop flag and the stamp.
  Lay(200, 205.0);
  Tap(360, kBoardTop + 150);  // the other half
  Tap(120, 10);               // the bar above the board
  // Raw touches measure y from the bottom of the window, so a distance from the top is taken off
  // its height.
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - 150.0f));
  // The finger moves before the game looks at it, so the touch is no longer a fresh press, though
  // it lies on the right board.
  VemoTouch_Moved(ZrTemplatePoint2D<float>(150.0f, height - 150.0f));
  MINIGAME_020_Touch(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->stopped, 0);
  EXPECT_EQ(KeyStamp(), 0.0);
}

// ---- The water's picture ------------------------------------------------------------------

// The water shows the fill picture from its bottom up to the surface. The surface rises 78
// points, three more than the picture is high: near the brim the source must stay inside the
// 75 x 75 picture (the plain "risen points from the bottom" would read from y -3, 78 high).
TEST_F(Water, TheWaterReadsOnlyInsideItsFillPicture) {
  // Quarter steps are exact in binary, so the loop really reaches 166, where the water has risen
  // 79 points.
  for (double y = 245.0; y >= 166.0; y -= 0.25) {
    SCOPED_TRACE("surface at " + std::to_string(y));
    const VemoRect source = MINIGAME_020_FillSource(245.0, y);
    // The surface is cut to a whole point first: at 200.5 it counts as 200, which makes 45 points
    // risen.
    const int risen = 245 - static_cast<int>(y);
    EXPECT_EQ(source.x, 0);
    EXPECT_EQ(source.width, kFillSide);
    EXPECT_GE(source.y, 0);
    // At 167 the water has risen 78 points, but the height stays at 75 and the source starts at y
    // 0.
    EXPECT_EQ(source.height, std::min(risen, kFillSide));
    EXPECT_EQ(source.y + source.height, kFillSide) << "shown from the picture's bottom";
  }
}

TEST_F(Water, WithoutGameDataNothingHappens) {
  // No glass was generated or laid out, so the tap and the frame both meet null game data.
  Tap();
  MINIGAME_020_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_020_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
