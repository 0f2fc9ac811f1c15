// Sniper: a warehouse wall with a row of figures on its floor (masked robbers and hostages with
// their hands up), the pictures of a shot robber and a shot hostage, the angry hostage and the
// scope that sweeps over the row.
//
// Figures are 20 x 28 boxes at y 136, so every figure picture is 20 x 28; the angry hostage is
// two 47 x 67 frames drawn 16 points left of and 39 points above its place. The scope is drawn at
// y 64 and from x -240 to 0, its crosshair 240 points right of its left edge: the picture is
// 480 wide, so it spans the board wherever it is, and its crosshair sits on the row's middle
// (y 150, 86 below the picture's top).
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

constexpr int kGameId = 21;
constexpr int kFigureW = 20;
constexpr int kFigureH = 28;
constexpr double kFloorY = 164.0;  // the figures' feet
constexpr int kAngryW = 47;
constexpr int kAngryH = 67;
constexpr int kAngryFrames = 2;
constexpr int kScopeW = 480;
constexpr int kScopeH = 172;
constexpr double kCrossX = 240.0;
constexpr double kCrossY = 86.0;
constexpr double kScopeRadius = 30.0;

const Rgba kMask{0.16, 0.16, 0.20, 1.0};
const Rgba kStripes{0.90, 0.90, 0.92, 1.0};
const Rgba kHostageShirt = palette::kPink;
const Rgba kBrick{0.70, 0.46, 0.36, 1.0};

// ---- Props: a figure stands with its feet at (x, y), about 28 points tall at s = 1 ----

void Legs(cairo_t* cr, double x, double y, double s) {
  Stroke(cr, {{x - 2.5 * s, y - 8 * s}, {x - 2.5 * s, y - 1}}, 3 * s, palette::kInk);
  Stroke(cr, {{x + 2.5 * s, y - 8 * s}, {x + 2.5 * s, y - 1}}, 3 * s, palette::kInk);
}

// A robber in a striped jumper and a black mask, a pistol in hand; down: shot, eyes crossed.
void Robber(cairo_t* cr, double x, double y, double s, bool down) {
  if (down) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -1.25);
    cairo_translate(cr, -x, -y);
  }
  Legs(cr, x, y, s);
  Stroke(cr, {{x + 4 * s, y - 16 * s}, {x + 9 * s, y - 14 * s}}, 3 * s, palette::kInk);
  Box(cr, x + 7 * s, y - 17 * s, 4 * s, 3 * s, palette::kDarkGrey, 0.0, kOutlineThin);
  Box(cr, x - 5.5 * s, y - 18 * s, 11 * s, 11 * s, kStripes, 3 * s, kOutlineThin);
  for (double sy = -15; sy < -8; sy += 3.5) {
    cairo_rectangle(cr, x - 5 * s, y + sy * s, 10 * s, 1.3 * s);
  }
  SetColor(cr, kMask);
  cairo_fill(cr);
  Circle(cr, x, y - 22.5 * s, 5.5 * s, kMask, kOutlineThin);
  cairo_rectangle(cr, x - 5 * s, y - 24 * s, 10 * s, 3 * s);
  SetColor(cr, kSkin);
  cairo_fill(cr);
  if (down) {
    for (double ex : {-2.0, 2.0}) {
      Stroke(cr, {{x + (ex - 1) * s, y - 23.5 * s}, {x + (ex + 1) * s, y - 21.5 * s}}, 0.8, palette::kInk);
      Stroke(cr, {{x + (ex - 1) * s, y - 21.5 * s}, {x + (ex + 1) * s, y - 23.5 * s}}, 0.8, palette::kInk);
    }
    cairo_restore(cr);
  } else {
    Circle(cr, x - 2 * s, y - 22.5 * s, 0.9 * s, palette::kInk, 0.0);
    Circle(cr, x + 2 * s, y - 22.5 * s, 0.9 * s, palette::kInk, 0.0);
  }
}

// A hostage with both hands up; hit: tears and a dash of red.
void Hostage(cairo_t* cr, double x, double y, double s, bool hit) {
  Legs(cr, x, y, s);
  for (double side : {-1.0, 1.0}) {
    Stroke(cr, {{x + side * 4 * s, y - 16 * s}, {x + side * 7.5 * s, y - 26 * s}}, 2.6 * s, palette::kInk);
    Circle(cr, x + side * 7.5 * s, y - 26 * s, 1.6 * s, kSkin, kOutlineThin * 0.8);
  }
  Box(cr, x - 5.5 * s, y - 18 * s, 11 * s, 11 * s, kHostageShirt, 3 * s, kOutlineThin);
  Circle(cr, x, y - 21.5 * s, 5 * s, kSkin, kOutlineThin);
  cairo_new_path(cr);
  cairo_arc(cr, x, y - 21.5 * s, 5 * s, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kYellow, kOutlineThin * 0.8);
  Circle(cr, x - 1.8 * s, y - 21 * s, 0.8 * s, palette::kInk, 0.0);
  Circle(cr, x + 1.8 * s, y - 21 * s, 0.8 * s, palette::kInk, 0.0);
  if (hit) {
    Ellipse(cr, x - 3 * s, y - 18.5 * s, 0.8 * s, 1.5 * s, palette::kSky, 0.0);
    Ellipse(cr, x + 3 * s, y - 18.5 * s, 0.8 * s, 1.5 * s, palette::kSky, 0.0);
    Burst(cr, x + 2 * s, y - 12 * s, 3.5 * s, palette::kRed);
  } else {
    Circle(cr, x, y - 18.8 * s, 1.0 * s, palette::kInk, 0.0);  // an "oh!" mouth
  }
}

// The hostage after the shot, big and angry, fists up; frame 1 shakes and shouts harder.
void AngryHostage(cairo_t* cr, double cx, double top, int frame) {
  const double s = 2.2;
  const double shake = frame == 0 ? -1.0 : 1.0;
  const double x = cx + shake;
  const double y = top + 64;
  Legs(cr, x, y, s);
  for (double side : {-1.0, 1.0}) {
    Stroke(cr, {{x + side * 4 * s, y - 16 * s}, {x + side * 8.5 * s, y - (frame ? 24 : 22) * s}}, 2.6 * s,
                 palette::kInk);
    Circle(cr, x + side * 8.5 * s, y - (frame ? 24 : 22) * s, 2.2 * s, kSkin, kOutlineThin);
  }
  Box(cr, x - 5.5 * s, y - 18 * s, 11 * s, 11 * s, kHostageShirt, 3 * s, kOutline);
  Circle(cr, x, y - 21.5 * s, 5 * s, Mix(kSkin, palette::kRed, 0.45), kOutline);
  // Frowning brows, eyes and a shouting mouth.
  Stroke(cr, {{x - 3.6 * s, y - 24.2 * s}, {x - 1 * s, y - 23 * s}}, 1.6, palette::kInk);
  Stroke(cr, {{x + 3.6 * s, y - 24.2 * s}, {x + 1 * s, y - 23 * s}}, 1.6, palette::kInk);
  Circle(cr, x - 2 * s, y - 21.8 * s, 0.8 * s, palette::kInk, 0.0);
  Circle(cr, x + 2 * s, y - 21.8 * s, 0.8 * s, palette::kInk, 0.0);
  Ellipse(cr, x, y - 18.6 * s, 1.6 * s, (frame ? 1.3 : 0.9) * s, palette::kInk, 0.0);
  // Steam of anger.
  Burst(cr, x + shake * 14, top + 8, frame ? 6.5 : 5.0, palette::kRed);
}

// The scope: a ring with a reticle, its centre at (cx, cy); a dark frame a little way out.
void Scope(cairo_t* cr, double cx, double cy, double r) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  CirclePath(cr, cx, cy, r + 5);
  cairo_set_line_width(cr, 9.0);
  SetColor(cr, Rgba{0.10, 0.10, 0.14, 0.85});
  cairo_stroke(cr);
  CirclePath(cr, cx, cy, r);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  CirclePath(cr, cx, cy, r - 1);
  SetColor(cr, Rgba{0.7, 0.9, 1.0, 0.12});
  cairo_fill(cr);
  const Rgba red{0.90, 0.10, 0.12, 0.95};
  for (int k = 0; k < 4; ++k) {
    const double a = k * M_PI / 2.0;
    cairo_move_to(cr, cx + std::cos(a) * 4, cy + std::sin(a) * 4);
    cairo_line_to(cr, cx + std::cos(a) * (r - 1), cy + std::sin(a) * (r - 1));
  }
  cairo_set_line_width(cr, 1.4);
  SetColor(cr, red);
  cairo_stroke(cr);
  CirclePath(cr, cx, cy, 1.4);
  SetColor(cr, red);
  cairo_fill(cr);
}

void Warehouse(cairo_t* cr, double w, double h) {
  SetColor(cr, kBrick);
  cairo_paint(cr);
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Mix(kBrick, palette::kInk, 0.35));
  for (int row = 0; row * 10 < kFloorY; ++row) {
    const double y = row * 10.0;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
    for (double x = (row % 2) * 12.0; x < w; x += 24.0) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 10);
    }
  }
  cairo_stroke(cr);
  // Two high windows with a night sky.
  for (double x : {30.0, 150.0}) {
    Box(cr, x, 24, 60, 44, Rgba{0.18, 0.22, 0.42, 1.0}, 3.0);
    Stroke(cr, {{x + 30, 24}, {x + 30, 68}}, 2.0, palette::kInk);
    Stroke(cr, {{x, 46}, {x + 60, 46}}, 2.0, palette::kInk);
  }
  // The floor.
  Gradient(cr, 0, kFloorY, w, h - kFloorY, Rgba{0.45, 0.42, 0.40, 1.0}, Rgba{0.28, 0.26, 0.26, 1.0});
  cairo_rectangle(cr, 0, kFloorY, w, 2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
}

void DrawBackground(cairo_t* cr, int w, int h) { Warehouse(cr, w, h); }
void DrawEnemy(cairo_t* cr, int w, int h) { Robber(cr, w / 2.0, h, 1.0, false); }
void DrawEnemyShot(cairo_t* cr, int w, int h) { Robber(cr, w / 2.0 + 4, h - 1, 0.8, true); }
void DrawHostage(cairo_t* cr, int w, int h) { Hostage(cr, w / 2.0, h, 1.0, false); }
void DrawHostageShot(cairo_t* cr, int w, int h) { Hostage(cr, w / 2.0, h, 1.0, true); }
void DrawAngry(cairo_t* cr, int w, int h) {
  for (int f = 0; f < kAngryFrames; ++f) {
    cairo_save(cr);
    cairo_rectangle(cr, f * kAngryW, 0, kAngryW, kAngryH);
    cairo_clip(cr);
    AngryHostage(cr, f * kAngryW + kAngryW / 2.0, 0, f);
    cairo_restore(cr);
  }
}
void DrawScope(cairo_t* cr, int w, int h) { Scope(cr, kCrossX, kCrossY, kScopeRadius); }

void SniperIcon(cairo_t* cr) {
  Robber(cr, 20, 52, 1.2, false);
  Hostage(cr, 44, 52, 1.2, false);
  cairo_rectangle(cr, 0, 52, 64, 12);
  SetColor(cr, Rgba{0.45, 0.42, 0.40, 1.0});
  cairo_fill(cr);
  Scope(cr, 20, 34, 13);
}

void SniperHelp(cairo_t* cr) {
  cairo_save(cr);
  cairo_scale(cr, help::kArtWidth / kBoardW, help::kArtWidth / kBoardW);
  cairo_translate(cr, 0, -60);
  Warehouse(cr, kBoardW, kBoardH);
  cairo_restore(cr);
  const double floor = 100.0;
  Robber(cr, 36, floor, 2.2, false);
  Hostage(cr, 86, floor, 2.2, false);
  Forbid(cr, 104, 44);
  Robber(cr, 132, floor, 2.2, false);
  Scope(cr, 36, floor - 30, 22);
  MotionArrow(cr, {{64.0, 30.0}, {110.0, 30.0}}, palette::kWhite);
  TapRings(cr, 176.0, 50.0);
  Pointer(cr, 176.0, 50.0);
}

void AddSniper(Catalogue& c) {
  c.Picture("mg_022_sniper_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_022_sniper_enemy_dead.png", kFigureW, kFigureH, DrawEnemyShot);
  c.Picture("mg_022_sniper_enemy.png", kFigureW, kFigureH, DrawEnemy);
  c.Picture("mg_022_sniper_hostage_angry.png", kAngryW * kAngryFrames, kAngryH, DrawAngry);
  c.Picture("mg_022_sniper_hostage_dead.png", kFigureW, kFigureH, DrawHostageShot);
  c.Picture("mg_022_sniper_hostage.png", kFigureW, kFigureH, DrawHostage);
  c.Picture("mg_022_sniper_scope.png", kScopeW, kScopeH, DrawScope);
}

const GroupRegistrar kSniperGroup("minigame_021", &AddSniper);
const MinigameArtRegistrar kArt(kGameId, &SniperIcon, &SniperHelp);

}  // namespace
}  // namespace assetgen
