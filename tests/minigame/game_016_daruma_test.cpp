// Daruma's own rules, driven through its operations with towers the test stacks.
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame016.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Checks how a tower of coloured blocks is generated and then knocked out from the bottom by
// pressing the matching colours. The fixture prepares a one-player round, and the data comes
// either from the seeded generator or from Tower. A press goes through Touch, which changes the
// knocked count, the flights and the outcome at once, while Frames runs Process so that flights
// can end. A test that reads through Data() has to generate or set a tower first.
constexpr int kSoundKnock = 46;
constexpr int kSoundWrong = 47;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class Daruma : public MinigameBench {
 protected:
  // The fixed seed makes draws during play, such as a block's flight direction, the same on each
  // run. Sounds from the setup are dropped at the end so that they don't show up in a test's
  // expectations.
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240616u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(16);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_016_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  MINIGAME_016_GAMEDATA* Data() { return static_cast<MINIGAME_016_GAMEDATA*>(MINIGAME_016_GetGameData(P(), nullptr)); }

  // colours[0] is the lowest block, the first to be knocked out. The remaining fields stay zero,
  // which means nothing knocked yet and the round still open. Neighbours should differ in colour,
  // as they do in generated towers, and the list has to fit the block's array; ten blocks is the
  // longest tower generated here.
  void Tower(const std::vector<int>& colours, int level = 2) {
    MINIGAME_016_GAMEDATA block{};
    block.level = level;
    block.count = static_cast<int>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i) block.colours[i] = colours[i];
    ASSERT_EQ(MINIGAME_016_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, kBoardTop + y);
    MINIGAME_016_Touch(P(), nullptr);
  }
  // The colour is also the index into kMinigameAnswerButtons3, so the colour constants and the
  // buttons must stay in the same order.
  void Press(int colour) {
    const VemoRect& b = kMinigameAnswerButtons3[colour];
    PressAt(b.x + b.width / 2, b.y + b.height / 2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_016_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  // Counts blocks still in the air by adding their 0 or 1 flags. Knocked blocks whose flight has
  // ended no longer count, so this can be less than knocked.
  int Flying() {
    int n = 0;
    for (const MINIGAME_016_FLYING& f : Data()->flying) n += f.active;
    return n;
  }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  int blocks;
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class DarumaLevels : public Daruma, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(DarumaLevels, TwoBlocksPerLevelNoNeighboursOfOneColour) {
  const LevelRow row = GetParam();
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_016_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_016_GAMEDATA* data = Data();
    ASSERT_EQ(data->level, row.level);
    ASSERT_EQ(data->count, row.blocks);
    for (int i = 0; i < data->count; ++i) {
      ASSERT_GE(data->colours[i], 0);
      ASSERT_LE(data->colours[i], 2);
      if (i > 0) {
        ASSERT_NE(data->colours[i], data->colours[i - 1]) << "seed " << seed;
      }
    }
    ASSERT_EQ(data->knocked, 0);
  }
  // The limit and the size are read once, with the last seed's tower still set, because the
  // expected values vary with the level at most and not with the seed.
  EXPECT_DOUBLE_EQ(*MINIGAME_016_GetGameTime(P(), nullptr), row.limit);
  EXPECT_EQ(*MINIGAME_016_GetGameDataSize(P(), nullptr), kDarumaGameDataBytes);
  EXPECT_FALSE(Success());
}
INSTANTIATE_TEST_SUITE_P(Levels, DarumaLevels,
                         ::testing::Values(LevelRow{1, 2, 2.5}, LevelRow{2, 4, 3.0}, LevelRow{3, 6, 3.5},
                                           LevelRow{4, 8, 4.0}, LevelRow{5, 10, 4.5}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Replays the generator's random stream from the same seed. A rejected colour uses up a draw too,
// so choosing among the two other colours directly would satisfy the neighbour rule and still fail
// here. Draws of 1, 1, 2 must give the blocks 1, 2.
TEST_F(Daruma, DrawsEachBlockAgainWhileItMatchesTheOneBelow) {
  FixLevel(3);
  ZrRandom::SharedObject()->Randomize(12u);
  ASSERT_EQ(MINIGAME_016_GenerateGameData(P(), nullptr), 0);
  ZrRandom::SharedObject()->Randomize(12u);
  int below = -1;
  for (int i = 0; i < 6; ++i) {
    int colour = 0;
    do {
      colour = VemoRandom_GetRandom(0, 2);
    } while (colour == below);
    EXPECT_EQ(Data()->colours[i], colour) << "block " << i;
    below = colour;
  }
}

// ---- Knocking out -------------------------------------------------------------------------

TEST_F(Daruma, TheLowestBlocksColourKnocksItOutUntilTheTowerIsGone) {
  Tower({DARUMA_BLUE, DARUMA_RED, DARUMA_YELLOW, DARUMA_RED});
  Press(DARUMA_BLUE);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundKnock});
  EXPECT_EQ(Data()->knocked, 1);
  EXPECT_EQ(Flying(), 1);
  // The first block knocked out of a new tower takes flight slot 0 and keeps its own colour there.
  EXPECT_EQ(Data()->flying[0].colour, DARUMA_BLUE);
  EXPECT_DOUBLE_EQ(MINIGAME_KEYMANAGER_Get()->stamps[0], VemoTime_GetCurrentTime());
  Frames(13);  // past 0.2 s: flown off
  EXPECT_EQ(Flying(), 0);
  Press(DARUMA_RED);
  Press(DARUMA_YELLOW);
  EXPECT_FALSE(Success());
  Press(DARUMA_RED);
  EXPECT_TRUE(Success());
  EXPECT_EQ(Data()->finished, DARUMA_CLEARED);
  // The first knock was already taken above, which leaves three. Clearing the tower adds no sound
  // of its own, unlike a built hamburger.
  EXPECT_EQ(TakeSounds(), (std::vector<int>{kSoundKnock, kSoundKnock, kSoundKnock}));
  Press(DARUMA_RED);
  EXPECT_TRUE(TakeSounds().empty()) << "nothing is left to knock out";
}

TEST_F(Daruma, AWrongColourLosesAndEndsTheRound) {
  Tower({DARUMA_BLUE, DARUMA_RED});
  Press(DARUMA_BLUE);
  TakeSounds();
  Press(DARUMA_BLUE);  // the same button never works twice in a row
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundWrong});
  EXPECT_EQ(Data()->finished, DARUMA_WRONG);
  // The wrong press knocks nothing out: the count stays at the one block from the first press, and
  // the red block is still the lowest.
  EXPECT_EQ(Data()->knocked, 1);
  // Red would have been right for the block that is left, so the silence shows that the round is
  // over and not that the colour was wrong.
  Press(DARUMA_RED);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_FALSE(Success());
}

// Each seed gets a new tower and one correct press, and the direction of that flight is noted.
// Both directions have to turn up within the 20 seeds.
TEST_F(Daruma, KnockedBlocksFlyEitherWay) {
  bool ways[2] = {false, false};
  for (unsigned seed = 1; seed <= 20; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    Tower({DARUMA_RED, DARUMA_BLUE});
    Press(DARUMA_RED);
    // Comparing with 0 turns any value into index 0 or 1, so the array access stays in range even
    // before the next line checks that the flag is exactly 0 or 1.
    ways[Data()->flying[0].rightwards != 0] = true;
    ASSERT_TRUE(Data()->flying[0].rightwards == 0 || Data()->flying[0].rightwards == 1);
  }
  EXPECT_TRUE(ways[0] && ways[1]);
}

TEST_F(Daruma, TapsBesideTheButtonsDoNothing) {
  Tower({DARUMA_BLUE, DARUMA_RED});
  PressAt(81, 205);   // between two buttons
  PressAt(120, 150);  // the tower
  PressAt(300, 205);  // the other half
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->knocked, 0);
  EXPECT_EQ(Data()->finished, DARUMA_PLAYING);
}

// With no tower set, a press and a frame must pass without a sound and without creating a data
// block.
TEST_F(Daruma, WithoutGameDataNothingHappens) {
  Press(DARUMA_RED);
  MINIGAME_016_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_016_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
