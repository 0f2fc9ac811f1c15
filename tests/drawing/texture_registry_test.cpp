// The texture registry: one load per file name until it is emptied, a reload starts from a
// plain opaque texture with the registry's filtering, and a missing or broken file gives an
// entry that draws nothing, reported once.
#include <zlib.h>


#include "drawing_fixture.h"
#include "engine/image.h"

namespace drawing_test {
namespace {

constexpr char kPictureA[] = "registry_a.png";
constexpr char kPictureB[] = "registry_b.png";

class TextureRegistryTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ASSERT_TRUE(ctx->WritePicture(kPictureA, Quadrants(2, 2)));
    ASSERT_TRUE(ctx->WritePicture(kPictureB, Picture(3, 5, kGreen)));
  }
};

TEST_F(TextureRegistryTest, EachNameIsLoadedOnceUntilTheRegistryIsEmptied) {
  EXPECT_EQ(Textures()->Count(), 0);
  EXPECT_EQ(Textures()->Get(kPictureA), nullptr);
  ZrCCTexture2D* a = Textures()->Add(kPictureA);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Textures()->Add(kPictureA), a);
  Textures()->Draw(kPictureA, 0.0f, 0.0f, 2.0f, 2.0f);
  Textures()->DrawAtPosition(kPictureA, 10.0f, 10.0f);
  EXPECT_EQ(Textures()->Count(), 1);
  EXPECT_EQ(Textures()->Get(kPictureA), a);
  EXPECT_EQ(a->Width(), 2u);
  EXPECT_EQ(a->Height(), 2u);

  ZrCCTexture2D* b = Textures()->Add(kPictureB);
  EXPECT_NE(b, a);
  EXPECT_EQ(b->Width(), 3u);
  EXPECT_EQ(b->Height(), 5u);
  EXPECT_EQ(Textures()->Count(), 2);
  EXPECT_EQ(Textures()->Get(kPictureA), a);

  Textures()->Remove();
  EXPECT_EQ(Textures()->Count(), 0);
  EXPECT_EQ(Textures()->Get(kPictureA), nullptr);
  EXPECT_EQ(Textures()->Get(kPictureB), nullptr);
}

TEST_F(TextureRegistryTest, RemovingByNameTakesOnlyThatTexture) {
  Textures()->Add(kPictureA);
  ZrCCTexture2D* b = Textures()->Add(kPictureB);
  Textures()->Remove("registry_unknown.png");
  EXPECT_EQ(Textures()->Count(), 2);
  Textures()->Remove(kPictureA);
  EXPECT_EQ(Textures()->Count(), 1);
  EXPECT_EQ(Textures()->Get(kPictureA), nullptr);
  EXPECT_EQ(Textures()->Get(kPictureB), b);
  EXPECT_EQ(Textures()->Add(kPictureA)->Width(), 2u);  // loads again
  EXPECT_EQ(Textures()->Count(), 2);
}

// The 2 x 2 quadrant picture stretched over 40 x 40 at screen (0, 0): with smooth filtering
// the pixel just above and left of the centre mixes the four colours, with crisp filtering it
// is the top-left red.
constexpr float kStretched = 40.0f;
constexpr float kStretchedEngineY = gltest::kFrameHeight - kStretched;  // top of the screen
constexpr int kNearCentre = 19;
constexpr int kInsideTopLeft = 5;

TEST_F(TextureRegistryTest, AReloadStartsOpaqueUntintedAndSmoothAgain) {
  ZrCCTexture2D* a = Textures()->Add(kPictureA);
  a->Attribute_AntiAlias_Set(false);
  Textures()->Set_RGBColor(kPictureA, 0.0f, 1.0f, 1.0f);  // the red quadrant turns black
  Textures()->Set_AlphaColor(kPictureA, 0.5f);
  ctx->BeginFrame(kWhite);
  Textures()->Draw(kPictureA, 0.0f, kStretchedEngineY, kStretched, kStretched);
  Picture before = Frame();
  // Red tinted to black at half alpha over white: mid grey; crisp at the centre too.
  ExpectNear(before.At(kInsideTopLeft, kInsideTopLeft), Rgba{128, 128, 128, 255}, "tinted corner");
  ExpectNear(before.At(kNearCentre, kNearCentre), Rgba{128, 128, 128, 255}, "crisp centre");

  Textures()->Remove();
  ctx->BeginFrame(kWhite);
  Textures()->Draw(kPictureA, 0.0f, kStretchedEngineY, kStretched, kStretched);
  Picture after = Frame();
  ExpectNear(after.At(kInsideTopLeft, kInsideTopLeft), kRed, "reloaded corner");
  const Rgba centre = after.At(kNearCentre, kNearCentre);
  EXPECT_FALSE(gltest::NearRgb(centre, kRed, 20)) << "smooth centre " << gltest::ToString(centre);
  EXPECT_GT(centre.g, 20) << "the green quadrant bleeds in";
}

struct BrokenFileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;  // empty: the file does not exist
};
void PrintTo(const BrokenFileCase& c, std::ostream* out) { *out << c.name; }


class BrokenFileTest : public DrawingTest, public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(BrokenFileTest, GivesAnEntryThatDrawsNothingAndIsReportedOnce) {
  const BrokenFileCase& c = GetParam();
  if (!c.bytes.empty()) {
    ASSERT_TRUE(ctx->WriteFile(c.name, c.bytes));
  }

  ZrCCTexture2D* entry = Textures()->Add(c.name);
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->Loaded());
  EXPECT_EQ(entry->Width(), 0u);
  EXPECT_EQ(Textures()->Count(), 1);
  EXPECT_EQ(Textures()->Add(c.name), entry);  // not looked for again
  Textures()->Draw(c.name, 0.0f, 0.0f, 480.0f, 320.0f);
  Textures()->DrawAtPosition(c.name, 10.0f, 10.0f, 4.0f);
  Textures()->Remove();
  Textures()->Draw(c.name, 0.0f, 0.0f, 480.0f, 320.0f);
  EXPECT_EQ(DrawnBox(Frame()), Box{});
  EXPECT_EQ(CountLinesWith(TakeLog(), c.name), 1);
}

std::vector<std::uint8_t> TruncatedPng() {
  // The eight-byte PNG signature and the start of a header chunk, then nothing.
  return {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0};
}

// A real, whole PNG of side x side black pixels (the rows deflated as they are made, so the
// file stays small however large the picture).
std::vector<std::uint8_t> BlackSquarePng(std::uint32_t side) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  const auto chunk = [&](const char* type, const std::vector<std::uint8_t>& body) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(body.size() >> shift));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    const uLong crc = crc32(0L, typed.data(), static_cast<uInt>(typed.size()));
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(crc >> shift));
  };
  std::vector<std::uint8_t> header;
  for (std::uint32_t v : {side, side})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<std::uint8_t>(v >> shift));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  chunk("IHDR", header);
  z_stream z{};
  deflateInit(&z, Z_BEST_SPEED);
  const std::vector<std::uint8_t> row(1 + 3 * static_cast<size_t>(side), 0);  // filter 0, black pixels
  std::vector<std::uint8_t> data;
  std::vector<std::uint8_t> buffer(1 << 16);
  for (std::uint32_t y = 0; y <= side; ++y) {
    const bool last = y == side;
    z.next_in = const_cast<Bytef*>(row.data());
    z.avail_in = last ? 0 : static_cast<uInt>(row.size());
    do {
      z.next_out = buffer.data();
      z.avail_out = static_cast<uInt>(buffer.size());
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      data.insert(data.end(), buffer.data(), buffer.data() + (buffer.size() - z.avail_out));
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  chunk("IDAT", data);
  chunk("IEND", {});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest,
                         ::testing::Values(BrokenFileCase{"registry_missing.png", {}},
                                           BrokenFileCase{"registry_text.png", {'n', 'o', 't', ' ', 'a'}},
                                           BrokenFileCase{"registry_truncated.png", TruncatedPng()},
                                           // Larger than any picture may be: refused before decoding.
                                           BrokenFileCase{"registry_huge.png", BlackSquarePng(engine::kLargestPictureSide + 904)}),
                         [](const ::testing::TestParamInfo<BrokenFileCase>& info) {
                           const std::string file = info.param.name;  // registry_<what>.png
                           const std::size_t start = file.find('_') + 1;
                           return file.substr(start, file.find('.') - start);
                         });

}  // namespace
}  // namespace drawing_test
