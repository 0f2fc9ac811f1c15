// The few game entry points the hosts call besides the per-frame drive.
#pragma once

#include <string>
#include <vector>

namespace host {

// Starts the game on the current GL context (the renderer's surface-created entry).
void StartGame(int width_pixels, int height_pixels, const struct Options& options);
// The player confirmed leaving (closing the window counts as a confirmed exit).
void ConfirmExit();
// Waits for the saves the game handed to its writer; called once the game has stopped.
void FinishGame();
// An advertising callback code, as the platform would report it.
void DeliverAdCode(int code);
// Lines the engine logged since the last call.
std::vector<std::string> TakeLog();

}  // namespace host
