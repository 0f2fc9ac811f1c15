// Balloon: a party room with a stirrup pump on the right and its hose to the valve the balloon
// sits on; the balloon, its burst, the whoosh of an escaping balloon, the pump's pressed handle
// and the valve's gauge in good, normal and danger (two blinking frames each) and given way.
//
// Sizes follow what the game places: the balloon is 142 x 142 at full size with its mouth at the
// bottom middle (it is zoomed down from there); the burst covers it at (12, 70); the valve
// picture is drawn at (8, 161) and reaches the right and bottom edges of its 80 x 80 tap area
// (so 112 x 92), with the balloon's mouth at its point (75, 52); the pressed pump is a 56 x 60
// patch at (178, 69) over the handle the board picture shows raised; the whoosh is 50 x 24 with
// the balloon's mouth at its point (25, 2).
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/text.h"
#include "assetgen.h"
#include "help/page.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kBalloonSide = 142;
constexpr int kValveW = 112;
constexpr int kValveH = 92;
constexpr double kValveX = 8.0;
constexpr double kValveY = 161.0;
constexpr double kMouthX = 75.0;  // in the valve picture
constexpr double kMouthY = 52.0;
constexpr int kPatchW = 56;
constexpr int kPatchH = 60;
constexpr double kPatchX = 178.0;
constexpr double kPatchY = 69.0;
constexpr int kWhooshW = 50;
constexpr int kWhooshH = 24;

const Rgba kWallpaper{0.98, 0.90, 0.80, 1.0};
const Rgba kFloor{0.78, 0.58, 0.38, 1.0};
const Rgba kRubber{0.93, 0.30, 0.45, 1.0};
const Rgba kBrass{0.88, 0.70, 0.30, 1.0};
const Rgba kPumpBody = palette::kBlue;
const Rgba kHose{0.25, 0.25, 0.30, 1.0};

enum class Gauge { kGood, kNormal, kDanger, kGivenWay };

// ---- Props ---------------------------------------------------------------------------------

// The balloon with its knot at (cx, bottom), `side` across at full size.
void Balloon(cairo_t* cr, double cx, double bottom, double side) {
  const double r = side * 0.42;
  const double cy = bottom - side * 0.52;
  cairo_move_to(cr, cx, bottom - side * 0.07);
  cairo_curve_to(cr, cx - r * 1.35, cy + r * 0.55, cx - r * 1.2, cy - r * 1.1, cx, cy - r * 1.12);
  cairo_curve_to(cr, cx + r * 1.2, cy - r * 1.1, cx + r * 1.35, cy + r * 0.55, cx, bottom - side * 0.07);
  cairo_close_path(cr);
  FillWithShadow(cr, kRubber, kOutlineThick);
  EllipsePath(cr, cx - r * 0.42, cy - r * 0.45, r * 0.18, r * 0.3);
  SetColor(cr, Rgba{1, 1, 1, 0.6});
  cairo_fill(cr);
  cairo_move_to(cr, cx - side * 0.05, bottom);
  cairo_line_to(cr, cx + side * 0.05, bottom);
  cairo_line_to(cr, cx, bottom - side * 0.08);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kRubber, palette::kInk, 0.2), 1.5);
}

void PopBurst(cairo_t* cr, double x, double y, double side) {
  const double c = side / 2;
  StarPath(cr, x + c, y + c, side * 0.46, side * 0.28, 12);
  FillAndOutline(cr, palette::kYellow, kOutlineThick);
  Speckle speckle{36u};
  for (int i = 0; i < 14; ++i) {
    const double a = speckle.Next() * 2 * M_PI;
    const double d = side * (0.2 + 0.26 * speckle.Next());
    RoundedRectPath(cr, x + c + d * std::cos(a) - 3, y + c + d * std::sin(a) - 2, 6, 4, 1);
    const Rgba colours[] = {palette::kRed, palette::kBlue, palette::kGreen, palette::kPink};
    FillAndOutline(cr, colours[i % 4], 0.8);
  }
  BigGlyphs(cr, "POP!", x + c, y + c, side * 0.2, palette::kRed, 2.5);
}

void Whoosh(cairo_t* cr, double mouthX, double mouthY) {
  const double puffs[][3] = {{0, 7, 5}, {-8, 14, 6}, {7, 15, 5}, {0, 19, 4}};
  for (const auto& p : puffs) {
    CirclePath(cr, mouthX + p[0], mouthY + p[1], p[2]);
    FillAndOutline(cr, palette::kWhite, 1.2);
  }
}

// The stirrup pump standing on the floor at its barrel's x range, the handle raised or pressed.
void StirrupPump(cairo_t* cr, bool pressed) {
  const double handleY = pressed ? 98.0 : 72.0;
  RoundedRectPath(cr, 202, handleY + 8, 8, 120 - handleY, 2);  // the rod into the barrel
  FillAndOutline(cr, palette::kGrey, 1.2);
  RoundedRectPath(cr, 181, handleY, 50, 10, 5);
  FillWithShadow(cr, palette::kRed, 1.6, 1.5);
  RoundedRectPath(cr, 190, 118, 32, 122, 6);
  FillWithShadow(cr, kPumpBody, kOutline, 2.0);
  cairo_rectangle(cr, 194, 124, 6, 108);
  SetColor(cr, Rgba{1, 1, 1, 0.3});
  cairo_fill(cr);
  RoundedRectPath(cr, 182, 236, 48, 10, 3);
  FillAndOutline(cr, Mix(kPumpBody, palette::kInk, 0.35), 1.5);
}

// The valve the balloon sits on, in its picture's frame (origin at the picture's corner).
void Valve(cairo_t* cr, Gauge gauge, bool lit) {
  // The hose comes in from the right.
  cairo_rectangle(cr, 98, 64, 14, 10);
  FillAndOutline(cr, kHose, 1.2);
  RoundedRectPath(cr, 56, 56, 46, 30, 6);
  FillWithShadow(cr, kBrass, 1.8, 1.5);
  if (gauge == Gauge::kGivenWay) {
    // The nozzle torn off and lying beside it.
    cairo_move_to(cr, kMouthX - 7, 57);
    cairo_line_to(cr, kMouthX - 3, 50);
    cairo_line_to(cr, kMouthX + 1, 55);
    cairo_line_to(cr, kMouthX + 5, 49);
    cairo_line_to(cr, kMouthX + 7, 57);
    cairo_close_path(cr);
    FillAndOutline(cr, Mix(kBrass, palette::kInk, 0.2), 1.2);
  } else {
    RoundedRectPath(cr, kMouthX - 6, kMouthY - 2, 12, 6, 2);
    FillAndOutline(cr, Mix(kBrass, palette::kInk, 0.15), 1.2);
  }
  // The dial on the left, high enough to stay clear of the round's bomb timer: green, yellow
  // and red zones and the needle.
  const double cx = 30;
  const double cy = 42;
  const double r = 22;
  CirclePath(cr, cx, cy, r);
  FillWithShadow(cr, palette::kWhite, kOutline, 1.5);
  const Rgba zones[] = {palette::kGreen, palette::kYellow, palette::kRed};
  for (int z = 0; z < 3; ++z) {
    const double a0 = M_PI + z * M_PI / 3;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - 5, a0, a0 + M_PI / 3);
    cairo_set_line_width(cr, 6);
    SetColor(cr, zones[z]);
    cairo_stroke(cr);
  }
  const int zone = gauge == Gauge::kGood ? 0 : gauge == Gauge::kNormal ? 1 : 2;
  const double needle = gauge == Gauge::kGivenWay ? 2.15 * M_PI : M_PI + (zone + 0.5) * M_PI / 3;
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + (r - 4) * std::cos(needle), cy + (r - 4) * std::sin(needle));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  CirclePath(cr, cx, cy, 3);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  // The lamp on the housing blinks in the gauge's colour.
  const Rgba lamp = gauge == Gauge::kGivenWay ? palette::kDarkGrey : zones[zone];
  CirclePath(cr, 79, 71, 7);
  FillAndOutline(cr, lit ? lamp : Mix(lamp, palette::kInk, 0.45), 1.5);
  if (lit && gauge != Gauge::kGivenWay) {
    CirclePath(cr, 77, 69, 2);
    SetColor(cr, Rgba{1, 1, 1, 0.7});
    cairo_fill(cr);
  }
  if (gauge == Gauge::kGivenWay) {
    // A crack across the dial.
    cairo_move_to(cr, cx - 14, cy - 12);
    cairo_line_to(cr, cx - 3, cy - 2);
    cairo_line_to(cr, cx - 7, cy + 4);
    cairo_line_to(cr, cx + 10, cy + 14);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  }
}

// The room: wallpaper, floor, and the hose from the pump's foot to the valve.
void Room(cairo_t* cr, double w, double h) {
  SetColor(cr, kWallpaper);
  cairo_paint(cr);
  for (double x = 10; x < w; x += 30) {
    cairo_rectangle(cr, x, 0, 10, 240);
    SetColor(cr, Rgba{1, 1, 1, 0.35});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 240, w, h - 240);
  FillAndOutline(cr, kFloor, kOutline);
  cairo_move_to(cr, 120, 230);
  cairo_curve_to(cr, 150, 232, 160, 252, 190, 243);
  cairo_set_line_width(cr, 9);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  SetColor(cr, kHose);
  cairo_stroke(cr);
}

void Scene(cairo_t* cr, double w, double h, bool pressed) {
  Room(cr, w, h);
  StirrupPump(cr, pressed);
}

// ---- Board pictures ------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Scene(cr, w, h, false);
  // Right of the round's bomb timer, which sits over the bottom left corner.
  OutlinedText(cr, "PUMP! WATCH THE VALVE!", 66, 250, w - 72, 22, 12, palette::kYellow, 1.5);
}

void DrawPressedPatch(cairo_t* cr, int, int) {
  cairo_translate(cr, -kPatchX, -kPatchY);
  Scene(cr, kBoardW, kBoardH, true);
}

// ---- Icon and how-to-play ------------------------------------------------------------------

void BalloonIcon(cairo_t* cr) {
  SetColor(cr, kWallpaper);
  cairo_paint(cr);
  cairo_save(cr);
  cairo_scale(cr, 64.0 / kBoardW, 64.0 / kBoardW);
  cairo_translate(cr, 0, -30);
  StirrupPump(cr, false);
  cairo_restore(cr);
  Balloon(cr, 24, 58, 50);
}

// A tap on the pump blows the balloon up; the valve's gauge is kept out of the red.
void BalloonHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  SetColor(cr, kWallpaper);
  cairo_paint(cr);
  cairo_save(cr);
  constexpr double kScale = 0.42;
  cairo_translate(cr, 20, -12);
  cairo_scale(cr, kScale, kScale);
  Room(cr, kBoardW, kBoardH);
  StirrupPump(cr, true);
  cairo_translate(cr, kValveX, kValveY);
  Valve(cr, Gauge::kGood, true);
  cairo_restore(cr);
  const double mouthX = 20 + (kValveX + kMouthX) * kScale;
  const double mouthY = -12 + (kValveY + kMouthY) * kScale;
  Balloon(cr, mouthX, mouthY, 70);
  MotionArrow(cr, {{mouthX + 30, mouthY - 40}, {mouthX + 38, mouthY - 56}}, palette::kRed);
  const double pumpX = 20 + 206 * kScale;
  const double pumpY = -12 + 120 * kScale;
  TapRings(cr, pumpX, pumpY, 7);
  Pointer(cr, pumpX, pumpY, -0.35, 0.55);
  (void)w;
  (void)h;
}

void AddBalloon(Catalogue& c) {
  c.Picture("mg_037_balloon_10.png", kBalloonSide, kBalloonSide,
            [](cairo_t* cr, int w, int h) { Balloon(cr, w / 2.0, h, w); });
  c.Picture("mg_037_balloon_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_037_balloon_burst.png", kBalloonSide, kBalloonSide,
            [](cairo_t* cr, int w, int) { PopBurst(cr, 0, 0, w); });
  c.Picture("mg_037_balloon_fly.png", kWhooshW, kWhooshH, [](cairo_t* cr, int, int) { Whoosh(cr, 25, 2); });
  c.Picture("mg_037_balloon_pump.png", kPatchW, kPatchH, DrawPressedPatch);
  const struct {
    const char* file;
    Gauge gauge;
    bool lit;
  } valves[] = {{"mg_037_balloon_valve_danger_1.png", Gauge::kDanger, true},
                {"mg_037_balloon_valve_danger_2.png", Gauge::kDanger, false},
                {"mg_037_balloon_valve_fail.png", Gauge::kGivenWay, false},
                {"mg_037_balloon_valve_good_1.png", Gauge::kGood, true},
                {"mg_037_balloon_valve_good_2.png", Gauge::kGood, false},
                {"mg_037_balloon_valve_normal_1.png", Gauge::kNormal, true},
                {"mg_037_balloon_valve_normal_2.png", Gauge::kNormal, false}};
  for (const auto& v : valves) {
    const Gauge gauge = v.gauge;
    const bool lit = v.lit;
    c.Picture(v.file, kValveW, kValveH, [gauge, lit](cairo_t* cr, int, int) { Valve(cr, gauge, lit); });
  }
}

const GroupRegistrar kBalloonGroup("minigame_036", &AddBalloon);
const MinigameArtRegistrar kArt(36, &BalloonIcon, &BalloonHelp);

}  // namespace
}  // namespace assetgen
