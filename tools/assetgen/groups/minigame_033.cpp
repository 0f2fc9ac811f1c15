// Sign: a chalkboard with "A ? B = C" over four operator keys (plus, minus, times, divided
// by), the chalk digits the numbers are set in, and the ring and cross that mark the key the
// player pressed.
//
// The keys are painted into the board picture at the game's answer rectangles (105 x 54); the
// two marks are drawn over a key at its top-left corner, so they are 105 x 54 too. The digits
// are cells of 22 x 28: the equation's numbers stand in fields of three, three and six cells.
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

constexpr int kKeyW = 105;
constexpr int kKeyH = 54;
constexpr int kDigitW = 22;
constexpr int kDigitH = 28;
constexpr int kDigits = 10;

// The four keys, in the game's button order.
struct KeyPlace {
  double x, y;
};
constexpr KeyPlace kKeys[4] = {{11, 122}, {124, 122}, {11, 178}, {124, 178}};
const Rgba kKeyColours[4] = {palette::kRed, palette::kBlue, palette::kGreen, palette::kOrange};

// Where the numbers go (the game's fields), and the board around them.
constexpr double kOperandY = 29.0;
constexpr double kLeftX = 25.0;
constexpr double kRightX = 152.0;
constexpr double kResultX = 74.0;
constexpr double kResultY = 75.0;
constexpr double kFieldCellsLeft = 3;
constexpr double kBoardTop = 14.0;
constexpr double kBoardBottom = 112.0;

const Rgba kChalkboard{0.16, 0.36, 0.28, 1.0};
const Rgba kFrameWood{0.62, 0.42, 0.24, 1.0};
const Rgba kChalk{0.97, 0.97, 0.92, 1.0};
const Rgba kRight{0.20, 0.72, 0.30, 1.0};
const Rgba kWrong{0.88, 0.16, 0.16, 1.0};

// ---- Props ---------------------------------------------------------------------------------

// An operator glyph of bars and dots, centred on (cx, cy), `s` its half width.
void OperatorGlyph(cairo_t* cr, int op, double cx, double cy, double s, const Rgba& fill) {
  const double bar = s * 0.36;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (op == 2) cairo_rotate(cr, M_PI / 4.0);  // times: a turned plus
  cairo_new_path(cr);
  RoundedRectPath(cr, -s, -bar / 2, 2 * s, bar, bar / 2);
  if (op == 0 || op == 2) {
    cairo_new_sub_path(cr);
    RoundedRectPath(cr, -bar / 2, -s, bar, 2 * s, bar / 2);
  }
  if (op == 3) {
    CirclePath(cr, 0, -s * 0.62, bar * 0.62);
    CirclePath(cr, 0, s * 0.62, bar * 0.62);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_path_t* path = cairo_copy_path(cr);
  SetColor(cr, palette::kInk);
  cairo_set_line_width(cr, kOutlineThick);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

// One operator key at (x, y), w x h.
void OperatorKey(cairo_t* cr, double x, double y, double w, double h, int op) {
  Button(cr, x, y, w, h, "", kKeyColours[op], 1.0);
  OperatorGlyph(cr, op, x + w / 2 - 1, y + h / 2 - 3, h * 0.28, palette::kWhite);
}

// A number in chalk digits right-aligned in a field of `cells` cells from (x, y), cut from the
// same strip the game draws from.
void ChalkNumber(cairo_t* cr, double x, double y, int number, int cells) {
  StripNumber(cr, x, y, number, cells, kDigitW, kDigitH, kChalk, kOutline);
}

// The chalkboard with its frame, the "?" between the two numbers and the "=" before the result.
void Chalkboard(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x, y, w, h, 8);
  FillWithShadow(cr, kFrameWood);
  RoundedRectPath(cr, x + 6, y + 6, w - 12, h - 12, 4);
  FillAndOutline(cr, kChalkboard, kOutline);
  // Faint chalk smudges.
  Speckle speckle{33u};
  for (int i = 0; i < 14; ++i) {
    const double sx = x + 12 + speckle.Next() * (w - 24);
    const double sy = y + 10 + speckle.Next() * (h - 20);
    EllipsePath(cr, sx, sy, 6 + 8 * speckle.Next(), 1.5);
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.06});
    cairo_fill(cr);
  }
}

// The blank between A and B: a dashed chalk box with a question mark.
void MissingSign(cairo_t* cr, double cx, double cy, double size) {
  RoundedRectPath(cr, cx - size / 2, cy - size / 2, size, size, size * 0.18);
  SetColor(cr, palette::kYellow);
  const double dash[] = {size * 0.12, size * 0.08};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  BigGlyphs(cr, "?", cx, cy, size * 0.62, palette::kYellow, 1.5);
}

void EqualsSign(cairo_t* cr, double cx, double cy, double s) {
  for (double dy : {-s * 0.32, s * 0.32}) {
    RoundedRectPath(cr, cx - s, cy + dy - s * 0.15, 2 * s, s * 0.3, s * 0.15);
    SetColor(cr, kChalk);
    cairo_fill(cr);
  }
}

// The ring of a right answer over a key.
void RightMark(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x + 3, y + 2, w - 8, h - 8, 12);
  SetColor(cr, Rgba{kRight.r, kRight.g, kRight.b, 0.35});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 6);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.5);
  SetColor(cr, kRight);
  cairo_stroke(cr);
  Ring(cr, x + w / 2, y + h / 2 - 2, h * 0.36, 5.5, 9, palette::kWhite);
}

// The cross of a wrong answer over a key.
void WrongMark(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x + 3, y + 2, w - 8, h - 8, 12);
  SetColor(cr, Rgba{0.2, 0.2, 0.2, 0.45});
  cairo_fill(cr);
  const double cx = x + w / 2;
  const double cy = y + h / 2 - 2;
  Cross(cr, cx, cy, h * 0.3, 7, 12, kWrong);
}

// ---- Board pictures ------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, Mix(palette::kPaper, palette::kSky, 0.35), palette::kPaper);
  Chalkboard(cr, 6, kBoardTop, w - 12, kBoardBottom - kBoardTop);
  const double operandsRight = kLeftX + kFieldCellsLeft * kDigitW;
  MissingSign(cr, (operandsRight + kRightX) / 2.0, kOperandY + kDigitH / 2.0, 40);
  EqualsSign(cr, kResultX - 22, kResultY + kDigitH / 2.0, 12);
  for (int op = 0; op < 4; ++op) OperatorKey(cr, kKeys[op].x, kKeys[op].y, kKeyW, kKeyH, op);
  // Right of the round's bomb timer, which sits over the bottom left corner.
  OutlinedText(cr, "PICK THE SIGN!", 66, 244, w - 72, 30, 15, palette::kYellow, 1.5);
}

void DrawDigits(cairo_t* cr, int, int) { DigitStrip(cr, kDigitW, kDigitH, kChalk, kOutline); }

// ---- Icon and how-to-play ------------------------------------------------------------------

void SignIcon(cairo_t* cr) {
  Chalkboard(cr, 6, 6, 52, 28);
  MissingSign(cr, 32, 20, 17);
  OperatorKey(cr, 5, 37, 27, 22, 0);
  OperatorKey(cr, 33, 37, 27, 22, 1);
}

// "6 ? 2 = 8": the plus key is pressed and rings true.
void SignHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  Gradient(cr, 0, 0, w, help::kArtHeight, Mix(palette::kPaper, palette::kSky, 0.35), palette::kPaper);
  Chalkboard(cr, 8, 3, w - 16, 44);
  constexpr double kRowY = 11.0;
  ChalkNumber(cr, 30, kRowY, 6, 1);
  MissingSign(cr, 74, kRowY + kDigitH / 2.0, 28);
  ChalkNumber(cr, 96, kRowY, 2, 1);
  EqualsSign(cr, 134, kRowY + kDigitH / 2.0, 9);
  ChalkNumber(cr, 150, kRowY, 8, 1);
  constexpr double kKeyY = 52.0;
  constexpr double kSmallKeyW = 45.0;
  constexpr double kSmallKeyH = 34.0;
  constexpr double kKeyGap = 4.0;
  const double left = (w - 4 * kSmallKeyW - 3 * kKeyGap) / 2.0;
  for (int op = 0; op < 4; ++op) {
    OperatorKey(cr, left + op * (kSmallKeyW + kKeyGap), kKeyY, kSmallKeyW, kSmallKeyH, op);
  }
  RightMark(cr, left, kKeyY, kSmallKeyW, kSmallKeyH);
  // The fingertip at the key's lower right corner, the hand below it.
  const double tipX = left + kSmallKeyW - 6;
  const double tipY = kKeyY + kSmallKeyH - 3;
  TapRings(cr, tipX, tipY, 7);
  Pointer(cr, tipX, tipY, -0.35, 0.55);
}

void AddSign(Catalogue& c) {
  c.Picture("mg_034_mathsign_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_034_mathsign_number.png", kDigitW * kDigits, kDigitH, DrawDigits);
  c.Picture("mg_034_mathsign_success.png", kKeyW, kKeyH,
            [](cairo_t* cr, int w, int h) { RightMark(cr, 0, 0, w, h); });
  c.Picture("mg_034_mathsign_fail.png", kKeyW, kKeyH, [](cairo_t* cr, int w, int h) { WrongMark(cr, 0, 0, w, h); });
}

const GroupRegistrar kSignGroup("minigame_033", &AddSign);
const MinigameArtRegistrar kArt(33, &SignIcon, &SignHelp);

}  // namespace
}  // namespace assetgen
