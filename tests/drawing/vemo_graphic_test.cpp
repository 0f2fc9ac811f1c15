// Drawing by image identifier in screen coordinates (origin top left): each draw form's
// destination, source and mirroring, the fade alpha, the screen clip, fills and lines, sizes
// and the release of all pictures.
#include <functional>

#include "drawing_fixture.h"

namespace drawing_test {
namespace {

// Only the name of this first picture matters less than its size: it fills the frame, so any pixel
// a clip, a fade or an offset leaves out will show.
constexpr int kBackgroundId = 43;  // mg_bg_000.png, a full-screen background
constexpr int kSpriteId = 91;      // 10 x 10 quadrant picture
constexpr int kTallId = 92;        // 30 x 40, one colour
constexpr int kSpriteSize = 10;
constexpr Rgba kBackgroundColour{40, 90, 160, 255};
constexpr Rgba kTallColour{200, 120, 30, 255};

// Each test gets the three pictures written afresh, so a test may rewrite one of them. It must do
// so before anything draws or measures that picture, because the registry loads a file name once
// and would go on showing the old pixels.
class VemoGraphicTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    WriteImage(kBackgroundId, Picture(gltest::kFrameWidth, gltest::kFrameHeight, kBackgroundColour));
    // The quadrants are 5 x 5 each: red top left, green top right, blue bottom left, white bottom
    // right. Four different colours make every mirroring and every clipped part recognisable.
    WriteImage(kSpriteId, Quadrants(kSpriteSize, kSpriteSize));
    WriteImage(kTallId, Picture(30, 40, kTallColour));
  }
};

TEST(VemoGraphicTable, NamesEveryIdentifierFrom1To580) {
  EXPECT_EQ(VemoGraphic_GetImageFileName(0), nullptr);
  EXPECT_EQ(VemoGraphic_GetImageFileName(581), nullptr);
  EXPECT_EQ(VemoGraphic_GetImageFileName(-1), nullptr);
  // The loop runs over the whole table, entries outside the valid range included, because each
  // entry's position has to equal its identifier.
  for (int id = 0; id < kVemoGraphicImageTableSize; ++id) {
    EXPECT_EQ(kVemoGraphicImageTable[id].id, id);
    // The name is null outside the valid range, and a std::string must not be built from a null
    // pointer.
    if (id < kVemoGraphicFirstImageId || id > kVemoGraphicLastImageId) continue;
    const std::string file = VemoGraphic_GetImageFileName(id);
    EXPECT_GT(file.size(), 4u);
    EXPECT_EQ(file.substr(file.size() - 4), ".png") << id;
  }
  // Landmarks at the ends of the runs.
  EXPECT_STREQ(VemoGraphic_GetImageFileName(1), "logo.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(2), "trum_text_001.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(11), "trum_button_animation_001.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(90), "mg_stamp_bad.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(91), "mg_001_birdshot_bg.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(180), "mg_011_wolf_wolf_kill_2.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(470), "mg_055_flyman_fly.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(471), "mg_001_birdshot_howtoplay.png");
  // The identifier does not follow from the number in the name: 476 lies five after 471 but holds
  // 005, not 006. Such names have to be looked up in the table.
  EXPECT_STREQ(VemoGraphic_GetImageFileName(476), "mg_005_archery_howtoplay.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(525), "mg_055_flyman_howtoplay.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(526), "mg_001_birdshot_howtoplay_k.png");
  EXPECT_STREQ(VemoGraphic_GetImageFileName(580), "mg_055_flyman_howtoplay_k.png");
}

TEST_F(VemoGraphicTest, AFullScreenBackgroundCoversTheScreen) {
  VemoGraphic_DrawImageID(kBackgroundId, 0, 0);
  const Picture frame = Frame();
  EXPECT_EQ(ColourBox(frame, kBackgroundColour), (Box{0, 0, 480, 320}));
  // The box of a colour only gives its outer edges and could have holes. Taking the background
  // colour as the reference finds any pixel that differs from it.
  EXPECT_EQ(DrawnBox(frame, kBackgroundColour), Box{}) << "every pixel is the background";
}

TEST_F(VemoGraphicTest, AnImageBelowTheBottomEdgeIsCutThere) {
  VemoGraphic_DrawImageID(kTallId, 50, 300);  // 40 high: 20 points below the screen
  // Rows 300 to 319 are left of the picture, hence a height of 20 at an unchanged top.
  EXPECT_EQ(DrawnBox(Frame()), (Box{50, 300, 30, 20}));
}

// One drawing call and what it must leave on the screen. The call is stored as a function because
// the draw forms take different arguments; it runs inside the test body, after the pictures have
// been written.
struct FormCase {
  const char* name;
  std::function<void()> draw;
  Box screen;  // empty: nothing drawn
  Rgba topLeft, topRight, bottomLeft, bottomRight;
};
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }


class VemoGraphicFormTest : public VemoGraphicTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(VemoGraphicFormTest, DrawsItsSourceIntoItsDestination) {
  const FormCase& c = GetParam();
  c.draw();
  const Picture frame = Frame();
  // A wrong box ends the test here, since the quarters are sampled inside the expected box and
  // would only add misleading colour failures.
  ASSERT_EQ(DrawnBox(frame), c.screen);
  // An empty box has no quarters to sample.
  if (c.screen.w == 0) return;
  const Quarters q = QuartersOf(frame, c.screen);
  ExpectNear(q.topLeft, c.topLeft, "top left");
  ExpectNear(q.topRight, c.topRight, "top right");
  ExpectNear(q.bottomLeft, c.bottomLeft, "bottom left");
  ExpectNear(q.bottomRight, c.bottomRight, "bottom right");
}

const Box kNothing{};

// Clipped parts land at the given position, not at their offset in the picture: the right column,
// source x 5 to 9, starts at screen x 100. Zoom multiplies the clipped size, so 10 x 5 becomes 20
// x 10. Mirroring stays within the clipped part: the top row, red then green, turns into green
// then red, and the left column, red over blue, into blue over red.
INSTANTIATE_TEST_SUITE_P(
    Forms, VemoGraphicFormTest,
    ::testing::Values(
        FormCase{"Whole", [] { VemoGraphic_DrawImageID(kSpriteId, 100, 100); }, Box{100, 100, 10, 10},
                 kRed, kGreen, kBlue, kWhite},
        FormCase{"ZoomTwiceKeepsTheTopLeft", [] { VemoGraphic_DrawImageIDZoom(kSpriteId, 100, 100, 2, 2); },
                 Box{100, 100, 20, 20}, kRed, kGreen, kBlue, kWhite},
        FormCase{"ZoomWide", [] { VemoGraphic_DrawImageIDZoom(kSpriteId, 100, 100, 3, 1); },
                 Box{100, 100, 30, 10}, kRed, kGreen, kBlue, kWhite},
        FormCase{"MirrorMode0LeftRight", [] { VemoGraphic_DrawImageIDReversion(kSpriteId, 100, 100, 0); },
                 Box{100, 100, 10, 10}, kGreen, kRed, kWhite, kBlue},
        FormCase{"MirrorMode1TopBottom", [] { VemoGraphic_DrawImageIDReversion(kSpriteId, 100, 100, 1); },
                 Box{100, 100, 10, 10}, kBlue, kWhite, kRed, kGreen},
        FormCase{"MirrorMode2DrawsNothing", [] { VemoGraphic_DrawImageIDReversion(kSpriteId, 100, 100, 2); },
                 kNothing, {}, {}, {}, {}},
        FormCase{"ClipRightColumn", [] { VemoGraphic_DrawImageIDClip(kSpriteId, 100, 100, 5, 0, 5, 10); },
                 Box{100, 100, 5, 10}, kGreen, kGreen, kWhite, kWhite},
        FormCase{"ClipZoomBottomRow",
                 [] { VemoGraphic_DrawImageIDClipZoom(kSpriteId, 100, 100, 0, 5, 10, 5, 2, 2); },
                 Box{100, 100, 20, 10}, kBlue, kWhite, kBlue, kWhite},
        FormCase{"ClipMirrorMode0",
                 [] { VemoGraphic_DrawImageIDClipReversion(kSpriteId, 100, 100, 0, 0, 10, 5, 0); },
                 Box{100, 100, 10, 5}, kGreen, kRed, kGreen, kRed},
        FormCase{"ClipMirrorMode1",
                 [] { VemoGraphic_DrawImageIDClipReversion(kSpriteId, 100, 100, 0, 0, 5, 10, 1); },
                 Box{100, 100, 5, 10}, kBlue, kBlue, kRed, kRed},
        FormCase{"ClipMirrorMode2DrawsNothing",
                 [] { VemoGraphic_DrawImageIDClipReversion(kSpriteId, 100, 100, 0, 0, 5, 10, 2); },
                 kNothing, {}, {}, {}, {}},
        FormCase{"Identifier0DrawsNothing", [] { VemoGraphic_DrawImageID(0, 0, 0); }, kNothing, {}, {}, {}, {}},
        FormCase{"Identifier581DrawsNothing", [] { VemoGraphic_DrawImageIDZoom(581, 0, 0, 2, 2); }, kNothing,
                 {}, {}, {}, {}}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// Three different calls use 600 and two use -3, yet one line is expected for each, so the report
// is kept per identifier and not per function.
TEST_F(VemoGraphicTest, AnIdentifierOutsideTheTableIsReportedOnce) {
  VemoGraphic_DrawImageID(600, 0, 0);
  VemoGraphic_DrawImageIDClip(600, 0, 0, 0, 0, 5, 5);
  EXPECT_EQ(VemoGraphic_GetImageWidth(600), 0);
  VemoGraphic_DrawImageID(-3, 0, 0);
  VemoGraphic_DrawImageIDZoom(-3, 0, 0, 2, 2);
  const std::vector<std::string> lines = TakeLog();
  EXPECT_EQ(CountLinesWith(lines, "identifier 600"), 1);
  EXPECT_EQ(CountLinesWith(lines, "identifier -3"), 1);
  // An identifier without a name leaves no entry behind, unlike a named file that is missing,
  // which gets an empty one.
  EXPECT_EQ(Textures()->Count(), 0);
}

TEST_F(VemoGraphicTest, AlphaFadesEveryDrawWhileSetAndLeavesTheTextureOpaque) {
  // White over the black frame makes the pixel value read directly as the alpha: 255 x 0.5 =
  // 127.5, about 128.
  WriteImage(kTallId, Picture(30, 40, kWhite));
  VemoGraphic_Alpha_Set(0.5);
  VemoGraphic_DrawImageID(kTallId, 0, 0);
  // The second draw shows that the fade does not build up: half of a half would give about 64.
  VemoGraphic_DrawImageID(kTallId, 100, 0);
  // This is checked while the fade is still set, so the texture's own alpha has to be back after
  // each draw and not just after the reset.
  EXPECT_FLOAT_EQ(Textures()->Get(VemoGraphic_GetImageFileName(kTallId))->AlphaColor(), 1.0f);
  VemoGraphic_Alpha_Reset();
  VemoGraphic_DrawImageID(kTallId, 200, 0);
  const Picture frame = Frame();
  ExpectNear(frame.At(15, 20), Rgba{128, 128, 128, 255}, "first draw at half");
  ExpectNear(frame.At(115, 20), Rgba{128, 128, 128, 255}, "second draw at half");
  ExpectNear(frame.At(215, 20), kWhite, "after the reset");
}

TEST_F(VemoGraphicTest, AlphaOfOneOrMoreLeavesTheTexturesOwnAlpha) {
  WriteImage(kTallId, Picture(30, 40, kWhite));
  // Nothing has drawn this picture yet, so setting its alpha by name has to load it.
  Textures()->Set_AlphaColor(VemoGraphic_GetImageFileName(kTallId), 0.25f);
  // One or more means no fade at all. Were 1.0 written into the texture, the pixel would be 255
  // and not 255 x 0.25, about 64.
  VemoGraphic_Alpha_Set(1.0);
  VemoGraphic_DrawImageID(kTallId, 0, 0);
  VemoGraphic_Alpha_Set(1.5);
  VemoGraphic_DrawImageID(kTallId, 100, 0);
  const Picture frame = Frame();
  ExpectNear(frame.At(15, 20), Rgba{64, 64, 64, 255}, "alpha 1.0");
  ExpectNear(frame.At(115, 20), Rgba{64, 64, 64, 255}, "alpha 1.5");
}

// The alpha outlives a single draw, so the tests that set none themselves depend on the base
// fixture for an opaque start.
TEST_F(VemoGraphicTest, TheAlphaStartsAtZeroSoNothingShowsBeforeAScreenSetsIt) {
  // A fresh process has alpha 0.0; this is the same state set by hand.
  VemoGraphic_Alpha_Set(0.0);
  VemoGraphic_DrawImageID(kBackgroundId, 0, 0);
  EXPECT_EQ(DrawnBox(Frame()), Box{});
}

TEST_F(VemoGraphicTest, ASecondClipReplacesTheFirstAndResetLiftsIt) {
  // The two clips do not overlap: an intersection would show nothing and a union would give a
  // larger box than the second clip alone.
  VemoGraphic_SetScreenClip(10, 20, 100, 50);
  VemoGraphic_SetScreenClip(200, 100, 50, 40);
  VemoGraphic_DrawImageID(kBackgroundId, 0, 0);
  VemoGraphic_ResetScreenClip();
  EXPECT_EQ(DrawnBox(Frame()), (Box{200, 100, 50, 40}));
  // This picture lies outside both clips, so it appears whole only if the reset lifted them. It is
  // found by its colour because the clipped background is still in the frame.
  VemoGraphic_DrawImageID(kTallId, 400, 250);
  EXPECT_EQ(ColourBox(Frame(), kTallColour), (Box{400, 250, 30, 40}));
}

TEST_F(VemoGraphicTest, AClipAlsoLimitsFills) {
  VemoGraphic_SetScreenClip(0, 0, 20, 10);
  VemoGraphic_SetColor(1, 1, 1, 1);
  VemoGraphic_FillRect(0, 0, 480, 320);
  VemoGraphic_ResetScreenClip();
  EXPECT_EQ(DrawnBox(Frame()), (Box{0, 0, 20, 10}));
}

TEST_F(VemoGraphicTest, FillsLieAtTheirTopLeftCornerAndBlend) {
  VemoGraphic_SetColor(1, 0, 0, 1);
  VemoGraphic_FillRect(10, 20, 30, 40);
  EXPECT_EQ(DrawnBox(Frame()), (Box{10, 20, 30, 40}));
  // A new white frame removes the red rectangle and gives the half-black fill something to dim:
  // 255 x 0.5 is about 128.
  ctx->BeginFrame(kWhite);
  VemoGraphic_SetColor(0, 0, 0, 0.5f);
  VemoGraphic_FillRect(0, 0, 480, 320);
  ExpectNear(Frame().At(240, 160), Rgba{128, 128, 128, 255}, "white dimmed by half-black");
}

class VemoGraphicLineTest : public VemoGraphicTest, public ::testing::WithParamInterface<int> {};

// The row must be exact, as a line placed on the border between two pixel rows could fall on
// either. The ends have one column of play, because rasterizers differ in whether they fill a
// line's end pixels.
TEST_P(VemoGraphicLineTest, AHorizontalLineLiesOnTheRowOfItsY) {
  const int row = GetParam();
  VemoGraphic_SetColor(1, 1, 1, 1);
  VemoGraphic_DrawLine(0, static_cast<float>(row), 479, static_cast<float>(row));
  const Box line = DrawnBox(Frame());
  EXPECT_EQ(line.y, row);
  EXPECT_EQ(line.h, 1);
  EXPECT_LE(line.x, 1);
  EXPECT_GE(line.w, 478);
}

// The first and last screen rows are where an error of one in turning the y axis would push the
// line off the screen.
INSTANTIATE_TEST_SUITE_P(Rows, VemoGraphicLineTest, ::testing::Values(0, 100, 319));

TEST_F(VemoGraphicTest, SizesLoadThePictureAndFreeingEmptiesTheRegistry) {
  EXPECT_EQ(Textures()->Count(), 0);
  EXPECT_EQ(VemoGraphic_GetImageWidth(kTallId), 30);
  EXPECT_EQ(VemoGraphic_GetImageHeight(kTallId), 40);
  // Width and height were both asked for, and both use the one entry that the first question
  // loaded.
  EXPECT_EQ(Textures()->Count(), 1);
  VemoGraphic_DrawImageID(kSpriteId, 0, 0);
  EXPECT_EQ(Textures()->Count(), 2);
  VemoGraphic_FreeAllImgFromResourceStock();
  EXPECT_EQ(Textures()->Count(), 0);
  // Drawing after the release loads the picture again, which gives the second release function
  // something to empty.
  VemoGraphic_DrawImageID(kSpriteId, 0, 0);
  VemoGraphic_FreeResourceStock();
  EXPECT_EQ(Textures()->Count(), 0);
  EXPECT_EQ(VemoGraphic_GetImageWidth(0), 0);
}

}  // namespace
}  // namespace drawing_test
