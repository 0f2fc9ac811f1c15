// The play menu (after the main menu fixed the number of players): the mini album or the
// non-stop remix, and the remix's rules for choosing each round's minigame and level.
#pragma once

#include <vector>

void TRUMBELOX_STATE_MAINMENU_PLAY_Touch();
void TRUMBELOX_STATE_MAINMENU_PLAY_Draw();
// The pictures the play menu draws, its first frame's first, for decoding them ahead.
std::vector<int> TRUMBELOX_PLAYMENU_Pictures();

// The non-stop remix: a uniform draw over the 55 GAMEIDs (the same one may come again at
// once).
int TRUMBELOX_NONSTOPREMIX_GetGameID();
// The level of round `round` (1-based): 1 in rounds 1 to 4, then a uniform choice of two
// levels rising every four rounds, 4 or 5 from round 17 on.
int TRUMBELOX_NONSTOPREMIX_GetGameLevel(int round);

// Practice of one minigame: every round of a non-stop remix run is `gameId`, at `level` (1 to
// 5), or with level 0 at the remix's level for its round. Everything else plays as in any run,
// but a practice run stores no high score and no best round. False, changing nothing, for a
// GAMEID that is not built or a level out of range.
bool TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(int gameId, int level);
void TRUMBELOX_NONSTOPREMIX_PRACTICE_Clear();
// Whether remix runs are practice of one minigame.
bool TRUMBELOX_NONSTOPREMIX_PRACTICE_Active();
