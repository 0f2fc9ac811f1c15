// Bacteria: a lab bench with two dishes side by side, the wriggling bacterium (two 9 x 9
// frames) and the verdicts shown on the chosen dish.
//
// The dishes are the game's rectangles (22, 86, 87, 140) and (132, 86, 87, 140); the bacteria
// drift inside them. A verdict is drawn 10 points into the chosen dish and 28 down: 67 x 84, so
// it stands in the dish's middle.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "help/page.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kGameId = 24;
constexpr int kBacterium = 9;
constexpr int kVerdictW = 67;
constexpr int kVerdictH = 84;

struct DishRect {
  double x, y, w, h;
};
constexpr DishRect kDishes[] = {{22, 86, 87, 140}, {132, 86, 87, 140}};

const Rgba kBench{0.82, 0.88, 0.90, 1.0};
const Rgba kAgar{0.98, 0.93, 0.72, 1.0};
const Rgba kGerm{0.45, 0.75, 0.25, 1.0};

// ---- Props ----

// A glass dish with its jelly around the rectangle the bacteria live in.
void Dish(cairo_t* cr, const DishRect& d) {
  constexpr double kRim = 6.0;
  RoundedRectPath(cr, d.x - kRim, d.y - kRim, d.w + 2 * kRim, d.h + 2 * kRim, 22);
  FillWithShadow(cr, Rgba{0.90, 0.97, 1.0, 0.9});
  RoundedRectPath(cr, d.x - 1, d.y - 1, d.w + 2, d.h + 2, 17);
  FillAndOutline(cr, kAgar, kOutlineThin);
  RoundedRectPath(cr, d.x + 4, d.y + 4, 6, d.h - 30, 3);
  SetColor(cr, Rgba{1, 1, 1, 0.5});
  cairo_fill(cr);
}

// A bacterium centred in a 9 x 9 cell at (x, y); frame 1 bends the other way.
void Bacterium(cairo_t* cr, double x, double y, double s, int frame) {
  const double cx = x + 4.5 * s;
  const double cy = y + 4.5 * s;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, frame == 0 ? 0.5 : -0.5);
  EllipsePath(cr, 0, 0, 3.9 * s, 2.6 * s);
  FillAndOutline(cr, kGerm, 0.9 * s);
  const double tail = frame == 0 ? 1.0 : -1.0;
  Stroke(cr, {{3.6 * s, 0}, {4.3 * s, tail * 0.9 * s}}, 0.8 * s, palette::kInk);
  Circle(cr, -1.6 * s, -0.4 * s, 0.7 * s, palette::kInk, 0.0);
  cairo_restore(cr);
}

// The verdict: a green ring for the right dish, a red cross for the wrong one, centred on (cx, cy).
void Verdict(cairo_t* cr, double cx, double cy, double r, bool right) {
  if (right) {
    Ring(cr, cx, cy, r, r * 0.28, r * 0.42, palette::kGreen);
    return;
  }
  for (double a : {M_PI / 4, -M_PI / 4}) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    RoundedRectPath(cr, -r * 1.05, -r * 0.17, r * 2.1, r * 0.34, r * 0.1);
    cairo_restore(cr);
  }
  FillWithShadow(cr, palette::kRed);
}

// The bench with both dishes.
void Bench(cairo_t* cr, double w, double h) {
  Gradient(cr, 0, 0, w, h, kBench, Mix(kBench, palette::kBlue, 0.2));
  for (double ty = 20; ty < h; ty += 40) {
    cairo_rectangle(cr, 0, ty, w, 1);
  }
  SetColor(cr, Rgba{1, 1, 1, 0.4});
  cairo_fill(cr);
  for (const DishRect& d : kDishes) Dish(cr, d);
}

void DrawBackground(cairo_t* cr, int w, int h) { Bench(cr, w, h); }
void DrawBacteria(cairo_t* cr, int, int) {
  for (int f = 0; f < 2; ++f) Bacterium(cr, f * kBacterium, 0, 1.0, f);
}
void DrawFail(cairo_t* cr, int w, int h) { Verdict(cr, w / 2.0, h / 2.0, 26, false); }
void DrawSuccess(cairo_t* cr, int w, int h) { Verdict(cr, w / 2.0, h / 2.0, 26, true); }

// Bacteria at fixed places of a dish for the icon and the how-to-play picture.
void Sprinkle(cairo_t* cr, const DishRect& d, int count, double s, unsigned seed) {
  Speckle speckle{seed};
  for (int i = 0; i < count; ++i) {
    const double x = d.x + 3 + speckle.Next() * (d.w - 9 * s - 6);
    const double y = d.y + 6 + speckle.Next() * (d.h - 9 * s - 12);
    Bacterium(cr, x, y, s, i % 2);
  }
}

void BacteriaIcon(cairo_t* cr) {
  const DishRect left{6, 12, 20, 40};
  const DishRect right{38, 12, 20, 40};
  for (const DishRect& d : {left, right}) Dish(cr, d);
  Sprinkle(cr, left, 3, 1.2, 3u);
  Sprinkle(cr, right, 6, 1.2, 9u);
}

void BacteriaHelp(cairo_t* cr) {
  SetColor(cr, kBench);
  cairo_paint(cr);
  const DishRect left{30, 12, 46, 84};
  const DishRect right{104, 12, 46, 84};
  for (const DishRect& d : {left, right}) Dish(cr, d);
  Sprinkle(cr, left, 4, 1.5, 5u);
  Sprinkle(cr, right, 6, 1.5, 11u);
  Tick(cr, 160, 16, 8);
  TapRings(cr, 154.0, 60.0);
  Pointer(cr, 156.0, 62.0);
}

void AddBacteria(Catalogue& c) {
  c.Picture("mg_025_many_bacteria.png", kBacterium * 2, kBacterium, DrawBacteria);
  c.Picture("mg_025_many_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_025_many_fail.png", kVerdictW, kVerdictH, DrawFail);
  c.Picture("mg_025_many_success.png", kVerdictW, kVerdictH, DrawSuccess);
}

const GroupRegistrar kBacteriaGroup("minigame_024", &AddBacteria);
const MinigameArtRegistrar kArt(kGameId, &BacteriaIcon, &BacteriaHelp);

}  // namespace
}  // namespace assetgen
