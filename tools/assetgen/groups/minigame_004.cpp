// Calc: a chalkboard with the problem over four answer buttons, the digit and operator sheet the
// numbers are drawn from, and the marks on the chosen button.
//
// The sheet is 20 x 23 cells, digits 0 to 9 from x 0 and the operators +, -, x and / from x 200,
// so it is 280 x 23. The buttons are painted on the background at the answer rectangles
// (11, 122), (124, 122), (11, 178) and (124, 178), 105 x 54 each; a mark is drawn at the
// rectangle's corner, so it is a 105 x 54 frame that leaves the number inside it readable.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kCellW = 20;
constexpr int kCellH = 23;
constexpr int kDigits = 10;
constexpr int kOperators = 4;
// The four answer buttons the game hit-tests.
constexpr int kButtonW = static_cast<int>(kAnswerButtons4[0].w);
constexpr int kButtonH = static_cast<int>(kAnswerButtons4[0].h);
constexpr double kButtons[4][2] = {{kAnswerButtons4[0].x, kAnswerButtons4[0].y},
                                   {kAnswerButtons4[1].x, kAnswerButtons4[1].y},
                                   {kAnswerButtons4[2].x, kAnswerButtons4[2].y},
                                   {kAnswerButtons4[3].x, kAnswerButtons4[3].y}};
constexpr double kProblemY = 58.0;
constexpr double kEqualsX = 168.0;  // right of operand B's three cells
constexpr double kBadgeY = 7.0;     // the number's cells begin 14 points down
constexpr double kBadgeR = 6.5;

const Rgba kChalkboard{0.16, 0.34, 0.28, 1.0};
const Rgba kBoardFrame{0.55, 0.36, 0.20, 1.0};
const Rgba kDesk{0.93, 0.88, 0.76, 1.0};
const Rgba kButtonFace{0.22, 0.45, 0.85, 1.0};
const Rgba kGlyph = palette::kWhite;

// ---- Props ----

// One operator glyph centred in a cell at (x, y): 0 +, 1 -, 2 x, 3 /.
void OperatorGlyph(cairo_t* cr, int op, double x, double y) {
  const double cx = x + kCellW / 2.0, cy = y + kCellH / 2.0 - 1.0;
  const double r = 7.0;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (op == 2) {  // a times sign: the plus turned
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4.0);
    cairo_translate(cr, -cx, -cy);
  }
  cairo_move_to(cr, cx - r, cy);
  cairo_line_to(cr, cx + r, cy);
  if (op == 0 || op == 2) {
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
  }
  cairo_set_line_width(cr, 6.5);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.5);
  SetColor(cr, kGlyph);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (op == 3) {  // the division's dots
    Circle(cr, cx, cy - 5.5, 2.2, kGlyph, 1.5);
    Circle(cr, cx, cy + 5.5, 2.2, kGlyph, 1.5);
  }
}

void NumberSheet(cairo_t* cr) {
  DigitStrip(cr, kCellW, kCellH, kGlyph, kOutline);
  for (int op = 0; op < kOperators; ++op) OperatorGlyph(cr, op, (kDigits + op) * kCellW, 0.0);
}

// Cell `cell` of the sheet (0 to 9 digits, then the operators) at (x, y), as the game draws it.
void SheetCell(cairo_t* cr, int cell, double x, double y) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, kCellW, kCellH);
  cairo_clip(cr);
  cairo_translate(cr, x - cell * kCellW, y);
  NumberSheet(cr);
  cairo_restore(cr);
}

void Chalkboard(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x, y, w, h, 8.0);
  FillAndOutline(cr, kBoardFrame, 2.0);
  RoundedRectPath(cr, x + 6.0, y + 6.0, w - 12.0, h - 12.0, 4.0);
  FillAndOutline(cr, kChalkboard, 1.5);
}

// The equals sign and the question mark after the problem, in chalk.
void EqualsQuestion(cairo_t* cr, double x, double y) {
  Stroke(cr, {{x + 3.0, y + 8.0}, {x + 15.0, y + 8.0}}, 3.0, palette::kWhite);
  Stroke(cr, {{x + 3.0, y + 15.0}, {x + 15.0, y + 15.0}}, 3.0, palette::kWhite);
  Text(cr, "?", x + 22.0, y - 4.0, 26.0, 30.0, 26.0, palette::kYellow);
}

void AnswerButton(cairo_t* cr, double x, double y) { Button(cr, x, y, kButtonW, kButtonH, "", kButtonFace, 14.0); }

// The verdict on a button: a thick ring round it, a tick or a cross on a badge at the top of the
// ring, above the number's cells.
void MarkProp(cairo_t* cr, bool right) {
  const Rgba colour = right ? palette::kGreen : kWarn;
  RoundedRectPath(cr, 3.0, 3.0, kButtonW - 6.0, kButtonH - 6.0, 9.0);
  cairo_set_line_width(cr, 7.0);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4.0);
  SetColor(cr, colour);
  cairo_stroke(cr);
  if (right) {
    Circle(cr, kButtonW / 2.0, kBadgeY, kBadgeR, palette::kWhite);
    Tick(cr, kButtonW / 2.0, kBadgeY, kBadgeR * 0.65);
  } else {
    Forbid(cr, kButtonW / 2.0, kBadgeY, kBadgeR);
  }
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, kDesk, Mix(kDesk, palette::kBrown, 0.25));
  Chalkboard(cr, 8.0, 36.0, w - 16.0, 68.0);
  EqualsQuestion(cr, kEqualsX, kProblemY);
  for (const auto& b : kButtons) AnswerButton(cr, b[0], b[1]);
}

void AddCalc(Catalogue& c) {
  c.Picture("mg_005_calculation_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_005_calculation_number.png", (kDigits + kOperators) * kCellW, kCellH,
            [](cairo_t* cr, int, int) { NumberSheet(cr); });
  c.Picture("mg_005_calculation_success.png", kButtonW, kButtonH, [](cairo_t* cr, int, int) { MarkProp(cr, true); });
  c.Picture("mg_005_calculation_fail.png", kButtonW, kButtonH, [](cairo_t* cr, int, int) { MarkProp(cr, false); });
}

const GroupRegistrar kCalcGroup("minigame_004", &AddCalc);

// The icon: a sum on the chalkboard over a ringed right answer.
void CalcIcon(cairo_t* cr) {
  Chalkboard(cr, 4.0, 6.0, 56.0, 30.0);
  SheetCell(cr, 3, 7.0, 10.0);
  SheetCell(cr, kDigits + 0, 22.0, 10.0);
  SheetCell(cr, 4, 37.0, 10.0);
  cairo_save(cr);
  cairo_translate(cr, 6.0, 38.0);
  cairo_scale(cr, 52.0 / kButtonW, 22.0 / kButtonH);
  AnswerButton(cr, 0.0, 0.0);
  MarkProp(cr, true);
  cairo_restore(cr);
  SheetCell(cr, 7, 22.0, 38.0);
}

// The how-to-play picture: "3 + 4 = ?" over four answers, the finger on the 7.
void CalcHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, kDesk, Mix(kDesk, palette::kBrown, 0.25));
  Chalkboard(cr, 22.0, 3.0, 153.0, 38.0);
  SheetCell(cr, 3, 40.0, 11.0);
  SheetCell(cr, kDigits + 0, 62.0, 11.0);
  SheetCell(cr, 4, 84.0, 11.0);
  EqualsQuestion(cr, 108.0, 11.0);
  const int answers[4] = {7, 5, 9, 8};
  for (int i = 0; i < 4; ++i) {
    const double x = 16.0 + (i % 2) * 86.0, y = 45.0 + (i / 2) * 31.0;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 80.0 / kButtonW, 29.0 / kButtonH);
    AnswerButton(cr, 0.0, 0.0);
    if (i == 0) MarkProp(cr, true);
    cairo_restore(cr);
    SheetCell(cr, answers[i], x + 30.0, y + 3.0);
  }
  TapRings(cr, 78.0, 68.0);  // right of the 7, so the answer stays in sight
  Pointer(cr, 78.0, 68.0);
}

const MinigameArtRegistrar kArt(4, &CalcIcon, &CalcHelp);

}  // namespace
}  // namespace assetgen
