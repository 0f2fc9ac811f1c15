// What both hosts do before the game starts: the package and data directories, the random
// seed and the platform services.
#pragma once

#include <string>

#include "options.h"

namespace host {

// The game's name: the data directory under $XDG_DATA_HOME and the window title.
constexpr const char* kGameName = "minigames";
constexpr const char* kWindowTitle = "Minigame Party";

// Checks and sets the package and writable directories: the package of --pictures (the 2x
// package for 2x, which must then be there), the 1x package for auto, which the window may
// change with UsePictureDensity once it knows its drawable. On failure returns false with a
// message naming the path and what to do.
bool PrepareDirectories(const Options& options, std::string* error);

// The folder of the package at a picture density: the package itself for 1, the folder beside
// it named with "-2x" for 2 ("build/release/assets" and "build/release/assets-2x").
std::string PackageDirectoryFor(const std::string& package, unsigned pixels_per_point);

// Uses the pictures of this density from now on (textures made before keep theirs), when its
// package is there; otherwise the 1x package. Returns the density in use. After
// PrepareDirectories only.
unsigned UsePictureDensity(unsigned pixels_per_point);

}  // namespace host
