// Boxing's own rules, driven through its operations with schedules the test writes.
#include <cmath>
#include <string>
#include <vector>

#include "Minigames/Minigame038.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Checks the boxing round: a guard that slides down at scheduled times, and a punch that lands
// only while it is low enough. Schedule writes the lowering times and the speed, Frames and Until
// move the clock and run Process once a frame, and Punch sends a touch without moving the clock. A
// blocked punch puts the round in a waiting state that the next lowering ends. The generator has
// its own test, which reseeds and repeats the draws.
constexpr int kSoundBlocked = 102;
constexpr int kSoundLanded = 103;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr int kSeeds = 2000;
constexpr double kRoundSeconds = 5.0;

class Boxing : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20241230u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(38);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_038_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_038_GAMEDATA* Data() { return static_cast<MINIGAME_038_GAMEDATA*>(MINIGAME_038_GetGameData(P(), nullptr)); }
  MINIGAME_038* Instance() { return MINIGAME_038_Get(0); }
  double GuardY() { return Data()->guard.currentY; }

  // Lowerings at first, first + step, ... at the level's speed.
  void Schedule(double first, double step, int level = 1) {
    MINIGAME_038_GAMEDATA block{};
    block.level = level;
    block.loweringSpeed = 20.0 * level + 40.0;
    // The times rise only if step is positive. With first 0.5 and step 0.3 the tenth entry is 0.5
    // + 9 x 0.3 = 3.2 s.
    for (int k = 0; k < kBoxingLowerings; ++k) block.loweringTimes[k] = first + k * step;
    MINIGAME_PHYSICS_OBJECT_START_Set(&block.guard, kBoxingGuardX, kBoxingGuardRestY, 0.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(MINIGAME_038_SetGameData(P(), &block), 0);
  }
  // The clock moves before Process runs, so each step of the game sees the time at the end of its
  // frame.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_038_Process(P(), nullptr);
    }
  }
  double Now() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }
  // The small margin absorbs the rounding of many added frames; without it a sum just short of
  // playTime would run one frame too many. The loop ends at playTime or less than a frame past it.
  void Until(double playTime) {
    while (Now() < playTime - 1e-9) Frames(1);
  }
  void Punch() {
    // Touches count y from the bottom of the window, while board positions count from the top,
    // hence the subtraction.
    const float height = engine::Director::shared()->getWinSize().height;
    VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - static_cast<float>(kBoardTop + 150)));
    MINIGAME_038_Touch(P(), nullptr);
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// The first lowering 0.5 to 1.0 s in, each next 0.3 to 1.5 s later, in tenths, replayed from the
// same seed; the speed 20 x level + 40; the guard up.
TEST_F(Boxing, GeneratesTheScheduleAtEveryLevel) {
  for (int level = 1; level <= 5; ++level) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      FixLevel(level);
      ASSERT_EQ(MINIGAME_038_GenerateGameData(P(), nullptr), 0);
      TRUMBELOX_MINIALBUM_Reset();
      const MINIGAME_038_GAMEDATA d = *Data();
      ZrRandom::SharedObject()->Randomize(static_cast<unsigned>(seed));
      // The entries are compared exactly, so the replay adds the same tenths in the same order.
      // Summing whole tenths and dividing once could differ in the last bit.
      double t = VemoRandom_GetRandom(5, 10) / 10.0;
      ASSERT_EQ(d.loweringTimes[0], t);
      for (int k = 1; k < kBoxingLowerings; ++k) {
        // The ten times end between 0.5 + 9 x 0.3 = 3.2 s and 1.0 + 9 x 1.5 = 14.5 s, so a 5 s
        // round may finish with lowerings unused.
        t += VemoRandom_GetRandom(3, 15) / 10.0;
        ASSERT_EQ(d.loweringTimes[k], t) << "seed " << seed;
        ASSERT_GT(d.loweringTimes[k], d.loweringTimes[k - 1]);
      }
      ASSERT_EQ(*MINIGAME_038_GetGameDataSize(P(), nullptr), 184);
      ASSERT_EQ(d.level, level);
      ASSERT_EQ(d.loweringSpeed, 20.0 * level + 40.0);
      ASSERT_EQ(d.guard.currentX, kBoxingGuardX);
      ASSERT_EQ(d.guard.currentY, kBoxingGuardRestY);
      ASSERT_EQ(d.guard.speedY, 0.0);
      ASSERT_DOUBLE_EQ(*MINIGAME_038_GetGameTime(P(), nullptr), kRoundSeconds);
    }
  }
}

// The guard slides down from y 44 at its speed and snaps back up at y 100.
TEST_F(Boxing, TheGuardSlidesDownAndSnapsBack) {
  Schedule(0.5, 2.0);  // level 1: 60 points a second
  Until(0.5);
  EXPECT_EQ(GuardY(), kBoxingGuardRestY);
  // At 0.5 s the guard has not moved yet; one more frame is allowed for the lowering to be taken
  // from the schedule.
  Frames(1);
  EXPECT_EQ(Instance()->nextLowering, 1);
  Until(0.5 + 0.5);
  // Half a second at 60 points a second is 30 points. The tolerance covers a start that comes
  // about a frame late.
  EXPECT_NEAR(GuardY(), kBoxingGuardRestY + 30.0, 1.5);
  // The slide of 56 points takes about 0.93 s, so this moment is near 1.47 s, well before the
  // second lowering at 2.5 s could move the guard again.
  Until(0.5 + (100.0 - 44.0) / 60.0 + 2 * kFrame);
  EXPECT_EQ(GuardY(), kBoxingGuardRestY);
  EXPECT_EQ(Data()->guard.speedY, 0.0);
}

struct PunchCase {
  const char* name;
  double guardY;
  bool lands;
};
class BoxingPunches : public Boxing, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(BoxingPunches, LandOnlyWithTheGuardDownToItsOpening) {
  const PunchCase k = GetParam();
  // The first lowering is put off to 4 s so that the schedule does not disturb the guard height
  // written by hand.
  Schedule(4.0, 0.1);
  Data()->guard.currentY = k.guardY;
  // Only the clock moves here. Process is not run, so the punch meets the guard at exactly the
  // height of the case, which matters for 82.99 against 83.
  Advance(0.2);
  Punch();
  EXPECT_EQ(Success(), k.lands);
  EXPECT_EQ(Instance()->state, k.lands ? BOXING_STATE_LANDED : BOXING_STATE_BLOCKED);
  EXPECT_EQ(TakeSounds(), std::vector<int>{k.lands ? kSoundLanded : kSoundBlocked});
  EXPECT_GT(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  if (!k.lands) {
    EXPECT_EQ(GuardY(), kBoxingGuardRestY) << "the blocked punch knocks the guard back up";
  }
}
INSTANTIATE_TEST_SUITE_P(Guards, BoxingPunches,
                         ::testing::Values(PunchCase{"AtItsOpening", 83.0, true}, PunchCase{"AtTheBottom", 99.9, true},
                                           PunchCase{"JustAbove", 82.99, false}, PunchCase{"Up", 44.0, false}),
                         [](const ::testing::TestParamInfo<PunchCase>& info) { return std::string(info.param.name); });

// After a blocked punch nothing counts until the next lowering, which opens the next chance.
TEST_F(Boxing, ABlockedPunchWaitsForTheNextLowering) {
  Schedule(0.5, 1.5);  // level 1: at y 83 0.65 s after each lowering
  // After 0.2 s of sliding the guard is near 44 + 12 = 56, still above the opening at 83, so this
  // punch is blocked.
  Until(0.7);
  Punch();
  ASSERT_EQ(Instance()->state, BOXING_STATE_BLOCKED);
  TakeSounds();
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  Until(1.5);
  // The state would read blocked either way, so it is the missing sound and the unchanged stamp
  // that show this punch was ignored and not judged again.
  Punch();
  EXPECT_EQ(Instance()->state, BOXING_STATE_BLOCKED);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp);
  EXPECT_EQ(GuardY(), kBoxingGuardRestY);
  Until(2.0 + kFrame);
  EXPECT_EQ(Instance()->state, BOXING_STATE_READY);
  EXPECT_EQ(Instance()->nextLowering, 2);
  // By now the second slide has run for about 0.7 s and stands near 44 + 42 = 86, past the
  // opening.
  Until(2.0 + 0.7);
  EXPECT_GE(GuardY(), kBoxingGuardOpenY);
  Punch();
  EXPECT_TRUE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundLanded});
}

// A fast schedule can use all ten lowerings before the round ends; after the tenth the guard
// stays up and the schedule is read no further, whether the player waits or was blocked.
TEST_F(Boxing, AUsedUpScheduleLeavesTheGuardUp) {
  for (bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "blocked at the end" : "waiting");
    // The second pass needs a fresh start, as the first one leaves the schedule used up. The clock
    // is restarted too, or the new lowering times would already lie in the past.
    ASSERT_EQ(MINIGAME_038_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    // At level 5 the full slide takes 56 / 140 = 0.4 s, longer than the 0.3 s between lowerings,
    // so one can fall due while the guard is still moving.
    Schedule(0.5, 0.3, 5);  // the tenth at 3.2 s
    Until(3.3);
    EXPECT_EQ(Instance()->nextLowering, kBoxingLowerings);
    if (blocked) {
      Punch();
      ASSERT_EQ(Instance()->state, BOXING_STATE_BLOCKED);
    }
    // The remaining 1.7 s leave ample time for a last slide to finish, so the checks below see the
    // guard at rest.
    Until(kRoundSeconds);
    EXPECT_EQ(Instance()->nextLowering, kBoxingLowerings);
    EXPECT_EQ(Instance()->state, blocked ? BOXING_STATE_BLOCKED : BOXING_STATE_READY);
    EXPECT_EQ(GuardY(), kBoxingGuardRestY);
    EXPECT_EQ(Data()->guard.speedY, 0.0);
    EXPECT_FALSE(Success());
  }
}

TEST_F(Boxing, OnlyAFreshTouchOnItsOwnBoardPunches) {
  Schedule(0.5, 1.0);
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(360.0f, height - 150.0f));  // the other half
  MINIGAME_038_Touch(P(), nullptr);
  VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - 10.0f));  // the top bar
  MINIGAME_038_Touch(P(), nullptr);
  EXPECT_EQ(Instance()->state, BOXING_STATE_READY);
  EXPECT_TRUE(TakeSounds().empty());
}

// Schedule is never called, so punching, stepping and drawing all have to cope with a round that
// holds no data.
TEST_F(Boxing, WithoutGameDataNothingHappens) {
  Punch();
  MINIGAME_038_Process(P(), nullptr);
  MINIGAME_038_Draw(P(), nullptr);
  EXPECT_EQ(Instance()->state, BOXING_STATE_READY);
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace minigame_test
