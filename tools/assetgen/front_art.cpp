/*
 * Paints cartoon shapes and menu controls onto the caller's cairo context. The simple shapes start
 * a fresh path, then fill or stroke it; the larger pieces layer shapes, panels and text, so
 * statement order decides what ends up on top. The context is the only shared state: Stroke and
 * Backdrop restore it, while Person leaves its smile's line width, cap and colour set.
 */
#include "front_art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr int kRayCount = 16;
constexpr double kRayAlpha = 0.18;
// Long enough to reach every corner of the screen from anywhere on it.
constexpr double kRayLength = 700.0;
}  // namespace

void Disc(cairo_t* cr, double cx, double cy, double r, const Rgba& fill, double outline) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0.0, 2.0 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, fill, outline);
}

// Leaves the star as the current path for the caller to paint. Any earlier path is dropped first,
// so stars cannot be gathered into one fill.
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner, int points,
              double turn) {
  cairo_new_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // The quarter turn back puts the first tip on top. Five points give ten vertices 36 degrees
    // apart, even ones at r and odd ones at r * inner.
    const double a = turn - M_PI / 2.0 + i * M_PI / points;
    const double rr = (i % 2 == 0) ? r : r * inner;
    const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double r, const Rgba& fill, double outline) {
  StarPath(cr, cx, cy, r, 0.48, 5);
  FillAndOutline(cr, fill, outline);
}

void Polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points, const Rgba& fill,
             double outline) {
  cairo_new_path(cr);
  for (size_t i = 0; i < points.size(); ++i) {
    if (i == 0) {
      cairo_move_to(cr, points[i].first, points[i].second);
    } else {
      cairo_line_to(cr, points[i].first, points[i].second);
    }
  }
  cairo_close_path(cr);
  FillAndOutline(cr, fill, outline);
}

void Stroke(cairo_t* cr, double x1, double y1, double x2, double y2, double width,
            const Rgba& colour) {
  cairo_save(cr);
  // cairo_save does not cover the path, so leftovers must be cleared here or they would be stroked
  // too.
  cairo_new_path(cr);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, colour);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Backdrop(cairo_t* cr, const Rgba& top, const Rgba& bottom, double cx, double cy,
              double phase) {
  Gradient(cr, 0, 0, kScreenW, kScreenH, top, bottom);
  cairo_save(cr);
  Rgba ray = palette::kWhite;
  ray.a = kRayAlpha;
  SetColor(cr, ray);
  // Rays sit 22.5 degrees apart and half is 5.625, so each ray is as wide as the gap beside it;
  // adding M_PI / 16 to the phase swaps rays and gaps.
  const double half = M_PI / (2.0 * kRayCount);
  for (int i = 0; i < kRayCount; ++i) {
    const double a = phase + i * 2.0 * M_PI / kRayCount;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + kRayLength * std::cos(a - half), cy + kRayLength * std::sin(a - half));
    cairo_line_to(cr, cx + kRayLength * std::cos(a + half), cy + kRayLength * std::sin(a + half));
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void HeaderPlate(cairo_t* cr, const Box& b, const std::string& text, const Rgba& colour,
                 double font_px) {
  Panel(cr, b.x, b.y, b.w, b.h, colour, b.h / 2.0);
  OutlinedText(cr, text, b.x + 6, b.y, b.w - 15, b.h - 3, font_px, palette::kWhite, 2.0);
}

void BackButton(cairo_t* cr, const Box& b, const Rgba& colour) {
  Button(cr, b.x, b.y, b.w, b.h, "", colour, 0);
  // Arrow at the left of the label, label to its right; both in the raised body.
  const double body_h = b.h - 8.0;
  const double ay = b.y + body_h / 2.0 + 1.0;
  const double ax = b.x + 14.0;
  // A 44 px high box gives body_h 36 and s 11.52; the cap takes over once body_h passes 37.5.
  const double s = std::min(body_h * 0.32, 12.0);
  Polygon(cr, {{ax, ay}, {ax + s, ay - s}, {ax + s, ay - s / 2.5}, {ax + 2.2 * s, ay - s / 2.5},
               {ax + 2.2 * s, ay + s / 2.5}, {ax + s, ay + s / 2.5}, {ax + s, ay + s}},
          palette::kWhite, kOutline);
  OutlinedText(cr, "BACK", ax + 2.4 * s, b.y + 1, b.x + b.w - (ax + 2.4 * s) - 6, body_h,
               body_h * 0.5, palette::kWhite, 2.0);
}

void Switch(cairo_t* cr, const Box& b, const std::string& label, const Rgba& colour,
            bool knob_left) {
  // The track fills the box (shadow inside); the knob is a disc at one end.
  Button(cr, b.x, b.y, b.w, b.h, "", colour, 0);
  const double body_h = b.h - 2.0 - 3.0 - 3.0;
  // A 40 px high box gives body_h 32 and r 13; the height must exceed 14 to keep the radius
  // positive.
  const double r = body_h / 2.0 - 3.0;
  const double ky = b.y + 1.0 + body_h / 2.0;
  const double kx = knob_left ? b.x + 4.0 + r + 3.0 : b.x + b.w - 3.0 - 4.0 - r - 3.0;
  Disc(cr, kx, ky + 1.5, r, Mix(palette::kWhite, palette::kInk, 0.25), 0.0);
  Disc(cr, kx, ky, r, palette::kWhite, kOutline);
  Disc(cr, kx - r * 0.3, ky - r * 0.3, r * 0.25, palette::kPaper, 0.0);
  // The label takes the room the knob leaves. In a 100 x 40 box at x 0, a left knob centred at 20
  // gives text from 35 to 92; a right knob at 77 gives 6 to 62.
  const double tx = knob_left ? kx + r + 2.0 : b.x + 6.0;
  const double tw = knob_left ? b.x + b.w - 8.0 - tx : kx - r - 2.0 - tx;
  OutlinedText(cr, label, tx, b.y + 1.0, tw, body_h, body_h * 0.55, palette::kWhite, 2.0);
}

void Person(cairo_t* cr, double cx, double feet_y, double h, const Rgba& shirt) {
  const double head_r = h * 0.2;
  const double body_w = h * 0.5;
  const double body_top = feet_y - h * 0.58;
  RoundedRectPath(cr, cx - body_w / 2.0, body_top, body_w, h * 0.58, body_w * 0.4);
  FillAndOutline(cr, shirt, kOutline);
  // For h 100 the head's radius is 20 and its centre 74 above the feet, so it sinks 4 px into the
  // body and no gap shows.
  const double head_y = body_top - head_r * 0.8;
  Disc(cr, cx, head_y, head_r, Rgba{1.0, 0.85, 0.70, 1.0}, kOutline);
  // Eyes and smile.
  Disc(cr, cx - head_r * 0.35, head_y - head_r * 0.1, head_r * 0.12, palette::kInk, 0.0);
  Disc(cr, cx + head_r * 0.35, head_y - head_r * 0.1, head_r * 0.12, palette::kInk, 0.0);
  cairo_new_path(cr);
  // Cairo's angles run clockwise on screen, as y points down, so this span is the circle's lower
  // arc.
  cairo_arc(cr, cx, head_y + head_r * 0.1, head_r * 0.45, 0.2 * M_PI, 0.8 * M_PI);
  cairo_set_line_width(cr, std::max(1.0, h * 0.025));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& colour) {
  StarPath(cr, cx, cy, r, 0.28, 4);
  SetColor(cr, colour);
  cairo_fill(cr);
}

}  // namespace assetgen
