// The mini album screen: pages of minigame icons with their locks, the page slide, the game
// popup, and the plan of the 15-round challenge that the start button begins.
#include "Trumbelox/TrumbeloxAlbum.h"

#include <algorithm>
#include <cmath>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoString.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCC/System/ZrCCSystem.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"

namespace {

enum AlbumImage {
  ALBUM_IMAGE_BG = 25,          // and 26: they alternate while no popup is open
  ALBUM_IMAGE_POPUP_LOCK = 27,  // the banner over the picture of a locked minigame
  ALBUM_IMAGE_POPUP = 28,
  ALBUM_IMAGE_PAGE = 29,  // 29 to 34, one picture per page
  ALBUM_IMAGE_LOCK = 35,  // a strip of four frames, closed to open
  ALBUM_IMAGE_PAGE_DIGITS = 37,
  ALBUM_IMAGE_HELP = 471,         // + GAMEID
  ALBUM_IMAGE_HELP_KOREAN = 526,  // + GAMEID
};

constexpr double kBackgroundFramesPerSecond = 2.0;
constexpr int kAlbumBackgrounds = 2;
constexpr int kAlbumEntryPage = 0;  // the album opens on its first page

// Screen geometry, in points.
constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 320;
constexpr float kPageTop = 61.0f;
constexpr int kIconLeft = 12;
constexpr int kIconTop = 74;
constexpr int kIconPitchX = 94;
constexpr int kIconPitchY = 95;
constexpr int kIconSize = 79;

// Locks: closed over a locked icon; over the unlocked one, the strip plays from closed to open.
constexpr double kLockAlpha = 0.7;
constexpr int kLockFrames = 4;
constexpr double kLockFrameSeconds = 0.4;
constexpr double kOpenAnimationSeconds = kLockFrames * kLockFrameSeconds;

// A slide moves the whole page across the screen; a swipe must travel more than this.
constexpr double kSlideSpeed = 720.0;  // points per second
constexpr double kSlideDistance = kScreenWidth;
constexpr int kSwipeMinDistance = 20;  // points, horizontally

// Page number and page count, from the digit strip.
constexpr int kPageDigitWidth = 14;
constexpr int kPageDigitHeight = 19;
constexpr int kPageDigitsField = 2;
constexpr int kPageNumberX = 192;
constexpr int kPageCountX = 260;
constexpr int kPageDigitsY = 279;

// The popup over a dimmed screen, with the how-to-play picture's middle part in its window.
constexpr float kPopupDimAlpha = 0.5f;
constexpr float kPopupX = 120.0f;
constexpr float kPopupY = 22.0f;
constexpr float kPopupHelpX = 132.0f;
constexpr float kPopupHelpY = 64.0f;
constexpr VemoRect kPopupHelpSource = {13, 36, 215, 178};
constexpr float kPopupLockX = 137.0f;
constexpr float kPopupLockY = 68.0f;

const VemoRect kBackButton = {360, 0, 120, 50};
enum PageArrow { ALBUM_ARROW_PREVIOUS, ALBUM_ARROW_NEXT, ALBUM_ARROW_COUNT };
const VemoRect kPageArrows[ALBUM_ARROW_COUNT] = {
    {0, 275, 163, 45},    // previous page
    {317, 275, 163, 45},  // next page
};
enum PopupButton { ALBUM_POPUP_START, ALBUM_POPUP_CLOSE, ALBUM_POPUP_BUTTON_COUNT };
const VemoRect kPopupButtons[ALBUM_POPUP_BUTTON_COUNT] = {
    {130, 247, 107, 41},  // start the challenge (or the replay)
    {242, 247, 107, 41},  // close
};

// The challenge plan: the chosen minigame every third round, the others at
// (chosen + 10 + 3 index) mod 55 between; the level rises every three rounds.
constexpr int kPlanChosenEvery = 3;
constexpr int kPlanOtherOffset = 10;
constexpr int kPlanOtherStep = 3;
constexpr int kPlanRoundsPerLevel = 3;
constexpr int kPlanFirstLevel = 1;

trumbelox& Record() { return *TRUMBELOX_Get(); }

// The clear flags the album shows: those of two-player play in two-player play, else one-player.
int ShownMode() {
  return Record().playMode != kTrumbeloxPlayModeOnePlayer ? kTrumbeloxPlayModeTwoPlayers : kTrumbeloxPlayModeOnePlayer;
}

bool Sliding() { return Record().albumSlideSpeed != 0.0; }

// Points travelled since the slide began (signed like the speed).
double SlideTravel() { return Record().albumSlideSpeed * VemoTime_GetInterval(Record().albumSlideStart); }

bool PopupOpen() { return Record().albumSelection >= 0; }

void StartSlide(double speed) {
  Record().albumSlideSpeed = speed;
  Record().albumSlideStart = VemoTime_GetCurrentTime();
}

VemoRect IconRect(int slot, int offset) {
  const int column = slot % kTrumbeloxAlbumIconColumns;
  const int row = slot / kTrumbeloxAlbumIconColumns;
  return {kIconLeft + kIconPitchX * column + offset, kIconTop + kIconPitchY * row, kIconSize, kIconSize};
}

// The minigame whose lock opens, or -1 while no unlock animation runs.
int UnlockingGameID() {
  if (!TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive() || !TRUMBELOX_MINIALBUM_GetActive()) return -1;
  return TRUMBELOX_MINIALBUM_GetGameID();
}

void DrawLockFrame(int frame, const VemoRect& at) {
  VemoGraphic_Alpha_Set(kLockAlpha);
  VemoGraphic_DrawImageIDClip(ALBUM_IMAGE_LOCK, static_cast<float>(at.x), static_cast<float>(at.y),
                              static_cast<float>(kIconSize * frame), 0.0f, kIconSize, kIconSize);
  VemoGraphic_Alpha_Reset();
}

// A page's picture and its locks at the slide offset; the unlock animation only on the page
// being shown.
void DrawPage(int page, int offset, bool withUnlock) {
  VemoGraphic_DrawImageID(ALBUM_IMAGE_PAGE + page, static_cast<float>(offset), kPageTop);
  const int unlocking = withUnlock ? UnlockingGameID() : -1;
  for (int slot = 0; slot < kTrumbeloxAlbumIconsPerPage; ++slot) {
    const int gameId = TRUMBELOX_MINIALBUM_ICON_GetGameID(page, slot);
    if (gameId < 0) continue;
    const VemoRect at = IconRect(slot, offset);
    if (gameId == unlocking) {
      const int frame =
          std::min(static_cast<int>(TRUMBELOX_MINIALBUM_OPENANIMATION_GetInterval() / kLockFrameSeconds), kLockFrames - 1);
      DrawLockFrame(frame, at);
    } else if (TRUMBELOX_MINIALBUM_ICON_IsLocked(gameId)) {
      DrawLockFrame(0, at);
    }
  }
}

void DrawPopup() {
  const int gameId = Record().albumSelection;
  VemoGraphic_SetColor(0.0f, 0.0f, 0.0f, kPopupDimAlpha);
  VemoGraphic_FillRect(0.0f, 0.0f, kScreenWidth, kScreenHeight);
  VemoGraphic_DrawImageID(ALBUM_IMAGE_POPUP, kPopupX, kPopupY);
  const bool korean = ZrCCSystem::SharedObject()->Language() == kZrCCLanguageKorean;
  VemoGraphic_DrawImageIDClip((korean ? ALBUM_IMAGE_HELP_KOREAN : ALBUM_IMAGE_HELP) + gameId, kPopupHelpX, kPopupHelpY,
                              kPopupHelpSource.x, kPopupHelpSource.y, kPopupHelpSource.width, kPopupHelpSource.height);
  if (TRUMBELOX_MINIALBUM_ICON_IsLocked(gameId)) VemoGraphic_DrawImageID(ALBUM_IMAGE_POPUP_LOCK, kPopupLockX, kPopupLockY);
}

void StartSelectedGame() {
  const int gameId = Record().albumSelection;
  const int mode = Record().playMode;
  TRUMBELOX_MINIALBUM_Set(mode, gameId);
  MINIGAME_BASE_PLAYMODE_Set(mode != kTrumbeloxPlayModeOnePlayer ? kMinigamePlayModeTwoPlayers
                                                                  : kMinigamePlayModeOnePlayer);
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MINIGAME);
}

void CloseSelection() {
  VemoGraphic_FreeAllImgFromResourceStock();
  Record().albumSelection = kTrumbeloxNoAlbumSelection;
}

// A tap on the page: an icon opens the popup (a blank slot of the last page opens nothing);
// below the icons, the arrows slide the pages.
void TapPage(const int point[2]) {
  const int column = (point[0] - kIconLeft) / kIconPitchX;
  const int row = (point[1] - kIconTop) / kIconPitchY;
  const int slot = row * kTrumbeloxAlbumIconColumns + column;
  if (slot >= 0 && slot < kTrumbeloxAlbumIconsPerPage) {
    const VemoRect icon = IconRect(slot, 0);
    if (VemoMath_TouchCheckSuccessP(&icon, point)) {
      Record().albumSelection = TRUMBELOX_MINIALBUM_ICON_GetGameID(VemoCursor_Get(), slot);
    }
    return;
  }
  switch (VemoTouch_CheckTouch(ALBUM_ARROW_COUNT, kPageArrows)) {
    case ALBUM_ARROW_PREVIOUS: StartSlide(kSlideSpeed); break;
    case ALBUM_ARROW_NEXT: StartSlide(-kSlideSpeed); break;
    default: break;
  }
}

void TapRelease() {
  if (VemoTouch_CheckTouch(1, &kBackButton) == 0) {
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MAINMENU_PLAY);
    return;
  }
  if (!PopupOpen()) {
    int point[2];
    TapPage(VemoTouch_GetTouchPoint(point));
    return;
  }
  switch (VemoTouch_CheckTouch(ALBUM_POPUP_BUTTON_COUNT, kPopupButtons)) {
    case ALBUM_POPUP_START: StartSelectedGame(); break;
    case ALBUM_POPUP_CLOSE: CloseSelection(); break;
    default: break;
  }
}

// A drag released more than 20 points to the side: a finger moving right brings the previous
// page, moving left the next. It works with the popup open too.
void SwipeRelease() {
  int start[2];
  int current[2];
  VemoTouch_GetTouchPoint(start);
  VemoTouch_GetCurrentPoint(current);
  const int travel = current[0] - start[0];
  if (VemoMath_Abs(travel) <= kSwipeMinDistance) return;
  StartSlide(travel > 0 ? kSlideSpeed : -kSlideSpeed);
}

}  // namespace

bool TRUMBELOX_MINIALBUM_ICON_IsLocked(int gameId) {
  return TRUMBELOX_DATABASE_MINIGAME_CLEAR_Get(gameId, ShownMode()) == 0;
}

int TRUMBELOX_MINIALBUM_ICON_GetGameID(int page, int slot) {
  const int gameId = page * kTrumbeloxAlbumIconsPerPage + slot;
  return gameId < kMinigameCount ? gameId : kTrumbeloxNoAlbumSelection;
}

int TRUMBELOX_MINIALBUM_SLIDE_GetOffset() {
  if (!Sliding()) return 0;
  const int offset = static_cast<int>(SlideTravel());
  return std::clamp(offset, -kScreenWidth, kScreenWidth);
}

bool TRUMBELOX_MINIALBUM_SLIDE_IsActive() { return Sliding(); }

int TRUMBELOX_MINIALBUM_PLAN_GetGameID(int chosen, int index) {
  if (index % kPlanChosenEvery == 0) return chosen;
  return (chosen + kPlanOtherOffset + kPlanOtherStep * index) % kMinigameCount;
}

int TRUMBELOX_MINIALBUM_PLAN_GetGameLevel(int index) { return index / kPlanRoundsPerLevel + kPlanFirstLevel; }

void TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM_Process() {
  ZrAdMob::SharedObject()->Pacing_ShowIfLoaded(true);
  if (Sliding() && std::fabs(SlideTravel()) >= kSlideDistance) {
    VemoCursor_Move(Record().albumSlideSpeed < 0.0 ? 1 : -1);
    Record().albumSlideSpeed = 0.0;
  }
  if (TRUMBELOX_MINIALBUM_OPENANIMATION_GetActive() &&
      TRUMBELOX_MINIALBUM_OPENANIMATION_GetInterval() >= kOpenAnimationSeconds) {
    TRUMBELOX_MINIALBUM_OPENANIMATION_Reset();
  }
}

void TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM_Touch() {
  if (VemoTouch_GetState() != VEMOTOUCH_STATE_ENDED || Sliding()) return;
  if (VemoTouch_GetAction() == VEMOTOUCH_ACTION_TAP) {
    TapRelease();
  } else if (VemoTouch_GetAction() == VEMOTOUCH_ACTION_DRAG) {
    SwipeRelease();
  }
}

void TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM_Draw() {
  const int background =
      PopupOpen() ? 0 : static_cast<int>(kBackgroundFramesPerSecond * std::fmod(VemoTime_LASTTIME_GetInterval(), 1.0));
  VemoGraphic_DrawImageID(ALBUM_IMAGE_BG + background, 0.0f, 0.0f);
  const int page = VemoCursor_Get();
  const int offset = TRUMBELOX_MINIALBUM_SLIDE_GetOffset();
  DrawPage(page, offset, true);
  if (Record().albumSlideSpeed < 0.0) {
    DrawPage((page + 1) % kTrumbeloxAlbumPageCount, offset + kScreenWidth, false);
  } else if (Record().albumSlideSpeed > 0.0) {
    DrawPage((page + kTrumbeloxAlbumPageCount - 1) % kTrumbeloxAlbumPageCount, offset - kScreenWidth, false);
  }
  VemoString_DrawNumberFree(ALBUM_IMAGE_PAGE_DIGITS, kPageDigitWidth, kPageDigitHeight, kPageNumberX, kPageDigitsY,
                            page + 1, kPageDigitsField);
  VemoString_DrawNumberFree(ALBUM_IMAGE_PAGE_DIGITS, kPageDigitWidth, kPageDigitHeight, kPageCountX, kPageDigitsY,
                            kTrumbeloxAlbumPageCount, kPageDigitsField);
  if (PopupOpen()) DrawPopup();
}

namespace {

// The page the album shows next: the one it shows, or was left on for a challenge that runs (the
// way back to it, with the popup of the challenge's minigame open), else its first.
int PageShownNext() {
  const bool shown = TRUMBELOX_STATE_Get() == TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM || TRUMBELOX_MINIALBUM_GetActive();
  return shown ? VemoCursor_Get() : kAlbumEntryPage;
}

}  // namespace

std::vector<int> TRUMBELOX_MINIALBUM_EntryPictures() {
  std::vector<int> ids = {ALBUM_IMAGE_BG, ALBUM_IMAGE_PAGE + PageShownNext(), ALBUM_IMAGE_LOCK, ALBUM_IMAGE_PAGE_DIGITS};
  for (int background = 1; background < kAlbumBackgrounds; ++background) ids.push_back(ALBUM_IMAGE_BG + background);
  ids.push_back(ALBUM_IMAGE_POPUP);
  if (PopupOpen()) {
    const bool korean = ZrCCSystem::SharedObject()->Language() == kZrCCLanguageKorean;
    ids.push_back((korean ? ALBUM_IMAGE_HELP_KOREAN : ALBUM_IMAGE_HELP) + Record().albumSelection);
  }
  ids.push_back(ALBUM_IMAGE_POPUP_LOCK);
  return ids;
}

std::vector<int> TRUMBELOX_MINIALBUM_PagePictures() {
  std::vector<int> ids;
  // Outward from the page shown: the next and the previous one, then theirs.
  const int shown = PageShownNext();
  for (int step = 1; step <= kTrumbeloxAlbumPageCount / 2; ++step) {
    for (int page : {shown + step, shown + kTrumbeloxAlbumPageCount - step}) {
      const int wrapped = page % kTrumbeloxAlbumPageCount;
      if (wrapped == shown || std::find(ids.begin(), ids.end(), ALBUM_IMAGE_PAGE + wrapped) != ids.end())
        continue;
      ids.push_back(ALBUM_IMAGE_PAGE + wrapped);
    }
  }
  return ids;
}
