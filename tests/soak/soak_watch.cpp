/*
 * Compares the snapshot after each frame with the one before it and returns the first broken rule
 * as text. Observe runs the range check first, because the later checks use values that it has
 * already vetted, then the clock, the run and the stall checks. CheckRun sorts a frame into the
 * start, the end or the middle of a run, and passes starts, ends and opening popups to their own
 * methods. The previous snapshot, the three stall clocks and the statistics carry over between
 * frames, so one Watch must see the frames of a game in order.
 */
#include "soak_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxAlbum.h"
#include "Trumbelox/TrumbeloxPopup.h"
#include "Vemo/VemoImageTable.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"

namespace soak {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// The game clock adds float frame steps; this much drift per frame is rounding.
constexpr double kClockTolerance = 1e-4;
// A state ends at the first frame its time is up: at most this much after its timing.
constexpr double kTimingSlack = 2.0 * kFrameSeconds;
// The award of a won round: (round x 1.1) x (level x 3.0), truncated.
constexpr double kAwardRoundFactor = 1.1;
constexpr double kAwardLevelFactor = 3.0;

// The screens the game has (request ids never stay stored; the others no transition enters).
constexpr int kScreens[] = {
    TRUMBELOX_STATE_LOGO,          TRUMBELOX_STATE_TITLE,
    TRUMBELOX_STATE_MAINMENU,      TRUMBELOX_STATE_MAINMENU_PLAY,
    TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM, TRUMBELOX_STATE_MINIGAME,
    TRUMBELOX_STATE_SETTING,
};

// How long each round-flow state may last, by play mode; PLAY lasts its round's time limit.
struct RoundFlowTiming {
  int state;
  double onePlayer;
  double twoPlayers;
};
// This table is also the list of states a run may be in: CheckRanges reports a run whose state has
// no row here. The PLAY row holds the longest possible limit and serves as the fallback while a
// snapshot has no time limit of its own.
constexpr RoundFlowTiming kRoundFlowTimings[] = {
    {MINIGAME_STATE_READY, kMinigameReadySecondsOnePlayer, kMinigameReadySecondsTwoPlayers},
    {MINIGAME_STATE_READY_GO, kMinigameReadyGoSeconds, kMinigameReadyGoSeconds},
    {MINIGAME_STATE_PLAY, kLongestPlaySeconds, kLongestPlaySeconds},
    {MINIGAME_STATE_SHOW_CLOSEGATE, kMinigameCloseGateSeconds, kMinigameCloseGateSeconds},
    {MINIGAME_STATE_SHOW_RESULT, kMinigameResultSeconds, kMinigameResultSeconds},
    {MINIGAME_STATE_GAMEOVER_CLOSE, kMinigameGameOverPopupSeconds, kMinigameGameOverPopupSeconds},
};

// Returns null for a state with no row. CheckStalls uses the result without a null test, so it
// relies on CheckRanges having rejected such a state earlier in the same Observe call, and on
// InRun holding whenever RoundFlowRuns does.
const RoundFlowTiming* TimingOf(int state) {
  for (const RoundFlowTiming& timing : kRoundFlowTimings) {
    if (timing.state == state) return &timing;
  }
  return nullptr;
}

// Builds a report in printf style. The result always has the frame prefix and so is never empty,
// which matters because callers take an empty string to mean that the rule holds. The arguments
// must match the format, and text too long for the buffer is cut off.
std::string Say(const Snapshot& s, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  char where[96];
  std::snprintf(where, sizeof where, "frame %lld (game time %.3f s): ", s.frame, s.gameTime);
  return std::string(where) + text;
}

bool IsScreen(int state) { return std::find(std::begin(kScreens), std::end(kScreens), state) != std::end(kScreens); }
bool TwoPlayers(const Snapshot& s) { return s.runPlayMode == kMinigamePlayModeTwoPlayers; }
// False on the settings screen and under a popup, so the round clocks stand still there and the
// screen clock is judged instead.
bool RoundFlowRuns(const Snapshot& s) { return s.frontEnd == TRUMBELOX_STATE_MINIGAME && s.popup == TRUMBELOX_POPUP_NONE; }
// Meant for the last snapshot of a run: the heart comes off only when the result state is left, so
// a player about to lose the last one still shows 1 here.
bool LostOnLastHeart(const Snapshot& s, int player) { return s.success[player] == 0 && s.hearts[player] == 1; }

// One key per screen the player sees: the front-end state, the popup over it, and for the
// settings screen where it was opened from (its two faces).
long long ScreenKey(const Snapshot& s) {
  const int face = s.frontEnd == TRUMBELOX_STATE_SETTING ? s.frontEndOld : 0;
  // Packs the parts into decimal digits: front-end state 6 with no popup (0) and face 0 gives
  // 60000, and popup 2 over it would give 60200. Keys stay distinct only while popup and face are
  // below 100.
  return (static_cast<long long>(s.frontEnd) * 100 + s.popup) * 100 + face;
}

RunKind KindOf(const Snapshot& s) {
  const bool two = TwoPlayers(s);
  // The cleared flag is looked at only for an album run, so a value left in it cannot turn a remix
  // into a replay.
  if (!s.albumActive) return two ? RunKind::kRemixTwoPlayers : RunKind::kRemixOnePlayer;
  if (s.albumCleared) return two ? RunKind::kReplayTwoPlayers : RunKind::kReplayOnePlayer;
  return two ? RunKind::kAlbumTwoPlayers : RunKind::kAlbumOnePlayer;
}

}  // namespace

const char* RunKindName(RunKind kind) {
  switch (kind) {
    case RunKind::kRemixOnePlayer: return "one-player non-stop remix";
    case RunKind::kRemixTwoPlayers: return "two-player non-stop remix";
    case RunKind::kAlbumOnePlayer: return "one-player album challenge";
    case RunKind::kAlbumTwoPlayers: return "two-player album challenge";
    case RunKind::kReplayOnePlayer: return "one-player replay of a cleared minigame";
    case RunKind::kReplayTwoPlayers: return "two-player replay of a cleared minigame";
  }
  // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
  // when a new kind has no name.
  return "?";
}

int RoundAward(int round, int level) {
  // For round 2 and level 1 this is 2.2 x 3.0 = 6.6, cut to 6. Keep the grouping of the factors:
  // another order can round differently and move a product across a whole number. Round 999 at
  // level 5 gives 16483, far from overflowing.
  return static_cast<int>((round * kAwardRoundFactor) * (level * kAwardLevelFactor));
}

// The first snapshot has nothing to be compared with and gets the range check alone. After a
// broken rule the snapshot still becomes the new reference, so a bad jump is reported in its own
// frame, while a value that stays out of range is reported again each frame.
std::string Watch::Observe(const Snapshot& now) {
  std::string broken = CheckRanges(now);
  if (broken.empty() && hasBefore_) broken = CheckClock(before_, now);
  if (broken.empty() && hasBefore_) broken = CheckRun(before_, now);
  if (broken.empty() && hasBefore_) broken = CheckStalls(before_, now);
  // Must run before before_ is overwritten, since Record finds new rounds by comparing with the
  // previous snapshot.
  Record(now);
  before_ = now;
  hasBefore_ = true;
  return broken;
}

std::string Watch::CheckRanges(const Snapshot& s) const {
  if (!IsScreen(s.frontEnd)) return Say(s, "the front end is in state %d, which is no screen of the game", s.frontEnd);
  if (s.popup < TRUMBELOX_POPUP_NONE || s.popup > TRUMBELOX_POPUP_HIGHSCORE)
    return Say(s, "popup type %d is none of the game's", s.popup);
  if (s.popup != TRUMBELOX_POPUP_NONE && s.frontEnd != TRUMBELOX_STATE_MINIGAME)
    return Say(s, "popup %d is open over front-end state %d, not over a run", s.popup, s.frontEnd);
  for (int p = 0; p < kPlayers; ++p) {
    if (s.hearts[p] < 0 || s.hearts[p] > kMinigameStartHearts)
      return Say(s, "player %d has %d hearts (0 to %d)", p, s.hearts[p], kMinigameStartHearts);
    if (s.score[p] < 0 || s.score[p] > kMinigameScoreMax)
      return Say(s, "player %d has a score of %d (0 to %d)", p, s.score[p], kMinigameScoreMax);
  }
  if (s.storedHighScore < 0 || s.storedHighScore > kTrumbeloxHighScoreMax)
    return Say(s, "the stored high score is %d", s.storedHighScore);
  if (s.storedMaxRound < 0 || s.storedMaxRound > kTrumbeloxMaxRoundMax)
    return Say(s, "the stored best round is %d", s.storedMaxRound);
  if (s.adState < ZrAdMob::kInterstitialIdle || s.adState > ZrAdMob::kInterstitialClosed)
    return Say(s, "the interstitial is in state %d", s.adState);
  // The finite test is needed for NaN, which would pass the comparison with zero.
  if (!std::isfinite(s.adPlayTime) || s.adPlayTime < 0.0)
    return Say(s, "the advertising play time is %f", s.adPlayTime);
  if (s.textures < 0 || s.textures > kVemoGraphicLastImageId)
    return Say(s, "%d textures are loaded, more than the game has pictures (%d)", s.textures, kVemoGraphicLastImageId);
  if (s.albumSelection < kTrumbeloxNoAlbumSelection || s.albumSelection >= kMinigameCount)
    return Say(s, "the album selection is %d", s.albumSelection);
  // The page is judged only while the album is on screen.
  if (s.frontEnd == TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM && (s.albumPage < 0 || s.albumPage >= kTrumbeloxAlbumPageCount))
    return Say(s, "the album shows page %d", s.albumPage);
  if (s.albumActive) {
    if (s.albumGame < 0 || s.albumGame >= kMinigameCount) return Say(s, "the album run plays GAMEID %d", s.albumGame);
    if (s.albumMode != kMinigamePlayModeOnePlayer && s.albumMode != kMinigamePlayModeTwoPlayers)
      return Say(s, "the album run is in play mode %d", s.albumMode);
    // Only a challenge stops at the clear round; a replay of a cleared minigame may go on past it.
    if (!s.albumCleared && s.albumRound > kMinigameAlbumClearRound)
      return Say(s, "the album challenge counts round %d, past its %d rounds", s.albumRound, kMinigameAlbumClearRound);
  }
  // The checks below concern the fields of a run, so outside one their values are not judged.
  if (!InRun(s)) return "";
  if (!TimingOf(s.roundFlow)) return Say(s, "the round flow is in state %d during a run", s.roundFlow);
  if (s.round < 1 || s.round > kMinigameRoundMax) return Say(s, "the run is in round %d (1 to %d)", s.round, kMinigameRoundMax);
  // The id's range is tested first, so the table is asked only about ids from 0 to kMinigameCount
  // - 1.
  if (s.gameId < 0 || s.gameId >= kMinigameCount || !MINIGAME_TABLE_IsBuilt(s.gameId))
    return Say(s, "round %d plays GAMEID %d, which is no built minigame", s.round, s.gameId);
  if (s.level < 1 || s.level > kHighestLevel) return Say(s, "round %d plays at level %d (1 to %d)", s.round, s.level, kHighestLevel);
  // A limit of exactly 0 is accepted as not set, as on a READY screen; CheckStalls then uses the
  // table's PLAY time.
  if (s.limit != 0.0 && (s.limit < kShortestPlaySeconds || s.limit > kLongestPlaySeconds))
    return Say(s, "GAMEID %d has a time limit of %.3f s (%.1f to %.1f)", s.gameId, s.limit, kShortestPlaySeconds, kLongestPlaySeconds);
  if (s.runPlayMode != kMinigamePlayModeOnePlayer && s.runPlayMode != kMinigamePlayModeTwoPlayers)
    return Say(s, "the run is in play mode %d", s.runPlayMode);
  return "";
}

std::string Watch::CheckClock(const Snapshot& b, const Snapshot& s) const {
  const double step = s.gameTime - b.gameTime;
  // Has to come before the tolerance test: with a NaN clock that comparison would be false and the
  // frame would pass.
  if (!std::isfinite(s.gameTime)) return Say(s, "the game clock reads %f", s.gameTime);
  // The exit question pauses the game until it is answered: "no" resumes it, "yes" ends it.
  if (s.paused && !s.exitQuestion && !s.leaving) return Say(s, "the game stays paused with no exit question open");
  // A halted clock must not move at all, so no rounding tolerance applies. The new snapshot
  // decides, which means that the very frame showing the pause must already have a step of zero.
  if (s.background || s.paused) {
    if (step != 0.0)
      return Say(s, "the game clock moved by %.6f s while the game was %s", step,
                 s.background ? "in the background" : "paused");
    return "";
  }
  if (std::fabs(step - kFrameSeconds) > kClockTolerance)
    return Say(s, "the game clock moved by %.6f s in one frame of %.6f s", step, kFrameSeconds);
  return "";
}

std::string Watch::CheckRun(const Snapshot& b, const Snapshot& s) {
  const bool wasIn = InRun(b);
  const bool isIn = InRun(s);
  // A round number that drops also marks a new run, one that began without a frame outside a run
  // in between. A drop to anything but round 1 is then reported by CheckRunStart.
  if (isIn && (!wasIn || s.round < b.round)) return CheckRunStart(s);
  if (wasIn && !isIn) return CheckRunEnd(b, s);
  if (!isIn) return "";

  if (s.runPlayMode != b.runPlayMode) return Say(s, "the play mode changed from %d to %d within a run", b.runPlayMode, s.runPlayMode);
  if (s.albumActive != b.albumActive) return Say(s, "the album run became %s within a run", s.albumActive ? "active" : "inactive");
  if (s.round != b.round && s.round != b.round + 1) return Say(s, "the round went from %d to %d", b.round, s.round);
  const bool roundStarted = s.round == b.round + 1;
  // Both slots are checked in a one-player run too, so the second player's hearts and score must
  // obey the same rules.
  for (int p = 0; p < kPlayers; ++p) {
    if (s.hearts[p] > b.hearts[p]) return Say(s, "player %d's hearts rose from %d to %d within a run", p, b.hearts[p], s.hearts[p]);
    if (s.hearts[p] < b.hearts[p]) {
      if (b.hearts[p] - s.hearts[p] > 1) return Say(s, "player %d lost %d hearts at once", p, b.hearts[p] - s.hearts[p]);
      // The cause is read from the previous snapshot, because by the time the heart is gone the
      // flow has left the result state and success may already be reset for the next round.
      if (b.roundFlow != MINIGAME_STATE_SHOW_RESULT || b.success[p] != 0)
        return Say(s, "player %d lost a heart in round-flow state %d with success %d", p, b.roundFlow, b.success[p]);
    }
    int expected = b.score[p];
    // The award takes the number of the round now starting but the level of the round just won. A
    // first round won at level 1 from score 0 therefore gives RoundAward(2, 1) = 6. In every other
    // frame the score must stay as it was, and at the cap it stops growing.
    if (roundStarted && b.success[p] != 0) expected = std::min(kMinigameScoreMax, b.score[p] + RoundAward(s.round, b.level));
    if (s.score[p] != expected)
      return Say(s, "player %d's score went from %d to %d at round %d; the won round's award makes it %d", p, b.score[p],
                 s.score[p], s.round, expected);
  }
  if (s.albumActive && s.albumRound != s.round)
    return Say(s, "the album run counts round %d while the run plays round %d", s.albumRound, s.round);
  if (b.popup != TRUMBELOX_POPUP_NONE && s.popup != b.popup)
    return Say(s, "popup %d became %d with the run still on", b.popup, s.popup);
  if (b.popup == TRUMBELOX_POPUP_NONE && s.popup != TRUMBELOX_POPUP_NONE) return CheckPopupOpening(b, s);
  return "";
}

std::string Watch::CheckRunStart(const Snapshot& s) {
  // Starting values are checked before anything is counted, so a faulty start does not appear in
  // the run statistics.
  if (s.round != 1 || s.roundFlow != MINIGAME_STATE_READY)
    return Say(s, "a run started in round %d, round-flow state %d, not round 1 READY", s.round, s.roundFlow);
  for (int p = 0; p < kPlayers; ++p) {
    if (s.hearts[p] != kMinigameStartHearts || s.score[p] != 0)
      return Say(s, "a run started with player %d at %d hearts and score %d", p, s.hearts[p], s.score[p]);
  }
  if (s.popup != TRUMBELOX_POPUP_NONE) return Say(s, "a run started under popup %d", s.popup);
  stats_.runs[KindOf(s)]++;
  // Cleared here because the snapshot before the run may still hold the same round and state, in
  // which case CheckStalls would see no change and carry on with the old run's time.
  roundSeconds_ = 0.0;
  roundFlowSeconds_ = 0.0;
  return "";
}

// Here b is the last frame inside the run and s the first one outside. The way out is judged by
// where the run was left from, then by where it led; album exits without a popup come last.
std::string Watch::CheckRunEnd(const Snapshot& b, const Snapshot& s) {
  const bool fromMenu = b.frontEnd == TRUMBELOX_STATE_SETTING;
  if (fromMenu) {
    const int expected = b.albumActive ? TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM : TRUMBELOX_STATE_MAINMENU_PLAY;
    if (s.frontEnd != expected) return Say(s, "the in-game menu's quit led to state %d, not %d", s.frontEnd, expected);
    return "";
  }
  if (s.frontEnd == TRUMBELOX_STATE_MAINMENU_PLAY) {
    // Which popup it was needs no test here, as CheckPopupOpening judged that when it opened.
    if (b.popup == TRUMBELOX_POPUP_NONE) return Say(s, "the run went back to the play menu without its game-over popup");
    return "";
  }
  if (s.frontEnd != TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM)
    return Say(s, "the run left for front-end state %d", s.frontEnd);
  if (!b.albumActive) return Say(s, "a non-stop run went back to the album");
  if (b.popup != TRUMBELOX_POPUP_NONE) return "";  // a winner popup's leave in an album run
  if (b.roundFlow != MINIGAME_STATE_SHOW_RESULT)
    return Say(s, "the album run ended in round-flow state %d, not at a result", b.roundFlow);
  // The opening animation tells a clear from a loss: with it the clear must be earned and saved,
  // without it a last heart must have been lost.
  if (s.openAnimation) {
    if (b.albumCleared) return Say(s, "the replay of a cleared minigame unlocked it again");
    if (b.round < kMinigameAlbumClearRound) return Say(s, "the album challenge was cleared in round %d", b.round);
    if (!s.albumGameClearStored) return Say(s, "the clear of GAMEID %d in mode %d is not in the save", b.albumGame, b.albumMode);
    stats_.albumClears++;
    return "";
  }
  // The second player's slot counts only with two players, and one player's loss is enough to end
  // the album run.
  const bool lost = LostOnLastHeart(b, 0) || (TwoPlayers(b) && LostOnLastHeart(b, 1));
  if (!lost) return Say(s, "the album run left in round %d with no loss on the last heart", b.round);
  return "";
}

std::string Watch::CheckPopupOpening(const Snapshot& b, const Snapshot& s) const {
  if (b.roundFlow != MINIGAME_STATE_GAMEOVER_CLOSE)
    return Say(s, "popup %d opened in round-flow state %d", s.popup, b.roundFlow);
  if (!TwoPlayers(s)) {
    if (s.hearts[0] != 0) return Say(s, "the game-over popup opened with %d hearts left", s.hearts[0]);
    // The save must already hold the new score when this popup opens. The plain game-over popup
    // below allows a tie: with a score of 6, a stored 6 passes and a stored 5 is reported.
    if (s.popup == TRUMBELOX_POPUP_HIGHSCORE && s.storedHighScore != s.score[0])
      return Say(s, "a new high score of %d shows, the save holds %d", s.score[0], s.storedHighScore);
    if (s.popup == TRUMBELOX_POPUP_GAMEOVER && s.storedHighScore < s.score[0])
      return Say(s, "a score of %d beat the stored %d without the high-score popup", s.score[0], s.storedHighScore);
    if (s.popup != TRUMBELOX_POPUP_GAMEOVER && s.popup != TRUMBELOX_POPUP_HIGHSCORE)
      return Say(s, "a one-player run ended in popup %d", s.popup);
    // Album runs are exempt from the best-round rule.
    if (!s.albumActive && s.storedMaxRound < s.round)
      return Say(s, "the run reached round %d, the save's best round is %d", s.round, s.storedMaxRound);
    return "";
  }
  const int alive = (s.hearts[0] > 0) + (s.hearts[1] > 0);
  const int expected = alive == 0 ? TRUMBELOX_POPUP_GAMEOVER : TRUMBELOX_POPUP_WINNER;
  // Must precede the popup comparison, because the expected value is also the winner popup when
  // both are alive.
  if (alive == kPlayers) return Say(s, "a two-player run ended with both players alive");
  if (s.popup != expected) return Say(s, "a two-player run with %d players alive ended in popup %d", alive, s.popup);
  return "";
}

std::string Watch::CheckStalls(const Snapshot& b, const Snapshot& s) {
  const double step = s.gameTime - b.gameTime;
  // Time is game time, so frames in the background or paused add nothing. The clock also runs
  // during play without being judged there; opening a popup or the settings changes the key and
  // restarts it from zero.
  if (ScreenKey(s) != ScreenKey(b)) screenSeconds_ = 0.0;
  else screenSeconds_ += step;
  if (!RoundFlowRuns(s) && screenSeconds_ > kFrontEndStallSeconds)
    return Say(s, "the game stayed %.1f s in front-end state %d (popup %d, from state %d)", screenSeconds_, s.frontEnd,
               s.popup, s.frontEndOld);
  // The round and its round-flow state, timed only while the round flow runs (not under the
  // in-game menu or a popup); a new run restarts both clocks.
  if (InRun(s) && (s.round != b.round || s.roundFlow != b.roundFlow)) roundFlowSeconds_ = 0.0;
  if (InRun(s) && s.round != b.round) roundSeconds_ = 0.0;
  if (!RoundFlowRuns(s)) return "";
  roundSeconds_ += step;
  roundFlowSeconds_ += step;
  // Catches a round that keeps moving between states, each within its own timing, without ever
  // reaching the next round.
  if (roundSeconds_ > kRoundStallSeconds) return Say(s, "round %d has not moved on in %.1f s", s.round, roundSeconds_);
  const RoundFlowTiming* timing = TimingOf(s.roundFlow);
  double allowed = TwoPlayers(s) ? timing->twoPlayers : timing->onePlayer;
  // A limit of 4.0 s is reported once PLAY has lasted more than about 4.033 s, the limit plus two
  // frames of slack.
  if (s.roundFlow == MINIGAME_STATE_PLAY && s.limit > 0.0) allowed = s.limit;
  if (roundFlowSeconds_ > allowed + kTimingSlack)
    return Say(s, "round-flow state %d of round %d (GAMEID %d) lasted %.3f s, longer than its %.3f s", s.roundFlow, s.round,
               s.gameId, roundFlowSeconds_, allowed);
  return "";
}

void Watch::Record(const Snapshot& s) {
  stats_.frontEndStates.insert(s.frontEnd);
  if (s.popup != TRUMBELOX_POPUP_NONE) stats_.popups.insert(s.popup);
  if (!InRun(s)) return;
  stats_.roundFlowStates.insert(s.roundFlow);
  // True on the first frame of a run and whenever the round number changes, so each round adds one
  // to the count and its minigame is taken from that first frame.
  if (!hasBefore_ || !InRun(before_) || s.round != before_.round) {
    stats_.rounds++;
    stats_.gamesPlayed.insert(s.gameId);
  }
  stats_.highestRound = std::max(stats_.highestRound, s.round);
  stats_.highestScore = std::max(stats_.highestScore, std::max(s.score[0], s.score[1]));
}

}  // namespace soak
