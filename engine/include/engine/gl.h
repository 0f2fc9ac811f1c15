// OpenGL ES 2.0 for the engine and for the game's own direct drawing code.
// (WebGL 1 on the web build: the same API.)
#pragma once

#include <GLES2/gl2.h>
