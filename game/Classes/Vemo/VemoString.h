// Text and numbers drawn from pictures: text in the game's bitmap font (glyph rectangles from
// the text data "vemo_string_data.a3d", digits from a fixed strip of the font picture) and
// numbers from digit strips. A 1 KB string buffer composes a line before it is drawn.
// Positions are screen points (origin top left, y downward); the current image alpha applies.
#pragma once

constexpr int kVemoStringBufferBytes = 1024;  // the text and its terminating NUL

// Loads and checks the text data of the package; called once when the game layer is built.
// A missing, truncated or corrupt file is logged once and text then draws nothing.
void VemoString_Initialize();
void VemoString_Finalize();
// Whether usable text data is loaded.
bool VemoString_IsLoaded();

// `text` on one line, its first character's top-left corner at (x, y).
void VemoString_DrawString(int x, int y, const char* text);
// `value` in decimal from the digit strip imageId (digits 0-9 side by side, each
// digitWidth x digitHeight), right-aligned in a field of fieldDigits digits starting at (x, y),
// without leading zeros; 0 or less draws a single 0.
void VemoString_DrawNumberFree(int imageId, int digitWidth, int digitHeight, int x, int y, int value,
                               int fieldDigits);

void VemoString_BUFFER_Reset();
// Appends the text when the buffer can still hold it with its NUL; otherwise nothing changes.
void VemoString_BUFFER_Add(const char* text);
const char* VemoString_BUFFER_Get();
void VemoString_BUFFER_Draw(int x, int y);
