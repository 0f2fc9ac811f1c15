// Daruma: a tower of round wooden blocks in three colours (red, yellow, blue) standing on a
// low table, the three colour buttons below, and the cross shown over the lowest block when a
// wrong colour is pressed.
//
// A block is 40 x 37 (the tower steps 37 points), the lowest one at (100, 136) so that the
// tower stands on the table at y 173; the cross is 68 x 64 at (86, 122).
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kBlockW = 40;
constexpr int kBlockH = 37;
constexpr int kCrossW = 68;
constexpr int kCrossH = 64;
constexpr double kTableY = 173.0;
constexpr double kButtonY = 178.0, kButtonW = 73.0, kButtonH = 54.0;
constexpr double kButtonX[3] = {7.0, 83.0, 159.0};

const Rgba kColours[3] = {palette::kRed, palette::kYellow, palette::kBlue};

// ---- Props ------------------------------------------------------------------------------

// One block, its 40 x 37 box at (x, y): a lacquered disc seen from the side, with a lighter top
// rim and a painted band.
void Block(cairo_t* cr, int colour, double x, double y) {
  const Rgba c = kColours[colour];
  RoundedRectPath(cr, x + 1.5, y + 3, kBlockW - 3, kBlockH - 5, 9);
  FillAndOutline(cr, c);
  EllipsePath(cr, x + kBlockW / 2.0, y + 7, kBlockW / 2.0 - 4, 4);
  SetColor(cr, Mix(c, palette::kWhite, 0.45));
  cairo_fill(cr);
  cairo_rectangle(cr, x + 3, y + kBlockH / 2.0 + 1, kBlockW - 6, 5);
  SetColor(cr, Mix(c, palette::kInk, 0.3));
  cairo_fill(cr);
  EllipsePath(cr, x + 10, y + 13, 3, 5);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.5});
  cairo_fill(cr);
}

void FailCross(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 12, 10);
  cairo_line_to(cr, kCrossW - 12, kCrossH - 10);
  cairo_move_to(cr, kCrossW - 12, 10);
  cairo_line_to(cr, 12, kCrossH - 10);
  cairo_set_line_width(cr, 14);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 9);
  SetColor(cr, palette::kRed);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// ---- Board pictures -----------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  // A paper wall with a wooden frame, a low table under the tower.
  SetColor(cr, palette::kPaper);
  cairo_paint(cr);
  SetColor(cr, Mix(palette::kBrown, palette::kWhite, 0.55));
  cairo_set_line_width(cr, 2.0);
  for (double x = 30; x < w; x += 60) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, kTableY - 16);
  }
  for (double y = 30; y < kTableY - 16; y += 40) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_stroke(cr);
  RoundedRectPath(cr, 60, kTableY - 6, w - 120, 10, 3);
  FillAndOutline(cr, Mix(palette::kBrown, palette::kOrange, 0.25));
  Gradient(cr, 0, kTableY + 2, w, h - kTableY - 2, Mix(palette::kBrown, palette::kOrange, 0.3),
           Mix(palette::kBrown, palette::kInk, 0.3));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kTableY + 2, w, 2);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    Button(cr, kButtonX[i], kButtonY, kButtonW, kButtonH, "", kColours[i], 12);
    Block(cr, i, kButtonX[i] + (kButtonW - 3 - kBlockW) / 2.0, kButtonY + 4);
  }
  OutlinedText(cr, "MATCH THE BOTTOM!", 70, 238, w - 76, 26, 12, palette::kYellow, 1.5);
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void DarumaIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_scale(cr, 0.55, 0.55);
  const int tower[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) Block(cr, tower[i], 14, 80 - 37 * i);
  Block(cr, 0, 70, 80);
  cairo_restore(cr);
  MotionArrow(cr, {{34, 38}, {58, 38}}, palette::kInk);
}

// The lowest block is blue: a tap on the blue button knocks it out of the tower.
void DarumaHelp(cairo_t* cr) {
  SetColor(cr, palette::kPaper);
  cairo_paint(cr);
  cairo_save(cr);
  cairo_scale(cr, 0.7, 0.7);
  const int tower[] = {2, 0, 1};
  for (int i = 0; i < 3; ++i) Block(cr, tower[i], 40, 104 - 37 * i);
  Block(cr, 2, 96, 104);
  cairo_restore(cr);
  MotionArrow(cr, {{62, 86}, {96, 86}}, palette::kInk);
  for (int i = 0; i < 3; ++i) {
    Button(cr, 110 + 28 * i, 20, 26, 26, "", kColours[i], 10);
  }
  TapRings(cr, 172, 32, 8);
  Pointer(cr, 176, 40, -0.3, 0.6);
}

void AddDaruma(Catalogue& c) {
  c.Picture("mg_017_daruma_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_017_daruma_fail.png", kCrossW, kCrossH, [](cairo_t* cr, int, int) { FailCross(cr, 0, 0); });
  c.Picture("mg_017_daruma_red.png", kBlockW, kBlockH, [](cairo_t* cr, int, int) { Block(cr, 0, 0, 0); });
  c.Picture("mg_017_daruma_yellow.png", kBlockW, kBlockH, [](cairo_t* cr, int, int) { Block(cr, 1, 0, 0); });
  c.Picture("mg_017_daruma_blue.png", kBlockW, kBlockH, [](cairo_t* cr, int, int) { Block(cr, 2, 0, 0); });
}

const GroupRegistrar kDarumaGroup("minigame_016", &AddDaruma);
const MinigameArtRegistrar kArt(16, &DarumaIcon, &DarumaHelp);

}  // namespace
}  // namespace assetgen
