// Rabbit: the verge the rabbit waits on, the three lanes of road above it, the far verge it
// must reach, the hop buttons, the cars of each lane and the rabbit's sheet.
//
// The rabbit's sheet holds 34 x 34 frames, five a row: facing up, left and right (two resting
// frames, the hop, run over, flattened), then four frames of its cheer on the far side. A
// lane's car is its length plus 2 by 24 (its box is the length by 22 at (1, 1)); the top and
// bottom lanes drive right, the middle one left, and each car faces its way.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kFrame = 34;
constexpr int kSheetCols = 5;
constexpr int kSheetRows = 4;
constexpr double kRoadTop = 37.0;
constexpr double kLaneH = 34.0;
constexpr double kVergeTop = kRoadTop + 3 * kLaneH;  // 139
constexpr double kPanelTop = 173.0;
constexpr double kButtonY = kAnswerButtons3[0].y;
constexpr double kButtonW = kAnswerButtons3[0].w;
constexpr double kButtonH = kAnswerButtons3[0].h;
constexpr double kButtonX[3] = {kAnswerButtons3[0].x, kAnswerButtons3[1].x, kAnswerButtons3[2].x};
constexpr int kCarLengths[3] = {49, 33, 28};
constexpr bool kCarFacesRight[3] = {true, false, true};
constexpr int kCarH = 24;

const Rgba kGrass{0.45, 0.75, 0.35, 1.0};
const Rgba kRoad{0.36, 0.36, 0.40, 1.0};
const Rgba kFur{0.97, 0.97, 0.95, 1.0};
const Rgba kCarColours[3] = {palette::kRed, palette::kYellow, palette::kTeal};

enum Facing { kUp, kLeft, kRight };
enum Pose { kRestA, kRestB, kHop, kHit, kFlat, kCheer };

// The rabbit in its 34 x 34 frame, its body (the part cars hit) the middle 12 x 12.
void RabbitProp(cairo_t* cr, Facing facing, Pose pose, int phase) {
  cairo_save(cr);
  const double cx = 17, cy = 19;
  if (pose == kFlat) {
    EllipsePath(cr, cx, cy + 6, 15, 5);
    FillAndOutline(cr, kFur, 1.5);
    for (int s : {-1, 1}) {
      cairo_move_to(cr, cx + s * 4 - 2, cy + 4);
      cairo_line_to(cr, cx + s * 4 + 2, cy + 8);
      cairo_move_to(cr, cx + s * 4 + 2, cy + 4);
      cairo_line_to(cr, cx + s * 4 - 2, cy + 8);
    }
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  const double lift = pose == kHop ? -3 : pose == kCheer ? (phase % 2 ? -3 : 0) : 0;
  cairo_translate(cr, 0, lift);
  if (pose == kHit) {
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.5);
    cairo_translate(cr, -cx, -cy);
  }
  // Ears: up when facing up or cheering, back when hopping sideways.
  const double tilt = facing == kLeft ? 0.35 : facing == kRight ? -0.35 : 0.0;
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx + s * 4, cy - 8);
    cairo_rotate(cr, tilt + s * (pose == kCheer ? 0.35 : 0.12));
    EllipsePath(cr, 0, -7, 3, 8);
    cairo_restore(cr);
    FillAndOutline(cr, kFur, 1.5);
  }
  EllipsePath(cr, cx, cy + 5, 10, 9);  // body
  FillWithShadow(cr, kFur, 1.5, 1.0);
  const double headX = cx + (facing == kLeft ? -3 : facing == kRight ? 3 : 0);
  CirclePath(cr, headX, cy - 4, 7.5);
  FillAndOutline(cr, kFur, 1.5);
  if (facing == kUp && pose != kCheer) {
    CirclePath(cr, cx, cy + 12, 3);  // the tail, seen from behind
    FillAndOutline(cr, palette::kWhite, 1.0);
  } else {
    const double ex = facing == kLeft ? -3 : facing == kRight ? 3 : 0;
    for (int s : {-1, 1}) {
      if (facing != kUp && s == (facing == kLeft ? 1 : -1)) continue;
      CirclePath(cr, headX + ex + s * 2.5, cy - 5, 1.3);
      SetColor(cr, pose == kHit ? palette::kRed : palette::kInk);
      cairo_fill(cr);
    }
    CirclePath(cr, headX + ex * 1.6, cy - 2, 1.3);
    SetColor(cr, palette::kPink);
    cairo_fill(cr);
  }
  if (pose == kCheer) {
    StarPath(cr, 5 + (phase % 2) * 24, 6, 4, 1.8, 5);
    FillAndOutline(cr, palette::kYellow, 1.0);
  }
  if (pose == kHit) {
    StarPath(cr, 28, 6, 5, 2.2, 6);
    FillAndOutline(cr, palette::kYellow, 1.0);
  }
  cairo_restore(cr);
}

void DrawSheet(cairo_t* cr, int, int) {
  const Facing facings[3] = {kUp, kLeft, kRight};
  const Pose poses[5] = {kRestA, kRestB, kHop, kHit, kFlat};
  for (int n = 0; n < kSheetCols * kSheetRows - 1; ++n) {
    cairo_save(cr);
    cairo_translate(cr, (n % kSheetCols) * kFrame, (n / kSheetCols) * kFrame);
    cairo_rectangle(cr, 0, 0, kFrame, kFrame);
    cairo_clip(cr);
    if (n < 15) {
      const Pose pose = poses[n % 5];
      // The second resting frame sits a point lower: the rabbit breathes.
      if (pose == kRestB) cairo_translate(cr, 0, 1);
      RabbitProp(cr, facings[n / 5], pose, 0);
    } else {
      RabbitProp(cr, kUp, kCheer, n - 15);
    }
    cairo_restore(cr);
  }
}

// A car seen from above, its picture's corner at the origin.
void CarProp(cairo_t* cr, int lane) {
  const double len = kCarLengths[lane];
  const bool right = kCarFacesRight[lane];
  cairo_save(cr);
  if (!right) {
    cairo_translate(cr, len + 2, 0);
    cairo_scale(cr, -1, 1);
  }
  for (double wx : {len * 0.22, len * 0.72}) {
    for (double wy : {1.0, kCarH - 5.0}) {
      RoundedRectPath(cr, wx, wy, 8, 4, 1.5);
      SetColor(cr, palette::kInk);
      cairo_fill(cr);
    }
  }
  RoundedRectPath(cr, 1, 3, len, kCarH - 6, 6);
  FillWithShadow(cr, kCarColours[lane], 1.5, 1.0);
  RoundedRectPath(cr, len * 0.55, 6, len * 0.22, kCarH - 12, 2);  // windscreen, at the front
  FillAndOutline(cr, palette::kSky, 1.0);
  RoundedRectPath(cr, len * 0.18, 6, len * 0.16, kCarH - 12, 2);
  FillAndOutline(cr, palette::kSky, 1.0);
  CirclePath(cr, len - 1, 7, 1.8);
  CirclePath(cr, len - 1, kCarH - 7, 1.8);
  SetColor(cr, palette::kYellow);
  cairo_fill(cr);
  cairo_restore(cr);
}

void ButtonArrow(cairo_t* cr, double cx, double cy, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, -14);
  cairo_line_to(cr, 12, 0);
  cairo_line_to(cr, 5, 0);
  cairo_line_to(cr, 5, 12);
  cairo_line_to(cr, -5, 12);
  cairo_line_to(cr, -5, 0);
  cairo_line_to(cr, -12, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillAndOutline(cr, palette::kWhite);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kRoadTop, Mix(kGrass, palette::kYellow, 0.3), kGrass);
  for (int i = 0; i < 7; ++i) {
    StarPath(cr, 14 + i * 35, 12 + (i % 2) * 12, 5, 2.2, 5);
    FillAndOutline(cr, i % 2 ? palette::kPink : palette::kYellow, 1.0);
  }
  cairo_rectangle(cr, 0, kRoadTop, w, 3 * kLaneH);
  SetColor(cr, kRoad);
  cairo_fill(cr);
  for (int lane = 1; lane < 3; ++lane) {
    for (double x = 4; x < w; x += 28) {
      cairo_rectangle(cr, x, kRoadTop + lane * kLaneH - 1.5, 14, 3);
    }
  }
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kRoadTop - 1.5, w, 3);
  cairo_rectangle(cr, 0, kVergeTop - 1.5, w, 3);
  cairo_fill(cr);
  Gradient(cr, 0, kVergeTop + 1.5, w, kPanelTop - kVergeTop - 1.5, kGrass, Mix(kGrass, palette::kInk, 0.15));
  Gradient(cr, 0, kPanelTop, w, h - kPanelTop, Mix(palette::kBrown, palette::kOrange, 0.3),
           Mix(palette::kBrown, palette::kInk, 0.3));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kPanelTop, w, 2.5);
  cairo_fill(cr);
  const double angles[3] = {-M_PI / 2, 0.0, M_PI / 2};
  for (int b = 0; b < 3; ++b) {
    Button(cr, kButtonX[b], kButtonY, kButtonW, kButtonH, "", b == 1 ? palette::kGreen : palette::kBlue, 12);
    ButtonArrow(cr, kButtonX[b] + (kButtonW - 3) / 2.0, kButtonY + (kButtonH - 6) / 2.0, angles[b]);
  }
}

void AddRabbit(Catalogue& c) {
  c.Picture("mg_054_rabbit_bg.png", kBoardW, kBoardH, DrawBackground);
  for (int lane = 0; lane < 3; ++lane) {
    c.Picture("mg_054_rabbit_car_" + std::to_string(lane + 1) + ".png", kCarLengths[lane] + 2, kCarH,
              [lane](cairo_t* cr, int, int) { CarProp(cr, lane); });
  }
  c.Picture("mg_054_rabbit_rabbit.png", kFrame * kSheetCols, kFrame * kSheetRows, DrawSheet);
}

const GroupRegistrar kRabbitGroup("minigame_053", &AddRabbit);

void RabbitIcon(cairo_t* cr) {
  cairo_rectangle(cr, 0, 8, 64, 30);
  SetColor(cr, kRoad);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 2, 12);
  CarProp(cr, 0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 16, 26);
  cairo_scale(cr, 1.1, 1.1);
  RabbitProp(cr, kUp, kRestA, 0);
  cairo_restore(cr);
}

// The rabbit below the road, a gap in the traffic above it; the finger on the up button.
void RabbitHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, 14, Mix(kGrass, palette::kYellow, 0.3), kGrass);
  cairo_rectangle(cr, 0, 14, w, 68);
  SetColor(cr, kRoad);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 82, w, h - 82);
  SetColor(cr, kGrass);
  cairo_fill(cr);
  for (double x = 4; x < w; x += 28) cairo_rectangle(cr, x, 47, 14, 3);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
  const double cars[][2] = {{10, 20}, {120, 20}, {30, 55}, {140, 55}};
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cars[i][0], cars[i][1]);
    CarProp(cr, i < 2 ? 0 : 1);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 64, 76);
  RabbitProp(cr, kUp, kRestA, 0);
  cairo_restore(cr);
  MotionArrow(cr, {{81, 74}, {81, 12}}, palette::kYellow);
  Button(cr, 132, 80, 40, 26, "", palette::kGreen, 14.0);
  ButtonArrow(cr, 150, 90, 0.0);
  TapRings(cr, 160, 96);
  Pointer(cr, 160, 96);
}

const MinigameArtRegistrar kArt(53, &RabbitIcon, &RabbitHelp);

}  // namespace
}  // namespace assetgen
