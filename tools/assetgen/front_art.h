// Drawing pieces shared by the front-end screens, the mini album and the popups: the sunny
// backdrop, headers, toggles, the back button and a few cartoon shapes.
#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "style.h"

namespace assetgen {

// A rectangle in picture pixels; the screens' touch rectangles are written with it.
struct Box {
  double x, y, w, h;
};

// The design screen every full-screen picture covers.
constexpr int kScreenW = 480;
constexpr int kScreenH = 320;

// A disc with an ink outline.
void Disc(cairo_t* cr, double cx, double cy, double r, const Rgba& fill,
          double outline = kOutline);
// A star of `points` tips; inner radius as a fraction of the outer.
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner, int points,
              double turn = 0.0);
void Star(cairo_t* cr, double cx, double cy, double r, const Rgba& fill,
          double outline = kOutline);
// A closed polygon through the points, filled and outlined.
void Polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points, const Rgba& fill,
             double outline = kOutline);
// A round-capped ink stroke.
void Stroke(cairo_t* cr, double x1, double y1, double x2, double y2, double width,
            const Rgba& colour);

// Full-screen backdrop: a vertical gradient with sun rays turning about (cx, cy); `phase`
// turns the rays (the two frames of an animated screen differ in it).
void Backdrop(cairo_t* cr, const Rgba& top, const Rgba& bottom, double cx, double cy,
              double phase);
// A title plate: a rounded ribbon with outlined letters.
void HeaderPlate(cairo_t* cr, const Box& b, const std::string& text, const Rgba& colour,
                 double font_px);
// The "BACK" button with its arrow, used at the top right of the menus.
void BackButton(cairo_t* cr, const Box& b, const Rgba& colour);
// An on/off switch filling the box: the label on the knob side, the knob at the left
// when `knob_left`, else at the right.
void Switch(cairo_t* cr, const Box& b, const std::string& label, const Rgba& colour,
            bool knob_left);
// A cartoon person (head and body) standing with feet at (cx, feet_y), `h` tall.
void Person(cairo_t* cr, double cx, double feet_y, double h, const Rgba& shirt);
// A little sparkle (four-pointed glint).
void Sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& colour);

}  // namespace assetgen
