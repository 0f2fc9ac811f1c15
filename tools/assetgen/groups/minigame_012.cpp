// Catch stick: a wall with an arm reaching in from the right, its hand open beside the stick's
// path; the closed fist drawn over it; the wooden stick in three parts (a 5-point cap, a middle
// clipped to the stick's length, a 5-point lower end).
//
// The stick falls at board x 110 (18 wide); the grip is (119, 154, 18, 35). The closed hand's
// picture is drawn at (88, 154): 80 x 44 is chosen so that it covers the whole open hand of the
// background, so that only the fist shows while the hand is closed.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kStickW = 18;
constexpr int kCapH = 5;
constexpr int kMiddleH = 80;  // the longest stick of the first level
constexpr double kStickX = 110.0;
constexpr double kHandX = 88.0;  // the closed hand's picture, on the board
constexpr double kHandY = 154.0;
constexpr int kHandW = 80;
constexpr int kHandH = 44;

const Rgba kWood{0.86, 0.62, 0.34, 1.0};
const Rgba kWoodDark{0.62, 0.40, 0.20, 1.0};
const Rgba kSleeve = palette::kBlue;

// ---- Props ------------------------------------------------------------------------------

// The stick's body between y0 and y1 of an 18-point-wide column at x: the wood is 12 wide,
// centred, with grain lines; `cap` rounds the top, `foot` the bottom.
void StickPart(cairo_t* cr, double x, double y0, double y1, bool cap, bool foot) {
  const double left = x + 3.0, w = kStickW - 6.0;
  cairo_new_path(cr);
  if (cap) {
    cairo_move_to(cr, left, y1);
    cairo_line_to(cr, left, y0 + 4.0);
    cairo_arc(cr, left + w / 2.0, y0 + 4.0, w / 2.0 - 0.5, M_PI, 2.0 * M_PI);
    cairo_line_to(cr, left + w, y1);
  } else if (foot) {
    cairo_move_to(cr, left, y0);
    cairo_line_to(cr, left, y1 - 4.0);
    cairo_arc_negative(cr, left + w / 2.0, y1 - 4.0, w / 2.0 - 0.5, M_PI, 0.0);
    cairo_line_to(cr, left + w, y0);
  } else {
    cairo_rectangle(cr, left, y0, w, y1 - y0);
  }
  SetColor(cr, kWood);
  cairo_fill(cr);
  // Side outlines only, so the three parts join without seams.
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, palette::kInk);
  cairo_move_to(cr, left + 1.0, cap ? y0 + 4.0 : y0);
  cairo_line_to(cr, left + 1.0, foot ? y1 - 4.0 : y1);
  cairo_move_to(cr, left + w - 1.0, cap ? y0 + 4.0 : y0);
  cairo_line_to(cr, left + w - 1.0, foot ? y1 - 4.0 : y1);
  cairo_stroke(cr);
  if (cap || foot) {
    cairo_new_path(cr);
    const double cy = cap ? y0 + 4.0 : y1 - 4.0;
    cairo_arc(cr, left + w / 2.0, cy, w / 2.0 - 1.0, cap ? M_PI : 0.0, cap ? 2.0 * M_PI : M_PI);
    cairo_stroke(cr);
  }
  // Grain.
  SetColor(cr, kWoodDark);
  cairo_set_line_width(cr, 1.0);
  for (double gx : {left + 4.5, left + 8.0}) {
    cairo_move_to(cr, gx, y0 + (cap ? 3.0 : 0.0));
    cairo_line_to(cr, gx, y1 - (foot ? 3.0 : 0.0));
  }
  cairo_stroke(cr);
}

// A whole stick with its top at (x, top) and a middle `length` long.
void Stick(cairo_t* cr, double x, double top, double length) {
  StickPart(cr, x, top, top + kCapH, true, false);
  StickPart(cr, x, top + kCapH, top + kCapH + length, false, false);
  StickPart(cr, x, top + kCapH + length, top + 2 * kCapH + length, false, true);
}

// The arm from the board's right edge and the hand at its end, with (ox, oy) the top-left of
// the closed hand's picture: open, fingers stretched to the left just beside the stick's path
// and the thumb up; or closed, the fingers wrapped round the stick in front of it.
void Hand(cairo_t* cr, double ox, double oy, bool closed) {
  const Rgba skin = kSkin;
  if (!closed) {
    // Sleeve and cuff.
    RoundedRectPath(cr, ox + 76, oy + 8, kBoardW - ox - 70, 30, 6);
    FillAndOutline(cr, kSleeve);
    RoundedRectPath(cr, ox + 72, oy + 5, 10, 36, 4);
    FillAndOutline(cr, palette::kWhite);
    // Four fingers spread out to the left, the palm, and the thumb up.
    const double px = ox + 62, py = oy + 24;
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_translate(cr, px, py);
      cairo_rotate(cr, M_PI + (i - 1.5) * 0.2);
      RoundedRectPath(cr, 0, -3.5, 32, 7, 3.5);
      cairo_restore(cr);
      FillAndOutline(cr, skin, 1.5);
    }
    RoundedRectPath(cr, ox + 54, oy + 10, 20, 30, 8);
    FillAndOutline(cr, skin);
    cairo_save(cr);
    cairo_translate(cr, ox + 60, oy + 12);
    cairo_rotate(cr, -1.9);
    RoundedRectPath(cr, -2, -4, 16, 8, 4);
    cairo_restore(cr);
    FillAndOutline(cr, skin, 1.5);
    return;
  }
  // Back of the fist, then the four fingers round the stick, then the thumb across them.
  RoundedRectPath(cr, ox + 36, oy + 3, 40, 38, 10);
  FillAndOutline(cr, skin);
  for (int i = 0; i < 4; ++i) {
    RoundedRectPath(cr, ox + 18, oy + 3 + 9.5 * i, 30, 9.5, 4.5);
    FillAndOutline(cr, skin, 1.5);
  }
  cairo_save(cr);
  cairo_translate(cr, ox + 40, oy + 6);
  cairo_rotate(cr, 0.25);
  RoundedRectPath(cr, -18, -4, 24, 9, 4.5);
  cairo_restore(cr);
  FillAndOutline(cr, Mix(skin, palette::kPink, 0.15), 1.5);
}

// ---- Board pictures -----------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, Mix(palette::kSky, palette::kWhite, 0.3), palette::kSky);
  // A brick wall behind, pale so the stick stands out.
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.35});
  cairo_set_line_width(cr, 1.5);
  for (int row = 0; row * 20 < h; ++row) {
    cairo_move_to(cr, 0, row * 20.0);
    cairo_line_to(cr, w, row * 20.0);
    for (int col = 0; col * 40 <= w + 40; ++col) {
      const double x = col * 40.0 + (row % 2 ? 20.0 : 0.0);
      cairo_move_to(cr, x, row * 20.0);
      cairo_line_to(cr, x, row * 20.0 + 20.0);
    }
  }
  cairo_stroke(cr);
  // The stick's path, faintly marked down to the hand.
  cairo_set_dash(cr, (const double[]){4.0, 6.0}, 2, 0.0);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.8});
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, kStickX + kStickW / 2.0, 0);
  cairo_line_to(cr, kStickX + kStickW / 2.0, kHandY - 8);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  // A floor far below the hand.
  Gradient(cr, 0, 250, w, h - 250, Mix(palette::kGreen, palette::kWhite, 0.2), palette::kGreen);
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, 249, w, 2);
  cairo_fill(cr);
  Hand(cr, kHandX, kHandY, false);
  OutlinedText(cr, "CATCH IT!", 8, 204, 110, 30, 16, palette::kYellow, 1.5);
}

void DrawTop(cairo_t* cr, int, int) { StickPart(cr, 0, 0, kCapH, true, false); }
void DrawMiddle(cairo_t* cr, int, int h) { StickPart(cr, 0, 0, h, false, false); }
void DrawUnder(cairo_t* cr, int, int) { StickPart(cr, 0, 0, kCapH, false, true); }
void DrawClosedHand(cairo_t* cr, int, int) { Hand(cr, 0, 0, true); }

// ---- Icon and how-to-play -------------------------------------------------------------------

// A fist round a stick.
void CatchStickIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 32, 32);
  cairo_scale(cr, 0.95, 0.95);
  cairo_translate(cr, -(kStickX + kStickW / 2.0), -176);
  cairo_rectangle(cr, kStickX - 30, 120, 120, 110);
  cairo_clip(cr);
  Stick(cr, kStickX, 128, 80);
  Hand(cr, kHandX, kHandY, true);
  cairo_restore(cr);
}

// The stick falls towards the open hand (left); a tap as it reaches the hand closes the fist on
// it (right).
void HandPanel(cairo_t* cr, double left, double stickTop, bool closed) {
  constexpr double kScale = 0.55;
  constexpr double kRegionX = 70.0, kRegionY = 30.0, kRegionW = 170.0, kRegionH = 196.0;
  cairo_save(cr);
  cairo_translate(cr, left, 0);
  cairo_scale(cr, kScale, kScale);
  cairo_translate(cr, -kRegionX, -kRegionY);
  cairo_rectangle(cr, kRegionX, kRegionY, kRegionW, kRegionH);
  cairo_clip(cr);
  Hand(cr, kHandX, kHandY, false);
  Stick(cr, kStickX, stickTop, 50);
  if (closed) Hand(cr, kHandX, kHandY, true);
  cairo_restore(cr);
}

void CatchStickHelp(cairo_t* cr) {
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Mix(palette::kSky, palette::kWhite, 0.3), palette::kSky);
  HandPanel(cr, 0, 40, false);
  MotionArrow(cr, {{8, 14}, {8, 58}}, palette::kInk);
  Arrow(cr, {88, 40}, {106, 40}, 3, palette::kInk);
  HandPanel(cr, 104, 130, true);
  TapRings(cr, 184, 34, 8);
  Pointer(cr, 184, 42, -0.2, 0.7);
}

void AddCatchStick(Catalogue& c) {
  c.Picture("mg_013_stick_catch_bar_middle.png", kStickW, kMiddleH, DrawMiddle);
  c.Picture("mg_013_stick_catch_bar_top.png", kStickW, kCapH, DrawTop);
  c.Picture("mg_013_stick_catch_bar_under.png", kStickW, kCapH, DrawUnder);
  c.Picture("mg_013_stick_catch_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_013_stick_catch_hand.png", kHandW, kHandH, DrawClosedHand);
}

const GroupRegistrar kCatchStickGroup("minigame_012", &AddCatchStick);
const MinigameArtRegistrar kArt(12, &CatchStickIcon, &CatchStickHelp);

}  // namespace
}  // namespace assetgen
