// The front end: one flat state machine over one record. The game layer hands it every touch
// event, the frame update, the draw and the back key; the front end runs the screen that shows
// (logo, title, menus, settings, a run of minigames), the popup that may lie over it, and
// owns the save data. Every change of state releases all loaded pictures (the next screen
// loads its own on first draw) and restarts the screen clock.
#pragma once

#include <cstdint>

#include "Trumbelox/TrumbeloxDatabase.h"

class GameSceneLayer;

// The one game layer; the front end shows and hides the title's version caption through it.
extern GameSceneLayer* g_pGameSceneLayer;

// State ids. The odd ids from 3 to 23 are requests: entering one runs its entry action and
// stores the screen id that follows it instead.
enum TrumbeloxState {
  TRUMBELOX_STATE_NONE = 0,
  TRUMBELOX_STATE_LOGO = 1,
  TRUMBELOX_STATE_TITLE = 2,
  TRUMBELOX_STATE_REQUEST_MAINMENU = 3,
  TRUMBELOX_STATE_MAINMENU = 4,
  TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY = 5,
  TRUMBELOX_STATE_MAINMENU_PLAY = 6,
  TRUMBELOX_STATE_REQUEST_MINIALBUM = 7,
  TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM = 8,
  TRUMBELOX_STATE_REQUEST_NONSTOPREMIX = 9,
  TRUMBELOX_STATE_MAINMENU_PLAY_NONSTOPREMIX = 10,
  TRUMBELOX_STATE_MAINMENU_SHADOW = 12,  // drawn like the main menu, takes no touch
  TRUMBELOX_STATE_REQUEST_RANKING = 13,
  TRUMBELOX_STATE_MAINMENU_RANKING = 14,
  TRUMBELOX_STATE_REQUEST_MINIGAME = 17,
  TRUMBELOX_STATE_MINIGAME = 18,
  TRUMBELOX_STATE_REQUEST_SETTING = 19,
  TRUMBELOX_STATE_SETTING = 20,
  TRUMBELOX_STATE_REQUEST_HELP = 21,
  TRUMBELOX_STATE_HELP = 22,
  TRUMBELOX_STATE_REQUEST_MOREAPPS = 23,
  TRUMBELOX_STATE_MOREAPPS = 24,
  TRUMBELOX_STATE_DEBUG_GAMESELECT = 26,
};

// Play modes chosen in the main menu.
constexpr std::int32_t kTrumbeloxPlayModeOnePlayer = 0;
constexpr std::int32_t kTrumbeloxPlayModeTwoPlayers = 1;
constexpr std::int32_t kTrumbeloxNoAlbumSelection = -1;
constexpr int kTrumbeloxAlbumRunRounds = 15;

// The front end's record, one static instance, zero-filled at load.
struct trumbelox {
  std::int32_t state;
  std::int32_t oldState;
  std::int32_t popupType;       // 0: no popup
  std::int32_t debugSelection;  // selected row of the debug game list
  std::int32_t debugListTop;    // first visible row of the debug game list
  std::int32_t playMode;        // chosen in the main menu: 0 one player, 1 two players
  std::int32_t albumSelection;  // GAMEID picked on the album page, -1 for none
  double albumSlideSpeed;       // points per second, 0 while not sliding
  double albumSlideStart;       // game time the slide began
  TrumbeloxSaveRecord saved;    // the persistent data
  struct AlbumRun {
    std::uint8_t active;
    std::uint8_t cleared;  // the chosen minigame was already cleared in this mode
    std::int32_t mode;
    std::int32_t round;
    std::int32_t game;
    std::int32_t gameIds[kTrumbeloxAlbumRunRounds];
    std::int32_t levels[kTrumbeloxAlbumRunRounds];
  } albumRun;
  struct OpenAnimation {
    std::uint8_t active;
    double start;
  } openAnimation;
};

// Called once from the game layer's construction: texture registry, layer, touch reset, save
// data (loaded and the launch counted), then the logo.
void TRUMBELOX_Initialize(GameSceneLayer* layer);
void TRUMBELOX_Finalize();
trumbelox* TRUMBELOX_Get();
// Per frame: a popup alone while one is open, else the current screen.
void TRUMBELOX_Process(float dt);
// Per touch event, after the touch module took it in.
void TRUMBELOX_Touch();
// The current screen, then the popup over it.
void TRUMBELOX_Draw();
// The hardware back key: asks whether to leave, whatever the state.
void TRUMBELOX_BackButton();

// Releases all pictures, runs the entry action, stores the (request-replaced) id, restarts the
// screen clock and hides the version caption when the title is left.
void TRUMBELOX_STATE_Set(int id);
int TRUMBELOX_STATE_Get();
int TRUMBELOX_STATE_GetOldState();
// Returns one step: TRUMBELOX_STATE_Set(old state).
void TRUMBELOX_STATE_SetOldState();
// The selected row of the debug game list.
int TRUMBELOX_DEBUG_GetGameNo();

// The screens, one file each.
void TRUMBELOX_STATE_LOGO_Process();
void TRUMBELOX_STATE_LOGO_Draw();
void TRUMBELOX_STATE_TITLE_Process();
void TRUMBELOX_STATE_TITLE_Touch();
void TRUMBELOX_STATE_TITLE_Draw();
void TRUMBELOX_STATE_MAINMENU_Initialize();
void TRUMBELOX_STATE_MAINMENU_Process();
void TRUMBELOX_STATE_MAINMENU_Touch();
void TRUMBELOX_STATE_MAINMENU_Draw();
void TRUMBELOX_STATE_SETTING_Initialize();
void TRUMBELOX_STATE_SETTING_Touch();
void TRUMBELOX_STATE_SETTING_Draw();
void TRUMBELOX_STATE_HELP_Initialize();
void TRUMBELOX_STATE_HELP_Process();
void TRUMBELOX_STATE_HELP_Touch();
void TRUMBELOX_STATE_HELP_Draw();
void TRUMBELOX_STATE_MOREAPPS_Process();
void TRUMBELOX_STATE_MOREAPPS_Draw();
void TRUMBELOX_STATE_DEBUG_GAMESELECT_Initialize();
void TRUMBELOX_STATE_DEBUG_GAMESELECT_Touch();
void TRUMBELOX_STATE_DEBUG_GAMESELECT_Draw();
