/*
 * Works out where clips go without drawing or keeping state, so a result depends only on the
 * arguments. Text runs character by character: each letter or mark is mapped to a glyph
 * identifier, then to its record in the data, whose rectangle gives both the clip's source and the
 * pen's advance, while digits use computed cells. Numbers are split into digits first, because
 * their count decides where the first one lands.
 */
#include "Vemo/VemoStringLayout.h"

#include "Vemo/VemoScript.h"

namespace {

constexpr int kGlyphRectOffset = kVemoScriptIdBytes;  // x, y, width, height follow the id
constexpr int kDecimalBase = 10;
constexpr int kMaxDecimalDigits = 10;  // enough for any positive 32-bit int

}  // namespace

bool VemoString_DATA_Check(const void* data, int size) {
  return VemoScript_Check(data, size, kVemoStringGlyphRecordBytes, kVemoStringDataFile);
}

// The bytes asked for cover the identifier and all four values, so the reads below stay inside the
// record. rect is written only on success.
bool VemoString_GLYPH_Get(const void* data, int size, int id, VemoStringGlyphRect* rect) {
  const std::uint8_t* record =
      VemoScript_GetPointerWithID(data, size, id, kVemoStringGlyphRecordBytes);
  if (record == nullptr) return false;
  const std::uint8_t* values = record + kGlyphRectOffset;
  rect->x = VemoScript_ReadS16(values);
  rect->y = VemoScript_ReadS16(values + 2);
  rect->width = VemoScript_ReadS16(values + 4);
  rect->height = VemoScript_ReadS16(values + 6);
  return true;
}

std::vector<VemoStringClip> VemoString_TEXT_Layout(const void* data, int size, int x, int y,
                                                   const char* text) {
  std::vector<VemoStringClip> clips;
  // Without data even digits are left out, although their cells need no record.
  if (data == nullptr || text == nullptr) return clips;
  int pen = x;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == ' ') {
      pen += kVemoStringSpaceAdvance;
    } else if (*c >= '0' && *c <= '9') {
      const int digit = *c - '0';
      clips.push_back({pen, y - kVemoStringDigitRaise, kVemoStringDigitWidth * digit,
                       kVemoStringDigitStripY, kVemoStringDigitWidth, kVemoStringDigitHeight});
      pen += kVemoStringDigitWidth;
    } else {
      const int id = VemoString_GLYPH_GetID(*c);
      VemoStringGlyphRect glyph;
      // glyph has no values until the lookup succeeds, so a failure must skip the lines that use
      // it.
      if (id < 0 || !VemoString_GLYPH_Get(data, size, id, &glyph)) {
        pen += kVemoStringUnknownAdvance;
        continue;
      }
      clips.push_back({pen, y, glyph.x, glyph.y, glyph.width, glyph.height});
      pen += glyph.width;
    }
  }
  return clips;
}

std::vector<VemoStringClip> VemoString_NUMBER_Layout(int digitWidth, int digitHeight, int x,
                                                     int y, int value, int fieldDigits) {
  // Least significant digit first, then read back most significant first.
  int digits[kMaxDecimalDigits];
  int count = 0;
  if (value <= 0) {
    digits[count++] = 0;
  } else {
    // 305 is stored as 5, 0, 3 with count 3.
    for (int rest = value; rest > 0 && count < kMaxDecimalDigits; rest /= kDecimalBase)
      digits[count++] = rest % kDecimalBase;
  }
  std::vector<VemoStringClip> clips;
  clips.reserve(count);
  // With x 100 and width 9, three digits in a field of five start at 118; five digits in a field
  // of three start at 82.
  int digitX = x + digitWidth * (fieldDigits - count);
  for (int i = count - 1; i >= 0; --i) {
    clips.push_back({digitX, y, digitWidth * digits[i], 0, digitWidth, digitHeight});
    digitX += digitWidth;
  }
  return clips;
}
