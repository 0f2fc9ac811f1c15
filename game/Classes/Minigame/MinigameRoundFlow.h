// What the round flow and its drawing share inside the framework.
#pragma once

#include <cstdint>
#include <vector>

#include "Minigame/MinigameBase.h"
#include "Vemo/VemoMath.h"

// The READY screen's menu button on the instructions half, relative to that board's corner.
constexpr int kMinigameMenuButtonX = 7;
constexpr int kMinigameMenuButtonY = 240;
constexpr int kMinigameMenuButtonWidth = 224;
constexpr int kMinigameMenuButtonHeight = 50;
VemoRect MINIGAME_STATE_READY_MenuButton();

// The album stamp a player earns at the result: only in an album run whose minigame is not yet
// cleared; "good" from round 15 on when the player succeeded or has more than one heart, else
// "bad" when the player failed on the last heart.
enum MinigameStamp {
  MINIGAME_STAMP_NONE = 0,
  MINIGAME_STAMP_GOOD = 89,  // image identifiers of the marks
  MINIGAME_STAMP_BAD = 90,
};
MinigameStamp MINIGAME_STATE_SHOW_RESULT_Stamp(int player);

// The players whose boards are played: player 0, and player 1 in two-player play.
int MINIGAME_STATE_PlayingBoards();

// The time limit behind GetGameTime of player 0's instance; 0 when nothing is bound.
double MINIGAME_STATE_PLAY_Limit();

// What testers see of a round's game data in the trace: player 0's block as its generation made
// it, with the numbers the shared generator had given before that generation began, and each
// playing board's block as PLAY ended. Each is marked fresh only in the frame that took it.
struct MinigameGameDataTrace {
  std::vector<std::uint8_t> generated;
  std::uint64_t drawsBefore = 0;
  bool generatedFresh = false;
  std::vector<std::uint8_t> ended[kMinigamePlayers];
  int endedBoards = 0;  // 1 or 2
  bool endedFresh = false;
};
const MinigameGameDataTrace& MINIGAME_STATE_GAMEDATA_TRACE_Get();
// A new frame begins: what the last one took is no longer fresh.
void MINIGAME_STATE_GAMEDATA_TRACE_NewFrame();

// The round flow's timings, seconds on the round-flow clock.
constexpr double kMinigameReadySecondsOnePlayer = 10.0;
constexpr double kMinigameReadySecondsTwoPlayers = 3.0;
constexpr double kMinigameReadyGoSeconds = 0.6;
constexpr double kMinigameCloseGateSeconds = 0.6;
constexpr double kMinigameResultSeconds = 2.0;
constexpr double kMinigameStampSoundSeconds = 0.5;
constexpr double kMinigameGameOverFramesSeconds = 0.6;
constexpr double kMinigameGameOverPopupSeconds = 1.2;
// The album challenge is survived at the result of this round.
constexpr int kMinigameAlbumClearRound = 15;

// The round flow's states, named as the run plays them (entry actions, per-frame processing and
// touch handling); MINIGAME_BASE_STATE_Set, MINIGAME_BASE_Process and MINIGAME_BASE_Touch call
// them by state.
void MINIGAME_STATE_SINGLEPLAY_Set();
void MINIGAME_STATE_TWOPLAY_Set();
void MINIGAME_STATE_READY_Set();
void MINIGAME_STATE_READY_Process();
void MINIGAME_STATE_READY_Touch();
void MINIGAME_STATE_READY_GO_Process();
void MINIGAME_STATE_PLAY_INITIALIZE_Set();
void MINIGAME_STATE_PLAY_Process();
void MINIGAME_STATE_PLAY_Touch();
void MINIGAME_STATE_SHOW_CLOSEGATE_Process();
void MINIGAME_STATE_SHOW_RESULT_Set();
void MINIGAME_STATE_SHOW_RESULT_Process();
void MINIGAME_STATE_GAMEOVER_CLOSE_Process();

// The bound minigame's how-to-play page in the device's language.
int MINIGAME_BASE_HELP_ImageID();
// The round flow's pictures first drawn after `state`'s first frame, roughly in the order they
// appear, for decoding them in the background while it shows (those of READY behind its
// minigame's own).
std::vector<int> MINIGAME_BASE_PICTURES_Ahead(int state);
// The round flow's pictures of a run's first frame (READY's, in one-player play): the
// background, the board's frame, the top bar, READY and its count, and the shut gate, for the
// screens a run starts from to decode them ahead.
std::vector<int> MINIGAME_BASE_PICTURES_RunStart();
// The round flow's pictures that a run ending in game over or back in the album draws no more
// from `state` on (RESULT or GAMEOVER_CLOSE): at RESULT the bomb timer and the explosion; at
// GAMEOVER_CLOSE the result frames, the stamps and the how-to-play pages too. READY's, GO's and
// the gate's are a next run's first pictures: they stay.
std::vector<int> MINIGAME_BASE_PICTURES_DoneAtRunEnd(int state);
// Whether the result being shown ends the run with the game-over frames (a last heart lost
// outside the mini album).
bool MINIGAME_STATE_SHOW_RESULT_GameOverFollows();
// Whether the run leaves for the album after this result: its challenge cleared or lost.
bool MINIGAME_STATE_SHOW_RESULT_AlbumFollows();

// Its drawing, called only from MINIGAME_BASE_Draw.
void MINIGAME_BASE_BACKGROUND_Draw();
void MINIGAME_BASE_HELP_Draw();
void MINIGAME_STATE_READY_Draw();
void MINIGAME_STATE_READY_GO_Draw();
void MINIGAME_STATE_PLAY_Draw();
void MINIGAME_STATE_PLAY_BOMB_Draw(int player);
void MINIGAME_STATE_SHOW_CLOSEGATE_Draw();
void MINIGAME_STATE_SHOW_RESULT_Draw();
void MINIGAME_STATE_GAMEOVER_CLOSE_Draw();
void MINIGAME_BASE_WINDOW_Draw();
void MINIGAME_BASE_WINDOW_DrawWindow(int image, double boardX, double boardY);
void MINIGAME_STATE_PLAY_HEART_Draw(int player);
