// Submarine: the sea from the surface down to its sandy floor, the little submarine (sinking,
// and rising with its propeller spinning and bubbles streaming), the spiked sea mine, and the
// submarine blowing up.
//
// The submarine's frames are 53 x 53 with its hull on the 53 x 17 box from y 10 that the mines
// meet; it is lost at y 200, where its hull's bottom reaches y 227, so the floor is drawn from
// there. A mine is a 28 x 28 picture. The blast is drawn at the submarine's position + (-7,
// -12); it is 67 x 60 (a size the game leaves open), centred on the hull.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/strip.h"
#include "assetgen.h"
#include "help/page.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr double kFloorY = 227.0;
constexpr int kSub = 53, kSubFrames = 3;
constexpr int kMine = 28;
constexpr int kWreckW = 67, kWreckH = 60;
constexpr double kWreckCx = 7.0 + 26.5, kWreckCy = 12.0 + 18.5;

const Rgba kHullYellow{1.0, 0.80, 0.18, 1.0};
const Rgba kMineIron{0.26, 0.27, 0.32, 1.0};

// ---- Props --------------------------------------------------------------------------------

// The submarine in its 53 x 53 frame: frame 0 sinking, 1 and 2 rising.
void SubmarineProp(cairo_t* cr, int frame) {
  // Tower and periscope above the hull.
  cairo_rectangle(cr, 30, 4, 2.5, 6);
  FillAndOutline(cr, palette::kGrey, 1.0);
  RoundedRectPath(cr, 22, 5.5, 14, 7, 3);
  FillAndOutline(cr, kHullYellow, 1.5);
  // The hull, on the game's box (0, 10, 53, 17), nose to the right.
  RoundedRectPath(cr, 6, 10.5, 46, 16, 8);
  FillWithShadow(cr, kHullYellow, 1.5, 1.0);
  for (int i = 0; i < 3; ++i) {
    CirclePath(cr, 22 + i * 10, 18.5, 3.2);
    FillAndOutline(cr, Rgba{0.55, 0.85, 1.0, 1.0}, 1.0);
  }
  // The propeller at the tail: still while sinking, a blur in two turns while rising.
  cairo_rectangle(cr, 3, 16.5, 4, 4);
  FillAndOutline(cr, palette::kGrey, 1.0);
  if (frame == 0) {
    EllipsePath(cr, 2.5, 18.5, 1.6, 6.5);
    FillAndOutline(cr, palette::kDarkGrey, 1.0);
  } else {
    const double tilt = frame == 1 ? 0.6 : -0.6;
    cairo_save(cr);
    cairo_translate(cr, 2.5, 18.5);
    cairo_rotate(cr, tilt);
    EllipsePath(cr, 0, 0, 1.6, 7.5);
    FillAndOutline(cr, palette::kDarkGrey, 1.0);
    cairo_restore(cr);
    // Bubbles streaming down from under the hull as it shoots up.
    const double bubbles[][3] = {{16, 34, 3.0}, {30, 40, 2.4}, {22, 47, 2.0}, {38, 33, 2.2}};
    for (const auto& b : bubbles) {
      CirclePath(cr, b[0] + (frame == 2 ? 3.0 : 0.0), b[1] - (frame == 2 ? 3.0 : 0.0), b[2]);
      SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.75});
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 0.8);
      SetColor(cr, Rgba{0.2, 0.4, 0.7, 0.9});
      cairo_stroke(cr);
    }
  }
}

// A spiked sea mine, radius r, centred.
void MineProp(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    cairo_set_line_width(cr, r * 0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6);
    cairo_line_to(cr, cx + std::cos(a) * r * 0.98, cy + std::sin(a) * r * 0.98);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  }
  CirclePath(cr, cx, cy, r * 0.7);
  FillAndOutline(cr, kMineIron, std::max(1.0, r * 0.1));
  CirclePath(cr, cx - r * 0.25, cy - r * 0.25, r * 0.18);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.5});
  cairo_fill(cr);
  CirclePath(cr, cx + r * 0.2, cy + r * 0.15, r * 0.12);
  SetColor(cr, palette::kRed);
  cairo_fill(cr);
}

void BlastProp(cairo_t* cr, double cx, double cy, double r) {
  StarPath(cr, cx, cy, r, r * 0.6, 12, 0.1);
  FillWithShadow(cr, palette::kOrange, 1.5, 1.5);
  StarPath(cr, cx, cy, r * 0.62, r * 0.36, 9, 0.5);
  FillAndOutline(cr, palette::kYellow, 1.0);
  // Pieces of the hull thrown out.
  const double bits[][2] = {{-0.9, -0.2}, {0.85, 0.25}, {0.1, 0.9}, {-0.4, 0.75}};
  for (const auto& b : bits) {
    cairo_rectangle(cr, cx + b[0] * r - 3, cy + b[1] * r - 2, 6, 4);
    FillAndOutline(cr, kHullYellow, 0.8);
  }
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, Rgba{0.30, 0.70, 0.92, 1.0}, Rgba{0.06, 0.22, 0.50, 1.0});
  // Light rays and drifting bubbles.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 20 + i * 60, 0);
    cairo_line_to(cr, 44 + i * 60, 0);
    cairo_line_to(cr, 10 + i * 60, kFloorY);
    cairo_line_to(cr, -4 + i * 60, kFloorY);
    cairo_close_path(cr);
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.06});
    cairo_fill(cr);
  }
  Speckle rnd{47u};
  for (int i = 0; i < 24; ++i) {
    CirclePath(cr, rnd.Next() * w, rnd.Next() * kFloorY, 1.0 + rnd.Next() * 1.8);
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.25});
    cairo_fill(cr);
  }
  // The surface, a wavy band at the top.
  cairo_move_to(cr, 0, 0);
  for (int x = 0; x <= w; x += 4) cairo_line_to(cr, x, 3 + 1.5 * std::sin(x * 0.15));
  cairo_line_to(cr, w, 0);
  cairo_close_path(cr);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.7});
  cairo_fill(cr);
  // The sea floor, where a sinking submarine is lost: sand, rocks and weed.
  cairo_move_to(cr, 0, kFloorY);
  for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, kFloorY + 2 * std::sin(x * 0.08));
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  FillAndOutline(cr, Rgba{0.90, 0.80, 0.52, 1.0}, 2.0);
  for (double x : {30.0, 120.0, 200.0}) {
    cairo_move_to(cr, x, kFloorY + 2);
    cairo_curve_to(cr, x - 8, kFloorY - 14, x + 8, kFloorY - 22, x - 2, kFloorY - 34);
    cairo_set_line_width(cr, 4);
    SetColor(cr, Mix(palette::kGreen, palette::kInk, 0.2));
    cairo_stroke(cr);
  }
  for (double x : {70.0, 168.0}) {
    EllipsePath(cr, x, kFloorY + 10, 14, 8);
    FillAndOutline(cr, palette::kGrey, 1.5);
  }
}

void DrawSubStrip(cairo_t* cr, int, int) {
  Strip(cr, kSubFrames, kSub, kSub, SubmarineProp);
}

void AddSubmarine(Catalogue& c) {
  c.Picture("mg_047_submarine_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_047_submarine_fail.png", kWreckW, kWreckH,
            [](cairo_t* cr, int, int) { BlastProp(cr, kWreckCx, kWreckCy, 27); });
  c.Picture("mg_047_submarine_mine.png", kMine, kMine,
            [](cairo_t* cr, int, int) { MineProp(cr, kMine / 2.0, kMine / 2.0, kMine / 2.0 - 1.0); });
  c.Picture("mg_047_submarine_player.png", kSub * kSubFrames, kSub, DrawSubStrip);
}

const GroupRegistrar kSubmarineGroup("minigame_046", &AddSubmarine);

// ---- Album icon and how-to-play picture ---------------------------------------------------

void SubmarineIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 4, 18);
  SubmarineProp(cr, 1);
  cairo_restore(cr);
  MineProp(cr, 50, 14, 10);
}

void SubmarineHelp(cairo_t* cr) {
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Rgba{0.30, 0.70, 0.92, 1.0}, Rgba{0.06, 0.22, 0.50, 1.0});
  cairo_rectangle(cr, 0, h - 10, w, 10);
  FillAndOutline(cr, Rgba{0.90, 0.80, 0.52, 1.0}, 1.5);
  // The submarine rises on a tap, between mines drifting in from both sides.
  cairo_save(cr);
  cairo_translate(cr, 72, 30);
  SubmarineProp(cr, 1);
  cairo_restore(cr);
  Arrow(cr, {98, 36}, {98, 14}, 4, palette::kWhite);
  MineProp(cr, 30, 56, 12);
  MotionArrow(cr, {{12, 80}, {36, 80}}, palette::kWhite);
  MineProp(cr, 168, 26, 12);
  MotionArrow(cr, {{186, 48}, {162, 48}}, palette::kWhite);
  TapRings(cr, 150, 74, 9);
  Pointer(cr, 150, 76, -0.35, 0.55);
}

const MinigameArtRegistrar kArt(46, &SubmarineIcon, &SubmarineHelp);

}  // namespace
}  // namespace assetgen
