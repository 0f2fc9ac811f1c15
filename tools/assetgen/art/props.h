// The art toolkit's props: the signs every how-to-play picture uses (the tapping hand, tap
// marks, "no" and tick badges, motion arrows) and the little people and figures several
// pictures share, each drawn at a place and a scale in the ink-outline look from the shapes
// of art/shapes.h. A minigame's own objects are props of its group file, drawn once and used
// by its board pictures, its icon and its how-to-play picture.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "art/shapes.h"
#include "style.h"

namespace assetgen {

// Skin tone of every little person.
constexpr Rgba kSkin{1.0, 0.85, 0.70, 1.0};
// Warning red of the "don't" marks, a little darker than the toy red so it reads on red props.
constexpr Rgba kWarn{0.86, 0.10, 0.12, 1.0};

// A dashed path of motion ending in an arrow head at the last point.
inline void MotionArrow(cairo_t* cr, std::initializer_list<Pt> points, const Rgba& colour);
// A solid arrow from a to b (sideways hints on buttons, wind, throws).
inline void Arrow(cairo_t* cr, Pt a, Pt b, double width, const Rgba& colour);
// Black dot eye with a white glint.
inline void Eye(cairo_t* cr, double x, double y, double r = 2.0);

// --- signs ---
// The pointing hand: index finger up, its tip at (x, y), turned by angle (radians,
// positive clockwise), scaled by s (1 = 24 x 44 pixels).
inline void Pointer(cairo_t* cr, double x, double y, double angle = -0.35, double s = 0.8);
// Tap marks around the point being tapped.
inline void TapRings(cairo_t* cr, double x, double y, double r = 9.0);
// A red "no" badge centred at (x, y), set beside something the player must not hit so
// the thing itself stays visible.
inline void Forbid(cairo_t* cr, double x, double y, double r = 7.0);
// Green tick beside the right thing to do.
inline void Tick(cairo_t* cr, double x, double y, double r);

// --- people: (x, y) is the centre of the feet ---
// A chunky little person about 30 * s tall.
inline void Person(cairo_t* cr, double x, double y, double s, const Rgba& shirt,
            const Rgba& hair = palette::kBrown);
// The same person with arms up (jumping, cheering).
inline void PersonArmsUp(cairo_t* cr, double x, double y, double s, const Rgba& shirt,
                  const Rgba& hair = palette::kBrown);
// The same person with only the arm on the picture's right raised (signalling).
inline void PersonRightArmUp(cairo_t* cr, double x, double y, double s, const Rgba& shirt,
                             const Rgba& hair = palette::kBrown);

// ---- definitions -------------------------------------------------------------------

inline void MotionArrow(cairo_t* cr, std::initializer_list<Pt> points, const Rgba& colour) {
  constexpr double kWidth = 2.5;
  constexpr double kDash[] = {5.0, 4.0};
  constexpr double kHead = 7.0;
  if (points.size() < 2) return;
  cairo_save(cr);
  cairo_new_path(cr);
  LinePath(cr, points);
  cairo_set_dash(cr, kDash, 2, 0.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, kWidth);
  SetColor(cr, colour);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  const Pt& end = *(points.end() - 1);
  const Pt& before = *(points.end() - 2);
  const double angle = std::atan2(end.y - before.y, end.x - before.x);
  const Pt left{end.x - kHead * std::cos(angle - 0.5), end.y - kHead * std::sin(angle - 0.5)};
  const Pt right{end.x - kHead * std::cos(angle + 0.5), end.y - kHead * std::sin(angle + 0.5)};
  cairo_restore(cr);
  Polygon(cr, {end, left, right}, colour, kOutlineThin);
}

inline void Arrow(cairo_t* cr, Pt a, Pt b, double width, const Rgba& colour) {
  const double angle = std::atan2(b.y - a.y, b.x - a.x);
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const double head = std::min(len * 0.5, width * 2.2);
  const double hw = width * 1.1;  // half width of the head
  const double sw = width * 0.45;  // half width of the shaft
  cairo_save(cr);
  cairo_translate(cr, a.x, a.y);
  cairo_rotate(cr, angle);
  Polygon(cr,
          {{0, -sw}, {len - head, -sw}, {len - head, -hw}, {len, 0}, {len - head, hw},
           {len - head, sw}, {0, sw}},
          colour, kOutlineThin);
  cairo_restore(cr);
}

inline void Eye(cairo_t* cr, double x, double y, double r) {
  Circle(cr, x, y, r, palette::kInk, 0.0);
  Circle(cr, x + r * 0.35, y - r * 0.35, r * 0.35, palette::kWhite, 0.0);
}

inline void Pointer(cairo_t* cr, double x, double y, double angle, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  // The outline width is set in unscaled pixels so small hands keep a crisp rim.
  const double rim = kOutline / s;
  Silhouette(
      cr,
      [](cairo_t* c) {
        RoundedRectPath(c, -4.5, 0.0, 9.0, 27.0, 4.5);  // index finger
        cairo_new_sub_path(c);
        RoundedRectPath(c, -6.0, 17.0, 24.0, 23.0, 7.0);  // palm
        CirclePath(c, 8.0, 19.5, 3.6);                    // curled fingers
        CirclePath(c, 12.8, 20.5, 3.4);
        CirclePath(c, 16.6, 22.5, 3.0);
        EllipsePath(c, -6.5, 28.0, 4.5, 7.0);  // thumb
      },
      palette::kWhite, rim);
  // Knuckle creases of the curled fingers.
  Stroke(cr, {{10.4, 19.0}, {10.4, 25.0}}, rim * 0.7, palette::kInk);
  Stroke(cr, {{15.0, 20.5}, {15.0, 26.0}}, rim * 0.7, palette::kInk);
  Box(cr, -4.5, 39.0, 21.0, 7.0, palette::kSky, 1.5, rim);  // cuff
  cairo_restore(cr);
}

inline void TapRings(cairo_t* cr, double x, double y, double r) {
  // Two short arcs over the fingertip, opening away from the hand (which lies down-right).
  constexpr double kFrom = kPi * 0.95;
  constexpr double kTo = kPi * 1.75;
  for (double rr : {r * 0.8, r * 1.35}) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, rr, kFrom, kTo);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, 2.0 + 2.0 * kOutlineThin);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::kYellow);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

inline void Forbid(cairo_t* cr, double x, double y, double r) {
  Circle(cr, x, y, r, kWarn, kOutline);
  const double d = r * 0.45;
  Stroke(cr, {{x - d, y - d}, {x + d, y + d}}, r * 0.32, palette::kWhite);
  Stroke(cr, {{x + d, y - d}, {x - d, y + d}}, r * 0.32, palette::kWhite);
}

inline void Tick(cairo_t* cr, double x, double y, double r) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x - r, y);
  cairo_line_to(cr, x - r * 0.3, y + r * 0.7);
  cairo_line_to(cr, x + r, y - r * 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, palette::kInk);
  cairo_set_line_width(cr, r * 0.5 + 2.0);
  cairo_stroke_preserve(cr);
  SetColor(cr, palette::kGreen);
  cairo_set_line_width(cr, r * 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace person_detail {
struct Arms {
  bool left_up, right_up;
};
inline void PersonBody(cairo_t* cr, double x, double y, double s, const Rgba& shirt, const Rgba& hair,
                Arms arms) {
  const double leg = 3.0 * s;
  Stroke(cr, {{x - 3.0 * s, y - 10.0 * s}, {x - 3.0 * s, y}}, leg, palette::kInk);
  Stroke(cr, {{x + 3.0 * s, y - 10.0 * s}, {x + 3.0 * s, y}}, leg, palette::kInk);
  for (double side : {-1.0, 1.0}) {
    const bool up = side < 0.0 ? arms.left_up : arms.right_up;
    const Pt hand = up ? Pt{x + side * 10.0 * s, y - 27.0 * s} : Pt{x + side * 9.0 * s, y - 9.0 * s};
    Stroke(cr, {{x + side * 5.0 * s, y - 17.0 * s}, hand}, leg, palette::kInk);
  }
  Box(cr, x - 6.5 * s, y - 20.0 * s, 13.0 * s, 12.0 * s, shirt, 4.0 * s, kOutline);
  Circle(cr, x, y - 26.0 * s, 6.5 * s, kSkin, kOutline);
  // Hair: a cap over the top half of the head.
  cairo_new_path(cr);
  cairo_arc(cr, x, y - 26.0 * s, 6.5 * s, kPi * 1.05, kPi * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, hair, kOutlineThin);
  Eye(cr, x - 2.3 * s, y - 25.0 * s, 1.1 * s);
  Eye(cr, x + 2.3 * s, y - 25.0 * s, 1.1 * s);
}
}  // namespace person_detail

inline void Person(cairo_t* cr, double x, double y, double s, const Rgba& shirt, const Rgba& hair) {
  person_detail::PersonBody(cr, x, y, s, shirt, hair, {false, false});
}

inline void PersonArmsUp(cairo_t* cr, double x, double y, double s, const Rgba& shirt,
                  const Rgba& hair) {
  person_detail::PersonBody(cr, x, y, s, shirt, hair, {true, true});
}

inline void PersonRightArmUp(cairo_t* cr, double x, double y, double s, const Rgba& shirt,
                             const Rgba& hair) {
  person_detail::PersonBody(cr, x, y, s, shirt, hair, {false, true});
}

// A round-headed figure on a rounded body, standing with feet at (cx, feet_y), `h` tall: the
// crowd of the screens and the album icons.
inline void Figure(cairo_t* cr, double cx, double feet_y, double h, const Rgba& shirt) {
  const double head_r = h * 0.2;
  const double body_w = h * 0.5;
  const double body_top = feet_y - h * 0.58;
  RoundedRectPath(cr, cx - body_w / 2.0, body_top, body_w, h * 0.58, body_w * 0.4);
  FillAndOutline(cr, shirt, kOutline);
  const double head_y = body_top - head_r * 0.8;
  Circle(cr, cx, head_y, head_r, kSkin, kOutline);
  // Eyes and smile.
  Circle(cr, cx - head_r * 0.35, head_y - head_r * 0.1, head_r * 0.12, palette::kInk, 0.0);
  Circle(cr, cx + head_r * 0.35, head_y - head_r * 0.1, head_r * 0.12, palette::kInk, 0.0);
  cairo_new_path(cr);
  cairo_arc(cr, cx, head_y + head_r * 0.1, head_r * 0.45, 0.2 * M_PI, 0.8 * M_PI);
  cairo_set_line_width(cr, std::max(1.0, h * 0.025));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

}  // namespace assetgen
