// Screens that no transition enters yet: the help pages, the more-apps page and the debug list
// of minigames (a row picks the minigame the debug build plays).
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxScreens.h"
#include "Vemo/VemoString.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"

namespace {

// Help pages, one cursor step per tap; a tap on the last page goes back to the main menu.
constexpr int kHelpFirstPage = 0;
// First and last page are both 0, so there is a single page and the first tap leaves it. Raising
// this number is what makes the taps step through pages.
constexpr int kHelpLastPage = 0;

// The debug game list: a header line, then up to nine rows of 30 points under it.
constexpr int kDebugRowCount = 56;
constexpr int kDebugVisibleRows = 9;
// The highest first row that still fills the screen: 56 rows less 9 visible. It has to change
// together with either of those counts.
constexpr int kDebugListTopMax = 47;
constexpr int kDebugHeaderX = 20;
constexpr int kDebugHeaderY = 15;
constexpr int kDebugRowX = 50;
constexpr int kDebugRowsY = 45;  // a touch above this is on the header
constexpr int kDebugRowHeight = 30;
constexpr int kDebugDragPointsPerRow = 10;
constexpr char kDebugHeader[] = "Current selected : ";
// The index is the value kept in debugSelection. Row 0 is the off entry, so GAMEID n sits at row n
// + 1, and new rows must keep that shift.
const char* const kDebugRows[kDebugRowCount] = {
    "Off game selection",
    "GAMEID 0: Hunt the duck",
    "GAMEID 1: Drivenail",
    "GAMEID 2: Homerun",
    "GAMEID 3: Samurai",
    "GAMEID 4: Calc",
    "GAMEID 5: Archer",
    "GAMEID 6: Runaway Knight",
    "GAMEID 7: Racing",
    "GAMEID 8: Jump",
    "GAMEID 9: Guard",
    "GAMEID 10: Wolf",
    "GAMEID 11: Jump rope",
    "GAMEID 12: Catch stick",
    "GAMEID 13: Big foot",
    "GAMEID 14: Coin",
    "GAMEID 15: Hamburger",
    "GAMEID 16: Daruma",
    "GAMEID 17: Dice",
    "GAMEID 18: Ufo",
    "GAMEID 19: Mole",
    "GAMEID 20: Water",
    "GAMEID 21: Sniper",
    "GAMEID 22: Bomb",
    "GAMEID 23: Parking",
    "GAMEID 24: Bacteria",
    "GAMEID 25: Bank",
    "GAMEID 26: Fish",
    "GAMEID 27: Golf",
    "GAMEID 28: Carrot",
    "GAMEID 29: Witch",
    "GAMEID 30: Kiss",
    "GAMEID 31: Bubble wrap",
    "GAMEID 32: Trashcan",
    "GAMEID 33: Sign",
    "GAMEID 34: Supply",
    "GAMEID 35: Ladder",
    "GAMEID 36: Ballon",
    "GAMEID 37: Coin count",
    "GAMEID 38: Boxing",
    "GAMEID 39: Roof",
    "GAMEID 40: Earth",
    "GAMEID 41: Shape",
    "GAMEID 42: Swordman",
    "GAMEID 43: Sandbag",
    "GAMEID 44: Census",
    "GAMEID 45: Spacewar",
    "GAMEID 46: Submarine",
    "GAMEID 47: Flag",
    "GAMEID 48: Fork",
    "GAMEID 49: Scissor",
    "GAMEID 50: Samecard",
    "GAMEID 51: Robot factory",
    "GAMEID 52: Jigsaw",
    "GAMEID 53: Rabbit",
    "GAMEID 54: Flyman",
};

int ClampTop(int top) { return top < 0 ? 0 : (top > kDebugListTopMax ? kDebugListTopMax : top); }

int LastVisibleRow(int top) {
  // Nine rows from top 10 end at row 18. The limit below keeps the index inside the table, whose
  // last row is 55.
  const int last = top + kDebugVisibleRows - 1;
  return last < kDebugRowCount - 1 ? last : kDebugRowCount - 1;
}

}  // namespace

void TRUMBELOX_STATE_HELP_Initialize() { VemoCursor_Set(kHelpFirstPage, kHelpLastPage, kHelpFirstPage, true); }

void TRUMBELOX_STATE_HELP_Process() {}

void TRUMBELOX_STATE_HELP_Touch() {
  if (!TRUMBELOX_TouchIsTapRelease()) return;
  // Compares the cursor, not the touch, in the help screen's style of early exit: a moving finger
  // only scrolls and never selects a row.
  if (VemoCursor_Get() >= kHelpLastPage) {
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_MAINMENU);
  } else {
    VemoCursor_Move(1);
  }
}

void TRUMBELOX_STATE_HELP_Draw() {}

void TRUMBELOX_STATE_MOREAPPS_Process() {}

void TRUMBELOX_STATE_MOREAPPS_Draw() {}

void TRUMBELOX_STATE_DEBUG_GAMESELECT_Initialize() {
  trumbelox* record = TRUMBELOX_Get();
  // Opens with the selected row at the top where possible. Selection 50 is clamped to 47, so it
  // appears as the fourth row.
  record->debugListTop = ClampTop(record->debugSelection);
}

void TRUMBELOX_STATE_DEBUG_GAMESELECT_Touch() {
  trumbelox* record = TRUMBELOX_Get();
  if (VemoTouch_GetState() == VEMOTOUCH_STATE_MOVING) {
    int last[2];
    int current[2];
    VemoTouch_GetLastPoint(last);
    VemoTouch_GetCurrentPoint(current);
    // Moving the finger up from 200 to 170 gives 30 / 10 = 3 rows further down the list. The
    // integer division drops the remainder, so a difference under 10 points does not scroll.
    record->debugListTop = ClampTop(record->debugListTop + (last[1] - current[1]) / kDebugDragPointsPerRow);
    return;
  }
  if (!TRUMBELOX_TouchIsTapRelease()) return;
  int point[2];
  VemoTouch_GetTouchPoint(point);
  // This test must come before the row is worked out: at y 40, (40 - 45) / 30 truncates to 0 and
  // would pick the top row.
  if (point[1] < kDebugRowsY) {
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_MAINMENU);
    return;
  }
  // With top 10, a tap at y 110 gives 10 + 65 / 30 = row 12, which is GAMEID 11.
  const int row = record->debugListTop + (point[1] - kDebugRowsY) / kDebugRowHeight;
  // Taps below the last visible row are ignored. Choosing a row stays on this screen; a tap on the
  // header leaves it.
  if (row <= LastVisibleRow(record->debugListTop)) record->debugSelection = row;
}

void TRUMBELOX_STATE_DEBUG_GAMESELECT_Draw() {
  const trumbelox* record = TRUMBELOX_Get();
  const int selection = record->debugSelection;
  // A selection outside the table is shown as the off entry, which keeps the lookup below in
  // bounds; the stored value is not changed.
  const int selected = selection >= 0 && selection < kDebugRowCount ? selection : 0;
  VemoString_BUFFER_Reset();
  VemoString_BUFFER_Add(kDebugHeader);
  VemoString_BUFFER_Add(kDebugRows[selected]);
  VemoString_DrawString(kDebugHeaderX, kDebugHeaderY, VemoString_BUFFER_Get());
  const int top = record->debugListTop;
  for (int row = top; row <= LastVisibleRow(top); ++row) {
    // The y position counts from the first visible row, so the nine rows run from 45 to 285,
    // matching the sums in the touch handler.
    VemoString_DrawString(kDebugRowX, kDebugRowsY + kDebugRowHeight * (row - top), kDebugRows[row]);
  }
}
