// Carrot: a kitchen counter with the order card at the top (how many pieces), a carrot lying on
// a chopping board, the knife that slides above it, the slit each cut leaves and the sign of one
// cut too many.
//
// Sizes follow where the game draws them: the order's digits are a strip of ten 26 x 34 cells
// drawn at (35, 19); the knife (24 x 42) is drawn at (x, 117) with its edge 5 to 8 points in,
// so its tip rests on the carrot's top at y 150; a cut is drawn at (knife x + 5, 90) as a
// 3 x 100 slit, of which only the rows over the carrot (y 150 to 186) are drawn; the failure
// sign (62 x 62) stands at (89, 100), over the knife's lane.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/text.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kDigitW = 26;
constexpr int kDigitH = 34;
constexpr int kKnifeW = 24;
constexpr int kKnifeH = 42;
constexpr int kSliceW = 3;
constexpr int kSliceH = 100;
constexpr int kFailSize = 62;

// The carrot on the board: from x 24 to 226, y 150 to 186; a slit is drawn from y 90.
constexpr double kCarrotLeft = 24.0;
constexpr double kCarrotRight = 226.0;
constexpr double kCarrotTop = 150.0;
constexpr double kCarrotBottom = 186.0;
constexpr double kSliceTop = 90.0;

const Rgba kCarrot{0.96, 0.52, 0.12, 1.0};
const Rgba kLeaf{0.30, 0.66, 0.24, 1.0};
const Rgba kWood{0.82, 0.62, 0.40, 1.0};
const Rgba kWall{0.96, 0.92, 0.84, 1.0};
const Rgba kSteel{0.78, 0.80, 0.86, 1.0};

// ---- Props ----

// A carrot lying from x0 to x1 between y0 and y1, leaves at the left, tip at the right.
void CarrotProp(cairo_t* cr, double x0, double y0, double x1, double y1) {
  const double mid = (y0 + y1) / 2.0;
  const double r = (y1 - y0) / 2.0;
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, x0 + 4, mid + i * 3);
    cairo_curve_to(cr, x0 - 6, mid + i * 10 - 4, x0 - 14, mid + i * 14 - 6, x0 - 20, mid + i * 16);
    cairo_curve_to(cr, x0 - 10, mid + i * 8 + 2, x0 - 4, mid + i * 4 + 3, x0 + 4, mid + i * 3 + 4);
    cairo_close_path(cr);
    FillAndOutline(cr, kLeaf, 1.5);
  }
  cairo_move_to(cr, x0 + r, y0);
  cairo_line_to(cr, x1 - 26, y0 + 2);
  cairo_curve_to(cr, x1 - 8, y0 + r * 0.6, x1, mid - 2, x1, mid);
  cairo_curve_to(cr, x1, mid + 2, x1 - 8, y1 - r * 0.6, x1 - 26, y1 - 2);
  cairo_line_to(cr, x0 + r, y1);
  cairo_arc(cr, x0 + r, mid, r, M_PI / 2, 3 * M_PI / 2);
  cairo_close_path(cr);
  FillWithShadow(cr, kCarrot);
  // Rings across the root.
  for (double x = x0 + 30; x < x1 - 30; x += 37) {
    cairo_move_to(cr, x, y0 + 6);
    cairo_line_to(cr, x + 5, y0 + 11);
    cairo_move_to(cr, x + 14, y1 - 6);
    cairo_line_to(cr, x + 19, y1 - 11);
  }
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, Mix(kCarrot, palette::kInk, 0.35));
  cairo_stroke(cr);
}

// The knife, point down, its edge on the left from x 5 and its tip at the bottom left.
void KnifeProp(cairo_t* cr) {
  cairo_move_to(cr, 5.0, 17.0);
  cairo_line_to(cr, 19.0, 17.0);
  cairo_line_to(cr, 18.0, 27.0);
  cairo_line_to(cr, 7.5, 40.5);
  cairo_line_to(cr, 5.0, 40.5);
  cairo_close_path(cr);
  FillWithShadow(cr, kSteel, 1.5, 1.0);
  cairo_move_to(cr, 6.5, 19.0);
  cairo_line_to(cr, 6.5, 38.0);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
  RoundedRectPath(cr, 3.0, 1.0, 18.0, 16.0, 4.0);
  FillAndOutline(cr, palette::kBrown, 1.5);
  CirclePath(cr, 12.0, 6.0, 1.6);
  CirclePath(cr, 12.0, 12.0, 1.6);
  SetColor(cr, palette::kYellow);
  cairo_fill(cr);
}

// A cut: a dark slit through the carrot, from y0 to y1 of a 3-point-wide strip.
void SlitProp(cairo_t* cr, double y0, double y1) {
  cairo_rectangle(cr, 0.0, y0, kSliceW, y1 - y0);
  SetColor(cr, Mix(kCarrot, palette::kInk, 0.75));
  cairo_fill(cr);
  cairo_rectangle(cr, kSliceW - 1.0, y0 + 1, 1.0, y1 - y0 - 2);
  SetColor(cr, Rgba{1.0, 0.85, 0.60, 1.0});
  cairo_fill(cr);
}

// The sign of one cut too many: a red cross on a white disc.
void FailProp(cairo_t* cr, double cx, double cy, double r) {
  CirclePath(cr, cx, cy, r);
  FillWithShadow(cr, palette::kWhite, kOutlineThick);
  for (int k = 0; k < 2; ++k) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4 + k * M_PI / 2);
    RoundedRectPath(cr, -r * 0.7, -r * 0.16, r * 1.4, r * 0.32, r * 0.12);
    cairo_restore(cr);
    FillAndOutline(cr, palette::kRed);
  }
}

// The order card: the asked number goes in its left box.
void OrderCard(cairo_t* cr, double x, double y) {
  RoundedRectPath(cr, x, y, 176.0, 52.0, 8.0);
  FillWithShadow(cr, palette::kPaper);
  RoundedRectPath(cr, x + 13.0, y + 6.0, 58.0, 40.0, 6.0);
  FillAndOutline(cr, palette::kWhite, 1.5);
  OutlinedText(cr, "PIECES", x + 76.0, y + 6.0, 96.0, 40.0, 20.0, palette::kOrange, 1.5);
}

void Counter(cairo_t* cr, double w, double h, double boardTop) {
  SetColor(cr, kWall);
  cairo_paint(cr);
  for (double x = 0; x < w; x += 30.0) {
    for (double y = 0; y < boardTop; y += 30.0) {
      cairo_rectangle(cr, x + 1, y + 1, 28, 28);
      SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.55});
      cairo_fill(cr);
    }
  }
  cairo_rectangle(cr, 0, boardTop, w, h - boardTop);
  SetColor(cr, Mix(palette::kBrown, palette::kInk, 0.2));
  cairo_fill(cr);
}

void ChoppingBoard(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x, y, w, h, 10.0);
  FillWithShadow(cr, kWood);
  for (double gy = y + 14; gy < y + h - 6; gy += 16) {
    cairo_move_to(cr, x + 12, gy);
    cairo_curve_to(cr, x + w * 0.3, gy - 3, x + w * 0.6, gy + 3, x + w - 12, gy);
  }
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Mix(kWood, palette::kBrown, 0.5));
  cairo_stroke(cr);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Counter(cr, w, h, 128.0);
  OrderCard(cr, 22.0, 10.0);
  ChoppingBoard(cr, 6.0, 134.0, w - 12.0, 104.0);
  CarrotProp(cr, kCarrotLeft, kCarrotTop, kCarrotRight, kCarrotBottom);
}

void DrawNumbers(cairo_t* cr, int, int) { DigitStrip(cr, kDigitW, kDigitH, palette::kRed, kOutline); }

// ---- Icon and how-to-play ----

void KnifeAt(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  KnifeProp(cr);
  cairo_restore(cr);
}

void SlitAt(cairo_t* cr, double x, double y0, double y1) {
  cairo_save(cr);
  cairo_translate(cr, x, 0);
  SlitProp(cr, y0, y1);
  cairo_restore(cr);
}

void CarrotIcon(cairo_t* cr) {
  CarrotProp(cr, 16.0, 36.0, 58.0, 50.0);
  SlitAt(cr, 30.0, 37.0, 49.0);
  SlitAt(cr, 42.0, 37.5, 48.5);
  KnifeAt(cr, 33.0, 2.0, 0.8);
}

void CarrotHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Counter(cr, w, h, 46.0);
  ChoppingBoard(cr, 4.0, 50.0, w - 8.0, 54.0);
  CarrotProp(cr, 26.0, 62.0, 190.0, 88.0);
  SlitAt(cr, 70.0, 63.0, 87.0);
  SlitAt(cr, 112.0, 63.0, 87.0);
  // The order: three pieces, and the two cuts that make them.
  RoundedRectPath(cr, 6.0, 5.0, 34.0, 36.0, 6.0);
  FillAndOutline(cr, palette::kWhite, 1.5);
  Label(cr, "3", 6.0, 5.0, 34.0, 36.0, 26.0, palette::kRed);
  KnifeAt(cr, 103.0, 14.0, 1.0);
  Arrow(cr, {132.0, 22.0}, {154.0, 22.0}, 3.0, palette::kBlue);
  Arrow(cr, {98.0, 22.0}, {76.0, 22.0}, 3.0, palette::kBlue);
  TapRings(cr, 176.0, 36.0);
  Pointer(cr, 176.0, 36.0);
}

void AddCarrot(Catalogue& c) {
  c.Picture("mg_029_cook_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_029_cook_knife.png", kKnifeW, kKnifeH, [](cairo_t* cr, int, int) { KnifeProp(cr); });
  c.Picture("mg_029_cook_number.png", 10 * kDigitW, kDigitH, DrawNumbers);
  c.Picture("mg_029_cook_slice.png", kSliceW, kSliceH, [](cairo_t* cr, int, int) {
    SlitProp(cr, kCarrotTop - kSliceTop + 1.0, kCarrotBottom - kSliceTop - 1.0);
  });
  c.Picture("mg_029_cook_fail.png", kFailSize, kFailSize,
            [](cairo_t* cr, int, int) { FailProp(cr, kFailSize / 2.0 - 1, kFailSize / 2.0 - 1, kFailSize / 2.0 - 4); });
}

const GroupRegistrar kCarrotGroup("minigame_028", &AddCarrot);
const MinigameArtRegistrar kArt(28, &CarrotIcon, &CarrotHelp);

}  // namespace
}  // namespace assetgen
