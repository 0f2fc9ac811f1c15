// The minigame icons. Each is drawn in a 64 × 64 unit square (scaled to the slot) over a
// tile of the colour of its scene, with the one or two objects that tell the game apart.
#include "minigame_icons.h"

#include <cmath>

#include "front_art.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {

namespace {

constexpr double kUnit = 64.0;        // icon design square
constexpr double kTileRadius = 10.0;  // in units
constexpr double kLine = 1.6;         // outline width in units

using P = std::pair<double, double>;
namespace pal = palette;

constexpr Rgba kSkin{1.0, 0.84, 0.68, 1.0};
constexpr Rgba kGold{1.0, 0.78, 0.18, 1.0};
constexpr Rgba kGrass{0.55, 0.82, 0.42, 1.0};
constexpr Rgba kNight{0.16, 0.18, 0.38, 1.0};
constexpr Rgba kRoad{0.45, 0.45, 0.50, 1.0};
constexpr Rgba kWood{0.80, 0.60, 0.38, 1.0};
constexpr Rgba kSea{0.30, 0.60, 0.90, 1.0};
constexpr Rgba kSteel{0.78, 0.80, 0.86, 1.0};

void Rect(cairo_t* cr, double x, double y, double w, double h, const Rgba& fill,
          double radius = 0.0) {
  cairo_new_path(cr);
  RoundedRectPath(cr, x, y, w, h, radius);
  FillAndOutline(cr, fill, kLine);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& fill) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1.0, 0, 2.0 * M_PI);
  cairo_restore(cr);
  FillAndOutline(cr, fill, kLine);
}

void Dot(cairo_t* cr, double cx, double cy, double r, const Rgba& c = pal::kInk) {
  Disc(cr, cx, cy, r, c, 0.0);
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double w = kLine,
          const Rgba& c = pal::kInk) {
  Stroke(cr, x1, y1, x2, y2, w, c);
}

// A stroke with an ink edge: a thick ink line under a thinner coloured one.
void Bar(cairo_t* cr, double x1, double y1, double x2, double y2, double w, const Rgba& c) {
  Stroke(cr, x1, y1, x2, y2, w + 2.0 * kLine, pal::kInk);
  Stroke(cr, x1, y1, x2, y2, w, c);
}

// ---- one function per GAMEID ----

void DuckHunting(cairo_t* cr) {
  Ellipse(cr, 30, 34, 15, 10, pal::kBrown);
  Polygon(cr, {{24, 30}, {34, 18}, {38, 32}}, Mix(pal::kBrown, pal::kWhite, 0.3), kLine);
  Disc(cr, 45, 24, 7, pal::kGreen, kLine);
  Polygon(cr, {{51, 23}, {59, 25}, {51, 27}}, pal::kOrange, kLine);
  Dot(cr, 46, 22, 1.3);
  Disc(cr, 20, 48, 8, Rgba{0, 0, 0, 0}, kLine);
  Line(cr, 20, 37, 20, 59, kLine, pal::kRed);
  Line(cr, 9, 48, 31, 48, kLine, pal::kRed);
}

void DriveNail(cairo_t* cr) {
  Rect(cr, 4, 36, 26, 5, kSteel);
  Rect(cr, 28, 31, 4, 15, kSteel, 1);
  Bar(cr, 48, 18, 48, 58, 5, pal::kBrown);
  Rect(cr, 38, 10, 20, 12, pal::kDarkGrey, 2);
  Line(cr, 33, 28, 36, 24, 1.5, pal::kWhite);
  Line(cr, 33, 48, 36, 52, 1.5, pal::kWhite);
}

void Homerun(cairo_t* cr) {
  Bar(cr, 14, 54, 44, 18, 6, pal::kBrown);
  Disc(cr, 47, 44, 8, pal::kWhite, kLine);
  cairo_new_path(cr);
  cairo_arc(cr, 41, 44, 6, -0.9, 0.9);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, pal::kRed);
  cairo_stroke(cr);
  Line(cr, 52, 30, 58, 24, 1.5, pal::kWhite);
  Line(cr, 56, 36, 62, 34, 1.5, pal::kWhite);
}

void Samurai(cairo_t* cr) {
  Rect(cr, 6, 6, 52, 8, pal::kDarkGrey, 3);
  Rect(cr, 7, 7, 34, 6, pal::kYellow, 2);
  Line(cr, 44, 4, 44, 16, 2, pal::kRed);
  Bar(cr, 14, 56, 28, 42, 5, pal::kInk);
  Bar(cr, 28, 42, 56, 18, 4, pal::kWhite);
  Rect(cr, 25, 39, 7, 7, kGold, 1);
}

void Calc(cairo_t* cr) {
  Rect(cr, 6, 8, 52, 26, pal::kWhite, 5);
  Text(cr, "3+4", 6, 8, 52, 26, 20, pal::kInk);
  Rect(cr, 6, 40, 24, 18, pal::kOrange, 4);
  Rect(cr, 34, 40, 24, 18, pal::kTeal, 4);
  Text(cr, "7", 6, 40, 24, 18, 14, pal::kWhite);
  Text(cr, "9", 34, 40, 24, 18, 14, pal::kWhite);
}

void Archer(cairo_t* cr) {
  Disc(cr, 48, 30, 13, pal::kRed, kLine);
  Disc(cr, 48, 30, 9, pal::kWhite, kLine);
  Disc(cr, 48, 30, 4.5, pal::kRed, kLine);
  Bar(cr, 6, 30, 40, 30, 2, pal::kBrown);
  Polygon(cr, {{40, 26}, {47, 30}, {40, 34}}, kSteel, 1.2);
  Polygon(cr, {{6, 26}, {12, 30}, {6, 34}, {9, 30}}, pal::kRed, 1.0);
}

void RunawayKnight(cairo_t* cr) {
  Rect(cr, 0, 52, 64, 12, pal::kBrown);
  Polygon(cr, {{40, 52}, {46, 40}, {56, 42}, {60, 52}}, pal::kGrey, kLine);
  Disc(cr, 26, 26, 11, kSteel, kLine);
  Rect(cr, 18, 23, 16, 5, pal::kDarkGrey, 2);
  Polygon(cr, {{24, 15}, {28, 6}, {31, 15}}, pal::kRed, 1.2);
  Polygon(cr, {{2, 40}, {6, 26}, {12, 24}, {14, 40}, {10, 36}, {6, 40}}, pal::kWhite, 1.2);
  Dot(cr, 7, 31, 1.2);
  Dot(cr, 11, 31, 1.2);
}

void Racing(cairo_t* cr) {
  for (int y = 2; y < 64; y += 16) Rect(cr, 30, y, 4, 9, pal::kWhite);
  Rect(cr, 8, 34, 16, 26, pal::kRed, 5);
  Rect(cr, 11, 40, 10, 7, pal::kSky, 2);
  Rect(cr, 40, 4, 16, 26, pal::kBlue, 5);
  Rect(cr, 43, 17, 10, 7, pal::kSky, 2);
}

void Jump(cairo_t* cr) {
  Rect(cr, 0, 54, 64, 10, pal::kGreen);
  Person(cr, 22, 36, 26, pal::kOrange);
  Ellipse(cr, 46, 47, 11, 8, pal::kPurple);
  Dot(cr, 41, 45, 1.6, pal::kWhite);
  Dot(cr, 47, 45, 1.6, pal::kWhite);
  Line(cr, 14, 44, 10, 50, 1.5, pal::kWhite);
  Line(cr, 26, 44, 30, 50, 1.5, pal::kWhite);
}

void Guard(cairo_t* cr) {
  Person(cr, 26, 58, 40, pal::kBlue);
  Ellipse(cr, 42, 38, 8, 13, pal::kYellow);
  Dot(cr, 42, 38, 2.5, pal::kRed);
  Bar(cr, 58, 12, 52, 20, 2, pal::kBrown);
  Polygon(cr, {{50, 18}, {50, 24}, {55, 22}}, kSteel, 1.0);
}

void Wolf(cairo_t* cr) {
  // A wolf and a sheep on the 4 × 4 field.
  Rect(cr, 4, 4, 56, 56, Mix(kGrass, pal::kWhite, 0.2), 4);
  Line(cr, 32, 4, 32, 60, 1.0);
  Line(cr, 4, 32, 60, 32, 1.0);
  Polygon(cr, {{8, 14}, {11, 6}, {15, 12}, {21, 12}, {25, 6}, {28, 14}, {25, 26}, {18, 29},
               {11, 26}}, pal::kGrey, 1.2);
  Dot(cr, 14, 17, 1.5, pal::kYellow);
  Dot(cr, 22, 17, 1.5, pal::kYellow);
  Dot(cr, 18, 23, 1.6);
  for (int i = 0; i < 6; ++i) {
    Disc(cr, 48 + 7 * std::cos(i * M_PI / 3), 48 + 7 * std::sin(i * M_PI / 3), 4.5,
         pal::kWhite, 1.0);
  }
  Disc(cr, 48, 48, 6, pal::kWhite, 0.0);
  Ellipse(cr, 48, 48, 3.5, 4.5, pal::kInk);
}

void JumpRope(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 30);
  cairo_curve_to(cr, 10, 70, 54, 70, 52, 30);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, pal::kRed);
  cairo_stroke(cr);
  Person(cr, 32, 48, 34, pal::kPink);
  Line(cr, 24, 38, 12, 30, 2.0);
  Line(cr, 40, 38, 52, 30, 2.0);
}

void CatchStick(cairo_t* cr) {
  Rect(cr, 28, 4, 8, 36, pal::kBrown, 2);
  cairo_new_path(cr);
  RoundedRectPath(cr, 16, 38, 32, 16, 7);
  FillAndOutline(cr, kSkin, kLine);
  for (int i = 0; i < 3; ++i) Line(cr, 22 + 8 * i, 40, 22 + 8 * i, 46, 1.0);
  Rect(cr, 20, 52, 24, 10, kSkin, 3);
  Line(cr, 24, 20, 20, 26, 1.5, pal::kWhite);
  Line(cr, 40, 20, 44, 26, 1.5, pal::kWhite);
}

void BigFoot(cairo_t* cr) {
  cairo_new_path(cr);
  RoundedRectPath(cr, 8, 2, 40, 28, 12);
  FillAndOutline(cr, kSkin, kLine);
  for (int i = 0; i < 4; ++i) Disc(cr, 14 + 9 * i, 29, 4, kSkin, 1.2);
  Rect(cr, 0, 56, 64, 8, pal::kGreen);
  Person(cr, 44, 56, 18, pal::kTeal);
  Line(cr, 20, 38, 18, 44, 1.5, pal::kWhite);
  Line(cr, 36, 38, 38, 44, 1.5, pal::kWhite);
}

void Coin(cairo_t* cr) {
  Disc(cr, 32, 18, 11, kGold, kLine);
  Text(cr, "$", 21, 7, 22, 22, 14, Mix(kGold, pal::kInk, 0.5));
  Rect(cr, 10, 42, 44, 18, pal::kBrown, 3);
  Rect(cr, 27, 40, 10, 5, pal::kInk);
  Line(cr, 32, 31, 32, 37, 1.5, pal::kWhite);
}

void Hamburger(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 32, 28, 22, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, pal::kOrange, kLine);
  Dot(cr, 24, 18, 1.3, pal::kPaper);
  Dot(cr, 34, 14, 1.3, pal::kPaper);
  Dot(cr, 40, 21, 1.3, pal::kPaper);
  Rect(cr, 8, 28, 48, 6, pal::kGreen, 3);
  Rect(cr, 9, 34, 46, 6, pal::kRed, 3);
  Rect(cr, 8, 40, 48, 8, pal::kBrown, 4);
  Rect(cr, 10, 48, 44, 9, pal::kOrange, 4);
}

void Daruma(cairo_t* cr) {
  Rect(cr, 14, 46, 36, 12, pal::kBlue, 3);
  Rect(cr, 14, 34, 36, 12, pal::kYellow, 3);
  Rect(cr, 14, 22, 36, 12, pal::kRed, 3);
  Disc(cr, 32, 14, 10, pal::kRed, kLine);
  Disc(cr, 32, 15, 6, pal::kWhite, 1.0);
  Dot(cr, 30, 14, 1.2);
  Dot(cr, 34, 14, 1.2);
  Polygon(cr, {{50, 40}, {60, 36}, {60, 44}}, pal::kBrown, 1.2);
}

void DieFace(cairo_t* cr, double x, double y, double s, int n) {
  Rect(cr, x, y, s, s, pal::kWhite, s * 0.2);
  const double q = s / 4.0;
  auto pip = [&](double px, double py) { Dot(cr, x + px * q, y + py * q, s * 0.09); };
  if (n % 2 == 1) pip(2, 2);
  if (n >= 2) { pip(1, 1); pip(3, 3); }
  if (n >= 4) { pip(3, 1); pip(1, 3); }
  if (n == 6) { pip(1, 2); pip(3, 2); }
}

void Dice(cairo_t* cr) {
  DieFace(cr, 6, 10, 24, 5);
  DieFace(cr, 34, 22, 24, 3);
  Text(cr, "=8?", 4, 44, 34, 18, 13, pal::kWhite);
}

void Ufo(cairo_t* cr) {
  Ellipse(cr, 32, 26, 10, 8, pal::kSky);
  Ellipse(cr, 32, 32, 20, 6, pal::kGrey);
  Dot(cr, 22, 32, 1.5, pal::kYellow);
  Dot(cr, 32, 33, 1.5, pal::kYellow);
  Dot(cr, 42, 32, 1.5, pal::kYellow);
  const double a = 8, m = 5, e = 59;
  for (const P& c : {P{m, m}, P{e, m}, P{m, e}, P{e, e}}) {
    const double sx = c.first < 32 ? 1 : -1, sy = c.second < 32 ? 1 : -1;
    Line(cr, c.first, c.second, c.first + sx * a, c.second, 2, pal::kWhite);
    Line(cr, c.first, c.second, c.first, c.second + sy * a, 2, pal::kWhite);
  }
}

void Mole(cairo_t* cr) {
  Ellipse(cr, 32, 52, 24, 8, pal::kInk);
  cairo_new_path(cr);
  cairo_arc(cr, 32, 36, 14, M_PI, 2 * M_PI);
  cairo_line_to(cr, 46, 52);
  cairo_line_to(cr, 18, 52);
  cairo_close_path(cr);
  FillAndOutline(cr, pal::kBrown, kLine);
  Dot(cr, 27, 32, 1.6);
  Dot(cr, 37, 32, 1.6);
  Disc(cr, 32, 38, 3, pal::kPink, 1.0);
  Bar(cr, 44, 4, 56, 20, 3, pal::kBrown);
  Rect(cr, 34, 2, 20, 10, pal::kRed, 3);
}

void Water(cairo_t* cr) {
  Rect(cr, 30, 2, 6, 14, kSteel, 1);
  Rect(cr, 32, 16, 3, 22, pal::kSky);
  Polygon(cr, {{14, 22}, {50, 22}, {46, 60}, {18, 60}}, Rgba{1, 1, 1, 0.5}, kLine);
  Polygon(cr, {{16.5, 38}, {47.5, 38}, {46, 59}, {18, 59}}, pal::kSky, 0.0);
  Line(cr, 12, 32, 52, 32, 2, pal::kRed);
}

void Sniper(cairo_t* cr) {
  Person(cr, 32, 62, 40, pal::kDarkGrey);
  Rect(cr, 22, 30, 20, 5, pal::kInk, 2);
  cairo_new_path(cr);
  cairo_arc(cr, 32, 32, 20, 0, 2 * M_PI);
  cairo_set_line_width(cr, 3);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  Line(cr, 32, 8, 32, 56, 1.2, pal::kRed);
  Line(cr, 8, 32, 56, 32, 1.2, pal::kRed);
}

void BombGame(cairo_t* cr) {
  Disc(cr, 30, 24, 14, pal::kInk, kLine);
  Dot(cr, 25, 19, 3, pal::kGrey);
  Rect(cr, 34, 8, 6, 6, pal::kDarkGrey, 1);
  Line(cr, 38, 9, 44, 3, 1.5, pal::kBrown);
  Sparkle(cr, 46, 3, 5, pal::kYellow);
  Rect(cr, 0, 56, 64, 8, pal::kGreen);
  Person(cr, 46, 56, 16, pal::kOrange);
}

void Parking(cairo_t* cr) {
  Rect(cr, 4, 4, 56, 20, pal::kGrey, 2);
  for (int i = 1; i < 4; ++i) Line(cr, 4 + 14 * i, 4, 4 + 14 * i, 24, 1.5, pal::kWhite);
  Rect(cr, 6, 6, 10, 16, pal::kBlue, 3);
  Rect(cr, 48, 6, 10, 16, pal::kGreen, 3);
  Rect(cr, 24, 32, 16, 24, pal::kRed, 5);
  Rect(cr, 27, 36, 10, 6, pal::kSky, 2);
  Rect(cr, 16, 56, 32, 6, pal::kDarkGrey, 2);
}

void Bacteria(cairo_t* cr) {
  for (int d = 0; d < 2; ++d) {
    const double cx = 17 + 30 * d;
    Disc(cr, cx, 34, 14, Rgba{0.9, 0.97, 1.0, 1.0}, kLine);
    const int n = d == 0 ? 3 : 5;
    for (int i = 0; i < n; ++i) {
      const double a = i * 2 * M_PI / n + d;
      Disc(cr, cx + 7 * std::cos(a), 34 + 7 * std::sin(a), 3, pal::kGreen, 1.0);
    }
  }
  Polygon(cr, {{47, 6}, {52, 14}, {42, 14}}, pal::kYellow, 1.2);
}

void Bank(cairo_t* cr) {
  Polygon(cr, {{4, 18}, {32, 4}, {60, 18}}, pal::kGrey, kLine);
  Rect(cr, 6, 18, 52, 42, pal::kPaper);
  Rect(cr, 10, 30, 12, 26, pal::kBrown, 2);
  Rect(cr, 42, 30, 12, 26, pal::kBrown, 2);
  Rect(cr, 26, 30, 12, 26, pal::kInk, 2);
  Disc(cr, 32, 40, 5, kSkin, 1.0);
  Rect(cr, 27, 38, 10, 3, pal::kInk, 1);
  Rect(cr, 28, 45, 8, 10, pal::kDarkGrey, 2);
}

void Fish(cairo_t* cr) {
  Ellipse(cr, 30, 18, 14, 8, pal::kOrange);
  Polygon(cr, {{43, 18}, {54, 10}, {54, 26}}, pal::kOrange, kLine);
  Dot(cr, 22, 16, 1.6);
  cairo_new_path(cr);
  cairo_arc(cr, 32, 44, 16, 0, M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, pal::kGrey, kLine);
  Disc(cr, 32, 44, 13, pal::kGrey, 0.0);
  Dot(cr, 27, 39, 1.8);
  Dot(cr, 37, 39, 1.8);
  Ellipse(cr, 32, 47, 6, 4, pal::kRed);
}

void Golf(cairo_t* cr) {
  Ellipse(cr, 32, 50, 12, 4, pal::kInk);
  Line(cr, 36, 50, 36, 8, 2);
  Polygon(cr, {{36, 8}, {54, 14}, {36, 20}}, pal::kRed, 1.2);
  Disc(cr, 18, 30, 5, pal::kWhite, 1.2);
  Line(cr, 18, 38, 18, 46, 1.5, pal::kWhite);
  Rect(cr, 4, 8, 5, 48, pal::kWhite, 2);
  Rect(cr, 2, 24, 9, 5, pal::kYellow, 1);
}

void Carrot(cairo_t* cr) {
  Polygon(cr, {{6, 40}, {50, 32}, {52, 48}}, pal::kOrange, kLine);
  Polygon(cr, {{50, 34}, {60, 28}, {56, 38}, {62, 42}, {52, 46}}, pal::kGreen, 1.2);
  Line(cr, 22, 37, 23, 43, 1.0);
  Line(cr, 36, 35, 37, 45, 1.0);
  Polygon(cr, {{26, 4}, {34, 4}, {34, 24}, {30, 30}, {26, 24}}, kSteel, 1.2);
  Rect(cr, 25, 0, 10, 6, pal::kBrown, 1);
}

void Witch(cairo_t* cr) {
  Polygon(cr, {{4, 16}, {20, 12}, {16, 2}}, pal::kPurple, 1.2);
  Ellipse(cr, 14, 16, 10, 3, pal::kPurple);
  Disc(cr, 30, 30, 6, pal::kGrey, kLine);
  Line(cr, 30, 39, 30, 45, 1.5, pal::kWhite);
  Rect(cr, 0, 56, 64, 8, pal::kBrown);
  Ellipse(cr, 32, 50, 10, 7, pal::kRed);
  Dot(cr, 28, 48, 1.4, pal::kWhite);
  Dot(cr, 35, 48, 1.4, pal::kWhite);
}

void Kiss(cairo_t* cr) {
  Disc(cr, 18, 38, 12, kSkin, kLine);
  Rect(cr, 7, 24, 22, 6, pal::kBrown, 3);
  Disc(cr, 46, 38, 12, kSkin, kLine);
  cairo_new_path(cr);
  cairo_arc(cr, 46, 32, 13, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, pal::kOrange, 1.2);
  Dot(cr, 22, 37, 1.3);
  Dot(cr, 42, 37, 1.3);
  // A heart between them.
  cairo_new_path(cr);
  cairo_move_to(cr, 32, 22);
  cairo_curve_to(cr, 22, 14, 26, 4, 32, 10);
  cairo_curve_to(cr, 38, 4, 42, 14, 32, 22);
  FillAndOutline(cr, pal::kRed, 1.2);
}

void BubbleWrap(cairo_t* cr) {
  Rect(cr, 4, 6, 56, 52, Rgba{0.9, 0.97, 1.0, 1.0}, 4);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const double x = 14 + 18 * c + (r % 2) * 6 - 3, y = 16 + 16 * r;
      if (r == 1 && c == 1) {
        StarPath(cr, x, y, 7, 0.45, 6);
        FillAndOutline(cr, pal::kWhite, 1.0);
      } else {
        Disc(cr, x, y, 6.5, pal::kSky, 1.2);
        Dot(cr, x - 2, y - 2, 1.6, pal::kWhite);
      }
    }
  }
}

void TrashCan(cairo_t* cr) {
  Polygon(cr, {{14, 10}, {50, 10}, {46, 40}, {18, 40}}, pal::kGreen, kLine);
  Line(cr, 26, 16, 26, 34, 1.2);
  Line(cr, 38, 16, 38, 34, 1.2);
  Disc(cr, 44, 54, 6, pal::kWhite, 1.2);
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 48);
  cairo_curve_to(cr, 34, 40, 30, 44, 32, 42);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, pal::kWhite);
  cairo_stroke(cr);
  Polygon(cr, {{4, 50}, {14, 50}, {14, 46}, {20, 52}, {14, 58}, {14, 54}, {4, 54}},
          pal::kSky, 1.0);
}

void Sign(cairo_t* cr) {
  Text(cr, "6?2=3", 2, 4, 60, 22, 16, pal::kInk);
  const char* ops[4] = {"+", "-", "x", "/"};
  const Rgba cols[4] = {pal::kRed, pal::kBlue, pal::kGreen, pal::kOrange};
  for (int i = 0; i < 4; ++i) {
    const double x = 4 + 30 * (i % 2), y = 28 + 17 * (i / 2);
    Rect(cr, x, y, 26, 15, cols[i], 4);
    Text(cr, ops[i], x, y, 26, 15, 13, pal::kWhite);
  }
}

void Supply(cairo_t* cr) {
  Ellipse(cr, 32, 58, 20, 5, kGrass);
  Rect(cr, 2, 6, 24, 8, pal::kGrey, 4);
  Polygon(cr, {{10, 6}, {16, 0}, {18, 6}}, pal::kGrey, 1.0);
  cairo_new_path(cr);
  cairo_arc(cr, 40, 24, 12, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, pal::kRed, 1.2);
  Line(cr, 28, 24, 37, 38, 1.0);
  Line(cr, 52, 24, 43, 38, 1.0);
  Rect(cr, 35, 37, 10, 9, pal::kBrown, 1);
}

void Ladder(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) Line(cr, 12 + 20 * i, 20, 12 + 20 * i, 60, 2.5, pal::kWhite);
  Line(cr, 12, 30, 32, 30, 2.5, pal::kWhite);
  Line(cr, 32, 44, 52, 44, 2.5, pal::kWhite);
  Line(cr, 12, 52, 32, 52, 2.5, pal::kWhite);
  Rect(cr, 24, 4, 16, 12, kGold, 2);
  Line(cr, 24, 9, 40, 9, 1.0);
  Disc(cr, 12, 10, 5, pal::kWhite, 1.0);
  Dot(cr, 10.5, 9.5, 1.0);
  Dot(cr, 13.5, 9.5, 1.0);
  Disc(cr, 52, 10, 5, pal::kWhite, 1.0);
  Dot(cr, 50.5, 9.5, 1.0);
  Dot(cr, 53.5, 9.5, 1.0);
}

void Balloon(cairo_t* cr) {
  Ellipse(cr, 30, 22, 16, 18, pal::kPink);
  Dot(cr, 24, 14, 3, Rgba{1, 1, 1, 0.7});
  Polygon(cr, {{27, 40}, {33, 40}, {30, 44}}, pal::kPink, 1.0);
  Rect(cr, 24, 44, 12, 16, pal::kBlue, 2);
  Rect(cr, 20, 58, 20, 4, pal::kDarkGrey, 1);
  Disc(cr, 52, 48, 8, pal::kWhite, kLine);
  Line(cr, 52, 48, 56, 43, 1.5, pal::kGreen);
}

void CoinCount(cairo_t* cr) {
  Disc(cr, 20, 20, 12, kSteel, kLine);
  Text(cr, "100", 8, 8, 24, 24, 9, pal::kInk);
  Disc(cr, 44, 24, 10, kGold, kLine);
  Text(cr, "50", 34, 14, 20, 20, 9, pal::kInk);
  Disc(cr, 28, 46, 13, kGold, kLine);
  Text(cr, "500", 15, 33, 26, 26, 9, pal::kInk);
  Text(cr, "?", 42, 40, 18, 20, 16, pal::kWhite);
}

void Boxing(cairo_t* cr) {
  cairo_new_path(cr);
  RoundedRectPath(cr, 10, 12, 36, 32, 14);
  FillAndOutline(cr, pal::kRed, kLine);
  Ellipse(cr, 16, 30, 8, 9, pal::kRed);
  Rect(cr, 40, 20, 16, 18, pal::kWhite, 3);
  Line(cr, 18, 20, 34, 20, 1.2, pal::kWhite);
  Sparkle(cr, 54, 10, 6, pal::kYellow);
  Sparkle(cr, 58, 50, 4, pal::kYellow);
}

void Roof(cairo_t* cr) {
  for (int i = 0; i < 6; ++i) {
    const double y = (i == 3) ? 2 : 12;
    Rect(cr, 2 + 10 * i, y, 10, 14, pal::kBrown);
  }
  Rect(cr, 0, 56, 64, 8, pal::kGrey);
  Person(cr, 37, 56, 20, pal::kYellow);
  Polygon(cr, {{30, 34}, {44, 34}, {37, 28}}, pal::kWhite, 1.0);
}

void Earth(cairo_t* cr) {
  Disc(cr, 36, 38, 18, pal::kBlue, kLine);
  Polygon(cr, {{26, 30}, {34, 26}, {38, 34}, {30, 42}}, pal::kGreen, 1.0);
  Polygon(cr, {{40, 44}, {48, 38}, {50, 48}, {42, 52}}, pal::kGreen, 1.0);
  Line(cr, 4, 4, 14, 14, 3, pal::kOrange);
  Disc(cr, 16, 16, 6, pal::kBrown, kLine);
  for (int i = 0; i < 3; ++i) Sparkle(cr, 52 + 3 * i, 6 + 5 * i, 2, pal::kWhite);
}

void ShapeGame(cairo_t* cr) {
  const double s = 8;
  for (const P& p : {P{6, 8}, P{14, 8}, P{22, 8}, P{22, 16}}) {
    Rect(cr, p.first, p.second, s, s, pal::kPurple, 1);
  }
  for (const P& p : {P{40, 36}, P{40, 44}, P{40, 52}, P{32, 52}}) {
    Rect(cr, p.first, p.second, s, s, pal::kTeal, 1);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 34, 30, 10, -M_PI * 0.9, -M_PI * 0.1);
  cairo_set_line_width(cr, 2);
  SetColor(cr, pal::kWhite);
  cairo_stroke(cr);
  Polygon(cr, {{44, 26}, {46, 33}, {40, 31}}, pal::kWhite, 0.0);
}

void Swordman(cairo_t* cr) {
  Person(cr, 22, 60, 38, pal::kRed);
  Bar(cr, 30, 44, 54, 14, 3, kSteel);
  Line(cr, 26, 44, 34, 48, 3, pal::kBrown);
  Polygon(cr, {{44, 54}, {46, 46}, {50, 52}, {54, 46}, {58, 52}, {60, 46}, {62, 54}}, kGold,
          1.0);
}

void Sandbag(cairo_t* cr) {
  Disc(cr, 18, 22, 11, pal::kRed, kLine);
  Line(cr, 18, 11, 20, 6, 1.5, pal::kBrown);
  Ellipse(cr, 24, 8, 4, 2, pal::kGreen);
  StarPath(cr, 46, 44, 12, 0.55, 8);
  FillAndOutline(cr, pal::kGrey, 1.2);
  Disc(cr, 46, 44, 6, pal::kDarkGrey, 1.2);
  Line(cr, 4, 60, 20, 40, 1.5, pal::kWhite);
}

void Census(cairo_t* cr) {
  Person(cr, 14, 40, 22, pal::kRed);
  Person(cr, 32, 34, 22, pal::kBlue);
  Person(cr, 50, 40, 22, pal::kGreen);
  Rect(cr, 20, 44, 24, 16, pal::kWhite, 4);
  Text(cr, "3?", 20, 44, 24, 16, 12, pal::kInk);
}

void SpaceWar(cairo_t* cr) {
  for (const P& p : {P{8, 10}, P{56, 20}, P{20, 40}}) Sparkle(cr, p.first, p.second, 2, pal::kWhite);
  Ellipse(cr, 36, 14, 14, 5, pal::kGreen);
  Ellipse(cr, 36, 10, 6, 4, pal::kSky);
  Rect(cr, 35, 20, 2, 10, pal::kRed);
  Polygon(cr, {{24, 58}, {32, 38}, {40, 58}}, pal::kWhite, kLine);
  Rect(cr, 29, 46, 6, 6, pal::kRed, 2);
  Line(cr, 24, 34, 24, 26, 2, pal::kYellow);
}

void Submarine(cairo_t* cr) {
  Ellipse(cr, 26, 38, 20, 10, pal::kYellow);
  Rect(cr, 20, 22, 12, 8, pal::kYellow, 2);
  Line(cr, 28, 22, 28, 16, 2);
  Disc(cr, 18, 38, 3, pal::kSky, 1.0);
  Disc(cr, 28, 38, 3, pal::kSky, 1.0);
  StarPath(cr, 52, 14, 9, 0.6, 8);
  FillAndOutline(cr, pal::kDarkGrey, 1.2);
  Disc(cr, 52, 14, 5, pal::kInk, 0.0);
  Dot(cr, 8, 20, 2, Rgba{1, 1, 1, 0.7});
  Dot(cr, 12, 14, 1.5, Rgba{1, 1, 1, 0.7});
}

void Flag(cairo_t* cr) {
  Person(cr, 32, 62, 36, pal::kPink);
  Line(cr, 24, 40, 12, 24, 2);
  Line(cr, 40, 40, 52, 24, 2);
  Rect(cr, 4, 10, 12, 9, pal::kRed, 1);
  Line(cr, 12, 24, 12, 10, 1.5);
  Rect(cr, 48, 10, 12, 9, pal::kWhite, 1);
  Line(cr, 52, 24, 52, 10, 1.5);
}

void Fork(cairo_t* cr) {
  for (int i = 0; i < 4; ++i) Bar(cr, 22 + 5 * i, 4, 22 + 5 * i, 20, 1.5, kSteel);
  Rect(cr, 20, 18, 19, 6, kSteel, 3);
  Bar(cr, 30, 24, 30, 36, 4, kSteel);
  Rect(cr, 0, 50, 64, 14, pal::kWhite);
  Ellipse(cr, 16, 48, 6, 4, pal::kGreen);
  Disc(cr, 44, 44, 8, pal::kRed, kLine);
  Polygon(cr, {{40, 36}, {44, 38}, {48, 36}, {44, 40}}, pal::kGreen, 1.0);
}

void Scissor(cairo_t* cr) {
  // Rock (a fist), then scissors: the sign game.
  Disc(cr, 16, 44, 11, kSkin, kLine);
  for (int i = 0; i < 3; ++i) Line(cr, 9 + 6 * i, 38, 9 + 6 * i, 44, 1.0);
  Disc(cr, 38, 48, 6, pal::kRed, kLine);
  Disc(cr, 52, 48, 6, pal::kRed, kLine);
  Disc(cr, 38, 48, 2.5, pal::kSky, 0.0);
  Disc(cr, 52, 48, 2.5, pal::kSky, 0.0);
  Polygon(cr, {{40, 43}, {52, 10}, {46, 42}}, kSteel, 1.2);
  Polygon(cr, {{50, 43}, {38, 10}, {44, 42}}, kSteel, 1.2);
  Text(cr, "VS", 4, 3, 30, 22, 15, pal::kWhite);  // 9 points on the 40-point menu icon
}

void SameCard(cairo_t* cr) {
  for (int i = 0; i < 2; ++i) {
    const double x = 6 + 28 * i;
    Rect(cr, x, 12, 24, 36, pal::kWhite, 4);
    Star(cr, x + 12, 30, 8, pal::kYellow, 1.2);
  }
  Polygon(cr, {{28, 54}, {31, 58}, {36, 50}}, pal::kGreen, 1.5);
}

void RobotFactory(cairo_t* cr) {
  Rect(cr, 22, 0, 20, 8, pal::kGrey, 1);
  Rect(cr, 24, 12, 16, 14, pal::kGreen, 3);
  Dot(cr, 29, 18, 2, pal::kYellow);
  Dot(cr, 35, 18, 2, pal::kYellow);
  Rect(cr, 22, 28, 20, 20, pal::kGreen, 3);
  Rect(cr, 2, 50, 60, 10, pal::kDarkGrey, 5);
  for (int i = 0; i < 5; ++i) Disc(cr, 9 + 12 * i, 55, 3, pal::kGrey, 1.0);
}

void Jigsaw(cairo_t* cr) {
  const Rgba strips[4] = {pal::kRed, pal::kYellow, pal::kGreen, pal::kBlue};
  const int order[4] = {0, 2, 1, 3};
  for (int i = 0; i < 4; ++i) {
    const double dx = (i == 1 || i == 2) ? 4 : 0;
    Rect(cr, 8 + dx, 6 + 13 * i, 48, 12, strips[order[i]], 2);
  }
  Polygon(cr, {{58, 22}, {62, 26}, {58, 30}}, pal::kWhite, 1.0);
  Polygon(cr, {{58, 34}, {62, 38}, {58, 42}}, pal::kWhite, 1.0);
}

void Rabbit(cairo_t* cr) {
  Rect(cr, 0, 8, 64, 30, kRoad);
  for (int x = 4; x < 64; x += 16) Rect(cr, x, 22, 8, 2, pal::kWhite);
  Rect(cr, 36, 11, 20, 10, pal::kRed, 3);
  Ellipse(cr, 26, 36, 3, 9, pal::kWhite);
  Ellipse(cr, 36, 36, 3, 9, pal::kWhite);
  Disc(cr, 31, 48, 10, pal::kWhite, kLine);
  Dot(cr, 27, 47, 1.4);
  Dot(cr, 35, 47, 1.4);
  Dot(cr, 31, 51, 1.6, pal::kPink);
}

void Flyman(cairo_t* cr) {
  Ellipse(cr, 18, 18, 6, 5, pal::kInk);
  Ellipse(cr, 14, 11, 5, 3, Rgba{1, 1, 1, 0.8});
  Ellipse(cr, 22, 11, 5, 3, Rgba{1, 1, 1, 0.8});
  Rect(cr, 30, 28, 24, 22, pal::kRed, 3);
  for (int i = 1; i < 4; ++i) Line(cr, 30 + 6 * i, 29, 30 + 6 * i, 49, 1.0);
  Line(cr, 31, 36, 53, 36, 1.0);
  Line(cr, 31, 43, 53, 43, 1.0);
  Bar(cr, 42, 50, 34, 62, 3, pal::kBrown);
}

struct IconRow {
  const char* name;
  Rgba tile;
  void (*draw)(cairo_t* cr);
};

// GAMEID order.
const IconRow kIcons[kMinigameCount] = {
    {"Duck hunting", pal::kSky, DuckHunting},
    {"Drive nail", kWood, DriveNail},
    {"Homerun", kGrass, Homerun},
    {"Samurai", Rgba{0.95, 0.55, 0.35, 1.0}, Samurai},
    {"Calc", pal::kPaper, Calc},
    {"Archer", kGrass, Archer},
    {"Runaway knight", Rgba{0.45, 0.40, 0.65, 1.0}, RunawayKnight},
    {"Racing", kRoad, Racing},
    {"Jump", pal::kSky, Jump},
    {"Guard", Rgba{0.85, 0.75, 0.55, 1.0}, Guard},
    {"Wolf", kGrass, Wolf},
    {"Jump rope", pal::kYellow, JumpRope},
    {"Catch stick", pal::kSky, CatchStick},
    {"Big foot", pal::kSky, BigFoot},
    {"Coin", pal::kPurple, Coin},
    {"Hamburger", pal::kPaper, Hamburger},
    {"Daruma", Rgba{0.98, 0.88, 0.70, 1.0}, Daruma},
    {"Dice", pal::kGreen, Dice},
    {"Ufo", kNight, Ufo},
    {"Mole", kGrass, Mole},
    {"Water", pal::kPaper, Water},
    {"Sniper", Rgba{0.75, 0.85, 0.75, 1.0}, Sniper},
    {"Bomb", pal::kSky, BombGame},
    {"Parking", kRoad, Parking},
    {"Bacteria", pal::kPink, Bacteria},
    {"Bank", pal::kSky, Bank},
    {"Fish", pal::kSky, Fish},
    {"Golf", kGrass, Golf},
    {"Carrot", kWood, Carrot},
    {"Witch", pal::kSky, Witch},
    {"Kiss", Rgba{1.0, 0.80, 0.86, 1.0}, Kiss},
    {"Bubble wrap", pal::kTeal, BubbleWrap},
    {"Trash can", pal::kPaper, TrashCan},
    {"Sign", pal::kYellow, Sign},
    {"Supply", kSea, Supply},
    {"Ladder", pal::kPurple, Ladder},
    {"Balloon", pal::kSky, Balloon},
    {"Coin count", pal::kTeal, CoinCount},
    {"Boxing", pal::kYellow, Boxing},
    {"Roof", pal::kSky, Roof},
    {"Earth", kNight, Earth},
    {"Shape", pal::kDarkGrey, ShapeGame},
    {"Swordman", pal::kSky, Swordman},
    {"Sandbag", pal::kGreen, Sandbag},
    {"Census", kGrass, Census},
    {"Space war", kNight, SpaceWar},
    {"Submarine", kSea, Submarine},
    {"Flag", pal::kYellow, Flag},
    {"Fork", pal::kOrange, Fork},
    {"Scissor", pal::kBlue, Scissor},
    {"Same card", pal::kGreen, SameCard},
    {"Robot factory", pal::kSky, RobotFactory},
    {"Jigsaw", pal::kPurple, Jigsaw},
    {"Rabbit", kGrass, Rabbit},
    {"Flyman", pal::kYellow, Flyman},
};

MinigameArt (&ArtRegistry())[kMinigameCount] {
  static MinigameArt art[kMinigameCount] = {};
  return art;
}

}  // namespace

MinigameArtRegistrar::MinigameArtRegistrar(int game_id, IconArtFn icon, help::IllustrateFn help) {
  if (game_id >= 0 && game_id < kMinigameCount) ArtRegistry()[game_id] = {icon, help};
}

const MinigameArt* MinigameArtOf(int game_id) {
  if (game_id < 0 || game_id >= kMinigameCount) return nullptr;
  const MinigameArt& art = ArtRegistry()[game_id];
  return art.icon != nullptr || art.help != nullptr ? &art : nullptr;
}

const char* MinigameName(int game_id) {
  if (game_id < 0 || game_id >= kMinigameCount) return "";
  return kIcons[game_id].name;
}

void DrawMinigameIcon(cairo_t* cr, int game_id, double x, double y, double size) {
  if (game_id < 0 || game_id >= kMinigameCount) return;
  const IconRow& row = kIcons[game_id];
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / kUnit, size / kUnit);
  // The tile, with a soft top light, then the scene clipped to it.
  cairo_new_path(cr);
  RoundedRectPath(cr, 1, 1, kUnit - 2, kUnit - 2, kTileRadius);
  SetColor(cr, row.tile);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  Gradient(cr, 0, 0, kUnit, kUnit / 2, Rgba{1, 1, 1, 0.35}, Rgba{1, 1, 1, 0.0});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const MinigameArt* own = MinigameArtOf(game_id);
  (own != nullptr && own->icon != nullptr ? own->icon : row.draw)(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  RoundedRectPath(cr, 1, 1, kUnit - 2, kUnit - 2, kTileRadius);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
