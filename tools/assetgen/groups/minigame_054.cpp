// Flyman: a kitchen wall for the flies to buzz over, the fly and the fairy. Both strips hold
// eleven 70 x 70 frames side by side: 0 to 7 flying (wings beating), then for the fly three
// frames of its swat, for the fairy her hit and two frames of lying dazed.
//
// A fly fills its whole frame, since a tap anywhere on it swats it; the fairy keeps to the
// middle 50 x 50 of hers, the only part a tap hits.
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

constexpr int kFrame = 70;
constexpr int kFrames = 11;
constexpr int kFlightFrames = 8;

const Rgba kFlyBody{0.25, 0.28, 0.30, 1.0};
const Rgba kWing{0.85, 0.95, 1.0, 0.75};
const Rgba kFairyDress{0.70, 0.45, 0.90, 1.0};
const Rgba kWall{0.99, 0.92, 0.80, 1.0};

// The fly in its frame: wings up or down by the flight frame; swat frames 8 to 10 squash it
// flatter into a splat.
void FlyProp(cairo_t* cr, int frame) {
  const double c = kFrame / 2.0;
  if (frame >= kFlightFrames) {
    const int k = frame - kFlightFrames;
    StarPath(cr, c, c, 24 + 4 * k, 14 + 2 * k, 9, 0.2 * k);
    FillAndOutline(cr, Mix(palette::kYellow, palette::kWhite, 0.3), 1.5);
    EllipsePath(cr, c, c, 14 + 2 * k, 9 - 2 * k);
    FillAndOutline(cr, kFlyBody, 1.5);
    for (int s : {-1, 1}) {
      cairo_move_to(cr, c + s * 4 - 2, c - 3);
      cairo_line_to(cr, c + s * 4 + 2, c + 1);
      cairo_move_to(cr, c + s * 4 + 2, c - 3);
      cairo_line_to(cr, c + s * 4 - 2, c + 1);
    }
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, palette::kWhite);
    cairo_stroke(cr);
    return;
  }
  const double flap = frame % 2 ? 0.5 : -0.1;
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, c + s * 6, c - 4);
    cairo_rotate(cr, s * (0.6 + flap));
    EllipsePath(cr, 0, -14, 8, 16);
    cairo_restore(cr);
    FillAndOutline(cr, kWing, 1.5);
  }
  for (int s : {-1, 1}) {  // legs
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, c + s * 6, c + 2 + k * 5);
      cairo_line_to(cr, c + s * 16, c + 6 + k * 6);
    }
  }
  cairo_set_line_width(cr, 2);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  EllipsePath(cr, c, c + 6, 11, 15);
  FillWithShadow(cr, kFlyBody);
  CirclePath(cr, c, c - 12, 9);
  FillAndOutline(cr, kFlyBody);
  for (int s : {-1, 1}) {
    CirclePath(cr, c + s * 6, c - 14, 5);
    FillAndOutline(cr, palette::kRed, 1.2);
  }
}

// The fairy in her frame, within the middle 50 x 50: flying (wings shimmering), hit (frame
// 8), lying dazed (9 and 10).
void FairyProp(cairo_t* cr, int frame) {
  const double c = kFrame / 2.0;
  cairo_save(cr);
  if (frame >= 9) {
    cairo_translate(cr, c, c + 8);
    cairo_rotate(cr, -M_PI / 2);
    cairo_translate(cr, -c, -c);
  } else if (frame == 8) {
    cairo_translate(cr, c, c);
    cairo_rotate(cr, 0.4);
    cairo_translate(cr, -c, -c);
  }
  const double flap = frame < kFlightFrames && frame % 2 ? 0.25 : 0.0;
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, c, c - 4);
    cairo_rotate(cr, s * (1.0 + flap));
    EllipsePath(cr, 0, -12, 7, 13);
    cairo_restore(cr);
    FillAndOutline(cr, Rgba{1.0, 0.85, 0.95, 0.85}, 1.5);
  }
  cairo_move_to(cr, c - 9, c + 16);
  cairo_line_to(cr, c + 9, c + 16);
  cairo_line_to(cr, c + 4, c);
  cairo_line_to(cr, c - 4, c);
  cairo_close_path(cr);
  FillWithShadow(cr, kFairyDress, 1.5);
  CirclePath(cr, c, c - 7, 7.5);
  FillAndOutline(cr, kSkin, 1.5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c - 8, 8, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kYellow, 1.2);
  if (frame >= 8) {
    for (int s : {-1, 1}) {
      cairo_move_to(cr, c + s * 3 - 1.5, c - 8);
      cairo_line_to(cr, c + s * 3 + 1.5, c - 5);
      cairo_move_to(cr, c + s * 3 + 1.5, c - 8);
      cairo_line_to(cr, c + s * 3 - 1.5, c - 5);
    }
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  } else {
    CirclePath(cr, c - 3, c - 6.5, 1.2);
    CirclePath(cr, c + 3, c - 6.5, 1.2);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
  }
  // Her wand with its star.
  cairo_move_to(cr, c + 8, c + 4);
  cairo_line_to(cr, c + 18, c - 8);
  cairo_set_line_width(cr, 2);
  SetColor(cr, palette::kBrown);
  cairo_stroke(cr);
  StarPath(cr, c + 19, c - 10, 5, 2.2, 5, frame * 0.3);
  FillAndOutline(cr, palette::kYellow, 1.0);
  cairo_restore(cr);
  if (frame >= 8) {
    for (int i = 0; i < 3; ++i) {
      const double a = i * 2.1 + frame;
      StarPath(cr, c + 14 * std::cos(a), c - 18 + 5 * std::sin(a), 4, 1.8, 5);
      FillAndOutline(cr, palette::kYellow, 1.0);
    }
  }
}

void DrawStrip(cairo_t* cr, const FrameFn& prop) { Strip(cr, kFrames, kFrame, kFrame, prop); }

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, kWall, Mix(kWall, palette::kOrange, 0.3));
  for (int row = 0; row < 12; ++row) {  // tiles
    for (int col = 0; col < 8; ++col) {
      if ((row + col) % 2) continue;
      cairo_rectangle(cr, col * 30, row * 26, 30, 26);
    }
  }
  SetColor(cr, Rgba{1, 1, 1, 0.35});
  cairo_fill(cr);
  RoundedRectPath(cr, 70, 40, 100, 80, 6);  // a window
  FillAndOutline(cr, palette::kSky);
  cairo_move_to(cr, 120, 40);
  cairo_line_to(cr, 120, 120);
  cairo_move_to(cr, 70, 80);
  cairo_line_to(cr, 170, 80);
  cairo_set_line_width(cr, 3);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  // Right of the round's bomb timer, which sits in the lower left corner.
  OutlinedText(cr, "SWAT THE FLIES!", 66, 246, w - 72, 22, 14, palette::kRed, 1.5);
  OutlinedText(cr, "NOT THE FAIRY!", 66, 268, w - 72, 20, 12, kFairyDress, 1.2);
}

void AddFlyman(Catalogue& c) {
  c.Picture("mg_055_flyman_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_055_flyman_fairy.png", kFrame * kFrames, kFrame, [](cairo_t* cr, int, int) { DrawStrip(cr, FairyProp); });
  c.Picture("mg_055_flyman_fly.png", kFrame * kFrames, kFrame, [](cairo_t* cr, int, int) { DrawStrip(cr, FlyProp); });
}

const GroupRegistrar kFlymanGroup("minigame_054", &AddFlyman);

void FlymanIcon(cairo_t* cr) {
  DrawAt(cr, 2, 2, 0.9, [](cairo_t* c) { FlyProp(c, 0); });
}

// Two flies and the fairy; the finger swats a fly, the fairy is marked as not to be hit.
void FlymanHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, kWall, Mix(kWall, palette::kOrange, 0.3));
  DrawAt(cr, 6, 16, 0.9, [](cairo_t* c) { FlyProp(c, 1); });
  DrawAt(cr, 70, 30, 0.8, [](cairo_t* c) { FlyProp(c, 0); });
  DrawAt(cr, 126, 4, 1.0, [](cairo_t* c) { FairyProp(c, 0); });
  Forbid(cr, 182, 60);
  TapRings(cr, 38, 52);
  Pointer(cr, 38, 52);
}

const MinigameArtRegistrar kArt(54, &FlymanIcon, &FlymanHelp);

}  // namespace
}  // namespace assetgen
