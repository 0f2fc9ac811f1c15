// Homerun: a ball park with the batter at the left, the ball and the egg that come in along
// y 148, the batter's poses and the two hit effects.
//
// The batter is drawn at (0, 119) and must swing through the bat's box (70, 140, 30, 30) of the
// board, (70, 21) to (100, 51) of its 110 x 120 picture. Ball and egg are their 17 x 17 hit box;
// the hit effects are drawn at (61, 134), so a 48 x 48 picture sits over the bat's box.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kPitch = 17;
constexpr int kEffect = 48;
constexpr int kBatterW = 110;
constexpr int kBatterH = 120;
constexpr double kGroundY = 232.0;     // where the batter's feet stand on the board
constexpr double kPitchLine = 156.5;   // the middle of the pitch's path

const Rgba kUniform{0.96, 0.96, 0.98, 1.0};
const Rgba kCap{0.20, 0.32, 0.70, 1.0};
const Rgba kBatWood{0.88, 0.66, 0.38, 1.0};
const Rgba kYolk{1.0, 0.80, 0.16, 1.0};
const Rgba kEggWhite{1.0, 0.98, 0.92, 1.0};
const Rgba kShell{1.0, 0.95, 0.84, 1.0};
const Rgba kDirt{0.82, 0.62, 0.42, 1.0};
const Rgba kGrass{0.40, 0.72, 0.32, 1.0};

enum class Pose { kWaiting, kSwing };

// ---- Props, drawn in their own box from (0, 0) ----

void Bat(cairo_t* cr, double x0, double y0, double x1, double y1) {
  // A tapered bat from the knob (x0, y0) to the barrel's end (x1, y1).
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(dy, dx));
  cairo_new_path(cr);
  cairo_move_to(cr, 0.0, -2.0);
  cairo_line_to(cr, len * 0.45, -2.5);
  cairo_curve_to(cr, len * 0.7, -5.0, len - 3.0, -5.0, len, -4.0);
  cairo_line_to(cr, len, 4.0);
  cairo_curve_to(cr, len - 3.0, 5.0, len * 0.7, 5.0, len * 0.45, 2.5);
  cairo_line_to(cr, 0.0, 2.0);
  cairo_close_path(cr);
  FillAndOutline(cr, kBatWood, 1.5);
  cairo_restore(cr);
}

// The batter in the 110 x 120 box, facing right, feet on y 113. Frame 1 bobs a little lower.
void BatterProp(cairo_t* cr, Pose pose, int frame, bool egged) {
  const double bob = frame == 1 ? 2.0 : 0.0;
  const double hx = 40.0, hy = 30.0 + bob;  // head centre
  // Legs.
  Stroke(cr, {{36.0, 78.0 + bob}, {28.0, 96.0}, {26.0, 113.0}}, 6.0, palette::kInk);
  Stroke(cr, {{36.0, 78.0 + bob}, {28.0, 96.0}, {26.0, 113.0}}, 3.5, kUniform);
  Stroke(cr, {{46.0, 78.0 + bob}, {54.0, 96.0}, {58.0, 113.0}}, 6.0, palette::kInk);
  Stroke(cr, {{46.0, 78.0 + bob}, {54.0, 96.0}, {58.0, 113.0}}, 3.5, kUniform);
  Box(cr, 20.0, 110.0, 12.0, 6.0, palette::kInk, 2.0, 0.0);
  Box(cr, 54.0, 110.0, 12.0, 6.0, palette::kInk, 2.0, 0.0);
  // Body.
  RoundedRectPath(cr, 30.0, 42.0 + bob, 22.0, 40.0, 7.0);
  FillWithShadow(cr, kUniform, 2.0, 1.5);
  cairo_rectangle(cr, 30.0, 74.0 + bob, 22.0, 4.0);
  SetColor(cr, kCap);
  cairo_fill(cr);
  // Arms and bat.
  if (pose == Pose::kSwing) {
    Stroke(cr, {{41.0, 50.0}, {56.0, 37.0}}, 5.0, kSkin);
    Bat(cr, 52.0, 37.0, 104.0, 36.0);
    Circle(cr, 55.0, 37.0, 4.0, kSkin, 1.2);
  } else {
    Stroke(cr, {{41.0, 50.0 + bob}, {54.0, 56.0 + bob}}, 5.0, kSkin);
    Bat(cr, 54.0, 58.0 + bob, 24.0 - bob, 10.0);
    Circle(cr, 54.0, 57.0 + bob, 4.0, kSkin, 1.2);
  }
  // Head with a helmet and its peak to the front.
  Circle(cr, hx, hy, 11.0, kSkin);
  cairo_new_path(cr);
  cairo_arc(cr, hx, hy - 1.0, 11.5, M_PI * 1.0, M_PI * 2.0);
  cairo_close_path(cr);
  FillAndOutline(cr, kCap, 1.5);
  Box(cr, hx + 6.0, hy - 3.0, 10.0, 3.5, kCap, 1.5, 1.2);
  if (egged) {
    // Eyes shut tight, egg over the helmet and dripping down the face.
    Stroke(cr, {{hx + 2.0, hy + 3.0}, {hx + 6.0, hy + 4.0}}, 1.5, palette::kInk);
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 13.0, hy - 4.0);
    cairo_curve_to(cr, hx - 10.0, hy - 16.0, hx + 10.0, hy - 18.0, hx + 14.0, hy - 4.0);
    cairo_line_to(cr, hx + 12.0, hy + 4.0 + 4.0 * frame);
    cairo_curve_to(cr, hx + 10.0, hy + 8.0 + 4.0 * frame, hx + 8.0, hy, hx + 4.0, hy - 2.0);
    cairo_line_to(cr, hx - 6.0, hy + 6.0 + 3.0 * frame);
    cairo_curve_to(cr, hx - 9.0, hy + 9.0 + 3.0 * frame, hx - 11.0, hy, hx - 13.0, hy - 4.0);
    cairo_close_path(cr);
    FillAndOutline(cr, kEggWhite, 1.2);
    Circle(cr, hx + 1.0, hy - 8.0, 4.5, kYolk, 1.2);
    Ellipse(cr, hx + 12.0, hy + 10.0 + 6.0 * frame, 1.8, 2.6, kEggWhite, 1.0);
  } else {
    Eye(cr, hx + 5.0, hy + 2.0, 1.6);
  }
}

void BallProp(cairo_t* cr) {
  CirclePath(cr, 8.0, 8.0, 7.0);
  FillAndOutline(cr, palette::kWhite, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, 1.0, 8.0, 5.0, -0.9, 0.9);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 15.0, 8.0, 5.0, M_PI + 0.9, M_PI - 0.9);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, palette::kRed);
  cairo_stroke(cr);
}

void EggProp(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 8.5, 1.0);
  cairo_curve_to(cr, 13.5, 1.0, 15.5, 9.0, 15.0, 11.5);
  cairo_curve_to(cr, 14.5, 15.0, 11.5, 16.0, 8.5, 16.0);
  cairo_curve_to(cr, 5.5, 16.0, 2.5, 15.0, 2.0, 11.5);
  cairo_curve_to(cr, 1.5, 9.0, 3.5, 1.0, 8.5, 1.0);
  cairo_close_path(cr);
  FillAndOutline(cr, kShell, 1.5);
  EllipsePath(cr, 6.0, 6.0, 1.5, 2.5);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.9});
  cairo_fill(cr);
}

// A crack of light where the bat meets the ball.
void HitProp(cairo_t* cr) {
  const double c = kEffect / 2.0;
  StarPath(cr, c, c, 22.0, 10.0, 10);
  FillAndOutline(cr, palette::kYellow, 2.0);
  StarPath(cr, c, c, 12.0, 6.0, 8, 0.2);
  FillAndOutline(cr, palette::kWhite, 1.0);
}

// The egg bursting on the bat: shell bits and a splash of white and yolk.
void EggHitProp(cairo_t* cr) {
  const double c = kEffect / 2.0;
  cairo_new_path(cr);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8.0;
    const double r = (i % 2 == 0) ? 21.0 : 13.0;
    cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a) * 0.85);
  }
  cairo_close_path(cr);
  FillAndOutline(cr, kEggWhite, 2.0);
  Circle(cr, c + 1.0, c + 1.0, 7.0, kYolk, 1.5);
  Polygon(cr, {{4.0, 6.0}, {11.0, 4.0}, {9.0, 11.0}}, kShell, 1.2);
  Polygon(cr, {{40.0, 38.0}, {45.0, 43.0}, {37.0, 44.0}}, kShell, 1.2);
}

// The park: sky, the outfield fence with the crowd, grass, and the dirt round home plate.
void Park(cairo_t* cr, double w, double h, double fenceY, double groundY) {
  Gradient(cr, 0, 0, w, fenceY, Mix(palette::kSky, palette::kBlue, 0.2), Mix(palette::kSky, palette::kWhite, 0.5));
  cairo_rectangle(cr, -2.0, fenceY - 26.0, w + 4.0, 26.0);
  FillAndOutline(cr, Mix(palette::kGrey, palette::kBlue, 0.2));
  Speckle rnd{202u};
  const Rgba crowd[] = {palette::kRed, palette::kYellow, palette::kWhite, palette::kOrange, palette::kPink};
  for (double x = 4.0; x < w; x += 9.0) {
    Circle(cr, x + rnd.Next() * 3.0, fenceY - 18.0 + rnd.Next() * 6.0, 3.0,
                 crowd[static_cast<int>(rnd.Next() * 5.0)], 1.0);
  }
  cairo_rectangle(cr, -2.0, fenceY, w + 4.0, 12.0);
  FillAndOutline(cr, Mix(palette::kGreen, palette::kInk, 0.35));
  cairo_rectangle(cr, -2.0, fenceY + 12.0, w + 4.0, h - fenceY - 10.0);
  FillAndOutline(cr, kGrass);
  // Mowing stripes.
  for (double y = fenceY + 24.0; y < groundY; y += 24.0) {
    cairo_rectangle(cr, 0.0, y, w, 12.0);
  }
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.08});
  cairo_fill(cr);
  EllipsePath(cr, 40.0, groundY + 6.0, 110.0, 28.0);
  FillAndOutline(cr, kDirt);
  Polygon(cr, {{70.0, groundY - 2.0}, {90.0, groundY - 2.0}, {92.0, groundY + 3.0}, {80.0, groundY + 8.0},
                     {68.0, groundY + 3.0}},
                palette::kWhite, 1.5);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Park(cr, w, h, 96.0, kGroundY);
  // The strike zone's faint lane, so the pitch's path reads.
  cairo_rectangle(cr, 100.0, kPitchLine - 12.0, w - 100.0, 24.0);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.12});
  cairo_fill(cr);
}

void AddHomerun(Catalogue& c) {
  c.Picture("mg_003_homerun_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_003_homerun_ball.png", kPitch, kPitch, [](cairo_t* cr, int, int) { BallProp(cr); });
  c.Picture("mg_003_homerun_egg.png", kPitch, kPitch, [](cairo_t* cr, int, int) { EggProp(cr); });
  c.Picture("mg_003_homerun_hit.png", kEffect, kEffect, [](cairo_t* cr, int, int) { HitProp(cr); });
  c.Picture("mg_003_homerun_hit_egg.png", kEffect, kEffect, [](cairo_t* cr, int, int) { EggHitProp(cr); });
  for (int frame = 0; frame < 2; ++frame) {
    c.Picture(frame == 0 ? "mg_003_homerun_player_1.png" : "mg_003_homerun_player_2.png", kBatterW, kBatterH,
              [frame](cairo_t* cr, int, int) { BatterProp(cr, Pose::kWaiting, frame, false); });
    c.Picture(frame == 0 ? "mg_003_homerun_player_egg_1.png" : "mg_003_homerun_player_egg_2.png", kBatterW,
              kBatterH, [frame](cairo_t* cr, int, int) { BatterProp(cr, Pose::kWaiting, frame, true); });
  }
  c.Picture("mg_003_homerun_player_swing.png", kBatterW, kBatterH,
            [](cairo_t* cr, int, int) { BatterProp(cr, Pose::kSwing, 0, false); });
}

const GroupRegistrar kHomerunGroup("minigame_002", &AddHomerun);

// The icon: the batter's swing meeting the ball.
void HomerunIcon(cairo_t* cr) {
  DrawAt(cr, -8.0, 4.0, 0.55, [](cairo_t* c) { BatterProp(c, Pose::kSwing, 0, false); });
  DrawAt(cr, 36.0, 6.0, 0.8, [](cairo_t* c) { HitProp(c); });
  DrawAt(cr, 44.0, 14.0, 1.0, [](cairo_t* c) { BallProp(c); });
}

// The how-to-play picture: the batter waits, a ball comes in to be hit, an egg is let by.
void HomerunHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Park(cr, w, h, 30.0, 96.0);
  DrawAt(cr, 0.0, 8.0, 0.75, [](cairo_t* c) { BatterProp(c, Pose::kWaiting, 0, false); });
  DrawAt(cr, 92.0, 34.0, 1.1, [](cairo_t* c) { BallProp(c); });
  MotionArrow(cr, {{134.0, 43.0}, {116.0, 43.0}}, palette::kRed);
  Tick(cr, 100.0, 24.0, 6.0);
  DrawAt(cr, 150.0, 34.0, 1.1, [](cairo_t* c) { EggProp(c); });
  Forbid(cr, 178.0, 30.0, 7.0);
  TapRings(cr, 132.0, 78.0);
  Pointer(cr, 132.0, 78.0);
}

const MinigameArtRegistrar kArt(2, &HomerunIcon, &HomerunHelp);

}  // namespace
}  // namespace assetgen
