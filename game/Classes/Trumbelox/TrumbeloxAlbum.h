// The mini album (state 8): the collection screen. Six pages of ten minigame icons, each locked
// until its album challenge is cleared in the chosen play mode; the pages slide by the arrows
// and by swipes; tapping an icon opens a popup with the minigame's how-to-play picture, a start
// button (the 15-round challenge, or the free replay of a cleared minigame) and a close button.
// After a clear the run comes back here and the icon's lock opens in a short animation.
//
// The page is the front end's cursor (0 to 5, wrapping), set to the first page when the album
// is entered from the play menu and kept while an album run plays.
#pragma once

#include <vector>

constexpr int kTrumbeloxAlbumPageCount = 6;
constexpr int kTrumbeloxAlbumIconColumns = 5;
constexpr int kTrumbeloxAlbumIconRows = 2;
constexpr int kTrumbeloxAlbumIconsPerPage = kTrumbeloxAlbumIconColumns * kTrumbeloxAlbumIconRows;

// The screen, dispatched by the front end: Process once per frame (not while a popup of the
// front end is open), Touch once per touch event, Draw in the draw pass.
void TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM_Process();
void TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM_Touch();
void TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM_Draw();

// Whether the icon of gameId shows its lock in the chosen play mode: not cleared in that mode,
// or its minigame not built yet (such an icon cannot start a challenge either).
bool TRUMBELOX_MINIALBUM_ICON_IsLocked(int gameId);
// The album's pictures, for decoding them ahead: those of its entry and a tap away (the page
// shown, the background's two frames, the locks, the page digits, the popup with the chosen
// minigame's how-to-play page and its lock banner), then its other pages, those a swipe away
// first.
std::vector<int> TRUMBELOX_MINIALBUM_EntryPictures();
std::vector<int> TRUMBELOX_MINIALBUM_PagePictures();
// The GAMEID shown by icon `slot` (0 to 9, row by row) of page `page`; -1 for the blank slots
// of the last page.
int TRUMBELOX_MINIALBUM_ICON_GetGameID(int page, int slot);

// The page slide: its offset in points (0 when still; towards -480 while the next page comes
// in, towards +480 for the previous one), read by the draw and the trace.
int TRUMBELOX_MINIALBUM_SLIDE_GetOffset();
bool TRUMBELOX_MINIALBUM_SLIDE_IsActive();

// Entry `index` (0 to 14; round index + 1 plays it) of the challenge plan of chosen minigame
// `chosen`: the chosen one every third round, else (chosen + 10 + 3 index) mod 55. While not all
// 55 minigames are built, a GAMEID without its minigame gives way to the next built one after
// it (wrapping), so that every round of the challenge has a minigame to play; once all exist
// the plan is the formula itself.
int TRUMBELOX_MINIALBUM_PLAN_GetGameID(int chosen, int index);
// The level of entry `index`: 1 for the first three rounds, rising by one every three rounds.
int TRUMBELOX_MINIALBUM_PLAN_GetGameLevel(int index);
