// Where text and number drawing puts each glyph and digit.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Vemo/VemoStringLayout.h"
#include "script_fixture.h"

namespace {

using vemo_test::ScriptBytes;

// A small font: 'A' 7 wide, 'B' 8 wide, '!' 3 wide; no record for 'z'.
struct SmallFont {
  ScriptBytes f;
  SmallFont() {
    f.Header(0, 12, kVemoStringGlyphRecordBytes, 3, {{0, 0}});
    // Glyph takes the identifier, the corner on the sheet, then width and height: 'B' at (7, 0), 8
    // by 18, comes back below as that source rectangle.
    f.Glyph(VemoString_GLYPH_GetID('A'), 0, 0, 7, 18);
    f.Glyph(VemoString_GLYPH_GetID('B'), 7, 0, 8, 18);
    f.Glyph(VemoString_GLYPH_GetID('!'), 15, 18, 3, 18);
  }
  std::vector<VemoStringClip> Layout(int x, int y, const char* text) {
    return VemoString_TEXT_Layout(f.Bytes().data(), static_cast<int>(f.Size()), x, y, text);
  }
};

void ExpectClip(const VemoStringClip& c, const VemoStringClip& want) {
  EXPECT_EQ(c.x, want.x);
  EXPECT_EQ(c.y, want.y);
  EXPECT_EQ(c.sx, want.sx);
  EXPECT_EQ(c.sy, want.sy);
  EXPECT_EQ(c.sw, want.sw);
  EXPECT_EQ(c.sh, want.sh);
}

TEST(VemoStringText, GlyphsSpacesAndStripDigits) {
  SmallFont font;
  // The pen starts at 100 and moves by each glyph's width: 'A' to 107, 'B' to 115, the space to
  // 120, then 9 for each digit, so '!' lands at 138.
  const auto clips = font.Layout(100, 50, "AB 12!");
  ASSERT_EQ(clips.size(), 5u);
  ExpectClip(clips[0], {100, 50, 0, 0, 7, 18});
  ExpectClip(clips[1], {107, 50, 7, 0, 8, 18});
  // space: 5; digits from the strip, 2 points higher, 9 apart
  ExpectClip(clips[2], {120, 48, 9, 54, 9, 18});
  ExpectClip(clips[3], {129, 48, 18, 54, 9, 18});
  ExpectClip(clips[4], {138, 50, 15, 18, 3, 18});
}

TEST(VemoStringText, UnknownBytesAndMissingGlyphsAdvanceFiveAndDrawNothing) {
  SmallFont font;
  // 'é' is two bytes in UTF-8; 'z' has an identifier but no record here.
  const struct {
    // The first literal is split before B because a hex escape takes in every hex digit that
    // follows, and B is one.
    const char* text;
    // Where 'B' lands: two unknown bytes give 2 x 5 = 10, a single one gives 5.
    int bX;
  } cases[] = {{"\xC3\xA9" "B", 10}, {"zB", 5}, {"\tB", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto clips = font.Layout(0, 0, c.text);
    ASSERT_EQ(clips.size(), 1u);
    ExpectClip(clips[0], {c.bX, 0, 7, 0, 8, 18});
  }
}

TEST(VemoStringText, NoTextDataDrawsNothing) {
  EXPECT_TRUE(VemoString_TEXT_Layout(nullptr, 0, 0, 0, "A1").empty());
  SmallFont font;
  EXPECT_TRUE(font.Layout(0, 0, nullptr).empty());
}

TEST(VemoStringText, GlyphIdentifiersTakeTheFirstOfTwinQuotes) {
  const struct {
    char c;
    // Digits have identifiers too, 85 to 94, though the text layout above takes them from the
    // strip. -1 means no identifier, also for a byte that is negative where char is signed.
    int id;
  } cases[] = {{'A', 0}, {'Z', 25}, {'a', 26}, {'z', 51}, {'!', 52}, {'|', 66}, {' ', 67},
               {'"', 74}, {'\'', 76}, {'~', 84}, {'0', 85}, {'9', 94}, {'`', -1}, {'\xC3', -1}};
  for (const auto& c : cases) EXPECT_EQ(VemoString_GLYPH_GetID(c.c), c.id) << c.c;
}

struct NumberCase {
  const char* name;
  int w, h, x, y, value, field;
  std::vector<int> xs;      // each digit's x
  std::vector<int> digits;  // most significant first
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberCase.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class VemoStringNumber : public testing::TestWithParam<NumberCase> {};

// The first digit stands at x + w * (field - count): 4050 in a field of 7 starts at 76 + 12 * 3 =
// 112. A longer number is not cut but runs out to the left: 12345 in a field of 3 starts at -20.
TEST_P(VemoStringNumber, RightAlignedFromTheStrip) {
  const NumberCase& c = GetParam();
  const auto clips = VemoString_NUMBER_Layout(c.w, c.h, c.x, c.y, c.value, c.field);
  ASSERT_EQ(clips.size(), c.digits.size());
  for (std::size_t i = 0; i < clips.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectClip(clips[i], {c.xs[i], c.y, c.w * c.digits[i], 0, c.w, c.h});
  }
}

// Negative values draw a single 0. INT_MIN has its own case because its negation does not fit in
// an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, VemoStringNumber,
    testing::Values(
        NumberCase{"OneDigitInTwo", 14, 19, 192, 279, 7, 2, {206}, {7}},
        NumberCase{"InnerZeros", 12, 16, 76, 4, 4050, 7, {112, 124, 136, 148}, {4, 0, 5, 0}},
        NumberCase{"LongerThanField", 10, 10, 0, 0, 12345, 3, {-20, -10, 0, 10, 20},
                   {1, 2, 3, 4, 5}},
        NumberCase{"Zero", 18, 22, 240, 1, 0, 3, {276}, {0}},
        NumberCase{"Negative", 18, 22, 240, 1, -5, 3, {276}, {0}},
        NumberCase{"MostNegative", 9, 18, 0, 0, INT_MIN, 1, {0}, {0}},
        NumberCase{"Largest", 1, 1, 0, 0, INT_MAX, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                   {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

}  // namespace
