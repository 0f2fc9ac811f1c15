// Samurai: a dojo with the power gauge's frame across the top, the samurai on guard at the left
// and a straw target on its post at the right; the gauge bar, the line's marker, the samurai's
// glint while he waits, the miss and the two pictures of the cut.
//
// The gauge bar is drawn at (16, 31) clipped to the value, so it is 210 x 26, full at 210. The
// marker is drawn 54 points left of the line at y 7, so it is 108 wide with the line in its
// middle, and 56 high to reach down past the gauge. The glint is drawn at (0, 150) over the
// samurai of the background, the miss at (14, 125) and both cut pictures over the whole board.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/text.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kGaugeW = 210;
constexpr int kGaugeH = 26;
constexpr double kGaugeX = 16.0;
constexpr double kGaugeY = 31.0;
constexpr int kMarkerW = 108;
constexpr int kMarkerH = 56;
constexpr double kMarkerY = 7.0;
constexpr int kGlintW = 130;
constexpr int kGlintH = 140;
constexpr double kGlintX = 0.0;
constexpr double kGlintY = 150.0;
constexpr int kMissW = 212;
constexpr int kMissH = 60;
constexpr double kPanelBottom = 70.0;
constexpr double kFloorY = 250.0;

// The samurai stands with his feet on the floor at x 60; his sword rises from his hands to the
// upper right. The target's post stands at x 178.
constexpr double kSamuraiX = 60.0;
constexpr double kHandsX = 86.0, kHandsY = 214.0;
constexpr double kTipX = 122.0, kTipY = 160.0;
constexpr double kTargetX = 178.0;
constexpr double kTargetTop = 130.0;
constexpr double kCutY = 178.0;  // where the blade goes through the straw

const Rgba kShoji{0.97, 0.94, 0.84, 1.0};
const Rgba kFrameWood{0.45, 0.28, 0.16, 1.0};
const Rgba kFloor{0.80, 0.62, 0.38, 1.0};
const Rgba kGi{0.22, 0.26, 0.52, 1.0};
const Rgba kHakama{0.16, 0.16, 0.22, 1.0};
const Rgba kStraw{0.90, 0.78, 0.42, 1.0};
const Rgba kSteel{0.86, 0.88, 0.92, 1.0};

// ---- Props, in board points ----

void Sword(cairo_t* cr, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::hypot(dx, dy);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(dy, dx));
  Box(cr, -14.0, -2.5, 15.0, 5.0, palette::kInk, 1.5, 0.0);        // grip
  Ellipse(cr, 2.0, 0.0, 2.0, 6.0, palette::kYellow, 1.2);           // guard
  cairo_new_path(cr);
  cairo_move_to(cr, 4.0, -2.0);
  cairo_line_to(cr, len - 6.0, -2.5);
  cairo_curve_to(cr, len - 2.0, -2.5, len, -1.0, len, 0.5);
  cairo_line_to(cr, 4.0, 2.0);
  cairo_close_path(cr);
  FillAndOutline(cr, kSteel, 1.2);
  cairo_restore(cr);
}

// The samurai on guard, feet on the floor.
void SamuraiProp(cairo_t* cr) {
  const double x = kSamuraiX, y = kFloorY + 30.0;
  // Hakama: wide trousers down to the floor.
  Polygon(cr, {{x - 22.0, y}, {x - 12.0, y - 52.0}, {x + 14.0, y - 52.0}, {x + 26.0, y}}, kHakama);
  // Gi and the arms reaching forward to the grip.
  RoundedRectPath(cr, x - 16.0, y - 92.0, 32.0, 44.0, 8.0);
  FillWithShadow(cr, kGi, 2.0, 1.5);
  Stroke(cr, {{x + 6.0, y - 82.0}, {kHandsX - 4.0, kHandsY + 2.0}}, 8.0, palette::kInk);
  Stroke(cr, {{x + 6.0, y - 82.0}, {kHandsX - 4.0, kHandsY + 2.0}}, 5.0, kGi);
  Sword(cr, kHandsX, kHandsY, kTipX, kTipY);
  Circle(cr, kHandsX, kHandsY, 4.5, kSkin, 1.2);
  // Head with the top-knot, a headband and a stern look.
  Circle(cr, x + 2.0, y - 104.0, 12.0, kSkin);
  cairo_new_path(cr);
  cairo_arc(cr, x + 2.0, y - 105.0, 12.5, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kInk, 1.0);
  Ellipse(cr, x - 2.0, y - 120.0, 4.0, 3.0, palette::kInk, 0.0);
  Box(cr, x - 10.0, y - 110.0, 24.0, 3.5, palette::kWhite, 1.0, 1.0);
  Stroke(cr, {{x + 5.0, y - 102.0}, {x + 10.0, y - 103.0}}, 2.0, palette::kInk);
  Stroke(cr, {{x + 4.0, y - 96.0}, {x + 9.0, y - 96.0}}, 1.5, palette::kInk);
}

// A bundle of straw from `top` to `bottom` around the post.
void StrawBundle(cairo_t* cr, double top, double bottom) {
  RoundedRectPath(cr, kTargetX - 14.0, top, 28.0, bottom - top, 6.0);
  FillWithShadow(cr, kStraw, 2.0, 1.5);
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Mix(kStraw, palette::kBrown, 0.6));
  for (double x = kTargetX - 9.0; x <= kTargetX + 9.0; x += 6.0) {
    cairo_move_to(cr, x, top + 4.0);
    cairo_line_to(cr, x, bottom - 4.0);
  }
  cairo_stroke(cr);
}

void TargetPost(cairo_t* cr) {
  Box(cr, kTargetX - 4.0, kTargetTop + 100.0, 8.0, kFloorY - kTargetTop - 90.0, kFrameWood, 1.0);
  Box(cr, kTargetX - 22.0, kFloorY + 8.0, 44.0, 8.0, kFrameWood, 2.0);
}

// The whole target, or cut through with its top slid off and falling.
void TargetProp(cairo_t* cr, bool cut) {
  TargetPost(cr);
  if (!cut) {
    StrawBundle(cr, kTargetTop, kTargetTop + 110.0);
    for (double y : {kTargetTop + 20.0, kTargetTop + 88.0}) {  // the ties
      Box(cr, kTargetX - 15.0, y, 30.0, 4.0, palette::kRed, 1.0, 1.0);
    }
    return;
  }
  StrawBundle(cr, kCutY, kTargetTop + 110.0);
  Box(cr, kTargetX - 15.0, kTargetTop + 88.0, 30.0, 4.0, palette::kRed, 1.0, 1.0);
  cairo_save(cr);
  cairo_translate(cr, kTargetX + 24.0, kCutY + 16.0);
  cairo_rotate(cr, 0.9);
  cairo_translate(cr, -kTargetX, -kCutY);
  StrawBundle(cr, kTargetTop, kCutY);
  Box(cr, kTargetX - 15.0, kTargetTop + 20.0, 30.0, 4.0, palette::kRed, 1.0, 1.0);
  cairo_restore(cr);
}

void GaugeProp(cairo_t* cr, double w, double h) {
  cairo_pattern_t* bar = cairo_pattern_create_linear(0.0, 0.0, w, 0.0);
  cairo_pattern_add_color_stop_rgba(bar, 0.0, palette::kGreen.r, palette::kGreen.g, palette::kGreen.b, 1.0);
  cairo_pattern_add_color_stop_rgba(bar, 0.55, palette::kYellow.r, palette::kYellow.g, palette::kYellow.b, 1.0);
  cairo_pattern_add_color_stop_rgba(bar, 1.0, palette::kRed.r, palette::kRed.g, palette::kRed.b, 1.0);
  RoundedRectPath(cr, 0.5, 1.0, w - 1.0, h - 2.0, 5.0);
  cairo_set_source(cr, bar);
  cairo_fill(cr);
  cairo_pattern_destroy(bar);
  RoundedRectPath(cr, 3.0, 3.0, w - 6.0, h * 0.3, 3.0);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.35});
  cairo_fill(cr);
}

// The line's marker, the line at x `mid`: a pointer above and a bar down through the gauge.
void MarkerProp(cairo_t* cr, double mid, double gaugeTop, double gaugeBottom) {
  Box(cr, mid - 2.0, gaugeTop - 4.0, 4.0, gaugeBottom - gaugeTop + 8.0, palette::kWhite, 1.0, 1.5);
  Polygon(cr, {{mid - 11.0, 2.0}, {mid + 11.0, 2.0}, {mid, gaugeTop - 4.0}}, palette::kRed);
}

// The gauge's frame and the dojo behind.
void Panel(cairo_t* cr, double w) {
  cairo_rectangle(cr, -2.0, -2.0, w + 4.0, kPanelBottom + 2.0);
  FillAndOutline(cr, kFrameWood);
  RoundedRectPath(cr, kGaugeX - 4.0, kGaugeY - 4.0, kGaugeW + 8.0, kGaugeH + 8.0, 8.0);
  FillAndOutline(cr, palette::kInk);
}

void Dojo(cairo_t* cr, double w, double h) {
  SetColor(cr, kShoji);
  cairo_paint(cr);
  cairo_set_line_width(cr, 3.0);
  SetColor(cr, Mix(kFrameWood, kShoji, 0.3));
  for (double x = 0.0; x <= w; x += 48.0) {
    cairo_move_to(cr, x, kPanelBottom);
    cairo_line_to(cr, x, kFloorY);
  }
  for (double y = kPanelBottom + 45.0; y < kFloorY; y += 45.0) {
    cairo_move_to(cr, 0.0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, -2.0, kFloorY, w + 4.0, h - kFloorY + 2.0);
  FillAndOutline(cr, kFloor);
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Mix(kFloor, palette::kInk, 0.3));
  for (double y = kFloorY + 12.0; y < h; y += 12.0) {
    cairo_move_to(cr, 0.0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_stroke(cr);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Dojo(cr, w, h);
  Panel(cr, w);
  TargetProp(cr, false);
  SamuraiProp(cr);
}

void DrawGlint(cairo_t* cr, int, int) {
  // The blade flashes along its edge, and a star shines at its tip.
  cairo_translate(cr, -kGlintX, -kGlintY);
  Stroke(cr, {{kHandsX + 8.0, kHandsY - 12.0}, {kTipX - 3.0, kTipY + 4.0}}, 2.0, palette::kWhite);
  StarPath(cr, kTipX, kTipY, 9.0, 3.0, 4);
  FillAndOutline(cr, palette::kWhite, 1.2);
  StarPath(cr, kSamuraiX + 8.0, kFloorY - 72.0, 5.0, 2.0, 4);
  FillAndOutline(cr, palette::kYellow, 1.0);
}

void DrawMiss(cairo_t* cr, int w, int h) {
  RoundedRectPath(cr, 30.0, 6.0, w - 60.0, h - 12.0, 12.0);
  FillAndOutline(cr, Rgba{0.25, 0.30, 0.55, 0.85}, 2.0);
  BigGlyphs(cr, "MISS", w / 2.0, h / 2.0, 28.0, palette::kSky, 2.0);
  Ellipse(cr, w - 44.0, 18.0, 4.0, 6.0, Mix(palette::kSky, palette::kWhite, 0.5), 1.2);  // a sweat drop
}

// The cut's flash: a white stroke through the straw and speed lines behind the blade.
void DrawCutFlash(cairo_t* cr, int, int) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, kTargetX - 70.0, kCutY + 34.0);
  cairo_line_to(cr, kTargetX + 52.0, kCutY - 12.0);
  cairo_set_line_width(cr, 12.0);
  SetColor(cr, Rgba{1.0, 1.0, 0.8, 0.6});
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5.0);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    Stroke(cr, {{20.0 + i * 14.0, 110.0 + i * 10.0}, {60.0 + i * 14.0, 96.0 + i * 10.0}}, 2.0,
                 Rgba{1.0, 1.0, 1.0, 0.8});
  }
  Burst(cr, kTargetX, kCutY + 4.0, 18.0, palette::kYellow);
}

// After the cut: the target's place painted again with the top of the straw falling off.
void DrawCutDone(cairo_t* cr, int w, int h) {
  cairo_save(cr);
  cairo_rectangle(cr, kTargetX - 40.0, kTargetTop - 10.0, 62.0, kFloorY - kTargetTop + 10.0);
  cairo_clip(cr);
  Dojo(cr, w, h);
  cairo_restore(cr);
  TargetProp(cr, true);
  for (int i = 0; i < 5; ++i) {  // straw bits
    Stroke(cr, {{kTargetX - 20.0 + i * 9.0, kCutY - 8.0 - i % 2 * 6.0},
                      {kTargetX - 16.0 + i * 9.0, kCutY - 14.0 - i % 2 * 6.0}},
                 1.5, Mix(kStraw, palette::kBrown, 0.4));
  }
  BigGlyphs(cr, "CUT!", 128.0, 104.0, 26.0, palette::kYellow, 2.0);
}

void AddSamurai(Catalogue& c) {
  c.Picture("mg_004_samurai_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_004_samurai_gauge.png", kGaugeW, kGaugeH, [](cairo_t* cr, int w, int h) { GaugeProp(cr, w, h); });
  c.Picture("mg_004_samurai_success_line.png", kMarkerW, kMarkerH, [](cairo_t* cr, int w, int) {
    MarkerProp(cr, w / 2.0, kGaugeY - kMarkerY, kGaugeY - kMarkerY + kGaugeH);
  });
  c.Picture("mg_004_samurai_ani.png", kGlintW, kGlintH, DrawGlint);
  c.Picture("mg_004_samurai_fail.png", kMissW, kMissH, DrawMiss);
  c.Picture("mg_004_samurai_success_1.png", kBoardW, kBoardH, DrawCutFlash);
  c.Picture("mg_004_samurai_success_2.png", kBoardW, kBoardH, DrawCutDone);
}

const GroupRegistrar kSamuraiGroup("minigame_003", &AddSamurai);

// The icon: the gauge over its line, and the samurai's blade.
void SamuraiIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 6.0, 8.0);
  cairo_scale(cr, 52.0 / kGaugeW, 1.0);
  RoundedRectPath(cr, -6.0, -3.0, kGaugeW + 12.0, 16.0, 4.0);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  GaugeProp(cr, kGaugeW * 0.85, 10.0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 6.0 + 52.0 * 0.75, 0.0);
  MarkerProp(cr, 0.0, 7.0, 19.0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, -12.0, -98.0);
  cairo_scale(cr, 0.62, 0.62);
  SamuraiProp(cr);
  cairo_restore(cr);
}

// The how-to-play picture: the bar has filled past the line; the samurai is ready to cut.
void SamuraiHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  cairo_save(cr);
  cairo_scale(cr, w / kBoardW, h / 214.0);
  cairo_translate(cr, 0.0, -60.0);
  Dojo(cr, kBoardW, kBoardH);
  cairo_restore(cr);
  RoundedRectPath(cr, 10.0, 6.0, 177.0, 20.0, 6.0);
  FillAndOutline(cr, palette::kInk);
  cairo_save(cr);
  cairo_translate(cr, 13.0, 9.0);
  GaugeProp(cr, 140.0, 14.0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0.0, -2.0);
  MarkerProp(cr, 128.0, 8.0, 26.0);
  cairo_restore(cr);
  Tick(cr, 170.0, 16.0, 6.0);
  cairo_save(cr);
  cairo_translate(cr, 0.0, 108.0 - 0.55 * (kFloorY + 32.0));
  cairo_scale(cr, 0.55, 0.55);
  cairo_translate(cr, 40.0, 0.0);
  TargetProp(cr, false);
  SamuraiProp(cr);
  cairo_restore(cr);
  TapRings(cr, 150.0, 80.0);
  Pointer(cr, 150.0, 80.0);
}

const MinigameArtRegistrar kArt(3, &SamuraiIcon, &SamuraiHelp);

}  // namespace
}  // namespace assetgen
