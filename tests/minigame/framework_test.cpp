// The framework's own pieces: the base record's accessors and board geometry, the clocks, the
// physics object and the key manager.
#include <cstring>
#include <string>

#include "Minigame/MinigameCommon.h"
#include "Vemo/VemoTouch.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

using FrameworkTest = MinigameBench;

// ---- Base record --------------------------------------------------------------------------

struct HandCase {
  int mode;
  // Set before the mode, and it matters with one player: in mode 0, option 1 gives hands 1 and 0,
  // while mode 1 gives 0 and 1 for either option.
  int handOption;
  int hand0;
  int hand1;
};
void PrintTo(const HandCase& c, std::ostream* os) {
  *os << "mode " << c.mode << ", hand option " << c.handOption;
}
class PlayModeHands : public MinigameBench, public ::testing::WithParamInterface<HandCase> {};

TEST_P(PlayModeHands, GiveEachRecordItsIndexAndBoardSide) {
  const HandCase c = GetParam();
  TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(c.handOption);
  // A wrong index is planted before the mode is set, so the 0 expected below has to come from
  // MINIGAME_BASE_PLAYMODE_Set and not from what the record held before.
  MINIGAME_BASE_PLAYERINFO_Get(0)->index = 7;
  MINIGAME_BASE_PLAYMODE_Set(c.mode);
  EXPECT_EQ(MINIGAME_BASE_PLAYMODE_Get(), c.mode);
  EXPECT_EQ(MINIGAME_BASE_PLAYERINFO_Get(0)->index, 0);
  EXPECT_EQ(MINIGAME_BASE_PLAYERINFO_Get(1)->index, 1);
  EXPECT_EQ(MINIGAME_BASE_PLAYER_HAND_Get(0), c.hand0);
  EXPECT_EQ(MINIGAME_BASE_PLAYER_HAND_Get(1), c.hand1);
}
INSTANTIATE_TEST_SUITE_P(Modes, PlayModeHands,
                         ::testing::Values(HandCase{0, 0, 0, 1}, HandCase{0, 1, 1, 0},  // one player: by the option
                                           HandCase{1, 0, 0, 1}, HandCase{1, 1, 0, 1}));  // two players: fixed

TEST_F(FrameworkTest, BoardsSitBelowTheTopBarAndTransformsRoundTrip) {
  struct Case {
    int hand;
    double left;
  };
  for (const Case c : {Case{0, 0.0}, Case{1, 240.0}}) {
    MINIGAME_PLAYERINFO player{};
    player.hand = c.hand;
    // The start values differ from the expected offsets (0 or 240, and 23), so an output that is
    // left unwritten fails the check.
    double x = -1.0;
    double y = -1.0;
    MINIGAME_BASE_GetOffset(&player, &x, &y);
    EXPECT_EQ(x, c.left);
    EXPECT_EQ(y, 23.0);
    // Both values and their sums with the whole-number offsets are exact in binary, which is why
    // EXPECT_EQ can be used. On the right board 17.5 + 240 gives 257.5, 201.25 + 23 gives 224.25,
    // and the way back restores the pair.
    double px = 17.5;
    double py = 201.25;
    MINIGAME_BASE_TRANSFORM_BoardToAbsolute(&player, &px, &py);
    EXPECT_EQ(px, 17.5 + c.left);
    EXPECT_EQ(py, 224.25);
    MINIGAME_BASE_TRANSFORM_AbsoluteToBoard(&player, &px, &py);
    EXPECT_EQ(px, 17.5);
    EXPECT_EQ(py, 201.25);
  }
  MINIGAME_PLAYERINFO odd{};
  odd.hand = 2;
  double x = 5.0;
  double y = 6.0;
  // The transform works on the same x and y that GetOffset was given, so the check at the end
  // covers both calls.
  MINIGAME_BASE_GetOffset(&odd, &x, &y);
  MINIGAME_BASE_TRANSFORM_BoardToAbsolute(&odd, &x, &y);
  EXPECT_EQ(x, 5.0) << "an unknown hand leaves the point alone";
  EXPECT_EQ(y, 6.0);
}

TEST_F(FrameworkTest, ScoresAndRoundsStopAtTheirCaps) {
  MINIGAME_BASE_PLAYER_SCORE_Set(0, 9999990);
  // The plain sum would be 10000040, which is cut back to the cap of 9999999.
  MINIGAME_BASE_PLAYER_SCORE_Increase(0, 50);
  EXPECT_EQ(MINIGAME_BASE_PLAYER_SCORE_Get(0), 9999999);
  MINIGAME_BASE_PLAYER_SCORE_Set(1, 9999999);
  // The plain sum is 2157483646, above the 32-bit int maximum of 2147483647. Adding first and
  // comparing afterwards would overflow, so the cap must be worked out another way.
  MINIGAME_BASE_PLAYER_SCORE_Increase(1, 2147483647);
  EXPECT_EQ(MINIGAME_BASE_PLAYER_SCORE_Get(1), 9999999) << "no wrap-around on a huge amount";
  MINIGAME_BASE_ROUND_Reset();
  // More steps than the cap allows, so the last ones have to leave the counter at 999.
  for (int i = 0; i < 1005; ++i) MINIGAME_BASE_ROUND_Increase();
  EXPECT_EQ(MINIGAME_BASE_ROUND_Get(), 999);
}

TEST_F(FrameworkTest, ANicknameIsCutToItsField) {
  const std::string longName(40, 'n');
  MINIGAME_BASE_PLAYER_NICKNAME_Set(1, longName.c_str());
  // Of 40 characters 31 are kept and a terminating zero follows; building the std::string depends
  // on that zero to find the end.
  EXPECT_EQ(std::string(MINIGAME_BASE_PLAYER_NICKNAME_Get(1)), std::string(31, 'n'));
  EXPECT_EQ(MINIGAME_BASE_PLAYERINFO_Get(1)->score, MINIGAME_BASE_PLAYER_SCORE_Get(1)) << "the next field is intact";
  MINIGAME_BASE_PLAYER_NICKNAME_Set(0, "Lee");
  EXPECT_STREQ(MINIGAME_BASE_PLAYER_NICKNAME_Get(0), "Lee");
}

// Every row holds its minigame; a GAMEID outside the table is refused and the bound row stays.
TEST_F(FrameworkTest, EveryRowIsBuiltAndOnlyTableRowsAreBound) {
  for (int id = 0; id < kMinigameCount; ++id) EXPECT_TRUE(MINIGAME_TABLE_IsBuilt(id)) << "GAMEID " << id;
  // A valid row is bound first so that the refusals below have a known state to preserve.
  MINIGAME_BASE_GAMEID_Set(0);
  // The two nearest ids outside the table: one below the first row and one past the last.
  for (int outside : {-1, kMinigameCount}) {
    EXPECT_FALSE(MINIGAME_TABLE_IsBuilt(outside));
    MINIGAME_BASE_GAMEID_Set(outside);
    EXPECT_EQ(MINIGAME_BASE_GAMEID_Get(), 0) << "GAMEID " << outside << " is refused and the bound row stays";
    // The id alone could stay 0 while the functions were swapped, so the bound function pointer is
    // compared with row 0 as well.
    EXPECT_EQ(MINIGAME_BASE_Get()->operations.Initialize, minigame_table[0].Initialize);
  }
}

TEST_F(FrameworkTest, AnswerButtonsAreTestedOnThePlayersOwnBoard) {
  MINIGAME_PLAYERINFO right{};
  right.hand = kMinigameHandRight;
  const float height = engine::Director::shared()->getWinSize().height;
  struct Case {
    int x;
    int y;
    int button;
  };
  // Four buttons; points in screen coordinates on the right-hand board (left 240, top 23).
  for (const Case c : {Case{240 + 11, 23 + 122, 0}, Case{240 + 124 + 104, 23 + 122 + 53, 1}, Case{240 + 11, 23 + 178, 2},
                       Case{240 + 130, 23 + 200, 3}, Case{11, 23 + 122, -1}, Case{240 + 117, 23 + 130, -1}}) {
    // The cases count y downward from the top of the screen, while the touch layer counts it
    // upward from the bottom, hence height minus y.
    VemoTouch_Begin(ZrTemplatePoint2D<float>(static_cast<float>(c.x), height - static_cast<float>(c.y)));
    // -1 stands for no button. The point at x 11 has the board position of button 0 but lies on
    // the left board, so the right-hand player must not react to it.
    EXPECT_EQ(MINIGAME_COMMON_TouchButton(&right, 4, kMinigameAnswerButtons4), c.button) << c.x << "," << c.y;
    EXPECT_TRUE(MINIGAME_COMMON_TouchJustBegan());
    // Being on the board is a separate question from hitting a button: x 240 + 117 is on the board
    // although it belongs to no button.
    EXPECT_EQ(MINIGAME_COMMON_TouchOnBoard(&right), c.x >= 240);
  }
  // The last Begin has no matching end, so the touch state is set up afresh before another test
  // runs.
  VemoTouch_Initalize();
}

// ---- Time manager -------------------------------------------------------------------------

TEST_F(FrameworkTest, ThePlayClockStartsAtZeroAndPausingHoldsOnlyTheRunningTime) {
  // Two clocks are followed here. Play time is 1.0 + 2.0 + 0.5 = 3.5 at the end, while runningTime
  // leaves out the paused 2.0 and ends at 1.5.
  MINIGAME_TIMEMANAGER_Start();
  EXPECT_EQ(MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(), 0.0);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_GetInterval(0.0), 0.0);
  Advance(1.0);
  MINIGAME_TIMEMANAGER_Update();
  const double running = MINIGAME_TIMEMANAGER_Get()->runningTime;
  EXPECT_NEAR(running, 1.0, 1e-4);
  MINIGAME_TIMEMANAGER_Pause();
  Advance(2.0);
  // Updating during the pause matters: the two seconds must be dropped both now and at the first
  // update after Resume.
  MINIGAME_TIMEMANAGER_Update();
  EXPECT_EQ(MINIGAME_TIMEMANAGER_Get()->runningTime, running) << "an update while paused changes nothing";
  EXPECT_NEAR(MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(), 3.0, 1e-4) << "the play clock is not held back";
  MINIGAME_TIMEMANAGER_Resume();
  Advance(0.5);
  MINIGAME_TIMEMANAGER_Update();
  EXPECT_NEAR(MINIGAME_TIMEMANAGER_Get()->runningTime, 1.5, 1e-4);
  // The interval is taken from the play clock, 3.5 - 1.0 = 2.5; taken from runningTime it would be
  // 0.5.
  EXPECT_NEAR(MINIGAME_TIMEMANAGER_GetInterval(1.0), 2.5, 1e-4);
}

TEST_F(FrameworkTest, TheRoundFlowClockCountsFromTheLastStateChange) {
  MINIGAME_TIMEMANAGER_LASTTIME_Update();
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTTIME_GetInterval(), 0.0);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTTIME_Get(), VemoTime_GetCurrentTime());
  Advance(0.25);
  EXPECT_NEAR(MINIGAME_TIMEMANAGER_LASTTIME_GetInterval(), 0.25, 1e-4);
  // Moving the start two seconds into the past makes both clocks read 2.0, with no
  // MINIGAME_TIMEMANAGER_Update in between.
  MINIGAME_TIMEMANAGER_SetStartAbsoluteTime(VemoTime_GetCurrentTime() - 2.0);
  EXPECT_NEAR(MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(), 2.0, 1e-9);
  EXPECT_NEAR(MINIGAME_TIMEMANAGER_Get()->runningTime, 2.0, 1e-9);
}

TEST_F(FrameworkTest, ARepeatSlotAcceptsOneActionPerInterval) {
  MINIGAME_TIMEMANAGER_LASTACTION_Start(1, 0.5);
  Advance(kFrame);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTACTION_GetAvailable(1), 1) << "available from the start";
  // An accepted Update uses the slot up, so the second one at the same instant returns 0.
  // GetAvailable just asks and leaves the slot as it was.
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTACTION_Update(1), 1);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTACTION_Update(1), 0);
  Advance(0.45);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTACTION_GetAvailable(1), 0);
  // A refused Update must not restart the wait: 0.1 s later, 0.55 s after the accepted action, the
  // slot is open again.
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTACTION_Update(1), 0);
  Advance(0.1);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTACTION_GetAvailable(1), 1);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTACTION_Update(1), 1);
  MINIGAME_TIMEMANAGER_LASTACTION_Stop(1);
  // Twice the slot's interval passes, so the refusal below is due to Stop and not to the wait.
  Advance(1.0);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTACTION_GetAvailable(1), 0) << "a stopped slot accepts nothing";
  EXPECT_EQ(MINIGAME_TIMEMANAGER_LASTACTION_Update(1), 0);
}

// ---- Physics object -----------------------------------------------------------------------

class PhysicsTest : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    // Start times of physics objects are on the play clock, so it has to run from zero before a
    // test calls START_Set with 0.0 or 1.0.
    MINIGAME_TIMEMANAGER_Start();
  }
  // Zeroed, so the limit and box tests can set a position directly without starting a path.
  MINIGAME_PHYSICS_OBJECT obj{};
};

TEST_F(PhysicsTest, FollowsItsPathWithTheFullGravityTerm) {
  // The arguments are start x and y, speed x and y, gravity x and y, and start time. After 0.5 s x
  // is 10 + 100 * 0.5 = 60 and y is 200 * 0.25 = 50; with half the gravity term y would be 25.
  MINIGAME_PHYSICS_OBJECT_START_Set(&obj, 10, 0, 100, 0, 0, 200, 0.0);
  Advance(0.5);
  MINIGAME_PHYSICS_OBJECT_Process(&obj);
  EXPECT_NEAR(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&obj), 60.0, 1e-2);
  EXPECT_NEAR(MINIGAME_PHYSICS_OBJECT_GetCurrentY(&obj), 50.0, 1e-2) << "gravity x t^2, not half of it";
  // The interval is start minus current, 10 - 60, so moving right gives a negative value.
  EXPECT_NEAR(MINIGAME_PHYSICS_OBJECT_GetIntervalX(&obj), -50.0, 1e-2);
  EXPECT_NEAR(MINIGAME_PHYSICS_OBJECT_GetIntervalTime(&obj), 0.5, 1e-4);
  MINIGAME_PHYSICS_OBJECT_Stop(&obj);
  Advance(0.5);
  // Had the object still been moving, x would now be 110.
  MINIGAME_PHYSICS_OBJECT_Process(&obj);
  EXPECT_NEAR(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&obj), 60.0, 1e-2) << "a stopped object stays";
  EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetActive(&obj), 0);
}

TEST_F(PhysicsTest, AStartStillAheadMovesLaterAtEveryCall) {
  MINIGAME_PHYSICS_OBJECT_START_Set(&obj, 0, 0, 100, 0, 0, 0, 1.0);
  Advance(0.25);
  // At time 0.25 a start of 1.0 is 0.75 s away, so x is 100 * -0.75 = -75 and the start becomes
  // 1.75.
  MINIGAME_PHYSICS_OBJECT_Process(&obj);
  EXPECT_NEAR(obj.startTime, 1.0 + 0.75, 1e-4) << "the start moves later by the time still to wait";
  EXPECT_NEAR(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&obj), -75.0, 1e-2) << "evaluated at the negative time";
  Advance(0.25);
  MINIGAME_PHYSICS_OBJECT_Process(&obj);
  // The second call measures from the moved start: at time 0.5 the wait is 1.75 - 0.5 = 1.25,
  // which is added again and gives 3.0.
  EXPECT_NEAR(obj.startTime, 1.75 + 1.25, 1e-4);
}

TEST_F(PhysicsTest, ReversingUnderGravityRestartsThePathFromTheCurrentPoint) {
  MINIGAME_PHYSICS_OBJECT_START_Set(&obj, 0, 0, 100, 0, 40, 0, 0.0);
  Advance(1.0);
  MINIGAME_PHYSICS_OBJECT_Process(&obj);
  const double turn = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&obj);
  EXPECT_NEAR(turn, 140.0, 1e-2);
  MINIGAME_PHYSICS_OBJECT_ReverseSpeedX(&obj);
  // The stored start speed changes sign; what gravity has added to the motion by now is not part
  // of it.
  EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetSpeedX(&obj), -100.0);
  EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetStartX(&obj), turn);
  Advance(0.5);
  MINIGAME_PHYSICS_OBJECT_Process(&obj);
  // Time counts from the turn and gravity keeps its sign: 140 + (-100 + 20) * 0.5 = 100.
  EXPECT_NEAR(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&obj), turn + (-100.0 + 40.0 * 0.5) * 0.5, 1e-2);
}

TEST_F(PhysicsTest, LimitsClampOrMirror) {
  struct Case {
    double x;
    bool mirror;
    double expected;
    int hit;
  };
  for (const Case c : {Case{105, false, 100, 1}, Case{105, true, 95, 1}, Case{50, false, 50, 0}, Case{50, true, 50, 0},
                       Case{-4, false, 0, 1}, Case{-4, true, 4, 1}, Case{100, true, 100, 1}}) {
    // The mirror choice is stored in the object and read by ApplyLimitX, so it is set anew for
    // each case.
    MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&obj, c.mirror ? 1 : 0);
    MINIGAME_PHYSICS_OBJECT_SetCurrentX(&obj, c.x);
    // Clamping puts 105 at 100, while mirroring folds the 5 points of overshoot back to 95.
    // Standing exactly on the limit already counts as a hit, though the position does not change.
    EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&obj, 0, 100), c.hit) << c.x;
    EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetCurrentX(&obj), c.expected) << c.x;
  }
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseY(&obj, 1);
  MINIGAME_PHYSICS_OBJECT_SetCurrentY(&obj, 230);
  // The same fold on the other axis: 230 is 30 past 200, so it lands on 170.
  EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_ApplyLimitY(&obj, 20, 200), 1);
  EXPECT_EQ(MINIGAME_PHYSICS_OBJECT_GetCurrentY(&obj), 170);
}

TEST_F(PhysicsTest, ItsBoxIsTruncatedTowardZero) {
  MINIGAME_PHYSICS_OBJECT_SetCurrentX(&obj, 10.9);
  MINIGAME_PHYSICS_OBJECT_SetCurrentY(&obj, -3.7);
  VemoRect rect{};
  MINIGAME_PHYSICS_OBJECT_SetRect(&rect, &obj, 240.0, 23.0, 36.9, 34.2);
  EXPECT_EQ(rect.x, 250);
  // The offset is added before the fraction is cut: 23 - 3.7 = 19.3 gives 19, whereas cutting -3.7
  // to -3 first would give 20.
  EXPECT_EQ(rect.y, 19);
  EXPECT_EQ(rect.width, 36);
  EXPECT_EQ(rect.height, 34);
}

TEST_F(PhysicsTest, ItsBytesCarryNoPointerAndCopyExactly) {
  MINIGAME_PHYSICS_OBJECT_START_Set(&obj, 1, 2, 3, 4, 5, 6, 7);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseY(&obj, 1);
  unsigned char block[kMinigamePhysicsObjectBytes];
  // The checks below pin byte positions, so adding or reordering fields in the object makes them
  // fail.
  std::memcpy(block, &obj, sizeof block);
  EXPECT_EQ(block[0], 1);
  EXPECT_EQ(block[81], 1);
  double speedX = 0;
  // Byte 48 holds the horizontal speed, the third number given to START_Set. Copying the bytes out
  // avoids reading a double through a pointer into a char array.
  std::memcpy(&speedX, block + 8 + 5 * 8, sizeof speedX);
  EXPECT_EQ(speedX, 3.0);
}

// ---- Key manager --------------------------------------------------------------------------

TEST_F(FrameworkTest, KeyStampsArePerPlayerAndKey) {
  MINIGAME_KEYMANAGER_Initialize();
  // The interval is the current time minus the stamp, so a stamp of 0 yields the current time
  // itself.
  EXPECT_EQ(MINIGAME_KEYMANAGER_GetInterval(1, 99), VemoTime_GetCurrentTime()) << "cleared to 0: any wait is long enough";
  MINIGAME_KEYMANAGER_Update(1, 3);
  Advance(0.25);
  EXPECT_NEAR(MINIGAME_KEYMANAGER_GetInterval(1, 3), 0.25, 1e-4);
  EXPECT_EQ(MINIGAME_KEYMANAGER_GetInterval(0, 3), VemoTime_GetCurrentTime());
  // Stamps lie in one array with 100 places per player: player 1, key 3 is 1 * 100 + 3 = 103.
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[103], VemoTime_GetCurrentTime() - MINIGAME_KEYMANAGER_GetInterval(1, 3));
}

}  // namespace
}  // namespace minigame_test
