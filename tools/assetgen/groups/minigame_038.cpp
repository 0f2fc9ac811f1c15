// Boxing: the ring, the opponent behind his guard, the guard (his two gloves), the player's own
// glove and arm thrown from the bottom of the board, and the opponent knocked out.
//
// Sizes follow what the game places: the opponent is drawn at (43, 27), 154 x 200, his face
// around (120, 67) on the board; the guard at x 39 and y 44 (up) to 100 (down), 162 x 64, so
// at rest it hides his face and from y 83 his eyes show above it; the player's glove at
// (92, 47), 56 x 80, with the speed lines of the punch under it (an arm would hide the face of
// the knocked-out opponent sinking below it); the knocked-out opponent at
// x 0 and the guard's height, 240 x 214.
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

constexpr int kOpponentW = 154;
constexpr int kOpponentH = 200;
constexpr int kGuardW = 162;
constexpr int kGuardH = 64;
constexpr int kGloveW = 56;
constexpr int kGloveH = 80;
constexpr int kKnockedW = 240;
constexpr int kKnockedH = 214;

const Rgba kBoxerSkin{0.93, 0.72, 0.55, 1.0};
const Rgba kTrunks = palette::kPurple;
const Rgba kTheirGloves = palette::kRed;
const Rgba kOurGlove = palette::kBlue;
const Rgba kRope{0.95, 0.25, 0.30, 1.0};
const Rgba kCanvas{0.86, 0.88, 0.92, 1.0};

// ---- Props ---------------------------------------------------------------------------------

// The opponent's head and shoulders, his face centred at (cx, cy); `out` gives him crossed
// eyes, a dizzy mouth and stars.
void Opponent(cairo_t* cr, double cx, double cy, bool out) {
  // Shoulders and chest.
  cairo_move_to(cr, cx - 75, cy + 135);
  cairo_curve_to(cr, cx - 75, cy + 60, cx - 50, cy + 38, cx, cy + 38);
  cairo_curve_to(cr, cx + 50, cy + 38, cx + 75, cy + 60, cx + 75, cy + 135);
  cairo_close_path(cr);
  FillWithShadow(cr, kBoxerSkin, kOutlineThick);
  cairo_rectangle(cr, cx - 75, cy + 115, 150, 18);
  FillAndOutline(cr, kTrunks, kOutline);
  // Head.
  EllipsePath(cr, cx, cy, 31, 34);
  FillWithShadow(cr, kBoxerSkin, kOutlineThick);
  cairo_move_to(cr, cx - 31, cy - 8);
  cairo_curve_to(cr, cx - 30, cy - 42, cx + 30, cy - 42, cx + 31, cy - 8);
  cairo_curve_to(cr, cx + 18, cy - 22, cx - 18, cy - 22, cx - 31, cy - 8);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kInk, 1.0);  // short black hair
  if (out) {
    for (double ex : {-11.0, 11.0}) {
      for (int d = -1; d <= 1; d += 2) {
        cairo_move_to(cr, cx + ex - 5, cy - 3 - 5 * d);
        cairo_line_to(cr, cx + ex + 5, cy - 3 + 5 * d);
      }
    }
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
    EllipsePath(cr, cx, cy + 17, 7, 5);
    FillAndOutline(cr, Mix(palette::kRed, palette::kInk, 0.3), 1.5);
    for (int i = 0; i < 3; ++i) {
      const double a = -M_PI / 2 + (i - 1) * 0.9;
      StarPath(cr, cx + 44 * std::cos(a), cy - 22 + 20 * std::sin(a), 8, 3.5, 5);
      FillAndOutline(cr, palette::kYellow, 1.2);
    }
  } else {
    // Narrow, watchful eyes and a frown.
    for (double ex : {-11.0, 11.0}) {
      EllipsePath(cr, cx + ex, cy - 2, 4, 3);
      SetColor(cr, palette::kInk);
      cairo_fill(cr);
      cairo_move_to(cr, cx + ex - 7, cy - 11 + (ex < 0 ? -2 : 2));
      cairo_line_to(cr, cx + ex + 7, cy - 11 + (ex < 0 ? 2 : -2));
    }
    cairo_move_to(cr, cx - 8, cy + 18);
    cairo_curve_to(cr, cx - 3, cy + 14, cx + 3, cy + 14, cx + 8, cy + 18);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  }
}

// One boxing glove, its cuff down, in a w x h box from (x, y).
void Glove(cairo_t* cr, double x, double y, double w, double h, const Rgba& colour) {
  RoundedRectPath(cr, x + w * 0.18, y + h * 0.72, w * 0.64, h * 0.28, w * 0.08);
  FillAndOutline(cr, palette::kWhite, kOutline);
  cairo_move_to(cr, x + w * 0.16, y + h * 0.76);
  cairo_curve_to(cr, x - w * 0.04, y + h * 0.5, x + w * 0.02, y, x + w * 0.5, y);
  cairo_curve_to(cr, x + w * 0.98, y, x + w * 1.04, y + h * 0.5, x + w * 0.84, y + h * 0.76);
  cairo_close_path(cr);
  FillWithShadow(cr, colour, kOutlineThick);
  EllipsePath(cr, x + w * 0.32, y + h * 0.22, w * 0.1, h * 0.08);
  SetColor(cr, Rgba{1, 1, 1, 0.5});
  cairo_fill(cr);
}

// The opponent's two gloves held side by side, in a w x h box from (x, y).
void Guard(cairo_t* cr, double x, double y, double w, double h) {
  Glove(cr, x + w * 0.06, y + 2, w * 0.44, h - 4, kTheirGloves);
  Glove(cr, x + w * 0.5, y + 2, w * 0.44, h - 4, kTheirGloves);
}

// The player's glove thrown upwards, at the top of a w-wide strip, with the punch's speed lines
// under it down to `bottom`.
void PunchingArm(cairo_t* cr, double x, double y, double w, double bottom) {
  for (double dx : {w * 0.25, w * 0.5, w * 0.75}) {
    cairo_move_to(cr, x + dx, y + 64);
    cairo_line_to(cr, x + dx, bottom - 2);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
  Glove(cr, x + 2, y + 2, w - 6, 62, kOurGlove);
}

void BoxingRing(cairo_t* cr, double w, double h) {
  Gradient(cr, 0, 0, w, h * 0.7, Mix(palette::kDarkGrey, palette::kInk, 0.5), palette::kDarkGrey);
  Speckle speckle{38u};
  for (int i = 0; i < 40; ++i) {  // the crowd's camera flashes
    CirclePath(cr, speckle.Next() * w, speckle.Next() * h * 0.5, 0.8 + speckle.Next() * 1.2);
    SetColor(cr, Rgba{1, 1, 1, 0.3 + 0.4 * speckle.Next()});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
  FillAndOutline(cr, kCanvas, kOutline);
  for (double ry : {h * 0.40, h * 0.50, h * 0.60}) {
    cairo_rectangle(cr, -2, ry, w + 4, 4);
    FillAndOutline(cr, kRope, 1.0);
  }
}

// ---- Board pictures ------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  BoxingRing(cr, w, h);
  // Right of the round's bomb timer, which sits over the bottom left corner.
  OutlinedText(cr, "PUNCH WHEN HIS GUARD DROPS!", 66, 248, w - 72, 24, 12, palette::kYellow, 1.5);
}

// ---- Icon and how-to-play ------------------------------------------------------------------

void BoxingIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_scale(cr, 64.0 / kBoardW, 64.0 / kBoardW);
  BoxingRing(cr, kBoardW, kBoardW);
  Opponent(cr, 120, 80, false);
  Guard(cr, 39, 110, kGuardW, kGuardH);
  PunchingArm(cr, 92, 140, kGloveW, 220);
  cairo_restore(cr);
}

// The guard is down, the eyes show over it: the tap throws the punch.
void BoxingHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  cairo_save(cr);
  constexpr double kScale = 0.45;
  cairo_translate(cr, 44, -8);
  cairo_scale(cr, kScale, kScale);
  BoxingRing(cr, kBoardW, kBoardH);
  Opponent(cr, 120, 67, false);
  Guard(cr, 39, 100, kGuardW, kGuardH);
  PunchingArm(cr, 92, 150, kGloveW, 230);  // on its way up to the face
  cairo_restore(cr);
  MotionArrow(cr, {{36, 60}, {36, 80}}, palette::kRed);  // the guard comes down
  TapRings(cr, 170, 70, 8);
  Pointer(cr, 170, 70, -0.35, 0.6);
  (void)w;
  (void)h;
}

void AddBoxing(Catalogue& c) {
  c.Picture("mg_039_boxing_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_039_boxing_enemy.png", kOpponentW, kOpponentH,
            [](cairo_t* cr, int w, int) { Opponent(cr, w / 2.0, 40, false); });
  c.Picture("mg_039_boxing_guard.png", kGuardW, kGuardH, [](cairo_t* cr, int w, int h) { Guard(cr, 0, 0, w, h); });
  c.Picture("mg_039_boxing_punch.png", kGloveW, kGloveH,
            [](cairo_t* cr, int w, int h) { PunchingArm(cr, 0, 0, w, h); });
  c.Picture("mg_039_boxing_success.png", kKnockedW, kKnockedH,
            [](cairo_t* cr, int w, int) { Opponent(cr, w / 2.0, 52, true); });
}

const GroupRegistrar kBoxingGroup("minigame_038", &AddBoxing);
const MinigameArtRegistrar kArt(38, &BoxingIcon, &BoxingHelp);

}  // namespace
}  // namespace assetgen
