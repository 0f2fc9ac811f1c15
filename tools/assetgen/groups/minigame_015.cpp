// Hamburger: a diner counter with two plates, the order on the left and the player's on the
// right, each with its bottom bun; the three ingredient buttons below (meat, lettuce, tomato,
// each showing its filling where the flying filling starts); the fillings, the top bun and the
// two verdict stamps.
//
// A filling is 58 x 14, drawn 8 points above the one below it from y 95, at x 32 (the order) or
// 151 (the player's); the top bun is 58 x 22. The verdict stamps are 64 x 64 at (149, 32), over
// the player's hamburger.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kLayerW = 58;
constexpr int kLayerH = 14;
constexpr int kBunH = 22;
constexpr int kStampSize = 64;
constexpr double kOrderX = 32.0, kStackX = 151.0, kStackBottomY = 95.0, kLayerStep = 8.0;
constexpr double kBottomBunY = 104.0;
constexpr double kCounterY = 150.0;
constexpr double kPanelTop = 173.0;
constexpr double kButtonY = 178.0, kButtonW = 73.0, kButtonH = 54.0;
constexpr double kButtonX[3] = {7.0, 83.0, 159.0};
constexpr double kFillingOnButtonX[3] = {12.0, 87.0, 166.0};  // where a flight starts
constexpr double kFillingOnButtonY = 200.0;

const Rgba kBun{0.90, 0.62, 0.30, 1.0};
const Rgba kMeat{0.50, 0.28, 0.16, 1.0};
const Rgba kLettuce{0.45, 0.80, 0.30, 1.0};
const Rgba kTomato{0.90, 0.22, 0.18, 1.0};

// ---- Props ------------------------------------------------------------------------------

// A filling (0 meat, 1 lettuce, 2 tomato) in its 58 x 14 box at (x, y).
void Filling(cairo_t* cr, int kind, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (kind == 0) {
    RoundedRectPath(cr, 2, 2, kLayerW - 4, kLayerH - 4, 5);
    FillAndOutline(cr, kMeat);
    SetColor(cr, Mix(kMeat, palette::kInk, 0.4));
    cairo_set_line_width(cr, 1.2);
    for (double gx = 10; gx < kLayerW - 8; gx += 9) {
      cairo_move_to(cr, gx, 5);
      cairo_line_to(cr, gx + 4, 9);
    }
    cairo_stroke(cr);
  } else if (kind == 1) {
    // A frilly leaf hanging over the edges.
    cairo_new_path(cr);
    cairo_move_to(cr, 1, 6);
    for (int i = 0; i <= 8; ++i) {
      const double px = 1 + i * (kLayerW - 2) / 8.0;
      cairo_line_to(cr, px, i % 2 ? 12.5 : 9.0);
    }
    cairo_line_to(cr, kLayerW - 1, 4);
    cairo_curve_to(cr, kLayerW - 14, 1, 14, 1, 1, 6);
    cairo_close_path(cr);
    FillAndOutline(cr, kLettuce, 1.5);
  } else {
    for (int i = 0; i < 2; ++i) {
      EllipsePath(cr, 15 + 28 * i, kLayerH / 2.0, 13.5, 5.5);
      FillAndOutline(cr, kTomato, 1.5);
      EllipsePath(cr, 15 + 28 * i, kLayerH / 2.0, 8, 2.8);
      SetColor(cr, Mix(kTomato, palette::kYellow, 0.45));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// The top bun in its 58 x 22 box at (x, y), with sesame seeds.
void TopBun(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  cairo_move_to(cr, x + 2, y + kBunH - 3);
  cairo_curve_to(cr, x + 2, y + 1, x + kLayerW - 2, y + 1, x + kLayerW - 2, y + kBunH - 3);
  cairo_close_path(cr);
  FillAndOutline(cr, kBun);
  const double seeds[][2] = {{16, 8}, {27, 6}, {38, 8}, {22, 13}, {33, 12}, {44, 13}};
  for (const auto& s : seeds) {
    EllipsePath(cr, x + s[0], y + s[1], 1.8, 1.0);
    SetColor(cr, palette::kPaper);
    cairo_fill(cr);
  }
}

void BottomBun(cairo_t* cr, double x, double y) {
  RoundedRectPath(cr, x + 2, y, kLayerW - 4, 12, 5);
  FillAndOutline(cr, kBun);
}

void Plate(cairo_t* cr, double x, double y) {
  EllipsePath(cr, x + kLayerW / 2.0, y, kLayerW / 2.0 + 10, 6);
  FillAndOutline(cr, palette::kWhite, 1.5);
}

// ---- Board pictures -----------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  // Diner wall in stripes, the counter below.
  SetColor(cr, Mix(palette::kYellow, palette::kWhite, 0.7));
  cairo_paint(cr);
  SetColor(cr, Mix(palette::kOrange, palette::kWhite, 0.65));
  for (int i = 0; i < 12; ++i) {
    cairo_rectangle(cr, i * 24.0, 0, 12, kCounterY);
  }
  cairo_fill(cr);
  // A divider between the order and the player's plate.
  cairo_rectangle(cr, w / 2.0 - 1.5, 30, 3, kCounterY - 34);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.8});
  cairo_fill(cr);
  Gradient(cr, 0, kCounterY - 30, w, 30, Mix(palette::kTeal, palette::kWhite, 0.2), palette::kTeal);
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kCounterY - 31, w, 2);
  cairo_fill(cr);
  for (double x : {kOrderX, kStackX}) {
    Plate(cr, x, kBottomBunY + 12);
    BottomBun(cr, x, kBottomBunY);
  }
  OutlinedText(cr, "ORDER", kOrderX - 14, 6, kLayerW + 28, 22, 14, palette::kRed, 1.5);
  OutlinedText(cr, "YOURS", kStackX - 14, 6, kLayerW + 28, 22, 14, palette::kBlue, 1.5);
  OutlinedText(cr, "BOTTOM FIRST!", 6, kCounterY - 26, w - 12, 22, 12, palette::kWhite, 1.5);
  // The panel and the three buttons, each with its filling.
  Gradient(cr, 0, kPanelTop - 23, w, h - kPanelTop + 23, Mix(palette::kBrown, palette::kOrange, 0.3),
           Mix(palette::kBrown, palette::kInk, 0.3));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kPanelTop - 23, w, 2);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    Button(cr, kButtonX[i], kButtonY, kButtonW, kButtonH, "", palette::kPaper, 12);
    Filling(cr, i, kFillingOnButtonX[i], kFillingOnButtonY);
  }
}

void DrawFilling(cairo_t* cr, int kind) { Filling(cr, kind, 0, 0); }

void DrawStamp(cairo_t* cr, bool built) {
  const double c = kStampSize / 2.0;
  CirclePath(cr, c, c, c - 3);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.55});
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (built) {
    Ring(cr, c, c, c - 8, 7, 11, palette::kGreen);
  } else {
    for (int k = 0; k < 2; ++k) {
      const double d = c - 12;
      cairo_move_to(cr, c - d, k ? c + d : c - d);
      cairo_line_to(cr, c + d, k ? c - d : c + d);
    }
    cairo_set_line_width(cr, 13);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9);
    SetColor(cr, palette::kRed);
    cairo_stroke(cr);
  }
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void Burger(cairo_t* cr, double x, const int* fillings, int count, double bottom) {
  BottomBun(cr, x, bottom + 9);
  for (int i = 0; i < count; ++i) Filling(cr, fillings[i], x, bottom - kLayerStep * i);
  TopBun(cr, x, bottom - kLayerStep * count - 7);
}

void HamburgerIcon(cairo_t* cr) {
  const int fillings[] = {0, 1, 2, 0};
  cairo_save(cr);
  cairo_translate(cr, 32, 32);
  cairo_scale(cr, 0.85, 0.85);
  cairo_translate(cr, -kLayerW / 2.0, -10);
  Burger(cr, 0, fillings, 4, 18);
  cairo_restore(cr);
}

// The order on the left, the same hamburger being built on the right, and a tap on the button
// of the next filling.
void HamburgerHelp(cairo_t* cr) {
  SetColor(cr, Mix(palette::kYellow, palette::kWhite, 0.7));
  cairo_paint(cr);
  const int order[] = {2, 0, 1};
  Burger(cr, 14, order, 3, 44);
  BottomBun(cr, 110, 53);
  Filling(cr, order[0], 110, 44);
  Arrow(cr, {78, 40}, {102, 40}, 3, palette::kInk);
  // The next filling's button, tapped.
  Button(cr, 108, 66, 64, 30, "", palette::kPaper, 12);
  Filling(cr, order[1], 111, 73);
  MotionArrow(cr, {{140, 66}, {140, 30}}, palette::kInk);
  TapRings(cr, 168, 82, 7);
  Pointer(cr, 172, 86, -0.3, 0.4);
}

void AddHamburger(Catalogue& c) {
  c.Picture("mg_016_hamburger_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_016_hamburger_bread.png", kLayerW, kBunH, [](cairo_t* cr, int, int) { TopBun(cr, 0, 0); });
  c.Picture("mg_016_hamburger_fail.png", kStampSize, kStampSize, [](cairo_t* cr, int, int) { DrawStamp(cr, false); });
  c.Picture("mg_016_hamburger_meat.png", kLayerW, kLayerH, [](cairo_t* cr, int, int) { DrawFilling(cr, 0); });
  c.Picture("mg_016_hamburger_lettuce.png", kLayerW, kLayerH, [](cairo_t* cr, int, int) { DrawFilling(cr, 1); });
  c.Picture("mg_016_hamburger_tomato.png", kLayerW, kLayerH, [](cairo_t* cr, int, int) { DrawFilling(cr, 2); });
  c.Picture("mg_016_hamburger_success.png", kStampSize, kStampSize, [](cairo_t* cr, int, int) { DrawStamp(cr, true); });
}

const GroupRegistrar kHamburgerGroup("minigame_015", &AddHamburger);
const MinigameArtRegistrar kArt(15, &HamburgerIcon, &HamburgerHelp);

}  // namespace
}  // namespace assetgen
