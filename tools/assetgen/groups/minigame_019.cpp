// Mole: a lawn with nine holes in a 3 x 3 field of 80-point cells above a garden fence; the
// mole's and the girl's sheets of five 80 x 80 cells (rising to four heights out of the hole,
// then hit), and the escaped mole's two blinking cells.
//
// In every cell the hole is centred at (40, 60); a pop-up rises from behind the hole's front
// lip, so each sheet cell carries that lip too.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kCell = 80;
constexpr int kCells = 5;
constexpr int kBlinkCells = 2;
constexpr double kHoleX = 40.0, kHoleY = 60.0, kHoleRx = 30.0, kHoleRy = 11.0;
constexpr double kFieldH = 240.0;
// How far each rising cell shows above the hole's centre line; the hit cell shows the full height.
constexpr double kRise[kCells] = {16.0, 28.0, 40.0, 50.0, 50.0};

const Rgba kFur{0.50, 0.34, 0.24, 1.0};
const Rgba kDirt{0.42, 0.28, 0.18, 1.0};
const Rgba kDress = palette::kPink;

// ---- Props ------------------------------------------------------------------------------

void HoleInside(cairo_t* cr, double x, double y) {
  EllipsePath(cr, x + kHoleX, y + kHoleY, kHoleRx + 4, kHoleRy + 3);
  SetColor(cr, kDirt);
  cairo_fill(cr);
  EllipsePath(cr, x + kHoleX, y + kHoleY, kHoleRx, kHoleRy);
  FillAndOutline(cr, Rgba{0.16, 0.10, 0.08, 1.0}, 1.5);
}

// The front lip of a hole, drawn over whatever rises from it.
void HoleLip(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, x + kHoleX, y + kHoleY);
  cairo_scale(cr, kHoleRx + 4, kHoleRy + 3);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, x + kHoleX, y + kHoleY);
  cairo_scale(cr, kHoleRx, kHoleRy);
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_close_path(cr);
  FillAndOutline(cr, kDirt, 1.5);
}

// The mole or the girl risen `rise` points above the hole's centre line of the cell at (x, y);
// a hit one sees stars.
void Critter(cairo_t* cr, double x, double y, double rise, bool girl, bool hit) {
  cairo_save(cr);
  // Only what is above the hole's back edge and inside the hole shows.
  cairo_rectangle(cr, x, y, kCell, kHoleY);
  EllipsePath(cr, x + kHoleX, y + kHoleY, kHoleRx, kHoleRy);
  cairo_clip(cr);
  const double top = y + kHoleY - rise;
  const double cx = x + kHoleX;
  if (girl) {
    // Pigtails, face, fringe and bow, a pink dress below.
    for (double side : {-1.0, 1.0}) {
      CirclePath(cr, cx + side * 19, top + 16, 7);
      FillAndOutline(cr, palette::kBrown, 1.5);
    }
    RoundedRectPath(cr, cx - 18, top + 26, 36, 40, 10);
    FillAndOutline(cr, kDress);
    CirclePath(cr, cx, top + 16, 15);
    FillAndOutline(cr, kSkin);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, top + 16, 15, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    FillAndOutline(cr, palette::kBrown, 1.5);
    StarPath(cr, cx + 10, top + 3, 6, 3, 4, 0.4);
    FillAndOutline(cr, palette::kRed, 1.2);
    CirclePath(cr, cx - 7, top + 22, 2.5);
    CirclePath(cr, cx + 7, top + 22, 2.5);
    SetColor(cr, Rgba{1.0, 0.5, 0.6, 0.6});
    cairo_fill(cr);
  } else {
    RoundedRectPath(cr, cx - 20, top, 40, 70, 18);
    FillAndOutline(cr, kFur);
    EllipsePath(cr, cx, top + 24, 12, 9);
    SetColor(cr, Mix(kFur, palette::kWhite, 0.45));
    cairo_fill(cr);
    CirclePath(cr, cx, top + 19, 4.5);
    FillAndOutline(cr, palette::kPink, 1.2);
    for (double side : {-1.0, 1.0}) {
      EllipsePath(cr, cx + side * 16, top + 36, 6, 4);
      FillAndOutline(cr, palette::kPink, 1.2);
    }
  }
  // Eyes: open, or crossed when hit.
  const double ey = girl ? top + 17 : top + 12;
  for (double side : {-1.0, 1.0}) {
    const double ex = cx + side * (girl ? 6.0 : 7.0);
    if (hit) {
      cairo_move_to(cr, ex - 2.5, ey - 2.5);
      cairo_line_to(cr, ex + 2.5, ey + 2.5);
      cairo_move_to(cr, ex + 2.5, ey - 2.5);
      cairo_line_to(cr, ex - 2.5, ey + 2.5);
      cairo_set_line_width(cr, 1.5);
      SetColor(cr, palette::kInk);
      cairo_stroke(cr);
    } else {
      Eye(cr, ex, ey, 2.2);
    }
  }
  cairo_restore(cr);
  if (hit) {
    for (int i = 0; i < 3; ++i) {
      StarPath(cr, cx - 18 + 18 * i, top - 4 + (i % 2) * 4, 6, 2.6, 5, 0.3 * i);
      FillAndOutline(cr, palette::kYellow, 1.2);
    }
  }
  HoleLip(cr, x, y);
}

// An escaped mole: a puff of dust over the hole, with a red "!" on the lit cell.
void Escaped(cairo_t* cr, double x, double y, bool lit) {
  for (int i = 0; i < 4; ++i) {
    CirclePath(cr, x + 24 + 11 * i, y + kHoleY - 8 - (i % 2) * 6, 9);
    FillAndOutline(cr, Mix(palette::kGrey, palette::kWhite, 0.5), 1.5);
  }
  HoleLip(cr, x, y);
  if (!lit) return;
  RoundedRectPath(cr, x + 36, y + 6, 8, 24, 4);
  FillAndOutline(cr, palette::kRed, 1.5);
  CirclePath(cr, x + 40, y + 36, 4.5);
  FillAndOutline(cr, palette::kRed, 1.5);
}

// ---- Board pictures -----------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kFieldH, Mix(palette::kGreen, palette::kYellow, 0.25), palette::kGreen);
  // Tufts of grass between the holes.
  SetColor(cr, Mix(palette::kGreen, palette::kInk, 0.25));
  cairo_set_line_width(cr, 1.5);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const double gx = c * kCell + 12, gy = r * kCell + 24;
      cairo_move_to(cr, gx, gy);
      cairo_line_to(cr, gx - 2, gy - 6);
      cairo_move_to(cr, gx + 4, gy);
      cairo_line_to(cr, gx + 6, gy - 7);
    }
  }
  cairo_stroke(cr);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      HoleInside(cr, c * kCell, r * kCell);
      HoleLip(cr, c * kCell, r * kCell);
    }
  }
  // The garden fence along the bottom.
  Gradient(cr, 0, kFieldH, w, h - kFieldH, Mix(palette::kSky, palette::kWhite, 0.3), palette::kSky);
  for (double x = 4; x < w; x += 20) {
    RoundedRectPath(cr, x, kFieldH + 4, 14, h - kFieldH - 4, 3);
    FillAndOutline(cr, palette::kPaper, 1.5);
  }
  OutlinedText(cr, "HIT THE MOLES!", 66, kFieldH + 10, w - 72, 28, 14, palette::kYellow, 1.5);
}

void DrawSheet(cairo_t* cr, bool girl) {
  for (int cell = 0; cell < kCells; ++cell) {
    cairo_save(cr);
    cairo_rectangle(cr, cell * kCell, 0, kCell, kCell);
    cairo_clip(cr);
    Critter(cr, cell * kCell, 0, kRise[cell], girl, cell == kCells - 1);
    cairo_restore(cr);
  }
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void MoleIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, -8, -8);
  HoleInside(cr, 0, 0);
  Critter(cr, 0, 0, 44, false, false);
  cairo_restore(cr);
}

// A mole up in one hole is tapped; the girl in another is left alone.
void MoleHelp(cairo_t* cr) {
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Mix(palette::kGreen, palette::kYellow, 0.25), palette::kGreen);
  const double holes[3][2] = {{-2, 12}, {60, 30}, {120, 12}};
  for (const auto& p : holes) HoleInside(cr, p[0], p[1]);
  Critter(cr, holes[0][0], holes[0][1], 40, false, false);
  HoleLip(cr, holes[1][0], holes[1][1]);
  Critter(cr, holes[2][0], holes[2][1], 40, true, false);
  Forbid(cr, holes[2][0] + 66, holes[2][1] + 18, 7);
  TapRings(cr, 56, 40, 7);
  Pointer(cr, 62, 46, -0.4, 0.45);
}

void AddMole(Catalogue& c) {
  c.Picture("mg_020_molegame_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_020_molegame_mole.png", kCell * kCells, kCell, [](cairo_t* cr, int, int) { DrawSheet(cr, false); });
  c.Picture("mg_020_molegame_girl.png", kCell * kCells, kCell, [](cairo_t* cr, int, int) { DrawSheet(cr, true); });
  c.Picture("mg_020_molegame_fail.png", kCell * kBlinkCells, kCell, [](cairo_t* cr, int, int) {
    for (int cell = 0; cell < kBlinkCells; ++cell) Escaped(cr, cell * kCell, 0, cell == 0);
  });
}

const GroupRegistrar kMoleGroup("minigame_019", &AddMole);
const MinigameArtRegistrar kArt(19, &MoleIcon, &MoleHelp);

}  // namespace
}  // namespace assetgen
