// The art toolkit's props: the signs (the tapping hand, tap marks, "no" and tick badges,
// motion arrows), the little people and creatures and the small objects the pictures share,
// each drawn at a place and a scale in the ink-outline look, from the shapes of
// art/shapes.h. A minigame's own objects are props of its group file; these are the ones
// more than one picture draws.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "art/shapes.h"
#include "art/text.h"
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

// --- people and creatures: (x, y) is the centre of the feet unless said otherwise ---
// A chunky little person about 30 * s tall.
inline void Person(cairo_t* cr, double x, double y, double s, const Rgba& shirt,
            const Rgba& hair = palette::kBrown);
// The same person with arms up (jumping, cheering).
inline void PersonArmsUp(cairo_t* cr, double x, double y, double s, const Rgba& shirt,
                  const Rgba& hair = palette::kBrown);
// The same person with only the arm on the picture's right raised (signalling).
inline void PersonRightArmUp(cairo_t* cr, double x, double y, double s, const Rgba& shirt,
                             const Rgba& hair = palette::kBrown);
// Centre (x, y); facing right unless mirrored.
inline void Sheep(cairo_t* cr, double x, double y, double s);
inline void Wolf(cairo_t* cr, double x, double y, double s);
inline void Fish(cairo_t* cr, double x, double y, double s, const Rgba& fill, bool facing_right = true);
inline void Ghost(cairo_t* cr, double x, double y, double s);
// A mole's head and shoulders rising from a hole centred at (x, y).
inline void Mole(cairo_t* cr, double x, double y, double s);

// --- props: centre (x, y) unless said otherwise ---
inline void Bomb(cairo_t* cr, double x, double y, double r);
inline void Coin(cairo_t* cr, double x, double y, double r, const std::string& label = "");
inline void Die(cairo_t* cr, double x, double y, double size, int pips);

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

inline void Sheep(cairo_t* cr, double x, double y, double s) {
  Silhouette(
      cr,
      [x, y, s](cairo_t* c) {
        for (int i = 0; i < 8; ++i) {
          const double a = i * kPi / 4.0;
          CirclePath(c, x + 9.0 * s * std::cos(a), y + 7.5 * s * std::sin(a), 6.0 * s);
        }
        CirclePath(c, x, y, 9.0 * s);
      },
      palette::kWhite, kOutline);
  Ellipse(cr, x, y + 1.5 * s, 5.5 * s, 7.0 * s, palette::kDarkGrey);
  Eye(cr, x - 2.2 * s, y, 1.2 * s);
  Eye(cr, x + 2.2 * s, y, 1.2 * s);
  Ellipse(cr, x, y + 4.5 * s, 2.0 * s, 1.2 * s, palette::kPink, 0.0);
}

inline void Wolf(cairo_t* cr, double x, double y, double s) {
  const Rgba fur = palette::kDarkGrey;
  Polygon(cr, {{x - 11.0 * s, y - 4.0 * s}, {x - 9.0 * s, y - 17.0 * s}, {x - 2.0 * s, y - 8.0 * s}}, fur);
  Polygon(cr, {{x + 11.0 * s, y - 4.0 * s}, {x + 9.0 * s, y - 17.0 * s}, {x + 2.0 * s, y - 8.0 * s}}, fur);
  Circle(cr, x, y, 11.0 * s, fur);
  Ellipse(cr, x, y + 5.0 * s, 6.0 * s, 5.0 * s, palette::kWhite);
  Circle(cr, x, y + 3.0 * s, 1.8 * s, palette::kInk, 0.0);
  // Narrow, slanting eyes: the wolf looks mean next to the round-eyed sheep.
  Polygon(cr, {{x - 8.0 * s, y - 5.0 * s}, {x - 2.5 * s, y - 2.5 * s}, {x - 7.0 * s, y - 1.5 * s}}, palette::kYellow, kOutlineThin);
  Polygon(cr, {{x + 8.0 * s, y - 5.0 * s}, {x + 2.5 * s, y - 2.5 * s}, {x + 7.0 * s, y - 1.5 * s}}, palette::kYellow, kOutlineThin);
  Polygon(cr, {{x - 3.0 * s, y + 7.5 * s}, {x - 1.5 * s, y + 10.0 * s}, {x, y + 7.5 * s}}, palette::kWhite, kOutlineThin);
  Polygon(cr, {{x + 3.0 * s, y + 7.5 * s}, {x + 1.5 * s, y + 10.0 * s}, {x, y + 7.5 * s}}, palette::kWhite, kOutlineThin);
}

inline void Fish(cairo_t* cr, double x, double y, double s, const Rgba& fill, bool facing_right) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (!facing_right) cairo_scale(cr, -1.0, 1.0);
  Polygon(cr, {{-8.0 * s, 0.0}, {-16.0 * s, -7.0 * s}, {-16.0 * s, 7.0 * s}}, fill);
  Ellipse(cr, 0.0, 0.0, 11.0 * s, 6.5 * s, fill);
  Eye(cr, 5.5 * s, -1.5 * s, 1.4 * s);
  Stroke(cr, {{-1.0 * s, -4.0 * s}, {1.0 * s, 0.0}, {-1.0 * s, 4.0 * s}}, kOutlineThin, palette::kInk);
  cairo_restore(cr);
}

inline void Ghost(cairo_t* cr, double x, double y, double s) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y - 4.0 * s, 10.0 * s, kPi, 2.0 * kPi);
  cairo_line_to(cr, x + 10.0 * s, y + 10.0 * s);
  for (int i = 0; i < 4; ++i) {
    const double x0 = x + 10.0 * s - i * 5.0 * s;
    cairo_line_to(cr, x0 - 2.5 * s, y + 6.0 * s);
    cairo_line_to(cr, x0 - 5.0 * s, y + 10.0 * s);
  }
  cairo_close_path(cr);
  FillAndOutline(cr, {0.95, 0.95, 1.0, 1.0}, kOutline);
  Ellipse(cr, x - 3.5 * s, y - 4.0 * s, 1.8 * s, 2.6 * s, palette::kInk, 0.0);
  Ellipse(cr, x + 3.5 * s, y - 4.0 * s, 1.8 * s, 2.6 * s, palette::kInk, 0.0);
  Ellipse(cr, x, y + 2.5 * s, 2.0 * s, 1.6 * s, palette::kInk, 0.0);
}

inline void Mole(cairo_t* cr, double x, double y, double s) {
  constexpr Rgba kFur{0.45, 0.30, 0.22, 1.0};
  Ellipse(cr, x, y, 14.0 * s, 5.0 * s, palette::kInk, 0.0);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 9.0 * s, y + 1.0 * s);
  cairo_line_to(cr, x - 9.0 * s, y - 10.0 * s);
  cairo_arc(cr, x, y - 10.0 * s, 9.0 * s, kPi, 2.0 * kPi);
  cairo_line_to(cr, x + 9.0 * s, y + 1.0 * s);
  cairo_close_path(cr);
  FillAndOutline(cr, kFur, kOutline);
  Ellipse(cr, x, y - 7.0 * s, 4.5 * s, 3.5 * s, {0.85, 0.70, 0.55, 1.0}, 0.0);
  Circle(cr, x, y - 8.5 * s, 2.0 * s, palette::kPink, kOutlineThin);
  Eye(cr, x - 3.5 * s, y - 12.5 * s, 1.3 * s);
  Eye(cr, x + 3.5 * s, y - 12.5 * s, 1.3 * s);
  // Front rim of the hole hides the mole's lower edge.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 14.0 * s, 5.0 * s);
  cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kBrown, kOutlineThin);
}

inline void Bomb(cairo_t* cr, double x, double y, double r) {
  Stroke(cr, {{x + r * 0.5, y - r * 0.8}, {x + r * 0.8, y - r * 1.3}, {x + r * 1.2, y - r * 1.4}},
         kOutline, palette::kBrown);
  Box(cr, x + r * 0.2, y - r * 1.0, r * 0.6, r * 0.45, palette::kDarkGrey, 0.0, kOutlineThin);
  Circle(cr, x, y, r, {0.2, 0.2, 0.25, 1.0});
  Circle(cr, x - r * 0.35, y - r * 0.35, r * 0.22, {1.0, 1.0, 1.0, 0.6}, 0.0);
  Burst(cr, x + r * 1.25, y - r * 1.45, r * 0.45, palette::kYellow);
}

inline void Coin(cairo_t* cr, double x, double y, double r, const std::string& label) {
  Circle(cr, x, y, r, {0.98, 0.78, 0.18, 1.0});
  Circle(cr, x, y, r * 0.75, {1.0, 0.86, 0.35, 1.0}, kOutlineThin);
  if (!label.empty()) Label(cr, label, x - r, y - r, r * 2.0, r * 2.0, r * 0.75);
}

inline void Die(cairo_t* cr, double x, double y, double size, int pips) {
  Box(cr, x - size / 2.0, y - size / 2.0, size, size, palette::kWhite, size * 0.18);
  const double o = size * 0.26;
  const double r = size * 0.09;
  auto pip = [&](double dx, double dy) {
    Circle(cr, x + dx, y + dy, r, pips == 1 ? palette::kRed : palette::kInk, 0.0);
  };
  if (pips % 2 == 1) pip(0, 0);
  if (pips >= 2) {
    pip(-o, -o);
    pip(o, o);
  }
  if (pips >= 4) {
    pip(o, -o);
    pip(-o, o);
  }
  if (pips == 6) {
    pip(-o, 0);
    pip(o, 0);
  }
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
