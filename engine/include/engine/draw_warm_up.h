// Preparing the GL driver for the game's kinds of draw before the first frame.
//
// A software GL driver (and some hardware ones) builds the machine code for a combination of
// shader, texture shape and filtering the first time it is drawn; that takes milliseconds and
// would make the first frame of a screen late. Drawing each combination once, at start and out
// of sight, moves that work to the launch.
#pragma once

namespace engine {

// Draws textured quads through the quad list, opaque (blending off) and faded (blended), for
// each texture shape (power-of-two sides or not) and filtering, with and without a screen clip, and a filled rectangle, an outline and a line, then clears the
// frame and waits for GL. Needs the current GL context and the default shaders; leaves the
// projection and model-view for the next frame to set, the scissor test off and no texture
// bound.
void WarmUpDrawing();

}  // namespace engine
