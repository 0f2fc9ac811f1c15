// Dice: a felt tray for three dice at the top, a slate for the number below them, the "RIGHT"
// and "WRONG" buttons; the six die faces, five tumbling frames of a rolling die, the digit
// sheet and the two verdict stamps.
//
// A die is 76 x 76, drawn 82 points apart from (0, 23); the number's two 22 x 28 digits sit at
// (98, 124); the verdict stamps are 66 x 66 at (87, 106), over the number.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kDieSize = 76;
constexpr double kDiceY = 23.0;
constexpr double kDiceSpacing = 82.0;
constexpr int kRollFrames = 5;
constexpr int kDigitW = 22;
constexpr int kDigitH = 28;
constexpr int kStampSize = 66;
constexpr double kNumberX = 98.0, kNumberY = 124.0;
constexpr double kPanelTop = 173.0;
constexpr double kButtonY = 178.0, kButtonW = 105.0, kButtonH = 54.0;
constexpr double kRightButtonX = 11.0, kWrongButtonX = 124.0;

// ---- Props ------------------------------------------------------------------------------

// A die showing `pips` (1 to 6; 0 for a blur of pips) in a size x size box at (x, y), turned
// by `angle` about its centre.
void Die(cairo_t* cr, double x, double y, double size, int pips, double angle = 0.0) {
  cairo_save(cr);
  cairo_translate(cr, x + size / 2.0, y + size / 2.0);
  cairo_rotate(cr, angle);
  const double s = size * 0.8;
  RoundedRectPath(cr, -s / 2.0, -s / 2.0, s, s, s * 0.18);
  FillAndOutline(cr, palette::kWhite, kOutlineThick);
  const double d = s * 0.26;
  const double r = s * 0.085;
  static const int kLayout[7][7][2] = {
      {},
      {{0, 0}},
      {{-1, -1}, {1, 1}},
      {{-1, -1}, {0, 0}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
  };
  if (pips == 0) {
    // Tumbling: the pips smear into short streaks.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 1.6);
    SetColor(cr, Mix(palette::kInk, palette::kWhite, 0.35));
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, -d, i * d);
      cairo_line_to(cr, d * 0.2, i * d + d * 0.3);
    }
    cairo_stroke(cr);
  } else {
    for (int i = 0; i < pips; ++i) {
      CirclePath(cr, kLayout[pips][i][0] * d, kLayout[pips][i][1] * d, pips == 1 ? r * 1.5 : r);
      SetColor(cr, pips == 1 ? palette::kRed : palette::kInk);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void Stamp(cairo_t* cr, double x, double y, bool correct) {
  const double c = kStampSize / 2.0;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (correct) {
    Ring(cr, c, c, c - 8, 8, 12, palette::kGreen);
  } else {
    cairo_move_to(cr, 12, 12);
    cairo_line_to(cr, kStampSize - 12, kStampSize - 12);
    cairo_move_to(cr, kStampSize - 12, 12);
    cairo_line_to(cr, 12, kStampSize - 12);
    cairo_set_line_width(cr, 14);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9);
    SetColor(cr, palette::kRed);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// ---- Board pictures -----------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  SetColor(cr, Mix(palette::kTeal, palette::kWhite, 0.55));
  cairo_paint(cr);
  // The tray the dice roll in.
  RoundedRectPath(cr, 2, kDiceY - 6, w - 4, kDieSize + 12, 12);
  FillAndOutline(cr, Mix(palette::kGreen, palette::kInk, 0.25), kOutlineThick);
  // "+" between the dice, "=" before the number's slate.
  for (int k = 1; k < 3; ++k) {
    OutlinedText(cr, "+", k * kDiceSpacing - 12, kDiceY + kDieSize / 2.0 - 10, 18, 20, 16, palette::kWhite, 1.5);
  }
  OutlinedText(cr, "=", 60, kNumberY, 30, kDigitH, 22, palette::kWhite, 1.5);
  RoundedRectPath(cr, kNumberX - 8, kNumberY - 6, 2 * kDigitW + 16, kDigitH + 12, 8);
  FillAndOutline(cr, palette::kDarkGrey);
  OutlinedText(cr, "?", 150, kNumberY, 30, kDigitH, 22, palette::kYellow, 1.5);
  Gradient(cr, 0, kPanelTop, w, h - kPanelTop, Mix(palette::kBrown, palette::kOrange, 0.3),
           Mix(palette::kBrown, palette::kInk, 0.3));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kPanelTop, w, 2);
  cairo_fill(cr);
  Button(cr, kRightButtonX, kButtonY, kButtonW, kButtonH, "RIGHT", palette::kGreen, 18);
  Button(cr, kWrongButtonX, kButtonY, kButtonW, kButtonH, "WRONG", palette::kRed, 18);
  OutlinedText(cr, "IS IT THE SUM?", 66, 240, w - 72, 26, 13, palette::kYellow, 1.5);
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void DiceIcon(cairo_t* cr) {
  Die(cr, 2, 6, 30, 3, -0.15);
  Die(cr, 32, 6, 30, 5, 0.1);
  OutlinedText(cr, "=8?", 8, 38, 48, 22, 18, palette::kYellow, 1.5);
}

// Two dice and a number: the number is their sum, so "RIGHT" is tapped.
void DiceHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  SetColor(cr, Mix(palette::kTeal, palette::kWhite, 0.55));
  cairo_paint(cr);
  Die(cr, 8, 4, 44, 2);
  Die(cr, 56, 4, 44, 4);
  Die(cr, 104, 4, 44, 1);
  OutlinedText(cr, "= 7", 150, 12, w - 152, 28, 22, palette::kWhite, 1.5);
  Button(cr, 14, 62, 76, 38, "RIGHT", palette::kGreen, 14);
  Button(cr, 100, 62, 76, 38, "WRONG", palette::kRed, 14);
  TapRings(cr, 80, 92, 7);
  Pointer(cr, 84, 96, -0.3, 0.35);
}

void AddDice(Catalogue& c) {
  const double kTumble[kRollFrames] = {-0.5, -0.2, 0.15, 0.45, 0.8};
  for (int f = 0; f < kRollFrames; ++f) {
    const double angle = kTumble[f];
    c.Picture("mg_018_rightorwrong_ani_" + std::to_string(f + 1) + ".png", kDieSize, kDieSize,
              [angle](cairo_t* cr, int, int) { Die(cr, 0, 0, kDieSize, 0, angle); });
  }
  c.Picture("mg_018_rightorwrong_bg.png", kBoardW, kBoardH, DrawBackground);
  for (int v = 1; v <= 6; ++v) {
    c.Picture("mg_018_rightorwrong_dice_" + std::to_string(v) + ".png", kDieSize, kDieSize,
              [v](cairo_t* cr, int, int) { Die(cr, 0, 0, kDieSize, v); });
  }
  c.Picture("mg_018_rightorwrong_fail.png", kStampSize, kStampSize, [](cairo_t* cr, int, int) { Stamp(cr, 0, 0, false); });
  c.Picture("mg_018_rightorwrong_number.png", kDigitW * 10, kDigitH, [](cairo_t* cr, int, int) {
    DigitStrip(cr, kDigitW, kDigitH, palette::kYellow, 1.5);
  });
  c.Picture("mg_018_rightorwrong_success.png", kStampSize, kStampSize, [](cairo_t* cr, int, int) { Stamp(cr, 0, 0, true); });
}

const GroupRegistrar kDiceGroup("minigame_017", &AddDice);
const MinigameArtRegistrar kArt(17, &DiceIcon, &DiceHelp);

}  // namespace
}  // namespace assetgen
