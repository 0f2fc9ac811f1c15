// Coin count: a felt tray with 6 x 3 places for the coins, four blank answer keys the game
// writes the totals on, the five coins, the digits of the totals and the marks of the key
// pressed.
//
// Sizes follow what the game places: coins on 33-point places from (21, 13), so each coin is
// 32 x 32; the keys at the game's answer rectangles (105 x 54), their totals in four digit
// cells of 20 x 23 from 13 and 14 points into the key; the marks cover a key, 105 x 54.
#include <string>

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

constexpr int kCoinSide = 32;
constexpr int kKeyW = 105;
constexpr int kKeyH = 54;
constexpr int kDigitW = 20;
constexpr int kDigitH = 23;
constexpr int kDigits = 10;
constexpr double kKeys[4][2] = {{11, 122}, {124, 122}, {11, 178}, {124, 178}};
constexpr double kDigitInsetX = 13.0;
constexpr double kDigitInsetY = 14.0;
constexpr int kDigitCells = 4;

const Rgba kFelt{0.18, 0.42, 0.30, 1.0};
const Rgba kTrayWood{0.55, 0.34, 0.20, 1.0};
const Rgba kKeyFace{0.99, 0.95, 0.80, 1.0};
const Rgba kDigitInk{0.20, 0.18, 0.30, 1.0};

struct CoinLook {
  const char* label;
  Rgba metal;
  double radius;  // in a 32-pixel place
  bool holed;
};
const CoinLook kCoins[5] = {
    {"5", {0.93, 0.74, 0.30, 1.0}, 12.5, true},
    {"10", {0.78, 0.46, 0.26, 1.0}, 13.5, false},
    {"50", {0.82, 0.84, 0.88, 1.0}, 13.0, true},
    {"100", {0.76, 0.78, 0.82, 1.0}, 14.0, false},
    {"500", {0.98, 0.80, 0.28, 1.0}, 15.0, false},
};

// ---- Props ---------------------------------------------------------------------------------

// A coin of kind 1 to 5 centred on (cx, cy), scaled by s (1: its board size); the small album
// icon leaves out the value, which would be too small to read there.
void Coin(cairo_t* cr, int kind, double cx, double cy, double s, bool labelled = true) {
  const CoinLook& look = kCoins[kind - 1];
  const double r = look.radius * s;
  CirclePath(cr, cx, cy, r);
  FillWithShadow(cr, look.metal, 1.5 * s, 1.5 * s);
  CirclePath(cr, cx, cy, r - 2.5 * s);
  cairo_set_line_width(cr, 1.0 * s);
  SetColor(cr, Mix(look.metal, palette::kInk, 0.35));
  cairo_stroke(cr);
  if (look.holed) {
    CirclePath(cr, cx, cy - r * 0.55, r * 0.2);
    FillAndOutline(cr, kFelt, 1.0 * s);
  }
  if (!labelled) return;
  const double textY = look.holed ? cy + r * 0.05 : cy - r * 0.5;
  Text(cr, look.label, cx - r, textY, 2 * r, r, (look.label[2] ? 10.0 : 12.0) * s, Mix(look.metal, palette::kInk, 0.7));
}

// A number in the key digits right-aligned in `cells` cells from (x, y), cut from the strip.
void KeyNumber(cairo_t* cr, double x, double y, int number, int cells) {
  StripNumber(cr, x, y, number, cells, kDigitW, kDigitH, kDigitInk, 0.0);
}

void AnswerKey(cairo_t* cr, double x, double y, double w, double h) { Button(cr, x, y, w, h, "", kKeyFace, 1.0); }

void Tray(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x, y, w, h, 8);
  FillWithShadow(cr, kTrayWood);
  RoundedRectPath(cr, x + 5, y + 5, w - 10, h - 10, 5);
  FillAndOutline(cr, kFelt, 1.5);
}

void Mark(cairo_t* cr, double x, double y, double w, double h, bool right) {
  RoundedRectPath(cr, x + 3, y + 2, w - 8, h - 8, 12);
  SetColor(cr, right ? Rgba{0.2, 0.72, 0.3, 0.3} : Rgba{0.2, 0.2, 0.2, 0.4});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, right ? 4.0 : 0.0);
  SetColor(cr, palette::kGreen);
  if (right) cairo_stroke(cr);
  cairo_new_path(cr);
  // The sign sits in the key's top-left corner, where it hides the least of the total.
  const double cx = x + 13;
  const double cy = y + 12;
  if (right) {
    Ring(cr, cx, cy, 8, 3.5, 6.5, palette::kGreen);
  } else {
    Cross(cr, cx, cy, 7, 4.5, 8, palette::kRed);
  }
}

// ---- Board pictures ------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, Mix(palette::kPaper, palette::kOrange, 0.2), palette::kPaper);
  Tray(cr, 8, 3, w - 16, 116);
  for (int i = 0; i < 18; ++i) {
    CirclePath(cr, 21 + (i % 6) * 33 + 16, 13 + (i / 6) * 33 + 16, 13);
    SetColor(cr, Rgba{0, 0, 0, 0.12});
    cairo_fill(cr);
  }
  for (const auto& key : kKeys) AnswerKey(cr, key[0], key[1], kKeyW, kKeyH);
  // Right of the round's bomb timer, which sits over the bottom left corner.
  OutlinedText(cr, "HOW MUCH IN ALL?", 66, 244, w - 72, 28, 14, palette::kYellow, 1.5);
}

// ---- Icon and how-to-play ------------------------------------------------------------------

void CoinCountIcon(cairo_t* cr) {
  Tray(cr, 4, 6, 56, 30);
  Coin(cr, 5, 18, 21, 0.75, false);
  Coin(cr, 2, 34, 21, 0.75, false);
  Coin(cr, 3, 49, 21, 0.75, false);
  AnswerKey(cr, 4, 40, 27, 20);
  AnswerKey(cr, 33, 40, 27, 20);
}

// 100 + 10 + 5 on the tray; the key with 115 is pressed and rings true.
void CoinCountHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  Gradient(cr, 0, 0, w, help::kArtHeight, Mix(palette::kPaper, palette::kOrange, 0.2), palette::kPaper);
  Tray(cr, 30, 2, w - 60, 44);
  Coin(cr, 4, 72, 24, 1.0);
  Coin(cr, 2, 100, 24, 1.0);
  Coin(cr, 1, 126, 24, 1.0);
  const int offers[4] = {115, 110, 125, 65};
  constexpr double kSmallKeyW = 45.0;
  constexpr double kSmallKeyH = 36.0;
  constexpr double kGap = 4.0;
  const double left = (w - 4 * kSmallKeyW - 3 * kGap) / 2.0;
  constexpr double kKeyY = 52.0;
  for (int k = 0; k < 4; ++k) {
    const double x = left + k * (kSmallKeyW + kGap);
    AnswerKey(cr, x, kKeyY, kSmallKeyW, kSmallKeyH);
    cairo_save(cr);
    cairo_translate(cr, x + 4, kKeyY + 8);
    cairo_scale(cr, 0.6, 0.75);
    KeyNumber(cr, 0, 0, offers[k], 3);
    cairo_restore(cr);
  }
  Mark(cr, left, kKeyY, kSmallKeyW, kSmallKeyH, true);
  const double tipX = left + kSmallKeyW - 6;
  const double tipY = kKeyY + kSmallKeyH - 3;
  TapRings(cr, tipX, tipY, 7);
  Pointer(cr, tipX, tipY, -0.35, 0.55);
}

void AddCoinCount(Catalogue& c) {
  const char* files[5] = {"mg_038_coin_5.png", "mg_038_coin_10.png", "mg_038_coin_50.png", "mg_038_coin_100.png",
                          "mg_038_coin_500.png"};
  for (int kind = 1; kind <= 5; ++kind) {
    c.Picture(files[kind - 1], kCoinSide, kCoinSide,
              [kind](cairo_t* cr, int w, int h) { Coin(cr, kind, w / 2.0 - 1, h / 2.0 - 1, 1.0); });
  }
  c.Picture("mg_038_coin_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_038_coin_fail.png", kKeyW, kKeyH, [](cairo_t* cr, int w, int h) { Mark(cr, 0, 0, w, h, false); });
  c.Picture("mg_038_coin_number.png", kDigitW * kDigits, kDigitH,
            [](cairo_t* cr, int, int) { DigitStrip(cr, kDigitW, kDigitH, kDigitInk, 0.0); });
  c.Picture("mg_038_coin_success.png", kKeyW, kKeyH, [](cairo_t* cr, int w, int h) { Mark(cr, 0, 0, w, h, true); });
  (void)kDigitInsetX;
  (void)kDigitInsetY;
  (void)kDigitCells;
}

const GroupRegistrar kCoinCountGroup("minigame_037", &AddCoinCount);
const MinigameArtRegistrar kArt(37, &CoinCountIcon, &CoinCountHelp);

}  // namespace
}  // namespace assetgen
