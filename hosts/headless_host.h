#pragma once

#include "options.h"

namespace host {

// Runs the game with no window and no sound device, in fixed 1/60 s steps, as fast as the
// machine allows, driven by the script. Returns the exit status.
int RunHeadless(const Options& options);

}  // namespace host
