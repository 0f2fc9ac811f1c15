// Homerun's and archer's bots through the real round flow in the rounds of their rarer pitch and
// drop: an album run whose every round is the game at level 5, each round's generated data turned
// into the egg or the man and handed to each player as a received copy, played to win or to lose,
// alone and with two players.
#include <ostream>
#include <string>
#include <vector>

#include "Minigame/MinigameBase.h"
#include "Minigames/Minigame002.h"
#include "Minigames/Minigame005.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

constexpr int kRounds = 2;
constexpr int kLevel = 5;
constexpr int kHearts = 3;
constexpr int kFrameCap = 60 * 60 * 2;  // two minutes of game time
constexpr int kAlbumState = 8;
constexpr int kRoundFlowState = 17;

struct BotCase {
  int gameId;
  int level;
  int players;
  bool win0;  // player 0 plays to win
  bool win1;  // player 1 does, in two-player rounds
};
std::string NameOf(bool win) { return win ? "Wins" : "Loses"; }
std::ostream& operator<<(std::ostream& out, const BotCase& c) {
  return out << "GAMEID " << c.gameId << " level " << c.level << " players " << c.players;
}

class RarerBots : public RunBench, public ::testing::WithParamInterface<BotCase> {
 protected:
  unsigned Seed() const override { return 1000u + static_cast<unsigned>(GetParam().gameId * 10 + GetParam().level); }

  // An album run of the game whose every round is the game at the case's level.
  void StartRun() {
    const BotCase& c = GetParam();
    const int mode = c.players == 2 ? kMinigamePlayModeTwoPlayers : kMinigamePlayModeOnePlayer;
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, 400));
    TRUMBELOX_STATE_Set(kAlbumState);  // as the album screen leaves things for its start button
    TRUMBELOX_MINIALBUM_Set(mode, c.gameId);
    trumbelox::AlbumRun& run = TRUMBELOX_Get()->albumRun;
    for (int i = 0; i < kTrumbeloxAlbumRunRounds; ++i) {
      run.gameIds[i] = c.gameId;
      run.levels[i] = c.level;
    }
    MINIGAME_BASE_PLAYMODE_Set(mode);
    TRUMBELOX_STATE_Set(kRoundFlowState);
    Step();
  }
  static Aim AimOf(bool win) { return win ? Aim::kWin : Aim::kLose; }

  // Plays until `rounds` results have shown and checks each against the aims. Every round's
  // generated data is first turned by `rarer` into the game's rarer pitch or drop and handed to
  // each player as a received copy; hearts are topped up then, so a loser plays on.
  void PlayRounds(int rounds, void (*rarer)(void* block)) {
    const BotCase& c = GetParam();
    int results = 0;
    bool prepared = false;
    int lastMg = -1;
    for (int frames = 0; results < rounds && frames < kFrameCap; ++frames) {
      bool touched = Play(0, AimOf(c.win0));
      if (c.players == 2) touched = Play(1, AimOf(c.win1)) || touched;
      if (!touched) Step();
      const int mg = Now().Int("mg");
      if (mg == MINIGAME_STATE_READY && !prepared && BoundGameData(0) != nullptr) {
        MakeRarer(rarer);
        prepared = true;
      }
      if (mg == MINIGAME_STATE_SHOW_RESULT && lastMg != MINIGAME_STATE_SHOW_RESULT) {
        ++results;
        prepared = false;
      }
      lastMg = mg;
    }
    const std::vector<RoundRecord> played = RoundsOf(trace_);
    ASSERT_GE(played.size(), static_cast<size_t>(rounds));
    for (int r = 0; r < rounds; ++r) {
      SCOPED_TRACE("round " + std::to_string(r + 1));
      EXPECT_EQ(played[r].gameId, c.gameId);
      EXPECT_EQ(played[r].level, c.level);
      ASSERT_EQ(played[r].success.size(), 2u);
      EXPECT_EQ(played[r].success[0], c.win0 ? 1 : 0) << "player 0";
      if (c.players == 2) {
        EXPECT_EQ(played[r].success[1], c.win1 ? 1 : 0) << "player 1";
      }
    }
  }

 private:
  void MakeRarer(void (*rarer)(void* block)) {
    const MINIGAME_OPERATIONS& row = minigame_table[GetParam().gameId];
    const int size = *row.GetGameDataSize(MINIGAME_BASE_PLAYERINFO_Get(0), nullptr);
    std::vector<unsigned char> block(static_cast<const unsigned char*>(BoundGameData(0)),
                                     static_cast<const unsigned char*>(BoundGameData(0)) + size);
    rarer(block.data());
    for (int p = 0; p < GetParam().players; ++p) {
      MINIGAME_BASE_PLAYER_HEART_Set(p, kHearts);
      row.SetGameData(MINIGAME_BASE_PLAYERINFO_Get(p), block.data());
    }
  }
};

// The egg of homerun and the man of archer, rarer at level 5.
void PitchAnEgg(void* block) { static_cast<MINIGAME_002_GAMEDATA*>(block)->pitchIsEgg = 1; }
void DropTheMan(void* block) {
  auto* range = static_cast<MINIGAME_005_GAMEDATA*>(block);
  range->dropKind = ARCHER_DROP_MAN;
  range->dropX = range->dropStartX = 211.0;  // the man's place and width
  range->dropWidth = 29.0;
}

TEST_P(RarerBots, KeepToTheirAimInTheRarerRounds) {
  StartRun();
  PlayRounds(kRounds, GetParam().gameId == 2 ? &PitchAnEgg : &DropTheMan);
}

// Per game: one player winning, one player losing, and two players, one of each.
std::vector<BotCase> Cases() {
  std::vector<BotCase> cases;
  for (int gameId : {2, 5}) {
    cases.push_back({gameId, kLevel, 1, true, true});
    cases.push_back({gameId, kLevel, 1, false, false});
    cases.push_back({gameId, kLevel, 2, true, false});
    cases.push_back({gameId, kLevel, 2, false, true});
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<BotCase>& info) {
  const BotCase& c = info.param;
  return "Game" + std::to_string(c.gameId) + "Level" + std::to_string(c.level) +
         (c.players == 2 ? "TwoPlayers" + NameOf(c.win0) + NameOf(c.win1) : "OnePlayer" + NameOf(c.win0));
}

INSTANTIATE_TEST_SUITE_P(RarerRounds, RarerBots, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace remix_test
