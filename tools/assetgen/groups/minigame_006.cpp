// Runaway knight: a road at dusk, the knight running on the spot (three running frames, six
// jump frames in one sheet), the ghost behind him, rocks and moles on the road, and the dust
// cloud of his capture.
//
// Sizes follow where the game draws them: the knight's frames are 45 x 80 at (81, 102), his
// feet on the road's top edge at y 182; rocks and mole frames are 27 x 28 at y 155, so they
// stand on the same edge. The road strips are 240 x 30 at (0, 182), the ghost 60 x 64 at about
// (13, 120), the capture cloud 86 x 60 at (77, 140).
#include <array>
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kKnightW = 45;
constexpr int kKnightH = 80;
constexpr int kKnightFrames = 9;
constexpr int kObstacleW = 27;
constexpr int kObstacleH = 28;
constexpr int kMoleFrames = 3;
constexpr int kRoadStripH = 30;
constexpr double kRoadTop = 182.0;
constexpr int kGhostW = 60;
constexpr int kGhostH = 64;
constexpr int kFailW = 86;
constexpr int kFailH = 60;
// The road's dashes: one every 36 points, each phase a third of that further left.
constexpr double kDashPeriod = 36.0;
constexpr int kRoadPhases = 3;

const Rgba kArmour{0.74, 0.77, 0.84, 1.0};
const Rgba kPlume = palette::kRed;
const Rgba kRock{0.56, 0.53, 0.50, 1.0};
const Rgba kMoleFur{0.45, 0.33, 0.26, 1.0};
const Rgba kRoad{0.58, 0.46, 0.34, 1.0};
const Rgba kDusk{0.38, 0.30, 0.56, 1.0};

// ---- Props ----------------------------------------------------------------------------------

// The knight facing right, feet centred on (x, y), about 48 * s tall. `pose` 0 to 2 the
// running strides, 3 the tucked jump.
void Knight(cairo_t* cr, double x, double y, double s, int pose) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  const bool tucked = pose >= 3;
  const double stride[] = {6.0, 0.0, -6.0};
  const double swing = tucked ? 0.0 : stride[pose % 3];
  // Legs.
  for (int side = 0; side < 2; ++side) {
    const double dx = side == 0 ? swing : -swing;
    const double knee = tucked ? -9.0 : -7.0;
    Stroke(cr, {{side == 0 ? 2.0 : -2.0, -15.0}, {dx + (tucked ? 5.0 : 0.0), knee}, {dx + (tucked ? 1.0 : 0.0), tucked ? -3.0 : 0.0}},
                 5.0, palette::kDarkGrey);
  }
  // Body and shield arm.
  RoundedRectPath(cr, -8, -28, 16, 15, 4);
  FillAndOutline(cr, kArmour);
  cairo_rectangle(cr, -8, -17, 16, 3);
  SetColor(cr, palette::kBrown);
  cairo_fill(cr);
  // In the air the arm swings down from the rise to the fall, so no two jump frames are alike.
  const double hand = tucked ? -34.0 + (pose - 3) * 3.0 : -18.0 - swing * 0.5;
  Stroke(cr, {{4.0, -24.0}, {11.0, hand}}, 4.0, kArmour);
  // Helmet with its visor slit and plume.
  CirclePath(cr, 0, -34, 8);
  FillAndOutline(cr, kArmour);
  cairo_rectangle(cr, 1, -36, 7, 2.5);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  cairo_move_to(cr, -2, -41);
  cairo_curve_to(cr, -8, -48, -15, -44, -15, -36);
  cairo_curve_to(cr, -10, -40, -6, -40, -2, -38);
  cairo_close_path(cr);
  FillAndOutline(cr, kPlume, 1.5);
  cairo_restore(cr);
}

// The ghost, its hood's top-left corner at (x, y), 60 x 64 at s = 1, reaching out to the right.
void Ghost(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 6, 58);
  cairo_curve_to(cr, 2, 30, 8, 4, 28, 4);
  cairo_curve_to(cr, 46, 4, 52, 20, 52, 34);
  cairo_line_to(cr, 57, 30);
  cairo_line_to(cr, 54, 42);
  cairo_curve_to(cr, 52, 50, 50, 56, 46, 60);
  cairo_line_to(cr, 40, 54);
  cairo_line_to(cr, 33, 61);
  cairo_line_to(cr, 26, 54);
  cairo_line_to(cr, 19, 61);
  cairo_line_to(cr, 13, 54);
  cairo_close_path(cr);
  FillWithShadow(cr, Rgba{0.92, 0.94, 1.0, 0.92});
  Ellipse(cr, 26, 26, 4, 6, palette::kInk, 0);
  Ellipse(cr, 40, 26, 4, 6, palette::kInk, 0);
  Ellipse(cr, 34, 40, 5, 4, palette::kInk, 0);
  cairo_restore(cr);
}

// A rock, top-left corner (x, y), 27 x 28 at s = 1.
void Rock(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 2, 27);
  cairo_line_to(cr, 4, 12);
  cairo_line_to(cr, 11, 4);
  cairo_line_to(cr, 19, 5);
  cairo_line_to(cr, 24, 13);
  cairo_line_to(cr, 24, 27);
  cairo_close_path(cr);
  FillWithShadow(cr, kRock);
  Stroke(cr, {{10.0, 9.0}, {8.0, 16.0}}, 1.2, Mix(kRock, palette::kInk, 0.5));
  Stroke(cr, {{17.0, 14.0}, {20.0, 20.0}}, 1.2, Mix(kRock, palette::kInk, 0.5));
  cairo_restore(cr);
}

// A mole in its hole, top-left corner (x, y), 27 x 28 at s = 1: frame 0 only the hole, 1 the
// head peeping out, 2 fully up.
void Mole(cairo_t* cr, double x, double y, double s, int frame) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  if (frame > 0) {
    const double top = frame == 1 ? 15.0 : 4.0;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kObstacleW, 25);
    cairo_clip(cr);
    RoundedRectPath(cr, 5, top, 17, 30, 8);
    FillAndOutline(cr, kMoleFur);
    Eye(cr, 10.5, top + 7, 1.6);
    Eye(cr, 16.5, top + 7, 1.6);
    Ellipse(cr, 13.5, top + 12, 3.5, 2.5, palette::kPink, kOutlineThin);
    if (frame == 2) {
      Ellipse(cr, 5, 18, 3.5, 2.5, palette::kPink, kOutlineThin);
      Ellipse(cr, 22, 18, 3.5, 2.5, palette::kPink, kOutlineThin);
    }
    cairo_restore(cr);
  }
  EllipsePath(cr, 13.5, 25, 12.5, 3);
  FillAndOutline(cr, Mix(kRoad, palette::kInk, 0.5), 1.5);
  cairo_restore(cr);
}

// The road surface from y top, h high, its dashes at a phase of 0 to 2.
void Road(cairo_t* cr, double top, double w, double h, int phase) {
  cairo_rectangle(cr, 0, top, w, h);
  SetColor(cr, kRoad);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, top, w, 2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  const double shift = phase * kDashPeriod / kRoadPhases;
  for (double x = -kDashPeriod - shift; x < w; x += kDashPeriod) {
    RoundedRectPath(cr, x, top + 12, 18, 5, 2.5);
    SetColor(cr, Mix(kRoad, palette::kWhite, 0.45));
    cairo_fill(cr);
  }
}

// ---- Board pictures -------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kRoadTop, kDusk, Mix(palette::kOrange, palette::kPink, 0.4));
  CirclePath(cr, 190, 50, 16);
  FillAndOutline(cr, Rgba{1.0, 0.96, 0.80, 1.0});
  // A dark castle on the hill the knight runs from.
  cairo_move_to(cr, 0, 150);
  cairo_curve_to(cr, 60, 120, 140, 140, w, 130);
  cairo_line_to(cr, w, kRoadTop);
  cairo_line_to(cr, 0, kRoadTop);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kDusk, palette::kInk, 0.35));
  for (const double tx : {14.0, 40.0}) {
    cairo_rectangle(cr, tx, 96, 16, 44);
    FillAndOutline(cr, Mix(kDusk, palette::kInk, 0.55));
  }
  cairo_rectangle(cr, 26, 110, 18, 30);
  FillAndOutline(cr, Mix(kDusk, palette::kInk, 0.55));
  // Dead trees along the roadside.
  for (const double tx : {150.0, 212.0}) {
    Stroke(cr, {{tx, 176.0}, {tx + 2, 146.0}, {tx - 8, 134.0}}, 3.0, palette::kInk);
    Stroke(cr, {{tx + 2, 152.0}, {tx + 12, 140.0}}, 2.5, palette::kInk);
  }
  Road(cr, kRoadTop, w, kRoadStripH, 2);
  Gradient(cr, 0, kRoadTop + kRoadStripH, w, h - kRoadTop - kRoadStripH, Mix(palette::kGreen, kDusk, 0.5),
           Mix(palette::kGreen, palette::kInk, 0.6));
  OutlinedText(cr, "JUMP!", 60, 250, 120, 34, 22, palette::kYellow, 2.0);
}

void DrawRoadStrip(cairo_t* cr, int w, int h, int phase) { Road(cr, 0, w, h, phase); }

// Frames 0 to 2 run on the ground; frames 3 to 8 rise and fall through the jump, the feet up
// to 30 points above the road.
void DrawKnightSheet(cairo_t* cr, int, int h) {
  const double lift[kKnightFrames] = {0, 0, 0, 20, 27, 30, 27, 20, 10};
  for (int f = 0; f < kKnightFrames; ++f) {
    cairo_save(cr);
    cairo_rectangle(cr, f * kKnightW, 0, kKnightW, h);
    cairo_clip(cr);
    Knight(cr, f * kKnightW + 23.0, h - 2.0 - lift[f], 1.0, f);
    cairo_restore(cr);
  }
}

void DrawMoleSheet(cairo_t* cr, int, int) {
  for (int f = 0; f < kMoleFrames; ++f) Mole(cr, f * kObstacleW, 0, 1.0, f);
}

void DrawFail(cairo_t* cr, int w, int h) {
  // A dust cloud with stars: the ghost has him.
  for (const auto& c : {std::array<double, 3>{20, 36, 16}, {42, 28, 20}, {64, 38, 16}, {44, 44, 14}}) {
    CirclePath(cr, c[0], c[1], c[2]);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillWithShadow(cr, Rgba{0.90, 0.88, 0.84, 0.95});
  for (const auto& p : {std::array<double, 2>{16, 12}, {44, 8}, {72, 16}}) {
    StarPath(cr, p[0], p[1], 7, 3, 5);
    FillAndOutline(cr, palette::kYellow, 1.2);
  }
  OutlinedText(cr, "CAUGHT!", 4, 26, w - 8, 22, 14, palette::kRed, 1.5);
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void RunawayIcon(cairo_t* cr) {
  Road(cr, 48, 64, 16, 0);
  Ghost(cr, 2, 12, 0.45);
  Rock(cr, 36, 34, 0.55);
  Knight(cr, 42, 34, 0.7, 3);
}

void RunawayHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, kDusk, Mix(palette::kOrange, palette::kPink, 0.4));
  Road(cr, 84, w, h - 84, 0);
  Ghost(cr, 4, 34, 0.75);
  MotionArrow(cr, {{180.0, 64.0}, {140.0, 64.0}}, palette::kWhite);
  Mole(cr, 150, 58, 0.95, 2);
  Rock(cr, 84, 56, 1.0);
  Knight(cr, 96, 50, 1.0, 3);
  MotionArrow(cr, {{70.0, 78.0}, {82.0, 52.0}, {112.0, 44.0}}, palette::kYellow);
  TapRings(cr, 160, 22);
  Pointer(cr, 160, 22, -0.35, 0.7);
}

void AddRunaway(Catalogue& c) {
  c.Picture("mg_007_runaway_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_007_runaway_fail.png", kFailW, kFailH, DrawFail);
  c.Picture("mg_007_runaway_ghost.png", kGhostW, kGhostH, [](cairo_t* cr, int, int) { Ghost(cr, 6, 12, 0.8); });
  c.Picture("mg_007_runaway_knight.png", kKnightW * kKnightFrames, kKnightH, DrawKnightSheet);
  c.Picture("mg_007_runaway_road_1.png", kBoardW, kRoadStripH,
            [](cairo_t* cr, int w, int h) { DrawRoadStrip(cr, w, h, 0); });
  c.Picture("mg_007_runaway_road_2.png", kBoardW, kRoadStripH,
            [](cairo_t* cr, int w, int h) { DrawRoadStrip(cr, w, h, 1); });
  c.Picture("mg_007_runaway_rock.png", kObstacleW, kObstacleH, [](cairo_t* cr, int, int) { Rock(cr, 0, 0, 1.0); });
  c.Picture("mg_007_runaway_mole.png", kObstacleW * kMoleFrames, kObstacleH, DrawMoleSheet);
}

const GroupRegistrar kRunawayGroup("minigame_006", &AddRunaway);
const MinigameArtRegistrar kArt(6, &RunawayIcon, &RunawayHelp);

}  // namespace
}  // namespace assetgen
