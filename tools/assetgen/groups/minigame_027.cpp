// Golf: a putting green seen from above, with a power gauge up the left edge, the hole and its
// flag, the ball in its three looks (rolling, over the hole, sunk), the power marker and the
// putter.
//
// Sizes follow where the game draws them: the ball sheet is three 22 x 21 cells; the hole is
// drawn at (105, hole y) and the sunk ball at (110, hole y + 10), so the hole picture (44 x 34)
// has its cup centred 16 points in and 20 down, under the sunk ball, with the flag beside it;
// the marker (32 x 21) is as tall as the ball, whose top stops level with the marker's top; the
// putter (64 x 37) stands at (88, 260) behind the tee ball and reaches the board's bottom.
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

constexpr int kBallW = 22;
constexpr int kBallH = 21;
constexpr int kBallCells = 3;
constexpr int kHoleW = 44;
constexpr int kHoleH = 34;
constexpr double kCupX = 16.0;
constexpr double kCupY = 20.0;
constexpr int kMarkerW = 32;
constexpr int kMarkerH = 21;
constexpr int kClubW = 64;
constexpr int kClubH = 37;

// The gauge the marker slides in: its top at 13 and its lowest top at 213, plus its height.
constexpr double kGaugeX = 7.0;
constexpr double kGaugeTop = 10.0;
constexpr double kGaugeBottom = 237.0;
constexpr double kGaugeW = 36.0;
constexpr double kTeeCentreX = 121.0;
constexpr double kTeeCentreY = 237.5;

const Rgba kGrass{0.30, 0.66, 0.30, 1.0};
const Rgba kGrassLight{0.42, 0.76, 0.38, 1.0};
const Rgba kCup{0.10, 0.16, 0.10, 1.0};
const Rgba kSteel{0.70, 0.72, 0.78, 1.0};

// ---- Props: each drawn with its top-left corner at the origin, at the game's size ----

// The ball; look 0 rolling, 1 tipping over the rim (half in shadow), 2 sunk (a cap in the dark).
void GolfBall(cairo_t* cr, int look) {
  const double cx = kBallW / 2.0 - 0.5;
  const double cy = kBallH / 2.0 - 0.5;
  if (look == 2) {
    EllipsePath(cr, cx, cy + 1, 9.5, 8.5);
    SetColor(cr, kCup);
    cairo_fill(cr);
    EllipsePath(cr, cx, cy - 2, 6.5, 4.0);
    FillAndOutline(cr, palette::kWhite, kOutlineThin);
    return;
  }
  CirclePath(cr, cx, cy, 8.5);
  FillWithShadow(cr, palette::kWhite, 1.5, 1.0);
  for (const auto& d : {std::pair<double, double>{-3, -3}, {2, -4}, {4, 1}, {-1, 2}, {-4, 3}}) {
    CirclePath(cr, cx + d.first, cy + d.second, 1.0);
    SetColor(cr, Rgba{0.75, 0.78, 0.82, 1.0});
    cairo_fill(cr);
  }
  if (look == 1) {
    cairo_save(cr);
    CirclePath(cr, cx, cy, 8.5);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, cy + 1, kBallW, kBallH);
    SetColor(cr, Rgba{0.05, 0.10, 0.05, 0.55});
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void GolfHole(cairo_t* cr) {
  EllipsePath(cr, kCupX, kCupY, 14.0, 11.0);
  FillAndOutline(cr, Mix(kGrass, palette::kWhite, 0.5), 1.5);
  EllipsePath(cr, kCupX, kCupY + 1, 11.0, 8.5);
  SetColor(cr, kCup);
  cairo_fill(cr);
  // The flag stands in the cup's far side.
  cairo_move_to(cr, 31.0, kCupY + 2);
  cairo_line_to(cr, 31.0, 1.5);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, 32.0, 1.5);
  cairo_line_to(cr, 43.0, 6.0);
  cairo_line_to(cr, 32.0, 11.0);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kRed, 1.2);
}

// The marker: a tab as tall as the ball, pointing across the green at the height it gives.
void GolfMarker(cairo_t* cr) {
  cairo_move_to(cr, 2.0, 2.0);
  cairo_line_to(cr, 20.0, 2.0);
  cairo_line_to(cr, 30.5, kMarkerH / 2.0);
  cairo_line_to(cr, 20.0, kMarkerH - 2.5);
  cairo_line_to(cr, 2.0, kMarkerH - 2.5);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kYellow);
  cairo_move_to(cr, 7.0, 2.0);
  cairo_line_to(cr, 7.0, kMarkerH - 2.5);
  cairo_move_to(cr, 12.0, 2.0);
  cairo_line_to(cr, 12.0, kMarkerH - 2.5);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, palette::kOrange);
  cairo_stroke(cr);
}

// A putter seen from above: the head across the top, the shaft running off to the lower right.
void GolfClub(cairo_t* cr) {
  cairo_move_to(cr, 38.0, 10.0);
  cairo_line_to(cr, 53.0, kClubH + 1.0);
  cairo_set_line_width(cr, 7.0);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, 38.0, 10.0);
  cairo_line_to(cr, 53.0, kClubH + 1.0);
  cairo_set_line_width(cr, 4.0);
  SetColor(cr, kSteel);
  cairo_stroke(cr);
  RoundedRectPath(cr, 9.0, 2.0, 44.0, 11.0, 4.0);
  FillWithShadow(cr, kSteel);
  cairo_rectangle(cr, 14.0, 4.5, 34.0, 2.0);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.6});
  cairo_fill(cr);
}

// The green from x 0 to w: mown stripes, a gauge of the putt's reach up the left edge.
void Green(cairo_t* cr, double w, double h) {
  SetColor(cr, kGrass);
  cairo_paint(cr);
  for (double x = 52.0; x < w; x += 48.0) {
    cairo_rectangle(cr, x, 0, 24.0, h);
    SetColor(cr, kGrassLight);
    cairo_fill(cr);
  }
}

void Gauge(cairo_t* cr, double x, double top, double width, double bottom) {
  RoundedRectPath(cr, x, top, width, bottom - top, 6.0);
  FillAndOutline(cr, Rgba{0.0, 0.0, 0.0, 0.25});
  // Far at the top, near at the bottom.
  Gradient(cr, x + 3, top + 3, 5, bottom - top - 6, palette::kRed, palette::kYellow);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Green(cr, w, h);
  Gauge(cr, kGaugeX, kGaugeTop, kGaugeW, kGaugeBottom);
  // The lane the ball rolls up, and the tee.
  cairo_rectangle(cr, 108.0, 8.0, 26.0, kTeeCentreY - 8.0);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.12});
  cairo_fill(cr);
  EllipsePath(cr, kTeeCentreX, kTeeCentreY + 8.0, 9.0, 3.5);
  FillAndOutline(cr, palette::kWhite, kOutlineThin);
}

void DrawBallSheet(cairo_t* cr, int, int) {
  Strip(cr, kBallCells, kBallW, kBallH, GolfBall);
}

// ---- Icon and how-to-play: the same props, scaled ----

void BallAt(cairo_t* cr, double x, double y, double s, int look) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  GolfBall(cr, look);
  cairo_restore(cr);
}

void GolfIcon(cairo_t* cr) {
  cairo_save(cr);
  RoundedRectPath(cr, 6, 6, 52, 52, 8);
  cairo_clip(cr);
  Green(cr, 64, 64);
  cairo_restore(cr);
  DrawAt(cr, 22, 8, 0.9, GolfHole);
  DrawAt(cr, 6, 12, 0.55, GolfMarker);
  BallAt(cr, 23, 38, 0.9, 0);
}

void GolfHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Green(cr, w, h);
  Gauge(cr, 6.0, 4.0, 30.0, h - 4.0);
  // The marker stands level with the hole: the putt will stop there.
  DrawAt(cr, 8.0, 20.0, 1.0, GolfMarker);
  DrawAt(cr, 96.0, 14.0, 1.0, GolfHole);
  cairo_move_to(cr, 42.0, 20.5);
  cairo_line_to(cr, 100.0, 20.5);
  cairo_set_dash(cr, (const double[]){4.0, 3.0}, 2, 0.0);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  MotionArrow(cr, {{112.0, 84.0}, {112.0, 42.0}}, palette::kWhite);
  BallAt(cr, 101.0, 84.0, 1.0, 0);
  TapRings(cr, 168.0, 70.0);
  Pointer(cr, 168.0, 70.0);
}

void AddGolf(Catalogue& c) {
  c.Picture("mg_028_golf_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_028_golf_ball.png", kBallW * kBallCells, kBallH, DrawBallSheet);
  c.Picture("mg_028_golf_hole.png", kHoleW, kHoleH, [](cairo_t* cr, int, int) { GolfHole(cr); });
  c.Picture("mg_028_golf_power.png", kMarkerW, kMarkerH, [](cairo_t* cr, int, int) { GolfMarker(cr); });
  c.Picture("mg_028_golf_club.png", kClubW, kClubH, [](cairo_t* cr, int, int) { GolfClub(cr); });
  // The registry's three single-ball pictures, not drawn by the game: the sheet's cells.
  const char* singles[] = {"mg_028_golf_ball_1.png", "mg_028_golf_ball_2.png", "mg_028_golf_ball_3.png"};
  for (int look = 0; look < kBallCells; ++look) {
    c.Picture(singles[look], kBallW, kBallH, [look](cairo_t* cr, int, int) { GolfBall(cr, look); });
  }
}

const GroupRegistrar kGolfGroup("minigame_027", &AddGolf);
const MinigameArtRegistrar kArt(27, &GolfIcon, &GolfHelp);

}  // namespace
}  // namespace assetgen
