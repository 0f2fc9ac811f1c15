// Every minigame's mini-album challenge cleared by the bots through the real round flow: from
// the play menu into the album, the minigame's popup, START, then all 15 rounds at the plan's
// levels won, alone and with two players; the clear is saved and the unlock plays.
#include <string>
#include <vector>

#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kAlbumState = 8;
constexpr int kChallengeRounds = 15;
constexpr int kChallengeFrameCap = 60 * 60 * 5;  // five minutes of game time
constexpr Point kAlbumButton = {122, 181};
constexpr Point kStartButton = {183, 267};
constexpr Point kTopBar = {240, 10};             // starts a READY round, touches no board
// The plan's levels: three rounds at each level from 1 to 5.
constexpr int kPlanRoundsPerLevel = 3;

struct ClearCase {
  int gameId;
  int players;
};

class AlbumClear : public RunBench, public ::testing::WithParamInterface<ClearCase> {
 protected:
  unsigned Seed() const override { return 300u + static_cast<unsigned>(GetParam().gameId * 2 + GetParam().players); }
};

TEST_P(AlbumClear, TheBotsClearTheChallengeAndTheLockOpens) {
  const ClearCase& c = GetParam();
  const int mode = c.players == 2 ? kMinigamePlayModeTwoPlayers : kMinigamePlayModeOnePlayer;
  ToPlayMenu(c.players == 2 ? kTwoPlayersButton : kOnePlayerButton);
  Tap(kAlbumButton);
  ASSERT_EQ(Now().Int("fe"), kAlbumState);
  TRUMBELOX_Get()->albumSelection = c.gameId;  // as a tap on its icon, on whichever page it is
  Step();
  Tap(kStartButton);
  ASSERT_EQ(Now().Int("album_active"), 1);

  int lastRound = 0;
  bool unlocked = false;
  for (int frame = 0; frame < kChallengeFrameCap && Now().Int("fe") != kAlbumState; ++frame) {
    const int round = Now().Int("round");
    if (Now().Int("mg") == MINIGAME_STATE_READY && round != lastRound) {
      lastRound = round;
      SCOPED_TRACE("round " + std::to_string(round));
      EXPECT_EQ(Now().Int("level"), (round - 1) / kPlanRoundsPerLevel + 1) << "the plan's level";
      if ((round - 1) % 3 == 0) {
        EXPECT_EQ(Now().Int("gameid"), c.gameId) << "the chosen minigame every third round";
      }
      Tap(kTopBar);
      continue;
    }
    if (c.players == 2) {
      PlayBoth(Aim::kWin, Aim::kWin);
    } else if (!Play(0, Aim::kWin)) {
      Step();
    }
  }
  ASSERT_EQ(Now().Int("fe"), kAlbumState) << "back in the album after round " << lastRound;
  EXPECT_EQ(lastRound, kChallengeRounds);
  unlocked = TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive() != 0;
  EXPECT_TRUE(unlocked) << "the unlock plays";
  EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(c.gameId, mode), 1);
  const std::vector<std::uint8_t> saved = SaveBytes();
  ASSERT_EQ(saved.size(), static_cast<size_t>(kTrumbeloxSaveRecordBytes));
  std::vector<std::uint8_t> plain = saved;
  TRUMBELOX_DATABASE_Unscramble(plain.data(), static_cast<int>(plain.size()));
  EXPECT_EQ(plain[TRUMBELOX_SAVE_OFFSET_MINIGAME_CLEAR + c.gameId * 3 + mode], 1) << "the clear is saved";
}

std::vector<ClearCase> Cases() {
  std::vector<ClearCase> cases;
  for (int id = 0; id < kMinigameCount; ++id) {
    if (!MINIGAME_TABLE_IsBuilt(id)) continue;
    cases.push_back({id, 1});
    cases.push_back({id, 2});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BuiltRows, AlbumClear, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                           return "GAMEID" + std::to_string(info.param.gameId) +
                                  (info.param.players == 2 ? "TwoPlayers" : "OnePlayer");
                         });

}  // namespace
}  // namespace remix_test
