// The web backend: the page's canvas with a WebGL 1 (GL ES 2) context stretched over the
// browser window, its fingers, mouse and keys turned into engine touches and the back key, the
// page going hidden and visible as the trips to the background, the frame loop on the
// browser's animation frames, sound through Web Audio, the save directory kept in the
// browser's storage, and the page's own cards and question around the canvas.
//
// Everything here runs on the page's one thread: browser events arrive between animation
// frames, never while a frame is updated or drawn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::web {

class Canvas {
 public:
  // Makes the WebGL context on the page's canvas `selector` (e.g. "#canvas") current, gives
  // the canvas as many pixels as it covers on screen, sets the engine's frame size and starts
  // listening to input and to the page's visibility. One canvas per page. On failure returns
  // null and says why in *error.
  static std::unique_ptr<Canvas> Create(const std::string& selector, std::string* error);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int DrawableWidth() const;   // pixels
  int DrawableHeight() const;  // pixels
  // False between the loss of the GL context and its return: nothing may be drawn then.
  bool HasContext() const;
  // Runs when the GL context came back after a loss, before the trip back to the foreground:
  // the host restores the engine's GL resources there.
  void SetContextRestoredHandler(std::function<void()> restored);

  // A finger or the mouse held down now: its engine touch id and design point (origin top
  // left, as the game's screen coordinates).
  struct HeldTouch {
    int id;
    float x;
    float y;
  };
  std::vector<HeldTouch> HeldTouches() const;
  // True while the page is away: hidden, covered by the card asking to turn the phone, or
  // without its GL context. The application hears each change as a trip to the background
  // and back.
  bool InBackground() const;
  // Tells an application started after the canvas whether the page is away now.
  void ReportPageState();

  struct Impl;

 private:
  Canvas() = default;
  std::unique_ptr<Impl> impl_;
};

// Runs `frame` once per animation frame of the browser until StopFrameLoop(), with the frame's
// timestamp (seconds on the page's clock, Seconds()); the browser pauses the frames while the
// page is hidden.
void RunFrameLoop(std::function<void(double timestamp_seconds)> frame);
void StopFrameLoop();
// Seconds on the page's monotonic clock.
double Seconds();

// Installs Web Audio as the engine's audio engine. Browsers start sound only after the user
// touched, clicked or pressed a key: music asked for before then begins at that first touch,
// effects asked for before then are dropped. False (the engine keeps its silent engine) when
// the browser has no Web Audio.
bool InstallAudio(std::string* error);

// Installs the browser's image decoder (createImageBitmap) as the engine's platform pictures:
// prefetched pictures decode away from the page's thread and upload straight from the
// browser's bitmaps. False (every picture decodes in the engine) when the browser cannot.
bool InstallBrowserPictures();

// Installs the web platform services: the browser's language, store pages in a new tab.
void InstallPlatformServices();

// Mounts the browser's persistent storage at `dir` and reads the files kept there; `ready`
// runs once they are in place (false: the storage could not be read, the files live only as
// long as the page). From then on every file the game saves is written back to the storage.
void MountSaveDirectory(const std::string& dir, std::function<void(bool restored)> ready);
// Runs `done` once every save so far is in the browser's storage (at once when nothing waits).
void WhenSavesStored(std::function<void()> done);

// The page around the canvas. The question whether to leave is the page's Yes/No dialog over
// the canvas; the answer reaches `answered` on the page's thread (true: leave). Escape while it
// is open answers No.
void AskToLeave(const std::string& title, const std::string& question, std::function<void(bool leave)> answered);
bool LeaveQuestionOpen();
// The game has ended: the page shows its closing card with a button to play again.
void ShowClosedCard();
// Something keeps the game from starting: the page shows the text instead of the game.
void ShowPageError(const std::string& text);
// The game runs: the page hides its loading card.
void SetPageReady();

}  // namespace engine::web
