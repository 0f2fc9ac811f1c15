// What both hosts do before the game starts: the package and data directories, the random
// seed and the platform services.
#pragma once

#include <string>

#include "options.h"

namespace host {

// The game's name: the data directory under $XDG_DATA_HOME and the window title.
constexpr const char* kGameName = "minigames";
constexpr const char* kWindowTitle = "Minigame Party";

// Checks and sets the package and writable directories. On failure returns false with a
// message naming the path and what to do.
bool PrepareDirectories(const Options& options, std::string* error);

}  // namespace host
