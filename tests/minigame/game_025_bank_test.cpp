// Bank's own rules, driven through its operations with visits the test lays out.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame025.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundGun = 70;
constexpr int kSoundWrong = 71;
constexpr int kSoundFired = 72;
constexpr int kBoardTop = 23;  // player 0 plays the left board
// How many frames a visitor holds the door, indexed by kind; used to keep visits to one door
// apart.
constexpr int kStay[] = {3, 2, 5, 2};

// A visit is a door, a kind and an arrival time, and Process walks each visitor through his
// frames. Tests lay visits, run the clock with PlayTo and shoot with ShootDoor, then read the
// states through V. The round starts won and is lost when a robber fires or a customer is shot.
class Bank : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240625u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // seats player 0 on the left board
    MINIGAME_BASE_GAMEID_Set(25);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_025_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_025_GAMEDATA* Data() { return static_cast<MINIGAME_025_GAMEDATA*>(MINIGAME_025_GetGameData(P(), nullptr)); }

  struct Visit {
    int door;
    int kind;
    double time;
  };
  // The visits in order (the rest never come: they are due after the round), frames of F s.
  void Lay(std::vector<Visit> visits, double frame = 0.5) {
    MINIGAME_025_GAMEDATA block{};
    block.level = 1;
    block.frameSeconds = frame;
    // Every slot gets a time, since one left at 0 would be due as soon as the round starts. Visits
    // beyond kBankVisitors are dropped.
    for (int i = 0; i < kBankVisitors; ++i) {
      MINIGAME_025_VISITOR& v = block.visitors[i];
      v.door = i < static_cast<int>(visits.size()) ? visits[static_cast<size_t>(i)].door : 0;
      v.kind = i < static_cast<int>(visits.size()) ? visits[static_cast<size_t>(i)].kind : BANK_NOBODY;
      v.time = i < static_cast<int>(visits.size()) ? visits[static_cast<size_t>(i)].time : 99.0;
    }
    ASSERT_EQ(MINIGAME_025_SetGameData(P(), &block), 0);
  }
  void ShootDoor(int door) {
    const VemoRect& r = kBankDoorRects[door];
    const float height = engine::Director::shared()->getWinSize().height;
    VemoTouch_Begin(ZrTemplatePoint2D<float>(r.x + r.width / 2.0f, height - (kBoardTop + r.y + r.height / 2.0f)));
    MINIGAME_025_Touch(P(), nullptr);
  }
  // Plays on to the play time t.
  void PlayTo(double t) {
    // The small tolerance keeps rounding in the summed frame times from adding a frame. The loop
    // ends on the first frame at or past t, so it can overrun by up to 1/60 s; checks just before
    // an event must leave more than that, such as 0.02 s.
    while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < t - 1e-6) {
      Advance(kFrame);
      MINIGAME_025_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  const MINIGAME_025_VISITOR& V(int i) { return Data()->visitors[i]; }
};

// ---- Data generation ----------------------------------------------------------------------

// The visits as the game's order of draws makes them from a seed: per visit, door, kind and
// arrival again until no earlier visitor of the door is there (his own stay and a frame more).
MINIGAME_025_GAMEDATA Expected(unsigned seed, int level) {
  ZrRandom::SharedObject()->Randomize(seed);
  MINIGAME_025_GAMEDATA e{};
  const double f = MINIGAME_025_LEVEL_Get(level).frameSeconds;
  for (int i = 0; i < kBankVisitors; ++i) {
    MINIGAME_025_VISITOR& v = e.visitors[i];
    int c = 0;
    bool busy = false;
    do {
      ++c;
      v.door = VemoRandom_GetRandom(0, 2);
      v.kind = VemoRandom_GetRandom(0, 3);
      if (i == 0) {
        v.time = VemoRandom_GetRandom(0, 10) / 10.0;
      } else {
        // c / 10 is whole-number division, so the gap widens with every ten tries, which makes a
        // free door easier to find. With f at 0.5, the first nine tries use h = 1.0 and gaps of
        // 0.3 to 1.0 s; from the tenth h is 1.5 and gaps run from 0.4 to 1.5 s.
        const double h = (c / 10 + 2) * f;
        v.time = e.visitors[i - 1].time + VemoRandom_GetRandom(static_cast<int>(3 * h), static_cast<int>(10 * h)) / 10.0;
      }
      busy = false;
      for (int j = 0; j < i; ++j) {
        const MINIGAME_025_VISITOR& w = e.visitors[j];
        // The door is held for the stay and one frame more. With f at 0.5, a stay of 3 frames from
        // 0.5 ends at 2.0 and blocks the door up to and including 2.5. A clash draws all three
        // values again, so each try takes three draws.
        busy = busy || (w.door == v.door && w.time + f * kStay[w.kind] + f >= v.time);
      }
    } while (busy);
  }
  return e;
}

// At every level over thousands of seeds the visits follow the game's draws, and no visitor ever
// opens a door while another stands in it, so nobody hides a robber who is about to fire.
TEST_F(Bank, EveryLevelsVisitsFollowTheirDrawsAndNeverShareADoor) {
  for (int level = 1; level <= 5; ++level) {
    FixLevel(level);
    const double f = MINIGAME_025_LEVEL_Get(level).frameSeconds;
    EXPECT_NEAR(f, 0.55 - 0.05 * level, 1e-12);
    for (unsigned seed = 1; seed <= 3000; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
      // Expected seeds and uses the shared generator itself, so it must run before the seed is set
      // for the game.
      const MINIGAME_025_GAMEDATA want = Expected(seed, level);
      ZrRandom::SharedObject()->Randomize(seed);
      ASSERT_EQ(MINIGAME_025_GenerateGameData(P(), nullptr), 0);
      const MINIGAME_025_GAMEDATA& got = *Data();
      ASSERT_EQ(got.level, level);
      ASSERT_DOUBLE_EQ(got.frameSeconds, f);
      ASSERT_TRUE(Success()) << "the round starts won";
      for (int i = 0; i < kBankVisitors; ++i) {
        const MINIGAME_025_VISITOR& v = got.visitors[i];
        ASSERT_EQ(v.door, want.visitors[i].door);
        ASSERT_EQ(v.kind, want.visitors[i].kind);
        ASSERT_DOUBLE_EQ(v.time, want.visitors[i].time);
        ASSERT_EQ(v.state, BANK_NOT_YET);
        if (i > 0) {
          // Gaps cannot be 0: at level 5 h starts at 0.6, and 3 * h cut to a whole number is 1, so
          // the least gap is 0.1 s.
          ASSERT_GT(v.time, got.visitors[i - 1].time);
        }
        for (int j = 0; j < i; ++j) {
          const MINIGAME_025_VISITOR& w = got.visitors[j];
          if (w.door == v.door) {
            // Checks the rule on the game's own values, so it would fail even if game and replay
            // shared a wrong loop.
            ASSERT_GT(v.time, w.time + f * kStay[w.kind] + f) << "visits " << j << " and " << i;
          }
        }
      }
      ASSERT_LE(got.visitors[0].time, 1.0);
    }
    TRUMBELOX_MINIALBUM_Reset();
    EXPECT_EQ(*MINIGAME_025_GetGameDataSize(P(), nullptr), 336);
    EXPECT_EQ(*MINIGAME_025_GetGameTime(P(), nullptr), 5.0);
  }
}

// ---- Visits -------------------------------------------------------------------------------

// A robber fires when his third frame begins (0.6 s in at level 5), a disguised robber when his
// fifth begins; then everything stands still.
TEST_F(Bank, AnUnshotRobberFiresAndEverythingStops) {
  struct Case {
    int kind;
    double frame;
    double fires;
  };
  for (const Case c : {Case{BANK_ROBBER, 0.3, 0.6}, Case{BANK_DISGUISED, 0.5, 2.0}}) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    // The case before ended with a robber firing, which freezes the round, so the game and its
    // clock start afresh.
    ASSERT_EQ(MINIGAME_025_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    // The customer comes 0.1 s before the robber is due to fire, so he stands in a door when the
    // round freezes. Were time still running he would leave after two frames, at 1.6 or 3.4 s, and
    // the check at 4.0 would find him gone.
    Lay({{1, c.kind, 0.5}, {2, BANK_CUSTOMER, 0.4 + c.fires}}, c.frame);
    TakeSounds();
    PlayTo(0.5 + c.fires - 0.02);
    EXPECT_EQ(V(0).state, BANK_AT_DOOR);
    EXPECT_TRUE(Success());
    PlayTo(0.5 + c.fires + 0.02);
    EXPECT_EQ(V(0).state, BANK_FIRED);
    EXPECT_EQ(Data()->finished, BANK_ROBBER_FIRED);
    EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundFired});
    EXPECT_FALSE(Success());
    const int customerFrame = V(1).frame;
    PlayTo(4.0);
    EXPECT_EQ(V(1).state, BANK_AT_DOOR) << "frozen";
    EXPECT_EQ(V(1).frame, customerFrame);
    ShootDoor(1);
    EXPECT_TRUE(TakeSounds().empty());
  }
}

TEST_F(Bank, ACustomerAndNobodyLeaveAfterTwoFrames) {
  Lay({{0, BANK_CUSTOMER, 0.2}, {1, BANK_NOBODY, 0.2}});
  // Frames are 0.5 s, so the second one runs from 0.7 to 1.2; the two checks sit either side of
  // its end.
  PlayTo(1.15);
  EXPECT_EQ(V(0).state, BANK_AT_DOOR);
  EXPECT_EQ(V(0).frame, 1);
  PlayTo(1.25);
  EXPECT_EQ(V(0).state, BANK_GONE);
  EXPECT_EQ(V(1).state, BANK_GONE);
  EXPECT_TRUE(Success());
}

// What a shot into a door does to whoever stands there, by kind and frame.
struct ShotCase {
  const char* name;
  int kind;
  double at;  // play time of the shot; the visitor came at 0.5 with frames of 0.5 s
  int state;
  int finished;
  std::vector<int> sounds;
};
std::ostream& operator<<(std::ostream& out, const ShotCase& r) { return out << r.name; }
class BankShots : public Bank, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(BankShots, ShootingIntoTheDoor) {
  const ShotCase c = GetParam();
  Lay({{2, c.kind, 0.5}});
  PlayTo(c.at);
  TakeSounds();
  const double stamp = MINIGAME_KEYMANAGER_Get()->stamps[0];
  ShootDoor(2);
  EXPECT_EQ(TakeSounds(), c.sounds);
  EXPECT_EQ(V(0).state, c.state);
  EXPECT_EQ(Data()->finished, c.finished);
  EXPECT_EQ(Success(), c.finished == BANK_PLAYING);
  // This also holds for the nobody case: the shot changes nothing there but is still recorded.
  EXPECT_GT(MINIGAME_KEYMANAGER_Get()->stamps[0], stamp) << "a shot at someone at the door is an input";
  if (c.state == BANK_SHOT && c.finished == BANK_PLAYING) {
    // The shot overwrites the arrival time with its own, and the leaving is counted from there.
    EXPECT_DOUBLE_EQ(V(0).time, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
    PlayTo(c.at + 0.52);
    EXPECT_EQ(V(0).state, BANK_GONE) << "a shot robber is gone a frame later";
    EXPECT_TRUE(Success());
  }
  if (c.finished == BANK_CUSTOMER_SHOT) {
    PlayTo(4.0);
    EXPECT_EQ(V(0).state, BANK_SHOT) << "a shot customer stays";
  }
}
// The frame is (at - 0.5) / 0.5 cut to a whole number: 1.4 is frame 1, 1.6 frame 2 and 2.4 frame
// 3. A disguised robber therefore counts as a customer at 1.4 and as a robber at 1.6.
INSTANTIATE_TEST_SUITE_P(
    Visitors, BankShots,
    ::testing::Values(ShotCase{"RobberFirstFrame", BANK_ROBBER, 0.6, BANK_SHOT, BANK_PLAYING, {kSoundGun}},
                      ShotCase{"RobberSecondFrame", BANK_ROBBER, 1.4, BANK_SHOT, BANK_PLAYING, {kSoundGun}},
                      ShotCase{"Customer", BANK_CUSTOMER, 0.6, BANK_SHOT, BANK_CUSTOMER_SHOT, {kSoundWrong}},
                      ShotCase{"DisguisedStillACustomer", BANK_DISGUISED, 1.4, BANK_SHOT, BANK_CUSTOMER_SHOT,
                               {kSoundWrong}},
                      ShotCase{"DisguisedShown", BANK_DISGUISED, 1.6, BANK_SHOT, BANK_PLAYING, {kSoundGun}},
                      ShotCase{"DisguisedLastChance", BANK_DISGUISED, 2.4, BANK_SHOT, BANK_PLAYING, {kSoundGun}},
                      ShotCase{"Nobody", BANK_NOBODY, 0.6, BANK_AT_DOOR, BANK_PLAYING, {}}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

TEST_F(Bank, AShotIntoAShutDoorOrBesideTheDoorsDoesNothing) {
  Lay({{0, BANK_ROBBER, 0.5}});
  PlayTo(0.6);
  TakeSounds();
  ShootDoor(1);
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(10.0f, height - (kBoardTop + 150.0f)));  // the wall left of door 0
  MINIGAME_025_Touch(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(V(0).state, BANK_AT_DOOR);
  // No visitor is at door 1, so the shot is not even an input, unlike a shot at a visitor of kind
  // BANK_NOBODY.
  EXPECT_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], 0.0);
}

TEST_F(Bank, TheShootableFramesOfEachKind) {
  for (int frame = 0; frame < 5; ++frame) {
    // A robber fires as frame 2 begins and a disguised one as frame 4 begins, so the two frames
    // before that are the ones in which a shot helps.
    EXPECT_EQ(MINIGAME_025_MayBeShot(BANK_ROBBER, frame), frame < 2) << frame;
    EXPECT_EQ(MINIGAME_025_MayBeShot(BANK_DISGUISED, frame), frame == 2 || frame == 3) << frame;
    EXPECT_FALSE(MINIGAME_025_MayBeShot(BANK_CUSTOMER, frame));
    EXPECT_FALSE(MINIGAME_025_MayBeShot(BANK_NOBODY, frame));
  }
}

TEST_F(Bank, AReceivedRoundStartsWon) {
  Lay({});
  // SetUp cleared the success and no frame has run, so only SetGameData can have set it.
  EXPECT_TRUE(Success());
}

}  // namespace
}  // namespace minigame_test
