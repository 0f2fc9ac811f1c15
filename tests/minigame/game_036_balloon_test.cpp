// Balloon's own rules, driven through its operations.
#include <cmath>
#include <string>
#include <vector>

#include "Minigames/Minigame036.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Drives the balloon-pumping minigame: strokes on the pump add size, frame steps leak it away and
// bring the valve closer to giving way, and a tap on the valve sets it back to good. The round
// ends with the balloon burst at full size, which wins, or escaped through the valve, which does
// not. Strokes made without a frame step between them happen at the same moment, so the tests
// decide exactly how much leaks. Most expected sizes are therefore simple sums of strokes and
// seconds, with a small margin for single frames.
constexpr int kSoundPump = 97;
constexpr int kSoundBurst = 98;
constexpr int kSoundGivenWay = 99;
constexpr int kBoardTop = 23;  // player 0 plays the left board
constexpr double kRestX = 83.0;
constexpr double kRestY = 213.0;

class Balloon : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20241228u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(36);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_036_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_036_GAMEDATA* Data() { return static_cast<MINIGAME_036_GAMEDATA*>(MINIGAME_036_GetGameData(P(), nullptr)); }
  MINIGAME_036* Instance() { return MINIGAME_036_Get(0); }

  // Also used in the middle of a test to get a fresh balloon at its starting size.
  void Generate(int level) {
    FixLevel(level);
    ASSERT_EQ(MINIGAME_036_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_036_Touch(P(), nullptr);
  }
  void PressCentre(const VemoRect& r) { PressAt(r.x + r.width / 2, kBoardTop + r.y + r.height / 2); }
  void Pump() { PressCentre(kBalloonPump); }
  void Valve() { PressCentre(kBalloonValve); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_036_Process(P(), nullptr);
    }
  }
  // Rounds to the nearest frame, because a product that comes out just below a whole number would
  // lose a frame if it were cut off.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
  double Now() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// Pump steps 20, 13.33, 10, 8, 6.67 percent; valve steps 0.6 to 0.333 s; limits 2 to 4 s; no
// random draws.
TEST_F(Balloon, EveryLevelFollowsFromItsNumberAlone) {
  for (int level = 1; level <= 5; ++level) {
    // Had generation drawn a number, the draw after it would be the second of this seed and not
    // the first, which is what the plain draw below returns.
    ZrRandom::SharedObject()->Randomize(5u);
    Generate(level);
    const int next = VemoRandom_GetRandom(0, 1000000);
    ZrRandom::SharedObject()->Randomize(5u);
    EXPECT_EQ(next, VemoRandom_GetRandom(0, 1000000)) << "nothing drawn, level " << level;
    const MINIGAME_036_GAMEDATA& d = *Data();
    EXPECT_EQ(*MINIGAME_036_GetGameDataSize(P(), nullptr), 160);
    EXPECT_EQ(d.level, level);
    // 40 / 2 = 20 on level 1 and 40 / 6 = 6.67 on level 5, so higher levels need more strokes.
    EXPECT_NEAR(d.pumpStep, 40.0 / (level + 1), 1e-12);
    // 1.8 / 3 = 0.6 seconds on level 1 and 1.0 / 3 = 0.333 on level 5.
    EXPECT_NEAR(d.valvePeriod, (2.0 - 0.2 * level) / 3.0, 1e-12);
    // The size lost on the valve is twice this number, 20 a second; a loose balloon shrinks at the
    // plain 10.
    EXPECT_EQ(d.leakRate, 10.0);
    EXPECT_EQ(d.size, 20.0);
    EXPECT_EQ(d.valve, BALLOON_VALVE_GOOD);
    EXPECT_EQ(d.balloon.currentX, kRestX);
    EXPECT_EQ(d.balloon.currentY, kRestY);
    EXPECT_EQ(d.balloon.speedY, 0.0);
    EXPECT_DOUBLE_EQ(*MINIGAME_036_GetGameTime(P(), nullptr), level * 0.5 + 1.5);
  }
}

TEST_F(Balloon, OnTheValveItLeaksTwentyPercentASecondButNeverBelowAFifth) {
  Generate(1);
  Frames(1);
  Pump();
  Pump();
  Frames(1);
  // 20 to start with and two strokes of 20. The margin covers the third of a percent lost in one
  // frame.
  EXPECT_NEAR(Data()->size, 60.0, 1.0);
  // Each wait begins with a tap on the valve. The waits add up to 2.5 seconds, and an untouched
  // valve gives way after 1.8 on this level.
  Valve();
  Seconds(0.5);
  EXPECT_NEAR(Data()->size, 50.0, 1.0);
  Valve();
  Seconds(1.0);
  EXPECT_NEAR(Data()->size, 30.0, 1.0);
  Valve();
  Seconds(1.0);
  // Without the floor, 30 would have dropped to 10. The exact comparison shows that the size stops
  // at the floor itself.
  EXPECT_EQ(Data()->size, kBalloonStartSize);
}

// On level 1 four strokes in one go fill the balloon; any leak between them leaves it short.
TEST_F(Balloon, FullSizeBurstsTheBalloonAndWins) {
  Generate(1);
  Frames(1);
  for (int stroke = 0; stroke < 3; ++stroke) Pump();
  Frames(1);
  // Three strokes reach 80, a frame takes about 0.33 off, and the fourth ends near 99.67, short of
  // full.
  Pump();
  EXPECT_FALSE(Success()) << "a frame's leak between the strokes";
  Generate(1);  // a fresh balloon
  TakeSounds();
  // No frame passes between these strokes, so nothing leaks and the fourth lands exactly on 100.
  for (int stroke = 0; stroke < 3; ++stroke) Pump();
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundPump, kSoundPump, kSoundPump}));
  EXPECT_FALSE(Success());
  Pump();
  EXPECT_TRUE(Success());
  EXPECT_EQ(Instance()->outcome, BALLOON_OUTCOME_BURST);
  EXPECT_EQ(Data()->size, kBalloonFullSize);
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundPump, kSoundBurst}));
  // Longer than the 1.8 seconds an untouched valve lasts, so a valve or a leak still running after
  // the burst would show.
  Seconds(2.0);
  Pump();
  Valve();
  EXPECT_TRUE(Success());
  EXPECT_EQ(Data()->size, kBalloonFullSize);
  EXPECT_EQ(Data()->valve, BALLOON_VALVE_GOOD) << "a burst balloon leaves the valve be";
  EXPECT_TRUE(TakeSounds().empty());
}

// The valve steps once a period; a tap on it starts it again from good, a pump stroke leaves
// it; after danger it gives way.
TEST_F(Balloon, TheValveStepsTowardsDangerAndGivesWay) {
  Generate(1);  // 0.6 s a step
  Seconds(0.55);
  EXPECT_EQ(Data()->valve, BALLOON_VALVE_GOOD);
  Seconds(0.1);
  EXPECT_EQ(Data()->valve, BALLOON_VALVE_NORMAL);
  Pump();
  EXPECT_EQ(Data()->valve, BALLOON_VALVE_NORMAL);
  Valve();
  EXPECT_EQ(Data()->valve, BALLOON_VALVE_GOOD);
  // Both values come from the same moment, as no frame has passed since the tap, so they can be
  // compared exactly.
  EXPECT_EQ(Data()->valveStart, Now());
  // Two steps of 0.6 seconds fit into 1.25, taking the valve from good through normal to danger.
  Seconds(1.25);
  EXPECT_EQ(Data()->valve, BALLOON_VALVE_DANGER);
  TakeSounds();
  // Brings the time since the tap to 1.85 seconds, just past the third step at 1.8.
  Seconds(0.6);
  EXPECT_EQ(Data()->valve, BALLOON_VALVE_GIVEN_WAY);
  EXPECT_EQ(Instance()->outcome, BALLOON_OUTCOME_ESCAPED);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundGivenWay});
  EXPECT_FALSE(Success());
  Pump();
  Valve();
  EXPECT_EQ(Data()->valve, BALLOON_VALVE_GIVEN_WAY);
  EXPECT_TRUE(TakeSounds().empty());
}

// An escaped balloon shrinks from the size it had when it got away: a balloon never pumped
// still flies off at a fifth of its size, and one that has leaked does not swell back to the
// size of its last stroke.
TEST_F(Balloon, AnEscapedBalloonFliesFromTheSizeItHadAtTheEscape) {
  for (bool pumped : {false, true}) {
    SCOPED_TRACE(pumped ? "pumped, then leaked" : "never pumped");
    MINIGAME_TIMEMANAGER_Start();
    // The first pass ends with an escaped balloon, so the instance is initialized again to bring
    // the outcome back to playing.
    ASSERT_EQ(MINIGAME_036_Initialize(P(), nullptr), 0);
    Generate(1);
    if (pumped) {
      Pump();
      Pump();
      Pump();  // 80 percent, then leaking 20 a second until the valve gives way at 1.8 s
    }
    while (Instance()->outcome == BALLOON_OUTCOME_PLAYING) Frames(1);
    // Read on the very frame of the escape; for the pumped balloon it should be about 80 - 36 =
    // 44.
    const double atEscape = Data()->pumpSize;
    EXPECT_NEAR(atEscape, pumped ? 80.0 - 1.8 * 20.0 : kBalloonStartSize, 1.0);
    Frames(10);
    EXPECT_LT(Data()->size, atEscape);
    // Ten frames at 10 percent a second take off about 1.67, and 0.5 is allowed on top. From 44
    // the size must therefore stay above roughly 41.8.
    EXPECT_GT(Data()->size, atEscape - 10 * kFrame * 10.0 - 0.5);
    EXPECT_LT(Data()->balloon.currentY, kRestY - 50.0) << "it flies off";
    EXPECT_EQ(Data()->balloon.active, 1);
  }
}

TEST_F(Balloon, TheLooseBalloonBouncesAboutUntilItLiesStill) {
  Generate(5);
  while (Instance()->outcome == BALLOON_OUTCOME_PLAYING) Frames(1);
  bool sideways = false;
  // Four seconds, while shrinking from 20 to 5 at 10 a second takes 1.5, so the balloon has time
  // to come to rest.
  for (int frame = 0; frame < 240; ++frame) {
    Frames(1);
    const MINIGAME_PHYSICS_OBJECT& b = Data()->balloon;
    ASSERT_GE(b.currentX, 40.0);
    ASSERT_LE(b.currentX, 200.0);
    ASSERT_GE(b.currentY, 40.0);
    ASSERT_LE(b.currentY, 257.0);
    const double speed = std::abs(b.speedX);
    // A sideways speed of zero is allowed, for instance once the balloon lies still, so the range
    // applies to a moving balloon.
    if (speed != 0.0) {
      sideways = true;
      ASSERT_GE(speed, 350.0);
      ASSERT_LE(speed, 650.0);
    }
  }
  // Without this, a balloon that never moved sideways would pass, because the range check would
  // have been skipped each time.
  EXPECT_TRUE(sideways);
  EXPECT_EQ(Data()->size, 5.0);
  EXPECT_EQ(Data()->balloon.active, 0);
}

TEST_F(Balloon, TapsOffThePumpAndValveOnlyStampTheKey) {
  Generate(2);
  Advance(0.2);
  PressAt(240 + 190, kBoardTop + 100);  // where the pump is on the other half
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  PressAt(20, kBoardTop + 20);  // the wall
  // A tap on the player's own board is stamped even when it hits neither control, unlike the tap
  // on the other half above.
  EXPECT_GT(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
  EXPECT_EQ(Data()->size, kBalloonStartSize);
  EXPECT_EQ(Instance()->pumpPressed, 0);
  EXPECT_TRUE(TakeSounds().empty());
  Pump();
  EXPECT_EQ(Instance()->pumpPressed, 1);
  // Nine frames are enough for the pump to come up again without another tap.
  Seconds(0.15);
  EXPECT_EQ(Instance()->pumpPressed, 0);
}

TEST_F(Balloon, WithoutGameDataNothingHappens) {
  Pump();
  MINIGAME_036_Process(P(), nullptr);
  MINIGAME_036_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  // With no balloon to pump or leak, the outcome must stay where Initialize left it.
  EXPECT_EQ(Instance()->outcome, BALLOON_OUTCOME_PLAYING);
}

}  // namespace
}  // namespace minigame_test
