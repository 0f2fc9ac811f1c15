// Ladder: a ladder lottery on a wall, three poles with their start buttons, the rung, a
// treasure chest and two skulls above the poles, the climber's sprite sheet, and the big ring
// and cross shown at the end.
//
// Sizes follow what the game places: poles at x 42, 119 and 196 from y 59 to 178; a rung is
// drawn 3 points right of its left pole, so it is 71 x 6 and ends 3 points short of the right
// one; prizes stand 29 points left of their pole at y 1, 58 x 32, above the climber's head at
// the top; the climber's frames are 22 x 29, drawn 11 left of and 26 above its point; the end
// marks are 68 x 68 at (86, 82), over the middle of the ladder.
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

constexpr int kRungW = 71;
constexpr int kRungH = 6;
constexpr int kPrizeW = 58;
constexpr int kPrizeH = 32;
constexpr int kFrameW = 22;
constexpr int kFrameH = 29;
constexpr int kFramesPerRow = 4;
constexpr int kRows = 3;
constexpr int kMarkSide = 68;
constexpr double kPoleX[3] = {42, 119, 196};
constexpr double kPoleTop = 40.0;
constexpr double kPoleBottom = 180.0;
constexpr double kButtonY = 181.0;
constexpr double kButtonX[3] = {7, 84, 161};
constexpr double kButtonW = 72.0;
constexpr double kButtonH = 54.0;

const Rgba kWall{0.93, 0.86, 0.70, 1.0};
const Rgba kPole{0.55, 0.36, 0.22, 1.0};
const Rgba kGold{1.0, 0.80, 0.20, 1.0};
const Rgba kBone{0.96, 0.95, 0.90, 1.0};
const Rgba kShirt = palette::kBlue;

// ---- Props ---------------------------------------------------------------------------------

void Pole(cairo_t* cr, double x, double top, double bottom) {
  RoundedRectPath(cr, x - 2.5, top, 5, bottom - top, 2.5);
  FillAndOutline(cr, kPole, 1.2);
}

void Rung(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x + 0.5, y + 0.5, w - 1, h - 1.5, 2);
  FillWithShadow(cr, Mix(kPole, palette::kOrange, 0.35), 1.0, 1.0);
}

// A treasure chest spilling gold, in a w x h box.
void Treasure(cairo_t* cr, double x, double y, double w, double h) {
  const double cx = x + w / 2;
  for (int i = 0; i < 3; ++i) {
    StarPath(cr, cx - 16 + i * 16, y + 5 + (i % 2) * 2, 4, 1.8, 4);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
  }
  RoundedRectPath(cr, cx - 17, y + h * 0.42, 34, h * 0.55, 3);
  FillWithShadow(cr, palette::kBrown, 1.4, 1.0);
  cairo_move_to(cr, cx - 17, y + h * 0.45);
  cairo_curve_to(cr, cx - 17, y + h * 0.12, cx + 17, y + h * 0.12, cx + 17, y + h * 0.45);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(palette::kBrown, palette::kOrange, 0.3), 1.4);
  for (double gx : {-9.0, -3.0, 3.0, 9.0}) CirclePath(cr, cx + gx, y + h * 0.43, 3.2);
  FillAndOutline(cr, kGold, 0.8);
  cairo_rectangle(cr, cx - 3, y + h * 0.55, 6, 6);
  FillAndOutline(cr, kGold, 1.0);
}

// A skull and crossbones, in a w x h box.
void SkullProp(cairo_t* cr, double x, double y, double w, double h) {
  const double cx = x + w / 2;
  const double cy = y + h * 0.45;
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx - 14 * side, y + h - 4);
    cairo_line_to(cr, cx + 14 * side, y + 4);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 6);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.6);
  SetColor(cr, kBone);
  cairo_stroke(cr);
  CirclePath(cr, cx, cy, 11);
  FillWithShadow(cr, kBone, 1.4, 1.0);
  RoundedRectPath(cr, cx - 6, cy + 6, 12, 7, 2);
  FillAndOutline(cr, kBone, 1.2);
  for (double ex : {-4.5, 4.5}) CirclePath(cr, cx + ex, cy, 3.2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
}

// The climber with its feet at (x, y): its pose by row and its step by column.
void Climber(cairo_t* cr, double x, double y, int row, int column) {
  constexpr double s = 0.9;
  const double bob = (column % 2) * 1.0;
  if (row == 0) {
    // Climbing, seen from behind: arms up, one hand higher than the other.
    PersonArmsUp(cr, x, y - bob, s, kShirt, palette::kBrown);
    cairo_new_path(cr);
    cairo_arc(cr, x, y - bob - 26 * s, 6.5 * s, 0, 2 * M_PI);
    SetColor(cr, palette::kBrown);
    cairo_fill(cr);  // the back of the head
  } else if (row == 1) {
    // Walking along a rung, facing left.
    Person(cr, x, y - bob, s, kShirt, palette::kBrown);
    cairo_move_to(cr, x - 4, y - bob - 24);
    cairo_line_to(cr, x - 8, y - bob - 23);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  } else {
    // Cheering with the treasure found.
    PersonArmsUp(cr, x, y - (column % 2) * 2.0, s, kShirt, palette::kBrown);
  }
}

void RoundMark(cairo_t* cr, double x, double y, double side, bool right) {
  const double cx = x + side / 2;
  const double cy = y + side / 2;
  CirclePath(cr, cx, cy, side / 2 - 2);
  SetColor(cr, Rgba{1, 1, 1, 0.75});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  if (right) {
    Ring(cr, cx, cy, side * 0.3, 8, 12, palette::kGreen);
  } else {
    Cross(cr, cx, cy, side * 0.24, 8, 13, palette::kRed);
  }
}

// A start button under a pole: an arrow pointing up it.
void StartButton(cairo_t* cr, double x, double y, double w, double h) {
  Button(cr, x, y, w, h, "", palette::kGreen, 1.0);
  const double cx = x + w / 2 - 1;
  const double cy = y + h / 2 - 3;
  cairo_move_to(cr, cx, cy - 13);
  cairo_line_to(cr, cx + 11, cy);
  cairo_line_to(cr, cx + 5, cy);
  cairo_line_to(cr, cx + 5, cy + 11);
  cairo_line_to(cr, cx - 5, cy + 11);
  cairo_line_to(cr, cx - 5, cy);
  cairo_line_to(cr, cx - 11, cy);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kWhite, 1.6);
}

void Wall(cairo_t* cr, double w, double h) {
  SetColor(cr, kWall);
  cairo_paint(cr);
  Speckle speckle{35u};
  for (int row = 0; row * 18 < h; ++row) {
    for (int col = -1; col * 36 < w; ++col) {
      const double bx = col * 36 + (row % 2) * 18;
      RoundedRectPath(cr, bx + 1, row * 18 + 1, 34, 16, 3);
      SetColor(cr, Mix(kWall, palette::kBrown, 0.08 + 0.08 * speckle.Next()));
      cairo_fill(cr);
    }
  }
}

// ---- Board pictures ------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Wall(cr, w, h);
  // A shelf under the prizes.
  cairo_rectangle(cr, 0, 33, w, 6);
  FillAndOutline(cr, kPole, 1.2);
  for (double x : kPoleX) Pole(cr, x, kPoleTop, kPoleBottom);
  cairo_rectangle(cr, 0, kPoleBottom - 1, w, 3);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  for (double x : kButtonX) StartButton(cr, x, kButtonY, kButtonW, kButtonH);
  // Right of the round's bomb timer, which sits over the bottom left corner.
  OutlinedText(cr, "CLIMB TO THE TREASURE!", 66, 248, w - 72, 30, 13, palette::kYellow, 1.5);
}

void DrawClimberSheet(cairo_t* cr, int, int) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kFramesPerRow; ++column) {
      cairo_save(cr);
      cairo_rectangle(cr, column * kFrameW, row * kFrameH, kFrameW, kFrameH);
      cairo_clip(cr);
      Climber(cr, column * kFrameW + kFrameW / 2.0, row * kFrameH + kFrameH - 1.5, row, column);
      cairo_restore(cr);
    }
  }
}

// ---- Icon and how-to-play ------------------------------------------------------------------

void LadderIcon(cairo_t* cr) {
  Wall(cr, 64, 64);
  for (double x : {14.0, 32.0, 50.0}) Pole(cr, x, 18, 60);
  Rung(cr, 15, 30, 16, 4);
  Rung(cr, 33, 44, 16, 4);
  Treasure(cr, 36, 0, 28, 18);
  SkullProp(cr, 0, 2, 28, 16);
  Climber(cr, 14, 60, 0, 0);
}

// The climber's way up from the right pole over two rungs to the treasure on the left.
void LadderHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Wall(cr, w, h);
  const double poles[3] = {40, 98, 156};
  constexpr double kTop = 26.0;
  constexpr double kBottom = 72.0;
  Treasure(cr, poles[0] - 20, 0, 40, 24);
  SkullProp(cr, poles[1] - 20, 1, 40, 22);
  SkullProp(cr, poles[2] - 20, 1, 40, 22);
  for (double x : poles) Pole(cr, x, kTop, kBottom);
  Rung(cr, poles[1] + 2, 58, 54, 5);
  Rung(cr, poles[0] + 2, 42, 54, 5);
  // The way taken, drawn over the ladder.
  Stroke(cr, {{poles[2], kBottom}, {poles[2], 60}, {poles[1], 60}, {poles[1], 44}, {poles[0], 44}, {poles[0], kTop}},
               3.0, Rgba{palette::kRed.r, palette::kRed.g, palette::kRed.b, 0.8});
  Climber(cr, poles[0], 52, 0, 0);
  Button(cr, poles[2] - 20, 73, 40, 16, "", palette::kGreen, 1.0);
  // The fingertip at the button's lower edge, the hand below it.
  TapRings(cr, poles[2] + 8, 86, 6);
  Pointer(cr, poles[2] + 8, 86, -0.35, 0.45);
}

void AddLadder(Catalogue& c) {
  c.Picture("mg_036_ladder_bar.png", kRungW, kRungH, [](cairo_t* cr, int w, int h) { Rung(cr, 0, 0, w, h); });
  c.Picture("mg_036_ladder_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_036_ladder_fail.png", kMarkSide, kMarkSide, [](cairo_t* cr, int w, int) { RoundMark(cr, 0, 0, w, false); });
  c.Picture("mg_036_ladder_skull.png", kPrizeW, kPrizeH, [](cairo_t* cr, int w, int h) { SkullProp(cr, 0, 0, w, h); });
  c.Picture("mg_036_ladder_success.png", kMarkSide, kMarkSide, [](cairo_t* cr, int w, int) { RoundMark(cr, 0, 0, w, true); });
  c.Picture("mg_036_ladder_treasure.png", kPrizeW, kPrizeH, [](cairo_t* cr, int w, int h) { Treasure(cr, 0, 0, w, h); });
  c.Picture("mg_036_ladder_player.png", kFrameW * kFramesPerRow, kFrameH * kRows, DrawClimberSheet);
}

const GroupRegistrar kLadderGroup("minigame_035", &AddLadder);
const MinigameArtRegistrar kArt(35, &LadderIcon, &LadderHelp);

}  // namespace
}  // namespace assetgen
