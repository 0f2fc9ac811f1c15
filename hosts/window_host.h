#pragma once

#include "options.h"

namespace host {

// Plays the game in a resizable window until the player leaves. Returns the exit status.
int RunWindow(const Options& options);

}  // namespace host
