// Catch stick's own rules, driven through its operations with drops the test sets up.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame012.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundFall = 37;
constexpr int kSoundCatch = 38;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class CatchStick : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    // A fixed seed makes the draws repeat from run to run. Tests that compare particular draws
    // seed again themselves.
    ZrRandom::SharedObject()->Randomize(20240612u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(12);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_012_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_012_GAMEDATA* Data() { return static_cast<MINIGAME_012_GAMEDATA*>(MINIGAME_012_GetGameData(P(), nullptr)); }

  // A level-3 drop (340 points per second) whose top starts at y with a middle of length points.
  void Drop(double y, double length) {
    // Fields not set below stay zero, and the tests then find an open hand and a falling stick.
    // The speed must match the level by hand, because no generation runs here.
    MINIGAME_012_GAMEDATA block{};
    block.level = 3;
    block.startY = block.y = y;
    block.speedY = 340.0;
    block.length = length;
    block.x = block.startX = 110.0;
    ASSERT_EQ(MINIGAME_012_SetGameData(P(), &block), 0);
  }
  // The y is counted from the board's top edge. The default point lies above the grip and still
  // catches, so a grab depends on where the stick is, not on where the board is touched. Neither
  // the clock nor Process runs, so the caller sees the state at the very moment of the touch.
  void Grab(int x = 120, int y = 100) {
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_012_Touch(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_012_Process(P(), nullptr);
    }
  }
  // Frames until the stick's top has passed y.
  void FramesUntilTopBelow(double y) {
    // The top moves 340 / 60, about 5.7 points, a frame, so it can end that far past y. The cap of
    // 600 frames ends the loop for a stick that never gets there, such as a caught one.
    for (int i = 0; i < 600 && Data()->y <= y; ++i) Frames(1);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  double speed;
  int shortest;
  int longest;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class CatchStickLevels : public CatchStick, public ::testing::WithParamInterface<LevelRow> {};

// Over many seeds: the drop's draws stay in range, and the stick always reaches the grip well
// within the limit, so every round can be won.
TEST_P(CatchStickLevels, DropFasterAndShorterAsTheLevelRises) {
  const LevelRow row = GetParam();
  const MINIGAME_012_LEVEL& plan = MINIGAME_012_LEVEL_Get(row.level);
  EXPECT_DOUBLE_EQ(plan.speed, row.speed);
  EXPECT_EQ(plan.shortest, row.shortest);
  EXPECT_EQ(plan.longest, row.longest);
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_012_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_012_GAMEDATA* data = Data();
    ASSERT_EQ(data->level, row.level);
    ASSERT_DOUBLE_EQ(data->speedY, row.speed);
    ASSERT_GE(data->length, row.shortest);
    ASSERT_LE(data->length, row.longest);
    // Turns the start height back into the wait it stands for: at level 1 a top at -290 gives 150
    // / 300 = 0.5 s. The small slack in the bounds absorbs rounding in this division.
    const double delay = (-140.0 - data->y) / row.speed;  // 0.5 to 1.0 s above the board
    ASSERT_GE(delay, 0.5 - 1e-9);
    ASSERT_LE(delay, 1.0 + 1e-9);
    ASSERT_EQ(data->y, data->startY);
    ASSERT_EQ(data->x, 110.0);
    ASSERT_EQ(data->hand, CATCHSTICK_HAND_OPEN);
    ASSERT_EQ(data->stick, CATCHSTICK_STICK_FALLING);
    // The stick leaves the grip's lower edge before the limit.
    const double leaves = (kCatchStickGrip.y + kCatchStickGrip.height - data->y) / row.speed;
    // The slowest case is level 1 with the longest wait: the top starts at -440 and has 629 points
    // to go to 189, which takes about 2.1 s of the 3 s limit.
    ASSERT_LT(leaves, *MINIGAME_012_GetGameTime(P(), nullptr));
  }
  EXPECT_EQ(*MINIGAME_012_GetGameDataSize(P(), nullptr), kCatchStickGameDataBytes);
  EXPECT_EQ(*MINIGAME_012_GetGameLevel(P(), nullptr), row.level);
  EXPECT_DOUBLE_EQ(*MINIGAME_012_GetGameTime(P(), nullptr), 3.0);
  // The flag is still the 0 from SetUp, since 2000 generations ran without a grab. Generation must
  // not set it, unlike in games whose rounds start won.
  EXPECT_FALSE(Success()) << "only a catch wins";
}
INSTANTIATE_TEST_SUITE_P(Levels, CatchStickLevels,
                         ::testing::Values(LevelRow{1, 300, 70, 80}, LevelRow{2, 320, 60, 70}, LevelRow{3, 340, 50, 60},
                                           LevelRow{4, 360, 40, 50}, LevelRow{5, 380, 30, 40}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Both boards see the same drop because the draws come in one order: the delay, then the length.
TEST_F(CatchStick, DrawsTheDelayThenTheLength) {
  FixLevel(2);
  ZrRandom::SharedObject()->Randomize(77u);
  ASSERT_EQ(MINIGAME_012_GenerateGameData(P(), nullptr), 0);
  // Seeding again replays the series, so the two draws below must repeat the generator's own in
  // order and range. Were the length drawn first, both comparisons would be off.
  ZrRandom::SharedObject()->Randomize(77u);
  const int delay = VemoRandom_GetRandom(5, 10);
  const int length = VemoRandom_GetRandom(60, 70);
  // The delay is in tenths of a second: a draw of 7 at 320 points per second puts the top 224
  // points above -140, at -364.
  EXPECT_DOUBLE_EQ(Data()->y, -140.0 - 320.0 * delay / 10.0);
  EXPECT_DOUBLE_EQ(Data()->length, length);
}

// ---- Grabbing -----------------------------------------------------------------------------

TEST_F(CatchStick, AGrabWhileTheStickIsInTheGripCatchesItAndItStays) {
  Drop(-100.0, 50.0);
  FramesUntilTopBelow(120.0);  // the stick spans the grip's top edge
  // Drops the falling sound played on the way down, so that the list after the grab holds the
  // catch alone.
  TakeSounds();
  Grab();
  EXPECT_TRUE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundCatch});
  EXPECT_EQ(Data()->stick, CATCHSTICK_STICK_CAUGHT);
  EXPECT_EQ(Data()->hand, CATCHSTICK_HAND_HOLDING);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  const double y = Data()->y;
  // One second is longer than the 0.8 s after which a missed hand opens, so this also shows that a
  // holding hand does not open by itself.
  Frames(60);
  EXPECT_EQ(Data()->y, y) << "a caught stick does not move";
  EXPECT_EQ(Data()->hand, CATCHSTICK_HAND_HOLDING);
  Grab();
  EXPECT_TRUE(TakeSounds().empty()) << "the hand holds the stick";
}

// The grip spans y 154 to 189; the stick's box is its top, middle and lower end (length + 10).
struct EdgeCase {
  const char* name;
  double top;  // the stick's top at the grab
  bool caught;
};
std::ostream& operator<<(std::ostream& out, const EdgeCase& r) { return out << r.name; }
class CatchStickEdges : public CatchStick, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CatchStickEdges, TheStickMustOverlapTheGrip) {
  const EdgeCase c = GetParam();
  // No frame runs between the placing and the grab, so the edges are exact. With a length of 50
  // the box is 60 tall: from 94 it ends at 154 and merely touches the grip, from 95 it ends at 155
  // and overlaps. At the other side 188 is still inside and 189 is not.
  Drop(c.top, 50.0);
  Grab();
  EXPECT_EQ(Success(), c.caught);
  EXPECT_EQ(Data()->hand, c.caught ? CATCHSTICK_HAND_HOLDING : CATCHSTICK_HAND_MISSED);
}
INSTANTIATE_TEST_SUITE_P(Grabs, CatchStickEdges,
                         ::testing::Values(EdgeCase{"EndJustAboveTheGrip", 94.0, false},
                                           EdgeCase{"EndJustInTheGrip", 95.0, true},
                                           EdgeCase{"TopJustInTheGrip", 188.0, true},
                                           EdgeCase{"TopJustBelowTheGrip", 189.0, false}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST_F(CatchStick, AnEarlyGrabKnocksThePassingStickAwayForGood) {
  Drop(-60.0, 50.0);
  // Six frames bring the top to -26 and the box's end to 34, far above the grip at 154, so the
  // grab misses.
  Frames(6);
  Grab();
  EXPECT_EQ(Data()->hand, CATCHSTICK_HAND_MISSED);
  EXPECT_DOUBLE_EQ(Data()->missTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime()) << "an accepted input";
  // The stick needs about 0.35 s more to reach the grip, well within the 0.8 s in which the missed
  // hand stays closed. That is why it is knocked and does not fall through.
  for (int i = 0; i < 60 && Data()->stick == CATCHSTICK_STICK_FALLING; ++i) Frames(1);
  ASSERT_EQ(Data()->stick, CATCHSTICK_STICK_KNOCKED);
  EXPECT_GE(Data()->y + Data()->length + 20.0, 154.0) << "knocked as its lower end reached the grip";
  // The knock may go to either side, so only the size of the sideways speed is checked.
  EXPECT_GE(std::abs(Data()->speedX), 100.0);
  EXPECT_LE(std::abs(Data()->speedX), 150.0);
  const double knockedAt = Data()->y;
  Frames(3);
  EXPECT_LT(Data()->y, knockedAt) << "it rises first";
  Frames(60);
  EXPECT_GT(Data()->y, knockedAt) << "then falls away";
  EXPECT_EQ(Data()->hand, CATCHSTICK_HAND_OPEN) << "the hand opens 0.8 s after the miss";
  // At 150 the box covers 150 to 210 and overlaps the grip, and the hand is open again. A falling
  // stick would be caught here, so the refusal can come only from its having been knocked.
  Data()->y = 150.0;  // even were it in the grip again
  Grab();
  EXPECT_FALSE(Success());
  EXPECT_EQ(Data()->stick, CATCHSTICK_STICK_KNOCKED);
}

TEST_F(CatchStick, TheHandOpensAfterAMissAndAGrabLaterCanStillCatch) {
  Drop(-300.0, 50.0);
  Grab();
  Frames(47);  // 0.78 s
  EXPECT_EQ(Data()->hand, CATCHSTICK_HAND_MISSED);
  // This grab must not start the wait afresh either: two frames later, at about 0.82 s after the
  // first miss, the hand is expected to be open. The stick's end is then still far above the grip,
  // so no knock disturbs the test.
  Grab();
  EXPECT_EQ(Data()->hand, CATCHSTICK_HAND_MISSED) << "a closed hand takes no grab";
  Frames(2);
  EXPECT_EQ(Data()->hand, CATCHSTICK_HAND_OPEN);
  FramesUntilTopBelow(120.0);
  Grab();
  EXPECT_TRUE(Success());
}

TEST_F(CatchStick, AGrabAfterTheStickHasPassedMissesAndNothingIsLeftToCatch) {
  Drop(-100.0, 50.0);
  // A top beyond 200 is clear of the grip's lower edge at 189, so the closed hand has nothing left
  // to knock.
  FramesUntilTopBelow(200.0);
  Grab();
  EXPECT_FALSE(Success());
  EXPECT_EQ(Data()->stick, CATCHSTICK_STICK_FALLING) << "past the grip: not knocked";
  // Gives the hand time to open, so the second grab is taken by an open hand and fails because the
  // stick is gone.
  Frames(60);
  Grab();
  EXPECT_FALSE(Success());
}

TEST_F(CatchStick, TheFallingSoundPlaysOnceAsTheStickEntersTheBoard) {
  Drop(-100.0, 50.0);
  Frames(1);
  EXPECT_TRUE(TakeSounds().empty());
  // The ninth frame is the first past -50: the top is at -49, and top plus length has just risen
  // above zero, to 1.
  FramesUntilTopBelow(-50.0);  // the lower end has just entered the board
  EXPECT_TRUE(TakeSounds().empty()) << "it is heard from the next frame's look at the stick";
  Frames(1);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundFall});
  // The stick stays below the board's top edge for this whole second, so a sound tied to its
  // position alone would repeat.
  Frames(60);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(CatchStick, OnlyAFreshTouchOnItsOwnBoardGrabs) {
  // The box covers 120 to 180 and overlaps the grip, so any touch wrongly accepted would catch the
  // stick and show up in both checks.
  Drop(120.0, 50.0);
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(360.0f, height - 150.0f));  // the other half
  MINIGAME_012_Touch(P(), nullptr);
  VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - 10.0f));  // the top bar
  MINIGAME_012_Touch(P(), nullptr);
  VemoTouch_Moved(ZrTemplatePoint2D<float>(120.0f, height - 150.0f));
  MINIGAME_012_Touch(P(), nullptr);
  EXPECT_EQ(Data()->hand, CATCHSTICK_HAND_OPEN);
  EXPECT_FALSE(Success());
}

TEST_F(CatchStick, WithoutGameDataNothingHappens) {
  // No Drop came first, so both the touch and the processing meet a player without a block and
  // must return without using it.
  Grab();
  MINIGAME_012_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_012_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
