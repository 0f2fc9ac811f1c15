// Pictures of the 2x package: a texture made from one reports its size in design points, so the
// same draw (whole, source rectangle, zoom, mirror, screen clip) lands on the same screen pixels
// with the same colours as the 1x picture of that name.
#include <functional>
#include <string>

#include "drawing_fixture.h"
#include "engine/file_utils.h"
#include "engine/texture.h"

namespace drawing_test {
namespace {

constexpr int kSpriteId = 91;  // a 10 x 10 point quadrant picture
constexpr int kSpritePoints = 10;
constexpr unsigned kDensity = engine::kHighDensityPixelsPerPoint;
constexpr const char* k2xFolder = "density-2x";

class PictureDensityTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    WriteImage(kSpriteId, Quadrants(kSpritePoints, kSpritePoints));
    ASSERT_TRUE(engine::MakeDirectories(PackageDir2x()));
    const std::string file = VemoGraphic_GetImageFileName(kSpriteId);
    ASSERT_TRUE(ctx->WritePicture(std::string(k2xFolder) + "/" + file,
                                  Quadrants(kSpritePoints * kDensity, kSpritePoints * kDensity)));
  }
  void TearDown() override { UsePackage(1); }

  std::string PackageDir2x() const { return ctx->packageDir() + "/" + k2xFolder; }

  // The package of this density from now on, with no texture of the other left.
  void UsePackage(unsigned density) {
    VemoGraphic_FreeAllImgFromResourceStock();
    engine::FileUtils::shared()->setPackageDirectory(density == 1 ? ctx->packageDir() : PackageDir2x(), density);
  }

  // The frame after one draw with the package of this density.
  Picture DrawnWith(unsigned density, const std::function<void()>& draw) {
    UsePackage(density);
    ctx->BeginFrame(kBlack);
    draw();
    VemoGraphic_ResetScreenClip();
    return Frame();
  }
};

TEST_F(PictureDensityTest, A2xTextureReportsItsSizeInDesignPoints) {
  UsePackage(kDensity);
  ZrCCTexture2D* texture = Textures()->Add(VemoGraphic_GetImageFileName(kSpriteId));
  ASSERT_NE(texture, nullptr);
  ASSERT_TRUE(texture->Loaded());
  EXPECT_EQ(texture->pixelsWide(), kSpritePoints * kDensity);
  EXPECT_EQ(texture->pixelsHigh(), kSpritePoints * kDensity);
  EXPECT_EQ(texture->Width(), static_cast<unsigned>(kSpritePoints));
  EXPECT_EQ(texture->Height(), static_cast<unsigned>(kSpritePoints));
  EXPECT_EQ(VemoGraphic_GetImageWidth(kSpriteId), kSpritePoints);
  EXPECT_EQ(VemoGraphic_GetImageHeight(kSpriteId), kSpritePoints);
}

TEST_F(PictureDensityTest, ATextureKeepsTheDensityItWasMadeWith) {
  UsePackage(kDensity);
  ZrCCTexture2D* texture = Textures()->Add(VemoGraphic_GetImageFileName(kSpriteId));
  ASSERT_NE(texture, nullptr);
  // The window switching packages later does not change a texture already made.
  engine::FileUtils::shared()->setPackageDirectory(ctx->packageDir(), 1);
  EXPECT_EQ(texture->pixelsPerPoint(), kDensity);
  EXPECT_EQ(texture->Width(), static_cast<unsigned>(kSpritePoints));
}

struct DrawCase {
  const char* name;
  std::function<void()> draw;
  Box screen;
  // One picture point on one screen pixel: every pixel matches. Enlarged, the 2x picture's
  // edges blend over half as many pixels, so only the box and the quarters are compared.
  bool oneToOne = true;
};
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class PictureDensityDrawTest : public PictureDensityTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PictureDensityDrawTest, The2xPictureDrawsWhereAndWhatThe1xOneDraws) {
  const DrawCase& c = GetParam();
  const Picture at1x = DrawnWith(1, c.draw);
  const Picture at2x = DrawnWith(kDensity, c.draw);
  ASSERT_EQ(DrawnBox(at1x), c.screen);
  ASSERT_EQ(DrawnBox(at2x), c.screen);
  const Quarters q1 = QuartersOf(at1x, c.screen);
  const Quarters q2 = QuartersOf(at2x, c.screen);
  ExpectNear(q2.topLeft, q1.topLeft, "top left");
  ExpectNear(q2.topRight, q1.topRight, "top right");
  ExpectNear(q2.bottomLeft, q1.bottomLeft, "bottom left");
  ExpectNear(q2.bottomRight, q1.bottomRight, "bottom right");
  if (!c.oneToOne) return;
  // Pixel for pixel: the quadrants' edges fall on the same screen pixels.
  int differing = 0;
  for (int y = c.screen.y; y < c.screen.y + c.screen.h; ++y)
    for (int x = c.screen.x; x < c.screen.x + c.screen.w; ++x)
      if (!gltest::NearRgb(at1x.At(x, y), at2x.At(x, y), kTolerance)) ++differing;
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PictureDensityDrawTest,
    ::testing::Values(
        DrawCase{"Whole", [] { VemoGraphic_DrawImageID(kSpriteId, 100, 100); }, Box{100, 100, 10, 10}},
        DrawCase{"SourceRightColumn", [] { VemoGraphic_DrawImageIDClip(kSpriteId, 100, 100, 5, 0, 5, 10); },
                 Box{100, 100, 5, 10}},
        DrawCase{"SourceMiddle", [] { VemoGraphic_DrawImageIDClip(kSpriteId, 60, 40, 3, 2, 6, 7); },
                 Box{60, 40, 6, 7}},
        DrawCase{"SourceBottomRowZoomed",
                 [] { VemoGraphic_DrawImageIDClipZoom(kSpriteId, 100, 100, 0, 5, 10, 5, 2, 2); },
                 Box{100, 100, 20, 10}, false},
        DrawCase{"SourceMirrored",
                 [] { VemoGraphic_DrawImageIDClipReversion(kSpriteId, 100, 100, 0, 0, 5, 10, 1); },
                 Box{100, 100, 5, 10}},
        DrawCase{"ScreenClipCutsTheSame",
                 [] {
                   VemoGraphic_SetScreenClip(103, 102, 4, 5);
                   VemoGraphic_DrawImageID(kSpriteId, 100, 100);
                 },
                 Box{103, 102, 4, 5}}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drawing_test
