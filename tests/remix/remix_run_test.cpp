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

constexpr int kSoundGameOverNormal = 9;
constexpr int kSoundGameOverGood = 10;
constexpr int kSoundGameOverClose = 8;
constexpr int kPopupGameOver = 1;
constexpr int kPopupWinner = 2;
constexpr int kPopupHighScore = 3;
constexpr int kRunFrameCap = 60 * 60 * 8;  // eight minutes of game time

// The remix's levels: from round `first` on, low to high.
struct LevelSpan {
  int first;
  int low;
  int high;
};
constexpr LevelSpan kLevelSpans[] = {{1, 1, 1}, {5, 1, 2}, {9, 2, 3}, {13, 3, 4}, {17, 4, 5}};
LevelSpan SpanOf(int round) {
  LevelSpan span = kLevelSpans[0];
  for (const LevelSpan& s : kLevelSpans) {
    if (round >= s.first) span = s;
  }
  return span;
}

int Award(int round, int level) { return static_cast<int>((round * 1.1) * (level * 3.0)); }

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

class RemixRun : public RunBench {
 protected:
  // Every round of the run's trace against the rules: its level and limit, the hearts it took
  // and the score it awarded at the next round start.
  void CheckRounds(const std::vector<RoundRecord>& rounds, int players) {
    ASSERT_FALSE(rounds.empty());
    for (size_t i = 0; i < rounds.size(); ++i) {
      const RoundRecord& r = rounds[i];
      SCOPED_TRACE("round " + std::to_string(r.round));
      EXPECT_EQ(r.round, static_cast<int>(i) + 1);
      EXPECT_TRUE(MINIGAME_TABLE_IsBuilt(r.gameId));
      EXPECT_GE(r.level, SpanOf(r.round).low);
      EXPECT_LE(r.level, SpanOf(r.round).high);
      if (r.gameId == 0) {
        EXPECT_EQ(r.limit, r.level / 2 + 2.5);
      }
      EXPECT_NEAR(r.playFrames / 60.0, r.limit, 1.5 / 60.0) << "the round lasts its limit";
      ASSERT_EQ(r.success.size(), 2u);
      if (i + 1 == rounds.size()) continue;
      const RoundRecord& next = rounds[i + 1];
      for (int p = 0; p < players; ++p) {
        EXPECT_EQ(next.heartsAtStart[p], r.heartsAtStart[p] - (r.success[p] ? 0 : 1)) << "player " << p;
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
    EXPECT_LT(trace_[popup - 1].t - trace_[closed].t, 1.2);
    return trace_[popup];
  }
  bool RunOver() const { return Now().Int("popup") != 0; }
  // Taps the playing board while READY waits, so the round starts at once.
  void SkipReady(int player) {
    if (Now().Int("mg") != MINIGAME_STATE_READY) return;
    if (MINIGAME_BASE_PLAYMODE_Get() == kMinigamePlayModeTwoPlayers) {
      Press(BoardCentre(player));  // any touch, a press already
      Release(BoardCentre(player));
    } else {
      Tap(BoardCentre(player));
    }
    EXPECT_EQ(Now().Int("mg"), MINIGAME_STATE_READY_GO);
  }
  std::vector<RoundRecord> RunWithoutTaps() {
    EXPECT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("popup") != 0; }, kRunFrameCap));
    return RoundsOf(trace_);
  }
};

TEST_F(RemixRun, OnePlayerWithoutTapsLosesAHeartARoundAndStoresTheBestRound) {
  ToPlayMenu(kOnePlayerButton);
  StartRemix();
  const std::vector<RoundRecord> rounds = RunWithoutTaps();
  ASSERT_EQ(Now().Of("score", 0), 0) << "this seed's untouched run wins no round";
  CheckRounds(rounds, 1);
  ASSERT_EQ(rounds.size(), 3u);
  for (const RoundRecord& r : rounds) EXPECT_EQ(r.success[0], 0);
  EXPECT_EQ(Now().Of("hearts", 0), 0);
  const TraceFrame& popup = CheckPopupTiming();
  EXPECT_EQ(popup.Int("popup"), kPopupGameOver) << "no high score";
  EXPECT_TRUE(Contains(popup.Ints("sfx"), kSoundGameOverNormal));
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_MAXROUND), 3);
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
  constexpr int kHuntUntilRound = 7;  // then the hearts run out
  int frames = 0;
  while (!RunOver() && frames++ < kRunFrameCap) {
    if (Now().Int("round") < kHuntUntilRound) {
      SkipReady(0);
      if (!HuntDucks(0)) Step();
    } else {
      Step();
    }
  }
  ASSERT_TRUE(RunOver());
  const std::vector<RoundRecord> rounds = RoundsOf(trace_);
  CheckRounds(rounds, 1);
  const int wins = static_cast<int>(std::count_if(rounds.begin(), rounds.end(), [](const RoundRecord& r) { return r.success[0]; }));
  ASSERT_GE(wins, 3) << "the hunter wins rounds";
  const int score = Now().Of("score", 0);
  const TraceFrame& popup = CheckPopupTiming();
  EXPECT_EQ(popup.Int("popup"), kPopupHighScore);
  EXPECT_TRUE(Contains(popup.Ints("sfx"), kSoundGameOverGood));
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_HIGHSCORE), score);
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_MAXROUND), static_cast<int>(rounds.size()));

  // Again: a new run in the same mode, played without a tap.
  Tap(kPopupAgain);
  EXPECT_EQ(Now().Int("fe"), kRunState);
  EXPECT_EQ(Now().Int("popup"), 0);
  EXPECT_EQ(Now().Int("round"), 1);
  EXPECT_EQ(Now().Ints("hearts"), (std::vector<int>{3, 3}));
  EXPECT_EQ(Now().Ints("score"), (std::vector<int>{0, 0}));
  trace_.clear();
  RunWithoutTaps();
  ASSERT_LT(Now().Of("score", 0), score);
  EXPECT_EQ(Now().Int("popup"), kPopupGameOver) << "a lesser run is no high score";
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_HIGHSCORE), score);
}

TEST_F(RemixRun, TwoPlayersShareTheDucksAndTheWinnerIsNamedWithNothingStored) {
  ToPlayMenu(kTwoPlayersButton);
  const std::vector<std::uint8_t> saved = SaveBytes();
  StartRemix();
  int frames = 0;
  int compared = 0;
  int lastRound = 0;
  while (!RunOver() && frames++ < kRunFrameCap) {
    if (Now().Int("mg") == MINIGAME_STATE_READY && Now().Int("round") != lastRound) {
      lastRound = Now().Int("round");
      const MINIGAME_000_DUCKHUNTING* left = MINIGAME_000_DUCKHUNTING_Get(0);
      const MINIGAME_000_DUCKHUNTING* right = MINIGAME_000_DUCKHUNTING_Get(1);
      ASSERT_NE(left, nullptr);
      ASSERT_NE(right, nullptr);
      EXPECT_EQ(std::memcmp(left->header.gameData, right->header.gameData, kDuckHuntingGameDataBytes), 0)
          << "round " << lastRound;
      EXPECT_NE(left->header.gameData, right->header.gameData);
      EXPECT_EQ(left->header.level, right->header.level);
      ++compared;
      SkipReady(0);
    }
    if (!HuntDucks(0)) Step();  // player 0 hunts, player 1 never taps
  }
  ASSERT_TRUE(RunOver());
  EXPECT_GE(compared, 3);
  const std::vector<RoundRecord> rounds = RoundsOf(trace_);
  CheckRounds(rounds, 2);
  const std::vector<int> hearts = Now().Ints("hearts");
  EXPECT_TRUE(hearts[0] == 0 || hearts[1] == 0);
  const TraceFrame& popup = CheckPopupTiming();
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
  Step(60 * 12);
  EXPECT_EQ(Now().Int("mg"), MINIGAME_STATE_READY) << "the round flow is not processed under the menu";
  EXPECT_EQ(MINIGAME_TIMEMANAGER_Get()->runningTime, running);
  Tap(kInGameResume);
  EXPECT_EQ(Now().Int("fe"), kRunState);
  EXPECT_EQ(MINIGAME_TIMEMANAGER_Get()->paused, 0);
  EXPECT_EQ(Now().Int("round"), 1) << "the same round goes on";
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
    TRUMBELOX_STATE_Set(17);
    Step();
  }
};

TEST_F(AlbumRun, SurvivingRound15ClearsTheMinigameWithAGoodStamp) {
  StartAlbum(0);
  // Skip ahead: the next round start is the 15th.
  MINIGAME_BASE_Get()->round = 14;
  TRUMBELOX_Get()->albumRun.round = 14;
  ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("round") == 15 && f.Int("mg") == 11; }, 60 * 40));
  MINIGAME_BASE_PLAYER_HEART_Set(0, 2);  // whatever the result: more than one heart survives
  EXPECT_EQ(MINIGAME_STATE_SHOW_RESULT_Stamp(0), MINIGAME_STAMP_GOOD);
  const double shown = Now().t;
  ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return Contains(f.Ints("sfx"), 2); }, 60));
  EXPECT_GE(Now().t - shown, 0.5 - 1.5 / 60.0) << "the stamp lands half a second in";
  ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == 8; }, 200));
  EXPECT_TRUE(Contains(Now().Ints("sfx"), 3)) << "the unlock sound";
  EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(0, kMinigamePlayModeOnePlayer), 1);
  EXPECT_EQ(TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive(), 1);
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_MINIGAME_CLEAR), 1) << "the clear of GAMEID 0, one player, is saved";
}

TEST_F(AlbumRun, FailingOnTheLastHeartReturnsToTheAlbumWithoutGameOver) {
  StartAlbum(0);
  int frames = 0;
  while (Now().Int("fe") == kRunState && frames++ < kRunFrameCap) {
    if (Now().Int("mg") == MINIGAME_STATE_READY) MINIGAME_BASE_PLAYER_HEART_Set(0, 1);
    Step();
    ASSERT_NE(Now().Int("mg"), 12) << "an album run never reaches the game-over screen";
  }
  EXPECT_EQ(Now().Int("fe"), 8);
  EXPECT_EQ(Now().Int("popup"), 0);
  EXPECT_EQ(Now().Of("success", 0), 0);
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_HIGHSCORE), 0);
  EXPECT_EQ(SavedInt(TRUMBELOX_SAVE_OFFSET_MAXROUND), 0);
  EXPECT_EQ(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(0, kMinigamePlayModeOnePlayer), 0);
}

}  // namespace
}  // namespace remix_test
