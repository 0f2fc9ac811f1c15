// Guard: a castle courtyard seen from above with the two turning buttons, the guard with his
// shield towards each of the four edges, the archers who pop up at the edges, the arrows and
// the guard brought down.
//
// Sizes follow where the game draws them: the guard's four frames are 50 x 52 at (95, 105),
// frame g with the shield towards edge (g + 1) mod 4 (bottom, left, top, right); the arrow
// sheet is four 28-point columns (flying up, right, down, left) over two rows (flying,
// blocked). The archers are 44 x 50 at the right (196, 104) and left (0, 115), 38 x 40 at the
// bottom (101, 198) and 38 x 36 at the top (101, 4); the fall picture is the guard's 50 x 52.
// The buttons are the game's (15, 170, 70, 70) and (156, 170, 70, 70).
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kGuardW = 50;
constexpr int kGuardH = 52;
constexpr int kFrames = 4;
constexpr int kArrowCell = 28;
constexpr double kButtonSize = 70.0;
constexpr double kButtonY = 170.0;
constexpr double kLeftButtonX = 15.0;
constexpr double kRightButtonX = 156.0;

const Rgba kStone{0.72, 0.70, 0.66, 1.0};
const Rgba kArmour{0.74, 0.77, 0.84, 1.0};
const Rgba kShield = palette::kBlue;
const Rgba kHood{0.30, 0.50, 0.28, 1.0};
const Rgba kWood{0.62, 0.42, 0.22, 1.0};

// Screen angles (radians, y down) towards the edges 0 right, 1 bottom, 2 left, 3 top.
double EdgeAngle(int edge) { return edge * M_PI / 2.0; }

// ---- Props ----------------------------------------------------------------------------------

// The guard from above, centred on (x, y), about 44 * s across, the shield towards `angle`.
void Guard(cairo_t* cr, double x, double y, double s, double angle, bool down) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, angle);
  EllipsePath(cr, -2, 0, 12, 17);  // shoulders
  FillWithShadow(cr, down ? Mix(kArmour, palette::kInk, 0.3) : kArmour);
  CirclePath(cr, -3, 0, 9);  // helmet
  FillAndOutline(cr, kArmour);
  Stroke(cr, {{-10, 0}, {4, 0}}, 2, Mix(kArmour, palette::kInk, 0.4));
  // The shield: a thick curved plate in front.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 21, -0.95, 0.95);
  cairo_arc_negative(cr, 0, 0, 14, 0.95, -0.95);
  cairo_close_path(cr);
  FillAndOutline(cr, down ? Mix(kShield, palette::kInk, 0.4) : kShield);
  CirclePath(cr, 17.5, 0, 3);
  FillAndOutline(cr, palette::kYellow, 1.2);
  cairo_restore(cr);
}

// An arrow centred on (x, y), about 26 * s long, flying towards `angle`; a blocked one snapped
// with a spark.
void FlyingArrow(cairo_t* cr, double x, double y, double s, double angle, bool blocked) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, angle);
  if (blocked) {
    cairo_save(cr);
    cairo_rotate(cr, 0.5);
    Stroke(cr, {{-12, 0}, {-1, 0}}, 2.5, kWood);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 4, 3);
    cairo_rotate(cr, -0.6);
    Stroke(cr, {{0, 0}, {7, 0}}, 2.5, kWood);
    cairo_restore(cr);
    StarPath(cr, 8, -3, 6, 2.5, 5);
    FillAndOutline(cr, palette::kYellow, 1.0);
  } else {
    Stroke(cr, {{-12, 0}, {8, 0}}, 2.5, kWood);
    Polygon(cr, {{13, 0}, {6, -4}, {6, 4}}, palette::kGrey, 1.0);
    Polygon(cr, {{-13, -4}, {-8, 0}, {-13, 4}, {-10, 0}}, palette::kRed, 1.0);
  }
  cairo_restore(cr);
}

// A hooded archer from above, centred on (x, y), about 34 * s across, aiming towards `angle`.
void Archer(cairo_t* cr, double x, double y, double s, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_rotate(cr, angle);
  EllipsePath(cr, -4, 0, 9, 14);
  FillWithShadow(cr, kHood);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 15, -1.1, 1.1);  // the bow
  cairo_set_line_width(cr, 3);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.8);
  SetColor(cr, kWood);
  cairo_stroke(cr);
  Stroke(cr, {{15 * std::cos(1.1), -15 * std::sin(1.1)}, {-2, 0}, {15 * std::cos(1.1), 15 * std::sin(1.1)}}, 1,
               palette::kInk);
  CirclePath(cr, -4, 0, 7);
  FillAndOutline(cr, Mix(kHood, palette::kInk, 0.2));
  cairo_restore(cr);
}

// A turning button: a curved arrow round the guard's way, counter-clockwise (-1) or clockwise.
void TurnButton(cairo_t* cr, double x, double y, double size, int way) {
  Button(cr, x, y, size, size, "", palette::kOrange, 14);
  const double cx = x + size / 2, cy = y + size / 2 - 1, r = size * 0.26;
  const double from = way < 0 ? 0.25 * M_PI : 0.75 * M_PI;
  const double to = way < 0 ? -1.1 * M_PI : 2.1 * M_PI;
  cairo_new_path(cr);
  if (way < 0) {
    cairo_arc_negative(cr, cx, cy, r, from, to);
  } else {
    cairo_arc(cr, cx, cy, r, from, to);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 9);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
  const double ex = cx + r * std::cos(to), ey = cy + r * std::sin(to);
  const double tangent = to + (way < 0 ? -M_PI / 2 : M_PI / 2);
  cairo_save(cr);
  cairo_translate(cr, ex, ey);
  cairo_rotate(cr, tangent);
  Polygon(cr, {{8, 0}, {-3, -8}, {-3, 8}}, palette::kWhite, 1.5);
  cairo_restore(cr);
}

void Courtyard(cairo_t* cr, double w, double h) {
  SetColor(cr, kStone);
  cairo_paint(cr);
  for (double y = 0; y < h; y += 16) {
    for (double x = (static_cast<int>(y / 16) % 2) * 12; x < w; x += 24) {
      RoundedRectPath(cr, x + 1, y + 1, 22, 14, 2);
      SetColor(cr, Mix(kStone, palette::kWhite, 0.15));
      cairo_fill(cr);
    }
  }
}

// ---- Board pictures -------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Courtyard(cr, w, 160);
  // The battlements round the yard: the archers pop up from behind them.
  cairo_set_line_width(cr, 6);
  SetColor(cr, Mix(kStone, palette::kInk, 0.45));
  cairo_rectangle(cr, 3, 3, w - 6, 157);
  cairo_stroke(cr);
  CirclePath(cr, 120, 131, 30);  // the guard's spot
  SetColor(cr, Rgba{0.0, 0.0, 0.0, 0.12});
  cairo_fill(cr);
  Gradient(cr, 0, 162, w, h - 162, palette::kDarkGrey, Mix(palette::kDarkGrey, palette::kInk, 0.6));
  cairo_rectangle(cr, 0, 160, w, 2.5);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  TurnButton(cr, kLeftButtonX, kButtonY, kButtonSize, -1);
  TurnButton(cr, kRightButtonX, kButtonY, kButtonSize, 1);
  OutlinedText(cr, "BLOCK!", 66, 250, w - 72, 32, 20, palette::kYellow, 2.0);
}

void DrawGuardSheet(cairo_t* cr, int, int h) {
  for (int g = 0; g < kFrames; ++g) {
    Guard(cr, g * kGuardW + kGuardW / 2.0, h / 2.0, 1.0, EdgeAngle((g + 1) % 4), false);
  }
}

// Columns: arrows from the bottom, left, top and right edge, flying away from it.
void DrawArrowSheet(cairo_t* cr, int, int) {
  for (int column = 0; column < kFrames; ++column) {
    const int from = (column + 1) % 4;
    const double towards = EdgeAngle(from) + M_PI;
    for (int row = 0; row < 2; ++row) {
      FlyingArrow(cr, column * kArrowCell + kArrowCell / 2.0, row * kArrowCell + kArrowCell / 2.0, 1.0, towards, row == 1);
    }
  }
}

void DrawFail(cairo_t* cr, int w, int h) {
  Guard(cr, w / 2.0, h / 2.0, 0.9, 0.6, true);
  for (int i = 0; i < 3; ++i) {
    const double a = -M_PI / 2 + (i - 1) * 0.7;
    StarPath(cr, w / 2.0 + 16 * std::cos(a), h / 2.0 - 8 + 12 * std::sin(a), 5, 2, 5);
    FillAndOutline(cr, palette::kYellow, 1.0);
  }
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void GuardIcon(cairo_t* cr) {
  Courtyard(cr, 64, 64);
  Guard(cr, 22, 32, 0.8, 0.0, false);
  FlyingArrow(cr, 40, 32, 0.7, M_PI, true);
  Archer(cr, 54, 32, 0.6, M_PI);
}

void GuardHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Courtyard(cr, w, h);
  Archer(cr, w - 20, 40, 0.8, M_PI);
  FlyingArrow(cr, 138, 40, 0.9, M_PI, false);
  MotionArrow(cr, {{126.0, 52.0}, {108.0, 52.0}}, palette::kRed);
  Guard(cr, 90, 40, 0.9, 0.0, false);
  TurnButton(cr, 14, 66, 36, -1);
  TurnButton(cr, 60, 66, 36, 1);
  TapRings(cr, 92, 84, 7);  // on the button's right edge, the hand beside it
  Pointer(cr, 92, 84, -1.2, 0.55);
}

void AddGuard(Catalogue& c) {
  c.Picture("mg_010_guard_arrow.png", kArrowCell * kFrames, kArrowCell * 2, DrawArrowSheet);
  c.Picture("mg_010_guard_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_010_guard_enemy_down.png", 38, 40,
            [](cairo_t* cr, int w, int h) { Archer(cr, w / 2.0, h / 2.0 + 4, 1.0, EdgeAngle(3)); });
  c.Picture("mg_010_guard_enemy_left.png", 44, 50,
            [](cairo_t* cr, int w, int h) { Archer(cr, w / 2.0 - 4, h / 2.0, 1.0, EdgeAngle(0)); });
  c.Picture("mg_010_guard_enemy_right.png", 44, 50,
            [](cairo_t* cr, int w, int h) { Archer(cr, w / 2.0 + 4, h / 2.0, 1.0, EdgeAngle(2)); });
  c.Picture("mg_010_guard_enemy_up.png", 38, 36,
            [](cairo_t* cr, int w, int h) { Archer(cr, w / 2.0, h / 2.0 - 2, 1.0, EdgeAngle(1)); });
  c.Picture("mg_010_guard_fail.png", kGuardW, kGuardH, DrawFail);
  c.Picture("mg_010_guard_player.png", kGuardW * kFrames, kGuardH, DrawGuardSheet);
}

const GroupRegistrar kGuardGroup("minigame_009", &AddGuard);
const MinigameArtRegistrar kArt(9, &GuardIcon, &GuardHelp);

}  // namespace
}  // namespace assetgen
