// Fork: a kitchen table with beans, tomatoes and fizzing bombs, the big fork that sweeps over
// it, and the smoke a stabbed bomb leaves.
//
// Items lie with their top-left corner at (x, 175); the fork is drawn at its position, its
// tines 20 x 28 at (2, 165) of its picture, so at the bottom of its stab (y 10) the tines
// reach y 175 to 203, the items' row.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/strip.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr double kTableTop = 184.0;  // the cloth's far edge, just under the items' tops

// The fork: 24 wide, its tines 20 x 28 at (2, 165), so 193 tall.
constexpr int kForkW = 24;
constexpr int kForkH = 193;
constexpr double kTinesY = 165.0;
// Items: a bean 18 x 14, a tomato 27 x 27, the bomb strip of four 28 x 34 frames, and the
// smoke 58 x 40 drawn at (x - 15, 172).
constexpr int kBeanW = 18, kBeanH = 14;
constexpr int kTomatoSide = 27;
constexpr int kBombW = 28, kBombH = 34, kBombFrames = 4;
constexpr int kSmokeW = 58, kSmokeH = 40;

const Rgba kSteel{0.80, 0.83, 0.88, 1.0};
const Rgba kWall{0.98, 0.93, 0.78, 1.0};
const Rgba kCloth{0.92, 0.30, 0.28, 1.0};
const Rgba kBeanGreen{0.45, 0.72, 0.25, 1.0};
const Rgba kBombBody{0.22, 0.22, 0.28, 1.0};

// ---- Props, each at its picture's top-left corner ----

void ForkProp(cairo_t* cr) {
  const double cx = kForkW / 2.0;
  RoundedRectPath(cr, cx - 4, 0, 8, 140, 4);
  FillWithShadow(cr, Mix(palette::kBrown, palette::kOrange, 0.3), 1.5, 1.5);
  cairo_move_to(cr, cx - 4, 132);
  cairo_curve_to(cr, cx - 5, 150, 1, 152, 1, kTinesY + 2);
  cairo_line_to(cr, kForkW - 1, kTinesY + 2);
  cairo_curve_to(cr, kForkW - 1, 152, cx + 5, 150, cx + 4, 132);
  cairo_close_path(cr);
  FillAndOutline(cr, kSteel, 1.5);
  for (int i = 0; i < 4; ++i) {
    const double x = 2 + i * 5.5;
    cairo_move_to(cr, x, kTinesY);
    cairo_line_to(cr, x + 4, kTinesY);
    cairo_line_to(cr, x + 3, kForkH - 3);
    cairo_line_to(cr, x + 2, kForkH - 0.5);
    cairo_line_to(cr, x + 1, kForkH - 3);
    cairo_close_path(cr);
    FillAndOutline(cr, kSteel, 1.0);
  }
  cairo_rectangle(cr, cx - 1, 136, 1.5, 24);
  SetColor(cr, Rgba{1, 1, 1, 0.7});
  cairo_fill(cr);
}

void BeanProp(cairo_t* cr) {
  cairo_move_to(cr, 2, 7);
  cairo_curve_to(cr, 2, 1, 8, 1, 9, 4);
  cairo_curve_to(cr, 10, 1, 16, 1, 16, 7);
  cairo_curve_to(cr, 16, 12, 2, 12, 2, 7);
  cairo_close_path(cr);
  FillWithShadow(cr, kBeanGreen, 1.5, 1.0);
  EllipsePath(cr, 6, 5.5, 2, 1);
  SetColor(cr, Rgba{1, 1, 1, 0.6});
  cairo_fill(cr);
}

void TomatoProp(cairo_t* cr) {
  CirclePath(cr, 13, 15, 11);
  FillWithShadow(cr, palette::kRed, 1.5, 1.5);
  StarPath(cr, 13, 5.5, 6, 2.5, 5);
  FillAndOutline(cr, palette::kGreen, 1.0);
  EllipsePath(cr, 8.5, 12, 2.5, 3.5);
  SetColor(cr, Rgba{1, 1, 1, 0.55});
  cairo_fill(cr);
}

// A bomb frame: 0 and 1 fizzing (the spark flickers), 2 and 3 going off.
void BombProp(cairo_t* cr, int frame) {
  const double cx = 13, cy = 22;
  if (frame < 2) {
    cairo_move_to(cr, cx + 5, cy - 9);
    cairo_curve_to(cr, cx + 8, cy - 16, cx + 12, cy - 14, cx + 12, cy - 19);
    cairo_set_line_width(cr, 2.0);
    SetColor(cr, palette::kBrown);
    cairo_stroke(cr);
    StarPath(cr, cx + 12, cy - 19, frame == 0 ? 5 : 3.5, 1.8, 6, frame * 0.4);
    FillAndOutline(cr, frame == 0 ? palette::kYellow : palette::kOrange, 1.0);
    CirclePath(cr, cx, cy, 10);
    FillWithShadow(cr, kBombBody, 1.5, 1.5);
    CirclePath(cr, cx - 4, cy - 4, 2.5);
    SetColor(cr, Rgba{1, 1, 1, 0.6});
    cairo_fill(cr);
    return;
  }
  const bool big = frame == 3;
  StarPath(cr, 14, 18, big ? 14 : 10, big ? 7 : 5, 9, frame * 0.3);
  FillAndOutline(cr, big ? palette::kRed : palette::kOrange, 1.5);
  StarPath(cr, 14, 18, big ? 8 : 6, big ? 4 : 3, 7);
  FillAndOutline(cr, palette::kYellow, 1.0);
}

void SmokeProp(cairo_t* cr) {
  const double puffs[][3] = {{16, 26, 10}, {29, 20, 13}, {42, 26, 10}, {29, 31, 9}};
  for (const auto& p : puffs) {
    CirclePath(cr, p[0], p[1], p[2]);
    FillAndOutline(cr, Mix(palette::kGrey, palette::kWhite, 0.3), 1.5);
  }
  EllipsePath(cr, 29, 36, 16, 3);
  SetColor(cr, Rgba{0, 0, 0, 0.45});
  cairo_fill(cr);
}

// A prop drawn with its picture's corner at (x, y).
void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kTableTop, kWall, Mix(kWall, palette::kOrange, 0.25));
  for (double x = 0; x < w; x += 30) {  // wallpaper stripes
    cairo_rectangle(cr, x, 0, 12, kTableTop);
  }
  SetColor(cr, Rgba{1, 1, 1, 0.25});
  cairo_fill(cr);
  // The cloth: red and white checks on the table top, a plain drape in front.
  Gradient(cr, 0, kTableTop, w, h - kTableTop, palette::kWhite, Mix(palette::kWhite, palette::kGrey, 0.3));
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 12; ++col) {
      if ((row + col) % 2) continue;
      cairo_rectangle(cr, col * 20, kTableTop + row * 8, 20, 8);
    }
  }
  SetColor(cr, Mix(kCloth, palette::kWhite, 0.15));
  cairo_fill(cr);
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kTableTop - 1, w, 2);
  cairo_rectangle(cr, 0, kTableTop + 32, w, 2);
  cairo_fill(cr);
  Gradient(cr, 0, kTableTop + 34, w, h - kTableTop - 34, kCloth, Mix(kCloth, palette::kInk, 0.35));
  // Right of the round's bomb timer, which sits in the lower left corner.
  OutlinedText(cr, "TAP TO STAB!", 66, 236, w - 72, 30, 17, palette::kYellow, 1.5);
}

void DrawBombStrip(cairo_t* cr, int, int) {
  Strip(cr, kBombFrames, kBombW, kBombH, BombProp);
}

void AddFork(Catalogue& c) {
  c.Picture("mg_049_fork_bean.png", kBeanW, kBeanH, [](cairo_t* cr, int, int) { BeanProp(cr); });
  c.Picture("mg_049_fork_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_049_fork_fork.png", kForkW, kForkH, [](cairo_t* cr, int, int) { ForkProp(cr); });
  c.Picture("mg_049_fork_tomato.png", kTomatoSide, kTomatoSide, [](cairo_t* cr, int, int) { TomatoProp(cr); });
  c.Picture("mg_049_fork_bomb_explosion.png", kSmokeW, kSmokeH, [](cairo_t* cr, int, int) { SmokeProp(cr); });
  c.Picture("mg_049_fork_bomb.png", kBombW * kBombFrames, kBombH, DrawBombStrip);
}

const GroupRegistrar kForkGroup("minigame_048", &AddFork);

void ForkIcon(cairo_t* cr) {
  DrawAt(cr, 22, -118, 0.75, ForkProp);
  DrawAt(cr, 6, 40, 1.0, TomatoProp);
  DrawAt(cr, 40, 46, 1.1, BeanProp);
}

// The fork over the table, going down onto a tomato; a bomb beside it must be left alone.
void ForkHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, 78, kWall, Mix(kWall, palette::kOrange, 0.25));
  cairo_rectangle(cr, 0, 78, w, h - 78);
  FillAndOutline(cr, Mix(kCloth, palette::kWhite, 0.15));
  DrawAt(cr, 62, -100, 0.8, ForkProp);
  MotionArrow(cr, {{52, 20}, {52, 46}}, palette::kRed);
  DrawAt(cr, 20, 70, 1.0, BeanProp);
  DrawAt(cr, 61, 64, 1.0, TomatoProp);
  DrawAt(cr, 112, 58, 1.0, [](cairo_t* c) { BombProp(c, 0); });
  Forbid(cr, 146, 60);
  TapRings(cr, 170, 26);
  Pointer(cr, 170, 26);
}

const MinigameArtRegistrar kArt(48, &ForkIcon, &ForkHelp);

}  // namespace
}  // namespace assetgen
