// What the soak reads of the game after each frame: the values the trace shows, and the few
// more the bot needs to find its way (the album page, the boards, the READY screen's menu
// button) and the watch needs to judge a run (the stored high score, the album clear).
#pragma once

#include "Trumbelox/Trumbelox.h"
#include "Vemo/VemoMath.h"

namespace soak {

constexpr int kPlayers = 2;

struct Snapshot {
  long long frame = 0;
  double gameTime = 0.0;      // the game clock after the frame, seconds
  bool background = false;    // the frame ran with the game in the background
  bool exitQuestion = false;  // the frame ran with the question whether to leave open
  bool paused = false;        // the frame ran with the director paused (no updates)
  bool leaving = false;       // the player has confirmed leaving

  // The front end.
  int frontEnd = 0;
  int frontEndOld = 0;
  int popup = 0;
  int chosenPlayMode = 0;  // the main menu's choice
  bool albumActive = false;
  bool albumCleared = false;  // the album run replays a minigame cleared before it started
  int albumRound = 0;
  int albumGame = 0;
  int albumMode = 0;
  bool albumGameClearStored = false;  // the save holds the clear of the album run's minigame
  bool openAnimation = false;
  int albumPage = 0;
  bool albumSliding = false;
  int albumSelection = -1;

  // The round flow.
  int roundFlow = 0;
  int round = 0;
  int gameId = 0;
  int level = 0;
  double limit = 0.0;  // the play time limit the round flow compared last
  int runPlayMode = 0;
  int hearts[kPlayers] = {};
  int score[kPlayers] = {};
  int success[kPlayers] = {};
  VemoRect board[kPlayers] = {};  // screen points
  VemoRect menuButton = {};       // the READY screen's in-game menu button

  // The save data in memory.
  int storedHighScore = 0;
  int storedMaxRound = 0;

  // Advertising and pictures.
  int adState = 0;
  double adPlayTime = 0.0;
  int textures = 0;
};

// A run of minigames is on the screen, or its in-game menu lies over it.
inline bool InRun(const Snapshot& s) {
  return s.frontEnd == TRUMBELOX_STATE_MINIGAME ||
         (s.frontEnd == TRUMBELOX_STATE_SETTING && s.frontEndOld == TRUMBELOX_STATE_MINIGAME);
}

}  // namespace soak
