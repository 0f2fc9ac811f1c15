// Ufo: an evening sky over a town, the UFO and the flying food (a doughnut) the UFO shares the
// sky with, the camera finder's corner marks, the photo laid over the board after the shot (the
// board dimmed round a white-edged print of the window) and the cross under a spoiled photo.
//
// The UFO and the food are 50 x 31 with their 40-wide bodies from x 5; both fly along y 122.
// The finder's picture is 64 x 46 at (88, 115), marking the window from x 85 to 155; the cross
// is 50 x 50 at (95, 178).
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kFlierW = 50;
constexpr int kFlierH = 31;
constexpr int kFinderW = 64;
constexpr int kFinderH = 46;
constexpr int kCrossSize = 50;
constexpr double kFlightY = 122.0;
constexpr double kWindowLeft = 85.0, kWindowRight = 155.0;
constexpr double kWindowTop = kFlightY - 8.0, kWindowBottom = kFlightY + kFlierH + 8.0;

const Rgba kSaucer{0.70, 0.74, 0.82, 1.0};
const Rgba kDough{0.88, 0.64, 0.36, 1.0};

// ---- Props ------------------------------------------------------------------------------

// The UFO in its 50 x 31 box at (x, y): a glass dome with its pilot over a disc with lights.
void Saucer(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  const double cx = kFlierW / 2.0;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, 15, 11, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, Rgba{0.62, 0.90, 0.95, 0.95}, 1.5);
  CirclePath(cr, cx, 10, 4.5);
  FillAndOutline(cr, palette::kGreen, 1.0);
  CirclePath(cr, cx - 1, 9.5, 1.6);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  EllipsePath(cr, cx, 19, kFlierW / 2.0 - 3, 7);
  FillAndOutline(cr, kSaucer);
  for (int i = 0; i < 4; ++i) {
    CirclePath(cr, cx - 15 + 10 * i, 20, 2.2);
    FillAndOutline(cr, palette::kYellow, 0.8);
  }
  // A beam of light under it.
  cairo_move_to(cr, cx - 6, 26);
  cairo_line_to(cr, cx + 6, 26);
  cairo_line_to(cr, cx + 9, kFlierH);
  cairo_line_to(cr, cx - 9, kFlierH);
  cairo_close_path(cr);
  SetColor(cr, Rgba{1.0, 1.0, 0.6, 0.6});
  cairo_fill(cr);
  cairo_restore(cr);
}

// The flying doughnut in its 50 x 31 box at (x, y), with little wings.
void Doughnut(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  const double cx = kFlierW / 2.0, cy = kFlierH / 2.0 + 1;
  for (double side : {-1.0, 1.0}) {
    EllipsePath(cr, cx + side * 19, cy - 6, 7, 4);
    FillAndOutline(cr, palette::kWhite, 1.2);
  }
  EllipsePath(cr, cx, cy, 15, 12);
  FillAndOutline(cr, kDough);
  EllipsePath(cr, cx, cy - 1, 12, 9);
  SetColor(cr, palette::kPink);
  cairo_fill(cr);
  EllipsePath(cr, cx, cy, 4.5, 3.5);
  FillAndOutline(cr, Mix(palette::kSky, palette::kPurple, 0.3), 1.5);
  const double sprinkles[][2] = {{-7, -4}, {6, -5}, {8, 2}, {-8, 3}, {0, -7}};
  for (const auto& s : sprinkles) {
    cairo_rectangle(cr, cx + s[0], cy + s[1], 2.5, 1.2);
    SetColor(cr, palette::kYellow);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The finder's four corner marks round a w x h frame at (x, y).
void Finder(cairo_t* cr, double x, double y, double w, double h) {
  const double arm = 12.0;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    for (int corner = 0; corner < 4; ++corner) {
      const double cx = corner % 2 ? x + w - 3 : x + 3;
      const double cy = corner / 2 ? y + h - 3 : y + 3;
      const double dx = corner % 2 ? -arm : arm;
      const double dy = corner / 2 ? -arm : arm;
      cairo_move_to(cr, cx + dx, cy);
      cairo_line_to(cr, cx, cy);
      cairo_line_to(cr, cx, cy + dy);
    }
    cairo_set_line_width(cr, pass == 0 ? 5.0 : 2.5);
    SetColor(cr, pass == 0 ? palette::kInk : palette::kWhite);
    cairo_stroke(cr);
  }
  CirclePath(cr, x + w / 2.0, y + h / 2.0, 2.0);
  SetColor(cr, palette::kRed);
  cairo_fill(cr);
}

// ---- Board pictures -----------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, Rgba{0.16, 0.16, 0.40, 1.0}, Rgba{0.96, 0.55, 0.45, 1.0});
  Speckle rnd{18u};
  for (int i = 0; i < 40; ++i) {
    CirclePath(cr, rnd.Next() * w, rnd.Next() * 100, 0.5 + rnd.Next());
    SetColor(cr, Rgba{1.0, 1.0, 0.9, 0.7});
    cairo_fill(cr);
  }
  // The town's roofs along the bottom.
  const double roofs[][3] = {{0, 220, 40}, {36, 200, 34}, {66, 232, 50}, {112, 210, 30},
                             {138, 190, 38}, {172, 224, 36}, {204, 204, 40}};
  for (const auto& r : roofs) {
    cairo_rectangle(cr, r[0], r[1], r[2], h - r[1]);
    FillAndOutline(cr, Rgba{0.20, 0.18, 0.30, 1.0}, 1.5);
    for (double wy = r[1] + 8; wy < h - 10; wy += 16) {
      cairo_rectangle(cr, r[0] + 6, wy, 6, 7);
      SetColor(cr, Rgba{1.0, 0.9, 0.5, 0.8});
      cairo_fill(cr);
    }
  }
  OutlinedText(cr, "SNAP THE UFO!", 8, 24, w - 16, 28, 17, palette::kYellow, 1.5);
}

// The print: the board dimmed round the window, which gets a white photo edge.
void DrawPhoto(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_rectangle(cr, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft, kWindowBottom - kWindowTop);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, Rgba{0.0, 0.0, 0.0, 0.55});
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_rectangle(cr, kWindowLeft - 3, kWindowTop - 3, kWindowRight - kWindowLeft + 6, kWindowBottom - kWindowTop + 6);
  cairo_set_line_width(cr, 6);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
}

void DrawCross(cairo_t* cr, int, int) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 10, 10);
  cairo_line_to(cr, kCrossSize - 10, kCrossSize - 10);
  cairo_move_to(cr, kCrossSize - 10, 10);
  cairo_line_to(cr, 10, kCrossSize - 10);
  cairo_set_line_width(cr, 12);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 7.5);
  SetColor(cr, palette::kRed);
  cairo_stroke(cr);
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void UfoIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 32 - kFlierW * 0.55, 18);
  cairo_scale(cr, 1.1, 1.1);
  Saucer(cr, 0, 0);
  cairo_restore(cr);
  Finder(cr, 2, 8, 60, 50);
}

// The UFO flies into the finder; a tap as it is wholly inside takes the photo; the doughnut
// must not be wholly inside.
void UfoHelp(cairo_t* cr) {
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Rgba{0.16, 0.16, 0.40, 1.0}, Rgba{0.96, 0.55, 0.45, 1.0});
  Finder(cr, 62, 20, 74, 52);
  Saucer(cr, 74, 30);
  MotionArrow(cr, {{20, 46}, {56, 46}}, palette::kWhite);
  Doughnut(cr, 150, 60);
  Forbid(cr, 190, 60, 7);
  TapRings(cr, 30, 86, 7);
  Pointer(cr, 34, 90, -0.3, 0.4);
}

void AddUfo(Catalogue& c) {
  c.Picture("mg_019_photo_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_019_photo_fail.png", kCrossSize, kCrossSize, DrawCross);
  c.Picture("mg_019_photo_finder.png", kFinderW, kFinderH,
            [](cairo_t* cr, int w, int h) { Finder(cr, 0, 0, w, h); });
  c.Picture("mg_019_photo_result.png", kBoardW, kBoardH, DrawPhoto);
  c.Picture("mg_019_photo_ufo.png", kFlierW, kFlierH, [](cairo_t* cr, int, int) { Saucer(cr, 0, 0); });
  c.Picture("mg_019_photo_food.png", kFlierW, kFlierH, [](cairo_t* cr, int, int) { Doughnut(cr, 0, 0); });
}

const GroupRegistrar kUfoGroup("minigame_018", &AddUfo);
const MinigameArtRegistrar kArt(18, &UfoIcon, &UfoHelp);

}  // namespace
}  // namespace assetgen
