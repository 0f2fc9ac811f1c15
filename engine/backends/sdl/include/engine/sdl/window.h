// The desktop backend: an SDL window with an OpenGL ES 2 context (or SDL's offscreen driver for
// headless runs), its input turned into engine touches and keys, and the trips to the background.
#pragma once

#include <memory>
#include <string>

namespace engine::sdl {

// What Window::Create reports when there is no display to open a window on.
constexpr const char* kNoDisplayError = "no display to open a window on";

struct WindowConfig {
  std::string title;
  int width = 960;   // pixels
  int height = 640;  // pixels
  bool headless = false;  // offscreen GL context, no window on screen
  bool resizable = true;
  bool vsync = true;
};

struct PumpResult {
  bool quit = false;  // the window was closed
};

class Window {
 public:
  // Creates the window and its GL context, makes the context current and sets the engine's
  // frame size. On failure returns null and says why in *error.
  static std::unique_ptr<Window> Create(const WindowConfig& config, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Turns pending window events into engine calls: touches and mouse to the touch dispatcher
  // (each finger its own touch id), Escape and the back key to the keypad dispatcher, minimising
  // or losing focus to the background hook and coming back to the foreground hook, F11 to
  // fullscreen.
  PumpResult PumpEvents();
  // While ignored, PumpEvents takes no touches, keys or trips to the background from the window
  // (a scripted session's input is all the game gets); closing and resizing still count.
  void SetInputIgnored(bool ignored) { input_ignored_ = ignored; }
  void SwapBuffers();
  int DrawableWidth() const;
  int DrawableHeight() const;
  bool vsync() const { return vsync_; }
  // Shows the Yes/No question whether to leave; blocks until answered. True: leave.
  bool AskToLeave(const std::string& title, const std::string& message);

  // Seconds since the window was created (a monotonic clock).
  double Seconds() const;
  // Sleeps that long, to about a tenth of a millisecond.
  void SleepSeconds(double seconds) const;

 private:
  Window() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool vsync_ = false;
  bool input_ignored_ = false;
};

// Installs the desktop audio engine (SDL_mixer) as the engine's audio engine. With
// `silent_driver` the mixer runs on SDL's dummy audio driver (headless runs). False when no
// audio device could be opened; the engine then keeps its silent audio engine.
bool InstallAudio(bool silent_driver, std::string* error);
void ShutdownAudio();

// Installs the desktop platform services (locale language, web pages opened in the browser).
// `language_override` ("ko", "en") answers the language question when not empty; with
// `open_pages` false, pages are only logged (headless runs).
void InstallPlatformServices(const std::string& language_override, bool open_pages);

}  // namespace engine::sdl
