// Coin: a money box standing on the floor in the middle of the board, its slot in the lid; the
// gold coin that slides along the rail above; and the two pictures laid over the board when the
// coin bounces off the rim (the coin knocked up off the lid, then lying on the floor).
//
// The lid's top is the box zone (90, 123, 65, 29) with the slot across its middle; the coin is
// 65 x 29 (the game's coin box) and slides with its top at y 40; a coin that misses lies with
// its top at y 225, on the floor at y 254.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kCoinW = 65;
constexpr int kCoinH = 29;
constexpr double kBoxX = 90.0, kBoxTop = 123.0, kBoxW = 65.0, kLidH = 22.0;
constexpr double kFloorY = 254.0;
constexpr double kRailY = 70.0;

const Rgba kGold{1.0, 0.80, 0.20, 1.0};
const Rgba kBoxRed = palette::kRed;

// ---- Props ------------------------------------------------------------------------------

// The gold coin seen from above at a slant, in its 65 x 29 box at (x, y), turned by `tilt`.
void Coin(cairo_t* cr, double x, double y, double tilt = 0.0) {
  cairo_save(cr);
  cairo_translate(cr, x + kCoinW / 2.0, y + kCoinH / 2.0);
  cairo_rotate(cr, tilt);
  // The rim's thickness, then the face.
  EllipsePath(cr, 0, 2.5, kCoinW / 2.0 - 2.0, kCoinH / 2.0 - 3.5);
  FillAndOutline(cr, Mix(kGold, palette::kBrown, 0.45));
  EllipsePath(cr, 0, -1.0, kCoinW / 2.0 - 2.0, kCoinH / 2.0 - 3.5);
  FillAndOutline(cr, kGold);
  EllipsePath(cr, 0, -1.0, kCoinW / 2.0 - 9.0, kCoinH / 2.0 - 7.0);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, Mix(kGold, palette::kOrange, 0.6));
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_scale(cr, 1.0, 0.45);
  StarPath(cr, 0, -2.0, 10, 4.5, 5);
  cairo_restore(cr);
  SetColor(cr, Mix(kGold, palette::kOrange, 0.6));
  cairo_fill(cr);
  EllipsePath(cr, -14, -5, 6, 2);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.7});
  cairo_fill(cr);
  cairo_restore(cr);
}

// The money box with its lid's top at (x, top), w wide, standing on `floor`.
void MoneyBox(cairo_t* cr, double x, double top, double w, double floor) {
  RoundedRectPath(cr, x, top + kLidH / 2.0, w, floor - top - kLidH / 2.0, 4);
  FillAndOutline(cr, Mix(kBoxRed, palette::kInk, 0.15), kOutlineThick);
  RoundedRectPath(cr, x, top, w, kLidH, 8);
  FillAndOutline(cr, Mix(kBoxRed, palette::kWhite, 0.2), kOutlineThick);
  // The slot across the middle of the lid.
  RoundedRectPath(cr, x + w / 2.0 - 22, top + kLidH / 2.0 - 4.5, 44, 9, 4.5);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  RoundedRectPath(cr, x + w / 2.0 - 19, top + kLidH / 2.0 - 1.0, 38, 3, 1.5);
  SetColor(cr, Mix(palette::kInk, palette::kWhite, 0.25));
  cairo_fill(cr);
  // A gold band and a star on the front.
  cairo_rectangle(cr, x + 4, top + 46, w - 8, 8);
  FillAndOutline(cr, kGold, 1.5);
  StarPath(cr, x + w / 2.0, top + 80, 12, 5.5, 5);
  FillAndOutline(cr, kGold, 1.5);
}

// ---- Board pictures -----------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kFloorY, Mix(palette::kPurple, palette::kWhite, 0.65), Mix(palette::kPink, palette::kWhite, 0.6));
  // The rail the coin slides along.
  RoundedRectPath(cr, 4, kRailY, w - 8, 6, 3);
  FillAndOutline(cr, palette::kGrey, 1.5);
  // The path down to the slot, faintly.
  cairo_set_dash(cr, (const double[]){4.0, 6.0}, 2, 0.0);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.9});
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, kBoxX + kBoxW / 2.0, kRailY + 10);
  cairo_line_to(cr, kBoxX + kBoxW / 2.0, kBoxTop - 4);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  // Floor.
  Gradient(cr, 0, kFloorY, w, h - kFloorY, Mix(palette::kBrown, palette::kOrange, 0.35), palette::kBrown);
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kFloorY - 1, w, 2);
  cairo_fill(cr);
  MoneyBox(cr, kBoxX, kBoxTop, kBoxW, kFloorY + 4);
  OutlinedText(cr, "TAP TO DROP!", 6, 84, w - 12, 26, 15, palette::kYellow, 1.5);
}

void DrawCoin(cairo_t* cr, int, int) { Coin(cr, 0, 0); }

// The coin knocked up off the rim, with the clang.
void DrawBounceFirst(cairo_t* cr, int, int) {
  StarPath(cr, kBoxX + 14, kBoxTop + 4, 16, 8, 8);
  FillAndOutline(cr, palette::kWhite, 1.5);
  Coin(cr, kBoxX - 30, kBoxTop - 40, -0.6);
}

// The coin lying on the floor beside the box.
void DrawBounceSecond(cairo_t* cr, int, int) { Coin(cr, kBoxX - 76, kFloorY - kCoinH + 4, 0.0); }

// ---- Icon and how-to-play -------------------------------------------------------------------

void CoinIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 32, 0);
  cairo_scale(cr, 0.5, 0.5);
  MoneyBox(cr, -kBoxW / 2.0, 56, kBoxW, 124);
  Coin(cr, -kCoinW / 2.0, 8);
  cairo_restore(cr);
  MotionArrow(cr, {{54, 10}, {54, 34}}, palette::kInk);
}

// The coin slides along the rail; a tap as it is over the slot drops it in.
void CoinHelp(cairo_t* cr) {
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Mix(palette::kPurple, palette::kWhite, 0.65), Mix(palette::kPink, palette::kWhite, 0.6));
  cairo_save(cr);
  cairo_scale(cr, 0.6, 0.6);
  MoneyBox(cr, 120, 94, kBoxW, 200);
  RoundedRectPath(cr, 20, 44, 260, 5, 2.5);
  FillAndOutline(cr, palette::kGrey, 1.5);
  Coin(cr, 120, 12);
  cairo_restore(cr);
  Arrow(cr, {48, 16}, {66, 16}, 3, palette::kInk);
  Arrow(cr, {148, 16}, {130, 16}, 3, palette::kInk);
  MotionArrow(cr, {{92, 34}, {92, 54}}, palette::kInk);
  TapRings(cr, 162, 70, 7);
  Pointer(cr, 166, 76, -0.3, 0.6);
}

void AddCoin(Catalogue& c) {
  c.Picture("mg_015_cointop_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_015_cointop_coin.png", kCoinW, kCoinH, DrawCoin);
  c.Picture("mg_015_cointop_fail_1.png", kBoardW, kBoardH, DrawBounceFirst);
  c.Picture("mg_015_cointop_fail_2.png", kBoardW, kBoardH, DrawBounceSecond);
}

const GroupRegistrar kCoinGroup("minigame_014", &AddCoin);
const MinigameArtRegistrar kArt(14, &CoinIcon, &CoinHelp);

}  // namespace
}  // namespace assetgen
