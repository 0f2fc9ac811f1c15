// Kiss: a park at sunset, the man waiting at the left, the woman who steps in to him (facing
// him, or with her back turned), the hearts of a kiss and the broken heart of a failure.
//
// Sizes follow where the game draws them. The man (130 x 200) waits at (-40, 49) and arrives at
// (0, 49): his lips are at (127, 74) of his picture. The woman (100 x 200) faces left, towards
// him, and stands close at (127, 57): her lips are at (4, 66) of hers, so the two meet at about
// (129, 123) of the board; the game mirrors her picture when she turns away, and her ponytail
// then points at him. The hearts (60 x 50) are drawn at (127, 106), over the kiss; the broken
// heart (86 x 60) from (77, 60), between their heads.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kManW = 130;
constexpr int kManH = 200;
constexpr int kWomanW = 100;
constexpr int kWomanH = 200;
constexpr int kHeartsW = 60;
constexpr int kHeartsH = 50;
constexpr int kBrokenW = 86;
constexpr int kBrokenH = 60;
constexpr double kGroundY = 244.0;

const Rgba kSuit{0.22, 0.36, 0.66, 1.0};
const Rgba kDress{0.90, 0.36, 0.52, 1.0};
const Rgba kHairMan{0.30, 0.20, 0.14, 1.0};
const Rgba kHairWoman{0.70, 0.40, 0.16, 1.0};
const Rgba kSunsetTop{0.98, 0.62, 0.48, 1.0};
const Rgba kSunsetBottom{1.0, 0.86, 0.60, 1.0};
const Rgba kLawn{0.42, 0.70, 0.36, 1.0};

// ---- Props ----

// The man facing right, head at the upper right, lips at (127, 74).
void ManProp(cairo_t* cr) {
  // Body: shoulders and a suit down to the picture's bottom.
  cairo_move_to(cr, 50.0, kManH);
  cairo_curve_to(cr, 48.0, 120.0, 60.0, 96.0, 96.0, 92.0);
  cairo_curve_to(cr, 122.0, 96.0, 128.0, 130.0, 126.0, kManH);
  cairo_close_path(cr);
  FillWithShadow(cr, kSuit);
  cairo_move_to(cr, 100.0, 93.0);
  cairo_line_to(cr, 108.0, 112.0);
  cairo_line_to(cr, 114.0, 95.0);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kWhite, 1.5);
  cairo_move_to(cr, 108.0, 100.0);
  cairo_line_to(cr, 105.0, 126.0);
  cairo_line_to(cr, 108.0, 132.0);
  cairo_line_to(cr, 111.0, 126.0);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kRed, 1.2);
  // Head in profile.
  CirclePath(cr, 102.0, 62.0, 25.0);
  FillWithShadow(cr, kSkin);
  cairo_move_to(cr, 124.0, 58.0);
  cairo_line_to(cr, 130.0, 66.0);
  cairo_line_to(cr, 125.0, 68.0);
  cairo_stroke(cr);
  EllipsePath(cr, 126.0, 74.0, 3.0, 2.2);
  SetColor(cr, palette::kRed);
  cairo_fill(cr);
  cairo_move_to(cr, 77.0, 62.0);
  cairo_curve_to(cr, 74.0, 30.0, 120.0, 26.0, 127.0, 48.0);
  cairo_curve_to(cr, 112.0, 42.0, 96.0, 44.0, 90.0, 60.0);
  cairo_close_path(cr);
  FillAndOutline(cr, kHairMan, 1.5);
  Eye(cr, 114.0, 58.0, 2.6);
  EllipsePath(cr, 88.0, 66.0, 4.0, 5.5);
  FillAndOutline(cr, kSkin, 1.2);
}

// The woman facing left, head at the upper left, lips at (4, 66), ponytail at the back.
void WomanProp(cairo_t* cr) {
  cairo_move_to(cr, 10.0, kWomanH);
  cairo_curve_to(cr, 18.0, 150.0, 10.0, 100.0, 34.0, 90.0);
  cairo_curve_to(cr, 56.0, 92.0, 62.0, 130.0, 82.0, kWomanH);
  cairo_close_path(cr);
  FillWithShadow(cr, kDress);
  // Ponytail behind the head.
  cairo_move_to(cr, 44.0, 44.0);
  cairo_curve_to(cr, 70.0, 36.0, 80.0, 60.0, 70.0, 86.0);
  cairo_curve_to(cr, 66.0, 68.0, 58.0, 58.0, 46.0, 60.0);
  cairo_close_path(cr);
  FillAndOutline(cr, kHairWoman, 1.5);
  CirclePath(cr, 26.0, 56.0, 22.0);
  FillWithShadow(cr, kSkin);
  cairo_move_to(cr, 47.0, 60.0);
  cairo_curve_to(cr, 52.0, 26.0, 6.0, 20.0, 4.0, 48.0);
  cairo_curve_to(cr, 16.0, 40.0, 30.0, 40.0, 36.0, 58.0);
  cairo_close_path(cr);
  FillAndOutline(cr, kHairWoman, 1.5);
  CirclePath(cr, 50.0, 42.0, 6.0);
  FillAndOutline(cr, palette::kPink, 1.5);
  Eye(cr, 12.0, 54.0, 2.4);
  EllipsePath(cr, 5.0, 66.0, 3.0, 2.4);
  SetColor(cr, palette::kRed);
  cairo_fill(cr);
  EllipsePath(cr, 16.0, 62.0, 3.5, 2.2);
  SetColor(cr, Rgba{1.0, 0.5, 0.55, 0.5});
  cairo_fill(cr);
}

void HeartsProp(cairo_t* cr) {
  HeartPath(cr, 2.0, 4.0, 26.0, 24.0);
  FillWithShadow(cr, palette::kRed);
  HeartPath(cr, 32.0, 2.0, 16.0, 15.0);
  FillAndOutline(cr, palette::kPink, 1.5);
  HeartPath(cr, 28.0, 28.0, 14.0, 13.0);
  FillAndOutline(cr, palette::kPink, 1.5);
  HeartPath(cr, 46.0, 20.0, 11.0, 10.0);
  FillAndOutline(cr, palette::kRed, 1.2);
}

void BrokenHeartProp(cairo_t* cr) {
  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    const double side = half == 0 ? -1.0 : 1.0;
    cairo_translate(cr, side * 5.0, half == 0 ? 0.0 : 3.0);
    cairo_new_path(cr);
    // The crack zig-zags down the middle.
    const double cx = kBrokenW / 2.0;
    cairo_move_to(cr, cx, 12.0);
    cairo_line_to(cr, cx - 5.0, 24.0);
    cairo_line_to(cr, cx + 4.0, 34.0);
    cairo_line_to(cr, cx - 2.0, 46.0);
    cairo_line_to(cr, cx, 54.0);
    if (half == 0) {
      cairo_curve_to(cr, cx - 26.0, 40.0, cx - 34.0, 24.0, cx - 28.0, 10.0);
      cairo_curve_to(cr, cx - 22.0, 2.0, cx - 8.0, 2.0, cx, 12.0);
    } else {
      cairo_curve_to(cr, cx + 26.0, 40.0, cx + 34.0, 24.0, cx + 28.0, 10.0);
      cairo_curve_to(cr, cx + 22.0, 2.0, cx + 8.0, 2.0, cx, 12.0);
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    FillWithShadow(cr, Mix(palette::kRed, palette::kInk, 0.15));
  }
}

void Park(cairo_t* cr, double w, double h, double ground) {
  Gradient(cr, 0, 0, w, ground, kSunsetTop, kSunsetBottom);
  CirclePath(cr, w * 0.5, ground - 10.0, w * 0.18);
  SetColor(cr, Rgba{1.0, 0.95, 0.70, 0.8});
  cairo_fill(cr);
  for (double x = -10.0; x < w + 20.0; x += 46.0) {
    CirclePath(cr, x, ground - 8.0, 26.0);
    SetColor(cr, Mix(kLawn, palette::kInk, 0.25));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, ground, w, h - ground);
  FillAndOutline(cr, kLawn, 1.5);
}

void DrawBackground(cairo_t* cr, int w, int h) { Park(cr, w, h, kGroundY); }

// ---- Icon and how-to-play ----

void At(cairo_t* cr, double x, double y, double s, bool mirrored, double width, void (*prop)(cairo_t*)) {
  cairo_save(cr);
  cairo_translate(cr, mirrored ? x + width * s : x, y);
  cairo_scale(cr, mirrored ? -s : s, s);
  prop(cr);
  cairo_restore(cr);
}

void KissIcon(cairo_t* cr) {
  cairo_save(cr);
  RoundedRectPath(cr, 4, 4, 56, 56, 8);
  cairo_clip(cr);
  At(cr, -26.0, 10.0, 0.42, false, kManW, ManProp);
  At(cr, 29.0, 12.0, 0.42, false, kWomanW, WomanProp);
  cairo_restore(cr);
  Heart(cr, 32.0, 10.0, 1.0);
}

void KissHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Park(cr, w, h, 92.0);
  // She faces him: walk over and kiss.
  At(cr, -8.0, 14.0, 0.5, false, kManW, ManProp);
  MotionArrow(cr, {{46.0, 88.0}, {62.0, 88.0}}, palette::kWhite);
  At(cr, 66.0, 18.0, 0.5, false, kWomanW, WomanProp);
  Heart(cr, 65.0, 20.0, 1.0);
  Tick(cr, 100.0, 30.0, 7.0);
  // With her back turned: don't.
  At(cr, 150.0, 30.0, 0.34, true, kWomanW, WomanProp);
  Forbid(cr, 188.0, 36.0);
  TapRings(cr, 122.0, 86.0);
  Pointer(cr, 122.0, 86.0);
}

void AddKiss(Catalogue& c) {
  c.Picture("mg_031_kiss_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_031_kiss_man.png", kManW, kManH, [](cairo_t* cr, int, int) { ManProp(cr); });
  c.Picture("mg_031_kiss_woman.png", kWomanW, kWomanH, [](cairo_t* cr, int, int) { WomanProp(cr); });
  c.Picture("mg_031_kiss_success.png", kHeartsW, kHeartsH, [](cairo_t* cr, int, int) { HeartsProp(cr); });
  c.Picture("mg_031_kiss_fail.png", kBrokenW, kBrokenH, [](cairo_t* cr, int, int) { BrokenHeartProp(cr); });
}

const GroupRegistrar kKissGroup("minigame_030", &AddKiss);
const MinigameArtRegistrar kArt(30, &KissIcon, &KissHelp);

}  // namespace
}  // namespace assetgen
