/*
 * Shows the result of a finished run and carries out the player's choice of what comes next. The
 * popup type in the shared TRUMBELOX_Get() record drives it all: setting it opens the popup, and
 * drawing, the advertisement request and the way out each read it. A tap release either plays
 * again, leaves, or opens the store page; the first two stop the music and clear the type before
 * they change the state, while the store button leaves the popup open. The play mode of the
 * minigame base decides between the one-player and two-player pictures, both for drawing and for
 * the list to decode ahead.
 */
#include "Trumbelox/TrumbeloxPopup.h"

#include <cmath>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxAlbum.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "Trumbelox/TrumbeloxScreens.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoString.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCC/System/ZrCCOpenAppStore.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"

namespace {

enum PopupImage {
  POPUP_IMAGE_1P_GAMEOVER = 38,
  POPUP_IMAGE_1P_HIGHSCORE = 39,
  POPUP_IMAGE_1P_HIGHSCORE_ANI = 40,  // blinks once a second over the new high score
  POPUP_IMAGE_2P_GAMEOVER = 41,
  POPUP_IMAGE_2P_DRAW = 42,
  POPUP_IMAGE_SCORE_DIGITS = 56,
};

struct PopupPoint {
  float x;
  float y;
};
constexpr PopupPoint kPopupWindow = {88, 47};
constexpr PopupPoint kPopupHighScoreAni = {121, 62};
constexpr int kPopupHighScoreX = 283;
constexpr int kPopupHighScoreY = 131;
constexpr int kPopupScoreDigitWidth = 12;
constexpr int kPopupScoreDigitHeight = 16;
constexpr int kPopupScoreDigits = 7;
constexpr int kPopupWinnerX = 148;
constexpr int kPopupWinnerY = 127;
constexpr double kPopupBlinkOnSeconds = 0.5;  // of every second

enum PopupButton {
  POPUP_BUTTON_AGAIN,
  POPUP_BUTTON_LEAVE,
  POPUP_BUTTON_STORE,
  POPUP_BUTTON_COUNT,
};
// Tested in this order; the first hit acts.
const VemoRect kPopupButtons[POPUP_BUTTON_COUNT] = {
    {93, 163, 146, 40},   // again
    {243, 163, 146, 40},  // leave
    {88, 215, 306, 62},   // store
};

bool OnePlayer() { return MINIGAME_BASE_PLAYMODE_Get() == kMinigamePlayModeOnePlayer; }

// Reads the stored score at each draw, so a new high score has to be in the database before its
// popup opens.
void DrawHighScore() {
  VemoString_DrawNumberFree(POPUP_IMAGE_SCORE_DIGITS, kPopupScoreDigitWidth, kPopupScoreDigitHeight, kPopupHighScoreX,
                            kPopupHighScoreY, TRUMBELOX_DATABASE_NONSTOPREMIX_HIGHSCORE_Get(0), kPopupScoreDigits);
}

// Starts another run without touching the play mode or the album-run state, and without the
// MINIGAME_BASE_Finalize() call that Leave() makes.
void Again() {
  GAME_SOUND_StopLoopingSound();  // the game-over music
  TRUMBELOX_POPUP_ResetType();
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MINIGAME);
}

void Leave() {
  GAME_SOUND_StopLoopingSound();
  // Has to be read before the reset below; afterwards it would be TRUMBELOX_POPUP_NONE and the
  // album could never be chosen.
  const int type = TRUMBELOX_POPUP_GetType();
  TRUMBELOX_POPUP_ResetType();
  MINIGAME_BASE_Finalize();
  // Both conditions are needed: a two-player remix also ends with a winner but has no album to
  // return to, and an album run that ends in a game over goes to the play menu.
  const bool toAlbum = type == TRUMBELOX_POPUP_WINNER && TRUMBELOX_MINIALBUM_GetActive();
  TRUMBELOX_STATE_Set(toAlbum ? TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM : TRUMBELOX_STATE_MAINMENU_PLAY);
}

}  // namespace

void TRUMBELOX_POPUP_SetType(int type) {
  TRUMBELOX_Get()->popupType = type;
  // The blink in TRUMBELOX_POPUP_Draw() is timed from here, so the high-score picture starts in
  // its visible half second.
  VemoTime_LASTTIME_Update();
}

void TRUMBELOX_POPUP_ResetType() { TRUMBELOX_Get()->popupType = TRUMBELOX_POPUP_NONE; }

int TRUMBELOX_POPUP_GetType() { return TRUMBELOX_Get()->popupType; }

bool TRUMBELOX_POPUP_IsActive() { return TRUMBELOX_Get()->popupType != TRUMBELOX_POPUP_NONE; }

void TRUMBELOX_POPUP_Process() {
  const int type = TRUMBELOX_POPUP_GetType();
  // These are all the types except TRUMBELOX_POPUP_NONE, so the request is repeated on each call
  // while a popup is open; a new type has to be added here to take part.
  if (type == TRUMBELOX_POPUP_GAMEOVER || type == TRUMBELOX_POPUP_WINNER || type == TRUMBELOX_POPUP_HIGHSCORE) {
    ZrAdMob::SharedObject()->Pacing_ShowIfLoaded(true);
  }
}

void TRUMBELOX_POPUP_Touch() {
  if (!TRUMBELOX_TouchIsTapRelease()) return;
  switch (VemoTouch_CheckTouch(POPUP_BUTTON_COUNT, kPopupButtons)) {
    case POPUP_BUTTON_AGAIN: Again(); break;
    case POPUP_BUTTON_LEAVE: Leave(); break;
    // Neither the popup type nor the music changes, so the player can still choose one of the
    // other buttons afterwards.
    case POPUP_BUTTON_STORE: ZrCCOpenAppStore::SharedObject()->OpenAppPage(kTrumbeloxStoreAppIdentifier); break;
    default: break;
  }
}

void TRUMBELOX_POPUP_Draw() {
  const int type = TRUMBELOX_POPUP_GetType();
  // This one-player test must precede the plain TRUMBELOX_POPUP_GAMEOVER branch, which does not
  // check the mode and stands for a two-player draw.
  if (type == TRUMBELOX_POPUP_GAMEOVER && OnePlayer()) {
    VemoGraphic_DrawImageID(POPUP_IMAGE_1P_GAMEOVER, kPopupWindow.x, kPopupWindow.y);
    DrawHighScore();
  } else if (type == TRUMBELOX_POPUP_GAMEOVER) {
    VemoGraphic_DrawImageID(POPUP_IMAGE_2P_DRAW, kPopupWindow.x, kPopupWindow.y);
  } else if (type == TRUMBELOX_POPUP_WINNER && !OnePlayer()) {
    VemoGraphic_DrawImageID(POPUP_IMAGE_2P_GAMEOVER, kPopupWindow.x, kPopupWindow.y);
    // Only player index 0 is examined: with hearts left the winner is Player 1, otherwise Player
    // 2. This relies on the winner type being set only when exactly one player has hearts.
    VemoString_DrawString(kPopupWinnerX, kPopupWinnerY, MINIGAME_BASE_PLAYER_HEART_Get(0) > 0 ? "Player 1" : "Player 2");
  } else if (type == TRUMBELOX_POPUP_HIGHSCORE && OnePlayer()) {
    VemoGraphic_DrawImageID(POPUP_IMAGE_1P_HIGHSCORE, kPopupWindow.x, kPopupWindow.y);
    DrawHighScore();
    // Visible in the first half of each second: at 2.3 s the remainder 0.3 is below 0.5 and the
    // picture is drawn, at 2.7 s it is not.
    if (std::fmod(VemoTime_LASTTIME_GetInterval(), 1.0) < kPopupBlinkOnSeconds) {
      VemoGraphic_DrawImageID(POPUP_IMAGE_1P_HIGHSCORE_ANI, kPopupHighScoreAni.x, kPopupHighScoreAni.y);
    }
  }
}

std::vector<int> TRUMBELOX_POPUP_Pictures() {
  // The choice follows the play mode at the moment of the call, so the mode of the run must
  // already be set.
  std::vector<int> ids = OnePlayer() ? std::vector<int>{POPUP_IMAGE_1P_GAMEOVER, POPUP_IMAGE_1P_HIGHSCORE,
                                                        POPUP_IMAGE_1P_HIGHSCORE_ANI}
                                     : std::vector<int>{POPUP_IMAGE_2P_GAMEOVER, POPUP_IMAGE_2P_DRAW};
  // The popup stays until a button is pressed; "leave" goes to the album after a challenge won,
  // else to the play menu.
  if (TRUMBELOX_MINIALBUM_GetActive()) {
    const std::vector<int> album = TRUMBELOX_MINIALBUM_EntryPictures();
    ids.insert(ids.end(), album.begin(), album.end());
  }
  // Added during album runs too, because Leave() goes to the play menu after any result but a win.
  // It comes last, after the pictures that are needed sooner.
  const std::vector<int> playMenu = TRUMBELOX_PLAYMENU_Pictures();
  ids.insert(ids.end(), playMenu.begin(), playMenu.end());
  return ids;
}
