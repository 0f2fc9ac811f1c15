// What the front end's screens share: their picture identifiers (entries of the image table),
// the game's own store page and the test for a button press.
#pragma once

enum TrumbeloxImage {
  TRUMBELOX_IMAGE_LOGO = 1,
  TRUMBELOX_IMAGE_TITLE = 13,
  TRUMBELOX_IMAGE_TITLE_ANI = 14,
  TRUMBELOX_IMAGE_MAINMENU_1 = 16,
  TRUMBELOX_IMAGE_MAINMENU_2 = 17,
  TRUMBELOX_IMAGE_SETTING = 18,
  TRUMBELOX_IMAGE_INGAME_MENU = 19,
  TRUMBELOX_IMAGE_SETTING_RIGHTHAND = 20,
  TRUMBELOX_IMAGE_SETTING_SOUND_OFF = 21,
  TRUMBELOX_IMAGE_PLAYMENU_1 = 22,  // alternates with the next every 0.5 s
  TRUMBELOX_IMAGE_PLAYMENU_2 = 23,
  TRUMBELOX_IMAGE_PLAYMENU_2P = 24,  // drawn over it in two-player play
};

// The game's page in the store, opened from the main menu and from the game-over popups.
constexpr char kTrumbeloxStoreAppIdentifier[] = "com.trumbelox.fizzabout";

// A button is pressed by a tap release: a touch that ended without moving.
bool TRUMBELOX_TouchIsTapRelease();
