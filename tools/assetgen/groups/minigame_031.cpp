// Bubble wrap: a sheet of plastic on a table with 14 bubbles in four staggered rows, the look of
// a burst bubble, a bubble with a tack inside and the tack that was touched.
//
// The game's touch boxes are 43 x 43 (the first at (14, 44)); each bubble picture (57 x 57, the
// spacing of the sheet) is drawn 7 points up and left of its box, so the bubble is centred on
// the box. The board picture shows every bubble whole; the game draws the others over it.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kCell = 57;
constexpr double kCentre = kCell / 2.0;
constexpr double kRadius = 20.0;
constexpr int kBoxes[14][2] = {{14, 44}, {71, 44},  {128, 44},  {185, 44}, {41, 94},  {98, 94},  {155, 94},
                               {14, 144}, {71, 144}, {128, 144}, {185, 144}, {41, 194}, {98, 194}, {155, 194}};
constexpr double kBoxHalf = 21.5;

const Rgba kTable{0.55, 0.70, 0.86, 1.0};
const Rgba kSheet{0.90, 0.96, 1.0, 0.85};
const Rgba kBubble{0.80, 0.92, 1.0, 1.0};
const Rgba kSheetFlat{0.85, 0.92, 0.98, 1.0};  // the sheet as it looks over the table
const Rgba kSteel{0.72, 0.74, 0.80, 1.0};

// ---- Props, centred on (cx, cy) ----

void WholeBubble(cairo_t* cr, double cx, double cy, double r) {
  CirclePath(cr, cx, cy, r);
  FillWithShadow(cr, kBubble, 1.5);
  cairo_pattern_t* puff = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(puff, 0.0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(puff, 1.0, 0.45, 0.65, 0.90, 0.6);
  CirclePath(cr, cx, cy, r - 1.0);
  cairo_set_source(cr, puff);
  cairo_fill(cr);
  cairo_pattern_destroy(puff);
  EllipsePath(cr, cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.18);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

void BurstBubble(cairo_t* cr, double cx, double cy, double r) {
  // The flat sheet covers the bubble drawn beneath; a wrinkled ring is left where it was.
  CirclePath(cr, cx, cy, r * 1.2);
  SetColor(cr, kSheetFlat);
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  for (int i = 0; i < 14; ++i) {
    const double a = i * 2.0 * M_PI / 14.0;
    const double rr = r * (i % 2 ? 0.78 : 0.92);
    if (i == 0) {
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    } else {
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
  }
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kSheetFlat, kTable, 0.5), 1.0);
  cairo_move_to(cr, cx - r * 0.4, cy - r * 0.1);
  cairo_line_to(cr, cx + r * 0.1, cy + r * 0.3);
  cairo_move_to(cr, cx + r * 0.2, cy - r * 0.35);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 0.05);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, Mix(kTable, palette::kInk, 0.4));
  cairo_stroke(cr);
}

// A thumbtack seen from above at a slant: a red head and its pin.
void Tack(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx + 2 * s, cy + 2 * s);
  cairo_line_to(cr, cx + 9 * s, cy + 11 * s);
  cairo_set_line_width(cr, 2.2 * s);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + 2 * s, cy + 2 * s);
  cairo_line_to(cr, cx + 9 * s, cy + 11 * s);
  cairo_set_line_width(cr, 1.2 * s);
  SetColor(cr, kSteel);
  cairo_stroke(cr);
  CirclePath(cr, cx - 1 * s, cy - 1 * s, 7.5 * s);
  FillWithShadow(cr, palette::kRed, 1.5);
  EllipsePath(cr, cx - 3.5 * s, cy - 3.5 * s, 2.5 * s, 1.6 * s);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.7});
  cairo_fill(cr);
}

void TackBubble(cairo_t* cr, double cx, double cy, double r) {
  WholeBubble(cr, cx, cy, r);
  Tack(cr, cx, cy, r / kRadius);
}

// The touched tack: the bubble burst around the point, a red flash behind it.
void TouchedTack(cairo_t* cr, double cx, double cy, double r) {
  StarPath(cr, cx, cy, r * 1.25, r * 0.8, 10);
  FillAndOutline(cr, Mix(palette::kRed, palette::kWhite, 0.35), 1.5);
  BurstBubble(cr, cx, cy, r * 0.9);
  Tack(cr, cx, cy, r / kRadius);
}

void Sheet(cairo_t* cr, double w, double h) {
  SetColor(cr, kTable);
  cairo_paint(cr);
  Speckle rnd{31u};
  for (int i = 0; i < 60; ++i) {
    CirclePath(cr, rnd.Next() * w, rnd.Next() * h, 1.0 + rnd.Next());
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.12});
    cairo_fill(cr);
  }
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Sheet(cr, w, h);
  RoundedRectPath(cr, 6.0, 32.0, w - 12.0, 218.0, 6.0);
  FillWithShadow(cr, kSheet);
  for (const auto& b : kBoxes) WholeBubble(cr, b[0] + kBoxHalf, b[1] + kBoxHalf, kRadius);
}

void Cell(cairo_t* cr, void (*prop)(cairo_t*, double, double, double)) { prop(cr, kCentre, kCentre, kRadius); }

// ---- Icon and how-to-play ----

void BubbleIcon(cairo_t* cr) {
  RoundedRectPath(cr, 8.0, 10.0, 48.0, 44.0, 5.0);
  FillAndOutline(cr, kSheet, 1.5);
  WholeBubble(cr, 21.0, 22.0, 9.0);
  BurstBubble(cr, 43.0, 22.0, 9.0);
  TackBubble(cr, 21.0, 42.0, 9.0);
  WholeBubble(cr, 43.0, 42.0, 9.0);
}

void BubbleHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Sheet(cr, w, h);
  RoundedRectPath(cr, 8.0, 8.0, w - 16.0, h - 16.0, 6.0);
  FillAndOutline(cr, kSheet, 1.5);
  const double r = 17.0;
  BurstBubble(cr, 34.0, 34.0, r);
  WholeBubble(cr, 76.0, 34.0, r);
  TackBubble(cr, 118.0, 34.0, r);
  WholeBubble(cr, 160.0, 34.0, r);
  WholeBubble(cr, 55.0, 74.0, r);
  TackBubble(cr, 97.0, 74.0, r);
  BurstBubble(cr, 139.0, 74.0, r);
  Forbid(cr, 133.0, 20.0);
  Forbid(cr, 112.0, 60.0);
  TapRings(cr, 76.0, 34.0);
  Pointer(cr, 76.0, 34.0);
}

void AddBubbleWrap(Catalogue& c) {
  c.Picture("mg_032_bubblewrap_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_032_bubblewrap_burst.png", kCell, kCell, [](cairo_t* cr, int, int) { Cell(cr, BurstBubble); });
  c.Picture("mg_032_bubblewrap_tack_1.png", kCell, kCell, [](cairo_t* cr, int, int) { Cell(cr, TackBubble); });
  c.Picture("mg_032_bubblewrap_tack_2.png", kCell, kCell, [](cairo_t* cr, int, int) { Cell(cr, TouchedTack); });
}

const GroupRegistrar kBubbleWrapGroup("minigame_031", &AddBubbleWrap);
const MinigameArtRegistrar kArt(31, &BubbleIcon, &BubbleHelp);

}  // namespace
}  // namespace assetgen
