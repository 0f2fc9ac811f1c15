#pragma once

#include <memory>
#include <string>

#include "engine/sdl/window.h"
#include "options.h"

namespace host {

// The headless frame: the design screen, one pixel per point.
constexpr int kHeadlessFrameWidth = 480;
constexpr int kHeadlessFrameHeight = 320;

// Starts the game as the headless runner plays it: an offscreen GL context of the headless
// frame, the dummy audio (silence, told on standard error under `who`, when it cannot start),
// the platform services in options.language, the game itself, and the GL driver warmed up
// for the game's kinds of draw. Null, with the reason in *error, when no GL context can be made.
std::unique_ptr<engine::sdl::Window> StartHeadlessGame(const Options& options, const char* who, std::string* error);

// Runs the game with no window and no sound device, in fixed 1/60 s steps, as fast as the
// machine allows, driven by the script. Returns the exit status.
int RunHeadless(const Options& options);

}  // namespace host
