// Pictures at a scale and the floor under text: a picture drawn at 2x is twice each side with
// its drawing (text too) made at that size, not enlarged; the text painter never sets text under
// 9 design points and notes every request under it; and the built 2x package holds every
// picture of the 1x one at exactly twice each side, with the other files the same.
#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "assetgen.h"
#include "package.h"
#include "style.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScale = assetgen::kHighDensityScale;

// ---- rendering at a scale ----

cairo_surface_t* Render(const assetgen::DrawFn& draw, int width, int height, int scale) {
  assetgen::PictureEntry picture;
  picture.file = "scaled.png";
  picture.width = width;
  picture.height = height;
  picture.draw = draw;
  std::string error;
  cairo_surface_t* surface = assetgen::RenderPicture(picture, &error, scale);
  EXPECT_NE(surface, nullptr) << error;
  return surface;
}

std::uint8_t AlphaAt(cairo_surface_t* s, int x, int y) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const auto argb = *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s) + 4 * x);
  return static_cast<std::uint8_t>(argb >> 24);
}

// The mean difference of alpha between two surfaces of one size, 0 to 255.
double MeanAlphaDifference(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  double sum = 0.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) sum += std::abs(int(AlphaAt(a, x, y)) - int(AlphaAt(b, x, y)));
  return sum / (w * h);
}

TEST(ScaledPicture, TheDrawingSeesTheDesignSizeAndTheSurfaceIsTheScaleTimesIt) {
  for (int scale : {1, kScale}) {
    cairo_surface_t* s = Render(
        [](cairo_t* cr, int w, int h) {
          EXPECT_EQ(w, 60);
          EXPECT_EQ(h, 40);
          cairo_rectangle(cr, 0, 0, 30, 40);  // the left half, in design points
          cairo_set_source_rgba(cr, 1, 0, 0, 1);
          cairo_fill(cr);
        },
        60, 40, scale);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(s), 60 * scale);
    EXPECT_EQ(cairo_image_surface_get_height(s), 40 * scale);
    EXPECT_EQ(AlphaAt(s, 30 * scale - 1, 0), 255) << scale;  // the half covers the same part
    EXPECT_EQ(AlphaAt(s, 30 * scale, 0), 0) << scale;
    cairo_surface_destroy(s);
  }
}

TEST(ScaledPicture, TextIsSetAtTheScaleNotEnlarged) {
  auto text_at = [](double px, double box_w, double box_h) {
    return [=](cairo_t* cr, int, int) {
      assetgen::Text(cr, "Tap 9 ducks!", 0, 0, box_w, box_h, px, assetgen::palette::kInk);
    };
  };
  // The 2x picture of 14-point text, and the same text set at 28 pixels on a 1x surface twice
  // the size: the same letters.
  cairo_surface_t* scaled = Render(text_at(14, 120, 30), 120, 30, kScale);
  cairo_surface_t* direct = Render(text_at(28, 240, 60), 240, 60, 1);
  // The 1x picture enlarged twice, for comparison: blurred edges.
  cairo_surface_t* small = Render(text_at(14, 120, 30), 120, 30, 1);
  cairo_surface_t* enlarged = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 60);
  cairo_t* cr = cairo_create(enlarged);
  cairo_scale(cr, kScale, kScale);
  cairo_set_source_surface(cr, small, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_destroy(cr);

  const double to_direct = MeanAlphaDifference(scaled, direct);
  const double to_enlarged = MeanAlphaDifference(scaled, enlarged);
  EXPECT_LT(to_direct, 1.0);
  EXPECT_GT(to_enlarged, 4.0 * to_direct + 1.0);
  for (cairo_surface_t* s : {scaled, direct, small, enlarged}) cairo_surface_destroy(s);
}

// ---- the floor under text ----

// The size, in user units, of the font a layout was set in.
double LayoutFontUnits(PangoLayout* layout) {
  const PangoFontDescription* font = pango_layout_get_font_description(layout);
  return static_cast<double>(pango_font_description_get_size(font)) / PANGO_SCALE;
}

struct FloorCase {
  const char* what;
  double user_scale;     // the drawing's own scaling (an icon drawn on a 64-unit square, say)
  double picture_scale;  // the picture's scale: 1 or 2
  double asked_px;       // font size asked for, in user units
  bool noted;            // under 9 design points
  double set_px;         // the size the layout is set in, user units
};

class TextFloor : public ::testing::TestWithParam<FloorCase> {
 protected:
  void SetUp() override { assetgen::TakeSmallTextRequests(); }
  void TearDown() override { assetgen::SetDrawingPicture(std::string(), 1.0); }
};

TEST_P(TextFloor, ThePainterNeverSetsTextUnderNinePoints) {
  const FloorCase& c = GetParam();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
  cairo_t* cr = cairo_create(surface);
  assetgen::SetDrawingPicture("floor.png", c.picture_scale);
  cairo_scale(cr, c.picture_scale * c.user_scale, c.picture_scale * c.user_scale);
  PangoLayout* layout = assetgen::MakeLayout(cr, "9", c.asked_px, true, assetgen::kFontLatin, assetgen::Align::kLeft);
  EXPECT_NEAR(LayoutFontUnits(layout), c.set_px, 1e-3);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);

  const std::vector<assetgen::SmallTextRequest> noted = assetgen::TakeSmallTextRequests();
  if (!c.noted) {
    EXPECT_TRUE(noted.empty()) << noted.front().points << " points noted";
    return;
  }
  ASSERT_EQ(noted.size(), 1u);
  EXPECT_EQ(noted[0].picture, "floor.png");
  EXPECT_EQ(noted[0].text, "9");
  EXPECT_NEAR(noted[0].points, c.asked_px * c.user_scale, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TextFloor,
    ::testing::Values(FloorCase{"Under", 1.0, 1.0, 8.0, true, 9.0},
                      FloorCase{"AtTheFloor", 1.0, 1.0, 9.0, false, 9.0},
                      FloorCase{"Above", 1.0, 1.0, 13.0, false, 13.0},
                      FloorCase{"ShrunkByTheDrawing", 0.5, 1.0, 16.0, true, 18.0},
                      FloorCase{"EnlargedByTheDrawing", 2.0, 1.0, 5.0, false, 5.0},
                      FloorCase{"At2xTheFloorIsInDesignPoints", 1.0, 2.0, 9.0, false, 9.0},
                      FloorCase{"UnderAt2x", 1.0, 2.0, 7.0, true, 9.0},
                      FloorCase{"IconAt2x", 40.0 / 64.0, 2.0, 12.0, true, 14.4}),
    [](const ::testing::TestParamInfo<FloorCase>& info) { return std::string(info.param.what); });

// The height in pixels of the rows holding any ink.
int InkHeight(cairo_surface_t* s) {
  int top = -1, bottom = -1;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x)
      if (AlphaAt(s, x, y) > 0) {
        if (top < 0) top = y;
        bottom = y;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

TEST(TextFloorFit, TextTooLongForItsBoxShrinksToTheFloorAndNoFurther) {
  assetgen::TakeSmallTextRequests();
  using Painter = std::function<void(cairo_t*, double w, double h)>;
  const Painter painters[] = {
      [](cairo_t* cr, double w, double h) {
        assetgen::Text(cr, "HHHHHHHHHHHHHHHH", 0, 0, w, h, 14, assetgen::palette::kInk);
      },
      [](cairo_t* cr, double w, double h) {
        assetgen::OutlinedText(cr, "HHHHHHHHHHHHHHHH", 0, 0, w, h, 14, assetgen::palette::kWhite, 1.0);
      },
  };
  for (const Painter& paint : painters) {
    // Far too narrow a box: fitted, the letters stay as tall as 9-point letters.
    cairo_surface_t* squeezed = Render([&](cairo_t* cr, int, int) { paint(cr, 30, 60); }, 200, 60, 1);
    cairo_surface_t* floor = Render(
        [](cairo_t* cr, int, int) { assetgen::Text(cr, "H", 0, 0, 200, 60, 9, assetgen::palette::kInk); }, 200, 60,
        1);
    cairo_surface_t* plain_9 = Render(
        [](cairo_t* cr, int, int) { assetgen::Text(cr, "HHHH", 0, 0, 200, 60, 9, assetgen::palette::kInk); }, 200,
        60, 1);
    ASSERT_GT(InkHeight(floor), 0);
    EXPECT_EQ(InkHeight(plain_9), InkHeight(floor));
    // The outline adds its own ink around the letters; the letters never come out smaller
    // than at the floor.
    EXPECT_GE(InkHeight(squeezed), InkHeight(floor));
    for (cairo_surface_t* s : {squeezed, floor, plain_9}) cairo_surface_destroy(s);
  }
  // Shrinking to fit is the painter's own doing, not a request under the floor.
  EXPECT_TRUE(assetgen::TakeSmallTextRequests().empty());
}

// ---- the built packages ----

const std::string kPackage = MINIGAMES_ASSET_DIR;
const std::string kPackage2x = std::string(MINIGAMES_ASSET_DIR) + "-2x";

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool PngSize(const std::vector<std::uint8_t>& png, int* w, int* h) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (png.size() < 24 || !std::equal(kSignature, kSignature + 8, png.begin())) return false;
  auto be32 = [&](size_t at) {
    return (std::uint32_t(png[at]) << 24) | (std::uint32_t(png[at + 1]) << 16) | (std::uint32_t(png[at + 2]) << 8) |
           std::uint32_t(png[at + 3]);
  };
  *w = static_cast<int>(be32(16));
  *h = static_cast<int>(be32(20));
  return true;
}

TEST(HighDensityPackage, HoldsEveryPictureAtTwiceEachSideAndTheOtherFilesAsTheyAre) {
  ASSERT_TRUE(fs::is_directory(kPackage2x)) << kPackage2x;
  int pictures = 0, files = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(kPackage)) {
    const std::string name = e.path().filename().string();
    const fs::path twin = fs::path(kPackage2x) / name;
    const std::vector<std::uint8_t> bytes = ReadAll(e.path());
    int w = 0, h = 0;
    if (!PngSize(bytes, &w, &h)) {
      EXPECT_EQ(ReadAll(twin), bytes) << name << " differs in the 2x package";
      ++files;
      continue;
    }
    if (name.rfind("web_icon_", 0) == 0) {
      EXPECT_FALSE(fs::exists(twin)) << name << ": the page's icons are in the 1x package only";
      continue;
    }
    int w2 = 0, h2 = 0;
    ASSERT_TRUE(PngSize(ReadAll(twin), &w2, &h2)) << name << " is not a picture of the 2x package";
    EXPECT_EQ(w2, kScale * w) << name;
    EXPECT_EQ(h2, kScale * h) << name;
    ++pictures;
  }
  for (const fs::directory_entry& e : fs::directory_iterator(kPackage2x)) {
    EXPECT_TRUE(fs::exists(fs::path(kPackage) / e.path().filename())) << e.path() << " has no 1x file";
  }
  EXPECT_GT(pictures, 200);
  EXPECT_GT(files, 10);
}

}  // namespace
