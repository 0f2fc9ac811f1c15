// Duck hunting: a marsh under an open sky with the hunter's gun fixed at the bottom centre,
// ducks that flap across, the bullet, the muzzle flash and the UFO that must not be shot.
//
// Board pictures are drawn at the board's corner; flyers are 36 x 34 like the box the game
// hit-tests them with, and face right (the game mirrors them for leftward flights). Each
// object is one prop; the album icon and the how-to-play picture draw the same props.
#include <cmath>
#include <cstdint>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/strip.h"
#include "assetgen.h"
#include "help/page.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

// Flyers and their UFO sheet: flying, just hit, then two blinking frames.
constexpr int kFlyerW = 36;
constexpr int kFlyerH = 34;
constexpr int kUfoCells = 4;

// Bullets leave the muzzle at (119, 173) with a 5 x 11 box; the flash is drawn at (96, 162).
constexpr int kBulletW = 5;
constexpr int kBulletH = 11;
constexpr double kMuzzleX = 121.5;
constexpr double kMuzzleY = 180.0;
constexpr double kFlashX = 96.0;
constexpr double kFlashY = 162.0;
constexpr int kFlashW = 2 * static_cast<int>(kMuzzleX - kFlashX) + 1;  // centred on the muzzle
constexpr int kFlashH = 2 * static_cast<int>(kMuzzleY - kFlashY);
constexpr int kHintSize = 48;

// The marsh: sky down to the far hills, reeds in front; ducks cross at y 66..100.
constexpr double kHorizonY = 170.0;
constexpr double kReedTopY = 200.0;

const Rgba kDuckBody{0.62, 0.44, 0.30, 1.0};
const Rgba kDuckHead{0.13, 0.55, 0.33, 1.0};
const Rgba kSteel{0.36, 0.38, 0.44, 1.0};
const Rgba kSaucer{0.78, 0.80, 0.86, 1.0};
const Rgba kGlass{0.62, 0.90, 0.95, 0.9};

void Cloud(cairo_t* cr, double x, double y, double s) {
  CirclePath(cr, x - 14 * s, y + 3 * s, 10 * s);
  CirclePath(cr, x, y - 3 * s, 14 * s);
  CirclePath(cr, x + 16 * s, y + 3 * s, 10 * s);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.9});
  cairo_fill(cr);
}

// The gun on its sandbags, in board coordinates.
void GunProp(cairo_t* cr) {
  // Sandbags the gun is bolted onto.
  const double bags[][2] = {{86, 262}, {122, 262}, {158, 262}, {104, 248}, {140, 248}};
  for (const auto& b : bags) {
    RoundedRectPath(cr, b[0] - 19, b[1] - 9, 38, 20, 9);
    FillWithShadow(cr, Mix(palette::kBrown, palette::kYellow, 0.45));
  }
  // Receiver and grips.
  RoundedRectPath(cr, kMuzzleX - 15, 224, 30, 22, 5);
  FillWithShadow(cr, kSteel);
  RoundedRectPath(cr, kMuzzleX - 24, 230, 10, 20, 4);
  FillAndOutline(cr, palette::kBrown);
  RoundedRectPath(cr, kMuzzleX + 14, 230, 10, 20, 4);
  FillAndOutline(cr, palette::kBrown);
  // Barrel pointing straight up, its muzzle where the bullets appear.
  cairo_rectangle(cr, kMuzzleX - 5, kMuzzleY + 4, 10, 224 - kMuzzleY - 2);
  FillWithShadow(cr, kSteel);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.3});
  cairo_rectangle(cr, kMuzzleX - 3, kMuzzleY + 8, 2, 34);
  cairo_fill(cr);
  RoundedRectPath(cr, kMuzzleX - 7, kMuzzleY, 14, 7, 2);
  FillAndOutline(cr, palette::kDarkGrey);
  RoundedRectPath(cr, kMuzzleX - 7, 206, 14, 6, 2);
  FillAndOutline(cr, palette::kDarkGrey);
}

// The marsh and the gun, the whole board.
void MarshProp(cairo_t* cr) {
  const double w = kBoardW, h = kBoardH;
  Gradient(cr, 0, 0, w, h, Mix(palette::kSky, palette::kBlue, 0.25),
           Mix(palette::kSky, palette::kWhite, 0.55));
  // Sun in the corner, out of the ducks' lane.
  CirclePath(cr, 204, 34, 15);
  FillAndOutline(cr, palette::kYellow);
  Cloud(cr, 52, 36, 1.0);
  Cloud(cr, 150, 130, 0.8);
  Cloud(cr, 36, 140, 0.6);
  // Far hills.
  cairo_move_to(cr, 0, kHorizonY + 10);
  cairo_curve_to(cr, 40, 140, 90, 150, 130, 165);
  cairo_curve_to(cr, 170, 145, 210, 140, w, 160);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(palette::kGreen, palette::kSky, 0.35));
  // Pond behind the reeds.
  EllipsePath(cr, 150, 190, 120, 16);
  FillAndOutline(cr, Mix(palette::kBlue, palette::kSky, 0.5));
  // Reed bed.
  cairo_move_to(cr, 0, kReedTopY);
  cairo_curve_to(cr, 60, kReedTopY - 10, 160, kReedTopY + 8, w, kReedTopY - 4);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kGreen);
  Speckle rnd{91u};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 26; ++i) {
    const double x = 4 + rnd.Next() * (w - 8);
    if (std::fabs(x - kMuzzleX) < 56) continue;  // keep the gun clear
    const double top = kReedTopY - 18 - rnd.Next() * 26;
    cairo_move_to(cr, x, kReedTopY + 20);
    cairo_curve_to(cr, x, top + 20, x + 4, top + 8, x + 3 * (rnd.Next() - 0.5), top);
    cairo_set_line_width(cr, 3.5);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    SetColor(cr, Mix(palette::kGreen, palette::kInk, 0.2));
    cairo_stroke(cr);
    if (i % 3 == 0) {  // a cattail head
      RoundedRectPath(cr, x - 2.5, top - 2, 5, 12, 2.5);
      FillAndOutline(cr, palette::kBrown, kOutlineThin);
    }
  }
  GunProp(cr);
}

// A duck facing right in its 36 x 34 box; `wing` 0 up, 1 down.
void DuckProp(cairo_t* cr, int wing, bool dead) {
  // Tail.
  cairo_move_to(cr, 7, 19);
  cairo_line_to(cr, 2, 14);
  cairo_line_to(cr, 3, 23);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kDuckBody, palette::kInk, 0.25), 1.5);
  EllipsePath(cr, 16, 21, 11.5, 7.5);
  FillWithShadow(cr, kDuckBody, 1.5, 1.0);
  // Neck ring and head.
  CirclePath(cr, 27, 13, 6.5);
  FillAndOutline(cr, kDuckHead, 1.5);
  cairo_arc(cr, 27, 13, 6.5, 0.45 * M_PI, 0.85 * M_PI);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
  // Beak.
  cairo_move_to(cr, 32, 11);
  cairo_curve_to(cr, 35.5, 11, 35.5, 15, 32, 15.5);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kOrange, 1.2);
  // Eye: a dot, or a cross once shot.
  if (dead) {
    cairo_move_to(cr, 26.5, 9.5);
    cairo_line_to(cr, 29.5, 12.5);
    cairo_move_to(cr, 29.5, 9.5);
    cairo_line_to(cr, 26.5, 12.5);
    cairo_set_line_width(cr, 1.3);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  } else {
    CirclePath(cr, 28.5, 11, 1.4);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
  }
  // Wing.
  if (wing == 0) {
    cairo_move_to(cr, 11, 18);
    cairo_curve_to(cr, 8, 10, 9, 4, 6, 1.5);
    cairo_curve_to(cr, 14, 4, 20, 10, 21, 18);
  } else {
    cairo_move_to(cr, 11, 20);
    cairo_curve_to(cr, 10, 26, 11, 30, 9, 32.5);
    cairo_curve_to(cr, 16, 30, 20, 26, 21, 20);
  }
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kDuckBody, palette::kWhite, 0.3), 1.5);
}

// The shot duck, tumbling: turned nose-down, wing flung up, a few loose feathers.
void DeadDuckProp(cairo_t* cr) {
  const double w = kFlyerW, h = kFlyerH;
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, 0.55);
  cairo_scale(cr, 0.9, 0.9);
  cairo_translate(cr, -w / 2.0, -h / 2.0 - 2);
  DuckProp(cr, 0, true);
  cairo_restore(cr);
  const double feathers[][3] = {{6, 5, -0.6}, {30, 4, 0.5}, {5, 29, 0.9}};
  for (const auto& f : feathers) {
    cairo_save(cr);
    cairo_translate(cr, f[0], f[1]);
    cairo_rotate(cr, f[2]);
    EllipsePath(cr, 0, 0, 3.2, 1.4);
    FillAndOutline(cr, palette::kWhite, kOutlineThin);
    cairo_restore(cr);
  }
}

// A slim tracer in its 5 x 11 box, kept off the box's corners so none of the sky around it is
// hidden.
void BulletProp(cairo_t* cr) {
  const double w = kBulletW, h = kBulletH;
  constexpr double kInset = 0.75;
  const double bw = w - 2 * kInset;
  RoundedRectPath(cr, kInset, kInset, bw, h - 2 * kInset, bw / 2.0);
  FillAndOutline(cr, palette::kYellow, kOutlineThin);
  cairo_rectangle(cr, kInset + 1.0, h / 2.0, bw - 2.0, h / 2.0 - kInset - 1.5);
  SetColor(cr, palette::kOrange);
  cairo_fill(cr);
}

// The muzzle flash, centred on the muzzle in its box.
void FlashProp(cairo_t* cr) {
  const double cx = kMuzzleX - kFlashX, cy = kMuzzleY - kFlashY;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.4, 1.0);
  StarPath(cr, 0, 0, 16, 7, 9);
  cairo_restore(cr);
  FillAndOutline(cr, palette::kOrange, 1.5);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1.4, 1.0);
  StarPath(cr, 0, 0, 10, 5, 7, 0.3);
  cairo_restore(cr);
  FillAndOutline(cr, palette::kYellow, kOutlineThin);
  CirclePath(cr, cx, cy, 3.5);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

// Crosshair over a target spot, in its 48 x 48 box: aim and tap.
void CrosshairProp(cairo_t* cr) {
  const double c = kHintSize / 2.0;
  Ring(cr, c, c, c - 4, 3, 5, palette::kRed);
  for (int k = 0; k < 4; ++k) {
    const double a = k * M_PI / 2.0;
    cairo_move_to(cr, c + std::cos(a) * 6, c + std::sin(a) * 6);
    cairo_line_to(cr, c + std::cos(a) * (c - 1), c + std::sin(a) * (c - 1));
  }
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  CirclePath(cr, c, c, 3);
  SetColor(cr, palette::kRed);
  cairo_fill(cr);
}

// The UFO in its 36 x 34 box, by sheet cell: 0 flying, 1 just hit, 2 and 3 the blink of the
// wreck.
void UfoProp(cairo_t* cr, int cell) {
  const double cx = kFlyerW / 2.0, cy = 21.0;
  const bool wreck = cell >= 2;
  cairo_save(cr);
  if (wreck) {
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.3);
    cairo_translate(cr, -cx, -cy);
  }
  // Glass dome with its little green pilot.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy - 3, 8.5, M_PI, 2.0 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, kGlass, 1.5);
  CirclePath(cr, cx, cy - 6, 3.8);
  FillAndOutline(cr, palette::kGreen, 1.0);
  for (double ex : {cx - 1.5, cx + 1.5}) {
    CirclePath(cr, ex, cy - 6.5, 0.9);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
  }
  // Saucer disc and its rim lights.
  const Rgba disc = cell == 1   ? Mix(kSaucer, palette::kWhite, 0.7)
                    : cell == 2 ? Mix(kSaucer, palette::kRed, 0.55)
                    : cell == 3 ? Mix(kSaucer, palette::kInk, 0.35)
                                : kSaucer;
  EllipsePath(cr, cx, cy, 16.5, 6.5);
  FillWithShadow(cr, disc, 1.5, 1.0);
  const Rgba lights[] = {palette::kRed, palette::kYellow, palette::kGreen};
  for (int i = 0; i < 3; ++i) {
    CirclePath(cr, cx - 9 + 9 * i, cy + 1.5, 1.8);
    FillAndOutline(cr, cell >= 1 ? palette::kDarkGrey : lights[i], 0.8);
  }
  if (cell >= 1) {
    // A crack across the dome.
    cairo_move_to(cr, cx - 5, cy - 9);
    cairo_line_to(cr, cx - 1, cy - 6);
    cairo_line_to(cr, cx - 3, cy - 4);
    cairo_line_to(cr, cx + 2, cy - 3);
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  if (cell == 1) {
    // The hit: a spark on the rim.
    StarPath(cr, cx + 10, 8, 6.5, 2.8, 6);
    FillAndOutline(cr, palette::kYellow, 1.0);
  } else if (wreck) {
    // Smoke rising from the wreck.
    const double puff_y = cell == 2 ? 7.0 : 5.0;
    CirclePath(cr, cx + 8, puff_y, 3.5);
    CirclePath(cr, cx + 12, puff_y - 2.5, 2.5);
    SetColor(cr, Rgba{0.35, 0.35, 0.38, 0.8});
    cairo_fill(cr);
  }
}

void AddDuckHunting(Catalogue& c) {
  c.Picture("mg_001_birdshot_bg.png", kBoardW, kBoardH, [](cairo_t* cr, int, int) { MarshProp(cr); });
  c.Picture("mg_001_birdshot_bird_1.png", kFlyerW, kFlyerH,
            [](cairo_t* cr, int, int) { DuckProp(cr, 0, false); });
  c.Picture("mg_001_birdshot_bird_2.png", kFlyerW, kFlyerH,
            [](cairo_t* cr, int, int) { DuckProp(cr, 1, false); });
  c.Picture("mg_001_birdshot_bird_dead.png", kFlyerW, kFlyerH, [](cairo_t* cr, int, int) { DeadDuckProp(cr); });
  c.Picture("mg_001_birdshot_bullet.png", kBulletW, kBulletH, [](cairo_t* cr, int, int) { BulletProp(cr); });
  c.Picture("mg_001_birdshot_fire.png", kFlashW, kFlashH, [](cairo_t* cr, int, int) { FlashProp(cr); });
  c.Picture("mg_001_birdshot_hint.png", kHintSize, kHintSize, [](cairo_t* cr, int, int) { CrosshairProp(cr); });
  c.Picture("mg_001_birdshot_ufo.png", kFlyerW * kUfoCells, kFlyerH,
            [](cairo_t* cr, int, int) { Strip(cr, kUfoCells, kFlyerW, kFlyerH, UfoProp); });
}

const GroupRegistrar kDuckHuntingGroup("minigame_000", &AddDuckHunting);

// ---- Icon and how-to-play: the same props ----

// The icon: a duck in the sights, and the UFO that must be spared.
void DuckHuntingIcon(cairo_t* cr) {
  DrawAt(cr, 40.0, 3.0, 0.62, [](cairo_t* c) { UfoProp(c, 0); });
  DrawAt(cr, 3.0, 12.0, 1.2, [](cairo_t* c) { DuckProp(c, 0, false); });
  DrawAt(cr, 37.0, 35.0, 0.5, CrosshairProp);
}

// The how-to-play picture: the marsh as the board shows it, ducks crossing above the gun, a
// bullet on its way up, the UFO with the "no" badge, and a tap beside the gun to fire.
void DuckHuntingHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  // The board, scaled to the picture's width, from the row where the hills start.
  const double scale = w / kBoardW;
  constexpr double kTopRow = 104.0;  // board row at the picture's top
  DrawAt(cr, 0.0, -kTopRow * scale, scale, MarshProp);
  const double flyer = 0.9;  // the flyers a little smaller than on the board
  DrawAt(cr, 14.0, 6.0, flyer, [](cairo_t* c) { DuckProp(c, 0, false); });
  // A duck flying left, mirrored as the game draws it.
  DrawAt(cr, 102.0 + kFlyerW * flyer, 2.0, flyer, [](cairo_t* c) {
    cairo_scale(c, -1.0, 1.0);
    DuckProp(c, 1, false);
  });
  DrawAt(cr, 140.0, 4.0, flyer, [](cairo_t* c) { UfoProp(c, 0); });
  Forbid(cr, 178.0, 10.0);
  // The bullet between the muzzle and the duck it is flying at.
  const double muzzle_x = kMuzzleX * scale;
  const double muzzle_y = (kMuzzleY - kTopRow) * scale;
  MotionArrow(cr, {{muzzle_x, muzzle_y - 4.0}, {muzzle_x, muzzle_y - 20.0}}, palette::kOrange);
  DrawAt(cr, muzzle_x - kBulletW / 2.0, muzzle_y - 34.0, 1.0, BulletProp);
  // A tap anywhere fires: the finger right of the gun, clear of it and of the flyers.
  constexpr double kTapX = 164.0, kTapY = 62.0;
  TapRings(cr, kTapX, kTapY);
  Pointer(cr, kTapX, kTapY);
}

const MinigameArtRegistrar kArt(0, &DuckHuntingIcon, &DuckHuntingHelp);

}  // namespace
}  // namespace assetgen
