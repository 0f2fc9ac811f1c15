// One small picture per minigame for its how-to-play page: the key objects of the game
// and the finger showing what to tap. Each draws in the art frame of page.h
// (kArtWidth x kArtHeight, origin top-left) and stays a handful of shapes: the page has
// to be read in the few seconds before the round starts.
#pragma once

#include <cairo.h>

#include "art/props.h"
#include "art/shapes.h"
#include "art/text.h"
#include "help/page.h"
#include "style.h"

namespace assetgen::help::art {

constexpr double W = kArtWidth;
constexpr double H = kArtHeight;

namespace detail {

constexpr Rgba kDaySkyTop{0.62, 0.85, 0.98, 1.0};
constexpr Rgba kDaySkyBottom{0.90, 0.97, 1.0, 1.0};
constexpr Rgba kGrass{0.45, 0.78, 0.36, 1.0};
constexpr Rgba kBun{0.90, 0.65, 0.30, 1.0};
constexpr Rgba kMeat{0.50, 0.28, 0.16, 1.0};
constexpr Rgba kTomato{0.92, 0.22, 0.20, 1.0};
constexpr Rgba kLettuce{0.45, 0.80, 0.30, 1.0};

inline void DaySky(cairo_t* cr) { Gradient(cr, 0.0, 0.0, W, H, kDaySkyTop, kDaySkyBottom); }

// The four board directions on buttons, in the Latin font (DejaVu has the arrows).
constexpr const char* kLeft = "\u25C0";
constexpr const char* kRight = "\u25B6";

// Left and right buttons in the two lower corners, as the boards that walk or steer have.
inline void SideButtons(cairo_t* cr, double y, double w, double h) {
  Button(cr, 4.0, y, w, h, kLeft, palette::kOrange, 13.0);
  Button(cr, W - 4.0 - w, y, w, h, kRight, palette::kOrange, 13.0);
}

inline void Tap(cairo_t* cr, double x, double y) {
  TapRings(cr, x, y);
  Pointer(cr, x, y);
}

// The finger on a button: right of its centred label (clear of the tap marks) and low,
// so the label stays readable.
inline void TapButton(cairo_t* cr, double x, double y, double w, double h) {
  constexpr double kClearOfLabel = 18.0;  // pixels right of the button's centre
  constexpr double kInsideEdge = 6.0;     // pixels inside its right edge at most
  Tap(cr, std::min(x + w / 2.0 + kClearOfLabel, x + w - kInsideEdge), y + h * 0.85);
}

inline void Ingredient(cairo_t* cr, double cx, double y, double w, int kind) {
  switch (kind) {
    case 0: Box(cr, cx - w / 2.0, y, w, 7.0, kMeat, 3.0); break;
    case 1: Box(cr, cx - w / 2.0 - 2.0, y + 1.0, w + 4.0, 5.0, kLettuce, 2.5); break;
    default: Box(cr, cx - w / 2.0 + 2.0, y + 1.0, w - 4.0, 5.0, kTomato, 2.0); break;
  }
}

inline void BunBottom(cairo_t* cr, double cx, double y, double w) {
  Box(cr, cx - w / 2.0, y, w, 7.0, kBun, 3.0);
}

inline void BunTop(cairo_t* cr, double cx, double y, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2.0, y);
  cairo_curve_to(cr, cx - w / 2.0, y - 14.0, cx + w / 2.0, y - 14.0, cx + w / 2.0, y);
  cairo_close_path(cr);
  FillAndOutline(cr, kBun, kOutline);
}

// Small lettered figure heads for doors and holes.
inline void GirlHead(cairo_t* cr, double x, double y, double s) {
  Circle(cr, x - 7.0 * s, y + 1.0 * s, 3.0 * s, palette::kBrown);
  Circle(cr, x + 7.0 * s, y + 1.0 * s, 3.0 * s, palette::kBrown);
  Circle(cr, x, y, 7.0 * s, kSkin);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, 7.0 * s, kPi * 1.05, kPi * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kBrown, kOutlineThin);
  Eye(cr, x - 2.5 * s, y + 1.0 * s, 1.2 * s);
  Eye(cr, x + 2.5 * s, y + 1.0 * s, 1.2 * s);
  Circle(cr, x + 6.0 * s, y - 5.0 * s, 2.2 * s, palette::kPink, kOutlineThin);  // hair bow
}

}  // namespace detail

// GAMEID 12: close the hand on the falling stick.
inline void CatchStick(cairo_t* cr) {
  Gradient(cr, 0.0, 0.0, W, H, {0.96, 0.92, 0.80, 1.0}, {0.90, 0.84, 0.70, 1.0});
  HandSign(cr, 100.0, 82.0, 1.6, 2);
  Box(cr, 90.0, 6.0, 11.0, 64.0, palette::kRed, 4.0);
  MotionArrow(cr, {{76.0, 14.0}, {76.0, 60.0}}, palette::kBlue);
  detail::Tap(cr, 164.0, 50.0);
}

// GAMEID 13: walk out from under the stomping foot.
inline void BigFoot(cairo_t* cr) {
  detail::DaySky(cr);
  Ground(cr, W, H, 92.0, detail::kGrass);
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
  Gradient(cr, 0.0, 0.0, W, H, {0.85, 0.80, 0.95, 1.0}, {0.95, 0.92, 1.0, 1.0});
  assetgen::Coin(cr, 100.0, 16.0, 11.0, "$");
  MotionArrow(cr, {{84.0, 16.0}, {62.0, 16.0}}, palette::kBlue);
  MotionArrow(cr, {{116.0, 16.0}, {138.0, 16.0}}, palette::kBlue);
  MotionArrow(cr, {{100.0, 32.0}, {100.0, 66.0}}, palette::kOrange);
  Box(cr, 58.0, 72.0, 84.0, 40.0, palette::kRed, 4.0);
  Box(cr, 92.0, 76.0, 16.0, 5.0, palette::kInk, 2.0, 0.0);
  detail::Tap(cr, 168.0, 56.0);
}

// GAMEID 15: rebuild the ordered burger, bottom first.
inline void Hamburger(cairo_t* cr) {
  Gradient(cr, 0.0, 0.0, W, H, palette::kPaper, {0.98, 0.88, 0.72, 1.0});
  constexpr double kOrderX = 40.0;
  detail::BunBottom(cr, kOrderX, 86.0, 44.0);
  detail::Ingredient(cr, kOrderX, 79.0, 44.0, 0);
  detail::Ingredient(cr, kOrderX, 73.0, 44.0, 1);
  detail::Ingredient(cr, kOrderX, 67.0, 44.0, 2);
  detail::BunTop(cr, kOrderX, 67.0, 44.0);
  constexpr double kBuildX = 140.0;
  detail::BunBottom(cr, kBuildX, 52.0, 44.0);
  detail::Ingredient(cr, kBuildX, 45.0, 44.0, 0);
  MotionArrow(cr, {{140.0, 72.0}, {140.0, 32.0}}, palette::kOrange);
  for (int k = 0; k < 3; ++k) {
    const double x = 92.0 + k * 35.0;
    Button(cr, x, 78.0, 33.0, 28.0, "", palette::kWhite, 14.0);
    detail::Ingredient(cr, x + 15.0, 87.0, 20.0, k);
  }
  detail::TapButton(cr, 127.0, 78.0, 33.0, 28.0);
}

// GAMEID 16: knock out the bottom block with the button of its colour.
inline void Daruma(cairo_t* cr) {
  Gradient(cr, 0.0, 0.0, W, H, {0.98, 0.92, 0.80, 1.0}, {0.94, 0.84, 0.66, 1.0});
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
  for (int k = 0; k < 3; ++k) Button(cr, 108.0 + k * 30.0, 76.0, 28.0, 28.0, "", colours[k], 14.0);
  detail::TapButton(cr, 168.0, 76.0, 28.0, 28.0);
}

// GAMEID 17: say whether the number is the sum of the dice.
inline void Dice(cairo_t* cr) {
  Gradient(cr, 0.0, 0.0, W, H, {0.30, 0.62, 0.40, 1.0}, {0.22, 0.50, 0.32, 1.0});
  Die(cr, 60.0, 20.0, 26.0, 3);
  Die(cr, 98.0, 20.0, 26.0, 5);
  Die(cr, 136.0, 20.0, 26.0, 2);
  Box(cr, 76.0, 40.0, 44.0, 26.0, palette::kWhite, 5.0);
  Label(cr, "10", 76.0, 40.0, 44.0, 26.0, 18.0);
  Button(cr, 16.0, 72.0, 80.0, 32.0, "O", palette::kGreen, 18.0);
  Button(cr, 102.0, 72.0, 80.0, 32.0, "X", palette::kRed, 18.0);
  detail::TapButton(cr, 16.0, 72.0, 80.0, 32.0);
}

// GAMEID 18: photograph the UFO while it is inside the finder.
inline void UfoPhoto(cairo_t* cr) {
  Gradient(cr, 0.0, 0.0, W, H, {0.10, 0.15, 0.35, 1.0}, {0.25, 0.35, 0.60, 1.0});
  for (Pt s : {Pt{20, 14}, Pt{60, 90}, Pt{150, 10}, Pt{180, 70}, Pt{30, 60}}) {
    Circle(cr, s.x, s.y, 1.5, palette::kWhite, 0.0);
  }
  constexpr double kL = 64.0, kT = 22.0, kR = 134.0, kB = 86.0, kC = 12.0;
  const Rgba bracket = palette::kWhite;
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
  Gradient(cr, 0.0, 0.0, W, H, detail::kGrass, {0.38, 0.68, 0.30, 1.0});
  constexpr double kXs[] = {38.0, 98.0, 158.0};
  constexpr double kYs[] = {44.0, 96.0};
  for (double y : kYs) {
    for (double x : kXs) Ellipse(cr, x, y, 20.0, 6.0, {0.30, 0.20, 0.12, 1.0});
  }
  assetgen::Mole(cr, 98.0, 44.0, 1.3);
  detail::GirlHead(cr, 158.0, 84.0, 1.3);
  Forbid(cr, 174.0, 72.0);
  detail::Tap(cr, 108.0, 38.0);
}

}  // namespace assetgen::help::art
