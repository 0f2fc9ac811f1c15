// What every micro-benchmark draws on: one headless GL ES 2 context with the 480 x 320 design
// screen and the game started on it as the headless runner starts it (the built asset package,
// a fresh data folder, a fixed seed), so the drawing code finds everything it finds in a game.
#pragma once

#include <string>

namespace bench {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 320;

// Makes the context and starts the game once per process; false with a message when there is
// no context.
bool StartContext(const std::string& asset_dir, std::string* error);
// Removes the data folder the game saved into.
void StopContext();
// Starts a frame as the director does: viewport, clear, design projection.
void BeginFrame();
// Waits until GL has drawn everything given so far.
void FinishFrame();

}  // namespace bench
