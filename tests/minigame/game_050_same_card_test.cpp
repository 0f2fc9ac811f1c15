// Same card's own rules, driven through its operations with grids the test lays out.
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame050.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Checks a card game on a four by four grid: two cards with the same picture, tapped one after the
// other, are cleared, and clearing the last pair wins. The fixture starts player 0's round, Lay
// hands the game a chosen grid, the press helpers feed a touch to Touch, and Frames moves the
// clock and runs Process. Touch selects, clears and counts the pairs; Process empties the cleared
// places later. Tests then read the game's block through Data, the recorded sounds and the win
// flag. Generated grids are held against a level table and a replay of the random draws.
constexpr int kSoundSelect = 132;
constexpr int kSoundPair = 133;
constexpr int kSoundDrop = 134;
constexpr int kCell = 60;
constexpr int kBoardTop = 23;  // player 0 plays the left board

class SameCard : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20240602u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(50);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);  // as the round start leaves it
    ASSERT_EQ(MINIGAME_050_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  // Null until Lay or GenerateGameData has run, so Cell and the direct reads through Data need one
  // of them first.
  MINIGAME_050_GAMEDATA* Data() {
    return static_cast<MINIGAME_050_GAMEDATA*>(MINIGAME_050_GetGameData(P(), nullptr));
  }
  MINIGAME_050_CELL& Cell(int index) { return Data()->cells[index]; }

  // A grid of the given pictures by cell index, the rest empty.
  void Lay(std::map<int, int> pictures, int pairs, int level = 3) {
    // Value-initialised, so a cell the map does not name keeps picture 0, an empty place. The
    // caller must pass a pair count that fits the pictures: nothing here counts them, and the win
    // depends on it.
    MINIGAME_050_GAMEDATA block{};
    block.level = level;
    block.selected = kSameCardNoCell;
    block.pairsLeft = pairs;
    for (const auto& entry : pictures) block.cells[entry.first].picture = entry.second;
    ASSERT_EQ(MINIGAME_050_SetGameData(P(), &block), 0);
  }
  // A fresh touch at a screen point.
  void PressAt(int x, int y) {
    // Runs no Process and moves no play time on, so what a test sees right after a press is the
    // work of Touch.
    BeginTouchAt(x, y);
    MINIGAME_050_Touch(P(), nullptr);
  }
  // Aims at the middle of a cell, counted row by row: index 5 is column 1, row 1, so the point is
  // x 90, y 23 + 90 = 113.
  void PressCell(int index) { PressAt((index % 4) * kCell + kCell / 2, kBoardTop + (index / 4) * kCell + kCell / 2); }
  // The clock moves before each Process. A frame is a sixtieth of a second, so 21 frames make 0.35
  // s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      MINIGAME_050_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

// ---- Data generation ----------------------------------------------------------------------

struct LevelRow {
  int level;
  // Both cards of a pair count: 4 cards with 1 pair leave 2 single cards.
  int cards;
  int pairs;
  double limit;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class SameCardLevels : public SameCard, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(SameCardLevels, GenerateTheLevelTablesPairsAndSingles) {
  const LevelRow row = GetParam();
  for (int draw = 0; draw < 40; ++draw) {
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_050_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_050_GAMEDATA* data = Data();
    ASSERT_EQ(*MINIGAME_050_GetGameDataSize(P(), nullptr), 280);
    // Pins the level to the first four bytes of the block, whatever the struct calls that field.
    std::int32_t levelWord = 0;
    std::memcpy(&levelWord, data, sizeof levelWord);
    EXPECT_EQ(levelWord, row.level);
    EXPECT_EQ(*MINIGAME_050_GetGameLevel(P(), nullptr), row.level);
    EXPECT_DOUBLE_EQ(*MINIGAME_050_GetGameTime(P(), nullptr), row.limit);
    EXPECT_EQ(data->pairsLeft, row.pairs);
    EXPECT_EQ(data->selecting, 0);
    std::map<int, int> copies;  // picture -> cards showing it
    int cards = 0;
    for (const MINIGAME_050_CELL& cell : data->cells) {
      EXPECT_EQ(cell.state, SAMECARD_CELL_LYING);
      EXPECT_EQ(cell.time, 0.0);
      if (cell.picture == 0) continue;
      EXPECT_GE(cell.picture, 1);
      EXPECT_LE(cell.picture, 15);
      ++copies[cell.picture];
      ++cards;
    }
    EXPECT_EQ(cards, row.cards);
    int twice = 0;
    int once = 0;
    for (const auto& entry : copies) {
      // Needed beside the totals, because the count below would take a picture shown three times
      // for a single one.
      EXPECT_LE(entry.second, 2) << "picture " << entry.first;
      (entry.second == 2 ? twice : once) += 1;
    }
    EXPECT_EQ(twice, row.pairs);
    EXPECT_EQ(once, row.cards - 2 * row.pairs);
    EXPECT_FALSE(Success()) << "only the last pair wins";
  }
}
INSTANTIATE_TEST_SUITE_P(Levels, SameCardLevels,
                         ::testing::Values(LevelRow{1, 4, 1, 3.1}, LevelRow{2, 6, 2, 4.2}, LevelRow{3, 9, 3, 5.3},
                                           LevelRow{4, 12, 4, 6.4}, LevelRow{5, 15, 5, 7.5}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Both boards get the same grid because the draws are made in one order: a new picture, then
// for each of its cards a row and a column, redrawn while the place is taken; pairs first.
TEST_F(SameCard, DrawsPicturesThenPlacesInTheGamesOrder) {
  constexpr unsigned kSeed = 99u;
  constexpr int kLevel = 4;  // four pairs and four single cards
  FixLevel(kLevel);
  ZrRandom::SharedObject()->Randomize(kSeed);
  ASSERT_EQ(MINIGAME_050_GenerateGameData(P(), nullptr), 0);

  ZrRandom::SharedObject()->Randomize(kSeed);
  int expected[kSameCardCells] = {};
  bool used[16] = {};
  // Cards 0 to 3 are the pairs and 4 to 7 the singles: 4 * 2 + 4 = 12 places are filled, so four
  // stay free for the redraw loop.
  for (int card = 0; card < 8; ++card) {
    int picture = 0;
    do {
      picture = VemoRandom_GetRandom(1, 15);
    } while (used[picture]);
    used[picture] = true;
    for (int copy = 0; copy < (card < 4 ? 2 : 1); ++copy) {
      int index = 0;
      do {
        // A statement of its own, since C++ leaves the order of two calls within one sum open, and
        // the row must be drawn before the column.
        const int row = VemoRandom_GetRandom(0, 3);
        // A taken place costs both draws again, row and column; repeating just one would shift the
        // numbers that follow.
        index = row * 4 + VemoRandom_GetRandom(0, 3);
      } while (expected[index] != 0);
      expected[index] = picture;
    }
  }
  for (int i = 0; i < kSameCardCells; ++i) EXPECT_EQ(Cell(i).picture, expected[i]) << "cell " << i;
}

TEST_F(SameCard, TheLimitFollowsTheLevelOfTheReceivedGrid) {
  // No level is fixed here: the 5 in the block itself must lead to the 7.5 s.
  Lay({{0, 1}, {1, 1}}, 1, 5);
  EXPECT_DOUBLE_EQ(*MINIGAME_050_GetGameTime(P(), nullptr), 7.5);
  EXPECT_EQ(*MINIGAME_050_GetGameLevel(P(), nullptr), 5);
}

// ---- Selecting and clearing ---------------------------------------------------------------

TEST_F(SameCard, APairIsSelectedThenClearedAndVanishes) {
  Lay({{0, 3}, {5, 3}, {1, 7}, {2, 9}, {15, 9}}, 2);
  // Brings the play clock to 0.1 s, so a time left at zero would not pass for the moment of the
  // tap.
  Frames(6);
  PressCell(0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSelect});
  EXPECT_EQ(Data()->selecting, 1);
  EXPECT_EQ(Data()->selected, 0);
  EXPECT_EQ(Cell(0).state, SAMECARD_CELL_SELECTED);
  EXPECT_DOUBLE_EQ(Cell(0).time, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());

  Frames(6);
  PressCell(5);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundPair});
  EXPECT_EQ(Cell(0).state, SAMECARD_CELL_CLEARED);
  EXPECT_EQ(Cell(5).state, SAMECARD_CELL_CLEARED);
  EXPECT_DOUBLE_EQ(Cell(0).time, MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime());
  EXPECT_DOUBLE_EQ(Cell(5).time, Cell(0).time);
  EXPECT_EQ(Data()->selecting, 0);
  EXPECT_EQ(Data()->pairsLeft, 1);
  EXPECT_FALSE(Success()) << "a pair is left";

  // Process empties a cleared place once 0.4 s have passed: 21 frames are 0.35 s, 25 are about
  // 0.417 s.
  Frames(21);  // 0.35 s
  EXPECT_EQ(Cell(0).picture, 3) << "still vanishing";
  Frames(4);  // past 0.4 s
  EXPECT_EQ(Cell(0).picture, 0);
  EXPECT_EQ(Cell(5).picture, 0);
  EXPECT_EQ(Cell(0).state, SAMECARD_CELL_LYING);
  EXPECT_EQ(Cell(1).picture, 7) << "the single card stays";
}

TEST_F(SameCard, OnlyTheLastPairWins) {
  Lay({{0, 3}, {5, 3}, {2, 9}, {15, 9}, {8, 4}}, 2);
  // The higher index is tapped first, and no frame runs between the taps, so the win must come
  // with the touch and not with the end of the vanishing.
  PressCell(15);
  PressCell(2);
  EXPECT_FALSE(Success());
  PressCell(5);
  PressCell(0);
  EXPECT_TRUE(Success());
  EXPECT_EQ(Data()->pairsLeft, 0);
  TakeSounds();
  PressCell(8);  // play goes on to the end of the round
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSelect});
  EXPECT_TRUE(Success());
}

TEST_F(SameCard, TappingTheSelectedCardAgainPutsItBack) {
  Lay({{0, 3}, {5, 3}}, 1);
  PressCell(0);
  TakeSounds();
  const double stamp = KeyStamp();
  // Time must pass, or a new stamp would equal the old one.
  Advance(0.1);
  PressCell(0);
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundDrop});
  EXPECT_EQ(Cell(0).state, SAMECARD_CELL_LYING);
  EXPECT_EQ(Data()->selecting, 0);
  EXPECT_GT(KeyStamp(), stamp) << "an accepted input";
}

// Every other tap is a miss: it drops a selection with the drop sound, and selects nothing.
struct MissCase {
  const char* name;
  bool selectFirst;  // cell 0 selected before the tap
  int x;             // the tap, in board points
  int y;
  bool dropSound;
};
std::ostream& operator<<(std::ostream& out, const MissCase& r) { return out << r.name; }
class SameCardMisses : public SameCard, public ::testing::WithParamInterface<MissCase> {};

TEST_P(SameCardMisses, DropTheSelectionAndSelectNothing) {
  const MissCase c = GetParam();
  // Cell 0 and 5 a pair, cell 1 a single, cell 2 empty; cells 10 and 11 a pair being cleared.
  Lay({{0, 3}, {5, 3}, {1, 7}, {10, 12}, {11, 12}}, 2);
  // Cleared with no frame run afterwards, so both cards are still vanishing when the tap comes.
  // This takes pairsLeft from 2 to 1, where it must stay.
  PressCell(10);
  PressCell(11);
  ASSERT_EQ(Cell(10).state, SAMECARD_CELL_CLEARED);
  if (c.selectFirst) PressCell(0);
  TakeSounds();
  const double stamp = KeyStamp();
  Advance(0.1);
  PressAt(c.x, kBoardTop + c.y);
  EXPECT_EQ(TakeSounds(), c.dropSound ? std::vector<int>{kSoundDrop} : std::vector<int>{});
  EXPECT_EQ(Data()->selecting, 0);
  // Also rules out that the selection passes to the card just tapped.
  for (int i = 0; i < kSameCardCells; ++i) EXPECT_NE(Cell(i).state, SAMECARD_CELL_SELECTED) << "cell " << i;
  EXPECT_EQ(KeyStamp(), stamp) << "a miss is no accepted input";
  EXPECT_EQ(Data()->pairsLeft, 1);
}
// Each 60 points make a cell: (90, 30) is cell 1, (150, 30) cell 2, and (150, 150) is row 2,
// column 2, cell 10. The four rows end at 240, so 250 and 296 fall below them.
INSTANTIATE_TEST_SUITE_P(
    Taps, SameCardMisses,
    ::testing::Values(MissCase{"OtherPicture", true, 90, 30, true}, MissCase{"EmptyPlace", true, 150, 30, true},
                      MissCase{"StripBelowTheGrid", true, 100, 250, true},
                      MissCase{"BottomRowOfTheBoard", true, 100, 296, true},
                      MissCase{"VanishingCard", true, 150, 150, true},
                      MissCase{"EmptyPlaceNothingSelected", false, 150, 30, false},
                      MissCase{"StripNothingSelected", false, 100, 250, false},
                      MissCase{"VanishingNothingSelected", false, 150, 150, false}),
    [](const ::testing::TestParamInfo<MissCase>& info) { return std::string(info.param.name); });

TEST_F(SameCard, OnlyAFreshTouchOnItsOwnBoardCounts) {
  Lay({{0, 3}, {5, 3}}, 1);
  PressAt(270, 53);  // the other half, where cell 0 would be on a right board
  PressAt(30, 10);   // the top bar above cell 0
  const float height = engine::Director::shared()->getWinSize().height;
  // Engine points count y upwards, hence height minus 53, where 53 is 23 + 30, the middle of cell
  // 0's row. The touch has already moved when Touch first sees it and has ended at the second
  // call, so neither is fresh.
  VemoTouch_Begin(ZrTemplatePoint2D<float>(30.0f, height - 53.0f));
  VemoTouch_Moved(ZrTemplatePoint2D<float>(60.0f, height - 53.0f));
  MINIGAME_050_Touch(P(), nullptr);
  VemoTouch_Ended(ZrTemplatePoint2D<float>(60.0f, height - 53.0f));
  MINIGAME_050_Touch(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Data()->selecting, 0);
}

TEST_F(SameCard, WithoutGameDataNothingHappens) {
  // No grid was laid, so Touch and Process meet null game data and must return without a sound.
  PressCell(0);
  MINIGAME_050_Process(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_050_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
