// Jump rope: a schoolyard where two friends turn a long rope round the jumper, seven positions
// of the rope from under the feet to over the head (and two spare ones the game keeps in its
// table), and the jumper's thirteen frames: standing, the jump, and caught in the rope.
//
// Sizes follow where the game draws them: the jumper's frames are 20 x 50 at (111, 141), feet at
// the frame's bottom (board y 191); the rope pictures are 216 x 110 at (12, 97), the rope held
// at board (30, 150) and (210, 150) and sagging at its middle from y 195 (under the feet,
// picture 1) to y 105 (over the head, picture 7).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kJumperW = 20;
constexpr int kJumperH = 50;
constexpr int kJumperFrames = 13;
constexpr int kRopeW = 216;
constexpr int kRopeH = 110;
constexpr double kRopeX = 12.0;
constexpr double kRopeY = 97.0;
constexpr double kHandY = 150.0;
constexpr double kLeftHandX = 30.0;
constexpr double kRightHandX = 210.0;
constexpr double kSwing = 45.0;
constexpr int kRopePictures = 9;
constexpr int kRopePositions = 7;
constexpr double kGroundY = 192.0;

const Rgba kRope = palette::kRed;

// ---- Props ----------------------------------------------------------------------------------

// The jumper, feet centred on (x, y), about 30 * s tall. `lift` raises the arms with the jump
// (0 to 1); `caught` wraps the rope round the legs.
void Jumper(cairo_t* cr, double x, double y, double s, double lift, bool caught) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  if (caught) {
    cairo_rotate(cr, 0.35);
  }
  Stroke(cr, {{-2, -11}, {-3 - lift * 2, -1}}, 3, palette::kDarkGrey);
  Stroke(cr, {{2, -11}, {3 + lift * 2, -1}}, 3, palette::kDarkGrey);
  RoundedRectPath(cr, -4.5, -20, 9, 11, 3);
  FillAndOutline(cr, palette::kPink, 1.2);
  const double arm = -12 - lift * 10;
  Stroke(cr, {{-4, -18}, {-8, arm}}, 2.5, kSkin);
  Stroke(cr, {{4, -18}, {8, arm}}, 2.5, kSkin);
  CirclePath(cr, 0, -24.5, 5);
  FillAndOutline(cr, kSkin, 1.2);
  CirclePath(cr, -5.5, -26, 2.2);  // pigtails
  CirclePath(cr, 5.5, -26, 2.2);
  FillAndOutline(cr, palette::kBrown, 1.0);
  if (caught) {
    Stroke(cr, {{-6, -6}, {6, -3}}, 2, kRope);
    Stroke(cr, {{-6, -2}, {6, -6}}, 2, kRope);
  }
  cairo_restore(cr);
}

// A friend turning the rope, feet centred on (x, y), the turning hand raised towards the jumper.
void Turner(cairo_t* cr, double x, double y, double s, double side, const Rgba& shirt) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  Stroke(cr, {{-3, -18}, {-4, 0}}, 4, palette::kDarkGrey);
  Stroke(cr, {{3, -18}, {4, 0}}, 4, palette::kDarkGrey);
  RoundedRectPath(cr, -7, -34, 14, 18, 4);
  FillAndOutline(cr, shirt);
  Stroke(cr, {{side * 5, -30}, {side * 12, -42}}, 3.5, kSkin);  // the hand holds the rope
  CirclePath(cr, 0, -40, 7);
  FillAndOutline(cr, kSkin);
  Eye(cr, side * 3, -41, 1.3);
  cairo_restore(cr);
}

// The rope from hand to hand, its middle at sag y: a curve through the middle point.
void Rope(cairo_t* cr, double left, double right, double hand_y, double sag, double width) {
  cairo_move_to(cr, left, hand_y);
  cairo_curve_to(cr, left + 30, sag + (sag - hand_y) * 0.35, right - 30, sag + (sag - hand_y) * 0.35, right, hand_y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width + 2);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetColor(cr, kRope);
  cairo_stroke(cr);
}

// The sag of rope position p: 0 under the feet, 6 over the head; the spare positions lie between.
double SagOf(double p) { return kHandY + kSwing * std::cos(p / (kRopePositions - 1) * M_PI); }

void Yard(cairo_t* cr, double w, double h, double ground) {
  Gradient(cr, 0, 0, w, ground, Mix(palette::kSky, palette::kBlue, 0.15), Mix(palette::kSky, palette::kWhite, 0.5));
  cairo_rectangle(cr, 0, ground, w, h - ground);
  SetColor(cr, Mix(palette::kOrange, palette::kBrown, 0.45));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, ground, w, 2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
}

// ---- Board pictures -------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Yard(cr, w, h, kGroundY);
  // The school behind the yard.
  cairo_rectangle(cr, 60, 40, 120, 60);
  FillAndOutline(cr, Mix(palette::kYellow, palette::kWhite, 0.4));
  Polygon(cr, {{52, 42}, {120, 14}, {188, 42}}, palette::kRed, kOutline);
  for (int i = 0; i < 4; ++i) {
    cairo_rectangle(cr, 70 + i * 28, 54, 16, 14);
    FillAndOutline(cr, palette::kSky, 1.2);
  }
  Turner(cr, kLeftHandX - 12, kGroundY, 1.0, 1, palette::kGreen);
  Turner(cr, kRightHandX + 12, kGroundY, 1.0, -1, palette::kPurple);
  OutlinedText(cr, "JUMP!", 66, 246, w - 72, 34, 22, palette::kYellow, 2.0);
}

void DrawJumperSheet(cairo_t* cr, int, int h) {
  // Feet lift per frame: a bob on the ground, then up and down through the jump.
  const double lift[kJumperFrames] = {0, 1, 3, 6, 9, 12, 14, 15, 13, 10, 7, 4, 0};
  for (int f = 0; f < kJumperFrames; ++f) {
    cairo_save(cr);
    cairo_rectangle(cr, f * kJumperW, 0, kJumperW, h);
    cairo_clip(cr);
    const double arms = f >= 2 && f <= 11 ? std::min(1.0, lift[f] / 12.0) : 0.0;
    Jumper(cr, f * kJumperW + kJumperW / 2.0, h - 1.5 - lift[f], 1.1, arms, f == 12);
    cairo_restore(cr);
  }
}

void DrawRopePicture(cairo_t* cr, double position) {
  const double width = position < kRopePositions / 2.0 ? 3.5 : 2.5;  // nearer at the bottom
  Rope(cr, kLeftHandX - kRopeX, kRightHandX - kRopeX, kHandY - kRopeY, SagOf(position) - kRopeY, width);
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void JumpRopeIcon(cairo_t* cr) {
  Yard(cr, 64, 64, 54);
  Jumper(cr, 32, 44, 1.2, 1.0, false);
  Rope(cr, 6, 58, 36, 60, 2.5);
  Turner(cr, 4, 54, 0.6, 1, palette::kGreen);
  Turner(cr, 60, 54, 0.6, -1, palette::kPurple);
}

void JumpRopeHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Yard(cr, w, h, 92);
  Turner(cr, 24, 92, 1.0, 1, palette::kGreen);
  Turner(cr, w - 36, 92, 1.0, -1, palette::kPurple);
  Jumper(cr, w / 2.0 - 6, 78, 1.3, 1.0, false);
  Rope(cr, 36, w - 48, 50, 100, 3);
  MotionArrow(cr, {{70.0, 96.0}, {82.0, 70.0}, {84.0, 50.0}}, palette::kWhite);
  TapRings(cr, w - 62, 20);
  Pointer(cr, w - 62, 20, -0.35, 0.6);
}

void AddJumpRope(Catalogue& c) {
  char name[64];
  // Pictures 1 to 7 are the positions from under the feet to over the head; 8 and 9 are
  // half-way positions on the way back, kept in the game's table though it does not draw them.
  const double positions[kRopePictures] = {0, 1, 2, 3, 4, 5, 6, 4.5, 1.5};
  for (int i = 0; i < kRopePictures; ++i) {
    std::snprintf(name, sizeof name, "mg_012_jump_rope_%02d.png", i + 1);
    const double p = positions[i];
    c.Picture(name, kRopeW, kRopeH, [p](cairo_t* cr, int, int) { DrawRopePicture(cr, p); });
  }
  c.Picture("mg_012_jump_rope_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_012_jump_rope_player.png", kJumperW * kJumperFrames, kJumperH, DrawJumperSheet);
}

const GroupRegistrar kJumpRopeGroup("minigame_011", &AddJumpRope);
const MinigameArtRegistrar kArt(11, &JumpRopeIcon, &JumpRopeHelp);

}  // namespace
}  // namespace assetgen
