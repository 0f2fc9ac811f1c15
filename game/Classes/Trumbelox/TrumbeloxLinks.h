// The front end's links to the modules that are written after its first screens: the popups,
// the play menu, the mini album and the minigame framework.
//
// Until a module exists, its entries in kTrumbeloxLinks (Trumbelox.cpp) are null and the front
// end skips them: a state whose screen is not built is stored like any other and shows
// nothing, an entry action does only the front end's own part, and no popup is ever open. Each
// module, once written, puts its functions in this one table.
#pragma once

struct TrumbeloxLinks {
  // Popups: open while isActive says so; then only the popup is processed and touched, and it
  // is drawn over the screen.
  bool (*popupIsActive)();
  void (*popupProcess)();
  void (*popupTouch)();
  void (*popupDraw)();
  // The play menu (state 6).
  void (*playMenuTouch)();
  void (*playMenuDraw)();
  // The mini album (state 8) and its run.
  void (*albumProcess)();
  void (*albumTouch)();
  void (*albumDraw)();
  void (*albumReset)();      // no album run: a non-stop run follows
  bool (*albumIsActive)();   // an album run is marked active
  // A run of minigames (state 18).
  void (*runInitialize)();   // starts the round flow in the chosen play mode
  void (*runFinalize)();     // ends the run
  void (*runProcess)(float dt);
  void (*runTouch)();
  void (*runDraw)();
  void (*runResume)();       // the play clock goes on after the in-game menu
};

extern const TrumbeloxLinks kTrumbeloxLinks;
