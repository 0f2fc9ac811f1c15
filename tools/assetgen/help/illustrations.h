// One small picture per minigame for its how-to-play page: the key objects of the game
// and the finger showing what to tap. Each draws in the art frame of page.h
// (kArtWidth x kArtHeight, origin top-left) and stays a handful of shapes: the page has
// to be read in the few seconds before the round starts.
#pragma once

#include <cairo.h>

#include "help/page.h"
#include "help/sketch.h"
#include "style.h"

namespace assetgen::help::art {

// Shorthand for the art frame's size, visible in the nested detail namespace too. Shapes tied to
// the right or bottom edge are measured from these, while many others use fixed coordinates, so
// changing the frame size moves only some of a picture.
constexpr double W = kArtWidth;
constexpr double H = kArtHeight;

namespace detail {

// Components are red, green, blue and opacity, each from 0 to 1. The constants are constexpr at
// namespace scope, so every source file that includes this header gets its own copy and there is
// no clash at link time.
constexpr Rgba kDaySkyTop{0.62, 0.85, 0.98, 1.0};
constexpr Rgba kDaySkyBottom{0.90, 0.97, 1.0, 1.0};
constexpr Rgba kGrass{0.45, 0.78, 0.36, 1.0};
constexpr Rgba kDirt{0.80, 0.62, 0.40, 1.0};
constexpr Rgba kRoad{0.42, 0.42, 0.46, 1.0};
constexpr Rgba kWood{0.78, 0.55, 0.32, 1.0};
constexpr Rgba kSea{0.20, 0.50, 0.82, 1.0};
constexpr Rgba kSand{0.95, 0.85, 0.55, 1.0};
constexpr Rgba kSteel{0.80, 0.82, 0.86, 1.0};
constexpr Rgba kBun{0.90, 0.65, 0.30, 1.0};
constexpr Rgba kMeat{0.50, 0.28, 0.16, 1.0};
constexpr Rgba kTomato{0.92, 0.22, 0.20, 1.0};
constexpr Rgba kLettuce{0.45, 0.80, 0.30, 1.0};

// Covers the whole frame, so it has to be the first call of a picture: cairo paints in call order
// and anything drawn earlier would disappear under it.
inline void DaySky(cairo_t* cr) { Sky(cr, W, H, kDaySkyTop, kDaySkyBottom); }

// The four board directions on buttons, in the Latin font (DejaVu has the arrows).
constexpr const char* kLeft = "\u25C0";
constexpr const char* kRight = "\u25B6";
constexpr const char* kUp = "\u25B2";

// Left and right buttons in the two lower corners, as the boards that walk or steer have.
inline void SideButtons(cairo_t* cr, double y, double w, double h) {
  // Both buttons keep 4 pixels from their side edge, so the right one starts at W - 4 - w. A
  // picture that then points at one with TapButton has to repeat the rectangle: for w = 34 the
  // right button is at W - 38, for w = 36 at W - 40.
  ArtButton(cr, 4.0, y, w, h, kLeft, palette::kOrange, 13.0);
  ArtButton(cr, W - 4.0 - w, y, w, h, kRight, palette::kOrange, 13.0);
}

// Marks one spot to touch. The rings go down first and the finger second, both at the same point,
// so the finger lies on top of the rings.
inline void Tap(cairo_t* cr, double x, double y) {
  TapRings(cr, x, y);
  Pointer(cr, x, y);
}

// The finger on a button: right of its centred label (clear of the tap marks) and low,
// so the label stays readable.
inline void TapButton(cairo_t* cr, double x, double y, double w, double h) {
  constexpr double kClearOfLabel = 18.0;  // pixels right of the button's centre
  constexpr double kInsideEdge = 6.0;     // pixels inside its right edge at most
  // The two limits meet at a width of 48. On an 80 pixel button the finger stands at 40 + 18 = 58
  // from the left edge; on a 28 pixel one 14 + 18 = 32 would be outside, so it is held at 28 - 6 =
  // 22.
  Tap(cr, std::min(x + w / 2.0 + kClearOfLabel, x + w - kInsideEdge), y + h * 0.85);
}

// Draws one burger layer, centred on cx, inside the 7 pixel band that starts at y. Layers 1 and 2
// are only 5 pixels high and start 1 pixel lower, and their widths differ by 4 pixels either way
// from w, so the layers can be told apart in a stack.
inline void Ingredient(cairo_t* cr, double cx, double y, double w, int kind) {
  switch (kind) {
    case 0: Box(cr, cx - w / 2.0, y, w, 7.0, kMeat, 3.0); break;
    case 1: Box(cr, cx - w / 2.0 - 2.0, y + 1.0, w + 4.0, 5.0, kLettuce, 2.5); break;
    // Callers pass 2 for this layer, but any kind other than 0 and 1 ends up here as well.
    default: Box(cr, cx - w / 2.0 + 2.0, y + 1.0, w - 4.0, 5.0, kTomato, 2.0); break;
  }
}

// Here y is the top edge, the line on which the first layer rests; BunTop takes its y as the
// bottom edge instead.
inline void BunBottom(cairo_t* cr, double cx, double y, double w) {
  Box(cr, cx - w / 2.0, y, w, 7.0, kBun, 3.0);
}

// A dome standing on the line y. The curve's control points are 14 pixels up, but a cubic curve
// reaches only three quarters of that, so the bun is 10.5 pixels high.
inline void BunTop(cairo_t* cr, double cx, double y, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2.0, y);
  cairo_curve_to(cr, cx - w / 2.0, y - 14.0, cx + w / 2.0, y - 14.0, cx + w / 2.0, y);
  cairo_close_path(cr);
  FillAndOutline(cr, kBun, kOutline);
}

// Small lettered figure heads for doors and holes.
inline void GirlHead(cairo_t* cr, double x, double y, double s) {
  // The side bunches come before the face so that the face circle covers their inner halves.
  Circle(cr, x - 7.0 * s, y + 1.0 * s, 3.0 * s, palette::kBrown);
  Circle(cr, x + 7.0 * s, y + 1.0 * s, 3.0 * s, palette::kBrown);
  Circle(cr, x, y, 7.0 * s, kSkin);
  cairo_new_path(cr);
  // With y pointing down, the angles from 1.05 pi to 1.95 pi run over the top of the head. Closing
  // the path cuts straight across about 1.1 s above the centre, which makes a fringe that stays
  // clear of the eyes at 1.0 s below it.
  cairo_arc(cr, x, y, 7.0 * s, kPi * 1.05, kPi * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kBrown, kOutlineThin);
  Eye(cr, x - 2.5 * s, y + 1.0 * s, 1.2 * s);
  Eye(cr, x + 2.5 * s, y + 1.0 * s, 1.2 * s);
  Circle(cr, x + 6.0 * s, y - 5.0 * s, 2.2 * s, palette::kPink, kOutlineThin);  // hair bow
}

// A masked robber: a dark figure with a black band over the eyes.
inline void Robber(cairo_t* cr, double x, double y, double s) {
  // The point (x, y) is handed straight to Person, and the callers give the ground line as y. The
  // mask offsets below are in the same units of s, so they fit only as long as Person keeps its
  // head at that height.
  Person(cr, x, y, s, palette::kDarkGrey, palette::kInk);
  // The band reaches from 27.5 s to 23.5 s above y, which puts the eyes, at 25.5 s, exactly in its
  // middle. It must follow Person or the face would cover it.
  Box(cr, x - 6.5 * s, y - 27.5 * s, 13.0 * s, 4.0 * s, palette::kInk, 1.5 * s, 0.0);
  Circle(cr, x - 2.3 * s, y - 25.5 * s, 0.9 * s, palette::kWhite, 0.0);
  Circle(cr, x + 2.3 * s, y - 25.5 * s, 0.9 * s, palette::kWhite, 0.0);
}

inline void Princess(cairo_t* cr, double x, double y, double s) {
  // The skirt goes down first and the figure, raised by 2 s, is painted over it, so the skirt
  // shows only where it is wider or lower than the body.
  Polygon(cr, {{x - 8.0 * s, y}, {x - 4.0 * s, y - 18.0 * s}, {x + 4.0 * s, y - 18.0 * s}, {x + 8.0 * s, y}},
          palette::kPink);
  Person(cr, x, y - 2.0 * s, s, palette::kPink, palette::kYellow);
  // The crown's base is 33 s above y, with a middle peak 1 s higher than the two outer ones. Like
  // the robber's mask it relies on where Person puts the head, here including the 2 s lift.
  Polygon(cr,
          {{x - 4.5 * s, y - 33.0 * s}, {x - 4.5 * s, y - 38.0 * s}, {x - 2.0 * s, y - 35.5 * s},
           {x, y - 39.0 * s}, {x + 2.0 * s, y - 35.5 * s}, {x + 4.5 * s, y - 38.0 * s},
           {x + 4.5 * s, y - 33.0 * s}},
          palette::kYellow, kOutlineThin);
}

// Square cells of a polyomino, turned by quarter turns and optionally mirrored.
struct Cell {
  // Column and row inside a 3 x 3 block, both counted from 0 at the top left before any turn.
  int c, r;
};
inline void Polyomino(cairo_t* cr, double cx, double cy, double cell, const Cell* cells,
                      int count, int quarter_turns, bool mirrored, const Rgba& fill) {
  cairo_save(cr);
  // Cairo applies the most recently added transform to the points first. The piece is therefore
  // mirrored, then turned, then moved to (cx, cy); swapping the turn and the mirror would reverse
  // the turning direction of mirrored pieces.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, quarter_turns * kPi / 2.0);
  if (mirrored) cairo_scale(cr, -1.0, 1.0);
  // The cells are centred on a 3 x 3 block.
  for (int i = 0; i < count; ++i) {
    // Subtracting 1.5 puts the middle of cell (1, 1) on the origin: it spans -0.5 to 0.5 cells.
    // Turns and mirroring thus keep the piece within the same 3 x 3 area, provided that columns
    // and rows stay within 0 to 2.
    Box(cr, (cells[i].c - 1.5) * cell, (cells[i].r - 1.5) * cell, cell, cell, fill, 1.5,
        kOutlineThin * 1.5);
  }
  cairo_restore(cr);
}

// The body stands on y, rising 22 pixels from it, so callers pass the top of the conveyor belt.
inline void RobotBody(cairo_t* cr, double x, double y, const Rgba& colour) {
  Box(cr, x - 11.0, y - 22.0, 22.0, 22.0, colour, 4.0);
  Circle(cr, x, y - 11.0, 4.0, palette::kWhite, kOutlineThin);
}

// Unlike the body, the head hangs around y: its box runs from 8 above to 7 below, with the antenna
// bulb centred 14 above.
inline void RobotHead(cairo_t* cr, double x, double y, const Rgba& colour) {
  Stroke(cr, {{x, y - 8.0}, {x, y - 13.0}}, kOutline, palette::kInk);
  Circle(cr, x, y - 14.0, 2.5, palette::kYellow, kOutlineThin);
  Box(cr, x - 9.0, y - 8.0, 18.0, 15.0, colour, 3.0);
  Box(cr, x - 6.0, y - 4.0, 4.0, 4.0, palette::kWhite, 1.0, kOutlineThin);
  Box(cr, x + 2.0, y - 4.0, 4.0, 4.0, palette::kWhite, 1.0, kOutlineThin);
}

// The small picture the jigsaw cuts into strips: sun, hills and a house.
inline void JigsawPicture(cairo_t* cr, double x, double y, double w, double h) {
  // Everything is placed as a fraction of w and h, so the picture can be drawn at another size
  // without retouching its parts.
  Gradient(cr, x, y, w, h, {0.55, 0.80, 0.98, 1.0}, {0.85, 0.95, 1.0, 1.0});
  Circle(cr, x + w * 0.75, y + h * 0.22, h * 0.13, palette::kYellow);
  // The hill is centred on the bottom edge and sticks out below and to the left of the rectangle.
  // Nothing here trims it, so the caller has to set a clip first, as Jigsaw does.
  Ellipse(cr, x + w * 0.3, y + h * 1.0, w * 0.55, h * 0.38, kGrass);
  Box(cr, x + w * 0.2, y + h * 0.45, w * 0.3, h * 0.3, palette::kWhite, 0.0);
  Polygon(cr, {{x + w * 0.15, y + h * 0.46}, {x + w * 0.35, y + h * 0.28}, {x + w * 0.55, y + h * 0.46}},
          palette::kRed);
  Box(cr, x + w * 0.3, y + h * 0.58, w * 0.1, h * 0.17, palette::kBrown, 0.0, kOutlineThin);
}

inline void Bacterium(cairo_t* cr, double x, double y, double angle) {
  // The turn is in radians about the microbe's own middle, and both eyes sit on the positive x
  // side, which makes that end the front. Saving and restoring keeps the transform from leaking
  // into the next shape.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  Box(cr, -7.0, -4.0, 14.0, 8.0, palette::kGreen, 4.0, kOutlineThin * 1.5);
  Eye(cr, 2.0, -1.0, 1.2);
  Eye(cr, 4.8, -1.0, 1.2);
  cairo_restore(cr);
}

inline void Cat(cairo_t* cr, double x, double y, double s) {
  constexpr Rgba kFur{0.98, 0.70, 0.35, 1.0};
  // The ears come before the head circle, which hides their lower corners and makes them look
  // attached.
  Polygon(cr, {{x - 14.0 * s, y - 6.0 * s}, {x - 12.0 * s, y - 20.0 * s}, {x - 3.0 * s, y - 12.0 * s}}, kFur);
  Polygon(cr, {{x + 14.0 * s, y - 6.0 * s}, {x + 12.0 * s, y - 20.0 * s}, {x + 3.0 * s, y - 12.0 * s}}, kFur);
  Circle(cr, x, y, 14.0 * s, kFur);
  Eye(cr, x - 5.0 * s, y - 3.0 * s, 1.8 * s);
  Eye(cr, x + 5.0 * s, y - 3.0 * s, 1.8 * s);
  Ellipse(cr, x, y + 6.0 * s, 5.0 * s, 4.0 * s, palette::kRed);  // open mouth, ready to eat
}

}  // namespace detail

// GAMEID 0: shoot the flying ducks, never the UFO.
inline void DuckHunting(cairo_t* cr) {
  detail::DaySky(cr);
  Duck(cr, 96.0, 24.0, 1.1, false);
  Duck(cr, 36.0, 44.0, 1.0, true);
  Ufo(cr, 160.0, 30.0, 1.1);
  Forbid(cr, 180.0, 20.0);
  MotionArrow(cr, {{98.0, 76.0}, {98.0, 40.0}}, palette::kOrange);
  // The barrel is painted over the tail of the arrow, which starts 2 pixels below the muzzle at
  // 74, and the stock in turn covers the barrel's lower end. Both are centred on x = 98, the line
  // the shot follows.
  Box(cr, 92.0, 74.0, 12.0, 28.0, palette::kDarkGrey, 2.0);
  Box(cr, 80.0, 96.0, 36.0, 16.0, palette::kBrown, 4.0);
  detail::Tap(cr, 158.0, 82.0);
}

// GAMEID 1: swing the hammer into the nail while it moves up and down.
inline void DriveNail(cairo_t* cr) {
  Sky(cr, W, H, {0.95, 0.88, 0.75, 1.0}, {0.88, 0.78, 0.62, 1.0});
  // Starting at -2 and adding 4 to the height pushes the top, left and bottom outlines out of the
  // frame, so the wall seems to continue beyond the picture. Other full-width strips use the same
  // trick.
  Box(cr, -2.0, -2.0, 36.0, H + 4.0, detail::kWood);
  for (double y = 14.0; y < H; y += 26.0) Stroke(cr, {{0.0, y}, {34.0, y}}, kOutlineThin, palette::kBrown);
  // Nail shaft, nail head, hammer handle and hammer head are all centred on y = 53.5, which shows
  // the moment when a blow would land. Moving one part vertically means moving all four.
  Box(cr, 34.0, 51.0, 30.0, 5.0, detail::kSteel, 1.0, kOutlineThin * 1.5);
  Box(cr, 62.0, 42.0, 6.0, 23.0, detail::kSteel, 2.0);
  Box(cr, 118.0, 49.0, 62.0, 9.0, detail::kWood, 3.0);
  Box(cr, 100.0, 34.0, 20.0, 39.0, palette::kDarkGrey, 4.0);
  MotionArrow(cr, {{96.0, 54.0}, {74.0, 54.0}}, palette::kRed);
  MotionArrow(cr, {{188.0, 50.0}, {188.0, 24.0}}, palette::kBlue);
  MotionArrow(cr, {{188.0, 58.0}, {188.0, 84.0}}, palette::kBlue);
  detail::Tap(cr, 150.0, 84.0);
}

// GAMEID 2: swing at the ball, let the egg go by.
inline void Homerun(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 90.0, detail::kGrass);
  // Stroke adds no outline, so the bat is drawn twice along the same line: 6 pixels wide in ink,
  // then 4 in wood, leaving a 1 pixel edge on each side. The batter follows and covers the grip.
  Stroke(cr, {{44.0, 62.0}, {72.0, 34.0}}, 6.0, palette::kInk);
  Stroke(cr, {{44.0, 62.0}, {72.0, 34.0}}, 4.0, detail::kWood);
  Person(cr, 34.0, 90.0, 1.7, palette::kRed);
  // These two short lines trail to the right of the ball, so it reads as flying left towards the
  // batter.
  Stroke(cr, {{128.0, 58.0}, {142.0, 58.0}}, kOutline, palette::kGrey);
  Stroke(cr, {{130.0, 64.0}, {144.0, 64.0}}, kOutline, palette::kGrey);
  Circle(cr, 118.0, 60.0, 7.0, palette::kWhite);
  Stroke(cr, {{114.0, 56.0}, {118.0, 60.0}, {114.0, 64.0}}, kOutlineThin, palette::kRed);
  Ellipse(cr, 172.0, 56.0, 6.5, 8.5, {1.0, 0.97, 0.88, 1.0});
  Forbid(cr, 182.0, 46.0, 6.0);
  detail::Tap(cr, 150.0, 88.0);
}

// GAMEID 3: strike when the power gauge stands over the line.
inline void Samurai(cairo_t* cr) {
  Sky(cr, W, H, {0.98, 0.80, 0.60, 1.0}, {0.99, 0.93, 0.80, 1.0});
  Ground(cr, W, H, 96.0, detail::kDirt);
  Box(cr, 18.0, 8.0, 161.0, 16.0, palette::kDarkGrey, 4.0);
  // The bar fills from 21 to 141 and the marker is centred on 130, so the gauge is shown just past
  // the line. The marker is painted after the bar to stay visible across it.
  Gradient(cr, 21.0, 11.0, 120.0, 10.0, palette::kOrange, palette::kRed);
  Box(cr, 128.0, 4.0, 4.0, 24.0, palette::kYellow, 1.0, kOutlineThin * 1.5);
  Polygon(cr, {{124.0, 0.0}, {136.0, 0.0}, {130.0, 6.0}}, palette::kYellow, kOutlineThin);
  Box(cr, 140.0, 42.0, 14.0, 54.0, {0.85, 0.75, 0.45, 1.0}, 3.0);
  Stroke(cr, {{132.0, 74.0}, {164.0, 58.0}}, 3.0, palette::kWhite);
  Stroke(cr, {{84.0, 66.0}, {116.0, 44.0}}, 5.0, palette::kInk);
  Stroke(cr, {{84.0, 66.0}, {116.0, 44.0}}, 3.0, detail::kSteel);
  Person(cr, 76.0, 96.0, 1.6, palette::kBlue, palette::kInk);
  Circle(cr, 76.0, 45.0, 3.5, palette::kInk, 0.0);  // top-knot
  detail::Tap(cr, 34.0, 70.0);
}

// GAMEID 4: tap the button with the right answer.
inline void Calc(cairo_t* cr) {
  Sky(cr, W, H, palette::kPaper, {0.95, 0.90, 0.78, 1.0});
  Box(cr, 30.0, 5.0, 137.0, 32.0, palette::kWhite, 6.0);
  Label(cr, "3 + 4 = ?", 30.0, 5.0, 137.0, 32.0, 22.0);
  // The first entry answers 3 + 4, and the finger below is placed on the first button. A new sum
  // or another order of answers means moving the finger as well.
  const char* answers[] = {"7", "5", "12", "8"};
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the column and the quotient the row: i = 3 gives x = 16 + 86 = 102 and y
    // = 42 + 33 = 75, the lower right button.
    ArtButton(cr, 16.0 + (i % 2) * 86.0, 42.0 + (i / 2) * 33.0, 80.0, 30.0, answers[i],
              palette::kTeal, 16.0);
  }
  detail::TapButton(cr, 16.0, 42.0, 80.0, 30.0);
}

// GAMEID 5: shoot the falling target; leave the man alone.
inline void Archer(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 96.0, detail::kGrass);
  Person(cr, 28.0, 96.0, 1.7, palette::kGreen);
  // An arc is joined by a straight line to any current point left over from earlier drawing, so
  // the path is emptied first. The angles -1.2 to 1.2 take the right-hand side of the circle,
  // giving a bow that bulges towards the target.
  cairo_new_path(cr);
  cairo_arc(cr, 40.0, 62.0, 18.0, -1.2, 1.2);
  cairo_set_line_width(cr, 3.0);
  SetColor(cr, palette::kBrown);
  cairo_stroke(cr);
  Arrow(cr, {60.0, 62.0}, {112.0, 62.0}, 4.0, detail::kWood);
  Stroke(cr, {{160.0, 0.0}, {160.0, 36.0}}, kOutlineThin, palette::kInk);
  // The rings are full discs painted from large to small, each covering the middle of the one
  // before. The rope ends at y = 36, the top of the 20 pixel disc centred on 56.
  Circle(cr, 160.0, 56.0, 20.0, palette::kWhite);
  Circle(cr, 160.0, 56.0, 14.0, palette::kRed);
  Circle(cr, 160.0, 56.0, 8.0, palette::kWhite);
  Circle(cr, 160.0, 56.0, 3.5, palette::kRed);
  MotionArrow(cr, {{186.0, 30.0}, {186.0, 80.0}}, palette::kBlue);
  detail::Tap(cr, 100.0, 86.0);
}

// GAMEID 6: jump the knight over rocks and moles; the ghost chases him.
inline void RunawayKnight(cairo_t* cr) {
  Sky(cr, W, H, {0.45, 0.40, 0.65, 1.0}, {0.75, 0.70, 0.85, 1.0});
  Ground(cr, W, H, 92.0, detail::kDirt);
  Ghost(cr, 26.0, 56.0, 1.4);
  MotionArrow(cr, {{64.0, 88.0}, {86.0, 54.0}, {122.0, 54.0}, {140.0, 86.0}}, palette::kWhite);
  // His feet are at 70 while the ground is at 92, so he hangs 22 pixels up in the middle of the
  // jump arrow, right over the rock.
  Person(cr, 100.0, 70.0, 1.5, palette::kGrey, palette::kDarkGrey);
  Polygon(cr, {{104.0, 30.0}, {110.0, 22.0}, {108.0, 33.0}}, palette::kRed, kOutlineThin);  // plume
  Polygon(cr, {{92.0, 92.0}, {98.0, 76.0}, {112.0, 74.0}, {120.0, 92.0}}, palette::kGrey);
  // This unqualified call reaches the sketch helper only because the Mole picture of this
  // namespace is declared further down. If that function were moved above this one it would hide
  // the helper, and the call would need help:: as it has elsewhere.
  Mole(cr, 162.0, 94.0, 1.0);
  detail::Tap(cr, 170.0, 24.0);
}

// GAMEID 7: steer left and right through the traffic.
inline void Racing(cairo_t* cr) {
  // Giving the same colour for top and bottom turns the gradient into a flat field.
  Sky(cr, W, H, detail::kGrass, detail::kGrass);
  Box(cr, 42.0, -2.0, 113.0, H + 4.0, detail::kRoad);
  for (double y = -4.0; y < H; y += 22.0) {
    // The two dashed lines split the road, 42 to 155, into three lanes, and the cars below are
    // placed one in each. Dashes begin at -4 so that the first is cut by the frame's top edge and
    // the road seems to go on.
    Box(cr, 80.0, y, 3.0, 12.0, palette::kWhite, 0.0, 0.0);
    Box(cr, 116.0, y, 3.0, 12.0, palette::kWhite, 0.0, 0.0);
  }
  CarTop(cr, 52.0, 4.0, 20.0, 32.0, palette::kBlue);
  CarTop(cr, 126.0, 20.0, 20.0, 32.0, palette::kGreen);
  CarTop(cr, 89.0, 62.0, 20.0, 32.0, palette::kRed);
  MotionArrow(cr, {{114.0, 78.0}, {124.0, 78.0}}, palette::kYellow);
  detail::SideButtons(cr, 70.0, 36.0, 32.0);
  detail::TapButton(cr, W - 40.0, 70.0, 36.0, 32.0);
}

// GAMEID 8: jump over the enemy running at you.
inline void Jump(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 94.0, detail::kGrass);
  MotionArrow(cr, {{40.0, 92.0}, {50.0, 52.0}, {74.0, 52.0}, {86.0, 90.0}}, palette::kOrange);
  // The feet are 28 pixels above the ground at 94, at the top of the arrow's arc, while the red
  // arrow brings the enemy in from the right.
  PersonArmsUp(cr, 62.0, 66.0, 1.5, palette::kBlue);
  Ellipse(cr, 124.0, 84.0, 16.0, 10.0, palette::kRed);
  Eye(cr, 116.0, 80.0, 2.0);
  Eye(cr, 124.0, 80.0, 2.0);
  Stroke(cr, {{116.0, 93.0}, {113.0, 97.0}}, kOutline, palette::kInk);
  Stroke(cr, {{132.0, 93.0}, {135.0, 97.0}}, kOutline, palette::kInk);
  MotionArrow(cr, {{168.0, 80.0}, {146.0, 80.0}}, palette::kRed);
  detail::Tap(cr, 170.0, 36.0);
}

// GAMEID 9: turn the shield to face each arrow.
inline void Guard(cairo_t* cr) {
  Sky(cr, W, H, {0.85, 0.92, 0.75, 1.0}, {0.70, 0.84, 0.58, 1.0});
  Person(cr, 98.0, 80.0, 1.5, palette::kRed);
  // The shield stands on the figure's right, facing the arrow that stops at x = 130. The second
  // arrow comes from above, where there is no shield, and so shows why turning is needed.
  Box(cr, 110.0, 42.0, 9.0, 32.0, palette::kBlue, 3.0);
  Arrow(cr, {170.0, 58.0}, {130.0, 58.0}, 4.0, detail::kWood);
  Arrow(cr, {98.0, 0.0}, {98.0, 26.0}, 4.0, detail::kWood);
  ArtButton(cr, 4.0, 74.0, 44.0, 30.0, "\u21BA", palette::kOrange, 16.0);
  ArtButton(cr, W - 48.0, 74.0, 44.0, 30.0, "\u21BB", palette::kOrange, 16.0);
  detail::TapButton(cr, W - 48.0, 74.0, 44.0, 30.0);
}

// GAMEID 10: shoot every wolf in the grid, never a sheep.
inline void Wolf(cairo_t* cr) {
  Sky(cr, W, H, detail::kGrass, detail::kGrass);
  constexpr double kCell = 46.0;
  constexpr double kX0 = (W - 4.0 * kCell) / 2.0;
  constexpr double kY0 = 6.0;
  // 0 empty, 1 sheep, 2 wolf
  constexpr int kGrid[2][4] = {{1, 2, 0, 1}, {2, 1, 1, 2}};
  // The two rows of four cells are centred by kX0, which takes the 184 pixels they need from W and
  // halves the rest.
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 4; ++c) {
      const double x = kX0 + c * kCell;
      const double y = kY0 + r * (kCell + 2.0);
      Box(cr, x + 1.0, y + 1.0, kCell - 2.0, kCell - 2.0, {0.60, 0.86, 0.50, 1.0}, 5.0, kOutlineThin);
      if (kGrid[r][c] == 1) Sheep(cr, x + kCell / 2.0, y + kCell / 2.0, 1.1);
      // The helper needs its namespace here, because inside this function the plain name finds the
      // picture function itself, which takes only a cairo_t.
      if (kGrid[r][c] == 2) help::Wolf(cr, x + kCell / 2.0, y + kCell / 2.0 + 3.0, 1.3);
    }
  }
  // Points into column 1 of row 0, a cell that holds a wolf in kGrid. Rearranging the grid means
  // moving this point too.
  detail::Tap(cr, kX0 + 1.5 * kCell + 14.0, kY0 + kCell / 2.0 + 16.0);
}

// GAMEID 11: jump each time the rope comes round.
inline void JumpRope(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 98.0, detail::kGrass);
  // The shadow stays on the ground at 98 while the feet are at 80, which makes the figure look
  // airborne.
  Ellipse(cr, 98.0, 98.0, 16.0, 3.0, palette::kShadow, 0.0);
  PersonArmsUp(cr, 98.0, 80.0, 1.5, palette::kPink);
  cairo_new_path(cr);
  cairo_move_to(cr, 83.0, 40.0);
  // The control points lie at 118, but the curve sinks only three quarters of the way from 40
  // towards them, to 98.5. The rope therefore just brushes the ground, 18 pixels under the feet.
  cairo_curve_to(cr, 70.0, 118.0, 126.0, 118.0, 113.0, 40.0);
  cairo_set_line_width(cr, 3.0);
  SetColor(cr, palette::kRed);
  cairo_stroke(cr);
  MotionArrow(cr, {{128.0, 62.0}, {130.0, 86.0}, {116.0, 102.0}}, palette::kBlue);
  detail::Tap(cr, 164.0, 44.0);
}

// GAMEID 12: close the hand on the falling stick.
inline void CatchStick(cairo_t* cr) {
  Sky(cr, W, H, {0.96, 0.92, 0.80, 1.0}, {0.90, 0.84, 0.70, 1.0});
  HandSign(cr, 100.0, 82.0, 1.6, 2);
  // Drawn after the hand, so the lower end of the stick passes in front of it.
  Box(cr, 90.0, 6.0, 11.0, 64.0, palette::kRed, 4.0);
  MotionArrow(cr, {{76.0, 14.0}, {76.0, 60.0}}, palette::kBlue);
  detail::Tap(cr, 164.0, 50.0);
}

// GAMEID 13: walk out from under the stomping foot.
inline void BigFoot(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 92.0, detail::kGrass);
  // The foot's shadow covers x from 52 to 112, and the person at 122 is already outside it,
  // walking further away.
  Ellipse(cr, 82.0, 92.0, 30.0, 4.0, palette::kShadow, 0.0);
  Box(cr, 66.0, -10.0, 30.0, 26.0, kSkin, 6.0);
  Ellipse(cr, 82.0, 22.0, 32.0, 14.0, kSkin);
  for (int i = 0; i < 4; ++i) Circle(cr, 58.0 + i * 7.0, 12.0 - i * 0.5, 4.0, kSkin, kOutlineThin);
  MotionArrow(cr, {{82.0, 40.0}, {82.0, 70.0}}, palette::kRed);
  Person(cr, 122.0, 92.0, 1.2, palette::kGreen);
  MotionArrow(cr, {{134.0, 82.0}, {150.0, 82.0}}, palette::kBlue);
  detail::SideButtons(cr, 76.0, 34.0, 28.0);
  detail::TapButton(cr, W - 38.0, 76.0, 34.0, 28.0);
}

// GAMEID 14: drop the sliding coin into the slot.
inline void Coin(cairo_t* cr) {
  Sky(cr, W, H, {0.85, 0.80, 0.95, 1.0}, {0.95, 0.92, 1.0, 1.0});
  // The qualified name is needed because this picture has the same name as the helper and hides
  // it. Coin, drop arrow and slot all share x = 100.
  help::Coin(cr, 100.0, 16.0, 12.0, "$");  // its "$" at the 9-point floor
  MotionArrow(cr, {{84.0, 16.0}, {62.0, 16.0}}, palette::kBlue);
  MotionArrow(cr, {{116.0, 16.0}, {138.0, 16.0}}, palette::kBlue);
  MotionArrow(cr, {{100.0, 32.0}, {100.0, 66.0}}, palette::kOrange);
  Box(cr, 58.0, 72.0, 84.0, 40.0, palette::kRed, 4.0);
  Box(cr, 92.0, 76.0, 16.0, 5.0, palette::kInk, 2.0, 0.0);
  detail::Tap(cr, 168.0, 56.0);
}

// GAMEID 15: rebuild the ordered burger, bottom first.
inline void Hamburger(cairo_t* cr) {
  Sky(cr, W, H, palette::kPaper, {0.98, 0.88, 0.72, 1.0});
  constexpr double kOrderX = 40.0;
  // The order is stacked upwards in steps of 6 pixels: meat from 79 to 86 on the bun, lettuce from
  // 74 to 79, tomato from 68 to 73, and the upper bun standing on 67.
  detail::BunBottom(cr, kOrderX, 86.0, 44.0);
  detail::Ingredient(cr, kOrderX, 79.0, 44.0, 0);
  detail::Ingredient(cr, kOrderX, 73.0, 44.0, 1);
  detail::Ingredient(cr, kOrderX, 67.0, 44.0, 2);
  detail::BunTop(cr, kOrderX, 67.0, 44.0);
  constexpr double kBuildX = 140.0;
  detail::BunBottom(cr, kBuildX, 52.0, 44.0);
  // The player's burger has only the meat so far, so the next layer is lettuce. That is button k =
  // 1 at 92 + 35 = 127, where the finger is placed below.
  detail::Ingredient(cr, kBuildX, 45.0, 44.0, 0);
  MotionArrow(cr, {{140.0, 72.0}, {140.0, 32.0}}, palette::kOrange);
  for (int k = 0; k < 3; ++k) {
    const double x = 92.0 + k * 35.0;
    ArtButton(cr, x, 78.0, 33.0, 28.0, "", palette::kWhite);
    detail::Ingredient(cr, x + 15.0, 87.0, 20.0, k);
  }
  detail::TapButton(cr, 127.0, 78.0, 33.0, 28.0);
}

// GAMEID 16: knock out the bottom block with the button of its colour.
inline void Daruma(cairo_t* cr) {
  Sky(cr, W, H, {0.98, 0.92, 0.80, 1.0}, {0.94, 0.84, 0.66, 1.0});
  // Listed from the top block to the bottom one, and the buttons use the same order. The bottom
  // block is entry 2, so the finger goes to the third button at 108 + 2 * 30 = 168.
  const Rgba colours[] = {palette::kRed, palette::kYellow, palette::kBlue};
  constexpr double kX = 30.0;
  Box(cr, kX, 80.0, 44.0, 18.0, colours[2], 4.0);
  Box(cr, kX, 62.0, 44.0, 18.0, colours[1], 4.0);
  Box(cr, kX, 44.0, 44.0, 18.0, colours[0], 4.0);
  Circle(cr, kX + 22.0, 30.0, 14.0, palette::kRed);
  Ellipse(cr, kX + 22.0, 31.0, 9.0, 8.0, kSkin, kOutlineThin);
  Eye(cr, kX + 18.5, 30.0, 1.8);
  Eye(cr, kX + 25.5, 30.0, 1.8);
  MotionArrow(cr, {{kX + 50.0, 89.0}, {kX + 72.0, 89.0}}, palette::kBlue);
  for (int k = 0; k < 3; ++k) ArtButton(cr, 108.0 + k * 30.0, 76.0, 28.0, 28.0, "", colours[k]);
  detail::TapButton(cr, 168.0, 76.0, 28.0, 28.0);
}

// GAMEID 17: say whether the number is the sum of the dice.
inline void Dice(cairo_t* cr) {
  Sky(cr, W, H, {0.30, 0.62, 0.40, 1.0}, {0.22, 0.50, 0.32, 1.0});
  Die(cr, 60.0, 20.0, 26.0, 3);
  Die(cr, 98.0, 20.0, 26.0, 5);
  Die(cr, 136.0, 20.0, 26.0, 2);
  Box(cr, 76.0, 40.0, 44.0, 26.0, palette::kWhite, 5.0);
  // The dice show 3, 5 and 2, whose sum is 10, so the finger rests on the O button. The pips, this
  // number and the finger's button have to be changed together.
  Label(cr, "10", 76.0, 40.0, 44.0, 26.0, 18.0);
  ArtButton(cr, 16.0, 72.0, 80.0, 32.0, "O", palette::kGreen, 18.0);
  ArtButton(cr, 102.0, 72.0, 80.0, 32.0, "X", palette::kRed, 18.0);
  detail::TapButton(cr, 16.0, 72.0, 80.0, 32.0);
}

// GAMEID 18: photograph the UFO while it is inside the finder.
inline void UfoPhoto(cairo_t* cr) {
  Sky(cr, W, H, {0.10, 0.15, 0.35, 1.0}, {0.25, 0.35, 0.60, 1.0});
  for (Pt s : {Pt{20, 14}, Pt{60, 90}, Pt{150, 10}, Pt{180, 70}, Pt{30, 60}}) {
    Circle(cr, s.x, s.y, 1.5, palette::kWhite, 0.0);
  }
  // The finder's edges and the length of its corner marks. Its middle is ((64 + 134) / 2, (22 +
  // 86) / 2) = (99, 54), exactly where the saucer is drawn.
  constexpr double kL = 64.0, kT = 22.0, kR = 134.0, kB = 86.0, kC = 12.0;
  const Rgba bracket = palette::kWhite;
  // Each bracket is one stroke of three points with the corner in the middle.
  Stroke(cr, {{kL, kT + kC}, {kL, kT}, {kL + kC, kT}}, 3.0, bracket);
  Stroke(cr, {{kR - kC, kT}, {kR, kT}, {kR, kT + kC}}, 3.0, bracket);
  Stroke(cr, {{kL, kB - kC}, {kL, kB}, {kL + kC, kB}}, 3.0, bracket);
  Stroke(cr, {{kR - kC, kB}, {kR, kB}, {kR, kB - kC}}, 3.0, bracket);
  Ufo(cr, 99.0, 54.0, 1.3);
  MotionArrow(cr, {{124.0, 54.0}, {152.0, 54.0}}, palette::kYellow);
  detail::Tap(cr, 168.0, 82.0);
}

// GAMEID 19: hit every mole as it pops up; never the girl.
inline void Mole(cairo_t* cr) {
  Sky(cr, W, H, detail::kGrass, {0.38, 0.68, 0.30, 1.0});
  constexpr double kXs[] = {38.0, 98.0, 158.0};
  constexpr double kYs[] = {44.0, 96.0};
  // The holes come first so that whatever pops up is painted over them. Mole and girl use the x of
  // a column in kXs, and the finger is only on the mole.
  for (double y : kYs) {
    for (double x : kXs) Ellipse(cr, x, y, 20.0, 6.0, {0.30, 0.20, 0.12, 1.0});
  }
  help::Mole(cr, 98.0, 44.0, 1.3);
  detail::GirlHead(cr, 158.0, 84.0, 1.3);
  Forbid(cr, 174.0, 72.0);
  detail::Tap(cr, 108.0, 38.0);
}

// GAMEID 20: stop the water at the line.
inline void Water(cairo_t* cr) {
  Sky(cr, W, H, {0.92, 0.96, 1.0, 1.0}, {0.80, 0.88, 0.95, 1.0});
  Box(cr, 70.0, 0.0, 40.0, 10.0, palette::kGrey, 3.0);
  // The stream runs on to 62, 4 pixels below the water's surface at 58, so no gap shows between
  // them.
  Stroke(cr, {{92.0, 10.0}, {92.0, 62.0}}, 4.0, {0.35, 0.65, 0.95, 1.0});
  Polygon(cr, {{70.0, 58.0}, {126.0, 58.0}, {122.0, 102.0}, {74.0, 102.0}}, {0.35, 0.65, 0.95, 0.9}, 0.0);
  // The glass is painted after the water with an opacity of 0.25, which lets the water show
  // through. The surface at 58 is still 12 pixels short of the red line at 46.
  Polygon(cr, {{66.0, 26.0}, {130.0, 26.0}, {124.0, 104.0}, {72.0, 104.0}}, {1.0, 1.0, 1.0, 0.25});
  Stroke(cr, {{66.0, 46.0}, {130.0, 46.0}}, 2.5, palette::kRed);
  Polygon(cr, {{132.0, 46.0}, {140.0, 41.0}, {140.0, 51.0}}, palette::kRed, kOutlineThin);
  MotionArrow(cr, {{48.0, 72.0}, {48.0, 48.0}}, palette::kBlue);
  detail::Tap(cr, 166.0, 70.0);
}

// GAMEID 21: shoot every enemy in the row; spare the hostage.
inline void Sniper(cairo_t* cr) {
  Sky(cr, W, H, {0.80, 0.76, 0.70, 1.0}, {0.66, 0.62, 0.56, 1.0});
  detail::Robber(cr, 42.0, 96.0, 1.6);
  PersonArmsUp(cr, 98.0, 96.0, 1.6, palette::kPink, palette::kYellow);
  Forbid(cr, 114.0, 46.0);
  detail::Robber(cr, 154.0, 96.0, 1.6);
  cairo_new_path(cr);
  // The scope is centred on x = 42, the first robber's position, and each hair reaches 30 pixels
  // from the middle, 6 beyond the ring. The path is reset first so that no stray line is joined to
  // the circle.
  cairo_arc(cr, 42.0, 56.0, 24.0, 0.0, 2.0 * kPi);
  cairo_set_line_width(cr, 4.0);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  Stroke(cr, {{12.0, 56.0}, {72.0, 56.0}}, 1.5, kWarn);
  Stroke(cr, {{42.0, 26.0}, {42.0, 86.0}}, 1.5, kWarn);
  detail::Tap(cr, 176.0, 30.0);
}

// GAMEID 22: turn round to dodge the falling bombs.
inline void BombDodge(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 92.0, detail::kGrass);
  Bomb(cr, 78.0, 24.0, 10.0);
  Bomb(cr, 140.0, 46.0, 10.0);
  MotionArrow(cr, {{78.0, 40.0}, {78.0, 60.0}}, palette::kRed);
  Person(cr, 98.0, 92.0, 1.5, palette::kBlue);
  MotionArrow(cr, {{116.0, 66.0}, {136.0, 66.0}}, palette::kOrange);
  MotionArrow(cr, {{80.0, 66.0}, {60.0, 66.0}}, palette::kOrange);
  detail::Tap(cr, 176.0, 36.0);
}

// GAMEID 23: launch the car, then brake inside a free space.
inline void Parking(cairo_t* cr) {
  Sky(cr, W, H, detail::kRoad, detail::kRoad);
  Box(cr, -2.0, -2.0, W + 4.0, 8.0, palette::kGrey);
  constexpr double kSpace = W / 5.0;
  // Five bays need four dividers, each 3 pixels wide and shifted by 1.5 to straddle its boundary.
  for (int i = 1; i < 5; ++i) Box(cr, i * kSpace - 1.5, 6.0, 3.0, 36.0, palette::kWhite, 0.0, 0.0);
  // Counting bays from 0, cars stand in 1 and 3, so bay 2 is free. The arrow and the player's 20
  // pixel wide car are both centred on 2.5 bays, the middle of that gap.
  CarTop(cr, kSpace * 1.0 + 10.0, 8.0, 20.0, 32.0, palette::kBlue);
  CarTop(cr, kSpace * 3.0 + 10.0, 8.0, 20.0, 32.0, palette::kGreen);
  MotionArrow(cr, {{kSpace * 2.5, 62.0}, {kSpace * 2.5, 28.0}}, palette::kYellow);
  Box(cr, 60.0, 96.0, 78.0, 10.0, palette::kYellow, 3.0);
  CarTop(cr, kSpace * 2.5 - 10.0, 64.0, 20.0, 32.0, palette::kRed);
  MotionArrow(cr, {{48.0, 100.0}, {26.0, 100.0}}, palette::kWhite);
  MotionArrow(cr, {{150.0, 100.0}, {172.0, 100.0}}, palette::kWhite);
  detail::Tap(cr, 172.0, 62.0);
}

// GAMEID 24: tap the dish with more bacteria.
inline void Bacteria(cairo_t* cr) {
  Sky(cr, W, H, {0.90, 0.95, 0.92, 1.0}, {0.80, 0.88, 0.85, 1.0});
  Circle(cr, 52.0, 52.0, 40.0, {0.85, 0.95, 1.0, 1.0});
  Circle(cr, 145.0, 52.0, 40.0, {0.85, 0.95, 1.0, 1.0});
  // The angle is taken from the position, for example 40 * 0.1 = 4 radians. The microbes look
  // scattered, yet every run draws the same picture without random numbers. This dish has three
  // and the other five, so the finger belongs on the right.
  for (Pt p : {Pt{40, 40}, Pt{64, 50}, Pt{46, 68}}) detail::Bacterium(cr, p.x, p.y, p.x * 0.1);
  for (Pt p : {Pt{128, 34}, Pt{156, 30}, Pt{168, 56}, Pt{134, 60}, Pt{150, 76}}) {
    detail::Bacterium(cr, p.x, p.y, p.y * 0.1);
  }
  detail::Tap(cr, 160.0, 64.0);
}

// GAMEID 25: shoot the robber at the door, never a customer.
inline void Bank(cairo_t* cr) {
  Sky(cr, W, H, {0.92, 0.88, 0.80, 1.0}, {0.84, 0.78, 0.68, 1.0});
  constexpr double kDoorW = 52.0;
  constexpr double kDoorXs[] = {12.0, 72.5, 133.0};
  // All three doorways are first drawn dark, as if open. The first is then covered by a wooden
  // door with a knob, while robber and customer stand in the other two.
  for (double x : kDoorXs) Box(cr, x, 14.0, kDoorW, 96.0, {0.30, 0.22, 0.18, 1.0}, 3.0);
  Box(cr, kDoorXs[0], 14.0, kDoorW, 96.0, detail::kWood, 3.0);
  Circle(cr, kDoorXs[0] + kDoorW - 9.0, 64.0, 3.0, palette::kYellow, kOutlineThin);
  detail::Robber(cr, kDoorXs[1] + kDoorW / 2.0, 106.0, 2.0);
  Person(cr, kDoorXs[2] + kDoorW / 2.0, 106.0, 2.0, palette::kGreen);
  Forbid(cr, kDoorXs[2] + kDoorW / 2.0 + 16.0, 40.0);
  detail::Tap(cr, kDoorXs[1] + kDoorW / 2.0 + 10.0, 88.0);
}

// GAMEID 26: move the catcher under every falling fish.
inline void FishCatch(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 98.0, detail::kSand);
  Fish(cr, 76.0, 18.0, 1.1, palette::kBlue);
  Fish(cr, 126.0, 44.0, 1.1, palette::kOrange, false);
  MotionArrow(cr, {{76.0, 30.0}, {84.0, 56.0}}, palette::kBlue);
  // The fish on the left falls towards the cat from x = 76, left of its middle at 98, and so the
  // finger presses the left button.
  detail::Cat(cr, 98.0, 82.0, 1.1);
  detail::SideButtons(cr, 74.0, 34.0, 30.0);
  detail::TapButton(cr, 4.0, 74.0, 34.0, 30.0);
}

// GAMEID 27: stop the power marker level with the hole.
inline void Golf(cairo_t* cr) {
  Sky(cr, W, H, {0.40, 0.75, 0.35, 1.0}, {0.32, 0.65, 0.28, 1.0});
  Box(cr, 10.0, 8.0, 16.0, 94.0, palette::kWhite, 4.0);
  Gradient(cr, 13.0, 11.0, 10.0, 88.0, palette::kRed, palette::kYellow);
  // The marker's tip, the guide line and the hole are all at y = 24; this shared height is what
  // tells the player where to stop. The three have to move together.
  Polygon(cr, {{28.0, 24.0}, {40.0, 17.0}, {40.0, 31.0}}, palette::kWhite);
  Stroke(cr, {{46.0, 24.0}, {130.0, 24.0}}, 1.5, {1.0, 1.0, 1.0, 0.7});
  Ellipse(cr, 140.0, 24.0, 10.0, 4.0, palette::kInk, 0.0);
  Stroke(cr, {{144.0, 24.0}, {144.0, 2.0}}, kOutline, palette::kInk);
  Polygon(cr, {{144.0, 2.0}, {160.0, 7.0}, {144.0, 12.0}}, palette::kRed, kOutlineThin);
  MotionArrow(cr, {{140.0, 88.0}, {140.0, 34.0}}, palette::kWhite);
  Circle(cr, 140.0, 96.0, 6.0, palette::kWhite);
  detail::Tap(cr, 80.0, 68.0);
}

// GAMEID 28: cut the carrot into the number of pieces asked for.
inline void Carrot(cairo_t* cr) {
  Sky(cr, W, H, {0.96, 0.92, 0.84, 1.0}, {0.90, 0.82, 0.70, 1.0});
  Box(cr, -2.0, 76.0, W + 4.0, H, detail::kWood);
  Polygon(cr, {{34.0, 56.0}, {20.0, 48.0}, {24.0, 62.0}}, palette::kGreen);
  Polygon(cr, {{34.0, 60.0}, {16.0, 64.0}, {26.0, 72.0}}, palette::kGreen);
  Polygon(cr, {{32.0, 52.0}, {176.0, 64.0}, {32.0, 76.0}}, palette::kOrange);
  // Two cuts make three pieces, matching the 3 in the circle; a different number needs one cut
  // fewer than its value.
  Stroke(cr, {{80.0, 50.0}, {80.0, 80.0}}, 2.0, palette::kInk);
  Stroke(cr, {{124.0, 54.0}, {124.0, 76.0}}, 2.0, palette::kInk);
  Polygon(cr, {{96.0, 12.0}, {116.0, 12.0}, {116.0, 42.0}, {106.0, 48.0}}, palette::kWhite);
  Box(cr, 96.0, 0.0, 20.0, 12.0, palette::kBrown, 3.0);
  MotionArrow(cr, {{124.0, 24.0}, {148.0, 24.0}}, palette::kBlue);
  MotionArrow(cr, {{88.0, 24.0}, {64.0, 24.0}}, palette::kBlue);
  Circle(cr, 24.0, 20.0, 16.0, palette::kWhite);
  Label(cr, "3", 8.0, 4.0, 32.0, 32.0, 20.0, palette::kRed);
  detail::Tap(cr, 168.0, 84.0);
}

// GAMEID 29: drop the stone on the enemy, not on the witch.
inline void Witch(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 96.0, detail::kGrass);
  // Cloud, rider, stone, arrow and enemy are lined up on x = 50 to show a straight drop, with the
  // witch well away at 132.
  Ellipse(cr, 50.0, 20.0, 20.0, 6.0, palette::kWhite);
  Person(cr, 50.0, 30.0, 1.0, palette::kOrange);
  Ellipse(cr, 50.0, 40.0, 7.0, 5.0, palette::kGrey);
  MotionArrow(cr, {{50.0, 48.0}, {50.0, 72.0}}, palette::kRed);
  Ellipse(cr, 50.0, 86.0, 15.0, 10.0, palette::kRed);
  Eye(cr, 45.0, 83.0, 2.0);
  Eye(cr, 55.0, 83.0, 2.0);
  Person(cr, 132.0, 96.0, 1.5, palette::kPurple, palette::kInk);
  Polygon(cr, {{120.0, 58.0}, {144.0, 58.0}, {134.0, 34.0}}, palette::kInk, kOutlineThin);
  Forbid(cr, 150.0, 50.0);
  detail::Tap(cr, 176.0, 40.0);
}

// GAMEID 30: walk to her while she stands close and faces you.
inline void Kiss(cairo_t* cr) {
  Sky(cr, W, H, {0.99, 0.85, 0.90, 1.0}, {1.0, 0.95, 0.96, 1.0});
  Ground(cr, W, H, 98.0, palette::kPink);
  Person(cr, 38.0, 98.0, 1.8, palette::kBlue);
  // Placed before the figure so that the hair falls behind her shoulders.
  Box(cr, 94.0, 56.0, 24.0, 30.0, palette::kBrown, 8.0, kOutlineThin);  // long hair
  Person(cr, 106.0, 98.0, 1.8, palette::kRed, palette::kBrown);
  Heart(cr, 72.0, 34.0, 1.3);
  MotionArrow(cr, {{54.0, 90.0}, {86.0, 90.0}}, palette::kRed);
  detail::Tap(cr, 166.0, 56.0);
}

// GAMEID 31: pop every bubble; keep away from the tacks.
inline void BubbleWrap(cairo_t* cr) {
  Sky(cr, W, H, {0.80, 0.92, 0.98, 1.0}, {0.70, 0.84, 0.95, 1.0});
  constexpr double kR = 13.0;
  for (int row = 0; row < 3; ++row) {
    // Even rows hold five bubbles from x = 28, odd rows four, shifted by half the 35 pixel pitch.
    // The third bubble of the middle row, at 45.5 + 70 = 115.5, is drawn already burst.
    const int count = (row % 2 == 0) ? 5 : 4;
    const double x0 = (row % 2 == 0) ? 28.0 : 28.0 + 17.5;
    for (int i = 0; i < count; ++i) {
      const double x = x0 + i * 35.0;
      const double y = 20.0 + row * 32.0;
      if (row == 1 && i == 2) {
        Burst(cr, x, y, kR * 0.8, {0.95, 0.98, 1.0, 1.0});
        continue;
      }
      Circle(cr, x, y, kR, {1.0, 1.0, 1.0, 0.75});
      Circle(cr, x - 4.0, y - 4.0, 3.0, palette::kWhite, 0.0);
    }
  }
  // A tack under the middle bubble of the bottom row.
  Circle(cr, 98.0, 84.0, 6.0, palette::kRed);
  // The tack's x and y come from the bubble loop: 28 + 2 * 35 = 98 and 20 + 2 * 32 = 84. They have
  // to be worked out again if the spacing changes.
  Stroke(cr, {{98.0, 90.0}, {98.0, 98.0}}, kOutline, palette::kInk);
  Forbid(cr, 110.0, 74.0, 6.0);
  detail::Tap(cr, 63.0, 52.0);
}

// GAMEID 32: throw the paper ball into the can, minding the wind.
inline void TrashCan(cairo_t* cr) {
  Sky(cr, W, H, {0.88, 0.92, 0.96, 1.0}, {0.78, 0.84, 0.90, 1.0});
  Polygon(cr, {{82.0, 10.0}, {116.0, 10.0}, {112.0, 40.0}, {86.0, 40.0}}, palette::kGrey);
  Ellipse(cr, 99.0, 10.0, 17.0, 4.0, palette::kDarkGrey);
  Stroke(cr, {{92.0, 16.0}, {93.0, 36.0}}, kOutlineThin, palette::kInk);
  Stroke(cr, {{106.0, 16.0}, {105.0, 36.0}}, kOutlineThin, palette::kInk);
  Arrow(cr, {12.0, 12.0}, {46.0, 12.0}, 5.0, palette::kSky);
  // The wind arrow points right, so the throw starts off to the left, out to x = 70, and drifts
  // back to the can.
  MotionArrow(cr, {{99.0, 86.0}, {70.0, 60.0}, {84.0, 30.0}, {96.0, 22.0}}, palette::kOrange);
  Stroke(cr, {{99.0, 90.0}, {118.0, 58.0}}, 3.0, palette::kWhite);
  Circle(cr, 99.0, 96.0, 8.0, palette::kWhite);
  Stroke(cr, {{95.0, 93.0}, {100.0, 97.0}, {103.0, 92.0}}, kOutlineThin, palette::kGrey);
  detail::Tap(cr, 166.0, 76.0);
}

// GAMEID 33: tap the sign that completes the equation.
inline void Sign(cairo_t* cr) {
  Sky(cr, W, H, palette::kPaper, {0.95, 0.90, 0.78, 1.0});
  Box(cr, 22.0, 6.0, 153.0, 34.0, palette::kWhite, 6.0);
  Label(cr, "6 ? 2 = 12", 22.0, 6.0, 153.0, 34.0, 22.0);
  // Entry 2, the multiplication sign, makes 6 ? 2 equal 12. The finger uses that index in 8 + 2 *
  // 46 = 100, so reordering the signs means changing it too.
  const char* signs[] = {"+", "\u2212", "\u00D7", "\u00F7"};
  for (int i = 0; i < 4; ++i) {
    ArtButton(cr, 8.0 + i * 46.0, 56.0, 44.0, 36.0, signs[i], palette::kPurple, 20.0);
  }
  detail::TapButton(cr, 8.0 + 2.0 * 46.0, 56.0, 44.0, 36.0);
}

// GAMEID 34: drop the parcel on the island (and bombs into the sea).
inline void Supply(cairo_t* cr) {
  detail::DaySky(cr);
  Box(cr, -2.0, 84.0, W + 4.0, 30.0, detail::kSea);
  Ellipse(cr, 136.0, 88.0, 30.0, 8.0, detail::kSand);
  Stroke(cr, {{140.0, 86.0}, {144.0, 66.0}}, 3.0, palette::kBrown);
  Ellipse(cr, 144.0, 64.0, 10.0, 4.0, palette::kGreen, kOutlineThin);
  Box(cr, 30.0, 12.0, 48.0, 12.0, palette::kWhite, 6.0);
  Polygon(cr, {{46.0, 18.0}, {58.0, 4.0}, {64.0, 18.0}}, palette::kRed, kOutlineThin);
  Polygon(cr, {{30.0, 16.0}, {26.0, 6.0}, {36.0, 14.0}}, palette::kRed, kOutlineThin);
  MotionArrow(cr, {{84.0, 18.0}, {100.0, 18.0}}, palette::kBlue);
  cairo_new_path(cr);
  // From pi to 2 pi is the upper half of the circle, and closing the path gives the canopy its
  // flat lower edge. The cords start at its ends, 110 - 12 and 110 + 12, and the crate is painted
  // last over their lower tips.
  cairo_arc(cr, 110.0, 48.0, 12.0, kPi, 2.0 * kPi);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kOrange, kOutline);
  Stroke(cr, {{98.0, 48.0}, {107.0, 58.0}}, kOutlineThin, palette::kInk);
  Stroke(cr, {{122.0, 48.0}, {113.0, 58.0}}, kOutlineThin, palette::kInk);
  Box(cr, 104.0, 57.0, 12.0, 10.0, detail::kWood, 1.5);
  MotionArrow(cr, {{120.0, 68.0}, {130.0, 80.0}}, palette::kBlue);
  detail::Tap(cr, 36.0, 62.0);
}

// GAMEID 35: pick the line that climbs to the treasure.
inline void Ladder(cairo_t* cr) {
  Sky(cr, W, H, {0.96, 0.90, 0.78, 1.0}, {0.92, 0.84, 0.68, 1.0});
  constexpr double kXs[] = {50.0, 98.0, 146.0};
  constexpr double kTop = 30.0, kBottom = 76.0;
  // The path from the first line: up, across at 64, up, across at 44, up to the treasure.
  Stroke(cr,
         {{kXs[0], kBottom}, {kXs[0], 64.0}, {kXs[1], 64.0}, {kXs[1], 44.0}, {kXs[2], 44.0},
          {kXs[2], kTop}},
         7.0, palette::kYellow);
  // The black lines, 3 pixels wide, go over the 7 pixel yellow path and leave 2 pixels of it
  // glowing on each side. The rungs at 64 and 44 repeat the heights used in the path, so both must
  // change together.
  for (double x : kXs) Stroke(cr, {{x, kTop}, {x, kBottom}}, 3.0, palette::kInk);
  Stroke(cr, {{kXs[0], 64.0}, {kXs[1], 64.0}}, 3.0, palette::kInk);
  Stroke(cr, {{kXs[1], 44.0}, {kXs[2], 44.0}}, 3.0, palette::kInk);
  Skull(cr, kXs[0], 15.0, 1.1);
  Skull(cr, kXs[1], 15.0, 1.1);
  Box(cr, kXs[2] - 12.0, 8.0, 24.0, 17.0, palette::kBrown, 3.0);
  Box(cr, kXs[2] - 12.0, 8.0, 24.0, 6.0, palette::kYellow, 2.0, kOutlineThin);
  for (int i = 0; i < 3; ++i) {
    ArtButton(cr, kXs[i] - 20.0, 80.0, 40.0, 26.0, detail::kUp, palette::kTeal, 12.0);
  }
  detail::TapButton(cr, kXs[0] - 20.0, 80.0, 40.0, 26.0);
}

// GAMEID 36: pump the balloon until it bursts, resetting the valve before it blows.
inline void Balloon(cairo_t* cr) {
  Sky(cr, W, H, {0.90, 0.96, 0.90, 1.0}, {0.80, 0.90, 0.82, 1.0});
  Circle(cr, 62.0, 32.0, 26.0, palette::kRed);
  Circle(cr, 52.0, 22.0, 6.0, {1.0, 1.0, 1.0, 0.5}, 0.0);
  Polygon(cr, {{58.0, 58.0}, {66.0, 58.0}, {62.0, 62.0}}, palette::kRed, kOutlineThin);
  Box(cr, 48.0, 64.0, 28.0, 40.0, palette::kBlue, 4.0);
  Box(cr, 40.0, 96.0, 44.0, 10.0, palette::kDarkGrey, 3.0);
  cairo_new_path(cr);
  // Starting at the dial's centre makes the arc add a straight edge from there, and closing the
  // path adds the other, which gives a wedge. The three wedges divide the upper half circle almost
  // equally into green, yellow and red.
  cairo_move_to(cr, 150.0, 64.0);
  cairo_arc(cr, 150.0, 64.0, 26.0, kPi, kPi * 1.33);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kGreen, kOutlineThin);
  cairo_new_path(cr);
  cairo_move_to(cr, 150.0, 64.0);
  cairo_arc(cr, 150.0, 64.0, 26.0, kPi * 1.33, kPi * 1.67);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kYellow, kOutlineThin);
  cairo_new_path(cr);
  cairo_move_to(cr, 150.0, 64.0);
  cairo_arc(cr, 150.0, 64.0, 26.0, kPi * 1.67, 2.0 * kPi);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kRed, kOutlineThin);
  // The needle leans about 48 degrees above the right-hand horizontal, which is inside the red
  // wedge, and stays shorter than the 26 pixel radius. The valve body is drawn next and covers its
  // pivot.
  Stroke(cr, {{150.0, 64.0}, {166.0, 46.0}}, 3.0, palette::kInk);
  Box(cr, 136.0, 64.0, 28.0, 12.0, palette::kGrey, 3.0);
  // Rings without a finger mark the valve as a second place to tap; the finger itself is on the
  // pump.
  TapRings(cr, 164.0, 74.0);
  detail::Tap(cr, 68.0, 86.0);
}

// GAMEID 37: add the coins up and tap the total.
inline void CoinCount(cairo_t* cr) {
  Sky(cr, W, H, {0.92, 0.88, 0.96, 1.0}, {0.86, 0.80, 0.92, 1.0});
  help::Coin(cr, 50.0, 26.0, 18.0, "100");
  help::Coin(cr, 98.0, 34.0, 15.0, "50");
  help::Coin(cr, 146.0, 24.0, 13.0, "10");
  // The coins add up to 100 + 50 + 10 = 160, the first entry, so the finger is on the first
  // button.
  const char* totals[] = {"160", "150", "110", "210"};
  for (int i = 0; i < 4; ++i) {
    ArtButton(cr, 4.0 + i * 48.0, 64.0, 46.0, 36.0, totals[i], palette::kTeal, 14.0);
  }
  detail::TapButton(cr, 4.0, 64.0, 46.0, 36.0);
}

// GAMEID 38: punch when his guard comes down.
inline void Boxing(cairo_t* cr) {
  Sky(cr, W, H, {0.30, 0.28, 0.40, 1.0}, {0.55, 0.45, 0.55, 1.0});
  Box(cr, 74.0, 54.0, 48.0, 60.0, palette::kGreen, 12.0);
  Circle(cr, 98.0, 36.0, 18.0, kSkin);
  Eye(cr, 92.0, 34.0, 2.2);
  Eye(cr, 104.0, 34.0, 2.2);
  Stroke(cr, {{92.0, 45.0}, {104.0, 45.0}}, kOutline, palette::kInk);
  // The gloves hang at 84, well below the face centred on 36, with an arrow pointing down to them:
  // the guard is open, and the longer arrow leads from the red glove to the face.
  Circle(cr, 72.0, 84.0, 11.0, palette::kBlue);
  Circle(cr, 124.0, 84.0, 11.0, palette::kBlue);
  MotionArrow(cr, {{72.0, 66.0}, {72.0, 76.0}}, palette::kYellow);
  Circle(cr, 42.0, 94.0, 18.0, palette::kRed);
  MotionArrow(cr, {{56.0, 74.0}, {80.0, 44.0}}, palette::kYellow);
  detail::Tap(cr, 168.0, 70.0);
}

// GAMEID 39: stand under a gap before the roof comes down.
inline void Roof(cairo_t* cr) {
  detail::DaySky(cr);
  constexpr double kLane = W / 8.0;
  for (int i = 0; i < 8; ++i) {
    const bool gap = (i == 5);
    // The block over the gap is drawn 20 pixels higher, its lower edge at 14 while the others
    // reach 34, so it reads as an opening in the roof. The person starts in lane 4 and the arrow
    // ends in the middle of lane 5.
    Box(cr, i * kLane, gap ? -6.0 : 14.0, kLane, 20.0, palette::kBrown, 2.0);
  }
  MotionArrow(cr, {{kLane * 1.5, 40.0}, {kLane * 1.5, 58.0}}, palette::kRed);
  MotionArrow(cr, {{kLane * 6.5, 40.0}, {kLane * 6.5, 58.0}}, palette::kRed);
  Ground(cr, W, H, 96.0, detail::kGrass);
  Person(cr, kLane * 4.5, 96.0, 1.3, palette::kBlue);
  MotionArrow(cr, {{kLane * 4.5 + 12.0, 72.0}, {kLane * 5.5, 72.0}}, palette::kOrange);
  detail::SideButtons(cr, 76.0, 34.0, 28.0);
  detail::TapButton(cr, W - 38.0, 76.0, 34.0, 28.0);
}

// GAMEID 40: blow up the meteorites before they reach the earth; leave the men.
inline void Earth(cairo_t* cr) {
  Sky(cr, W, H, {0.05, 0.05, 0.18, 1.0}, {0.12, 0.12, 0.30, 1.0});
  for (Pt s : {Pt{14, 60}, Pt{70, 12}, Pt{120, 96}, Pt{186, 60}, Pt{150, 8}}) {
    Circle(cr, s.x, s.y, 1.3, palette::kWhite, 0.0);
  }
  Circle(cr, 98.0, 56.0, 24.0, palette::kBlue);
  Ellipse(cr, 90.0, 48.0, 9.0, 6.0, palette::kGreen, kOutlineThin);
  Ellipse(cr, 108.0, 64.0, 8.0, 5.0, palette::kGreen, kOutlineThin);
  // The tail goes first so that the rock covers its inner end.
  Stroke(cr, {{40.0, 14.0}, {28.0, 4.0}}, 6.0, palette::kOrange);
  Meteor(cr, 42.0, 16.0, 10.0);
  MotionArrow(cr, {{52.0, 26.0}, {66.0, 38.0}}, palette::kYellow);
  Stroke(cr, {{168.0, 28.0}, {184.0, 20.0}}, 6.0, palette::kOrange);
  Meteor(cr, 166.0, 30.0, 11.0);
  Person(cr, 40.0, 100.0, 1.0, palette::kWhite);
  Forbid(cr, 52.0, 70.0, 6.0);
  detail::Tap(cr, 174.0, 38.0);
}

// GAMEID 41: find the shape that is the same one, turned.
inline void Shape(cairo_t* cr) {
  Sky(cr, W, H, palette::kPaper, {0.95, 0.90, 0.78, 1.0});
  constexpr detail::Cell kL[] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}};
  constexpr detail::Cell kT[] = {{0, 1}, {1, 1}, {2, 1}, {1, 2}};
  detail::Polyomino(cr, 98.0, 22.0, 8.0, kL, 4, 0, false, palette::kOrange);
  struct Choice {
    const detail::Cell* cells;
    int turns;
    bool mirrored;
  };
  // Only entry 2 is the sample merely turned. Entries 0 and 3 are mirrored, which no turn can undo
  // for this piece, and entry 1 is another piece. The finger is on button 2, so the order here
  // matters.
  const Choice choices[] = {{kL, 0, true}, {kT, 1, false}, {kL, 1, false}, {kL, 2, true}};
  for (int i = 0; i < 4; ++i) {
    const double x = 6.0 + i * 47.0;
    ArtButton(cr, x, 48.0, 45.0, 54.0, "", palette::kWhite);
    detail::Polyomino(cr, x + 21.0, 73.0, 7.0, choices[i].cells, 4, choices[i].turns,
                      choices[i].mirrored, palette::kOrange);
  }
  detail::TapButton(cr, 6.0 + 2.0 * 47.0, 48.0, 45.0, 54.0);
}

// GAMEID 42: cut down the enemies from both sides; spare the princess.
inline void Swordman(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 74.0, detail::kGrass);
  Stroke(cr, {{104.0, 56.0}, {122.0, 30.0}}, 5.0, palette::kInk);
  Stroke(cr, {{104.0, 56.0}, {122.0, 30.0}}, 3.0, detail::kSteel);
  Person(cr, 98.0, 74.0, 1.4, palette::kBlue, palette::kInk);
  detail::Robber(cr, 38.0, 74.0, 1.2);
  MotionArrow(cr, {{52.0, 50.0}, {72.0, 50.0}}, palette::kRed);
  detail::Princess(cr, 162.0, 74.0, 1.1);
  Forbid(cr, 178.0, 38.0);
  // The robber comes from the left and the princess stands on the right, so the finger belongs on
  // the left button.
  ArtButton(cr, 6.0, 80.0, 76.0, 26.0, detail::kLeft, palette::kOrange, 13.0);
  ArtButton(cr, W - 82.0, 80.0, 76.0, 26.0, detail::kRight, palette::kOrange, 13.0);
  detail::TapButton(cr, 6.0, 80.0, 76.0, 26.0);
}

// GAMEID 43: punch every apple thrown at you; let the spiked balls fall.
inline void Sandbag(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 100.0, detail::kGrass);
  Box(cr, -6.0, 50.0, 22.0, 14.0, kSkin, 6.0);
  MotionArrow(cr, {{18.0, 50.0}, {60.0, 14.0}, {110.0, 16.0}, {140.0, 44.0}}, palette::kOrange);
  Apple(cr, 96.0, 20.0, 9.0);
  SpikeBall(cr, 48.0, 80.0, 7.0);
  Forbid(cr, 62.0, 68.0, 6.0);
  Person(cr, 166.0, 100.0, 1.7, palette::kRed);
  Circle(cr, 150.0, 62.0, 8.0, palette::kRed);
  detail::Tap(cr, 104.0, 74.0);
}

// GAMEID 44: count the people walking by.
inline void Census(cairo_t* cr) {
  Sky(cr, W, H, {0.90, 0.90, 0.86, 1.0}, {0.82, 0.82, 0.78, 1.0});
  for (double y : {24.0, 46.0, 68.0}) Stroke(cr, {{0.0, y}, {W, y}}, 1.0, palette::kGrey);
  // Five people are drawn, each standing 2 pixels above one of the lines, so the right answer is
  // "5", the second button at 6 + 63 = 69. Adding a person means revising the answer and the
  // finger.
  Person(cr, 30.0, 22.0, 0.65, palette::kRed);
  Person(cr, 120.0, 22.0, 0.65, palette::kBlue);
  Person(cr, 76.0, 44.0, 0.65, palette::kGreen);
  Person(cr, 160.0, 66.0, 0.65, palette::kOrange);
  Person(cr, 50.0, 66.0, 0.65, palette::kPurple);
  MotionArrow(cr, {{134.0, 14.0}, {150.0, 14.0}}, palette::kDarkGrey);
  MotionArrow(cr, {{62.0, 36.0}, {46.0, 36.0}}, palette::kDarkGrey);
  const char* counts[] = {"4", "5", "6"};
  for (int i = 0; i < 3; ++i) {
    ArtButton(cr, 6.0 + i * 63.0, 74.0, 60.0, 32.0, counts[i], palette::kTeal, 16.0);
  }
  detail::TapButton(cr, 69.0, 74.0, 60.0, 32.0);
}

// GAMEID 45: steer the ship clear of the saucers' beams.
inline void SpaceWar(cairo_t* cr) {
  Sky(cr, W, H, {0.02, 0.02, 0.10, 1.0}, {0.10, 0.08, 0.25, 1.0});
  for (Pt s : {Pt{12, 40}, Pt{70, 50}, Pt{140, 60}, Pt{186, 36}, Pt{110, 6}}) {
    Circle(cr, s.x, s.y, 1.3, palette::kWhite, 0.0);
  }
  Ufo(cr, 40.0, 14.0, 0.9);
  Ufo(cr, 100.0, 20.0, 0.9);
  Ufo(cr, 160.0, 14.0, 0.9);
  // The beam is four dashes, starting at 32, 42, 52 and 62, centred on the middle saucer's x =
  // 100. The ship at 62 is moving left, away from it, and the finger is on the left button.
  for (double y = 32.0; y < 66.0; y += 10.0) Box(cr, 98.5, y, 3.0, 6.0, palette::kRed, 1.0, 0.0);
  Polygon(cr, {{62.0, 60.0}, {72.0, 78.0}, {52.0, 78.0}}, palette::kTeal);
  MotionArrow(cr, {{48.0, 70.0}, {32.0, 70.0}}, palette::kYellow);
  ArtButton(cr, 6.0, 80.0, 60.0, 26.0, detail::kLeft, palette::kOrange, 13.0);
  ArtButton(cr, 68.5, 80.0, 60.0, 26.0, "\u25CF", palette::kRed, 13.0);
  ArtButton(cr, 131.0, 80.0, 60.0, 26.0, detail::kRight, palette::kOrange, 13.0);
  detail::TapButton(cr, 6.0, 80.0, 60.0, 26.0);
}

// GAMEID 46: keep the submarine up and clear of the mines.
inline void Submarine(cairo_t* cr) {
  Sky(cr, W, H, {0.25, 0.60, 0.88, 1.0}, {0.08, 0.30, 0.60, 1.0});
  Box(cr, -2.0, 98.0, W + 4.0, 20.0, detail::kSand);
  Ellipse(cr, 70.0, 60.0, 24.0, 11.0, palette::kYellow);
  Box(cr, 62.0, 42.0, 14.0, 10.0, palette::kYellow, 3.0);
  Circle(cr, 80.0, 58.0, 4.0, palette::kSky, kOutlineThin);
  Circle(cr, 66.0, 58.0, 4.0, palette::kSky, kOutlineThin);
  Arrow(cr, {40.0, 64.0}, {40.0, 36.0}, 5.0, palette::kWhite);
  SpikeBall(cr, 150.0, 36.0, 8.0);
  SpikeBall(cr, 128.0, 80.0, 8.0);
  MotionArrow(cr, {{134.0, 36.0}, {114.0, 36.0}}, palette::kWhite);
  detail::Tap(cr, 176.0, 64.0);
}

// GAMEID 47: answer each raised hand with the matching button.
inline void Flag(cairo_t* cr) {
  Sky(cr, W, H, {0.99, 0.90, 0.70, 1.0}, {0.98, 0.82, 0.60, 1.0});
  // The hand on our right goes up with its pompom; the other stays down.
  PersonRightArmUp(cr, 98.0, 70.0, 1.6, palette::kRed, palette::kYellow);
  // The bigger burst is at the raised hand. It is on the viewer's right and the finger is on the
  // right-hand button, so sides are meant as seen on the screen, not from the figure's own point
  // of view.
  Burst(cr, 114.0, 26.0, 9.0, palette::kYellow);
  Burst(cr, 84.0, 58.0, 7.0, palette::kYellow);
  ArtButton(cr, 6.0, 78.0, 60.0, 28.0, detail::kLeft, palette::kBlue, 13.0);
  ArtButton(cr, 68.5, 78.0, 60.0, 28.0, "\u25C0 \u25B6", palette::kBlue, 13.0);
  ArtButton(cr, 131.0, 78.0, 60.0, 28.0, detail::kRight, palette::kBlue, 13.0);
  detail::TapButton(cr, 131.0, 78.0, 60.0, 28.0);
}

// GAMEID 48: stab the beans and tomatoes with the fork; never a bomb.
inline void Fork(cairo_t* cr) {
  Sky(cr, W, H, {0.96, 0.93, 0.86, 1.0}, {0.92, 0.88, 0.80, 1.0});
  Box(cr, -2.0, 80.0, W + 4.0, 40.0, detail::kWood);
  Box(cr, 80.0, -4.0, 10.0, 30.0, detail::kSteel, 3.0);
  Box(cr, 72.0, 24.0, 26.0, 8.0, detail::kSteel, 3.0);
  // The last tine spans 93 to 98 and ends flush with the crossbar, which runs from 72 to 98. Tines
  // start 2 pixels inside the bar so that no gap shows.
  for (int i = 0; i < 4; ++i) Box(cr, 72.0 + i * 7.0, 30.0, 5.0, 16.0, detail::kSteel, 2.0, kOutlineThin * 1.5);
  MotionArrow(cr, {{85.0, 52.0}, {85.0, 70.0}}, palette::kRed);
  MotionArrow(cr, {{104.0, 20.0}, {124.0, 20.0}}, palette::kBlue);
  Ellipse(cr, 40.0, 84.0, 7.0, 4.5, palette::kGreen);
  Ellipse(cr, 86.0, 84.0, 7.0, 4.5, palette::kGreen);
  Circle(cr, 118.0, 80.0, 8.0, detail::kTomato);
  Bomb(cr, 158.0, 84.0, 9.0);
  Forbid(cr, 172.0, 70.0);
  detail::Tap(cr, 172.0, 34.0);
}

// GAMEID 49: throw the sign that beats the opponent's.
inline void Scissor(cairo_t* cr) {
  Sky(cr, W, H, {0.96, 0.90, 0.96, 1.0}, {0.90, 0.82, 0.92, 1.0});
  Circle(cr, 52.0, 50.0, 32.0, {0.98, 0.75, 0.75, 1.0});
  HandSign(cr, 52.0, 54.0, 1.5, 0);
  Label(cr, "VS", 82.0, 36.0, 34.0, 28.0, 16.0, palette::kRed);
  Circle(cr, 146.0, 50.0, 32.0, {0.75, 0.85, 0.98, 1.0});
  HandSign(cr, 146.0, 62.0, 1.3, 2);
  cairo_new_path(cr);
  // A short arc outside the right-hand disc, 38 pixels from its centre against the disc's 32,
  // which together with the tick singles out that sign as the winning one.
  cairo_arc(cr, 146.0, 50.0, 38.0, -0.6, 0.6);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, palette::kBlue);
  cairo_stroke(cr);
  Tick(cr, 178.0, 18.0, 8.0);
  detail::Tap(cr, 120.0, 92.0);
}

// GAMEID 50: clear the grid in matching pairs.
inline void SameCard(cairo_t* cr) {
  Sky(cr, W, H, {0.30, 0.55, 0.40, 1.0}, {0.22, 0.45, 0.32, 1.0});
  constexpr double kCardW = 40.0, kCardH = 46.0, kGap = 6.0;
  constexpr double kX0 = (W - 4.0 * kCardW - 3.0 * kGap) / 2.0;
  // Picture per card: 0 heart, 1 star, 2 circle, 3 triangle.
  constexpr int kPictures[2][4] = {{0, 1, 2, 1}, {3, 2, 0, 3}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 4; ++c) {
      const double x = kX0 + c * (kCardW + kGap);
      const double y = 6.0 + r * (kCardH + 6.0);
      const bool picked = kPictures[r][c] == 0;
      Box(cr, x, y, kCardW, kCardH, picked ? palette::kYellow : palette::kWhite, 5.0);
      const double cx = x + kCardW / 2.0, cy = y + kCardH / 2.0;
      switch (kPictures[r][c]) {
        case 0: Heart(cr, cx, cy, 1.4); break;
        case 1: Burst(cr, cx, cy, 12.0, palette::kOrange); break;
        case 2: Circle(cr, cx, cy, 9.0, palette::kBlue); break;
        default: Polygon(cr, {{cx, cy - 10.0}, {cx + 10.0, cy + 8.0}, {cx - 10.0, cy + 8.0}}, palette::kGreen); break;
      }
    }
  }
  detail::TapButton(cr, kX0 + 2.0 * (kCardW + kGap), 6.0 + kCardH + 6.0, kCardW, kCardH);
}

// GAMEID 51: drop the head that matches the body under the tube.
inline void RobotFactory(cairo_t* cr) {
  Sky(cr, W, H, {0.88, 0.88, 0.92, 1.0}, {0.78, 0.78, 0.84, 1.0});
  Box(cr, 108.0, -4.0, 24.0, 24.0, palette::kGrey, 3.0);
  detail::RobotHead(cr, 120.0, 32.0, palette::kBlue);
  MotionArrow(cr, {{140.0, 26.0}, {140.0, 44.0}}, palette::kRed);
  Box(cr, -4.0, 64.0, W + 8.0, 10.0, palette::kDarkGrey, 3.0);
  for (double x = 10.0; x < W; x += 24.0) Circle(cr, x, 69.0, 2.5, palette::kGrey, kOutlineThin);
  detail::RobotBody(cr, 56.0, 64.0, palette::kRed);
  detail::RobotBody(cr, 120.0, 64.0, palette::kBlue);
  MotionArrow(cr, {{16.0, 50.0}, {34.0, 50.0}}, palette::kDarkGrey);
  ArtButton(cr, 6.0, 80.0, 60.0, 26.0, "", palette::kRed);
  ArtButton(cr, 68.5, 80.0, 60.0, 26.0, "", palette::kGreen);
  ArtButton(cr, 131.0, 80.0, 60.0, 26.0, "", palette::kBlue);
  detail::TapButton(cr, 131.0, 80.0, 60.0, 26.0);
}

// GAMEID 52: swap the strips back into the right picture.
inline void Jigsaw(cairo_t* cr) {
  Sky(cr, W, H, {0.94, 0.90, 0.84, 1.0}, {0.88, 0.82, 0.74, 1.0});
  constexpr double kX = 44.0, kY = 6.0, kW = 100.0, kStrip = 19.0;
  constexpr int kOrder[5] = {0, 3, 2, 1, 4};  // strips 1 and 3 shown swapped
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    // The clip is set before the shift, so the window stays on slot i while the picture slides
    // behind it. The restore at the end of each pass is essential: clips only ever shrink, and two
    // different slots share no area.
    cairo_rectangle(cr, kX, kY + i * kStrip, kW, kStrip);
    cairo_clip(cr);
    // Moves the wanted strip into the slot: slot 1 shows strip 3, so the picture goes up by 2 * 19
    // = 38 pixels. Slots with their own strip get a shift of 0.
    cairo_translate(cr, 0.0, (i - kOrder[i]) * kStrip);
    detail::JigsawPicture(cr, kX, kY, kW, 5.0 * kStrip);
    cairo_restore(cr);
    // The fill is fully transparent, so only the outline is added. The two calls after the loop
    // use the same idea with a 3 pixel line to stress the swapped slots 1 and 3.
    Box(cr, kX, kY + i * kStrip, kW, kStrip, {0, 0, 0, 0}, 0.0, kOutlineThin);
  }
  Box(cr, kX, kY + kStrip, kW, kStrip, {0, 0, 0, 0}, 0.0, 3.0);
  Box(cr, kX, kY + 3.0 * kStrip, kW, kStrip, {0, 0, 0, 0}, 0.0, 3.0);
  MotionArrow(cr, {{kX + kW + 8.0, kY + 1.5 * kStrip}, {kX + kW + 20.0, kY + 2.5 * kStrip}, {kX + kW + 8.0, kY + 3.5 * kStrip}}, palette::kRed);
  MotionArrow(cr, {{kX - 8.0, kY + 3.5 * kStrip}, {kX - 20.0, kY + 2.5 * kStrip}, {kX - 8.0, kY + 1.5 * kStrip}}, palette::kRed);
  detail::Tap(cr, kX + kW - 20.0, kY + 3.5 * kStrip);
}

// GAMEID 53: hop the rabbit across the road between the cars.
inline void Rabbit(cairo_t* cr) {
  Sky(cr, W, H, detail::kGrass, detail::kGrass);
  Box(cr, -2.0, 8.0, W + 4.0, 50.0, detail::kRoad);
  for (double y : {24.5, 41.0}) {
    // The two dashed lines separate three lanes, each with one car, and the rabbit waits just
    // below the road's lower edge at 58.
    for (double x = 4.0; x < W; x += 24.0) Box(cr, x, y, 12.0, 2.0, palette::kWhite, 0.0, 0.0);
  }
  CarSide(cr, 40.0, 22.0, 34.0, palette::kRed, true);
  CarSide(cr, 150.0, 39.0, 34.0, palette::kBlue, false);
  CarSide(cr, 90.0, 56.0, 34.0, palette::kYellow, true);
  // The rabbit: body, head and two long ears.
  Ellipse(cr, 92.0, 62.0, 2.8, 8.0, palette::kWhite, kOutlineThin * 1.5);
  Ellipse(cr, 104.0, 62.0, 2.8, 8.0, palette::kWhite, kOutlineThin * 1.5);
  // Body and head come after the ears and cover their lower ends.
  Ellipse(cr, 98.0, 80.0, 9.0, 7.0, palette::kWhite);
  Circle(cr, 98.0, 71.0, 7.0, palette::kWhite);
  Eye(cr, 95.0, 70.0, 1.3);
  Eye(cr, 101.0, 70.0, 1.3);
  Arrow(cr, {118.0, 78.0}, {118.0, 60.0}, 4.0, palette::kYellow);
  ArtButton(cr, 6.0, 86.0, 56.0, 22.0, detail::kLeft, palette::kOrange, 12.0);
  ArtButton(cr, 70.5, 86.0, 56.0, 22.0, detail::kUp, palette::kOrange, 12.0);
  ArtButton(cr, 135.0, 86.0, 56.0, 22.0, detail::kRight, palette::kOrange, 12.0);
  detail::TapButton(cr, 70.5, 86.0, 56.0, 22.0);
}

// GAMEID 54: swat every fly; never the fairy.
inline void Flyman(cairo_t* cr) {
  Sky(cr, W, H, {0.98, 0.96, 0.88, 1.0}, {0.92, 0.88, 0.76, 1.0});
  Fly(cr, 36.0, 28.0, 1.4);
  Fly(cr, 92.0, 62.0, 1.4);
  Fly(cr, 154.0, 28.0, 1.4);
  Fly(cr, 176.0, 82.0, 1.4);
  MotionArrow(cr, {{40.0, 40.0}, {56.0, 60.0}}, palette::kDarkGrey);
  // The wings are painted before the fairy so that they sit behind her back.
  Ellipse(cr, 40.0, 80.0, 8.0, 12.0, {0.85, 0.95, 1.0, 0.8}, kOutlineThin);
  Ellipse(cr, 60.0, 80.0, 8.0, 12.0, {0.85, 0.95, 1.0, 0.8}, kOutlineThin);
  Person(cr, 50.0, 104.0, 1.1, palette::kPink, palette::kYellow);
  Forbid(cr, 70.0, 68.0);
  detail::Tap(cr, 160.0, 34.0);
}

}  // namespace assetgen::help::art
