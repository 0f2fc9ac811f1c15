// Robot factory: the factory wall with the tube at the top, the belt the bodies ride on, the
// three drop buttons (red, green, blue), the bodies and heads in the three colours and the
// tube's mouth.
//
// A body is 55 x 47 at (x, 93), its feet on the belt at y 140; a head is 47 x 52, on a body at
// y 42 so its neck meets the body's shoulders. The belt's second picture, 240 x 30 at (0, 140),
// is the belt moved half a link on, shown every other beat.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/strip.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kBodyW = 55, kBodyH = 47, kBodyFrames = 4;
constexpr int kHeadW = 47, kHeadH = 52, kHeadFrames = 5;
constexpr int kTubeW = 75, kTubeH = 36;
constexpr double kTubeX = 82.0;
constexpr double kBeltY = 140.0;
constexpr int kBeltH = 30;
constexpr double kPanelTop = 172.0;
constexpr double kButtonY = 178.0;
constexpr double kButtonW = 73.0;
constexpr double kButtonH = 54.0;
constexpr double kButtonX[3] = {7.0, 83.0, 159.0};

const Rgba kColours[4] = {palette::kGrey, palette::kBlue, palette::kGreen, palette::kRed};  // by colour 1 to 3
const Rgba kMetal{0.70, 0.74, 0.80, 1.0};
const Rgba kWall{0.55, 0.62, 0.70, 1.0};

// A robot body, its picture's corner at the origin: 0 waiting, 1 and 2 completed (its chest
// lamp blinking), 3 defective (cracked and sparking).
void BodyProp(cairo_t* cr, int colour, int frame) {
  const Rgba c = frame == 3 ? Mix(kColours[colour], palette::kDarkGrey, 0.45) : kColours[colour];
  for (double x : {14.0, 33.0}) {  // legs
    RoundedRectPath(cr, x, 32, 8, 13, 2);
    FillAndOutline(cr, kMetal, 1.5);
  }
  RoundedRectPath(cr, 5, 2, 45, 32, 7);
  FillWithShadow(cr, c);
  RoundedRectPath(cr, 17, 9, 21, 14, 3);
  FillAndOutline(cr, kMetal, 1.2);
  CirclePath(cr, 27.5, 16, 4);
  FillAndOutline(cr, frame == 1 ? palette::kYellow : frame == 2 ? palette::kWhite : palette::kDarkGrey, 1.0);
  if (frame == 3) {
    cairo_move_to(cr, 12, 4);
    cairo_line_to(cr, 19, 14);
    cairo_line_to(cr, 14, 20);
    cairo_line_to(cr, 22, 30);
    cairo_set_line_width(cr, 2.0);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
    StarPath(cr, 45, 6, 6, 2.5, 6);
    FillAndOutline(cr, palette::kYellow, 1.0);
  }
}

// A robot head, its picture's corner at the origin: 0 falling, 1 and 2 completed (eyes lit,
// antenna blinking), 3 and 4 spoilt (crooked, smoking).
void HeadProp(cairo_t* cr, int colour, int frame) {
  const bool spoilt = frame >= 3;
  cairo_save(cr);
  if (spoilt) {
    cairo_translate(cr, kHeadW / 2.0, 40);
    cairo_rotate(cr, frame == 3 ? 0.25 : -0.25);
    cairo_translate(cr, -kHeadW / 2.0, -40);
  }
  RoundedRectPath(cr, 18, 40, 11, 11, 2);  // neck
  FillAndOutline(cr, kMetal, 1.5);
  cairo_move_to(cr, 23.5, 14);
  cairo_line_to(cr, 23.5, 5);
  cairo_set_line_width(cr, 2);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  CirclePath(cr, 23.5, 5, 4);
  FillAndOutline(cr, frame == 1 ? palette::kYellow : frame == 2 ? palette::kOrange : palette::kRed, 1.2);
  RoundedRectPath(cr, 4, 13, 39, 29, 8);
  FillWithShadow(cr, kColours[colour]);
  RoundedRectPath(cr, 9, 19, 29, 12, 5);
  FillAndOutline(cr, palette::kDarkGrey, 1.2);
  for (double x : {16.0, 31.0}) {
    if (spoilt) {
      cairo_move_to(cr, x - 3, 22);
      cairo_line_to(cr, x + 3, 28);
      cairo_move_to(cr, x + 3, 22);
      cairo_line_to(cr, x - 3, 28);
      cairo_set_line_width(cr, 2);
      SetColor(cr, palette::kRed);
      cairo_stroke(cr);
    } else {
      CirclePath(cr, x, 25, 3.5);
      SetColor(cr, frame == 0 ? palette::kSky : palette::kYellow);
      cairo_fill(cr);
    }
  }
  cairo_move_to(cr, 17, 36);
  cairo_line_to(cr, 30, 36);
  cairo_set_line_width(cr, 2);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (spoilt) {
    for (int i = 0; i < 2; ++i) {
      CirclePath(cr, 38 + i * 4, 8 - i * 4 + (frame - 3) * 2, 4 + i);
      FillAndOutline(cr, Mix(palette::kGrey, palette::kWhite, 0.4), 1.0);
    }
  }
}

void TubeProp(cairo_t* cr) {
  RoundedRectPath(cr, 10, 0, kTubeW - 20, kTubeH - 10, 3);
  FillAndOutline(cr, kMetal);
  RoundedRectPath(cr, 2, kTubeH - 14, kTubeW - 4, 12, 5);
  FillWithShadow(cr, Mix(kMetal, palette::kInk, 0.2), 2.0, 1.5);
  cairo_rectangle(cr, 16, 2, 4, kTubeH - 16);
  SetColor(cr, Rgba{1, 1, 1, 0.5});
  cairo_fill(cr);
}

void BeltProp(cairo_t* cr, double w, double shift) {
  cairo_rectangle(cr, 0, 1, w, 14);
  FillAndOutline(cr, palette::kDarkGrey);
  for (double x = -20 + shift; x < w; x += 20) {
    cairo_rectangle(cr, x, 3, 10, 10);
  }
  SetColor(cr, Mix(palette::kDarkGrey, palette::kWhite, 0.25));
  cairo_fill(cr);
  for (double x = 10 + shift / 2; x < w; x += 30) {
    CirclePath(cr, x, 22, 6);
    FillAndOutline(cr, kMetal, 1.5);
  }
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kBeltY, Mix(kWall, palette::kWhite, 0.2), kWall);
  for (double y = 20; y < kBeltY; y += 30) {  // wall panels
    cairo_rectangle(cr, 0, y, w, 1.5);
  }
  SetColor(cr, Rgba{0, 0, 0, 0.15});
  cairo_fill(cr);
  // Under the tube, where a body must stand when its head lands.
  RoundedRectPath(cr, 92, 60, 56, 28, 6);
  SetColor(cr, Rgba{1, 1, 0.6, 0.35});
  cairo_fill(cr);
  Gradient(cr, 0, kBeltY, w, kPanelTop - kBeltY, palette::kDarkGrey, palette::kInk);
  cairo_save(cr);
  cairo_translate(cr, 0, kBeltY);
  BeltProp(cr, w, 0);
  cairo_restore(cr);
  Gradient(cr, 0, kPanelTop, w, h - kPanelTop, Mix(kWall, palette::kWhite, 0.1), Mix(kWall, palette::kInk, 0.3));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kPanelTop, w, 2.5);
  cairo_fill(cr);
  const int colours[3] = {3, 2, 1};  // red, green, blue
  for (int b = 0; b < 3; ++b) {
    Button(cr, kButtonX[b], kButtonY, kButtonW, kButtonH, "", kColours[colours[b]], 12);
    cairo_save(cr);
    cairo_translate(cr, kButtonX[b] + (kButtonW - 3 - kHeadW * 0.7) / 2.0, kButtonY + 5);
    cairo_scale(cr, 0.7, 0.7);
    HeadProp(cr, colours[b], 0);
    cairo_restore(cr);
  }
}

void AddRobotFactory(Catalogue& c) {
  c.Picture("mg_052_robot_factory_belt.png", kBoardW, kBeltH, [](cairo_t* cr, int w, int) { BeltProp(cr, w, 10); });
  c.Picture("mg_052_robot_factory_bg.png", kBoardW, kBoardH, DrawBackground);
  const char* const names[4] = {"", "blue", "green", "red"};
  for (int colour = 1; colour <= 3; ++colour) {
    c.Picture(std::string("mg_052_robot_factory_body_") + names[colour] + ".png", kBodyW * kBodyFrames, kBodyH,
              [colour](cairo_t* cr, int, int) {
                Strip(cr, kBodyFrames, kBodyW, kBodyH, [colour](cairo_t* c2, int f) { BodyProp(c2, colour, f); });
              });
  }
  for (int colour = 1; colour <= 3; ++colour) {
    c.Picture(std::string("mg_052_robot_factory_head_") + names[colour] + ".png", kHeadW * kHeadFrames, kHeadH,
              [colour](cairo_t* cr, int, int) {
                Strip(cr, kHeadFrames, kHeadW, kHeadH, [colour](cairo_t* c2, int f) { HeadProp(c2, colour, f); });
              });
  }
  c.Picture("mg_052_robot_factory_tube.png", kTubeW, kTubeH, [](cairo_t* cr, int, int) { TubeProp(cr); });
}

const GroupRegistrar kRobotFactoryGroup("minigame_051", &AddRobotFactory);

void RobotFactoryIcon(cairo_t* cr) {
  DrawAt(cr, 8, 30, 0.85, [](cairo_t* c) { BodyProp(c, 3, 0); });
  DrawAt(cr, 12, 0, 0.85, [](cairo_t* c) { HeadProp(c, 3, 0); });
}

// A red head falls from the tube onto the red body under it; the finger on the red button.
void RobotFactoryHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Mix(kWall, palette::kWhite, 0.3), kWall);
  DrawAt(cr, 0, 80, 1.0, [w](cairo_t* c) { BeltProp(c, w, 0); });
  DrawAt(cr, 40, 0, 0.8, TubeProp);
  DrawAt(cr, 46, 20, 0.9, [](cairo_t* c) { HeadProp(c, 3, 0); });
  MotionArrow(cr, {{36, 30}, {36, 52}}, palette::kRed);
  DrawAt(cr, 40, 37, 1.0, [](cairo_t* c) { BodyProp(c, 3, 0); });
  DrawAt(cr, 110, 37, 1.0, [](cairo_t* c) { BodyProp(c, 1, 0); });
  MotionArrow(cr, {{112, 30}, {134, 30}}, palette::kWhite);
  Button(cr, 150, 14, 40, 30, "", palette::kRed, 14.0);
  TapRings(cr, 168, 32);
  Pointer(cr, 168, 32);
}

const MinigameArtRegistrar kArt(51, &RobotFactoryIcon, &RobotFactoryHelp);

}  // namespace
}  // namespace assetgen
