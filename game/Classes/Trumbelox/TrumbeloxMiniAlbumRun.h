// The kind of run the round flow is playing, asked through one set of functions for both kinds:
// a mini album run (the 15-round challenge of one chosen minigame, or the free replay of a
// cleared one) or, when no album run is active, the non-stop remix. The round flow asks them
// for each round's minigame and level without knowing which kind runs.
#pragma once

// Starts an album run of GAMEID gameId in play mode `mode`. An uncleared minigame gets its
// 15-round plan: the chosen one every third round, the others between, the level rising every
// three rounds.
void TRUMBELOX_MINIALBUM_Set(int mode, int gameId);
// No album run (a non-stop run follows) and no unlock animation.
void TRUMBELOX_MINIALBUM_Reset();
int TRUMBELOX_MINIALBUM_GetActive();
// The chosen minigame was already cleared in the run's mode when the run started.
int TRUMBELOX_MINIALBUM_GetClear();
// Called at every round start; counts the album run's rounds.
void TRUMBELOX_MINIALBUM_NextRound();
// The GAMEID of the round being prepared.
int TRUMBELOX_MINIALBUM_GetGameID();
// The level (1 to 5) of the round being prepared; outside an album run and in the free replay
// it may be a random draw, so callers read it once per round.
int TRUMBELOX_MINIALBUM_GetGameLevel();

// The unlock animation, started when a run returns to the album with a clear: records the
// clear (saved) and plays the unlock sound.
void TRUMBELOX_MINIALBUM_OPENANIMATION_Set();
int TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive();
double TRUMBELOX_MINIALBUM_OPENANIMATION_GetInterval();
void TRUMBELOX_MINIALBUM_OPENANIMATION_Reset();
