// Where text and numbers land on screen: the pure part of drawing them. Each function turns
// a text or a number into the list of source rectangles to copy and the screen points to
// copy them to, so that drawing is one VemoGraphic_DrawImageIDClip per entry.
#pragma once

#include <vector>

#include "Vemo/VemoStringGlyphs.h"

// One copy from a picture: the source rectangle (sx, sy, sw, sh) in picture pixels, drawn at
// its pixel size with its top-left corner at screen point (x, y). The argument order of
// VemoGraphic_DrawImageIDClip.
struct VemoStringClip {
  int x, y;
  int sx, sy, sw, sh;
};

// A glyph's source rectangle in the font picture, as the text data records it.
struct VemoStringGlyphRect {
  int x, y, width, height;
};

// Checks the loaded text data once; a truncated or corrupt file gets one log line and false.
bool VemoString_DATA_Check(const void* data, int size);

// The glyph record of identifier `id`; false when the text data has none (or no data).
bool VemoString_GLYPH_Get(const void* data, int size, int id, VemoStringGlyphRect* rect);

// The clips of the font picture (kVemoStringFontImageId) that draw `text` on one line, its
// first character's top-left corner at (x, y), pen moving left to right: a space advances 5;
// a letter or mark draws its glyph and advances by the glyph's width; a digit draws its
// strip cell 2 points higher and advances 9; any other byte, or a glyph the data has no
// record for, advances 5 and draws nothing. Without text data nothing is drawn.
std::vector<VemoStringClip> VemoString_TEXT_Layout(const void* data, int size, int x, int y,
                                                   const char* text);

// The clips of a digit strip (digits 0-9 left to right from the picture's left edge, each
// digitWidth x digitHeight) that draw `value` in decimal, right-aligned in a field of
// fieldDigits digits starting at (x, y), without leading zeros. A value of 0 or less is the
// single digit 0. A number longer than the field starts left of x.
std::vector<VemoStringClip> VemoString_NUMBER_Layout(int digitWidth, int digitHeight, int x,
                                                     int y, int value, int fieldDigits);
