// The built package: the text data parses with the game's reader, has a glyph for every
// identifier, and every glyph rectangle is a piece of the font picture that carries ink,
// away from the digit strip.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Vemo/VemoScript.h"
#include "Vemo/VemoStringLayout.h"

namespace {

// Checks the packaged text data against the font pictures it describes. The fixture loads the data
// file and the first font picture for each test and stops if either is missing or the data fails
// the reader's own check. The tests then look up glyph rectangles through that reader and count
// opaque pixels under them, which ties the two files together. The directory comes from the build
// through a macro.
const std::string kAssetDir = MINIGAMES_ASSET_DIR;
constexpr int kOpaqueAlpha = 128;

struct Picture {
  int width = 0, height = 0;
  // Starts out null, which is how a failed load shows; stb's own free function releases the
  // pixels.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels{nullptr, stbi_image_free};
  // Four bytes per pixel with alpha last. There is no range check, so callers must make sure the
  // rectangle lies inside the picture.
  int Alpha(int x, int y) const { return pixels.get()[(y * width + x) * 4 + 3]; }
  // Pixels at least half opaque inside the rectangle.
  int InkIn(int x, int y, int w, int h) const {
    int ink = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) ink += Alpha(i, j) >= kOpaqueAlpha;
    return ink;
  }
};

// The final 4 makes stb return RGBA whatever the file holds, which Alpha relies on; channels only
// receives the file's own count.
Picture LoadPicture(const std::string& file) {
  Picture p;
  int channels = 0;
  p.pixels.reset(stbi_load((kAssetDir + "/" + file).c_str(), &p.width, &p.height, &channels, 4));
  return p;
}

// A file that cannot be opened gives an empty vector, which SetUp reports as missing. Binary mode
// keeps the bytes from being changed as text on platforms that translate line ends.
std::vector<std::uint8_t> LoadFile(const std::string& file) {
  std::ifstream in(kAssetDir + "/" + file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class TextDataAsset : public testing::Test {
 protected:
  // A failed assert here makes GoogleTest skip the test body, so the tests can use the data and
  // the picture without checking them again.
  void SetUp() override {
    data_ = LoadFile(kVemoStringDataFile);
    font_ = LoadPicture("trum_text_001.png");
    ASSERT_FALSE(data_.empty()) << kVemoStringDataFile << " missing from " << kAssetDir;
    ASSERT_NE(font_.pixels, nullptr) << "trum_text_001.png: " << stbi_failure_reason();
    ASSERT_TRUE(VemoString_DATA_Check(data_.data(), Size()));
  }
  int Size() const { return static_cast<int>(data_.size()); }

  std::vector<std::uint8_t> data_;
  Picture font_;
};

// Glyph numbers run from 0 without gaps, and the same number indexes the character list used in
// the trace message.
TEST_F(TextDataAsset, EveryGlyphLiesInTheFontPictureClearOfTheDigitStrip) {
  const int stripRight = kVemoStringDigitWidth * kVemoStringDigitCount;
  const int stripBottom = kVemoStringDigitStripY + kVemoStringDigitHeight;
  for (int id = 0; id < kVemoStringGlyphCount; ++id) {
    SCOPED_TRACE(testing::Message() << "glyph " << id << " '" << kVemoStringGlyphChars[id] << "'");
    VemoStringGlyphRect g;
    ASSERT_TRUE(VemoString_GLYPH_Get(data_.data(), Size(), id, &g));
    EXPECT_GT(g.width, 0);
    EXPECT_GT(g.height, 0);
    // An assert and not an expectation, because InkIn below would read outside the pixels for a
    // rectangle that leaves the picture.
    ASSERT_TRUE(g.x >= 0 && g.y >= 0 && g.x + g.width <= font_.width &&
                g.y + g.height <= font_.height)
        << g.x << "," << g.y << " " << g.width << "x" << g.height;
    // The strip starts at the left edge of the picture and x is known not to be negative, so the
    // left side needs no test of its own.
    const bool overlapsStrip = g.x < stripRight && g.y < stripBottom &&
                               g.y + g.height > kVemoStringDigitStripY;
    EXPECT_FALSE(overlapsStrip);
    const int ink = font_.InkIn(g.x, g.y, g.width, g.height);
    // The space must be blank: ink under it would mean its rectangle cuts into another glyph.
    // Every other character has to show at least one opaque pixel.
    if (kVemoStringGlyphChars[id] == ' ')
      EXPECT_EQ(ink, 0);
    else
      EXPECT_GT(ink, 0);
  }
}

TEST_F(TextDataAsset, EveryDigitCellOfTheStripCarriesInk) {
  // The whole strip has to fit in the picture before its cells are read.
  ASSERT_GE(font_.width, kVemoStringDigitWidth * kVemoStringDigitCount);
  ASSERT_GE(font_.height, kVemoStringDigitStripY + kVemoStringDigitHeight);
  for (int d = 0; d < kVemoStringDigitCount; ++d)
    EXPECT_GT(font_.InkIn(kVemoStringDigitWidth * d, kVemoStringDigitStripY,
                          kVemoStringDigitWidth, kVemoStringDigitHeight),
              0)
        << d;
}

// The second font picture is the same set of glyphs in dark ink: same size, same cells.
TEST_F(TextDataAsset, DarkFontPictureSharesTheLayout) {
  const Picture dark = LoadPicture("trum_text_002.png");
  ASSERT_NE(dark.pixels, nullptr) << "trum_text_002.png: " << stbi_failure_reason();
  EXPECT_EQ(dark.width, font_.width);
  EXPECT_EQ(dark.height, font_.height);
  VemoStringGlyphRect g;
  // The rectangle comes from the data checked against the first picture, so ink under 'W' shows
  // that the dark picture has something in that cell too.
  ASSERT_TRUE(VemoString_GLYPH_Get(data_.data(), Size(), VemoString_GLYPH_GetID('W'), &g));
  EXPECT_GT(dark.InkIn(g.x, g.y, g.width, g.height), 0);
}

}  // namespace
