// The main menu: one player, two players, settings, and the publisher's and the game's store
// pages. A loaded interstitial is shown here.
#include <cmath>

#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxScreens.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCC/System/ZrCCOpenAppStore.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"

namespace {

constexpr double kMainMenuFramesPerSecond = 2.0;  // its two pictures alternate every 0.5 s
constexpr char kStorePublisherName[] = "Trumbelox";

// The values serve as indexes into kMainMenuButtons, and the last one gives the array its size.
enum MainMenuButton {
  MAINMENU_BUTTON_ONE_PLAYER,
  MAINMENU_BUTTON_TWO_PLAYERS,
  MAINMENU_BUTTON_SETTINGS,
  MAINMENU_BUTTON_PUBLISHER_PAGE,
  MAINMENU_BUTTON_APP_PAGE,
  MAINMENU_BUTTON_COUNT,
};
// The order must follow MainMenuButton, because the touch check's result is compared with those
// values; swapping two rows would swap what the buttons do.
const VemoRect kMainMenuButtons[MAINMENU_BUTTON_COUNT] = {
    {65, 64, 140, 140},   // one player
    {274, 64, 140, 140},  // two players
    {27, 237, 127, 65},   // settings
    {177, 237, 127, 65},  // publisher's page
    {328, 237, 127, 65},  // the game's page
};

void ChoosePlayMode(int mode) {
  // Stored before the state changes, so the mode is already in place for whatever the new state
  // starts.
  TRUMBELOX_Get()->playMode = mode;
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY);
}

}  // namespace

void TRUMBELOX_STATE_MAINMENU_Initialize() {
  GAME_SOUND_Stop(GAME_SOUND_TITLE);
  GAME_SOUND_Play(GAME_SOUND_MAINMENU);
}

// Asked on each process call rather than once on entry, so an interstitial that finishes loading
// while the menu is open can still appear.
void TRUMBELOX_STATE_MAINMENU_Process() { ZrAdMob::SharedObject()->Pacing_ShowIfLoaded(true); }

void TRUMBELOX_STATE_MAINMENU_Touch() {
  if (!TRUMBELOX_TouchIsTapRelease()) return;
  switch (VemoTouch_CheckTouch(MAINMENU_BUTTON_COUNT, kMainMenuButtons)) {
    case MAINMENU_BUTTON_ONE_PLAYER: ChoosePlayMode(kTrumbeloxPlayModeOnePlayer); break;
    case MAINMENU_BUTTON_TWO_PLAYERS: ChoosePlayMode(kTrumbeloxPlayModeTwoPlayers); break;
    case MAINMENU_BUTTON_SETTINGS: TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_SETTING); break;
    case MAINMENU_BUTTON_PUBLISHER_PAGE:
      ZrCCOpenAppStore::SharedObject()->OpenPublisherPage(kStorePublisherName);
      break;
    case MAINMENU_BUTTON_APP_PAGE: ZrCCOpenAppStore::SharedObject()->OpenAppPage(kTrumbeloxStoreAppIdentifier); break;
    // A tap outside the five buttons does nothing.
    default: break;
  }
}

void TRUMBELOX_STATE_MAINMENU_Draw() {
  // The remainder lies from 0 up to but not including 1, so the cast gives 0 or 1. At 3.7 seconds,
  // 0.7 * 2 = 1.4 gives frame 1. The two image numbers must be consecutive.
  const int frame = static_cast<int>(kMainMenuFramesPerSecond * std::fmod(VemoTime_LASTTIME_GetInterval(), 1.0));
  VemoGraphic_DrawImageID(TRUMBELOX_IMAGE_MAINMENU_1 + frame, 0, 0);
}
