// The glyphs of the game's bitmap font: which character each glyph identifier of the text
// data stands for, and where the fixed digit strip sits in the font picture. Header only,
// so the asset tool that draws the font picture and writes the text data uses the very
// same table as the game that reads them.
#pragma once

constexpr const char* kVemoStringDataFile = "vemo_string_data.a3d";
constexpr int kVemoStringFontImageId = 2;  // trum_text_001.png in the image table

// A glyph record, read from field 0: u16 identifier, then the glyph's source rectangle in
// the font picture as four s16 values x, y, width, height.
constexpr int kVemoStringGlyphRecordBytes = 10;

// Identifier of every glyph, in order: 'A'-'Z' (0-25), 'a'-'z' (26-51), 33 punctuation
// marks (52-84) and '0'-'9' (85-94). The double and single quotes are listed twice; a
// lookup takes the first, so identifiers 75 and 77 are never drawn.
constexpr char kVemoStringGlyphChars[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "!@#$%^&*()-+_=| {}[]:;\"\"''<>,.?/~"
    "0123456789";
constexpr int kVemoStringGlyphCount = 95;
static_assert(sizeof kVemoStringGlyphChars - 1 == kVemoStringGlyphCount, "95 glyph identifiers");
constexpr int kVemoStringFirstDigitGlyphId = 85;  // text draws digits from the strip instead
static_assert(kVemoStringGlyphChars[kVemoStringFirstDigitGlyphId] == '0', "digits follow the marks");

// Digits inside text come from a strip of the font picture: digit d is the cell
// (9 * d, 54, 9, 18), drawn 2 points above the text's top so it sits on the letters' line.
constexpr int kVemoStringDigitWidth = 9;   // pixels, also the pen advance in points
constexpr int kVemoStringDigitHeight = 18;  // pixels
constexpr int kVemoStringDigitStripY = 54;  // pixels from the picture's top
constexpr int kVemoStringDigitCount = 10;
constexpr int kVemoStringDigitRaise = 2;  // points

// Pen advances, in points, of a space and of a byte the font has no glyph for.
constexpr int kVemoStringSpaceAdvance = 5;
constexpr int kVemoStringUnknownAdvance = 5;

// The identifier of the first glyph standing for `c`, or -1 when the font has none.
constexpr int VemoString_GLYPH_GetID(char c) {
  for (int id = 0; id < kVemoStringGlyphCount; ++id)
    if (kVemoStringGlyphChars[id] == c) return id;
  return -1;
}
