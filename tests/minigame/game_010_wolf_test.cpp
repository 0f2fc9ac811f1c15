// Wolf's own rules, driven through its operations with fields the test lays out.
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame010.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// The two sounds tell a shot wolf from a shot sheep.
constexpr int kSoundGun = 33;
constexpr int kSoundSheep = 34;
constexpr int kBoardTop = 23;  // player 0 plays the left board

// Tests lay out a 4 by 4 field or generate one from a seed, then tap cells and read the result
// from the cells, the finished state, the success flag, the key stamp and the sounds. Apart from
// the last test none runs Process, so a shot and the win or loss it brings must be settled while
// the touch is handled.
class Wolf : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240610u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(10);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_010_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Empties the list of sounds, since the tests compare it in full.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  // Null until a field has been generated or laid, so tests call one of the two before reading
  // through it.
  MINIGAME_010_GAMEDATA* Data() { return static_cast<MINIGAME_010_GAMEDATA*>(MINIGAME_010_GetGameData(P(), nullptr)); }

  // A field with animals by cell index (kinds), the wolves counted.
  void Lay(std::map<int, int> kinds, int level = 2) {
    // Cells not named in the map stay zero, which is an empty cell. Keys must lie between 0 and
    // 15, as they index the cells directly.
    MINIGAME_010_GAMEDATA block{};
    block.level = level;
    for (const auto& entry : kinds) {
      block.cells[entry.first].kind = entry.second;
      // The count has to agree with the cells, because the round is won when the last wolf is
      // shot.
      if (entry.second == WOLF_KIND_WOLF) ++block.wolvesLeft;
    }
    ASSERT_EQ(MINIGAME_010_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    // Moves the clock before each tap, so a new key stamp can be told from the one left by the tap
    // before.
    Advance(kFrame);
    BeginTouchAt(x, y);
    MINIGAME_010_Touch(P(), nullptr);
  }
  // Taps the middle of a 60 point cell, numbered row by row: cell 6 is column 2 of row 1, so x is
  // 150 and y is 23 + 60 + 30 = 113.
  void PressCell(int i) { PressAt((i % 4) * 60 + 30, kBoardTop + (i / 4) * 60 + 30); }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  int sheep;
  int wolves;
  // Play time in seconds. It grows by 0.4 with each level, as the animals do by three.
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class WolfLevels : public Wolf, public ::testing::WithParamInterface<LevelRow> {};

// Unlike a volley in Guard, a field starts lost, so the success flag needs no clearing between
// seeds.
TEST_P(WolfLevels, EverySeedPlacesTheLevelsSheepAndWolves) {
  const LevelRow row = GetParam();
  FixLevel(row.level);
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(MINIGAME_010_GenerateGameData(P(), nullptr), 0);
    const MINIGAME_010_GAMEDATA& d = *Data();
    ASSERT_EQ(*MINIGAME_010_GetGameDataSize(P(), nullptr), 400);
    ASSERT_EQ(d.level, row.level);
    ASSERT_DOUBLE_EQ(*MINIGAME_010_GetGameTime(P(), nullptr), row.limit);
    ASSERT_FALSE(Success()) << "only the last wolf wins";
    ASSERT_EQ(d.finished, WOLF_PLAYING);
    ASSERT_EQ(d.wolvesLeft, row.wolves);
    int counts[3] = {};
    for (const MINIGAME_010_CELL& cell : d.cells) {
      // The range checks come first because kind is used as an index into counts just below.
      ASSERT_GE(cell.kind, 0);
      ASSERT_LE(cell.kind, 2);
      ++counts[cell.kind];
      ASSERT_EQ(cell.state, WOLF_CELL_STANDING);
      // Checked on empty cells as well, which must hold values in range too.
      ASSERT_GE(cell.variant, 0);
      ASSERT_LE(cell.variant, 11);
      ASSERT_TRUE(cell.mirrored == 0 || cell.mirrored == 1);
    }
    ASSERT_EQ(counts[WOLF_KIND_SHEEP], row.sheep) << "seed " << seed;
    ASSERT_EQ(counts[WOLF_KIND_WOLF], row.wolves) << "seed " << seed;
  }
}
// Level 5 places 11 sheep and 5 wolves and so fills all 16 cells; the search for an empty cell
// must then succeed down to the very last one.
INSTANTIATE_TEST_SUITE_P(Levels, WolfLevels,
                         ::testing::Values(LevelRow{1, 3, 1, 2.4}, LevelRow{2, 5, 2, 2.8}, LevelRow{3, 7, 3, 3.2},
                                           LevelRow{4, 9, 4, 3.6}, LevelRow{5, 11, 5, 4.0}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// All sheep, then all wolves; each a cell drawn again until empty, then its mirror and look.
TEST_F(Wolf, PlacesTheFlockInTheGamesOrder) {
  constexpr unsigned kSeed = 1010u;
  FixLevel(3);
  ZrRandom::SharedObject()->Randomize(kSeed);
  ASSERT_EQ(MINIGAME_010_GenerateGameData(P(), nullptr), 0);
  // Replays the numbers the generator has just used, so each draw below has to come in the same
  // order and with the same range.
  ZrRandom::SharedObject()->Randomize(kSeed);
  MINIGAME_010_CELL expected[kWolfCells] = {};
  // Level 3 has 7 sheep and 3 wolves, so turns 0 to 6 place sheep and turns 7 to 9 wolves.
  for (int i = 0; i < 10; ++i) {
    int cell = 0;
    // A draw that lands on a taken cell still uses up a random number, so the retries belong to
    // the order being tested.
    do {
      cell = VemoRandom_GetRandom(0, 15);
    } while (expected[cell].kind != 0);
    // The mirror is drawn before the look; swapping the two would change both values and fail the
    // comparison.
    expected[cell].mirrored = VemoRandom_GetRandom(0, 1);
    expected[cell].kind = i < 7 ? WOLF_KIND_SHEEP : WOLF_KIND_WOLF;
    expected[cell].variant = VemoRandom_GetRandom(0, 11);
  }
  // Compares the cells in full, so empty cells and the fields not set above must be zero.
  EXPECT_EQ(std::memcmp(Data()->cells, expected, sizeof expected), 0);
}

TEST_F(Wolf, TheLimitFollowsTheLevelOfTheReceivedField) {
  // Level 5 differs from the helper's default of 2, whose limit would be 2.8 s.
  Lay({{0, WOLF_KIND_WOLF}}, 5);
  EXPECT_DOUBLE_EQ(*MINIGAME_010_GetGameTime(P(), nullptr), 4.0);
  EXPECT_FALSE(Success()) << "a received field starts lost too";
}

// ---- Shooting -----------------------------------------------------------------------------

TEST_F(Wolf, ShootingEveryWolfWinsAndEachCountsOnce) {
  Lay({{0, WOLF_KIND_WOLF}, {5, WOLF_KIND_WOLF}, {6, WOLF_KIND_SHEEP}});
  PressCell(0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundGun});
  EXPECT_EQ(Data()->cells[0].state, WOLF_CELL_WOLF_SHOT);
  // The shot is timed on the play clock, while the key stamp below uses the general clock.
  EXPECT_DOUBLE_EQ(Data()->cells[0].shotTime, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
  PressCell(0);
  EXPECT_TRUE(TakeSounds().empty()) << "a wolf shot before is not shot again";
  // The clock moved on before the second tap, so this holds only if that tap was stamped as well.
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime()) << "but the tap on it is still an input";
  EXPECT_EQ(Data()->wolvesLeft, 1);
  EXPECT_FALSE(Success()) << "a wolf is left";
  PressCell(5);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundGun});
  EXPECT_TRUE(Success());
  EXPECT_EQ(Data()->finished, WOLF_ALL_WOLVES_SHOT);
  // Shooting a sheep normally loses, so this also shows that a win cannot be undone.
  PressCell(6);
  EXPECT_TRUE(TakeSounds().empty()) << "nothing after the last wolf";
  EXPECT_EQ(Data()->cells[6].state, WOLF_CELL_STANDING);
  EXPECT_TRUE(Success());
}

TEST_F(Wolf, OneSheepShotLosesAtOnceAndEndsTheShooting) {
  Lay({{0, WOLF_KIND_WOLF}, {6, WOLF_KIND_SHEEP}});
  // Set to won on purpose, so that the false below proves the shot clears the flag.
  MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 1);  // whatever stood before
  PressCell(6);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSheep});
  EXPECT_EQ(Data()->cells[6].state, WOLF_CELL_SHEEP_SHOT);
  EXPECT_EQ(Data()->finished, WOLF_SHEEP_SHOT);
  EXPECT_FALSE(Success());
  const double stamp = KeyStamp();
  PressCell(0);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->cells[0].state, WOLF_CELL_STANDING);
  // The stamp must be left untouched, hence the exact comparison with the value saved before the
  // tap.
  EXPECT_EQ(KeyStamp(), stamp) << "no input once finished";
  EXPECT_FALSE(Success());
}

TEST_F(Wolf, WolvesLeftAtTheEndLoseEvenWithoutASheepShot) {
  Lay({{0, WOLF_KIND_WOLF}, {1, WOLF_KIND_WOLF}, {2, WOLF_KIND_SHEEP}});
  // One wolf of two is shot. The flag stays at the lost value it started with and the round stays
  // open, so running out of time needs no sheep shot to be a loss.
  PressCell(0);
  EXPECT_FALSE(Success());
  EXPECT_EQ(Data()->finished, WOLF_PLAYING);
}

TEST_F(Wolf, EmptyCellsTheStripBelowAndOtherBoardsAreIgnored) {
  Lay({{15, WOLF_KIND_WOLF}, {12, WOLF_KIND_SHEEP}});
  PressCell(3);                        // empty
  // The field covers y 23 to 262, so 263 is the first line below it.
  PressAt(200, kBoardTop + 240);       // the strip below the field, under cell 15
  PressAt(200, kBoardTop + 296);
  // Boards are 240 wide, so x 440 on the neighbouring board matches x 200 on this one.
  PressAt(240 + 200, kBoardTop + 200);  // the other board, where cell 15 would be
  PressAt(200, 10);                     // the bar above
  EXPECT_TRUE(TakeSounds().empty());
  // Still the starting value, so none of the five taps counted as an input.
  EXPECT_EQ(KeyStamp(), 0.0);
  EXPECT_EQ(Data()->cells[15].state, WOLF_CELL_STANDING);
  const float height = engine::Director::shared()->getWinSize().height;
  // This call measures y from the bottom of the window, hence the subtraction. The point lies
  // inside cell 15, so position is not the reason it is ignored.
  VemoTouch_Moved(ZrTemplatePoint2D<float>(200.0f, height - (kBoardTop + 200.0f)));
  MINIGAME_010_Touch(P(), nullptr);
  EXPECT_EQ(Data()->cells[15].state, WOLF_CELL_STANDING) << "a moving touch shoots nothing";
  // Cell 15 spans x 180 to 239 and y 203 to 262, so this tap checks that its far corner still
  // belongs to it.
  PressAt(239, kBoardTop + 239);  // the last point of cell 15
  EXPECT_EQ(Data()->cells[15].state, WOLF_CELL_WOLF_SHOT);
}

TEST_F(Wolf, WithoutGameDataNothingHappens) {
  // With no field laid, the touch and the frame after it must both do nothing.
  PressCell(0);
  MINIGAME_010_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_010_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
