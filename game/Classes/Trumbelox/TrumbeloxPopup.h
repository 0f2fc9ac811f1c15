// The game-over popups over a finished run: the result and three buttons (play again, leave,
// rate the game in the store). While one is open the front end processes and touches only the
// popup and draws it over the run, which keeps being drawn.
#pragma once

#include <vector>

enum TrumbeloxPopupType {
  TRUMBELOX_POPUP_NONE = 0,
  TRUMBELOX_POPUP_GAMEOVER = 1,   // one player: game over; two players: a draw
  TRUMBELOX_POPUP_WINNER = 2,     // two players: one has hearts left
  TRUMBELOX_POPUP_HIGHSCORE = 3,  // one player: a new high score
};

// Opens a popup and restarts the screen clock.
void TRUMBELOX_POPUP_SetType(int type);
void TRUMBELOX_POPUP_ResetType();
int TRUMBELOX_POPUP_GetType();
bool TRUMBELOX_POPUP_IsActive();
void TRUMBELOX_POPUP_Process();
void TRUMBELOX_POPUP_Touch();
void TRUMBELOX_POPUP_Draw();
// The pictures the game-over popups of the play mode draw, then those of the screen its "leave"
// leads to, for decoding them ahead.
std::vector<int> TRUMBELOX_POPUP_Pictures();
