// Duck hunting's own rules, driven through its operations with game data the test lays out.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "Minigames/Minigame000.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Sound numbers in the form TakeSounds returns them. Tests compare the whole list, so an extra or
// repeated sound fails as well as a missing one.
constexpr int kSoundGun = 12;
constexpr int kSoundDuckHit = 13;
constexpr int kSoundUfoHit = 14;

// Each test starts with player 0 on the left board and the clocks running, lays its own flyers,
// then drives the game through Press and Frames and reads the result from Data, Instance and
// Success.
class DuckHunting : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    // A fixed seed makes the random draws, and so the generated flight plans, the same on every
    // run.
    ZrRandom::SharedObject()->Randomize(20240601u);
    // The hand option has to be in place before the play mode is set, because setting the mode
    // assigns the boards from it.
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // player 0 on the left board
    MINIGAME_BASE_GAMEID_Set(0);
    ASSERT_EQ(MINIGAME_000_DUCKHUNTING_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // TakeSounds empties the list it returns; calling it here drops whatever the setup played, so
    // a test sees its own sounds.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_000_DUCKHUNTING* Instance() { return MINIGAME_000_DUCKHUNTING_Get(0); }
  // Returns the block the game itself works on, so flyer states read through it after Frames show
  // what Process has done.
  MINIGAME_000_DUCKHUNTING_GAMEDATA* Data() {
    return static_cast<MINIGAME_000_DUCKHUNTING_GAMEDATA*>(MINIGAME_000_DUCKHUNTING_GetGameData(P(), nullptr));
  }

  // A resting flyer at board x (y 66).
  static MINIGAME_000_DUCKHUNTING_FLYER Flyer(int kind, double x, double speed = 0.0, int state = DUCKHUNTING_FLYER_FLYING) {
    MINIGAME_000_DUCKHUNTING_FLYER flyer{};
    flyer.kind = kind;
    flyer.state = state;
    flyer.startX = flyer.x = x;
    flyer.startY = flyer.y = 66.0;
    flyer.speed = speed;
    // The heading follows the sign of the speed, and a resting flyer counts as heading right.
    flyer.heading = speed < 0 ? DUCKHUNTING_HEADING_LEFT : DUCKHUNTING_HEADING_RIGHT;
    return flyer;
  }
  // Installs a hand-made block through SetGameData, as if it had been received. The list must fit
  // the flyers array, since the index is not checked; entries beyond the list stay zero.
  void Lay(std::initializer_list<MINIGAME_000_DUCKHUNTING_FLYER> flyers, int level = 1) {
    MINIGAME_000_DUCKHUNTING_GAMEDATA block{};
    int i = 0;
    for (const auto& flyer : flyers) block.flyers[i++] = flyer;
    // The level of the whole block is kept in the first flyer. It is written after the loop,
    // because copying a flyer into entry 0 overwrites the level there.
    block.flyers[0].level = level;
    // A failed ASSERT in a helper leaves the helper but not the calling test, which then goes on
    // and reports further failures.
    ASSERT_EQ(MINIGAME_000_DUCKHUNTING_SetGameData(P(), &block), 0);
  }
  // A touch beginning at a screen point, handed to the minigame as the game layer would.
  void Press(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_000_DUCKHUNTING_Touch(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Time moves before Process runs, so each step sees a clock 1/60 s later than the one
      // before.
      Advance(kFrame);
      MINIGAME_000_DUCKHUNTING_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  // Number of leading entries in use; the remaining slots must be zero.
  int flyers;
  // Points per second, without the sign that the heading adds.
  double speed;
  double limit;
};
void PrintTo(const LevelRow& row, std::ostream* os) { *os << "level " << row.level; }
class DuckHuntingLevels : public DuckHunting, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(DuckHuntingLevels, GenerateTheLevelTablesFlightPlan) {
  const LevelRow row = GetParam();
  std::set<int> secondKinds;
  // Kind, heading and start are drawn at random, so one block proves little; forty are checked,
  // and the kinds seen in second place are collected across them.
  for (int draw = 0; draw < 40; ++draw) {
    // Fixed again for each draw because the album is reset right after generating. The level and
    // limit checked below are thus asked for after that reset.
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_000_DUCKHUNTING_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_000_DUCKHUNTING_GAMEDATA* data = Data();
    ASSERT_EQ(*MINIGAME_000_DUCKHUNTING_GetGameDataSize(P(), nullptr), 400);
    std::int32_t levelWord = 0;
    // Pins the level to byte 4 of the block, independent of the struct's field names.
    std::memcpy(&levelWord, reinterpret_cast<const unsigned char*>(data) + 4, sizeof levelWord);
    EXPECT_EQ(levelWord, row.level);
    EXPECT_EQ(*MINIGAME_000_DUCKHUNTING_GetGameLevel(P(), nullptr), row.level);
    EXPECT_EQ(*MINIGAME_000_DUCKHUNTING_GetGameTime(P(), nullptr), row.limit);
    EXPECT_EQ(data->flyers[0].kind, DUCKHUNTING_KIND_DUCK) << "the first flyer is always a duck";
    for (int i = 0; i < kDuckHuntingFlyerSlots; ++i) {
      const MINIGAME_000_DUCKHUNTING_FLYER& f = data->flyers[i];
      if (i >= row.flyers) {
        // Compared byte by byte, so a leftover value in any field of an unused entry is noticed.
        const MINIGAME_000_DUCKHUNTING_FLYER zero{};
        EXPECT_EQ(std::memcmp(&f, &zero, sizeof f), 0) << "entry " << i << " stays zero";
        continue;
      }
      if (i > 0) {
        // The level belongs in the first entry; a copy in a later one is an error.
        EXPECT_EQ(f.level, 0);
      }
      if (i == 1) secondKinds.insert(f.kind);
      EXPECT_EQ(f.state, DUCKHUNTING_FLYER_FLYING);
      // The time base grows with the level: 0.05 at level 1, 0.25 at level 5.
      EXPECT_DOUBLE_EQ(f.timeBase, 0.05 * row.level);
      EXPECT_EQ(f.y, 66.0);
      EXPECT_EQ(f.startY, 66.0);
      EXPECT_EQ(f.x, f.startX);
      // Each flyer reaches the board's edge half a second to a second after its slot, 276 points apart.
      const double lead = f.heading == DUCKHUNTING_HEADING_LEFT ? f.startX - 240.0 - 276.0 * i : -36.0 - 276.0 * i - f.startX;
      EXPECT_EQ(f.speed, f.heading == DUCKHUNTING_HEADING_LEFT ? -row.speed : row.speed);
      // The lead is the distance to the edge, less 276 per entry. At level 1 a leftward first
      // flyer starts between 240 + 85 = 325 and 240 + 170 = 410, a rightward one between -206 and
      // -121.
      EXPECT_GE(lead, static_cast<int>(row.speed * 0.5));
      EXPECT_LE(lead, row.speed);
    }
  }
  // Level 1 has a single flyer, so the set stays empty there and is not checked.
  if (row.flyers > 1) {
    EXPECT_EQ(secondKinds, (std::set<int>{DUCKHUNTING_KIND_DUCK, DUCKHUNTING_KIND_UFO})) << "the second flyer is either";
  }
}
INSTANTIATE_TEST_SUITE_P(Levels, DuckHuntingLevels,
                         ::testing::Values(LevelRow{1, 1, 170, 2.5}, LevelRow{2, 2, 200, 3.5}, LevelRow{3, 2, 230, 3.5},
                                           LevelRow{4, 3, 260, 4.5}, LevelRow{5, 3, 290, 4.5}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

TEST_F(DuckHunting, TheLimitFollowsTheStoredLevelNotAFreshDraw) {
  // From round 5 on the remix draws its level at random at every ask.
  for (int round = 0; round < 6; ++round) MINIGAME_BASE_ROUND_Increase();
  Lay({Flyer(DUCKHUNTING_KIND_DUCK, 100)}, 1);
  // A fresh draw could give the right limit by chance once; fifty equal answers in a row make that
  // very unlikely.
  for (int call = 0; call < 50; ++call) ASSERT_EQ(*MINIGAME_000_DUCKHUNTING_GetGameTime(P(), nullptr), 2.5) << call;
  // One flyer is laid although level 4 normally has three, so the 4.5 must follow the stored level
  // and not the number of flyers.
  Lay({Flyer(DUCKHUNTING_KIND_DUCK, 100)}, 4);
  EXPECT_EQ(*MINIGAME_000_DUCKHUNTING_GetGameTime(P(), nullptr), 4.5);
  EXPECT_EQ(*MINIGAME_000_DUCKHUNTING_GetGameLevel(P(), nullptr), 4) << "the level comes from the received block";
}

// ---- Shots --------------------------------------------------------------------------------

TEST_F(DuckHunting, ABulletHitsADuckThatThenFallsAndGoes) {
  Lay({Flyer(DUCKHUNTING_KIND_DUCK, 100)});
  Press(120, 150);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundGun});
  EXPECT_EQ(MINIGAME_000_DUCKHUNTING_BULLET_GetCount(P()), 1);
  EXPECT_TRUE(Instance()->flashActive);
  int frames = 0;
  // The frame cap keeps a bullet that misses from looping forever; the ASSERT after the loop then
  // reports it.
  while (Data()->flyers[0].state == DUCKHUNTING_FLYER_FLYING && frames < 60) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(Data()->flyers[0].state, DUCKHUNTING_FLYER_HIT);
  // The way from y 173 to y 100 is 73 points, about 0.133 s or 8 frames at 550 points a second;
  // three frames of slack are allowed.
  EXPECT_NEAR(frames / 60.0, (173.0 - 100.0) / 550.0, 3.0 / 60.0) << "the bullet meets the duck's bottom edge";
  // The hit reuses timeBase: from now on it holds the absolute time of the hit, not the flight
  // offset.
  EXPECT_EQ(Data()->flyers[0].timeBase, VemoTime_GetCurrentTime());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundDuckHit});
  EXPECT_EQ(MINIGAME_000_DUCKHUNTING_BULLET_GetCount(P()), 0);
  EXPECT_FALSE(Instance()->bullets[0].active);
  EXPECT_TRUE(Success());
  // 31 frames are 0.517 s, just past half a second. The flash began earlier, with the shot, so it
  // is over as well.
  Frames(31);
  EXPECT_EQ(Data()->flyers[0].state, DUCKHUNTING_FLYER_GONE);
  EXPECT_FALSE(Instance()->flashActive) << "the muzzle flash lasts half a second";
}

TEST_F(DuckHunting, ShootingAUfoFailsTheRoundAndTheUfoStaysHit) {
  // The duck stands at x 400, far from the shot at 120, so the bullet can meet just the UFO.
  Lay({Flyer(DUCKHUNTING_KIND_DUCK, 400), Flyer(DUCKHUNTING_KIND_UFO, 100)});
  Press(120, 150);
  // Drops the gun sound, so the list checked below holds the hit alone.
  TakeSounds();
  Frames(30);
  const MINIGAME_000_DUCKHUNTING_FLYER& ufo = Data()->flyers[1];
  ASSERT_EQ(ufo.state, DUCKHUNTING_FLYER_HIT);
  EXPECT_FALSE(Success());
  EXPECT_GT(ufo.ufoHitPlayTime, 0.0);
  // The UFO's hit time is on the play clock, unlike the duck's timeBase, and lies in the past
  // because the 30 frames run on after the hit.
  EXPECT_LT(ufo.ufoHitPlayTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundUfoHit});
  // Two more seconds, several times what a duck needs to go from hit to gone.
  Frames(120);
  EXPECT_EQ(ufo.state, DUCKHUNTING_FLYER_HIT);
}

TEST_F(DuckHunting, ShotsAreHalfASecondApartAtLeast) {
  // A resting target far off the board keeps hits, and their sounds, out of the count.
  Lay({Flyer(DUCKHUNTING_KIND_UFO, -400)});
  Press(120, 150);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundGun});
  Frames(18);  // 0.3 s
  Press(120, 150);
  EXPECT_TRUE(TakeSounds().empty()) << "too soon: no shot and no sound";
  // After 0.3 s the first bullet has climbed 165 of its 173 points and is still in flight, so a
  // count of 1 means that the second press added none.
  EXPECT_EQ(MINIGAME_000_DUCKHUNTING_BULLET_GetCount(P()), 1);
  // The wait runs from the last shot fired: the refused press was a mere 0.217 s ago and must not
  // have restarted it.
  Frames(13);  // 0.517 s since the first shot
  Press(120, 150);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundGun});
}

TEST_F(DuckHunting, NoShotWithThreeBulletsInFlight) {
  Lay({Flyer(DUCKHUNTING_KIND_UFO, -400)});
  // Adding bullets directly bypasses the wait between shots, and as no time passes all three are
  // still in flight at the press.
  for (int i = 0; i < 3; ++i) MINIGAME_000_DUCKHUNTING_BULLET_Add(P());
  ASSERT_EQ(MINIGAME_000_DUCKHUNTING_BULLET_GetCount(P()), 3);
  Press(120, 150);
  EXPECT_TRUE(TakeSounds().empty());
  MINIGAME_000_DUCKHUNTING_BULLET_Add(P());
  EXPECT_EQ(MINIGAME_000_DUCKHUNTING_BULLET_GetCount(P()), 3) << "no free slot: nothing added";
}

TEST_F(DuckHunting, OnlyAFreshTouchOnItsOwnBoardFires) {
  Lay({Flyer(DUCKHUNTING_KIND_UFO, -400)});
  Press(300, 150);  // the other half
  EXPECT_TRUE(TakeSounds().empty());
  Press(120, 10);  // the top bar
  EXPECT_TRUE(TakeSounds().empty());
  const float height = engine::Director::shared()->getWinSize().height;
  VemoTouch_Begin(ZrTemplatePoint2D<float>(120.0f, height - 150.0f));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(150.0f, height - 150.0f));
  // The touch has already moved when the game first sees it, so it no longer counts as beginning,
  // even though it lies on the player's board.
  MINIGAME_000_DUCKHUNTING_Touch(P(), nullptr);
  VemoTouch_Ended(ZrTemplatePoint2D<float>(150.0f, height - 150.0f));
  MINIGAME_000_DUCKHUNTING_Touch(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty()) << "a drag or a release does not fire";
  EXPECT_EQ(MINIGAME_000_DUCKHUNTING_BULLET_GetCount(P()), 0);
}

// A bullet tested against one more flying flyer in the same frame has a wider box: 45 points
// for the second, 85 for the third.
struct WideningCase {
  int flyingInFront;  // far-away flyers tested before the target
  // Cases sit close to the box edges. With two flyers in front the box runs from 79 to 164: a
  // flyer 36 wide at x 44 ends at 80 and is hit, at 43 it ends at 79 and is missed, and at 164 it
  // merely touches.
  double targetX;
  bool hit;
};
void PrintTo(const WideningCase& c, std::ostream* os) {
  *os << c.flyingInFront << " flying in front, target at x " << c.targetX;
}
class DuckHuntingWidening : public DuckHunting, public ::testing::WithParamInterface<WideningCase> {};

TEST_P(DuckHuntingWidening, WidensTheBulletBoxPerFlyerTested) {
  const WideningCase c = GetParam();
  // A flyer that is gone is not tested against the bullet and so does not widen the box; the state
  // alone decides, as both front entries stay at x 400.
  const int frontState = c.flyingInFront >= 1 ? DUCKHUNTING_FLYER_FLYING : DUCKHUNTING_FLYER_GONE;
  const int secondState = c.flyingInFront >= 2 ? DUCKHUNTING_FLYER_FLYING : DUCKHUNTING_FLYER_GONE;
  // The target takes the third entry because flyers are tested in entry order, and widening
  // affects those that come later.
  Lay({Flyer(DUCKHUNTING_KIND_DUCK, 400, 0, frontState), Flyer(DUCKHUNTING_KIND_DUCK, 400, 0, secondState),
       Flyer(DUCKHUNTING_KIND_DUCK, c.targetX)});
  Press(120, 150);
  Frames(30);
  EXPECT_EQ(Data()->flyers[2].state == DUCKHUNTING_FLYER_HIT, c.hit);
  EXPECT_EQ(Data()->flyers[0].state, frontState) << "the far flyers are untouched";
}
INSTANTIATE_TEST_SUITE_P(Boxes, DuckHuntingWidening,
                         ::testing::Values(WideningCase{0, 124, false}, WideningCase{0, 123, true},
                                           WideningCase{1, 144, false}, WideningCase{1, 140, true},
                                           WideningCase{2, 164, false}, WideningCase{2, 159, true},
                                           WideningCase{2, 44, true}, WideningCase{2, 43, false}),
                         [](const ::testing::TestParamInfo<WideningCase>& info) {
                           // Test names must be unique and made of letters, digits or underscores,
                           // hence a form such as 2InFrontAtX44.
                           return std::to_string(info.param.flyingInFront) + "InFrontAtX" +
                                  std::to_string(static_cast<int>(info.param.targetX));
                         });

// ---- Escapes ------------------------------------------------------------------------------

TEST_F(DuckHunting, ADuckThatGetsAcrossFailsTheRoundAUfoDoesNot) {
  Lay({Flyer(DUCKHUNTING_KIND_DUCK, -300, 170), Flyer(DUCKHUNTING_KIND_UFO, 10, -170)});
  // Ten frames take the UFO from 10 to about -18, past the left border.
  Frames(10);
  EXPECT_LE(Data()->flyers[1].x, 0.0);
  EXPECT_TRUE(Success()) << "a UFO may leave";
  while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < 2.5) Frames(1);
  // At 2.5 s the duck has come from -300 to about 125; it needs 540 / 170, about 3.2 s, to reach
  // 240.
  EXPECT_LT(Data()->flyers[0].x, 240.0);
  EXPECT_TRUE(Success()) << "a duck still on its way when the time runs out";
  while (Data()->flyers[0].x < 240.0) Frames(1);
  EXPECT_FALSE(Success()) << "a rightward duck escapes once its left edge reaches the right border";
}

TEST_F(DuckHunting, ALeftwardDuckEscapesAtTheLeftBorder) {
  // At 170 points a second a frame covers about 2.83 points: x is 1.17 after the first frame and
  // -1.67 after the second, so the border is crossed exactly between the two checks.
  Lay({Flyer(DUCKHUNTING_KIND_DUCK, 4, -170)});
  Frames(1);
  EXPECT_GT(Data()->flyers[0].x, 0.0);
  EXPECT_TRUE(Success());
  Frames(1);
  EXPECT_FALSE(Success());
}

}  // namespace
}  // namespace minigame_test
