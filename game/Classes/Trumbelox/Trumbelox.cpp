#include "Trumbelox/Trumbelox.h"

#include <initializer_list>
#include <vector>

#include "App/GameScene.h"
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameRoundFlow.h"
#include "Trumbelox/TrumbeloxAlbum.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "Trumbelox/TrumbeloxPopup.h"
#include "Trumbelox/TrumbeloxScreens.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"

GameSceneLayer* g_pGameSceneLayer = nullptr;

namespace {

trumbelox g_trumbelox;

// The album page cursor and the ranking cursor, set on entering those screens.
constexpr int kAlbumFirstPage = 0;
constexpr int kAlbumLastPage = kTrumbeloxAlbumPageCount - 1;
constexpr int kRankingFirstPage = 0;
constexpr int kRankingLastPage = 1;

void Nothing() {}

void PlayMainMenuMusic() { GAME_SOUND_Play(GAME_SOUND_MAINMENU); }

void EnterTitle() {
  GAME_SOUND_Play(GAME_SOUND_TITLE);
  GAME_SOUND_OpenMusicAhead(GAME_SOUND_MAINMENU);  // a tap away
  if (g_pGameSceneLayer != nullptr) g_pGameSceneLayer->Title_Version_Label_Active(true);
}

void EnterPlayMenuRequest() {
  PlayMainMenuMusic();
  TRUMBELOX_MINIALBUM_Reset();
}

void EnterAlbumRequest() {
  PlayMainMenuMusic();
  VemoCursor_Set(kAlbumFirstPage, kAlbumLastPage, kAlbumFirstPage, true);
  g_trumbelox.albumSelection = kTrumbeloxNoAlbumSelection;
}

void EnterRankingRequest() { VemoCursor_Set(kRankingFirstPage, kRankingLastPage, kRankingFirstPage, true); }

void EnterMinigameRequest() {
  GAME_SOUND_Stop(GAME_SOUND_MAINMENU);
  GAME_SOUND_OpenMusicAhead(GAME_SOUND_MAINMENU);  // for the way back to the menus
  MINIGAME_BASE_Initialize();
}

// Entry actions, and the screen id a request stores instead of itself.
struct StateEntry {
  int id;
  void (*action)();
  int stored;
};
const StateEntry kStateEntries[] = {
    {TRUMBELOX_STATE_LOGO, Nothing, TRUMBELOX_STATE_LOGO},
    {TRUMBELOX_STATE_TITLE, EnterTitle, TRUMBELOX_STATE_TITLE},
    {TRUMBELOX_STATE_REQUEST_MAINMENU, TRUMBELOX_STATE_MAINMENU_Initialize, TRUMBELOX_STATE_MAINMENU},
    {TRUMBELOX_STATE_MAINMENU, PlayMainMenuMusic, TRUMBELOX_STATE_MAINMENU},
    {TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY, EnterPlayMenuRequest, TRUMBELOX_STATE_MAINMENU_PLAY},
    {TRUMBELOX_STATE_MAINMENU_PLAY, PlayMainMenuMusic, TRUMBELOX_STATE_MAINMENU_PLAY},
    {TRUMBELOX_STATE_REQUEST_MINIALBUM, EnterAlbumRequest, TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM},
    {TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM, PlayMainMenuMusic, TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM},
    {TRUMBELOX_STATE_REQUEST_NONSTOPREMIX, Nothing, TRUMBELOX_STATE_MAINMENU_PLAY_NONSTOPREMIX},
    {TRUMBELOX_STATE_REQUEST_RANKING, EnterRankingRequest, TRUMBELOX_STATE_MAINMENU_RANKING},
    {TRUMBELOX_STATE_REQUEST_MINIGAME, EnterMinigameRequest, TRUMBELOX_STATE_MINIGAME},
    {TRUMBELOX_STATE_MINIGAME, Nothing, TRUMBELOX_STATE_MINIGAME},
    {TRUMBELOX_STATE_REQUEST_SETTING, TRUMBELOX_STATE_SETTING_Initialize, TRUMBELOX_STATE_SETTING},
    {TRUMBELOX_STATE_REQUEST_HELP, TRUMBELOX_STATE_HELP_Initialize, TRUMBELOX_STATE_HELP},
    {TRUMBELOX_STATE_REQUEST_MOREAPPS, Nothing, TRUMBELOX_STATE_MOREAPPS},
    {TRUMBELOX_STATE_DEBUG_GAMESELECT, TRUMBELOX_STATE_DEBUG_GAMESELECT_Initialize, TRUMBELOX_STATE_DEBUG_GAMESELECT},
};

// What each screen does per frame, per touch event and per draw; a state without an entry
// (or a null function) does nothing there.
struct StateScreen {
  int id;
  void (*process)(float dt);
  void (*touch)();
  void (*draw)();
};
const StateScreen kStateScreens[] = {
    {TRUMBELOX_STATE_LOGO, [](float) { TRUMBELOX_STATE_LOGO_Process(); }, nullptr, TRUMBELOX_STATE_LOGO_Draw},
    {TRUMBELOX_STATE_TITLE, [](float) { TRUMBELOX_STATE_TITLE_Process(); }, TRUMBELOX_STATE_TITLE_Touch,
     TRUMBELOX_STATE_TITLE_Draw},
    {TRUMBELOX_STATE_MAINMENU, [](float) { TRUMBELOX_STATE_MAINMENU_Process(); }, TRUMBELOX_STATE_MAINMENU_Touch,
     TRUMBELOX_STATE_MAINMENU_Draw},
    {TRUMBELOX_STATE_MAINMENU_PLAY, nullptr, TRUMBELOX_STATE_MAINMENU_PLAY_Touch, TRUMBELOX_STATE_MAINMENU_PLAY_Draw},
    {TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM, [](float) { TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM_Process(); },
     TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM_Touch, TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM_Draw},
    {TRUMBELOX_STATE_MAINMENU_PLAY_NONSTOPREMIX, nullptr, Nothing, Nothing},
    {TRUMBELOX_STATE_MAINMENU_SHADOW, nullptr, nullptr, TRUMBELOX_STATE_MAINMENU_Draw},
    {TRUMBELOX_STATE_MAINMENU_RANKING, nullptr, Nothing, Nothing},
    {TRUMBELOX_STATE_MINIGAME, MINIGAME_BASE_Process, MINIGAME_BASE_Touch, MINIGAME_BASE_Draw},
    {TRUMBELOX_STATE_SETTING, nullptr, TRUMBELOX_STATE_SETTING_Touch, TRUMBELOX_STATE_SETTING_Draw},
    {TRUMBELOX_STATE_HELP, [](float) { TRUMBELOX_STATE_HELP_Process(); }, TRUMBELOX_STATE_HELP_Touch,
     TRUMBELOX_STATE_HELP_Draw},
    {TRUMBELOX_STATE_MOREAPPS, [](float) { TRUMBELOX_STATE_MOREAPPS_Process(); }, nullptr,
     TRUMBELOX_STATE_MOREAPPS_Draw},
    {TRUMBELOX_STATE_DEBUG_GAMESELECT, nullptr, TRUMBELOX_STATE_DEBUG_GAMESELECT_Touch,
     TRUMBELOX_STATE_DEBUG_GAMESELECT_Draw},
};

// The pictures of the screens a tap (or the logo's wait) away from a screen, decoded in the
// background while it shows, room made for them: the next screen's first frame only uploads
// them. They come after the screen's own, so that the wish never pushes out one of those not
// drawn yet (the play menu's second picture, which shows half a second in). A run's first frame
// is a tap away from the play menu and from the album's popup; a round brings the rest of its
// own. The main menu's are still decoded when settings goes back to it. Textures kept for reuse
// of pictures a screen does not list are let go: their room goes to the pictures listed, and a
// screen near them again decodes them ahead once more.
struct PicturesAhead {
  int id;
  std::vector<int> own;
  std::vector<int> next;
};
std::vector<int> Joined(std::initializer_list<std::vector<int>> lists) {
  std::vector<int> ids;
  for (const std::vector<int>& list : lists) ids.insert(ids.end(), list.begin(), list.end());
  return ids;
}
// Made anew at each screen change: the album's pictures follow its page and popup.
std::vector<PicturesAhead> PicturesAheadTable() {
  const std::vector<int> title = {TRUMBELOX_IMAGE_TITLE, TRUMBELOX_IMAGE_TITLE_ANI};
  const std::vector<int> mainMenu = {TRUMBELOX_IMAGE_MAINMENU_1, TRUMBELOX_IMAGE_MAINMENU_2};
  const std::vector<int> playMenu = TRUMBELOX_PLAYMENU_Pictures();
  const std::vector<int> settings = {TRUMBELOX_IMAGE_SETTING, TRUMBELOX_IMAGE_SETTING_RIGHTHAND,
                                     TRUMBELOX_IMAGE_SETTING_SOUND_OFF};
  return {
      {TRUMBELOX_STATE_LOGO, {TRUMBELOX_IMAGE_LOGO}, title},
      {TRUMBELOX_STATE_TITLE, title, mainMenu},
      {TRUMBELOX_STATE_MAINMENU, mainMenu, Joined({playMenu, settings})},
      {TRUMBELOX_STATE_MAINMENU_PLAY, playMenu,
       Joined({MINIGAME_BASE_PICTURES_RunStart(), TRUMBELOX_MINIALBUM_EntryPictures(), mainMenu,
               TRUMBELOX_MINIALBUM_PagePictures()})},
      {TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM, TRUMBELOX_MINIALBUM_EntryPictures(),
       Joined({MINIGAME_BASE_PICTURES_RunStart(), playMenu, TRUMBELOX_MINIALBUM_PagePictures()})},
  };
}

// What a screen keeps and decodes ahead: its own pictures and those a tap away. False for a
// screen with no entry in the table.
bool PicturesAheadOf(int id, std::vector<int>* pictures) {
  for (const PicturesAhead& ahead : PicturesAheadTable()) {
    if (ahead.id != id) continue;
    *pictures = Joined({ahead.own, ahead.next});
    return true;
  }
  return false;
}

void PrefetchPicturesAhead(int id) {
  if (std::vector<int> pictures; PicturesAheadOf(id, &pictures)) {
    VemoGraphic_ReleaseKeptImagesBut(pictures);
    VemoGraphic_PrefetchImageIDs(pictures);
  }
}

// A frame with time to spare for a texture made ahead: a front-end screen's. A run's round
// flow keeps its own textures from round to round, which textures made for the screens after
// the run would push out.
bool MakesTexturesAhead() { return g_trumbelox.state != TRUMBELOX_STATE_MINIGAME; }

const StateEntry* EntryOf(int id) {
  for (const StateEntry& entry : kStateEntries) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

const StateScreen* ScreenOf(int id) {
  for (const StateScreen& screen : kStateScreens) {
    if (screen.id == id) return &screen;
  }
  return nullptr;
}

}  // namespace

void TRUMBELOX_Initialize(GameSceneLayer* layer) {
  ZrCCTexture2DManager::SharedObject()->Attribute_AntiAlias_Set(true);
  g_pGameSceneLayer = layer;
  VemoTouch_Initalize();
  TRUMBELOX_DATABASE_Initialize();
  TRUMBELOX_DATABASE_NONSTOPPLAYCOUNT_Increase();
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_LOGO);
}

void TRUMBELOX_Finalize() {}

trumbelox* TRUMBELOX_Get() { return &g_trumbelox; }

void TRUMBELOX_Process(float dt) {
  GAME_SOUND_TRACE_OpenFrame();
  if (TRUMBELOX_POPUP_IsActive()) {
    TRUMBELOX_POPUP_Process();
  } else if (const StateScreen* screen = ScreenOf(g_trumbelox.state); screen != nullptr && screen->process) {
    screen->process(dt);
  }
  if (MakesTexturesAhead()) VemoGraphic_MakeTexturesAhead();
  GAME_SOUND_TRACE_CloseFrame();
}

void TRUMBELOX_Touch() {
  if (TRUMBELOX_POPUP_IsActive()) {
    TRUMBELOX_POPUP_Touch();
    return;
  }
  if (const StateScreen* screen = ScreenOf(g_trumbelox.state); screen != nullptr && screen->touch) screen->touch();
}

void TRUMBELOX_Draw() {
  if (const StateScreen* screen = ScreenOf(g_trumbelox.state); screen != nullptr && screen->draw) screen->draw();
  // A popup lies over the screen, which keeps being drawn but not processed.
  if (TRUMBELOX_POPUP_IsActive()) TRUMBELOX_POPUP_Draw();
}

void TRUMBELOX_BackButton() { ZrCCSystem::SharedObject()->ExitApplication(); }

void TRUMBELOX_STATE_Set(int id) {
  // At most one screen's pictures are held: the next screen loads its own on first draw. Of the
  // textures let go, only those the next screen keeps are kept (a run started from the menus
  // keeps its first frame's): the others go at once, rather than push out of the budget the
  // kept textures and the pictures decoded ahead that it draws.
  const StateEntry* entry = EntryOf(id);
  const int stored = entry != nullptr ? entry->stored : id;
  const bool runFromMenus = id == TRUMBELOX_STATE_REQUEST_MINIGAME && g_trumbelox.state != TRUMBELOX_STATE_MINIGAME;
  if (std::vector<int> kept; PicturesAheadOf(stored, &kept))
    VemoGraphic_KeepOnlyImages(kept);
  else if (runFromMenus)
    VemoGraphic_KeepOnlyImages(MINIGAME_BASE_PICTURES_RunStart());
  VemoGraphic_FreeAllImgFromResourceStock();
  VemoGraphic_KeepAnyImages();
  if (entry != nullptr) entry->action();
  g_trumbelox.oldState = g_trumbelox.state;
  g_trumbelox.state = stored;
  PrefetchPicturesAhead(stored);
  VemoTime_LASTTIME_Update();
  if (g_trumbelox.oldState == TRUMBELOX_STATE_TITLE && g_pGameSceneLayer != nullptr) {
    g_pGameSceneLayer->Title_Version_Label_Active(false);
  }
}

int TRUMBELOX_STATE_Get() { return g_trumbelox.state; }

int TRUMBELOX_STATE_GetOldState() { return g_trumbelox.oldState; }

void TRUMBELOX_STATE_SetOldState() { TRUMBELOX_STATE_Set(g_trumbelox.oldState); }

bool TRUMBELOX_TouchIsTapRelease() {
  return VemoTouch_GetAction() == VEMOTOUCH_ACTION_TAP && VemoTouch_GetState() == VEMOTOUCH_STATE_ENDED;
}

int TRUMBELOX_DEBUG_GetGameNo() { return g_trumbelox.debugSelection; }
