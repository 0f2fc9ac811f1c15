// Drive nail: a workshop wall with a wooden post on the left that the nail sticks out of, the
// nail itself and the hammer that rides up and down on the right.
//
// The nail is drawn at (38, nail y) and hit-tested as its 57 x 15 picture, point in the post,
// head to the right. The hammer is drawn at (hammer x, hammer y) from x 126, so its picture is
// the 110 points the hit box spans and 35 high: the head's face meets the nail with the band
// from 5 to 30 points below the picture's top.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kNailW = 57;
constexpr int kNailH = 15;
constexpr int kHammerW = 110;
constexpr int kHammerH = 35;
constexpr double kPostRight = 38.0;  // the nail's point enters the post here
constexpr double kTrackX = 126.0;    // the hammer's left edge while it rides

const Rgba kPost{0.62, 0.40, 0.24, 1.0};
const Rgba kPlaster{0.93, 0.86, 0.72, 1.0};
const Rgba kSteel{0.74, 0.76, 0.82, 1.0};
const Rgba kDarkSteel{0.45, 0.47, 0.54, 1.0};
const Rgba kHandle{0.86, 0.60, 0.32, 1.0};

// ---- Props, drawn in their own box from (0, 0), scaled by the caller ----

// The nail, point on the left, head on the right, in a 57 x 15 box.
void NailProp(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 1.0, 7.5);
  cairo_line_to(cr, 8.0, 5.0);
  cairo_line_to(cr, 50.0, 5.0);
  cairo_line_to(cr, 50.0, 10.0);
  cairo_line_to(cr, 8.0, 10.0);
  cairo_close_path(cr);
  FillAndOutline(cr, kSteel, 1.5);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.6});
  cairo_rectangle(cr, 9.0, 6.0, 40.0, 1.2);
  cairo_fill(cr);
  RoundedRectPath(cr, 49.0, 1.0, 7.0, 13.0, 2.0);
  FillAndOutline(cr, kDarkSteel, 1.5);
}

// The hammer, head on the left facing the nail, handle to the right, in a 110 x 35 box.
void HammerProp(cairo_t* cr) {
  RoundedRectPath(cr, 26.0, 12.5, 82.0, 10.0, 5.0);
  FillWithShadow(cr, kHandle, 1.5, 1.5);
  for (double x = 80.0; x <= 100.0; x += 5.0) {  // the grip's wrapping
    cairo_move_to(cr, x, 13.0);
    cairo_line_to(cr, x - 2.0, 22.0);
  }
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, Mix(kHandle, palette::kInk, 0.4));
  cairo_stroke(cr);
  RoundedRectPath(cr, 2.0, 2.0, 28.0, 30.0, 4.0);
  FillWithShadow(cr, kDarkSteel, 2.0, 1.0);
  // The striking face on the left, bright.
  RoundedRectPath(cr, 2.0, 4.0, 6.0, 26.0, 2.0);
  FillAndOutline(cr, kSteel, 1.2);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.35});
  cairo_rectangle(cr, 11.0, 5.0, 16.0, 3.0);
  cairo_fill(cr);
}

// The post the nail goes into, from the left edge to x `right`, over `h`.
void Post(cairo_t* cr, double right, double h) {
  cairo_rectangle(cr, -2.0, -2.0, right + 2.0, h + 4.0);
  FillAndOutline(cr, kPost);
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Mix(kPost, palette::kInk, 0.35));
  for (double x = 8.0; x < right - 4.0; x += 10.0) {  // the grain
    cairo_move_to(cr, x, 0.0);
    cairo_curve_to(cr, x + 3.0, h * 0.3, x - 3.0, h * 0.6, x + 1.0, h);
  }
  cairo_stroke(cr);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, kPlaster, Mix(kPlaster, palette::kBrown, 0.25));
  // Planks of the back wall.
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Rgba{0.0, 0.0, 0.0, 0.08});
  for (double y = 36.0; y < h; y += 36.0) {
    cairo_move_to(cr, kPostRight, y);
    cairo_line_to(cr, w, y);
  }
  cairo_stroke(cr);
  // The hammer's track: a slot the handle rides in, from the top to the bottom of its travel.
  RoundedRectPath(cr, kTrackX + 60.0, 20.0, 14.0, 212.0, 7.0);
  FillAndOutline(cr, Mix(kPlaster, palette::kInk, 0.25), 1.5);
  RoundedRectPath(cr, kTrackX + 64.0, 26.0, 6.0, 200.0, 3.0);
  SetColor(cr, Mix(kPlaster, palette::kInk, 0.55));
  cairo_fill(cr);
  Post(cr, kPostRight, h);
  // A floor strip below everything that moves.
  cairo_rectangle(cr, -2.0, 250.0, w + 4.0, h - 248.0);
  FillAndOutline(cr, Mix(palette::kBrown, palette::kInk, 0.2));
}

void AddDriveNail(Catalogue& c) {
  c.Picture("mg_002_drivenail_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_002_drivenail_hammer.png", kHammerW, kHammerH, [](cairo_t* cr, int, int) { HammerProp(cr); });
  c.Picture("mg_002_drivenail_nail.png", kNailW, kNailH, [](cairo_t* cr, int, int) { NailProp(cr); });
}

const GroupRegistrar kDriveNailGroup("minigame_001", &AddDriveNail);

// The icon: the post, the nail and the hammer swinging in at it.
void DriveNailIcon(cairo_t* cr) {
  Post(cr, 14.0, 64.0);
  DrawAt(cr, 14.0, 27.0, 0.5, NailProp);
  cairo_save(cr);
  cairo_translate(cr, 36.0, 14.0);
  cairo_rotate(cr, 0.25);
  cairo_scale(cr, 0.55, 0.55);
  HammerProp(cr);
  cairo_restore(cr);
  Burst(cr, 38.0, 31.0, 5.0, palette::kYellow);
}

// The how-to-play picture: the hammer rides up and down beside the nail; a tap sends it left.
void DriveNailHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, kPlaster, Mix(kPlaster, palette::kBrown, 0.25));
  Post(cr, 22.0, h);
  DrawAt(cr, 22.0, 47.0, 0.8, NailProp);
  DrawAt(cr, 92.0, 38.0, 0.8, HammerProp);
  MotionArrow(cr, {{88.0, 30.0}, {66.0, 30.0}}, palette::kRed);
  MotionArrow(cr, {{186.0, 34.0}, {186.0, 8.0}}, palette::kBlue);
  MotionArrow(cr, {{186.0, 72.0}, {186.0, 98.0}}, palette::kBlue);
  TapRings(cr, 140.0, 86.0);
  Pointer(cr, 140.0, 86.0);
}

const MinigameArtRegistrar kArt(1, &DriveNailIcon, &DriveNailHelp);

}  // namespace
}  // namespace assetgen
