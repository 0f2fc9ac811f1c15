// Roof: a yard under the sky with eight lanes and the two step buttons, the roof's block (one
// for each lane, coming down together), the raised floor a lane may have, and the runner's
// strip: four running frames and the one of a runner the roof has caught.
//
// Sizes follow what the game places: a lane is 30 points wide; a block 30 x 156, its bottom
// edge the eave that comes down on the runner; a raised floor 30 x 20 at y 136, up to the
// ground at y 156; the runner's frames 30 x 32 with its feet at their bottom; the buttons at
// the game's two answer rectangles (105 x 54 at y 178).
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

constexpr int kLaneW = 30;
constexpr int kBlockH = 156;
constexpr int kStepH = 20;
constexpr int kFrameW = 30;
constexpr int kFrameH = 32;
constexpr int kFrames = 5;
constexpr double kGroundY = 156.0;
constexpr double kButtonY = kAnswerButtons2[0].y;
constexpr double kButtonW = kAnswerButtons2[0].w;
constexpr double kButtonH = kAnswerButtons2[0].h;
constexpr double kLeftButtonX = kAnswerButtons2[0].x;
constexpr double kRightButtonX = kAnswerButtons2[1].x;

const Rgba kTile{0.78, 0.30, 0.22, 1.0};
const Rgba kBeam{0.55, 0.38, 0.26, 1.0};
const Rgba kGrass{0.45, 0.72, 0.32, 1.0};
const Rgba kDirt{0.74, 0.56, 0.36, 1.0};
const Rgba kStone{0.70, 0.66, 0.62, 1.0};
const Rgba kShirt = palette::kOrange;

// ---- Props ---------------------------------------------------------------------------------

// One lane's block of the roof in a w x h box from (x, y): timber above, a row of tiles at its
// bottom edge, the eave that comes down.
void RoofBlock(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x + 0.5, y, w - 1, h - 1);
  FillAndOutline(cr, kBeam, 1.0);
  for (double gy = y + 12; gy < y + h - 30; gy += 22) {
    cairo_move_to(cr, x + 4, gy);
    cairo_line_to(cr, x + w - 4, gy);
  }
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Mix(kBeam, palette::kInk, 0.35));
  cairo_stroke(cr);
  // Tiles along the bottom, their rounded ends pointing down.
  for (int row = 0; row < 2; ++row) {
    const double ty = y + h - 26 + row * 11;
    for (int k = 0; k < 2; ++k) {
      const double tx = x + 1 + k * (w - 2) / 2;
      cairo_move_to(cr, tx, ty);
      cairo_line_to(cr, tx + (w - 2) / 2, ty);
      cairo_line_to(cr, tx + (w - 2) / 2, ty + 9);
      cairo_curve_to(cr, tx + (w - 2) / 2, ty + 15, tx, ty + 15, tx, ty + 9);
      cairo_close_path(cr);
      FillAndOutline(cr, row == 0 ? Mix(kTile, palette::kInk, 0.15) : kTile, 1.0);
    }
  }
}

void RaisedFloor(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h);
  FillAndOutline(cr, kStone, 1.2);
  cairo_move_to(cr, x + w / 2, y + 1);
  cairo_line_to(cr, x + w / 2, y + h / 2);
  cairo_move_to(cr, x + 1, y + h / 2);
  cairo_line_to(cr, x + w - 1, y + h / 2);
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Mix(kStone, palette::kInk, 0.4));
  cairo_stroke(cr);
}

// The runner facing left, feet at (x, y): running frames 0 to 3, caught frame 4.
void Runner(cairo_t* cr, double x, double y, int frame) {
  if (frame == 4) {
    cairo_save(cr);
    cairo_translate(cr, x, y - 14);
    cairo_rotate(cr, 0.9);
    PersonArmsUp(cr, 0, 14, 0.95, kShirt, palette::kBrown);
    cairo_restore(cr);
    for (int i = 0; i < 2; ++i) {
      StarPath(cr, x - 9 + i * 16, y - 27 + i * 3, 4, 1.8, 5);
      FillAndOutline(cr, palette::kYellow, 0.8);
    }
    return;
  }
  const double stride = (frame % 2 == 0 ? 1.0 : -1.0) * (frame < 2 ? 4.0 : 2.0);
  const double bob = frame % 2 == 0 ? 0.0 : 1.0;
  Stroke(cr, {{x - 2, y - 10 - bob}, {x - 2 - stride, y}}, 3.0, palette::kInk);
  Stroke(cr, {{x + 2, y - 10 - bob}, {x + 2 + stride, y}}, 3.0, palette::kInk);
  Stroke(cr, {{x, y - 17 - bob}, {x - 8, y - 12 - bob + stride * 0.5}}, 2.6, palette::kInk);
  Stroke(cr, {{x, y - 17 - bob}, {x + 7, y - 13 - bob - stride * 0.5}}, 2.6, palette::kInk);
  Box(cr, x - 6, y - 20 - bob, 12, 11, kShirt, 3.5, kOutline);
  Circle(cr, x - 1, y - 25.5 - bob, 6, kSkin, kOutline);
  cairo_new_path(cr);
  cairo_arc(cr, x - 1, y - 25.5 - bob, 6, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kBrown, kOutlineThin);
  Eye(cr, x - 4, y - 25 - bob, 1.1);
}

// A step button: an arrow pointing left or right.
void StepButton(cairo_t* cr, double x, double y, double w, double h, bool right) {
  Button(cr, x, y, w, h, "", palette::kTeal, 1.0);
  const double cx = x + w / 2 - 1;
  const double cy = y + h / 2 - 3;
  const double d = right ? 1.0 : -1.0;
  cairo_move_to(cr, cx + d * 16, cy);
  cairo_line_to(cr, cx + d * 2, cy - 13);
  cairo_line_to(cr, cx + d * 2, cy - 6);
  cairo_line_to(cr, cx - d * 14, cy - 6);
  cairo_line_to(cr, cx - d * 14, cy + 6);
  cairo_line_to(cr, cx + d * 2, cy + 6);
  cairo_line_to(cr, cx + d * 2, cy + 13);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kWhite, 1.6);
}

void Yard(cairo_t* cr, double w, double h, double ground) {
  Gradient(cr, 0, 0, w, ground, Mix(palette::kSky, palette::kBlue, 0.2), Mix(palette::kSky, palette::kWhite, 0.5));
  for (int lane = 1; lane < 8; ++lane) {
    cairo_rectangle(cr, lane * kLaneW, 0, 1, ground);
    SetColor(cr, Rgba{1, 1, 1, 0.25});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, ground, w, 6);
  FillAndOutline(cr, kGrass, kOutline);
  cairo_rectangle(cr, 0, ground + 6, w, h - ground - 6);
  SetColor(cr, kDirt);
  cairo_fill(cr);
}

// ---- Board pictures ------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Yard(cr, w, h, kGroundY);
  StepButton(cr, kLeftButtonX, kButtonY, kButtonW, kButtonH, false);
  StepButton(cr, kRightButtonX, kButtonY, kButtonW, kButtonH, true);
  // Right of the round's bomb timer, which sits over the bottom left corner.
  OutlinedText(cr, "STAND UNDER THE GAP!", 66, 244, w - 72, 26, 13, palette::kYellow, 1.5);
}

void DrawRunnerStrip(cairo_t* cr, int, int) {
  for (int f = 0; f < kFrames; ++f) {
    cairo_save(cr);
    cairo_rectangle(cr, f * kFrameW, 0, kFrameW, kFrameH);
    cairo_clip(cr);
    Runner(cr, f * kFrameW + kFrameW / 2.0, kFrameH - 1.5, f);
    cairo_restore(cr);
  }
}

// ---- Icon and how-to-play ------------------------------------------------------------------

void RoofIcon(cairo_t* cr) {
  Yard(cr, 64, 64, 50);
  for (int lane = 0; lane < 4; ++lane) RoofBlock(cr, lane * 16, lane == 2 ? -14 : 0, 16, 38);
  Runner(cr, 40, 50, 0);
}

// The roof comes down; the tap steps the runner into the lane of the gap.
void RoofHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  constexpr double kGround = 78.0;
  constexpr double kLane = 24.0;
  Yard(cr, w, help::kArtHeight, kGround);
  const double left = (w - 8 * kLane) / 2.0;
  constexpr int kGapLane = 5;
  for (int lane = 0; lane < 8; ++lane) {
    RoofBlock(cr, left + lane * kLane, lane == kGapLane ? -28 : -10, kLane, 50);
  }
  MotionArrow(cr, {{left + 2.5 * kLane, 44}, {left + 2.5 * kLane, 56}}, palette::kRed);
  Runner(cr, left + 4.5 * kLane, kGround, 1);
  MotionArrow(cr, {{left + 4.5 * kLane + 8, 62}, {left + 5.5 * kLane - 2, 62}}, palette::kWhite);
  StepButton(cr, left + 6.2 * kLane, kGround + 1, 40, 18, true);
  const double tipX = left + 6.2 * kLane + 30;
  const double tipY = kGround + 14;
  TapRings(cr, tipX, tipY, 5);
  Pointer(cr, tipX, tipY, -0.35, 0.34);
}

void AddRoof(Catalogue& c) {
  c.Picture("mg_040_roof_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_040_roof_ground.png", kLaneW, kStepH, [](cairo_t* cr, int w, int h) { RaisedFloor(cr, 0, 0, w, h); });
  c.Picture("mg_040_roof_nomal.png", kLaneW, kBlockH, [](cairo_t* cr, int w, int h) { RoofBlock(cr, 0, 0, w, h); });
  c.Picture("mg_040_roof_player.png", kFrameW * kFrames, kFrameH, DrawRunnerStrip);
}

const GroupRegistrar kRoofGroup("minigame_039", &AddRoof);
const MinigameArtRegistrar kArt(39, &RoofIcon, &RoofHelp);

}  // namespace
}  // namespace assetgen
