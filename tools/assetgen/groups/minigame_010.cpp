// Wolf: a meadow with a 4 x 4 field of 60-point cells, twelve looks of sheep and twelve of
// wolves (four coats in three poses each), the mark on a sheep that was shot, the hit on a wolf
// and the fallen wolf.
//
// Every animal and overlay is one 60 x 60 cell, drawn at (column x 60, row x 60) and mirrored by
// the game for half of them; animals face right and stand on the cell's lower part.
#include <array>
#include <cmath>
#include <cstdio>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kCell = 60;
constexpr int kGridSide = 4;
constexpr int kVariants = 12;
constexpr int kCoats = 4;

const Rgba kWool[kCoats] = {{1.0, 1.0, 1.0, 1.0}, {0.98, 0.93, 0.80, 1.0}, {0.85, 0.85, 0.88, 1.0}, {1.0, 0.88, 0.90, 1.0}};
const Rgba kFur[kCoats] = {{0.50, 0.52, 0.58, 1.0}, {0.32, 0.33, 0.38, 1.0}, {0.55, 0.40, 0.28, 1.0}, {0.42, 0.50, 0.62, 1.0}};
const Rgba kFace{0.20, 0.18, 0.22, 1.0};

// ---- Props ----------------------------------------------------------------------------------

// The three poses: 0 head up, 1 grazing (head low), 2 with a bell on its neck.
// A sheep facing right, centred on (x, y), about 44 * s wide.
void Sheep(cairo_t* cr, double x, double y, double s, int variant) {
  const Rgba wool = kWool[variant % kCoats];
  const int pose = variant / kCoats;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  for (const double lx : {-10.0, -3.0, 6.0, 12.0}) Stroke(cr, {{lx, 6}, {lx, 17}}, 3.5, kFace);
  cairo_new_path(cr);
  for (const auto& p : {std::array<double, 3>{-12, -2, 8}, {-4, -7, 9}, {6, -6, 9}, {12, 0, 8}, {2, 3, 9}, {-9, 4, 8}}) {
    CirclePath(cr, p[0], p[1], p[2]);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillWithShadow(cr, wool);
  const double hy = pose == 1 ? 6.0 : -6.0;
  EllipsePath(cr, 19, hy, 7, 5.5);
  FillAndOutline(cr, kFace, 1.5);
  EllipsePath(cr, 14, hy - 5, 4, 2);  // ear
  FillAndOutline(cr, kFace, 1.0);
  Eye(cr, 21, hy - 1.5, 1.5);
  CirclePath(cr, 11, hy - 6, 4);  // woolly top of the head
  FillAndOutline(cr, wool, 1.0);
  if (pose == 2) {
    Stroke(cr, {{12, -1}, {16, 3}}, 2, palette::kRed);
    CirclePath(cr, 15, 6, 3);
    FillAndOutline(cr, palette::kYellow, 1.0);
  }
  cairo_restore(cr);
}

// A wolf facing right, centred on (x, y), about 46 * s wide: pointed ears, a long snout with
// teeth showing, a bushy tail. Poses as the sheep's, the last one a sly grin.
void Wolf(cairo_t* cr, double x, double y, double s, int variant) {
  const Rgba fur = kFur[variant % kCoats];
  const int pose = variant / kCoats;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  for (const double lx : {-11.0, -4.0, 6.0, 12.0}) Stroke(cr, {{lx, 5}, {lx, 17}}, 3.5, Mix(fur, palette::kInk, 0.4));
  cairo_move_to(cr, -14, -4);  // tail
  cairo_curve_to(cr, -22, -8, -26, -2, -23, 4);
  cairo_curve_to(cr, -20, 2, -17, 2, -14, 2);
  cairo_close_path(cr);
  FillAndOutline(cr, fur, 1.5);
  EllipsePath(cr, -1, 0, 15, 9);
  FillWithShadow(cr, fur);
  const double hy = pose == 1 ? 4.0 : -8.0;
  Polygon(cr, {{10, hy - 4}, {12, hy - 14}, {16, hy - 5}}, fur, 1.5);
  Polygon(cr, {{15, hy - 5}, {19, hy - 14}, {21, hy - 4}}, fur, 1.5);
  cairo_move_to(cr, 8, hy - 4);  // head and snout
  cairo_curve_to(cr, 14, hy - 8, 22, hy - 6, 28, hy);
  cairo_line_to(cr, 27, hy + 4);
  cairo_curve_to(cr, 20, hy + 7, 12, hy + 6, 8, hy + 3);
  cairo_close_path(cr);
  FillAndOutline(cr, fur, 1.5);
  CirclePath(cr, 28, hy + 0.5, 1.8);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  Polygon(cr, {{20, hy + 4}, {21.5, hy + 7}, {23, hy + 4}}, palette::kWhite, 0.8);
  Polygon(cr, {{24, hy + 3.5}, {25.2, hy + 6}, {26.4, hy + 3.5}}, palette::kWhite, 0.8);
  Eye(cr, 17, hy - 2, 1.6);
  Stroke(cr, {{14.5, hy - 5}, {19.5, hy - 3.5}}, 1.5, palette::kInk);  // mean brow
  if (pose == 2) Stroke(cr, {{16, hy + 5}, {20, hy + 5.5}}, 1.2, palette::kRed);
  cairo_restore(cr);
}

// The cell-sized pictures are drawn centred a little low, the animals' feet near the bottom.
constexpr double kAnimalX = 30.0;
constexpr double kAnimalY = 34.0;

void Meadow(cairo_t* cr, double w, double h) {
  Gradient(cr, 0, 0, w, h, Mix(palette::kGreen, palette::kYellow, 0.25), Mix(palette::kGreen, palette::kInk, 0.15));
}

// ---- Board pictures -------------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  const double field = kGridSide * kCell;
  Meadow(cr, w, field);
  for (int i = 0; i < kGridSide * kGridSide; ++i) {
    const double cx = (i % kGridSide) * kCell, cy = (i / kGridSide) * kCell;
    EllipsePath(cr, cx + kCell / 2.0, cy + kCell - 10, 22, 5);  // each cell's patch of ground
    SetColor(cr, Rgba{0.0, 0.0, 0.0, 0.10});
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.25});
  for (int k = 1; k < kGridSide; ++k) {
    cairo_move_to(cr, k * kCell + 0.5, 0);
    cairo_line_to(cr, k * kCell + 0.5, field);
    cairo_move_to(cr, 0, k * kCell + 0.5);
    cairo_line_to(cr, w, k * kCell + 0.5);
  }
  cairo_stroke(cr);
  // The fence under the field.
  Gradient(cr, 0, field, w, h - field, Mix(palette::kBrown, palette::kOrange, 0.3), Mix(palette::kBrown, palette::kInk, 0.3));
  cairo_rectangle(cr, 0, field, w, 2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  OutlinedText(cr, "SHOOT THE WOLVES!", 66, field + 6, w - 72, 30, 14, palette::kYellow, 1.5);
}

void DrawSheepKill(cairo_t* cr, int w, int h) {
  // A red "no" over the sheep: the wrong one was shot.
  Forbid(cr, w - 14, 14, 11);
  StarPath(cr, w / 2.0, h / 2.0 - 2, 9, 4, 8);
  FillAndOutline(cr, palette::kRed, 1.2);
}

void DrawWolfHit(cairo_t* cr, int w, int h) {
  StarPath(cr, w / 2.0 + 4, h / 2.0 - 4, 20, 9, 10);
  FillAndOutline(cr, palette::kYellow, 1.5);
  StarPath(cr, w / 2.0 + 4, h / 2.0 - 4, 10, 5, 8, 0.3);
  FillAndOutline(cr, palette::kOrange, 1.0);
}

void DrawWolfFallen(cairo_t* cr, int w, int h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0 + 8);
  cairo_scale(cr, 1.0, -1.0);  // on its back, legs in the air
  Wolf(cr, 0, 0, 0.9, 0);
  cairo_restore(cr);
  for (int i = 0; i < 3; ++i) {
    StarPath(cr, 16 + i * 14, 12 - (i % 2) * 5, 5, 2, 5);
    FillAndOutline(cr, palette::kYellow, 1.0);
  }
}

// ---- Icon and how-to-play -------------------------------------------------------------------

void WolfIcon(cairo_t* cr) {
  Meadow(cr, 64, 64);
  Sheep(cr, 18, 44, 0.55, 0);
  Wolf(cr, 40, 24, 0.62, 1);
  cairo_new_path(cr);  // the sights on the wolf: a ring with four ticks
  cairo_arc(cr, 44, 22, 12, 0, 2 * M_PI);
  for (int k = 0; k < 4; ++k) {
    const double a = k * M_PI / 2;
    cairo_move_to(cr, 44 + 8 * std::cos(a), 22 + 8 * std::sin(a));
    cairo_line_to(cr, 44 + 16 * std::cos(a), 22 + 16 * std::sin(a));
  }
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

void WolfHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Meadow(cr, w, h);
  Sheep(cr, 34, 56, 0.95, 1);
  Forbid(cr, 54, 30, 8);
  Sheep(cr, 160, 70, 0.9, 6);
  Wolf(cr, 100, 34, 1.05, 0);
  Tick(cr, 130, 14, 8);
  TapRings(cr, 100, 54);  // under the wolf, so the hand leaves it in view
  Pointer(cr, 100, 54, -0.35, 0.7);
}

void AddWolf(Catalogue& c) {
  c.Picture("mg_011_wolf_bg.png", kBoardW, kBoardH, DrawBackground);
  char name[64];
  for (int v = 0; v < kVariants; ++v) {
    std::snprintf(name, sizeof name, "mg_011_wolf_sheep_%02d.png", v + 1);
    c.Picture(name, kCell, kCell, [v](cairo_t* cr, int, int) { Sheep(cr, kAnimalX, kAnimalY, 1.0, v); });
  }
  c.Picture("mg_011_wolf_sheep_kill.png", kCell, kCell, DrawSheepKill);
  for (int v = 0; v < kVariants; ++v) {
    std::snprintf(name, sizeof name, "mg_011_wolf_wolf_%02d.png", v + 1);
    c.Picture(name, kCell, kCell, [v](cairo_t* cr, int, int) { Wolf(cr, kAnimalX - 2, kAnimalY, 1.0, v); });
  }
  c.Picture("mg_011_wolf_wolf_kill_1.png", kCell, kCell, DrawWolfHit);
  c.Picture("mg_011_wolf_wolf_kill_2.png", kCell, kCell, DrawWolfFallen);
}

const GroupRegistrar kWolfGroup("minigame_010", &AddWolf);
const MinigameArtRegistrar kArt(10, &WolfIcon, &WolfHelp);

}  // namespace
}  // namespace assetgen
