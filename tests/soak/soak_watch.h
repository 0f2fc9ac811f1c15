// The soak's rules: what must hold after every frame of a long game, judged from snapshots
// alone. A broken rule is reported once, as a sentence naming the frame and the values.
//
// - The game clock moves by one step per frame, and stands still while the game is in the
//   background or paused; the game is paused only while the exit question is open (or after
//   its "yes", on the way out).
// - Every value is in its range: front-end and round-flow states the game has screens for,
//   hearts 0 to 3, scores 0 to 9,999,999, rounds 1 to 999, levels 1 to 5, time limits 1.5 to
//   7.5 s, advertising states 0 to 5, at most one texture per picture of the image table.
// - Nothing stalls: no front-end screen (or popup) lasts longer than 120 s of game time, no
//   round longer than 30 s of run time, and no round-flow state longer than its own timing.
// - A run starts at round 1 with full hearts and no score; within it the round only counts
//   up by one, hearts only drop by one at a lost result, a score grows only at a round start
//   by the round's award for a won round, and an album run keeps its own round count.
// - A run ends only the ways the game has: its game-over popup (of the right kind, with the
//   high score stored), the in-game menu's quit, or, in an album run, the clear at round 15
//   (stored) or the loss on the last heart.
#pragma once

#include <map>
#include <set>
#include <string>

#include "soak_snapshot.h"

namespace soak {

// How long a state may last, in seconds of game time.
constexpr double kFrontEndStallSeconds = 120.0;
constexpr double kRoundStallSeconds = 30.0;
// Time limits of the minigames.
constexpr double kShortestPlaySeconds = 1.5;
constexpr double kLongestPlaySeconds = 7.5;
constexpr int kHighestLevel = 5;

// The kinds of run, as the watch tells them apart.
enum class RunKind { kRemixOnePlayer, kRemixTwoPlayers, kAlbumOnePlayer, kAlbumTwoPlayers, kReplayOnePlayer, kReplayTwoPlayers };
const char* RunKindName(RunKind kind);

// What the watch saw, for the summary and the coverage.
struct WatchStats {
  std::set<int> frontEndStates;
  std::set<int> roundFlowStates;
  std::set<int> popups;
  std::map<RunKind, int> runs;
  std::set<int> gamesPlayed;
  long long rounds = 0;
  int albumClears = 0;
  int highestRound = 0;
  int highestScore = 0;
};

class Watch {
 public:
  // Judges the state after a frame; an empty string while every rule holds, else what broke.
  std::string Observe(const Snapshot& now);
  const WatchStats& stats() const { return stats_; }

 private:
  std::string CheckRanges(const Snapshot& s) const;
  std::string CheckClock(const Snapshot& before, const Snapshot& s) const;
  std::string CheckRun(const Snapshot& before, const Snapshot& s);
  std::string CheckRunStart(const Snapshot& s);
  std::string CheckRunEnd(const Snapshot& before, const Snapshot& s);
  std::string CheckPopupOpening(const Snapshot& before, const Snapshot& s) const;
  std::string CheckStalls(const Snapshot& before, const Snapshot& s);
  void Record(const Snapshot& s);

  bool hasBefore_ = false;
  Snapshot before_;
  // Stall clocks: game time spent on the current screen, in the current round and in the
  // current round-flow state (the last two counted only while the round flow runs).
  double screenSeconds_ = 0.0;
  double roundSeconds_ = 0.0;
  double roundFlowSeconds_ = 0.0;
  WatchStats stats_;
};

// The award of a won round at the start of round `round`, `level` the won round's level.
int RoundAward(int round, int level);

}  // namespace soak
