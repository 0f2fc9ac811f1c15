// A few shapes the round-flow and minigame sprites and the help sketches share on top of
// style.h: a fill with a soft offset shadow, stars, rays, hearts, circles and ellipses, big
// outlined words, and repeatable pseudo-random numbers.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "style.h"

namespace assetgen::cartoon {

// How far a sprite's own shadow falls below and right of it, in pixels.
constexpr double kSpriteShadowDrop = 2.0;

// Fills the current path with a translucent shadow a little lower and to the right, then
// with the colour and the ink outline. The path is consumed.
inline void FillWithShadow(cairo_t* cr, const Rgba& fill, double outline = kOutline,
                           double drop = kSpriteShadowDrop) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, drop, drop);
  cairo_append_path(cr, path);
  SetColor(cr, palette::kShadow);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  FillAndOutline(cr, fill, outline);
}

// Adds a star path with `points` tips; `turn` rotates it (radians, 0 puts a tip on top).
inline void StarPath(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points,
                     double turn = 0.0) {
  cairo_new_sub_path(cr);
  for (int k = 0; k < 2 * points; ++k) {
    const double r = (k % 2 == 0) ? r_out : r_in;
    const double a = turn + k * M_PI / points - M_PI / 2.0;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Fills `count` wedges of a sunburst around (cx, cy); `phase` 0.5 puts the wedges where the
// gaps were, so two frames with phases 0 and 0.5 make the rays flicker.
inline void Rays(cairo_t* cr, double cx, double cy, double radius, int count, double phase,
                 const Rgba& colour) {
  SetColor(cr, colour);
  for (int i = 0; i < count; ++i) {
    const double a0 = (i + phase) * 2.0 * M_PI / count;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, radius, a0, a0 + M_PI / count);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

// Deterministic pseudo-random numbers (stars, reeds, specks): the package comes out the
// same on every build.
struct Speckle {
  std::uint32_t state;
  double Next() {  // in [0, 1)
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
  }
};

// Adds a heart path filling the box (x, y, w, h), its point at the bottom.
inline void HeartPath(cairo_t* cr, double x, double y, double w, double h) {
  const double cx = x + w / 2.0;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, y + h * 0.28);
  cairo_curve_to(cr, cx - w * 0.05, y - h * 0.06, cx - w * 0.52, y - h * 0.04, cx - w * 0.5,
                 y + h * 0.34);
  cairo_curve_to(cr, cx - w * 0.48, y + h * 0.62, cx - w * 0.16, y + h * 0.8, cx, y + h);
  cairo_curve_to(cr, cx + w * 0.16, y + h * 0.8, cx + w * 0.48, y + h * 0.62, cx + w * 0.5,
                 y + h * 0.34);
  cairo_curve_to(cr, cx + w * 0.52, y - h * 0.04, cx + w * 0.05, y - h * 0.06, cx, y + h * 0.28);
  cairo_close_path(cr);
}

// Adds a circle path.
inline void CirclePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0.0, 2.0 * M_PI);
  cairo_close_path(cr);
}

// Adds an ellipse path.
inline void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// One bold outlined glyph string whose ink is scaled to `ink_h` pixels high and centred on
// (cx, cy): big signs ("GO!", "WIN!") whose letters fill their space, which the layout
// boxes of style.h (sized on the font's line height) do not give.
inline void BigGlyphs(cairo_t* cr, const std::string& text, double cx, double cy, double ink_h,
                      const Rgba& fill, double outline, double max_ink_w = 1e9) {
  cairo_save(cr);
  cairo_select_font_face(cr, kFontLatin, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  // Measure at a reference size, then scale so the ink fits both limits.
  constexpr double kReferencePx = 100.0;
  cairo_set_font_size(cr, kReferencePx);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  double scale = ink_h / ext.height;
  if (ext.width * scale > max_ink_w) scale = max_ink_w / ext.width;
  cairo_set_font_size(cr, kReferencePx * scale);
  cairo_text_extents(cr, text.c_str(), &ext);
  const double x = cx - ext.width / 2.0 - ext.x_bearing;
  const double y = cy - ext.height / 2.0 - ext.y_bearing;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.0 * outline);
  // Shadow first, then the ink outline under the fill.
  cairo_new_path(cr);
  cairo_move_to(cr, x + outline * 0.6, y + outline * 0.8);
  cairo_text_path(cr, text.c_str());
  SetColor(cr, palette::kShadow);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::cartoon
