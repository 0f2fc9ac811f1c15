// Non-stop remix runs from the play menu to the game-over popup and back, read from the trace.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "engine/log.h"
#include "run_fixture.h"

namespace remix_test {
namespace {

// Plays whole runs through the RunBench game layer and judges them from the trace collected after
// each frame. A test opens the play menu, starts a run and loops until a popup shows, with the
// bots or a plain Step moving the frames on. RoundsOf then folds the trace into one record per
// round, which CheckRounds holds against the level, limit, heart and score rules, while the save
// file shows what was stored. Album tests enter the same round flow by setting the state directly,
// and the last test drives the practice setting without a game layer.
constexpr int kSoundGameOverNormal = 9;
constexpr int kSoundGameOverGood = 10;
constexpr int kSoundGameOverClose = 8;
constexpr int kPopupGameOver = 1;
constexpr int kPopupWinner = 2;
constexpr int kPopupHighScore = 3;
// 60 frames times 60 seconds times 8 makes 28,800. The run loops stop there, so a run that never
// ends fails its test instead of hanging it.
constexpr int kRunFrameCap = 60 * 60 * 8;  // eight minutes of game time
constexpr double kTraceSeconds = 1e-6;     // the trace writes times with six decimals

// The remix's levels: from round `first` on, low to high.
struct LevelSpan {
  int first;
  int low;
  int high;
};
// SpanOf takes the last row whose first round has been reached, so the rows must stay in ascending
// order. Round 7 gives levels 1 to 2, and from round 17 on the span stays at 4 to 5.
constexpr LevelSpan kLevelSpans[] = {{1, 1, 1}, {5, 1, 2}, {9, 2, 3}, {13, 3, 4}, {17, 4, 5}};
LevelSpan SpanOf(int round) {
  LevelSpan span = kLevelSpans[0];
  for (const LevelSpan& s : kLevelSpans) {
    if (round >= s.first) span = s;
  }
  return span;
}

// The product is cut to a whole number, not rounded: round 2 at level 1 gives 2.2 * 3.0 = 6.6, so
// 6 points.
int Award(int round, int level) { return static_cast<int>((round * 1.1) * (level * 3.0)); }

// The time limits of the minigames whose rules these runs know, by level.
struct KnownLimit {
  int gameId;
  double (*seconds)(int level);
};
// For GAMEID 0, level / 2 is an integer division: level 1 gives 2.5 s, levels 2 and 3 both give
// 3.5 s, levels 4 and 5 give 4.5 s. A minigame without a row here has only its play time compared
// with the traced limit.
constexpr KnownLimit kKnownLimits[] = {
    {0, [](int level) { return level / 2 + 2.5; }},
    {45, [](int) { return 5.0; }},
    {50, [](int level) { return level * 1.1 + 2.0; }},
};

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

class RemixRun : public RunBench {
 protected:
  // Every round of the run's trace against the rules: its level and limit, the hearts it took
  // and the score it awarded at the next round start.
  void CheckRounds(const std::vector<RoundRecord>& rounds, int players) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_FALSE(rounds.empty());
    for (size_t i = 0; i < rounds.size(); ++i) {
      const RoundRecord& r = rounds[i];
      SCOPED_TRACE("round " + std::to_string(r.round));
      // The records must start at round 1 and have no gaps, so a trace that holds two runs would
      // fail here.
      EXPECT_EQ(r.round, static_cast<int>(i) + 1);
      EXPECT_TRUE(MINIGAME_TABLE_IsBuilt(r.gameId));
      EXPECT_GE(r.level, SpanOf(r.round).low);
      EXPECT_LE(r.level, SpanOf(r.round).high);
      for (const KnownLimit& known : kKnownLimits) {
        if (known.gameId == r.gameId) {
          EXPECT_NEAR(r.limit, known.seconds(r.level), kTraceSeconds) << "GAMEID " << r.gameId;
        }
      }
      // PLAY is counted in whole frames, so one and a half frames of slack are allowed: a 5.0 s
      // limit passes with 299 to 301 frames.
      EXPECT_NEAR(r.playFrames / 60.0, r.limit, 1.5 / 60.0) << "the round lasts its limit";
      // Results come for both players even in a one-player run. The size is checked before success
      // is indexed below.
      ASSERT_EQ(r.success.size(), 2u);
      // Hearts and score are read at the next READY, which the last round does not have; the tests
      // check the final values themselves.
      if (i + 1 == rounds.size()) continue;
      const RoundRecord& next = rounds[i + 1];
      for (int p = 0; p < players; ++p) {
        EXPECT_EQ(next.heartsAtStart[p], r.heartsAtStart[p] - (r.success[p] ? 0 : 1)) << "player " << p;
        // The award uses the number of the round about to start but the level of the round just
        // won. Winning round 5 at level 2 is worth Award(6, 2): 6.6 * 6.0 = 39.6, so 39 points.
        EXPECT_EQ(next.scoreAtStart[p], r.scoreAtStart[p] + (r.success[p] ? Award(next.round, r.level) : 0))
            << "player " << p;
      }
    }
  }
  // The popup opens at the first frame 1.2 s after the run closed; returns its frame.
  const TraceFrame& CheckPopupTiming() {
    size_t closed = 0;
    while (closed < trace_.size() && !(trace_[closed].Int("fe") == kRunState && trace_[closed].Int("mg") == 12)) ++closed;
    size_t popup = closed;
    while (popup < trace_.size() && trace_[popup].Int("popup") == 0) ++popup;
    EXPECT_LT(popup, trace_.size());
    popup = std::min(popup, trace_.size() - 1);
    EXPECT_TRUE(Contains(trace_[closed].Ints("sfx"), kSoundGameOverClose));
    EXPECT_GE(trace_[popup].t - trace_[closed].t, 1.2 - 1e-6);
    // The frame before the popup must still lie under 1.2 s. Together with the lower bound above,
    // this pins the popup to the first frame that qualifies.
    EXPECT_LT(trace_[popup - 1].t - trace_[closed].t, 1.2);
    // The reference points into trace_, which grows with each Step and may move, so callers must
    // finish with it before they step again.
    return trace_[popup];
  }
  // The trace can be empty here: the high score test clears it before its second run, and Now()
  // needs at least one frame.
  bool RunOver() const { return !trace_.empty() && Now().Int("popup") != 0; }
  // Taps the playing board while READY waits, so the round starts at once.
  void SkipReady(int player) {
    if (Now().Int("mg") != MINIGAME_STATE_READY) return;
    if (MINIGAME_BASE_PLAYMODE_Get() == kMinigamePlayModeTwoPlayers) {
      Press(BoardCentre(player));  // any touch, a press already
      Release(BoardCentre(player));
    } else {
      Tap(BoardCentre(player));
    }
    // Press and Release each step a frame, so READY_GO must still be showing in the second frame
    // after the touch began.
    EXPECT_EQ(Now().Int("mg"), MINIGAME_STATE_READY_GO);
  }
  // Plays every round to lose it, up to the popup.
  std::vector<RoundRecord> RunLosingEveryRound() {
    int frames = 0;
    // This counts turns of the loop, not frames: a turn in which the bot touches may step several
    // frames.
    while (!RunOver() && frames++ < kRunFrameCap) {
      // Touches step the game themselves, so a plain Step is added only when the bot did nothing.
      // Without it the game would stand still between touches.
      if (!Play(0, Aim::kLose)) Step();
    }
    EXPECT_TRUE(RunOver());
    return RoundsOf(trace_);
  }
  static int Wins(const std::vector<RoundRecord>& rounds, int player) {
    // Each record must have reached its result, since RoundsOf fills success only when SHOW_RESULT
    // begins and leaves it empty before that.
    return static_cast<int>(std::count_if(rounds.begin(), rounds.end(),
                                          [player](const RoundRecord& r) { return r.success[player] != 0; }));
  }
  // The GAMEIDs of the run's rounds that the player won (or lost), for the failure messages.
  static std::string GamesOf(const std::vector<RoundRecord>& rounds, int player, bool won) {
    std::string games;
    for (const RoundRecord& r : rounds) {
      if ((r.success[player] != 0) != won) continue;
      // Each entry brings its own leading space, so the text can follow "GAMEID" directly, as in "
      // 50 12 (no bot)". It stays empty when no round matches.
      games += " " + std::to_string(r.gameId) + (KnowsGame(r.gameId) ? "" : " (no bot)");
    }
    return games;
  }
};

TEST_F(RemixRun, OnePlayerLosingEveryRoundLosesAHeartARoundAndStoresTheBestRound) {
  ToPlayMenu(kOnePlayerButton);
  StartRemix();
  const std::vector<RoundRecord> rounds = RunLosingEveryRound();
  // A minigame without a bot is left untouched and may be won that way. This stops the test first,
  // naming the GAMEIDs, because the exact counts below hold only when every round is lost.
  ASSERT_EQ(Wins(rounds, 0), 0) << "won though the bot played to lose, GAMEID" << GamesOf(rounds, 0, true);
  ASSERT_EQ(Now().Of("score", 0), 0);
  CheckRounds(rounds, 1);
  // Three hearts at one per lost round make exactly three rounds.
  ASSERT_EQ(rounds.size(), 3u);
  for (const RoundRecord& r : rounds) EXPECT_EQ(r.success[0], 0);
  EXPECT_EQ(Now().Of("hearts", 0), 0);
  const TraceFrame& popup = CheckPopupTiming();
  EXPECT_EQ(popup.Int("popup"), kPopupGameOver) << "no high score";
  EXPECT_TRUE(Contains(popup.Ints("sfx"), kSoundGameOverNormal));
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_MAXROUND), 3);
  // SavedInt returns -1 when the save file is too short, so a 0 also shows that a full record was
  // written.
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_HIGHSCORE), 0);

  Step(60);
  EXPECT_EQ(Now().Int("mg"), 12) << "the run below the popup stands still";
  engine::TakeFrameLog();
  Tap(kPopupStore);
  EXPECT_EQ(Now().Int("popup"), kPopupGameOver) << "the store page leaves the popup open";
  const std::vector<std::string> log = engine::TakeFrameLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("com.trumbelox.fizzabout") != std::string::npos;
  })) << "the game's store page was asked for";
  Tap(kPopupLeave);
  EXPECT_EQ(Now().Int("fe"), kPlayMenuState);
  EXPECT_EQ(Now().Int("popup"), 0);
}

TEST_F(RemixRun, OnePlayerWinsRoundsForANewHighScoreThenALesserRunIsNoHighScore) {
  ToPlayMenu(kOnePlayerButton);
  StartRemix();
  // The bot tries to win rounds 1 to 6 and loses on purpose from round 7 on.
  constexpr int kWinUntilRound = 7;  // then the bot loses until the hearts run out
  int frames = 0;
  while (!RunOver() && frames++ < kRunFrameCap) {
    const bool winning = Now().Int("round") < kWinUntilRound;
    if (winning) SkipReady(0);
    if (!Play(0, winning ? Aim::kWin : Aim::kLose)) Step();
  }
  ASSERT_TRUE(RunOver());
  const std::vector<RoundRecord> rounds = RoundsOf(trace_);
  CheckRounds(rounds, 1);
  // Only a minimum is asked for, because rounds of minigames no bot knows may be lost along the
  // way.
  ASSERT_GE(Wins(rounds, 0), 3) << "the bot wins rounds; lost GAMEID" << GamesOf(rounds, 0, false);
  const int score = Now().Of("score", 0);
  const TraceFrame& popup = CheckPopupTiming();
  EXPECT_EQ(popup.Int("popup"), kPopupHighScore);
  EXPECT_TRUE(Contains(popup.Ints("sfx"), kSoundGameOverGood));
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_HIGHSCORE), score);
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_MAXROUND), static_cast<int>(rounds.size()));

  // Again: a new run in the same mode, every round lost.
  Tap(kPopupAgain);
  EXPECT_EQ(Now().Int("fe"), kRunState);
  EXPECT_EQ(Now().Int("popup"), 0);
  EXPECT_EQ(Now().Int("round"), 1);
  EXPECT_EQ(Now().Ints("hearts"), (std::vector<int>{3, 3}));
  EXPECT_EQ(Now().Ints("score"), (std::vector<int>{0, 0}));
  // Drops the first run, so that RoundsOf does not join the rounds of both runs. The next loop can
  // start on an empty trace because RunOver tests for that and Play reads the live state.
  trace_.clear();
  RunLosingEveryRound();
  // The checks below mean something only if this run scored less than the stored high score.
  ASSERT_LT(Now().Of("score", 0), score);
  EXPECT_EQ(Now().Int("popup"), kPopupGameOver) << "a lesser run is no high score";
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_HIGHSCORE), score);
}

TEST_F(RemixRun, TwoPlayersShareEachRoundsGameDataAndTheWinnerIsNamedWithNothingStored) {
  ToPlayMenu(kTwoPlayersButton);
  // Taken before the run starts, to be compared byte for byte once the run is over.
  const std::vector<std::uint8_t> saved = SaveBytes();
  StartRemix();
  int frames = 0;
  int compared = 0;
  int lastRound = 0;
  while (!RunOver() && frames++ < kRunFrameCap) {
    // lastRound lets each round be compared once, during READY, before either bot can change its
    // player's data.
    if (Now().Int("mg") == MINIGAME_STATE_READY && Now().Int("round") != lastRound) {
      lastRound = Now().Int("round");
      SCOPED_TRACE("round " + std::to_string(lastRound) + ", GAMEID " + std::to_string(MINIGAME_BASE_GAMEID_Get()));
      // The bound row's data of both players, whatever the minigame.
      const MINIGAME_OPERATIONS& row = minigame_table[MINIGAME_BASE_GAMEID_Get()];
      MINIGAME_PLAYERINFO* left = MINIGAME_BASE_PLAYERINFO_Get(0);
      MINIGAME_PLAYERINFO* right = MINIGAME_BASE_PLAYERINFO_Get(1);
      const void* leftData = row.GetGameData(left, nullptr);
      const void* rightData = row.GetGameData(right, nullptr);
      const std::int32_t* leftSize = row.GetGameDataSize(left, nullptr);
      const std::int32_t* rightSize = row.GetGameDataSize(right, nullptr);
      ASSERT_NE(leftData, nullptr);
      ASSERT_NE(rightData, nullptr);
      ASSERT_NE(leftSize, nullptr);
      ASSERT_NE(rightSize, nullptr);
      ASSERT_GT(*leftSize, 0);
      ASSERT_EQ(*leftSize, *rightSize);
      // The two players must hold separate blocks with equal contents; one shared block would pass
      // the memcmp below without proving anything.
      EXPECT_NE(leftData, rightData);
      EXPECT_EQ(std::memcmp(leftData, rightData, static_cast<size_t>(*leftSize)), 0);
      EXPECT_EQ(*row.GetGameLevel(left, nullptr), *row.GetGameLevel(right, nullptr));
      ++compared;
      SkipReady(0);
    }
    // Both results are stored before they are tested, so that player 1's bot is called even when
    // player 0's has touched. Play also clears a player's memory between rounds, which needs the
    // call for both.
    const bool winnerTapped = Play(0, Aim::kWin);
    const bool loserTapped = Play(1, Aim::kLose);
    if (!winnerTapped && !loserTapped) Step();
  }
  ASSERT_TRUE(RunOver());
  EXPECT_GE(compared, 3);
  const std::vector<RoundRecord> rounds = RoundsOf(trace_);
  CheckRounds(rounds, 2);
  const std::vector<int> hearts = Now().Ints("hearts");
  EXPECT_TRUE(hearts[0] == 0 || hearts[1] == 0);
  const TraceFrame& popup = CheckPopupTiming();
  // Hearts left on either side mean a winner: {2, 0} expects the winner popup, while {0, 0} is a
  // draw and expects the plain game-over one.
  if (hearts[0] > 0 || hearts[1] > 0) {
    EXPECT_EQ(popup.Int("popup"), kPopupWinner);
    EXPECT_TRUE(Contains(popup.Ints("sfx"), kSoundGameOverGood));
  } else {
    EXPECT_EQ(popup.Int("popup"), kPopupGameOver) << "a draw";
    EXPECT_TRUE(Contains(popup.Ints("sfx"), kSoundGameOverNormal));
  }
  EXPECT_EQ(SaveBytes(), saved) << "a two-player run stores nothing";
  Tap(kPopupLeave);
  EXPECT_EQ(Now().Int("fe"), kPlayMenuState);
}

TEST_F(RemixRun, TheInGameMenuPausesReadyAndResumesWithItsClockRunning) {
  ToPlayMenu(kOnePlayerButton);
  StartRemix();
  Step(60);
  const VemoRect menu = MINIGAME_STATE_READY_MenuButton();
  const Point menuPoint = {static_cast<float>(menu.x + menu.width / 2), static_cast<float>(menu.y + menu.height / 2)};
  Tap(menuPoint);
  ASSERT_EQ(Now().Int("fe"), kSettingState);
  EXPECT_EQ(Now().Int("fe_old"), kRunState);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_Get()->paused, 1);
  const double running = MINIGAME_TIMEMANAGER_Get()->runningTime;
  // Twelve seconds are longer than READY's ten, so its time is surely up when the menu closes.
  Step(60 * 12);
  EXPECT_EQ(Now().Int("mg"), MINIGAME_STATE_READY) << "the round flow is not processed under the menu";
  // Compared exactly, since a paused running time must not move at all, although READY's wait goes
  // on counting.
  EXPECT_EQ(MINIGAME_TIMEMANAGER_Get()->runningTime, running);
  Tap(kInGameResume);
  EXPECT_EQ(Now().Int("fe"), kRunState);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_Get()->paused, 0);
  EXPECT_EQ(Now().Int("round"), 1) << "the same round goes on";
  // The resume tap may end with READY still showing; one more frame lets the flow notice that the
  // wait is over.
  if (Now().Int("mg") == MINIGAME_STATE_READY) Step();
  EXPECT_EQ(Now().Int("mg"), MINIGAME_STATE_READY_GO) << "READY's 10 s passed under the menu";

  // Quitting from the menu leaves the run for the play menu.
  StepUntil([](const TraceFrame& f) { return f.Int("mg") == MINIGAME_STATE_READY && f.Int("round") == 2; }, 60 * 20);
  Tap(menuPoint);
  ASSERT_EQ(Now().Int("fe"), kSettingState);
  Tap(kInGameQuit);
  EXPECT_EQ(Now().Int("fe"), kPlayMenuState);
}

// ---- Album runs: the round flow's rules for the 15-round challenge -----------------------

class AlbumRun : public RemixRun {
 protected:
  void StartAlbum(int gameId) {
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, 400));
    TRUMBELOX_STATE_Set(8);  // as the album screen leaves things for its start button
    TRUMBELOX_MINIALBUM_Set(kMinigamePlayModeOnePlayer, gameId);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    // The minigame and play mode are set before this state, because the Step that follows acts on
    // them to enter the run.
    TRUMBELOX_STATE_Set(17);
    Step();
  }
};

TEST_F(AlbumRun, SurvivingRound15ClearsTheMinigameWithAGoodStamp) {
  StartAlbum(0);
  // Skip ahead: the next round start is the 15th.
  MINIGAME_BASE_Get()->round = 14;
  // The round is kept in two places, the round flow and the album run. Both are moved to 14 so
  // that they agree when the next round start makes it 15.
  TRUMBELOX_Get()->albumRun.round = 14;
  ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("round") == 15 && f.Int("mg") == 11; }, 60 * 40));
  MINIGAME_BASE_PLAYER_HEART_Set(0, 2);  // whatever the result: more than one heart survives
  EXPECT_EQ(MINIGAME_STATE_SHOW_RESULT_Stamp(0), MINIGAME_STAMP_GOOD);
  const double shown = Now().t;
  ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return Contains(f.Ints("sfx"), 2); }, 60));
  // The clock starts at the first frame seen with the result, so one and a half frames of slack
  // cover the frame steps at both ends.
  EXPECT_GE(Now().t - shown, 0.5 - 1.5 / 60.0) << "the stamp lands half a second in";
  ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == 8; }, 200));
  // StepUntil stops on the very frame that enters the album, so the sound must play in that same
  // frame.
  EXPECT_TRUE(Contains(Now().Ints("sfx"), 3)) << "the unlock sound";
  EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(0, kMinigamePlayModeOnePlayer), 1);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 1);
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_MINIGAME_CLEAR), 1) << "the clear of GAMEID 0, one player, is saved";
}

TEST_F(AlbumRun, FailingOnTheLastHeartReturnsToTheAlbumWithoutGameOver) {
  StartAlbum(0);
  int frames = 0;
  while (Now().Int("fe") == kRunState && frames++ < kRunFrameCap) {
    // Set again in every READY, so that the first lost round is on the last heart even if earlier
    // rounds were won.
    if (Now().Int("mg") == MINIGAME_STATE_READY) MINIGAME_BASE_PLAYER_HEART_Set(0, 1);
    if (!Play(0, Aim::kLose)) Step();
    ASSERT_NE(Now().Int("mg"), 12) << "an album run never reaches the game-over screen";
  }
  EXPECT_EQ(Now().Int("fe"), 8);
  EXPECT_EQ(Now().Int("popup"), 0);
  EXPECT_EQ(Now().Of("success", 0), 0);
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_HIGHSCORE), 0);
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_MAXROUND), 0);
  EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(0, kMinigamePlayModeOnePlayer), 0);
}

// Practice of one minigame (--only): every round is that minigame at that level, and a run won
// for a while keeps no high score and no best round.
TEST_F(RemixRun, PractisingOneMinigamePlaysOnlyItAndStoresNoRecord) {
  constexpr int kGameId = 50;
  constexpr int kLevel = 2;
  constexpr int kWinUntilRound = 4;
  // Set before the run starts, so that round 1 is already the chosen minigame.
  ASSERT_TRUE(TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(kGameId, kLevel));
  ToPlayMenu(kOnePlayerButton);
  StartRemix();
  int frames = 0;
  while (!RunOver() && frames++ < kRunFrameCap) {
    const bool winning = Now().Int("round") < kWinUntilRound;
    SkipReady(0);
    if (!Play(0, winning ? Aim::kWin : Aim::kLose)) Step();
  }
  TRUMBELOX_NONSTOPREMIX_PRACTICE_Clear();
  ASSERT_TRUE(RunOver());
  const std::vector<RoundRecord> rounds = RoundsOf(trace_);
  // Rounds 1 to 3 are won and then each of the three hearts costs a round: 4 - 1 + 3 = 6 rounds.
  ASSERT_EQ(rounds.size(), static_cast<size_t>(kWinUntilRound - 1 + kMinigameStartHearts));
  for (const RoundRecord& r : rounds) {
    EXPECT_EQ(r.gameId, kGameId) << "round " << r.round;
    EXPECT_EQ(r.level, kLevel) << "round " << r.round;
  }
  // The run must have scored, or the stored high score of 0 below would prove nothing.
  ASSERT_GT(Now().Of("score", 0), 0);
  EXPECT_EQ(Now().Int("popup"), kPopupGameOver) << "practice is no high score";
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_HIGHSCORE), 0);
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_MAXROUND), 0);
}

// Refused, changing nothing: a GAMEID or level out of range.
TEST(RemixPractice, RefusesWhatIsNotAMinigameOrALevel) {
  const struct {
    int gameId;
    int level;
  } kRefused[] = {{-1, 1}, {kMinigameCount, 1}, {50, 6}, {50, -1}};
  for (const auto& c : kRefused) {
    EXPECT_FALSE(TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(c.gameId, c.level)) << c.gameId << ":" << c.level;
    EXPECT_FALSE(TRUMBELOX_NONSTOPREMIX_PRACTICE_Active());
  }
  EXPECT_TRUE(TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(50, 0)) << "level 0: the remix's level";
  EXPECT_EQ(TRUMBELOX_NONSTOPREMIX_GetGameID(), 50);
  // Round 17 falls in the last row of kLevelSpans, so level 0 must yield 4 or 5 here.
  const int level = TRUMBELOX_NONSTOPREMIX_GetGameLevel(17);
  EXPECT_TRUE(level == 4 || level == 5) << level;
  // This test does not use RunBench, whose TearDown clears the setting, so it must do so itself or
  // later tests in the same process would play only GAMEID 50.
  TRUMBELOX_NONSTOPREMIX_PRACTICE_Clear();
  EXPECT_FALSE(TRUMBELOX_NONSTOPREMIX_PRACTICE_Active());
}

}  // namespace
}  // namespace remix_test
