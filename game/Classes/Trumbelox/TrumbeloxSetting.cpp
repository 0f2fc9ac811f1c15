// The settings screen, which is also the in-game menu: opened from the main menu it sets the
// sound and the player hand; opened from a minigame run (the READY screen's menu button) it
// sets the sound and quits or resumes the run.
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameTimeManager.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxAlbum.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "Trumbelox/TrumbeloxScreens.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoTouch.h"

namespace {

struct ScreenPoint {
  float x;
  float y;
};

// Settings face.
enum SettingButton {
  SETTING_BUTTON_NICKNAME,  // a field that takes no input
  SETTING_BUTTON_SOUND,
  SETTING_BUTTON_PLAYERHAND,
  SETTING_BUTTON_BACK,
  SETTING_BUTTON_COUNT,
};
const VemoRect kSettingButtons[SETTING_BUTTON_COUNT] = {
    {197, 61, 245, 24},    // nickname
    {286, 84, 145, 45},    // sound
    {286, 173, 145, 45},   // player hand
    {360, 250, 106, 56},   // back
};
constexpr ScreenPoint kSettingSoundOffMark = {286, 84};
constexpr ScreenPoint kSettingRightHandMark = {286, 173};

// In-game face.
enum InGameButton {
  INGAME_BUTTON_SOUND,
  INGAME_BUTTON_QUIT,
  INGAME_BUTTON_RESUME,
  INGAME_BUTTON_COUNT,
};
const VemoRect kInGameButtons[INGAME_BUTTON_COUNT] = {
    {59, 180, 145, 45},    // sound
    {295, 97, 106, 106},   // quit the run
    {360, 250, 106, 56},   // resume
};
constexpr ScreenPoint kInGameSoundOffMark = {59, 180};

constexpr int kRightHand = 1;

void DrawMark(int image, ScreenPoint at) { VemoGraphic_DrawImageID(image, at.x, at.y); }

bool InGameFace() { return TRUMBELOX_STATE_GetOldState() == TRUMBELOX_STATE_MINIGAME; }

void ToggleSound() { TRUMBELOX_DATABASE_OPTION_SOUND_Set(TRUMBELOX_DATABASE_OPTION_SOUND_Get() ? 0 : 1); }

void SettingTouch() {
  switch (VemoTouch_CheckTouch(SETTING_BUTTON_COUNT, kSettingButtons)) {
    case SETTING_BUTTON_SOUND: ToggleSound(); break;
    case SETTING_BUTTON_PLAYERHAND:
      TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Get() == 0 ? 1 : 0);
      break;
    case SETTING_BUTTON_BACK: TRUMBELOX_STATE_SetOldState(); break;
    default: break;
  }
}

void InGameTouch() {
  switch (VemoTouch_CheckTouch(INGAME_BUTTON_COUNT, kInGameButtons)) {
    case INGAME_BUTTON_SOUND: ToggleSound(); break;
    case INGAME_BUTTON_QUIT:
      MINIGAME_BASE_Finalize();
      TRUMBELOX_STATE_Set(TRUMBELOX_MINIALBUM_GetActive() ? TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM
                                                          : TRUMBELOX_STATE_MAINMENU_PLAY);
      break;
    case INGAME_BUTTON_RESUME:
      MINIGAME_TIMEMANAGER_Resume();
      TRUMBELOX_STATE_SetOldState();
      break;
    default: break;
  }
}

}  // namespace

void TRUMBELOX_STATE_SETTING_Initialize() {
  // Opened over a run (which is still the screen as this is called), the menu's "quit" leads to
  // the album during a challenge, else to the play menu: their pictures are decoded while it
  // shows, behind whatever the round still wants.
  if (TRUMBELOX_STATE_Get() != TRUMBELOX_STATE_MINIGAME) return;
  VemoGraphic_PrefetchImageIDsAfterPending(TRUMBELOX_MINIALBUM_GetActive() ? TRUMBELOX_MINIALBUM_EntryPictures()
                                                                           : TRUMBELOX_PLAYMENU_Pictures());
}

void TRUMBELOX_STATE_SETTING_Touch() {
  if (!TRUMBELOX_TouchIsTapRelease()) return;
  if (InGameFace()) {
    InGameTouch();
  } else {
    SettingTouch();
  }
}

void TRUMBELOX_STATE_SETTING_Draw() {
  const bool soundOff = TRUMBELOX_DATABASE_OPTION_SOUND_Get() == 0;
  if (InGameFace()) {
    VemoGraphic_DrawImageID(TRUMBELOX_IMAGE_INGAME_MENU, 0, 0);
    if (soundOff) DrawMark(TRUMBELOX_IMAGE_SETTING_SOUND_OFF, kInGameSoundOffMark);
    return;
  }
  VemoGraphic_DrawImageID(TRUMBELOX_IMAGE_SETTING, 0, 0);
  if (soundOff) DrawMark(TRUMBELOX_IMAGE_SETTING_SOUND_OFF, kSettingSoundOffMark);
  if (TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Get() == kRightHand) {
    DrawMark(TRUMBELOX_IMAGE_SETTING_RIGHTHAND, kSettingRightHandMark);
  }
}
