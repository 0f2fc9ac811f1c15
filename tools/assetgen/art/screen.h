// The art toolkit's screen pieces: what the front-end screens, the mini album and the popups
// are built of (the sunny backdrop, title plates, the back button, on/off switches), on the
// 480 x 320 design screen.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "art/shapes.h"
#include "style.h"

namespace assetgen {

// The design screen every full-screen picture covers.
constexpr int kScreenW = 480;
constexpr int kScreenH = 320;

namespace backdrop_detail {
constexpr int kRayCount = 16;
constexpr double kRayAlpha = 0.18;
// Long enough to reach every corner of the screen from anywhere on it.
constexpr double kRayLength = 700.0;
}  // namespace backdrop_detail

// Full-screen backdrop: a vertical gradient with sun rays turning about (cx, cy); `phase`
// turns the rays (the two frames of an animated screen differ in it).
inline void Backdrop(cairo_t* cr, const Rgba& top, const Rgba& bottom, double cx, double cy,
              double phase) {
  Gradient(cr, 0, 0, kScreenW, kScreenH, top, bottom);
  cairo_save(cr);
  Rgba ray = palette::kWhite;
  ray.a = backdrop_detail::kRayAlpha;
  SetColor(cr, ray);
  const double half = M_PI / (2.0 * backdrop_detail::kRayCount);
  for (int i = 0; i < backdrop_detail::kRayCount; ++i) {
    const double a = phase + i * 2.0 * M_PI / backdrop_detail::kRayCount;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + backdrop_detail::kRayLength * std::cos(a - half), cy + backdrop_detail::kRayLength * std::sin(a - half));
    cairo_line_to(cr, cx + backdrop_detail::kRayLength * std::cos(a + half), cy + backdrop_detail::kRayLength * std::sin(a + half));
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

// A title plate: a rounded ribbon with outlined letters.
inline void HeaderPlate(cairo_t* cr, const Area& b, const std::string& text, const Rgba& colour,
                 double font_px) {
  Panel(cr, b.x, b.y, b.w, b.h, colour, b.h / 2.0);
  OutlinedText(cr, text, b.x + 6, b.y, b.w - 15, b.h - 3, font_px, palette::kWhite, 2.0);
}

// The "BACK" button with its arrow, used at the top right of the menus.
inline void BackButton(cairo_t* cr, const Area& b, const Rgba& colour) {
  Button(cr, b.x, b.y, b.w, b.h, "", colour, 0);
  // Arrow at the left of the label, label to its right; both in the raised body.
  const double body_h = b.h - 8.0;
  const double ay = b.y + body_h / 2.0 + 1.0;
  const double ax = b.x + 14.0;
  const double s = std::min(body_h * 0.32, 12.0);
  Polygon(cr, {{ax, ay}, {ax + s, ay - s}, {ax + s, ay - s / 2.5}, {ax + 2.2 * s, ay - s / 2.5},
               {ax + 2.2 * s, ay + s / 2.5}, {ax + s, ay + s / 2.5}, {ax + s, ay + s}},
          palette::kWhite, kOutline);
  OutlinedText(cr, "BACK", ax + 2.4 * s, b.y + 1, b.x + b.w - (ax + 2.4 * s) - 6, body_h,
               body_h * 0.5, palette::kWhite, 2.0);
}

// An on/off switch filling the box: the label on the knob side, the knob at the left when
// `knob_left`, else at the right.
inline void Switch(cairo_t* cr, const Area& b, const std::string& label, const Rgba& colour,
            bool knob_left) {
  // The track fills the box (shadow inside); the knob is a disc at one end.
  Button(cr, b.x, b.y, b.w, b.h, "", colour, 0);
  const double body_h = b.h - 2.0 - 3.0 - 3.0;
  const double r = body_h / 2.0 - 3.0;
  const double ky = b.y + 1.0 + body_h / 2.0;
  const double kx = knob_left ? b.x + 4.0 + r + 3.0 : b.x + b.w - 3.0 - 4.0 - r - 3.0;
  Circle(cr, kx, ky + 1.5, r, Mix(palette::kWhite, palette::kInk, 0.25), 0.0);
  Circle(cr, kx, ky, r, palette::kWhite, kOutline);
  Circle(cr, kx - r * 0.3, ky - r * 0.3, r * 0.25, palette::kPaper, 0.0);
  const double tx = knob_left ? kx + r + 2.0 : b.x + 6.0;
  const double tw = knob_left ? b.x + b.w - 8.0 - tx : kx - r - 2.0 - tx;
  OutlinedText(cr, label, tx, b.y + 1.0, tw, body_h, body_h * 0.55, palette::kWhite, 2.0);
}

}  // namespace assetgen
