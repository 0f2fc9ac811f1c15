// Jump: a meadow with the kid who jumps on the left, the charging boar with its dust trail,
// and the knock-down.
//
// Sizes follow where the game draws them: the kid's nine frames are 50 x 121 at (63, 84), its
// feet at the frame's bottom (board y 205) and its body over the game's box (x 19 to 31 of
// the frame); the boar's sheet is 122 x 57 at y 149: the 91-point runner facing left, its head
// over the box x 10 to 35, and behind it a 31-point dust trail. The knock-down picture is
// 60 x 60 at (60, 145), over the kid's legs.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kKidW = 50;
constexpr int kKidH = 121;
constexpr int kKidFrames = 9;
constexpr int kRunnerW = 91;
constexpr int kTrailW = 31;
constexpr int kEnemyH = 57;
constexpr int kFailSize = 60;
constexpr double kGroundY = 206.0;

const Rgba kFur{0.50, 0.34, 0.24, 1.0};
const Rgba kDust{0.86, 0.78, 0.62, 0.85};
const Rgba kShirt = palette::kBlue;

// ---- Props ----------------------------------------------------------------------------------

// The kid, feet centred on (x, y), about 50 * s tall; tucked legs in the air. `arm` is how far
// the hands are raised above the shoulders' level.
void Kid(cairo_t* cr, double x, double y, double s, bool tucked, int step, double arm_raise = 0.0) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  const double sway = tucked ? 0.0 : (step == 0 ? 2.0 : -2.0);
  if (tucked) {
    Stroke(cr, {{-3, -20}, {-8, -12}, {-3, -6}}, 5, palette::kDarkGrey);
    Stroke(cr, {{3, -20}, {8, -12}, {4, -5}}, 5, palette::kDarkGrey);
  } else {
    Stroke(cr, {{-3, -20}, {-4 - sway, -1}}, 5, palette::kDarkGrey);
    Stroke(cr, {{3, -20}, {4 + sway, -1}}, 5, palette::kDarkGrey);
  }
  RoundedRectPath(cr, -7, -36, 14, 18, 4);
  FillAndOutline(cr, kShirt);
  const double arm = (tucked ? -44 : -22) - arm_raise;
  Stroke(cr, {{-6, -33}, {-12, arm}}, 4, kSkin);
  Stroke(cr, {{6, -33}, {12, arm}}, 4, kSkin);
  CirclePath(cr, 0, -43, 8);
  FillAndOutline(cr, kSkin);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -45, 8.5, M_PI, 2 * M_PI);
  cairo_line_to(cr, 12, -45);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kRed, 1.5);
  Eye(cr, 3, -42, 1.4);
  Eye(cr, -3, -42, 1.4);
  cairo_restore(cr);
}

// The boar facing left, its picture's top-left corner at (x, y), 91 x 57 at s = 1: the tusked
// head in front, the bristly body behind, legs mid-gallop.
void Boar(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  for (const double lx : {22.0, 36.0, 62.0, 76.0}) {
    Stroke(cr, {{lx, 40}, {lx + (lx < 50 ? -6 : 6), 54}}, 5, Mix(kFur, palette::kInk, 0.4));
  }
  EllipsePath(cr, 52, 30, 34, 17);  // body
  FillWithShadow(cr, kFur);
  for (int i = 0; i < 6; ++i) {
    const double bx = 34 + i * 8;
    Stroke(cr, {{bx, 15}, {bx + 3, 9}}, 2, palette::kInk);
  }
  cairo_move_to(cr, 34, 18);  // head, snout forward
  cairo_curve_to(cr, 24, 14, 12, 20, 8, 30);
  cairo_line_to(cr, 6, 40);
  cairo_curve_to(cr, 14, 46, 28, 46, 36, 40);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kFur, palette::kInk, 0.15));
  EllipsePath(cr, 8, 36, 4.5, 5.5);
  FillAndOutline(cr, palette::kPink, 1.2);
  Stroke(cr, {{13, 40}, {9, 31}}, 2.5, palette::kWhite);  // tusk
  Eye(cr, 20, 27, 2.2);
  Stroke(cr, {{16, 22}, {24, 24}}, 2, palette::kInk);  // angry brow
  cairo_move_to(cr, 28, 16);
  cairo_line_to(cr, 32, 6);
  cairo_line_to(cr, 36, 16);
  cairo_close_path(cr);
  FillAndOutline(cr, kFur, 1.5);
  cairo_restore(cr);
}

// Dust puffs in the box (x, y, w, h), thinning out to the right.
void Dust(cairo_t* cr, double x, double y, double w, double h) {
  for (int i = 0; i < 4; ++i) {
    CirclePath(cr, x + 6 + i * (w - 10) / 3.0, y + h - 8 - (i % 2) * 6, 7.0 - i * 1.2);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SetColor(cr, kDust);
  cairo_fill(cr);
}

void Meadow(cairo_t* cr, double w, double h, double ground) {
  Gradient(cr, 0, 0, w, ground, Mix(palette::kSky, palette::kBlue, 0.2), Mix(palette::kSky, palette::kWhite, 0.5));
  cairo_rectangle(cr, 0, ground, w, h - ground);
  SetColor(cr, palette::kGreen);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, ground, w, 2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
}

// ---- Board pictures -------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Meadow(cr, w, h, kGroundY);
  CirclePath(cr, 200, 40, 16);
  FillAndOutline(cr, palette::kYellow);
  for (const double cx : {60.0, 150.0}) {
    CirclePath(cr, cx - 12, cx / 2 + 20, 10);
    CirclePath(cr, cx, cx / 2 + 14, 14);
    CirclePath(cr, cx + 14, cx / 2 + 20, 10);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColor(cr, Rgba{1, 1, 1, 0.9});
    cairo_fill(cr);
  }
  // Far hills on the horizon, behind the run.
  cairo_move_to(cr, 0, kGroundY);
  cairo_curve_to(cr, 50, 170, 110, 180, 150, kGroundY - 14);
  cairo_curve_to(cr, 190, 168, 220, 176, w, kGroundY - 6);
  cairo_line_to(cr, w, kGroundY);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(palette::kGreen, palette::kSky, 0.4));
  cairo_rectangle(cr, 0, kGroundY, w, 2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  OutlinedText(cr, "JUMP!", 66, 246, w - 72, 34, 22, palette::kYellow, 2.0);
}

// Frames 0 and 1 stand; frames 3 to 8 rise and fall through the jump, the feet up to 66 points
// above the ground (the boar is 57 high), the arms coming down as the kid falls. Frame 2, which
// the game never shows, is the kid getting ready, arms half up.
void DrawKidSheet(cairo_t* cr, int, int h) {
  const double lift[kKidFrames] = {0, 0, 0, 36, 56, 66, 66, 56, 36};
  const double arms[kKidFrames] = {0, 0, 10, 6, 4, 2, 0, -2, -4};
  for (int f = 0; f < kKidFrames; ++f) {
    cairo_save(cr);
    cairo_rectangle(cr, f * kKidW, 0, kKidW, h);
    cairo_clip(cr);
    Kid(cr, f * kKidW + 25.0, h - 1.5 - lift[f], 1.0, f >= 3, f % 2, arms[f]);
    cairo_restore(cr);
  }
}

void DrawEnemySheet(cairo_t* cr, int, int h) {
  Boar(cr, 0, 0, 1.0);
  Dust(cr, kRunnerW, 0, kTrailW, h);
}

void DrawFail(cairo_t* cr, int w, int h) {
  StarPath(cr, w / 2.0, h / 2.0, 28, 14, 10);
  FillAndOutline(cr, palette::kYellow, 1.5);
  OutlinedText(cr, "OUCH!", 4, h / 2.0 - 11, w - 8, 22, 13, palette::kRed, 1.5);
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void JumpIcon(cairo_t* cr) {
  Meadow(cr, 64, 64, 54);
  Boar(cr, 20, 30, 0.45);
  Kid(cr, 28, 30, 0.5, true, 0);
}

void JumpHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Meadow(cr, w, h, 92);
  Boar(cr, 92, 56, 0.63);
  Dust(cr, 92 + kRunnerW * 0.63, 56, kTrailW * 0.63, 36);
  MotionArrow(cr, {{150.0, 50.0}, {110.0, 50.0}}, palette::kRed);
  Kid(cr, 60, 60, 0.85, true, 0);
  MotionArrow(cr, {{40.0, 88.0}, {44.0, 40.0}}, palette::kYellow);
  TapRings(cr, 160, 16);
  Pointer(cr, 160, 16, -0.35, 0.7);
}

void AddJump(Catalogue& c) {
  c.Picture("mg_009_jump_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_009_jump_enemy.png", kRunnerW + kTrailW, kEnemyH, DrawEnemySheet);
  c.Picture("mg_009_jump_fail.png", kFailSize, kFailSize, DrawFail);
  c.Picture("mg_009_jump_player.png", kKidW * kKidFrames, kKidH, DrawKidSheet);
}

const GroupRegistrar kJumpGroup("minigame_008", &AddJump);
const MinigameArtRegistrar kArt(8, &JumpIcon, &JumpHelp);

}  // namespace
}  // namespace assetgen
