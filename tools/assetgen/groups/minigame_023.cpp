// Parking: a lot seen from above, a wall at the top, a row of five spaces under it, and a rail
// across the bottom along which the carrier slides the player's car; the player's car, the
// parked cars, the carrier and the crash.
//
// Cars are 24 x 35, nose up. The spaces are 24-point cars' places from x 25, 41 points apart,
// their tops at y 70; the wall ends at y 62. The carrier is drawn 10 points left of the car at
// y 185 while the car rides it at y 212: 44 x 72, the car's place 10 in and 27 down. The crash is
// drawn 11 left of and 20 above the car, centred on its nose: 46 x 46.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "help/page.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kGameId = 23;
constexpr int kCarW = 24;
constexpr int kCarH = 35;
constexpr double kWallBottom = 62.0;
constexpr double kSpaceTop = 70.0;
constexpr double kRowBottom = 115.0;
constexpr int kSpaces = 5;
constexpr double kFirstSpaceX = 25.0;
constexpr double kSpacePitch = 41.0;
constexpr double kCarrierY = 185.0;
constexpr int kCarrierW = 44;
constexpr int kCarrierH = 72;
constexpr int kCrashSide = 46;

const Rgba kAsphalt{0.36, 0.37, 0.40, 1.0};
const Rgba kConcrete{0.74, 0.72, 0.68, 1.0};
const Rgba kGlassTint{0.55, 0.78, 0.95, 1.0};
const Rgba kPlayerCar = palette::kRed;
const Rgba kParkedCar{0.30, 0.55, 0.85, 1.0};
const Rgba kCarrierYellow{0.98, 0.78, 0.18, 1.0};

// ---- Props ----

// A car seen from above, nose up, in the w x h box from (x, y).
void Car(cairo_t* cr, double x, double y, double w, double h, const Rgba& body) {
  const double wheelW = w * 0.2;
  const double wheelH = h * 0.2;
  for (double wy : {y + h * 0.14, y + h * 0.66}) {
    Box(cr, x - 0.5, wy, wheelW, wheelH, palette::kInk, 1.0, 0.0);
    Box(cr, x + w - wheelW + 0.5, wy, wheelW, wheelH, palette::kInk, 1.0, 0.0);
  }
  Box(cr, x + 1.5, y + 0.5, w - 3, h - 1, body, w * 0.3, kOutline);
  Box(cr, x + w * 0.2, y + h * 0.22, w * 0.6, h * 0.18, kGlassTint, 2.0, kOutlineThin);
  Box(cr, x + w * 0.22, y + h * 0.68, w * 0.56, h * 0.12, kGlassTint, 2.0, kOutlineThin);
  Box(cr, x + w * 0.25, y + h * 0.42, w * 0.5, h * 0.24, Mix(body, palette::kWhite, 0.25), 2.0, 0.0);
  Circle(cr, x + w * 0.25, y + 2.5, 1.6, palette::kYellow, 0.0);
  Circle(cr, x + w * 0.75, y + 2.5, 1.6, palette::kYellow, 0.0);
}

// The carrier: a yellow sled on wheels with the car's place marked, in the 44 x 72 box at (x, y).
void Carrier(cairo_t* cr, double x, double y) {
  for (double wy : {y + 8, y + 54}) {
    Box(cr, x, wy, 6, 10, palette::kInk, 1.5, 0.0);
    Box(cr, x + kCarrierW - 6, wy, 6, 10, palette::kInk, 1.5, 0.0);
  }
  Box(cr, x + 3, y + 2, kCarrierW - 6, kCarrierH - 4, kCarrierYellow, 5.0, kOutline);
  for (double sx = x + 6; sx < x + kCarrierW - 6; sx += 8) {
    cairo_move_to(cr, sx, y + 5);
    cairo_line_to(cr, sx + 5, y + 5);
    cairo_line_to(cr, sx + 2, y + 20);
    cairo_line_to(cr, sx - 3, y + 20);
    cairo_close_path(cr);
  }
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  Box(cr, x + 8, y + 25, kCarW + 4, kCarH + 4, Mix(kCarrierYellow, palette::kInk, 0.25), 3.0, kOutlineThin);
}

void Crash(cairo_t* cr, double cx, double cy, double r) {
  StarPath(cr, cx, cy, r, r * 0.55, 9, 0.2);
  FillWithShadow(cr, palette::kOrange);
  StarPath(cr, cx, cy, r * 0.55, r * 0.3, 7);
  FillAndOutline(cr, palette::kYellow, kOutlineThin);
}

// The lot: wall, row of spaces with their lines, the drive and the rail.
void Lot(cairo_t* cr, double w, double h) {
  SetColor(cr, kAsphalt);
  cairo_paint(cr);
  // The wall, concrete blocks.
  cairo_rectangle(cr, 0, 0, w, kWallBottom);
  SetColor(cr, kConcrete);
  cairo_fill(cr);
  SetColor(cr, Mix(kConcrete, palette::kInk, 0.3));
  cairo_set_line_width(cr, 1.0);
  for (int row = 0; row * 15.5 < kWallBottom; ++row) {
    cairo_move_to(cr, 0, row * 15.5);
    cairo_line_to(cr, w, row * 15.5);
    for (double bx = (row % 2) * 20.0; bx < w; bx += 40.0) {
      cairo_move_to(cr, bx, row * 15.5);
      cairo_line_to(cr, bx, row * 15.5 + 15.5);
    }
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, kWallBottom - 4, w, 4);
  FillAndOutline(cr, Rgba{0.90, 0.30, 0.20, 1.0}, kOutlineThin);
  // The spaces: white lines between them and a stop line under the row.
  for (int k = 0; k <= kSpaces; ++k) {
    const double lx = kFirstSpaceX + k * kSpacePitch - (kSpacePitch - kCarW) / 2.0;
    cairo_rectangle(cr, lx - 1.5, kWallBottom + 2, 3, kRowBottom - kWallBottom - 2);
  }
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
  for (double dx = 4; dx < w; dx += 14) cairo_rectangle(cr, dx, kRowBottom, 8, 2.5);
  SetColor(cr, palette::kYellow);
  cairo_fill(cr);
  // The rail the carrier runs on.
  Gradient(cr, 0, kCarrierY + 4, w, kCarrierH - 8, Mix(kAsphalt, palette::kInk, 0.3), Mix(kAsphalt, palette::kInk, 0.45));
  for (double ry : {kCarrierY + 13, kCarrierY + 59}) {
    cairo_rectangle(cr, 0, ry, w, 4);
    FillAndOutline(cr, palette::kGrey, kOutlineThin);
  }
}

void DrawBackground(cairo_t* cr, int w, int h) { Lot(cr, w, h); }
void DrawCar(cairo_t* cr, int w, int h) { Car(cr, 0, 0, w, h, kPlayerCar); }
void DrawParked(cairo_t* cr, int w, int h) { Car(cr, 0, 0, w, h, kParkedCar); }
void DrawCarrier(cairo_t* cr, int, int) { Carrier(cr, 0, 0); }
void DrawCrash(cairo_t* cr, int w, int h) { Crash(cr, w / 2.0, h / 2.0, w / 2.0 - 2); }

void ParkingIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_scale(cr, 64.0 / kBoardW, 64.0 / kBoardW);
  cairo_translate(cr, 0, -10);
  Lot(cr, kBoardW, kBoardH);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 2, 14);
  cairo_scale(cr, 0.55, 0.55);
  Car(cr, 0, 0, kCarW, kCarH, kParkedCar);
  cairo_restore(cr);
  Car(cr, 22, 28, kCarW * 0.8, kCarH * 0.8, kPlayerCar);
}

void ParkingHelp(cairo_t* cr) {
  const double s = help::kArtWidth / kBoardW;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  cairo_translate(cr, 0, -30);
  Lot(cr, kBoardW, kBoardH);
  for (int k : {1, 3}) Car(cr, kFirstSpaceX + k * kSpacePitch, kSpaceTop, kCarW, kCarH, kParkedCar);
  Carrier(cr, kFirstSpaceX + 2 * kSpacePitch - 10, kCarrierY - 40);
  Car(cr, kFirstSpaceX + 2 * kSpacePitch, kSpaceTop + 18, kCarW, kCarH, kPlayerCar);
  cairo_restore(cr);
  const double carX = (kFirstSpaceX + 2 * kSpacePitch + kCarW / 2.0) * s;
  MotionArrow(cr, {{carX, 96.0}, {carX, 72.0}}, palette::kYellow);
  Arrow(cr, {carX - 24, 100.0}, {carX - 44, 100.0}, 3.0, palette::kWhite);
  Arrow(cr, {carX + 24, 100.0}, {carX + 44, 100.0}, 3.0, palette::kWhite);
  TapRings(cr, 172.0, 66.0);
  Pointer(cr, 172.0, 66.0);
}

void AddParking(Catalogue& c) {
  c.Picture("mg_024_parking_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_024_parking_car.png", kCarW, kCarH, DrawCar);
  c.Picture("mg_024_parking_fail.png", kCrashSide, kCrashSide, DrawCrash);
  c.Picture("mg_024_parking_car_enemy.png", kCarW, kCarH, DrawParked);
  c.Picture("mg_024_parking_carrier.png", kCarrierW, kCarrierH, DrawCarrier);
}

const GroupRegistrar kParkingGroup("minigame_023", &AddParking);
const MinigameArtRegistrar kArt(kGameId, &ParkingIcon, &ParkingHelp);

}  // namespace
}  // namespace assetgen
