// The art toolkit's shapes: the paths, fills and outlined primitives every picture of the
// package is drawn with (screens, round flow, minigame boards, icons and how-to-play
// pictures), in the ink-outline look of style.h. One function per shape; the props
// (art/props.h), words (art/text.h) and frame strips (art/strip.h) are built on these.
// Header-only: each group is one source file.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "style.h"

namespace assetgen {

constexpr double kPi = 3.14159265358979323846;

// A point in picture pixels.
struct Pt {
  double x, y;
};

// A rectangle in picture pixels: touch rectangles, layout boxes, page areas.
struct Area {
  double x, y, w, h;
};

constexpr bool Inside(const Area& a, const Area& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

// How far a sprite's own shadow falls below and right of it, in pixels.
constexpr double kSpriteShadowDrop = 2.0;

// ---- Paths (added to the current path; nothing is filled) ------------------------------

// Adds a circle.
inline void CirclePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0.0, 2.0 * M_PI);
  cairo_close_path(cr);
}

// Adds an ellipse.
inline void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Adds a star of `points` tips at r_out (pixels) with dips at r_in (pixels) between them;
// `turn` rotates it (radians clockwise, 0 puts a tip on top). Bursts, sparkles, spikes.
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

// Adds a ring of `points` tips at r_out with dips at r_in, the first tip pointing right.
inline void SpikyPath(cairo_t* cr, double x, double y, double r_out, double r_in, int points) {
  for (int i = 0; i < points * 2; ++i) {
    const double a = i * kPi / points;
    const double rr = (i % 2 == 0) ? r_out : r_in;
    const double px = x + rr * std::cos(a);
    const double py = y + rr * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  cairo_close_path(cr);
}

// Adds a heart filling the box (x, y, w, h), its point at the bottom.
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

// Adds the open line through the points.
inline void LinePath(cairo_t* cr, std::initializer_list<Pt> points) {
  bool first = true;
  for (const Pt& p : points) {
    if (first) {
      cairo_move_to(cr, p.x, p.y);
      first = false;
    } else {
      cairo_line_to(cr, p.x, p.y);
    }
  }
}

// Adds the closed polygon through the points.
inline void PolyPath(cairo_t* cr, std::initializer_list<Pt> points) {
  LinePath(cr, points);
  cairo_close_path(cr);
}

// ---- Fills -----------------------------------------------------------------------------

// Fills the current path, then rims it in ink `outline` pixels wide (0: no rim).
inline void FillOutlined(cairo_t* cr, const Rgba& fill, double outline) {
  if (outline > 0.0) {
    FillAndOutline(cr, fill, outline);
  } else {
    SetColor(cr, fill);
    cairo_fill(cr);
  }
}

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

using PathFn = std::function<void(cairo_t*)>;

// One filled shape made of overlapping paths, with an ink rim that follows only the
// union's outside edge (hands, sheep, fists).
inline void Silhouette(cairo_t* cr, const PathFn& path, const Rgba& fill, double outline) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (outline > 0.0) {
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, outline * 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---- Outlined primitives: fill, then an ink outline of the given width (0: none) --------

inline void Circle(cairo_t* cr, double x, double y, double r, const Rgba& fill,
                   double outline = kOutline) {
  cairo_new_path(cr);
  CirclePath(cr, x, y, r);
  FillOutlined(cr, fill, outline);
}

inline void Ellipse(cairo_t* cr, double x, double y, double rx, double ry, const Rgba& fill,
                    double outline = kOutline) {
  cairo_new_path(cr);
  EllipsePath(cr, x, y, rx, ry);
  FillOutlined(cr, fill, outline);
}

// A rectangle, its corners rounded by `radius` pixels when above 0.
inline void Box(cairo_t* cr, double x, double y, double w, double h, const Rgba& fill,
                double radius = 0.0, double outline = kOutline) {
  cairo_new_path(cr);
  if (radius > 0.0) {
    RoundedRectPath(cr, x, y, w, h, radius);
  } else {
    cairo_rectangle(cr, x, y, w, h);
  }
  FillOutlined(cr, fill, outline);
}

inline void Polygon(cairo_t* cr, std::initializer_list<Pt> points, const Rgba& fill,
                    double outline = kOutline) {
  cairo_new_path(cr);
  PolyPath(cr, points);
  FillOutlined(cr, fill, outline);
}

// An open polyline with round ends and joins.
inline void Stroke(cairo_t* cr, std::initializer_list<Pt> points, double width, const Rgba& colour) {
  cairo_save(cr);
  cairo_new_path(cr);
  LinePath(cr, points);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  SetColor(cr, colour);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A circle's rim, `ink_width` of ink under `width` of colour: the mark of a right answer,
// sights, rings of light.
inline void Ring(cairo_t* cr, double cx, double cy, double r, double width, double ink_width,
                 const Rgba& colour) {
  CirclePath(cr, cx, cy, r);
  cairo_set_line_width(cr, ink_width);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetColor(cr, colour);
  cairo_stroke(cr);
}

// An X of two round-capped strokes, `ink_width` of ink under `width` of colour, its arms
// reaching `reach` pixels from (cx, cy) along both axes: the mark of a wrong answer.
inline void Cross(cairo_t* cr, double cx, double cy, double reach, double width, double ink_width,
                  const Rgba& colour) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, cx - reach, cy - reach);
    cairo_line_to(cr, cx + reach, cy + reach);
    cairo_move_to(cr, cx + reach, cy - reach);
    cairo_line_to(cr, cx - reach, cy + reach);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, pass == 0 ? ink_width : width);
    SetColor(cr, pass == 0 ? palette::kInk : colour);
    cairo_stroke(cr);
  }
}

// A five-pointed star.
inline void Star(cairo_t* cr, double cx, double cy, double r, const Rgba& fill,
                 double outline = kOutline) {
  constexpr double kInner = 0.48;  // of the outer radius
  cairo_new_path(cr);
  StarPath(cr, cx, cy, r, r * kInner, 5);
  FillAndOutline(cr, fill, outline);
}

// A little four-pointed glint, no outline.
inline void Sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& colour) {
  constexpr double kInner = 0.28;  // of the outer radius
  cairo_new_path(cr);
  StarPath(cr, cx, cy, r, r * kInner, 4);
  SetColor(cr, colour);
  cairo_fill(cr);
}

// A jagged starburst (hits, bursts, explosions).
inline void Burst(cairo_t* cr, double x, double y, double r, const Rgba& fill) {
  constexpr int kPoints = 10;
  cairo_new_path(cr);
  SpikyPath(cr, x, y, r, r * 0.55, kPoints);
  FillAndOutline(cr, fill, kOutline);
}

// A small heart, its point 7 * s below (x, y).
inline void Heart(cairo_t* cr, double x, double y, double s, const Rgba& fill = palette::kRed) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + 7.0 * s);
  cairo_curve_to(cr, x - 10.0 * s, y, x - 7.0 * s, y - 8.0 * s, x, y - 3.5 * s);
  cairo_curve_to(cr, x + 7.0 * s, y - 8.0 * s, x + 10.0 * s, y, x, y + 7.0 * s);
  cairo_close_path(cr);
  FillAndOutline(cr, fill, kOutline);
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

// Draws a prop, drawn in its own box from (0, 0), with that corner at (x, y) and scaled by
// `scale`: the same prop on a board, an icon and a how-to-play picture.
inline void DrawAt(cairo_t* cr, double x, double y, double scale, const PathFn& prop) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  prop(cr);
  cairo_restore(cr);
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

}  // namespace assetgen
