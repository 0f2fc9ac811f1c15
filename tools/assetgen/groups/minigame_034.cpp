// Supply: a sky over the sea with a relief plane, the parcel on its parachute, the bomb some
// rounds carry instead, the little island with its surf, the blast and the angry islander.
//
// Sizes follow what the game places: the load's box is 15 x 30 (its picture at the load's
// point, so what is seen is what is judged), the island's 50 x 38 drawn at y 187, the plane
// 52 x 30 with its hatch 18 points from the left (where the load leaves it), the blast 80 x 50
// drawn 14 points left of and 9 above the plane, the islander two 47 x 67 frames.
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

constexpr int kPlaneW = 52;
constexpr int kPlaneH = 30;
constexpr int kLoadW = 15;
constexpr int kLoadH = 30;
constexpr int kIslandW = 50;
constexpr int kIslandH = 38;
constexpr int kBlastW = 80;
constexpr int kBlastH = 50;
constexpr int kIslanderW = 47;
constexpr int kIslanderH = 67;
constexpr double kHatchX = 18.0;
constexpr double kSeaTop = 160.0;
constexpr double kIslandY = 187.0;

const Rgba kSea{0.16, 0.52, 0.80, 1.0};
const Rgba kDeepSea{0.08, 0.30, 0.58, 1.0};
const Rgba kSand{0.96, 0.84, 0.52, 1.0};
const Rgba kPalm{0.24, 0.62, 0.26, 1.0};
const Rgba kCanopy = palette::kRed;
const Rgba kCrate{0.78, 0.56, 0.30, 1.0};
const Rgba kPlaneBody{0.93, 0.94, 0.96, 1.0};

enum class Cargo { kNone, kParcel, kBomb, kBombFlash };

// ---- Props ---------------------------------------------------------------------------------

// The parcel under its canopy, in a 15 x 30 box from (x, y).
void Parachute(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x + 1, y + 12);
  cairo_curve_to(cr, x + 1, y - 1, x + 14, y - 1, x + 14, y + 12);
  cairo_close_path(cr);
  FillAndOutline(cr, kCanopy, 1.2);
  cairo_move_to(cr, x + 7.5, y + 1.5);
  cairo_line_to(cr, x + 7.5, y + 12);
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
  for (double from : {1.5, 7.5, 13.5}) {
    cairo_move_to(cr, x + from, y + 12);
    cairo_line_to(cr, x + 7.5 + (from - 7.5) * 0.4, y + 19);
  }
  cairo_set_line_width(cr, 0.8);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  RoundedRectPath(cr, x + 2, y + 19, 11, 10, 1.5);
  FillAndOutline(cr, kCrate, 1.2);
  cairo_move_to(cr, x + 2, y + 24);
  cairo_line_to(cr, x + 13, y + 24);
  cairo_move_to(cr, x + 7.5, y + 19);
  cairo_line_to(cr, x + 7.5, y + 29);
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, palette::kRed);
  cairo_stroke(cr);
}

// The parcel sinking off the island: the canopy flat on the water, the crate half under.
void SunkParachute(cairo_t* cr, double x, double y) {
  RoundedRectPath(cr, x + 2, y + 15, 11, 10, 1.5);
  FillAndOutline(cr, Mix(kCrate, kDeepSea, 0.3), 1.2);
  EllipsePath(cr, x + 7.5, y + 12, 7, 2.5);
  FillAndOutline(cr, Mix(kCanopy, palette::kInk, 0.2), 1.0);
  cairo_rectangle(cr, x, y + 21, 15, 9);
  SetColor(cr, Rgba{kSea.r, kSea.g, kSea.b, 0.85});
  cairo_fill(cr);
  for (double wx : {x + 1.0, x + 8.0}) {
    cairo_arc(cr, wx + 3, y + 21, 3, M_PI, 2 * M_PI);
  }
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
}

// A falling bomb, nose down, in a 15 x 30 box from (x, y); `flash` lights its band red.
void AerialBomb(cairo_t* cr, double x, double y, bool flash) {
  cairo_move_to(cr, x + 3, y + 2);
  cairo_line_to(cr, x + 12, y + 2);
  cairo_line_to(cr, x + 10, y + 9);
  cairo_line_to(cr, x + 5, y + 9);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kDarkGrey, 1.0);
  EllipsePath(cr, x + 7.5, y + 18, 6, 10.5);
  FillWithShadow(cr, Mix(palette::kDarkGrey, palette::kInk, 0.3), 1.2, 1.0);
  cairo_rectangle(cr, x + 1.8, y + 13, 11.4, 3);
  SetColor(cr, flash ? palette::kRed : palette::kYellow);
  cairo_fill(cr);
  EllipsePath(cr, x + 5.5, y + 20, 1.3, 3);
  SetColor(cr, Rgba{1, 1, 1, 0.4});
  cairo_fill(cr);
}

// The plane facing left in its 52 x 30 box from (x, y), with what hangs under its hatch.
void Plane(cairo_t* cr, double x, double y, Cargo cargo) {
  // Tail fin, body, wing.
  cairo_move_to(cr, x + 40, y + 11);
  cairo_line_to(cr, x + 46, y + 1);
  cairo_line_to(cr, x + 51, y + 1);
  cairo_line_to(cr, x + 50, y + 13);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kRed, 1.2);
  cairo_move_to(cr, x + 2, y + 14);
  cairo_curve_to(cr, x + 3, y + 8, x + 10, y + 7, x + 16, y + 7);
  cairo_line_to(cr, x + 50, y + 10);
  cairo_line_to(cr, x + 50, y + 16);
  cairo_curve_to(cr, x + 34, y + 19, x + 12, y + 20, x + 5, y + 18);
  cairo_close_path(cr);
  FillWithShadow(cr, kPlaneBody, 1.4, 1.0);
  // Windows and the red cross of a relief flight.
  for (int i = 0; i < 3; ++i) {
    CirclePath(cr, x + 9 + i * 5, y + 11.5, 1.5);
    SetColor(cr, palette::kSky);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x + 34, y + 10, 6, 2);
  cairo_rectangle(cr, x + 36, y + 8, 2, 6);
  SetColor(cr, palette::kRed);
  cairo_fill(cr);
  cairo_move_to(cr, x + 20, y + 13);
  cairo_line_to(cr, x + 34, y + 13);
  cairo_line_to(cr, x + 40, y + 17);
  cairo_line_to(cr, x + 24, y + 17);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kPlaneBody, palette::kGrey, 0.5), 1.0);
  // Propeller blur at the nose.
  EllipsePath(cr, x + 2, y + 13, 1.5, 6);
  SetColor(cr, Rgba{0.3, 0.3, 0.3, 0.5});
  cairo_fill(cr);
  // The hatch and its cargo, hanging in the lower part of the box.
  const double hx = x + kHatchX;
  if (cargo == Cargo::kParcel) {
    RoundedRectPath(cr, hx + 2, y + 19, 11, 10, 1.5);
    FillAndOutline(cr, kCrate, 1.1);
    cairo_move_to(cr, hx + 7.5, y + 19);
    cairo_line_to(cr, hx + 7.5, y + 29);
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, palette::kRed);
    cairo_stroke(cr);
  } else if (cargo == Cargo::kBomb || cargo == Cargo::kBombFlash) {
    const bool flash = cargo == Cargo::kBombFlash;
    EllipsePath(cr, hx + 7.5, y + 22.5, 7, 5.5);
    FillAndOutline(cr, flash ? palette::kRed : Mix(palette::kDarkGrey, palette::kInk, 0.3), 1.1);
    CirclePath(cr, hx + 5, y + 21, 1.5);
    SetColor(cr, flash ? palette::kYellow : Rgba{1, 1, 1, 0.4});
    cairo_fill(cr);
  } else {
    cairo_rectangle(cr, hx + 3, y + 16.5, 9, 2);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
  }
}

void Blast(cairo_t* cr, double x, double y, double w, double h) {
  const double cx = x + w / 2;
  const double cy = y + h / 2;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, w / 80.0, h / 50.0);
  StarPath(cr, 0, 0, 25, 14, 11);
  cairo_restore(cr);
  FillAndOutline(cr, palette::kOrange, 1.5);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, w / 80.0, h / 50.0);
  StarPath(cr, 0, 0, 15, 8, 9, 0.3);
  cairo_restore(cr);
  FillAndOutline(cr, palette::kYellow, 1.0);
  CirclePath(cr, cx, cy, h * 0.12);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

// The island in its 50 x 38 box from (x, y); `frame` moves the surf.
void Island(cairo_t* cr, double x, double y, int frame) {
  const double surf = frame == 0 ? 0.0 : 2.0;
  EllipsePath(cr, x + 25, y + 27, 24 - surf * 0.5, 7 + surf * 0.3);
  SetColor(cr, Rgba{1, 1, 1, 0.85});
  cairo_fill(cr);
  cairo_move_to(cr, x + 3, y + 27);
  cairo_curve_to(cr, x + 8, y + 17, x + 42, y + 17, x + 47, y + 27);
  cairo_curve_to(cr, x + 38, y + 31, x + 12, y + 31, x + 3, y + 27);
  cairo_close_path(cr);
  FillAndOutline(cr, kSand, 1.4);
  // A palm: trunk and fronds.
  cairo_move_to(cr, x + 27, y + 23);
  cairo_curve_to(cr, x + 26, y + 16, x + 28, y + 10, x + 31, y + 6);
  cairo_set_line_width(cr, 4.0);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.2);
  SetColor(cr, palette::kBrown);
  cairo_stroke(cr);
  for (double a : {-2.7, -2.0, -1.1, -0.3, 0.4}) {
    cairo_move_to(cr, x + 31, y + 6);
    cairo_curve_to(cr, x + 31 + 6 * std::cos(a), y + 4 + 6 * std::sin(a), x + 31 + 11 * std::cos(a),
                   y + 6 + 9 * std::sin(a) + 3, x + 31 + 12 * std::cos(a), y + 7 + 8 * std::sin(a) + 5);
    cairo_set_line_width(cr, 3.2);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.8);
    SetColor(cr, kPalm);
    cairo_stroke(cr);
  }
  // Foam curls at the shore.
  for (double fx : {x + 6 + surf, x + 40 - surf}) {
    cairo_arc(cr, fx, y + 33, 2.5, M_PI, 2 * M_PI);
  }
  cairo_set_line_width(cr, 1.3);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
}

// An islander shaking fists, feet at the bottom of the 47 x 67 box from (x, y).
void Islander(cairo_t* cr, double x, double y, int frame) {
  const double s = 2.0;
  const double fx = x + kIslanderW / 2.0;
  const double fy = y + kIslanderH - 2;
  if (frame == 0) {
    PersonArmsUp(cr, fx, fy, s, palette::kYellow, palette::kInk);
  } else {
    PersonRightArmUp(cr, fx, fy, s, palette::kYellow, palette::kInk);
  }
  // Angry brows and a red face.
  CirclePath(cr, fx, fy - 26 * s, 6.5 * s - 1.5);
  SetColor(cr, Rgba{0.9, 0.2, 0.15, 0.35});
  cairo_fill(cr);
  cairo_move_to(cr, fx - 7, fy - 55);
  cairo_line_to(cr, fx - 2, fy - 53);
  cairo_move_to(cr, fx + 7, fy - 55);
  cairo_line_to(cr, fx + 2, fy - 53);
  cairo_set_line_width(cr, 1.8);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

void SkyAndSea(cairo_t* cr, double w, double h, double sea_top) {
  Gradient(cr, 0, 0, w, sea_top, Mix(palette::kSky, palette::kBlue, 0.25), Mix(palette::kSky, palette::kWhite, 0.4));
  Gradient(cr, 0, sea_top, w, h - sea_top, kSea, kDeepSea);
  cairo_rectangle(cr, 0, sea_top, w, 1.5);
  SetColor(cr, Rgba{1, 1, 1, 0.6});
  cairo_fill(cr);
  Speckle speckle{34u};
  for (int i = 0; i < 18; ++i) {
    const double wx = speckle.Next() * w;
    const double wy = sea_top + 6 + speckle.Next() * (h - sea_top - 10);
    cairo_move_to(cr, wx, wy);
    cairo_curve_to(cr, wx + 3, wy - 2, wx + 6, wy - 2, wx + 9, wy);
  }
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, Rgba{1, 1, 1, 0.45});
  cairo_stroke(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s) {
  CirclePath(cr, x, y, 8 * s);
  CirclePath(cr, x + 9 * s, y - 4 * s, 10 * s);
  CirclePath(cr, x + 20 * s, y, 8 * s);
  SetColor(cr, Rgba{1, 1, 1, 0.85});
  cairo_fill(cr);
}

// ---- Board pictures ------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  SkyAndSea(cr, w, h, kSeaTop);
  Cloud(cr, 20, 110, 1.0);
  Cloud(cr, 160, 128, 0.8);
  Cloud(cr, 120, 20, 0.7);
  // Right of the round's bomb timer, which sits over the bottom left corner.
  OutlinedText(cr, "LAND IT ON THE ISLAND!", 66, 250, w - 72, 30, 13, palette::kYellow, 1.5);
}

// ---- Icon and how-to-play ------------------------------------------------------------------

void SupplyIcon(cairo_t* cr) {
  SkyAndSea(cr, 64, 64, 40);
  cairo_save(cr);
  cairo_translate(cr, 4, 4);
  cairo_scale(cr, 1.05, 1.05);
  Plane(cr, 0, 0, Cargo::kNone);
  cairo_restore(cr);
  Island(cr, 8, 30, 0);
  cairo_save(cr);
  cairo_translate(cr, 20, 18);
  cairo_scale(cr, 1.1, 1.1);
  Parachute(cr, 0, 0);
  cairo_restore(cr);
}

// The parcel floats down onto the island; the tap drops it from the plane.
void SupplyHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  SkyAndSea(cr, w, h, 68);
  Cloud(cr, 150, 60, 0.7);
  cairo_save(cr);
  cairo_scale(cr, 1.4, 1.4);
  Plane(cr, 44, 2, Cargo::kNone);
  Island(cr, 32, 44, 0);
  Parachute(cr, 57, 21);
  cairo_restore(cr);
  MotionArrow(cr, {{104, 40}, {100, 52}, {96, 60}}, palette::kWhite);
  MotionArrow(cr, {{56, 20}, {30, 20}}, palette::kWhite);  // the plane flies nose first
  TapRings(cr, 160, 72, 8);
  Pointer(cr, 160, 72, -0.35, 0.6);
}

void AddSupply(Catalogue& c) {
  c.Picture("mg_035_relief_bg.png", kBoardW, kBoardH, DrawBackground);
  const struct {
    const char* file;
    Cargo cargo;
  } planes[] = {{"mg_035_relief_airplane_after.png", Cargo::kNone},
                {"mg_035_relief_airplane_before_bomb.png", Cargo::kBomb},
                {"mg_035_relief_airplane_before.png", Cargo::kParcel},
                {"mg_035_relief_airplane_before_bomb2.png", Cargo::kBombFlash}};
  for (const auto& plane : planes) {
    const Cargo cargo = plane.cargo;
    c.Picture(plane.file, kPlaneW, kPlaneH, [cargo](cairo_t* cr, int, int) { Plane(cr, 0, 0, cargo); });
  }
  c.Picture("mg_035_relief_bomb_fail.png", kBlastW, kBlastH, [](cairo_t* cr, int w, int h) { Blast(cr, 0, 0, w, h); });
  c.Picture("mg_035_relief_bomb.png", kLoadW, kLoadH, [](cairo_t* cr, int, int) { AerialBomb(cr, 0, 0, false); });
  for (int frame = 0; frame < 2; ++frame) {
    c.Picture(frame == 0 ? "mg_035_relief_island_1.png" : "mg_035_relief_island_2.png", kIslandW, kIslandH,
              [frame](cairo_t* cr, int, int) { Island(cr, 0, 0, frame); });
  }
  c.Picture("mg_035_relief_parachute_fail.png", kLoadW, kLoadH, [](cairo_t* cr, int, int) { SunkParachute(cr, 0, 0); });
  c.Picture("mg_035_relief_parachute.png", kLoadW, kLoadH, [](cairo_t* cr, int, int) { Parachute(cr, 0, 0); });
  // The islander is the sniper game's angry hostage; this game draws it only while that game's
  // own group has not put it in the package.
  constexpr const char* kIslanderFile = "mg_022_sniper_hostage_angry.png";
  bool present = false;
  for (const PictureEntry& entry : c.Pictures()) present = present || entry.file == kIslanderFile;
  if (!present) {
    c.Picture(kIslanderFile, 2 * kIslanderW, kIslanderH, [](cairo_t* cr, int, int) {
      Islander(cr, 0, 0, 0);
      Islander(cr, kIslanderW, 0, 1);
    });
  }
}

const GroupRegistrar kSupplyGroup("minigame_034", &AddSupply);
const MinigameArtRegistrar kArt(34, &SupplyIcon, &SupplyHelp);

}  // namespace
}  // namespace assetgen
