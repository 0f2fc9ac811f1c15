// The core textured quad, read back from rendered frames: texture coordinates of the source
// rectangle (counted from the picture's top row), the upright corner order, the flips, and
// the shorthand forms' destination rectangles.
#include <functional>

#include "drawing_fixture.h"

namespace drawing_test {
namespace {

constexpr char kQuadPicture[] = "quad_quadrants.png";  // 4 x 4, quadrants of 2 x 2
// The size must be even and match the cases: with 4, each quadrant is 2 x 2 texels, and the source
// rectangles below cut at texel 2.
constexpr int kQuadSize = 4;

// Engine rectangle (origin bottom left) of the quad, and where it lands on screen.
constexpr float kEngineX = 100.0f;
constexpr float kEngineY = 100.0f;
constexpr float kSide = 40.0f;
// The frame counts y down from the top and the engine counts it up from the bottom, so the top
// edge is 320 - 100 - 40 = 180. The literals repeat kEngineX, kEngineY and kSide; change them
// together.
const Box kScreenBox{100, gltest::kFrameHeight - 100 - 40, 40, 40};

class TextureQuadTest : public DrawingTest {
 protected:
  // The picture has to be written before Add asks for it by name, and the base SetUp comes first
  // because ctx is used right after it.
  void SetUp() override {
    DrawingTest::SetUp();
    ASSERT_TRUE(ctx->WritePicture(kQuadPicture, Quadrants(kQuadSize, kQuadSize)));
    texture = Textures()->Add(kQuadPicture);
    ASSERT_TRUE(texture->Loaded());
    texture->Attribute_AntiAlias_Set(false);  // crisp, so every pixel is one texel's colour
  }
  ZrCCTexture2D* texture = nullptr;
};

// One draw of the quad at the fixed rectangle: the source rectangle in texels, y counted from the
// picture's top row, the two flips, and the colour expected in each quarter of the screen box.
struct QuadCase {
  const char* name;
  float sx, sy, sw, sh;
  bool flipX, flipY;
  Rgba topLeft, topRight, bottomLeft, bottomRight;  // on screen
};
// GoogleTest finds this overload by argument type and prints the case's name in a failure.
void PrintTo(const QuadCase& c, std::ostream* out) { *out << c.name; }


class QuadOrientationTest : public TextureQuadTest, public ::testing::WithParamInterface<QuadCase> {};

TEST_P(QuadOrientationTest, SourceRectangleAndFlipsLandAsDrawn) {
  const QuadCase& c = GetParam();
  texture->Draw(kEngineX, kEngineY, kSide, kSide, c.sx, c.sy, c.sw, c.sh, c.flipX, c.flipY);
  const Picture frame = Frame();
  // The box is checked apart from the colours: a quad that landed elsewhere would otherwise show
  // only as wrong quarters.
  EXPECT_EQ(DrawnBox(frame), kScreenBox);
  const Quarters q = QuartersOf(frame, kScreenBox);
  ExpectNear(q.topLeft, c.topLeft, "top left");
  ExpectNear(q.topRight, c.topRight, "top right");
  ExpectNear(q.bottomLeft, c.bottomLeft, "bottom left");
  ExpectNear(q.bottomRight, c.bottomRight, "bottom right");
}

// The upright picture reads red, green over blue, white, and each case follows from that.
// TopRowsFirst takes texels (0, 0) to (2, 2) and must be all red; counted from the bottom row it
// would be blue. BottomHalf stretches rows 2 and 3 over the whole box, so its upper and lower
// quarters match.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadOrientationTest,
    ::testing::Values(
        QuadCase{"Upright", 0, 0, 4, 4, false, false, kRed, kGreen, kBlue, kWhite},
        QuadCase{"FlipX", 0, 0, 4, 4, true, false, kGreen, kRed, kWhite, kBlue},
        QuadCase{"FlipY", 0, 0, 4, 4, false, true, kBlue, kWhite, kRed, kGreen},
        QuadCase{"BothFlipsTurnHalfway", 0, 0, 4, 4, true, true, kWhite, kBlue, kGreen, kRed},
        QuadCase{"TopRowsFirst", 0, 0, 2, 2, false, false, kRed, kRed, kRed, kRed},
        QuadCase{"BottomHalf", 0, 2, 4, 2, false, false, kBlue, kWhite, kBlue, kWhite},
        QuadCase{"RightColumnStretched", 2, 0, 2, 4, false, false, kGreen, kGreen, kWhite, kWhite},
        QuadCase{"BottomRightFlipped", 2, 2, 2, 2, true, true, kWhite, kWhite, kWhite, kWhite}),
    [](const ::testing::TestParamInfo<QuadCase>& info) { return std::string(info.param.name); });

// The call is kept as a function because each shorthand form takes different arguments. One
// quarter's colour is enough to tell a flip, as the four quadrants all differ.
struct ShorthandCase {
  const char* name;
  std::function<void(ZrCCTexture2D*)> draw;
  Box screen;
  Rgba topLeft;  // colour at the top-left quarter of the screen box
};
void PrintTo(const ShorthandCase& c, std::ostream* out) { *out << c.name; }


class QuadShorthandTest : public TextureQuadTest, public ::testing::WithParamInterface<ShorthandCase> {};

TEST_P(QuadShorthandTest, CoversItsDestination) {
  GetParam().draw(texture);
  const Picture frame = Frame();
  EXPECT_EQ(DrawnBox(frame), GetParam().screen);
  ExpectNear(QuartersOf(frame, GetParam().screen).topLeft, GetParam().topLeft, "top left");
}

// Screen y of an engine rectangle: 320 - y - h.
INSTANTIATE_TEST_SUITE_P(
    Forms, QuadShorthandTest,
    ::testing::Values(
        ShorthandCase{"WholeStretched", [](ZrCCTexture2D* t) { t->Draw(10, 20, 30, 40); },
                      Box{10, 260, 30, 40}, kRed},
        ShorthandCase{"WholeFlipped", [](ZrCCTexture2D* t) { t->Draw(10, 20, 30, 40, true, false); },
                      Box{10, 260, 30, 40}, kGreen},
        ShorthandCase{"AtPixelSize", [](ZrCCTexture2D* t) { t->DrawAtPosition(50, 0); },
                      Box{50, 316, 4, 4}, kRed},
        ShorthandCase{"AtPositionFlipped", [](ZrCCTexture2D* t) { t->DrawAtPosition(50, 0, false, true); },
                      Box{50, 316, 4, 4}, kBlue},
        ShorthandCase{"AtPositionScaled", [](ZrCCTexture2D* t) { t->DrawAtPosition(50, 0, 5.0f); },
                      Box{50, 300, 20, 20}, kRed},
        ShorthandCase{"InRect", [](ZrCCTexture2D* t) { t->DrawInRect(ZrTemplateRect<float>(0, 0, 16, 8)); },
                      Box{0, 312, 16, 8}, kRed},
        ShorthandCase{"InRectSource",
                      [](ZrCCTexture2D* t) {
                        // Source y 2 is the lower half of the picture, so texels (0, 2) to (2, 4)
                        // are the blue quadrant.
                        t->DrawInRect(ZrTemplateRect<float>(0, 0, 16, 8), ZrTemplateRect<float>(0, 2, 2, 2));
                      },
                      Box{0, 312, 16, 8}, kBlue},
        ShorthandCase{"InIntRect", [](ZrCCTexture2D* t) { t->DrawInRect(ZrTemplateRect<int>(200, 100, 8, 12)); },
                      Box{200, 208, 8, 12}, kRed},
        ShorthandCase{"InPointAndSize",
                      [](ZrCCTexture2D* t) {
                        // Top edge on screen: 320 - 300 - 16 = 4.
                        t->DrawInRect(ZrTemplatePoint2D<int>(300, 300), ZrTemplateSize2D<int>(12, 16));
                      },
                      Box{300, 4, 12, 16}, kRed}),
    [](const ::testing::TestParamInfo<ShorthandCase>& info) { return std::string(info.param.name); });

TEST_F(TextureQuadTest, CornerColourTintsAndFadesThePicture) {
  texture->Set_RGBColor(0.0f, 1.0f, 0.0f);
  texture->Draw(kEngineX, kEngineY, kSide, kSide);
  // The colour stays set on the texture between draws. Without white here the second quad would
  // still be tinted, and its white quarter would come out half green instead of grey.
  texture->Set_RGBColor(1.0f, 1.0f, 1.0f);
  texture->Set_AlphaColor(0.5f);
  // Drawn directly to the right of the first, from x 140, so one frame holds both results without
  // overlap.
  texture->Draw(kEngineX + kSide, kEngineY, kSide, kSide);
  const Picture frame = Frame();
  const Quarters tinted = QuartersOf(frame, kScreenBox);
  ExpectNear(tinted.topLeft, kBlack, "red without red");
  ExpectNear(tinted.bottomRight, kGreen, "white keeping only green");
  const Quarters faded = QuartersOf(frame, Box{kScreenBox.x + 40, kScreenBox.y, 40, 40});
  // White at alpha 0.5 over black is 255 x 0.5 = 127.5, hence a near comparison with 128.
  ExpectNear(faded.bottomRight, Rgba{128, 128, 128, 255}, "white at half alpha");
}

}  // namespace
}  // namespace drawing_test
