// One small drawing per minigame, recognisable at a glance: the album's pages show them in
// their slots and the title screen scatters a few.
#pragma once

#include <cairo.h>

namespace assetgen {

constexpr int kMinigameCount = 55;

// The minigame's name as the album captions it, GAMEID 0 to 54; empty outside.
const char* MinigameName(int game_id);

// Draws the minigame's icon into the square (x, y, size, size): a coloured tile with the
// game's main objects on it, ink-outlined. Nothing outside 0 to 54.
void DrawMinigameIcon(cairo_t* cr, int game_id, double x, double y, double size);

}  // namespace assetgen
