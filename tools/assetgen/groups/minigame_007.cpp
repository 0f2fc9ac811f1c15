// Racing: a six-lane road seen from above over a dashboard with a left and a right button, the
// player's red car nose up, the oncoming cars nose down, the blinking lane markings and the
// crash.
//
// Every car picture is the 24 x 35 box the game tests contact with. Lanes start at x 33, 63,
// ... 183, so the lane lines lie at x 60.5, 90.5, ... 180.5 and the tarmac spans x 28 to 212.
// The markings picture is the road's 240 x 173; the crash picture, drawn 12 left of and 13
// above the car, is 48 x 61, centred on it. The buttons are the game's answer rectangles
// (11, 178, 105, 54) and (124, 178, 105, 54).
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kRoadRows = 173;
constexpr int kCarW = 24;
constexpr int kCarH = 35;
constexpr int kCrashW = 48;
constexpr int kCrashH = 61;
constexpr double kTarmacLeft = 28.0;
constexpr double kTarmacRight = 212.0;
constexpr double kFirstLine = 60.5;
constexpr double kLineStep = 30.0;
constexpr int kLines = 5;
constexpr double kDashPeriod = 40.0;
constexpr double kDashLength = 20.0;
constexpr double kButtonY = kAnswerButtons2[0].y;
constexpr double kButtonW = kAnswerButtons2[0].w;
constexpr double kButtonH = kAnswerButtons2[0].h;
constexpr double kLeftButtonX = kAnswerButtons2[0].x;
constexpr double kRightButtonX = kAnswerButtons2[1].x;

const Rgba kTarmac{0.33, 0.34, 0.38, 1.0};
const Rgba kGrass{0.36, 0.66, 0.30, 1.0};
const Rgba kLine{0.96, 0.94, 0.86, 1.0};
const Rgba kDash{0.22, 0.23, 0.27, 1.0};

// ---- Props ----------------------------------------------------------------------------------

// A car from above in the w x h box at (x, y): nose up, or nose down for the oncoming ones.
void Car(cairo_t* cr, double x, double y, double w, double h, const Rgba& body, bool nose_up) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (!nose_up) {
    cairo_translate(cr, w, h);
    cairo_rotate(cr, M_PI);
  }
  cairo_scale(cr, w / kCarW, h / kCarH);
  for (const double wy : {5.0, 24.0}) {
    RoundedRectPath(cr, 0.5, wy, 4, 7, 1.5);
    RoundedRectPath(cr, kCarW - 4.5, wy, 4, 7, 1.5);
  }
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  RoundedRectPath(cr, 2.5, 1.5, kCarW - 5, kCarH - 3, 6);
  FillAndOutline(cr, body, 1.5);
  RoundedRectPath(cr, 5, 8, kCarW - 10, 6, 2);  // windscreen
  FillAndOutline(cr, Rgba{0.70, 0.88, 0.98, 1.0}, 1.0);
  RoundedRectPath(cr, 5.5, 24, kCarW - 11, 4, 1.5);  // rear window
  FillAndOutline(cr, Rgba{0.70, 0.88, 0.98, 1.0}, 1.0);
  for (const double lx : {5.5, kCarW - 5.5}) {
    CirclePath(cr, lx, 3.5, 1.4);
    SetColor(cr, palette::kYellow);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The road's tarmac, verges and solid edge lines over the rows from 0 to h.
void Road(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  SetColor(cr, kGrass);
  cairo_fill(cr);
  cairo_rectangle(cr, kTarmacLeft, 0, kTarmacRight - kTarmacLeft, h);
  SetColor(cr, kTarmac);
  cairo_fill(cr);
  for (const double ex : {kTarmacLeft + 1.5, kTarmacRight - 3.5}) {
    cairo_rectangle(cr, ex, 0, 2, h);
    SetColor(cr, kLine);
    cairo_fill(cr);
  }
}

// The dashed lane lines at a phase of 0 or 1 (half a period further down).
void LaneDashes(cairo_t* cr, double h, int phase) {
  for (int i = 0; i < kLines; ++i) {
    const double lx = kFirstLine + i * kLineStep;
    for (double dy = -kDashPeriod + phase * kDashPeriod / 2; dy < h; dy += kDashPeriod) {
      cairo_rectangle(cr, lx - 1.5, dy, 3, kDashLength);
    }
  }
  SetColor(cr, kLine);
  cairo_fill(cr);
}

// A steering button with its arrow, pointing left (-1) or right (1).
void SteerButton(cairo_t* cr, double x, double y, double w, double h, int way) {
  Button(cr, x, y, w, h, "", palette::kOrange, 14);
  const double cx = x + w / 2, cy = y + h / 2 - 1;
  Arrow(cr, {cx - way * 22, cy}, {cx + way * 22, cy}, 12, palette::kWhite);
}

// ---- Board pictures -------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Road(cr, w, kRoadRows);
  LaneDashes(cr, kRoadRows, 0);
  // Verge trees.
  for (const double ty : {20.0, 80.0, 140.0}) {
    CirclePath(cr, 12, ty, 9);
    FillAndOutline(cr, Mix(palette::kGreen, palette::kInk, 0.25));
    CirclePath(cr, w - 12, ty + 30, 9);
    FillAndOutline(cr, Mix(palette::kGreen, palette::kInk, 0.25));
  }
  // The dashboard.
  Gradient(cr, 0, kRoadRows, w, h - kRoadRows, palette::kDarkGrey, Mix(palette::kDarkGrey, palette::kInk, 0.6));
  cairo_rectangle(cr, 0, kRoadRows, w, 2.5);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  SteerButton(cr, kLeftButtonX, kButtonY, kButtonW, kButtonH, -1);
  SteerButton(cr, kRightButtonX, kButtonY, kButtonW, kButtonH, 1);
  OutlinedText(cr, "DODGE!", 66, 246, w - 72, 34, 20, palette::kYellow, 2.0);
}

void DrawMarkings(cairo_t* cr, int, int h) {
  // Tarmac over the background's dashes, then the dashes half a period on.
  for (int i = 0; i < kLines; ++i) {
    cairo_rectangle(cr, kFirstLine + i * kLineStep - 2, 0, 4, h);
  }
  SetColor(cr, kTarmac);
  cairo_fill(cr);
  LaneDashes(cr, h, 1);
}

void DrawCrash(cairo_t* cr, int w, int h) {
  StarPath(cr, w / 2.0, h / 2.0, 24, 12, 10);
  FillAndOutline(cr, palette::kOrange, 1.5);
  StarPath(cr, w / 2.0, h / 2.0, 15, 8, 8, 0.3);
  FillAndOutline(cr, palette::kYellow, 1.0);
  CirclePath(cr, w / 2.0 + 12, 10, 6);
  CirclePath(cr, w / 2.0 + 17, 5, 4);
  SetColor(cr, Rgba{0.35, 0.35, 0.38, 0.8});
  cairo_fill(cr);
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void RacingIcon(cairo_t* cr) {
  cairo_rectangle(cr, 8, 0, 48, 64);
  SetColor(cr, kTarmac);
  cairo_fill(cr);
  cairo_rectangle(cr, 30.5, 0, 3, 64);
  SetColor(cr, kLine);
  cairo_fill(cr);
  Car(cr, 36, 6, 16, 24, palette::kBlue, false);
  Car(cr, 12, 34, 16, 24, palette::kRed, true);
  Arrow(cr, {30, 46}, {50, 46}, 7, palette::kYellow);
}

void RacingHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  cairo_save(cr);
  cairo_translate(cr, 18, 0);
  cairo_scale(cr, 0.68, 1.0);
  Road(cr, 240, 70);
  LaneDashes(cr, 70, 0);
  cairo_restore(cr);
  Car(cr, 18 + 33 * 0.68 + 60 * 0.68, 0, 17, 28, palette::kBlue, false);
  Car(cr, 18 + 93 * 0.68 + 60 * 0.68, -12, 17, 28, palette::kBlue, false);
  Car(cr, 18 + 108 * 0.68, 38, 17, 28, palette::kRed, true);
  Arrow(cr, {18 + 108 * 0.68 + 22, 52}, {18 + 108 * 0.68 + 46, 52}, 8, palette::kYellow);
  cairo_rectangle(cr, 0, 70, w, h - 70);
  SetColor(cr, palette::kDarkGrey);
  cairo_fill(cr);
  SteerButton(cr, 12, 76, 64, 28, -1);
  SteerButton(cr, 86, 76, 64, 28, 1);
  TapRings(cr, 146, 90, 8);  // on the button's right edge, the hand beside it
  Pointer(cr, 146, 90, -1.2, 0.6);
}

void AddRacing(Catalogue& c) {
  c.Picture("mg_008_racing_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_008_racing_car_enemy.png", kCarW, kCarH,
            [](cairo_t* cr, int w, int h) { Car(cr, 0, 0, w, h, palette::kBlue, false); });
  c.Picture("mg_008_racing_car_fail.png", kCrashW, kCrashH, DrawCrash);
  c.Picture("mg_008_racing_car_player.png", kCarW, kCarH,
            [](cairo_t* cr, int w, int h) { Car(cr, 0, 0, w, h, palette::kRed, true); });
  c.Picture("mg_008_racing_road.png", kBoardW, kRoadRows, DrawMarkings);
}

const GroupRegistrar kRacingGroup("minigame_007", &AddRacing);
const MinigameArtRegistrar kArt(7, &RacingIcon, &RacingHelp);

}  // namespace
}  // namespace assetgen
