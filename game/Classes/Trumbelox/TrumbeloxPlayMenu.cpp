// The play menu and the non-stop remix's choice of minigames and levels.
#include "Trumbelox/TrumbeloxPlayMenu.h"

#include <cmath>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxScreens.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"

namespace {

enum PlayMenuImage {
  PLAYMENU_IMAGE_1 = TRUMBELOX_IMAGE_PLAYMENU_1,
  PLAYMENU_IMAGE_2P = TRUMBELOX_IMAGE_PLAYMENU_2P,
};
constexpr double kPlayMenuFramesPerSecond = 2.0;

enum PlayMenuButton {
  PLAYMENU_BUTTON_BACK,
  PLAYMENU_BUTTON_MINIALBUM,
  PLAYMENU_BUTTON_NONSTOPREMIX,
  PLAYMENU_BUTTON_COUNT,
};
const VemoRect kPlayMenuButtons[PLAYMENU_BUTTON_COUNT] = {
    {360, 0, 120, 50},    // back to the main menu
    {13, 55, 218, 253},   // mini album
    {247, 55, 218, 253},  // non-stop remix
};

// Levels of the non-stop remix by round: from `firstRound` on, a uniform choice from low to high.
struct RemixLevels {
  int firstRound;
  int low;
  int high;
};
// Must stay sorted by firstRound, because TRUMBELOX_NONSTOPREMIX_GetGameLevel() keeps the last
// entry that matches.
constexpr RemixLevels kRemixLevels[] = {
    {1, 1, 1}, {5, 1, 2}, {9, 2, 3}, {13, 3, 4}, {17, 4, 5},
};

constexpr int kFirstGameId = 0;
constexpr int kLastGameId = kMinigameCount - 1;

void StartNonstopRemix() {
  // Ends any album run first, since the round flow asks the album-run functions for each minigame
  // and level, and they answer for the remix only when no album run is active.
  TRUMBELOX_MINIALBUM_Reset();
  // Translates the front end's play mode into the minigames' own; any value other than one player
  // becomes two players.
  MINIGAME_BASE_PLAYMODE_Set(TRUMBELOX_Get()->playMode != kTrumbeloxPlayModeOnePlayer ? kMinigamePlayModeTwoPlayers
                                                                                      : kMinigamePlayModeOnePlayer);
  TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MINIGAME);
}

}  // namespace

void TRUMBELOX_STATE_MAINMENU_PLAY_Touch() {
  if (!TRUMBELOX_TouchIsTapRelease()) return;
  switch (VemoTouch_CheckTouch(PLAYMENU_BUTTON_COUNT, kPlayMenuButtons)) {
    case PLAYMENU_BUTTON_BACK: TRUMBELOX_STATE_Set(TRUMBELOX_STATE_MAINMENU); break;
    case PLAYMENU_BUTTON_MINIALBUM: TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MINIALBUM); break;
    case PLAYMENU_BUTTON_NONSTOPREMIX: StartNonstopRemix(); break;
    default: break;
  }
}

void TRUMBELOX_STATE_MAINMENU_PLAY_Draw() {
  // The remainder lies in [0, 1), so doubling and truncating gives 0 or 1, never 2: at 3.7 s it is
  // 0.7 * 2 = 1.4, hence frame 1, picture 23. The two frame pictures must keep adjacent
  // identifiers.
  const int frame = static_cast<int>(kPlayMenuFramesPerSecond * std::fmod(VemoTime_LASTTIME_GetInterval(), 1.0));
  VemoGraphic_DrawImageID(PLAYMENU_IMAGE_1 + frame, 0, 0);
  if (TRUMBELOX_Get()->playMode == kTrumbeloxPlayModeTwoPlayers) VemoGraphic_DrawImageID(PLAYMENU_IMAGE_2P, 0, 0);
}

std::vector<int> TRUMBELOX_PLAYMENU_Pictures() {
  // Lists the two-player overlay whatever the current play mode is.
  return {PLAYMENU_IMAGE_1, PLAYMENU_IMAGE_1 + 1, PLAYMENU_IMAGE_2P};
}

namespace {

// The minigame and level remix runs practise; no GAMEID: a real remix.
constexpr int kNoPractice = -1;
constexpr int kPracticeRemixLevel = 0;
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 5;
struct Practice {
  int gameId = kNoPractice;
  int level = kPracticeRemixLevel;
};
// One instance for the whole program, made at first use; a practice setting therefore outlasts a
// run until it is replaced or cleared.
Practice& PracticeRun() {
  static Practice practice;
  return practice;
}

}  // namespace

bool TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(int gameId, int level) {
  // Both checks come before the write, so a refused call keeps an earlier practice setting as it
  // was.
  if (!MINIGAME_TABLE_IsBuilt(gameId)) return false;
  if (level != kPracticeRemixLevel && (level < kLowestLevel || level > kHighestLevel)) return false;
  PracticeRun() = {gameId, level};
  return true;
}

void TRUMBELOX_NONSTOPREMIX_PRACTICE_Clear() { PracticeRun() = Practice(); }

bool TRUMBELOX_NONSTOPREMIX_PRACTICE_Active() { return PracticeRun().gameId != kNoPractice; }

int TRUMBELOX_NONSTOPREMIX_GetGameID() {
  if (TRUMBELOX_NONSTOPREMIX_PRACTICE_Active()) return PracticeRun().gameId;
  return VemoRandom_GetRandom(kFirstGameId, kLastGameId);
}

int TRUMBELOX_NONSTOPREMIX_GetGameLevel(int round) {
  // With practice at level 3, round 1 and round 20 both give 3; with level 0 the table below
  // decides, as in a real remix.
  if (TRUMBELOX_NONSTOPREMIX_PRACTICE_Active() && PracticeRun().level != kPracticeRemixLevel) return PracticeRun().level;
  // Starting at the first entry gives a round below 1 level 1 instead of leaving the pointer
  // without a target.
  const RemixLevels* levels = &kRemixLevels[0];
  for (const RemixLevels& entry : kRemixLevels) {
    // There is no early exit, as later matches replace earlier ones: round 10 passes firstRound 1,
    // 5 and 9 but not 13, so it ends at levels 2 to 3.
    if (round >= entry.firstRound) levels = &entry;
  }
  // Rounds 1 to 4 have a single level and return it without using up a random draw.
  if (levels->low == levels->high) return levels->low;
  return VemoRandom_GetRandom(levels->low, levels->high);
}
