// Archer: a range with the archer at rest on the left and a drop lane at the right edge, the
// archer's shooting pose, the arrow, the target and the man who sometimes drops in its place.
//
// The arrow is drawn at (x, y) from (44, 135) and hit-tested by the band from 3 to 5 points
// below its top, 50 long from x + 3, so its picture is 56 x 8 with the shaft on that band. The
// target is its 14 x 54 drop, the man a sheet of three 29 x 54 frames (standing, then two hit
// frames). The shooting pose is drawn at (0, 113) over the archer at rest, so it repaints the
// range behind him within its 64 x 80 picture.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/strip.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kArrowW = 56;
constexpr int kArrowH = 8;
constexpr double kShaftY = 4.0;
constexpr int kTargetW = 14;
constexpr int kDropH = 54;
constexpr int kManW = 29;
constexpr int kManFrames = 3;
constexpr int kPoseW = 64;
constexpr int kPoseH = 80;
constexpr double kPoseX = 0.0;
constexpr double kPoseY = 113.0;
constexpr double kGroundY = 190.0;
constexpr double kLaneX = 206.0;  // the drop lane, from here to the right edge
constexpr double kPoseRadius = 10.0;

const Rgba kTunic{0.24, 0.55, 0.30, 1.0};
const Rgba kBowWood{0.62, 0.38, 0.18, 1.0};
const Rgba kGrass{0.46, 0.76, 0.34, 1.0};
const Rgba kLane{0.40, 0.26, 0.16, 1.0};
const Rgba kShirt{0.85, 0.30, 0.30, 1.0};

// ---- Props ----

// The arrow in its 56 x 8 box: fletching on the left, head on the right, shaft on y 3 to 5.
void ArrowProp(cairo_t* cr) {
  Polygon(cr, {{2.5, 1.5}, {10.0, kShaftY}, {2.5, 6.5}, {5.0, kShaftY}}, palette::kRed, 1.0);
  Box(cr, 3.0, kShaftY - 1.0, 46.0, 2.0, kBowWood, 0.5, 0.8);
  Polygon(cr, {{47.0, 1.5}, {54.5, kShaftY}, {47.0, 6.5}}, palette::kGrey, 1.0);
}

// The archer in the pose's own frame, feet on y 76: at rest with the bow down, or just shot
// with the bow arm out towards the lane.
void ArcherProp(cairo_t* cr, bool shooting) {
  const double x = 22.0;
  Stroke(cr, {{x - 4.0, 56.0}, {x - 7.0, 76.0}}, 4.0, palette::kBrown);
  Stroke(cr, {{x + 4.0, 56.0}, {x + 8.0, 76.0}}, 4.0, palette::kBrown);
  RoundedRectPath(cr, x - 9.0, 30.0, 18.0, 30.0, 6.0);
  FillWithShadow(cr, kTunic, 2.0, 1.5);
  Box(cr, x - 16.0, 28.0, 7.0, 22.0, palette::kBrown, 2.0, 1.2);  // the quiver
  if (shooting) {
    Stroke(cr, {{x + 4.0, 36.0}, {44.0, 26.0}}, 4.0, kSkin);  // bow arm out
    Stroke(cr, {{x + 2.0, 38.0}, {x + 10.0, 30.0}}, 4.0, kSkin);
    cairo_new_path(cr);
    cairo_arc(cr, 34.0, 26.0, 20.0, -1.05, 1.05);
    cairo_set_line_width(cr, 5.0);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.0);
    SetColor(cr, kBowWood);
    cairo_stroke(cr);
    Stroke(cr, {{44.0, 9.0}, {40.0, 26.0}, {44.0, 43.0}}, 1.0, palette::kInk);  // the string, let go
    for (int i = 0; i < 3; ++i) Stroke(cr, {{50.0, 20.0 + 6.0 * i}, {58.0, 20.0 + 6.0 * i}}, 1.2, palette::kWhite);
  } else {
    Stroke(cr, {{x + 6.0, 36.0}, {x + 12.0, 52.0}}, 4.0, kSkin);
    cairo_new_path(cr);
    cairo_arc(cr, x + 2.0, 52.0, 16.0, -0.9, 0.9);
    cairo_set_line_width(cr, 5.0);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.0);
    SetColor(cr, kBowWood);
    cairo_stroke(cr);
  }
  Circle(cr, x, 20.0, 9.0, kSkin);
  Polygon(cr, {{x - 11.0, 18.0}, {x + 9.0, 14.0}, {x - 2.0, 4.0}}, kTunic, 1.5);  // a pointed hat
  Eye(cr, x + 4.0, 20.0, 1.4);
}

// The target edge-on as it drops, its rings facing the archer, in its 14 x 54 box.
void TargetProp(cairo_t* cr) {
  const double cx = kTargetW / 2.0, cy = kDropH / 2.0;
  Ellipse(cr, cx, cy, 6.0, 25.5, palette::kWhite);
  Ellipse(cr, cx - 1.0, cy, 4.5, 19.0, palette::kRed, 1.0);
  Ellipse(cr, cx - 1.5, cy, 3.2, 12.0, palette::kWhite, 1.0);
  Ellipse(cr, cx - 2.0, cy, 2.0, 5.5, palette::kRed, 1.0);
}

// The man dropping with his arms up; frames 1 and 2 are hit, with a flash on frame 1.
void ManProp(cairo_t* cr, int frame) {
  const double x = kManW / 2.0;
  if (frame == 1) Burst(cr, x, 30.0, 13.0, palette::kYellow);
  Stroke(cr, {{x - 3.0, 40.0}, {x - 5.0, 52.0}}, 3.5, palette::kDarkGrey);
  Stroke(cr, {{x + 3.0, 40.0}, {x + 5.0, 52.0}}, 3.5, palette::kDarkGrey);
  Stroke(cr, {{x - 5.0, 26.0}, {x - 11.0, 8.0}}, 3.5, kSkin);
  Stroke(cr, {{x + 5.0, 26.0}, {x + 11.0, 8.0}}, 3.5, kSkin);
  Box(cr, x - 7.0, 24.0, 14.0, 18.0, frame == 0 ? kShirt : Mix(kShirt, palette::kInk, 0.3), 4.0);
  Circle(cr, x, 16.0, 7.0, kSkin);
  cairo_new_path(cr);
  cairo_arc(cr, x, 15.0, 7.2, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kBrown, 1.0);
  if (frame == 0) {
    Eye(cr, x - 2.5, 16.0, 1.1);
    Eye(cr, x + 2.5, 16.0, 1.1);
    Ellipse(cr, x, 20.0, 1.8, 1.4, palette::kInk, 0.0);  // an "oh!"
  } else {
    Stroke(cr, {{x - 4.0, 14.5}, {x - 1.5, 16.5}}, 1.2, palette::kInk);
    Stroke(cr, {{x + 4.0, 14.5}, {x + 1.5, 16.5}}, 1.2, palette::kInk);
    Stroke(cr, {{x - 2.5, 20.5}, {x + 2.5, 20.5}}, 1.4, palette::kInk);
  }
}

void Range(cairo_t* cr, double w, double h, double groundY) {
  Gradient(cr, 0, 0, w, groundY, Mix(palette::kSky, palette::kBlue, 0.2), Mix(palette::kSky, palette::kWhite, 0.5));
  EllipsePath(cr, 90.0, groundY + 6.0, 120.0, 34.0);
  FillAndOutline(cr, Mix(kGrass, palette::kSky, 0.4));
  cairo_rectangle(cr, -2.0, groundY, w + 4.0, h - groundY + 2.0);
  FillAndOutline(cr, kGrass);
}

void DropLane(cairo_t* cr, double x, double w, double h) {
  cairo_rectangle(cr, x, -2.0, w - x + 2.0, h + 4.0);
  FillAndOutline(cr, kLane);
  cairo_rectangle(cr, x + 3.0, 0.0, w - x - 3.0, h);
  SetColor(cr, Mix(kLane, palette::kInk, 0.4));
  cairo_fill(cr);
  for (double y = 10.0; y < h; y += 40.0) Box(cr, x - 2.0, y, 6.0, 10.0, palette::kGrey, 1.0, 1.0);
}

void DrawRange(cairo_t* cr, int w, int h) {
  Range(cr, w, h, kGroundY);
  // The arrow's line, faint across the range.
  Stroke(cr, {{60.0, 139.0}, {kLaneX - 4.0, 139.0}}, 1.0, Rgba{1.0, 1.0, 1.0, 0.35});
  DropLane(cr, kLaneX, w, h);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  DrawRange(cr, w, h);
  cairo_save(cr);
  cairo_translate(cr, kPoseX, kPoseY);
  ArcherProp(cr, false);
  cairo_restore(cr);
}

void DrawShootingPose(cairo_t* cr, int w, int h) {
  RoundedRectPath(cr, 0.0, 0.0, w, h, kPoseRadius);
  cairo_clip(cr);
  cairo_save(cr);
  cairo_translate(cr, -kPoseX, -kPoseY);
  DrawRange(cr, kBoardW, kBoardH);
  cairo_restore(cr);
  ArcherProp(cr, true);
}

void DrawManSheet(cairo_t* cr, int, int) {
  Strip(cr, kManFrames, kManW, kDropH, ManProp);
}

void AddArcher(Catalogue& c) {
  c.Picture("mg_005_archery_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_005_archery_ani.png", kPoseW, kPoseH, DrawShootingPose);
  c.Picture("mg_005_archery_arrow.png", kArrowW, kArrowH, [](cairo_t* cr, int, int) { ArrowProp(cr); });
  c.Picture("mg_005_archery_target.png", kTargetW, kDropH, [](cairo_t* cr, int, int) { TargetProp(cr); });
  c.Picture("mg_005_archery_man.png", kManW * kManFrames, kDropH, DrawManSheet);
}

const GroupRegistrar kArcherGroup("minigame_005", &AddArcher);

// The icon: the archer's shot flying at the falling target.
void ArcherIcon(cairo_t* cr) {
  DrawAt(cr, -2.0, 6.0, 0.62, [](cairo_t* c) { ArcherProp(c, true); });
  DrawAt(cr, 30.0, 20.0, 0.45, ArrowProp);
  DrawAt(cr, 50.0, 8.0, 0.7, TargetProp);
  Arrow(cr, {59.0, 6.0}, {59.0, 14.0}, 2.0, palette::kWhite);
}

// The how-to-play picture: tap to shoot the target as it drops; the man must be let fall.
void ArcherHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Range(cr, w, h, 92.0);
  DrawAt(cr, 4.0, 14.0, 1.0, [](cairo_t* c) { ArcherProp(c, true); });
  DrawAt(cr, 66.0, 36.0, 1.0, ArrowProp);
  DrawAt(cr, 132.0, 14.0, 1.0, TargetProp);
  MotionArrow(cr, {{152.0, 14.0}, {152.0, 44.0}}, palette::kBlue);
  Tick(cr, 139.0, 8.0, 5.0);
  DrawAt(cr, 164.0, 44.0, 0.9, [](cairo_t* c) { ManProp(c, 0); });
  Forbid(cr, 188.0, 44.0, 7.0);
  TapRings(cr, 100.0, 74.0);
  Pointer(cr, 100.0, 74.0);
}

const MinigameArtRegistrar kArt(5, &ArcherIcon, &ArcherHelp);

}  // namespace
}  // namespace assetgen
