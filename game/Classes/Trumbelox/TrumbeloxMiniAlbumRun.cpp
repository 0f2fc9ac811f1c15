/*
 * Runs the album challenge for one minigame and decides which game and level each round plays.
 * TRUMBELOX_MINIALBUM_Set starts it at round 0, NextRound advances it, and the game and level
 * getters turn the round into a plan entry, or pass on the non-stop run's answer when no album run
 * is active. OPENANIMATION_Set saves the clear and starts the unlock, whose state lives beside the
 * run in the shared game object.
 */
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"

#include <algorithm>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxAlbum.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTime.h"

namespace {

// The free replay of a cleared minigame: the round number as the level in its first rounds,
// then a random level.
constexpr int kReplayRisingRounds = 5;
constexpr int kLevelMin = 1;
constexpr int kLevelMax = 5;

trumbelox::AlbumRun& Run() { return TRUMBELOX_Get()->albumRun; }

// The plan entry of the current round (round n uses entry n - 1).
int PlanIndex() { return std::clamp(Run().round - 1, 0, kTrumbeloxAlbumRunRounds - 1); }

bool PlaysTheChosenGame() { return Run().cleared || TRUMBELOX_Get()->openAnimation.active; }

}  // namespace

void TRUMBELOX_MINIALBUM_Set(int mode, int gameId) {
  // A new challenge ends any unlock still showing: its replay of one minigame is not this run's.
  TRUMBELOX_Get()->openAnimation.active = 0;
  trumbelox::AlbumRun& run = Run();
  run.active = 1;
  run.mode = mode;
  // Read once at the start, so a clear saved during this run does not turn it into a free replay.
  run.cleared = static_cast<std::uint8_t>(TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(gameId, mode) != 0);
  // NextRound has to run before the first level is asked for: in a replay, round 0 would give
  // level 0, below the lowest level.
  run.round = 0;
  run.game = gameId;
  // A replay leaves the old plan in place, since the getters test the cleared flag before they
  // read it.
  if (run.cleared) return;
  for (int i = 0; i < kTrumbeloxAlbumRunRounds; ++i) {
    run.gameIds[i] = TRUMBELOX_MINIALBUM_PLAN_GetGameID(gameId, i);
    run.levels[i] = TRUMBELOX_MINIALBUM_PLAN_GetGameLevel(i);
  }
}

void TRUMBELOX_MINIALBUM_Reset() {
  Run().active = 0;
  TRUMBELOX_Get()->openAnimation.active = 0;
}

int TRUMBELOX_MINIALBUM_GetActive() { return Run().active; }

int TRUMBELOX_MINIALBUM_GetClear() { return Run().cleared; }

void TRUMBELOX_MINIALBUM_NextRound() {
  if (Run().active) ++Run().round;
}

int TRUMBELOX_MINIALBUM_GetGameID() {
  if (!Run().active) return TRUMBELOX_NONSTOPREMIX_GetGameID();
  if (PlaysTheChosenGame()) return Run().game;
  return Run().gameIds[PlanIndex()];
}

int TRUMBELOX_MINIALBUM_GetGameLevel() {
  if (!Run().active) return TRUMBELOX_NONSTOPREMIX_GetGameLevel(MINIGAME_BASE_ROUND_Get());
  if (Run().cleared) {
    // Round 3 plays level 3, while round 6 draws from 1 to 5. Each call draws again, so two calls
    // in one late round can differ.
    return Run().round <= kReplayRisingRounds ? Run().round : VemoRandom_GetRandom(kLevelMin, kLevelMax);
  }
  return Run().levels[PlanIndex()];
}

void TRUMBELOX_MINIALBUM_OPENANIMATION_Set() {
  trumbelox* record = TRUMBELOX_Get();
  record->openAnimation.active = 1;
  record->openAnimation.start = VemoTime_GetCurrentTime();
  record->albumSelection = kTrumbeloxNoAlbumSelection;
  const int mode = record->albumRun.mode;
  // Only the two play modes are saved; with another mode the unlock still shows but no clear is
  // stored.
  if (mode == kTrumbeloxPlayModeOnePlayer || mode == kTrumbeloxPlayModeTwoPlayers) {
    TRUMBELOX_DATABASE_MINIGAME_CLEAR_Set(record->albumRun.game, mode);
  }
  GAME_SOUND_Play(GAME_SOUND_ANSWER_RIGHT);
}

int TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive() { return TRUMBELOX_Get()->openAnimation.active; }

double TRUMBELOX_MINIALBUM_OPENANIMATION_GetInterval() {
  return VemoTime_GetInterval(TRUMBELOX_Get()->openAnimation.start);
}

void TRUMBELOX_MINIALBUM_OPENANIMATION_Reset() { TRUMBELOX_Get()->openAnimation.active = 0; }
