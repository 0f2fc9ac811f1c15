// A minigame's own album icon and how-to-play picture. A minigame's group file draws its
// objects once, as props, and uses the same props for its board pictures, its icon and its
// how-to-play picture, so the three show what the player sees. It registers the two drawings
// with its GAMEID:
//
//   const MinigameArtRegistrar kArt(50, &SameCardIcon, &SameCardHelp);
//
// Every GAMEID registers both; the tool fails on a picture that needs a missing one.
#pragma once

#include <cairo.h>

#include "help/page.h"

namespace assetgen {

// Draws the icon's objects in the 64 x 64 unit square, over the tile of the game's colour
// (the tile, its light and its outline are drawn around it).
using IconArtFn = void (*)(cairo_t* cr);

struct MinigameArt {
  IconArtFn icon;
  help::IllustrateFn help;  // in the page's art frame, kArtWidth x kArtHeight
};

struct MinigameArtRegistrar {
  MinigameArtRegistrar(int game_id, IconArtFn icon, help::IllustrateFn help);
};

// The registered drawings of a GAMEID, or null.
const MinigameArt* MinigameArtOf(int game_id);

}  // namespace assetgen
