// Sandbag: a gym with the boxer standing on the right, the hand at the left edge that throws,
// the apples and spiked morning stars it throws, the burst of a punched apple and the flash of
// a punched morning star.
//
// Things are drawn at their position as 25 x 25 pictures (the game leaves their size open; 25
// is the width of the box it punches them in); they land with their top at y 180, so the gym's
// floor is at y 205. The boxer's 123 x 114 frames are drawn at (117, 95), facing left: his
// punch reaches the game's fist box, 30 x 30 from (-5, 10) in his frame. The hand's two 40 x 48
// frames are drawn at (0, 116).
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/strip.h"
#include "assetgen.h"
#include "help/page.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr double kFloorY = 205.0;
constexpr int kThing = 25;
constexpr int kBoxerW = 123, kBoxerH = 114, kBoxerFrames = 5;
constexpr double kBoxerFeet = 110.0;  // the floor in his frame
constexpr int kHandW = 40, kHandH = 48, kHandFrames = 2;

const Rgba kGlove{0.90, 0.16, 0.16, 1.0};
const Rgba kShorts{0.20, 0.35, 0.80, 1.0};
const Rgba kApple{0.92, 0.20, 0.18, 1.0};
const Rgba kIron{0.45, 0.47, 0.52, 1.0};

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgba& colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_set_line_width(cr, width + 2.5);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetColor(cr, colour);
  cairo_stroke(cr);
}

// ---- Props --------------------------------------------------------------------------------

void AppleProp(cairo_t* cr, double cx, double cy, double r) {
  Line(cr, cx, cy - r * 0.7, cx + r * 0.15, cy - r * 1.1, r * 0.14, palette::kBrown);
  cairo_move_to(cr, cx, cy - r * 0.55);
  cairo_curve_to(cr, cx + r * 1.15, cy - r * 1.1, cx + r * 1.2, cy + r * 0.9, cx, cy + r * 0.85);
  cairo_curve_to(cr, cx - r * 1.2, cy + r * 0.9, cx - r * 1.15, cy - r * 1.1, cx, cy - r * 0.55);
  cairo_close_path(cr);
  FillAndOutline(cr, kApple, std::max(1.0, r * 0.14));
  EllipsePath(cr, cx + r * 0.35, cy - r * 1.0, r * 0.35, r * 0.16);
  FillAndOutline(cr, palette::kGreen, std::max(0.6, r * 0.08));
  EllipsePath(cr, cx - r * 0.4, cy - r * 0.15, r * 0.16, r * 0.28);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.6});
  cairo_fill(cr);
}

void MorningStarProp(cairo_t* cr, double cx, double cy, double r) {
  StarPath(cr, cx, cy, r, r * 0.62, 10);
  FillAndOutline(cr, Mix(kIron, palette::kWhite, 0.35), std::max(1.0, r * 0.12));
  CirclePath(cr, cx, cy, r * 0.6);
  FillAndOutline(cr, kIron, std::max(1.0, r * 0.12));
  CirclePath(cr, cx - r * 0.2, cy - r * 0.2, r * 0.17);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.6});
  cairo_fill(cr);
}

// The boxer in his frame: 0 and 1 ready (bobbing), 2 punching, 3 and 4 knocked out.
void BoxerProp(cairo_t* cr, int frame) {
  if (frame >= 3) {
    // Flat on his back across the floor, stars circling.
    Line(cr, 40, kBoxerFeet - 8, 110, kBoxerFeet - 8, 14, kSkin);
    cairo_rectangle(cr, 70, kBoxerFeet - 17, 22, 17);
    FillAndOutline(cr, kShorts, 1.5);
    CirclePath(cr, 30, kBoxerFeet - 12, 12);
    FillAndOutline(cr, kSkin, 1.5);
    for (double d : {-4.0, 4.0}) {
      Line(cr, 26 + d - 2, kBoxerFeet - 16, 26 + d + 2, kBoxerFeet - 12, 0.6, palette::kInk);
      Line(cr, 26 + d - 2, kBoxerFeet - 12, 26 + d + 2, kBoxerFeet - 16, 0.6, palette::kInk);
    }
    CirclePath(cr, 52, kBoxerFeet - 18, 7);
    FillAndOutline(cr, kGlove, 1.5);
    const double turn = frame == 3 ? 0.0 : 0.6;
    for (int i = 0; i < 3; ++i) {
      const double a = turn + i * 2.1;
      StarPath(cr, 30 + std::cos(a) * 16, kBoxerFeet - 40 + std::sin(a) * 5, 5, 2.2, 5);
      FillAndOutline(cr, palette::kYellow, 1.0);
    }
    return;
  }
  const double bob = frame == 1 ? 2.0 : 0.0;
  const double cx = 76.0;
  // Legs and shorts.
  Line(cr, cx - 8, 80, cx - 14, kBoxerFeet - 3, 7, kSkin);
  Line(cr, cx + 8, 80, cx + 12, kBoxerFeet - 3, 7, kSkin);
  EllipsePath(cr, cx - 16, kBoxerFeet - 3, 7, 3.5);
  FillAndOutline(cr, palette::kInk, 1.0);
  EllipsePath(cr, cx + 12, kBoxerFeet - 3, 7, 3.5);
  FillAndOutline(cr, palette::kInk, 1.0);
  RoundedRectPath(cr, cx - 15, 66 + bob, 30, 20, 5);
  FillAndOutline(cr, kShorts, 1.5);
  // Chest and head.
  RoundedRectPath(cr, cx - 14, 36 + bob, 28, 34, 10);
  FillAndOutline(cr, kSkin, 1.5);
  CirclePath(cr, cx - 4, 24 + bob, 12);
  FillAndOutline(cr, kSkin, 1.5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx - 3, 22 + bob, 12.5, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kBrown, 1.0);
  CirclePath(cr, cx - 10, 25 + bob, 1.6);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  Line(cr, cx - 14, 31 + bob, cx - 8, 31 + bob, 0.8, palette::kInk);
  if (frame == 2) {
    // The punch: the near arm straight out to the left, the glove on the fist box.
    Line(cr, cx - 10, 46, 22, 25, 7, kSkin);
    CirclePath(cr, 14, 25, 11);
    FillWithShadow(cr, kGlove, 1.5, 1.0);
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i) Line(cr, 34 + i * 6, 14 + i * 8, 46 + i * 6, 14 + i * 8, 1.2, palette::kWhite);
    CirclePath(cr, cx - 20, 50, 8);
    FillAndOutline(cr, kGlove, 1.5);
  } else {
    // Guard up: both gloves before his face.
    Line(cr, cx - 8, 46 + bob, cx - 22, 38 + bob, 6, kSkin);
    CirclePath(cr, cx - 26, 34 + bob, 9);
    FillWithShadow(cr, kGlove, 1.5, 1.0);
    CirclePath(cr, cx - 14, 44 + bob, 9);
    FillWithShadow(cr, kGlove, 1.5, 1.0);
  }
}

// The thrower's hand coming in from the left edge: 0 holding back, 1 letting go.
void HandProp(cairo_t* cr, int frame) {
  const double tilt = frame == 0 ? 0.35 : -0.35;
  cairo_save(cr);
  cairo_translate(cr, 0, 30);
  cairo_rotate(cr, tilt);
  RoundedRectPath(cr, -10, -7, 26, 14, 5);
  FillAndOutline(cr, palette::kPurple, 1.5);
  RoundedRectPath(cr, 14, -9, 16, 18, 7);
  FillAndOutline(cr, kSkin, 1.5);
  for (int i = 0; i < 3; ++i) {
    RoundedRectPath(cr, 26, -8 + i * 5.5, 9, 5, 2.5);
    FillAndOutline(cr, kSkin, 1.0);
  }
  RoundedRectPath(cr, 18, -14, 10, 6, 3);
  FillAndOutline(cr, kSkin, 1.0);
  cairo_restore(cr);
}

void SplatProp(cairo_t* cr, double cx, double cy, double r) {
  StarPath(cr, cx, cy, r, r * 0.55, 8, 0.2);
  FillAndOutline(cr, Mix(kApple, palette::kYellow, 0.25), 1.2);
  for (int i = 0; i < 4; ++i) {
    const double a = 0.6 + i * 1.57;
    EllipsePath(cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45, r * 0.2, r * 0.14);
    FillAndOutline(cr, palette::kPaper, 0.8);
  }
}

void FlashProp(cairo_t* cr, double cx, double cy, double r) {
  StarPath(cr, cx, cy, r, r * 0.35, 6, 0.1);
  FillAndOutline(cr, palette::kYellow, 1.2);
  StarPath(cr, cx, cy, r * 0.5, r * 0.2, 6, 0.6);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kFloorY, Rgba{0.96, 0.88, 0.70, 1.0}, Rgba{0.90, 0.76, 0.56, 1.0});
  // A window and the punching bag the gym is named after.
  RoundedRectPath(cr, 70, 24, 70, 50, 4);
  FillAndOutline(cr, palette::kSky, 2.0);
  Line(cr, 105, 24, 105, 74, 2, palette::kPaper);
  Line(cr, 70, 49, 140, 49, 2, palette::kPaper);
  Line(cr, 36, 0, 36, 24, 1.5, palette::kDarkGrey);
  RoundedRectPath(cr, 24, 22, 24, 56, 10);
  FillAndOutline(cr, palette::kBrown, 2.0);
  cairo_rectangle(cr, 24, 44, 24, 6);
  FillAndOutline(cr, Mix(palette::kBrown, palette::kInk, 0.3), 1.0);
  // The floor.
  Gradient(cr, 0, kFloorY, w, h - kFloorY, Rgba{0.70, 0.46, 0.26, 1.0}, Rgba{0.50, 0.32, 0.18, 1.0});
  cairo_rectangle(cr, 0, kFloorY - 1.5, w, 3);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    Line(cr, i * 48 + 10, kFloorY + 30, i * 48 + 40, kFloorY + 30, 0.5, Mix(palette::kBrown, palette::kInk, 0.4));
    Line(cr, i * 48 - 14, kFloorY + 62, i * 48 + 16, kFloorY + 62, 0.5, Mix(palette::kBrown, palette::kInk, 0.4));
  }
}

void AddSandbag(Catalogue& c) {
  const double mid = kThing / 2.0;
  c.Picture("mg_044_sandbag_apple.png", kThing, kThing, [mid](cairo_t* cr, int, int) { AppleProp(cr, mid, mid + 1, 10); });
  c.Picture("mg_044_sandbag_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_044_sandbag_hand.png", kHandW * kHandFrames, kHandH,
            [](cairo_t* cr, int, int) { Strip(cr, kHandFrames, kHandW, kHandH, HandProp); });
  c.Picture("mg_044_sandbag_hit_apple.png", kThing, kThing, [mid](cairo_t* cr, int, int) { SplatProp(cr, mid, mid, 11); });
  c.Picture("mg_044_sandbag_hit.png", kThing, kThing, [mid](cairo_t* cr, int, int) { FlashProp(cr, mid, mid, 11.5); });
  c.Picture("mg_044_sandbag_morningstar.png", kThing, kThing,
            [mid](cairo_t* cr, int, int) { MorningStarProp(cr, mid, mid, 11); });
  c.Picture("mg_044_sandbag_player.png", kBoxerW * kBoxerFrames, kBoxerH,
            [](cairo_t* cr, int, int) { Strip(cr, kBoxerFrames, kBoxerW, kBoxerH, BoxerProp); });
}

const GroupRegistrar kSandbagGroup("minigame_043", &AddSandbag);

// ---- Album icon and how-to-play picture ---------------------------------------------------

void SandbagIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 8, 0);
  cairo_scale(cr, 0.5, 0.5);
  BoxerProp(cr, 2);
  cairo_restore(cr);
  AppleProp(cr, 12, 22, 8);
  MorningStarProp(cr, 14, 48, 7);
}

void SandbagHelp(cairo_t* cr) {
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Rgba{0.96, 0.88, 0.70, 1.0}, Rgba{0.90, 0.76, 0.56, 1.0});
  cairo_rectangle(cr, 0, 96, w, h - 96);
  FillAndOutline(cr, Rgba{0.70, 0.46, 0.26, 1.0}, 1.5);
  cairo_save(cr);
  cairo_translate(cr, 116, 12);
  cairo_scale(cr, 0.75, 0.75);
  BoxerProp(cr, 2);
  cairo_restore(cr);
  // Apples arc in from the thrower: punch them; leave the morning star alone.
  cairo_save(cr);
  cairo_translate(cr, 0, 20);
  HandProp(cr, 1);
  cairo_restore(cr);
  MotionArrow(cr, {{40, 44}, {70, 22}, {100, 24}}, palette::kOrange);
  AppleProp(cr, 112, 32, 9);
  MorningStarProp(cr, 62, 74, 9);
  Forbid(cr, 78, 62, 6);
  TapRings(cr, 36, 84, 8);
  Pointer(cr, 36, 86, -0.35, 0.5);
}

const MinigameArtRegistrar kArt(43, &SandbagIcon, &SandbagHelp);

}  // namespace
}  // namespace assetgen
