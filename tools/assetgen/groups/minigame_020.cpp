// Water: a kitchen wall with a tap over a tall glass, the water that fills the glass, the stream
// from the tap and the line the player must stop the water at.
//
// The glass's inside is 75 points wide from x 82; the water's surface starts at its bottom (y 245)
// and the glass is full at its brim (y 167). The fill picture (75 x 75) is shown from its bottom
// up to the surface. The stream hangs from the tap's spout at (114, 95) down to the glass's
// bottom, 12 x 150; the line picture is the 13-point band that wins, 98 points wide from x 70,
// its top edge the line itself.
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

constexpr int kGameId = 20;

constexpr double kInsideX = 82.0;
constexpr double kInsideW = 75.0;
constexpr double kBottomY = 245.0;
constexpr double kBrimY = 167.0;
constexpr int kFillSide = 75;
constexpr double kSpoutX = 114.0;
constexpr double kSpoutY = 95.0;
constexpr int kFlowW = 12;
constexpr int kFlowH = 150;
constexpr int kLineW = 98;
constexpr int kLineH = 13;

const Rgba kWater{0.30, 0.62, 0.95, 0.85};
const Rgba kDeepWater{0.16, 0.42, 0.82, 0.9};
const Rgba kGlass{0.85, 0.95, 1.0, 0.35};
const Rgba kChrome{0.78, 0.80, 0.86, 1.0};
const Rgba kTile{0.93, 0.90, 0.82, 1.0};
const Rgba kCounter{0.62, 0.44, 0.30, 1.0};

// ---- Props, in a frame whose unit is one board point ----

// The glass: its inside (x, top) to (x + w, bottom), walls and base around it.
void Glass(cairo_t* cr, double x, double top, double w, double bottom, bool back) {
  constexpr double kWall = 4.0;
  constexpr double kBase = 7.0;
  if (back) {
    cairo_rectangle(cr, x, top, w, bottom - top);
    SetColor(cr, kGlass);
    cairo_fill(cr);
    return;
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Walls and base as one outlined U, translucent.
  cairo_move_to(cr, x - kWall, top - 2);
  cairo_line_to(cr, x - kWall, bottom + kBase);
  cairo_line_to(cr, x + w + kWall, bottom + kBase);
  cairo_line_to(cr, x + w + kWall, top - 2);
  cairo_line_to(cr, x + w, top - 2);
  cairo_line_to(cr, x + w, bottom);
  cairo_line_to(cr, x, bottom);
  cairo_line_to(cr, x, top - 2);
  cairo_close_path(cr);
  FillAndOutline(cr, Rgba{0.80, 0.92, 1.0, 0.75}, kOutline);
  // A glint down the left wall.
  cairo_rectangle(cr, x + 4, top + 8, 3, bottom - top - 16);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.45});
  cairo_fill(cr);
}

// Water filling (x, y, w, h), darker towards the bottom, with a few bubbles.
void WaterBody(cairo_t* cr, double x, double y, double w, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, kWater.r, kWater.g, kWater.b, kWater.a);
  cairo_pattern_add_color_stop_rgba(p, 1, kDeepWater.r, kDeepWater.g, kDeepWater.b, kDeepWater.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Speckle speckle{2020u};
  for (int i = 0; i < 7; ++i) {
    const double bx = x + 6 + speckle.Next() * (w - 12);
    const double by = y + 4 + speckle.Next() * (h - 8);
    CirclePath(cr, bx, by, 1.2 + speckle.Next() * 1.6);
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.55});
    cairo_fill(cr);
  }
}

// The stream from the spout: a column w wide and h long from its top-left corner.
void Stream(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x + 1, y, w - 2, h, (w - 2) / 2.0);
  SetColor(cr, kWater);
  cairo_fill(cr);
  for (double sy = y + 6; sy < y + h - 8; sy += 22) {
    RoundedRectPath(cr, x + w / 2.0 - 1, sy, 2.5, 10, 1.2);
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.6});
    cairo_fill(cr);
  }
}

// The tap: a chrome pipe from the wall on the left, bent down to its spout at (sx, sy).
void Tap(cairo_t* cr, double sx, double sy) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 0, sy - 34);
  cairo_line_to(cr, sx + 12, sy - 34);
  cairo_curve_to(cr, sx + 20, sy - 34, sx + 20, sy - 26, sx + 20, sy - 18);
  cairo_line_to(cr, sx + 20, sy);
  cairo_line_to(cr, sx - 8, sy);
  cairo_line_to(cr, sx - 8, sy - 16);
  cairo_line_to(cr, 0, sy - 16);
  cairo_close_path(cr);
  FillWithShadow(cr, kChrome);
  // The handle on top.
  RoundedRectPath(cr, sx - 24, sy - 46, 30, 8, 3);
  FillAndOutline(cr, palette::kRed);
  cairo_rectangle(cr, sx - 12, sy - 38, 6, 4);
  FillAndOutline(cr, kChrome, kOutlineThin);
}

// The winning band: the line itself on top, a faint band under it, notches at both ends.
void LineMark(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  SetColor(cr, Rgba{palette::kRed.r, palette::kRed.g, palette::kRed.b, 0.18});
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, 3);
  FillAndOutline(cr, palette::kRed, kOutlineThin);
  for (double side : {x, x + w}) {
    const double dir = side == x ? 1.0 : -1.0;
    cairo_move_to(cr, side, y - 1);
    cairo_line_to(cr, side + dir * 8, y + 1.5);
    cairo_line_to(cr, side, y + 5);
    cairo_close_path(cr);
    FillAndOutline(cr, palette::kRed, kOutlineThin);
  }
}

void DrawBackground(cairo_t* cr, int w, int h) {
  SetColor(cr, kTile);
  cairo_paint(cr);
  // Tiles on the wall.
  SetColor(cr, Rgba{0.80, 0.76, 0.68, 1.0});
  cairo_set_line_width(cr, 1.0);
  for (double ty = 20; ty < 258; ty += 24) {
    cairo_move_to(cr, 0, ty);
    cairo_line_to(cr, w, ty);
  }
  for (double tx = 24; tx < w; tx += 24) {
    cairo_move_to(cr, tx, 0);
    cairo_line_to(cr, tx, 258);
  }
  cairo_stroke(cr);
  // The counter the glass stands on.
  Gradient(cr, 0, kBottomY + 7, w, h - kBottomY - 7, kCounter, Mix(kCounter, palette::kInk, 0.35));
  cairo_rectangle(cr, 0, kBottomY + 7, w, 2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  Tap(cr, kSpoutX, kSpoutY);
  Glass(cr, kInsideX, kBrimY, kInsideW, kBottomY, true);
  Glass(cr, kInsideX, kBrimY, kInsideW, kBottomY, false);
}

void DrawFill(cairo_t* cr, int w, int h) { WaterBody(cr, 0, 0, w, h); }
void DrawFlow(cairo_t* cr, int w, int h) { Stream(cr, 0, 0, w, h); }
void DrawLine(cairo_t* cr, int w, int h) { LineMark(cr, 0, 0, w, h); }

// The scene at a scale: tap, stream, glass with water up to `water_y`, the line at `line_y`.
void Scene(cairo_t* cr, double water_y, double line_y, bool pouring) {
  Tap(cr, kSpoutX, kSpoutY);
  Glass(cr, kInsideX, kBrimY, kInsideW, kBottomY, true);
  if (pouring) Stream(cr, kSpoutX, kSpoutY, kFlowW, water_y - kSpoutY + 4);
  WaterBody(cr, kInsideX, water_y, kInsideW, kBottomY - water_y);
  Glass(cr, kInsideX, kBrimY, kInsideW, kBottomY, false);
  LineMark(cr, kInsideX - 12, line_y, kLineW, kLineH);
}

void WaterIcon(cairo_t* cr) {
  // The tap and glass take y 49..252 of the board: fit them in the tile, the glass centred.
  cairo_save(cr);
  cairo_translate(cr, -4, -13);
  cairo_scale(cr, 0.3, 0.3);
  Scene(cr, 200.0, 190.0, true);
  cairo_restore(cr);
}

void WaterHelp(cairo_t* cr) {
  SetColor(cr, kTile);
  cairo_paint(cr);
  cairo_save(cr);
  cairo_translate(cr, 20, -28);
  cairo_scale(cr, 0.52, 0.52);
  Scene(cr, 196.0, 190.0, true);
  cairo_restore(cr);
  // The water rising towards the line.
  MotionArrow(cr, {{120.0, 100.0}, {120.0, 82.0}}, palette::kBlue);
  // Tap anywhere when it reaches the line.
  TapRings(cr, 160.0, 62.0);
  Pointer(cr, 160.0, 62.0);
}

void AddWater(Catalogue& c) {
  c.Picture("mg_021_water_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_021_water_fill.png", kFillSide, kFillSide, DrawFill);
  c.Picture("mg_021_water_flow.png", kFlowW, kFlowH, DrawFlow);
  c.Picture("mg_021_water_line.png", kLineW, kLineH, DrawLine);
}

const GroupRegistrar kWaterGroup("minigame_020", &AddWater);
const MinigameArtRegistrar kArt(kGameId, &WaterIcon, &WaterHelp);

}  // namespace
}  // namespace assetgen
