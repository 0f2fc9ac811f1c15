// Text from the bitmap font and numbers from digit strips, drawn and read back: glyph
// rectangles from a small fixture text data file, the digit strip of the font picture, pen
// advances, right-aligned numbers, unusable text data, and the string buffer.
#include <cstring>

#include "Vemo/VemoScript.h"
#include "Vemo/VemoString.h"
#include "Vemo/VemoStringGlyphs.h"
#include "drawing_fixture.h"

namespace drawing_test {
namespace {

constexpr int kFontWidth = 128;
constexpr int kFontHeight = 72;
// Glyph rectangles of the fixture font: away from the picture's origin, so a draw that
// ignored the record's rectangle would show.
struct FixtureGlyph {
  char character;
  int x, y, w, h;
  Rgba colour;
};
// The widths differ so that the pen advance can be seen to come from each glyph: after A the pen
// moves 8, after B it moves 6.
const FixtureGlyph kGlyphs[] = {
    {'A', 20, 30, 8, 12, kRed},
    {'B', 40, 2, 6, 12, kGreen},
};

// From one digit to the next red rises by 23 and green falls by 20, which stays within a byte up
// to digit 9 (227 and 50). The steps must stay larger than the colour tolerance, or neighbouring
// digits would be confused.
Rgba DigitColour(int d) {
  return Rgba{static_cast<std::uint8_t>(20 + 23 * d), static_cast<std::uint8_t>(230 - 20 * d), 90, 255};
}

// The digit read at a screen point, or -1 when it shows no digit colour.
int DigitAt(const Picture& frame, int x, int y) {
  // The first colour within tolerance wins, so this relies on the digit colours being well apart.
  for (int d = 0; d < 10; ++d)
    if (gltest::NearRgb(frame.At(x, y), DigitColour(d), kTolerance)) return d;
  return -1;
}

Picture FontPicture() {
  // The ground is transparent, so a draw that reads beside a glyph or digit leaves a gap instead
  // of a colour.
  Picture font(kFontWidth, kFontHeight, Rgba{0, 0, 0, 0});
  for (const FixtureGlyph& g : kGlyphs) font.Fill(g.x, g.y, g.w, g.h, g.colour);
  for (int d = 0; d < kVemoStringDigitCount; ++d)
    font.Fill(kVemoStringDigitWidth * d, kVemoStringDigitStripY, kVemoStringDigitWidth,
              kVemoStringDigitHeight, DigitColour(d));
  return font;
}

// A text data file of fixed-size glyph records: header, one field descriptor, the records.
std::vector<std::uint8_t> TextData(int claimedCount) {
  std::vector<std::uint8_t> b;
  auto u8 = [&](int v) { b.push_back(static_cast<std::uint8_t>(v)); };
  // Two-byte values are stored low byte first: 300 becomes 0x2C, 0x01.
  auto u16 = [&](int v) {
    u8(v & 0xFF);
    u8((v >> 8) & 0xFF);
  };
  // The records begin here, so this must equal the twelve bytes written before the loop.
  const int dataStart = kVemoScriptHeaderBytes + kVemoScriptFieldDescriptorBytes;
  u8(0);  // fixed-size records
  u16(dataStart);
  u16(kVemoStringGlyphRecordBytes);
  // The count is written as claimed while the loop below always writes the whole glyph table. A
  // larger claim therefore gives a file that promises records it does not hold.
  u16(claimedCount);
  u8(0);
  u8(0);  // field 0: data in the record, at offset 0
  u8(0);
  u16(0);
  for (const FixtureGlyph& g : kGlyphs) {
    // Each record is five two-byte values, the glyph's identifier and then its rectangle. Their
    // ten bytes have to match the record size given in the header.
    u16(VemoString_GLYPH_GetID(g.character));
    u16(g.x);
    u16(g.y);
    u16(g.w);
    u16(g.h);
  }
  return b;
}
const int kGlyphCount = static_cast<int>(sizeof kGlyphs / sizeof kGlyphs[0]);

class VemoStringTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    WriteImage(kVemoStringFontImageId, FontPicture());
    ASSERT_TRUE(ctx->WriteFile(kVemoStringDataFile, TextData(kGlyphCount)));
    // The picture and the data file must exist before this call, which is where the text data is
    // loaded.
    VemoString_Initialize();
    ASSERT_TRUE(VemoString_IsLoaded());
    TakeLog();
  }
  void TearDown() override { VemoString_Finalize(); }
};

TEST_F(VemoStringTest, LettersComeFromTheirGlyphsDigitsFromTheStripAndSpacesAdvanceFive) {
  VemoString_DrawString(10, 100, "AB 12");
  const Picture frame = Frame();
  EXPECT_EQ(ColourBox(frame, kRed), (Box{10, 100, 8, 12}));
  EXPECT_EQ(ColourBox(frame, kGreen), (Box{18, 100, 6, 12}));
  // 18 + 6 = 24, the space to 29; digits 2 points higher, 9 apart.
  EXPECT_EQ(ColourBox(frame, DigitColour(1)), (Box{29, 98, 9, 18}));
  EXPECT_EQ(ColourBox(frame, DigitColour(2)), (Box{38, 98, 9, 18}));
  // The text runs from x 10 to 38 + 9 = 47, and the letters' rows 100 to 111 lie within the
  // digits' rows 98 to 115.
  EXPECT_EQ(DrawnBox(frame), (Box{10, 98, 37, 18}));
}

TEST_F(VemoStringTest, EachByteOutsideTheFontAdvancesFiveAndDrawsNothing) {
  // The literal is split before B because B is a hexadecimal digit and would otherwise be read as
  // part of the escape.
  VemoString_DrawString(10, 100, "A\xC3\xA9" "B");  // an accented letter in UTF-8: two bytes
  const Picture frame = Frame();
  EXPECT_EQ(ColourBox(frame, kRed), (Box{10, 100, 8, 12}));
  // A ends at 18 and the two unknown bytes advance 5 each, so B starts at 28.
  EXPECT_EQ(ColourBox(frame, kGreen), (Box{28, 100, 6, 12}));
  EXPECT_EQ(DrawnBox(frame), (Box{10, 100, 24, 12}));
}

TEST_F(VemoStringTest, TheBufferDrawsWhatItHolds) {
  // The buffer is shared by all callers, so earlier text has to be cleared first.
  VemoString_BUFFER_Reset();
  VemoString_BUFFER_Add("A");
  VemoString_BUFFER_Add("B");
  EXPECT_STREQ(VemoString_BUFFER_Get(), "AB");
  VemoString_BUFFER_Draw(200, 50);
  const Picture frame = Frame();
  EXPECT_EQ(ColourBox(frame, kRed), (Box{200, 50, 8, 12}));
  EXPECT_EQ(ColourBox(frame, kGreen), (Box{208, 50, 6, 12}));
}

struct BadDataCase {
  const char* name;
  // Separates a missing file from an empty one, as both have no bytes.
  bool exists;
  std::vector<std::uint8_t> bytes;
};
void PrintTo(const BadDataCase& c, std::ostream* out) { *out << c.name; }


// Not built on VemoStringTest, whose set-up insists that the text data loads. The font picture is
// present and whole here, so an empty frame can only come from the data.
class BadTextDataTest : public DrawingTest, public ::testing::WithParamInterface<BadDataCase> {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    WriteImage(kVemoStringFontImageId, FontPicture());
  }
  void TearDown() override {
    VemoString_Finalize();
    ctx->RemoveFile(kVemoStringDataFile);
  }
};

TEST_P(BadTextDataTest, IsReportedOnceAndTextDrawsNothing) {
  const BadDataCase& c = GetParam();
  // The tests with good data leave their file behind, and the missing-file case would find it.
  ctx->RemoveFile(kVemoStringDataFile);
  if (c.exists) {
    ASSERT_TRUE(ctx->WriteFile(kVemoStringDataFile, c.bytes));
  }
  VemoString_Initialize();
  EXPECT_FALSE(VemoString_IsLoaded());
  // Counted before anything is drawn, so the report has to come from loading.
  EXPECT_EQ(CountLinesWith(TakeLog(), kVemoStringDataFile), 1);
  // The digits have their place in the picture without any glyph record, yet they must not appear
  // either when the data failed to load.
  VemoString_DrawString(10, 100, "AB 12");
  EXPECT_EQ(DrawnBox(Frame()), Box{});
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t keep) {
  bytes.resize(keep);
  return bytes;
}

// The whole file is 12 + 2 x 10 = 32 bytes. Three bytes end inside the header, 28 leave the second
// record with six of its ten bytes, and the last case claims seven records where two follow.
INSTANTIATE_TEST_SUITE_P(
    Files, BadTextDataTest,
    ::testing::Values(BadDataCase{"Missing", false, {}},
                      BadDataCase{"Empty", true, {}},
                      BadDataCase{"HeaderCut", true, Cut(TextData(kGlyphCount), 3)},
                      BadDataCase{"LastRecordCut", true, Cut(TextData(kGlyphCount), TextData(kGlyphCount).size() - 4)},
                      BadDataCase{"MoreRecordsClaimedThanPresent", true, TextData(kGlyphCount + 5)}),
    [](const ::testing::TestParamInfo<BadDataCase>& info) { return std::string(info.param.name); });

// Numbers from a digit strip of 14 x 19 digits.
constexpr int kStripId = 56;  // mg_ui_score_number.png
constexpr int kDigitW = 14;
constexpr int kDigitH = 19;

struct NumberCase {
  const char* name;
  int x, y, value, fieldDigits;
  // Listed from left to right and never empty, since the test takes the outer edges from the first
  // and last entry.
  std::vector<std::pair<int, int>> digits;  // (screen x, digit) of every visible digit
};
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }


class NumberTest : public DrawingTest, public ::testing::WithParamInterface<NumberCase> {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    Picture strip(kDigitW * 10, kDigitH);
    for (int d = 0; d < 10; ++d) strip.Fill(kDigitW * d, 0, kDigitW, kDigitH, DigitColour(d));
    WriteImage(kStripId, strip);
  }
};

TEST_P(NumberTest, DigitsStandRightAlignedInTheirField) {
  const NumberCase& c = GetParam();
  VemoString_DrawNumberFree(kStripId, kDigitW, kDigitH, c.x, c.y, c.value, c.fieldDigits);
  const Picture frame = Frame();
  for (const auto& [x, digit] : c.digits)
    EXPECT_EQ(DigitAt(frame, x + kDigitW / 2, c.y + kDigitH / 2), digit) << "at x " << x;
  const int left = std::max(0, c.digits.front().first);
  const int right = c.digits.back().first + kDigitW;
  EXPECT_EQ(DrawnBox(frame), (Box{left, c.y, right - left, kDigitH})) << "nothing else, no leading zeros";
}

// The first digit stands at x + (field digits - digits) x 14: 305 in a field of five starts at 100
// + 2 x 14 = 128. For 12345 in a field of three that is -28, so 1 and 2 fall off the left edge and
// only 3, 4 and 5 are listed.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTest,
    ::testing::Values(NumberCase{"OneDigitInTwo", 192, 279, 7, 2, {{206, 7}}},
                      NumberCase{"ThreeDigitsInFive", 100, 40, 305, 5, {{128, 3}, {142, 0}, {156, 5}}},
                      NumberCase{"FullField", 100, 40, 42, 2, {{100, 4}, {114, 2}}},
                      NumberCase{"ZeroIsOneDigit", 0, 10, 0, 3, {{28, 0}}},
                      NumberCase{"NegativeIsZero", 50, 10, -5, 1, {{50, 0}}},
                      NumberCase{"LongerThanTheFieldStartsLeftOfIt", 0, 200, 12345, 3,
                                 {{0, 3}, {14, 4}, {28, 5}}}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(VemoStringBuffer, HoldsUpTo1023CharactersAndIgnoresATextThatWouldNotFit) {
  VemoString_BUFFER_Reset();
  EXPECT_STREQ(VemoString_BUFFER_Get(), "");
  const std::string chunk(1000, 'x');
  VemoString_BUFFER_Add(chunk.c_str());
  VemoString_BUFFER_Add(std::string(23, 'y').c_str());  // exactly 1023
  EXPECT_EQ(std::strlen(VemoString_BUFFER_Get()), 1023u);
  // A text that does not fit is refused whole, and what the buffer already holds stays as it was.
  VemoString_BUFFER_Add("z");  // would make 1024
  EXPECT_EQ(std::strlen(VemoString_BUFFER_Get()), 1023u);
  EXPECT_EQ(VemoString_BUFFER_Get()[1022], 'y');
  VemoString_BUFFER_Add(nullptr);
  VemoString_BUFFER_Add("");
  EXPECT_EQ(std::strlen(VemoString_BUFFER_Get()), 1023u);
  // A reset makes a full buffer usable again.
  VemoString_BUFFER_Reset();
  VemoString_BUFFER_Add("z");
  EXPECT_STREQ(VemoString_BUFFER_Get(), "z");
}

}  // namespace
}  // namespace drawing_test
