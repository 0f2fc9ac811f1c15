// The contract every built row of the minigame table meets; a minigame joins these tests by
// filling its row.
#include <cstring>
#include <string>
#include <vector>

#include "minigame_fixture.h"

namespace minigame_test {
namespace {

// Runs one set of checks over each built row of minigame_table, with the row's index as the test
// parameter. BuiltGameIds supplies the parameter list and also the other rows that a row is
// compared with. The tests that read game data bind the row as the current game, fix a level,
// initialize and generate before they read anything. Player 0 generates and player 1 receives the
// block, so the two sides can be compared.
std::vector<int> BuiltGameIds() {
  std::vector<int> ids;
  for (int id = 0; id < kMinigameCount; ++id) {
    if (MINIGAME_TABLE_IsBuilt(id)) ids.push_back(id);
  }
  return ids;
}

constexpr double kShortestLimit = 1.5;
constexpr double kLongestLimit = 7.5;
constexpr int kLevels[] = {1, 2, 3, 4, 5};

class TableRow : public MinigameBench, public ::testing::WithParamInterface<int> {
 protected:
  const MINIGAME_OPERATIONS& Row() const { return minigame_table[GetParam()]; }
  MINIGAME_PLAYERINFO* P(int player) { return MINIGAME_BASE_PLAYERINFO_Get(player); }
  // Binds the row in two-player play, as a round start does.
  void Bind() {
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeTwoPlayers);
    MINIGAME_BASE_GAMEID_Set(GetParam());
    ASSERT_EQ(MINIGAME_BASE_GAMEID_Get(), GetParam());
  }
};

TEST_P(TableRow, HasAllTwelveOperations) {
  const MINIGAME_OPERATIONS& row = Row();
  const bool present[] = {row.Initialize != nullptr,        row.Finalize != nullptr,
                          row.Process != nullptr,           row.Draw != nullptr,
                          row.Touch != nullptr,             row.GenerateGameData != nullptr,
                          row.SetGameData != nullptr,       row.GetGameData != nullptr,
                          row.GetGameDataSize != nullptr,   row.GetGameDataBackup != nullptr,
                          row.GetGameLevel != nullptr,      row.GetGameTime != nullptr};
  // sizeof counts bytes, which equals the number of slots because a bool takes one byte; with a
  // wider element type the loop would run past the end.
  for (size_t slot = 0; slot < sizeof present; ++slot) EXPECT_TRUE(present[slot]) << "slot " << slot;
  // Only the Process pointers are compared, and the row skips itself, so with a single built row
  // this loop checks nothing.
  for (int other : BuiltGameIds()) {
    if (other != GetParam()) {
      EXPECT_NE(minigame_table[other].Process, Row().Process) << "rows share no function";
    }
  }
}

TEST_P(TableRow, FinalizeWithoutAnInstanceDoesNothing) {
  Bind();
  EXPECT_EQ(Row().Finalize(P(0), nullptr), 0);
  EXPECT_EQ(Row().Finalize(P(1), nullptr), 0);
  EXPECT_EQ(Row().GetGameData(P(0), nullptr), nullptr);
  // From here player 0 has an instance, so the next Finalize has one to end and the one after it
  // meets the same state as the calls at the top.
  EXPECT_EQ(Row().Initialize(P(0), nullptr), 0);
  EXPECT_EQ(Row().Finalize(P(0), nullptr), 0);
  EXPECT_EQ(Row().Finalize(P(0), nullptr), 0) << "a second Finalize finds nothing";
  EXPECT_EQ(Row().GetGameLevel(P(0), nullptr), nullptr);
}

TEST_P(TableRow, ACopiedBlockIsByteEqualAndPlaysAtTheSameLevel) {
  for (int level : kLevels) {
    SCOPED_TRACE("level " + std::to_string(level));
    Bind();
    FixLevel(level);
    // Cleared for each level, so that the flags read below were raised by this pass and not left
    // over from the level before.
    MINIGAME_BASE_PLAYER_READY_GAMEDATA_Set(0, 0);
    MINIGAME_BASE_PLAYER_READY_GAMEDATA_Set(1, 0);
    ASSERT_EQ(Row().Initialize(P(0), nullptr), 0);
    ASSERT_EQ(Row().Initialize(P(1), nullptr), 0);
    ASSERT_EQ(Row().GenerateGameData(P(0), nullptr), 0);
    ASSERT_EQ(Row().SetGameData(P(1), Row().GetGameData(P(0), nullptr)), 0);
    EXPECT_EQ(MINIGAME_BASE_PLAYER_READY_GAMEDATA_Get(0), 1);
    EXPECT_EQ(MINIGAME_BASE_PLAYER_READY_GAMEDATA_Get(1), 1);

    const std::int32_t size0 = *Row().GetGameDataSize(P(0), nullptr);
    const std::int32_t size1 = *Row().GetGameDataSize(P(1), nullptr);
    ASSERT_GT(size0, 0);
    // The comparisons below read size0 bytes from both blocks, so they may run only when the sizes
    // agree.
    ASSERT_EQ(size1, size0);
    const void* block0 = Row().GetGameData(P(0), nullptr);
    const void* block1 = Row().GetGameData(P(1), nullptr);
    // With one shared block the memcmp that follows would compare memory with itself and pass
    // whatever SetGameData did.
    ASSERT_NE(block0, block1) << "each instance owns its block";
    EXPECT_EQ(std::memcmp(block0, block1, static_cast<size_t>(size0)), 0);
    EXPECT_EQ(std::memcmp(block0, Row().GetGameDataBackup(P(0), nullptr), static_cast<size_t>(size0)), 0);
    EXPECT_EQ(std::memcmp(block1, Row().GetGameDataBackup(P(1), nullptr), static_cast<size_t>(size0)), 0);
    EXPECT_EQ(*Row().GetGameLevel(P(0), nullptr), level);
    EXPECT_EQ(*Row().GetGameLevel(P(1), nullptr), level);
    EXPECT_EQ(*Row().GetGameTime(P(0), nullptr), *Row().GetGameTime(P(1), nullptr));
    TRUMBELOX_MINIALBUM_Reset();
  }
}

TEST_P(TableRow, TheTimeLimitLiesWithinTheRangeAtEveryLevel) {
  for (int level : kLevels) {
    Bind();
    FixLevel(level);
    Row().Initialize(P(0), nullptr);
    Row().GenerateGameData(P(0), nullptr);
    const double limit = *Row().GetGameTime(P(0), nullptr);
    EXPECT_GE(limit, kShortestLimit) << "level " << level;
    EXPECT_LE(limit, kLongestLimit) << "level " << level;
    TRUMBELOX_MINIALBUM_Reset();
  }
}

// The name generator turns id 7 into the suffix GAMEID7; the ids are distinct, which keeps the
// test names unique as gtest requires.
INSTANTIATE_TEST_SUITE_P(BuiltRows, TableRow, ::testing::ValuesIn(BuiltGameIds()),
                         [](const ::testing::TestParamInfo<int>& info) { return "GAMEID" + std::to_string(info.param); });

}  // namespace
}  // namespace minigame_test
