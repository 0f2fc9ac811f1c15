// Fish: a seaside sky the fish fall through, the sandy ground with the two step buttons, the
// hungry cat that catches them (two standing and four walking cells, facing left; the game
// mirrors it), a fish, and the flashes for a catch and for a fish on the ground.
//
// The board picture's upper 172 rows are the sky, the lower 125 the ground, drawn over
// everything, with the buttons at (11, 178) and (124, 178), 105 x 54. The cat's cell is 30 x 37
// from its mouth box's corner: the open mouth fills the top 10 rows, its feet stand on the
// ground at y 172. A fish is 12 x 15, head down. The flashes are drawn 8 left of and 9 above the
// cat, centred on its mouth: 46 x 28.
#include <algorithm>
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

constexpr int kGameId = 26;
constexpr double kGroundTop = 172.0;
constexpr int kCellW = 30;
constexpr int kCellH = 37;
constexpr int kCells = 6;
constexpr int kFishW = 12;
constexpr int kFishH = 15;
constexpr int kFlashW = 46;
constexpr int kFlashH = 28;
struct ButtonRect {
  double x, y, w, h;
};
constexpr ButtonRect kButtons[] = {{11, 178, 105, 54}, {124, 178, 105, 54}};

const Rgba kSand{0.95, 0.84, 0.58, 1.0};
const Rgba kFur{0.98, 0.62, 0.25, 1.0};
const Rgba kFishBlue{0.30, 0.60, 0.92, 1.0};

// ---- Props ----

// A fish in the 12 x 15 box at (x, y), head down, tail up.
void Fish(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x + 6, y + 4);
  cairo_line_to(cr, x + 1.5, y + 0.8);
  cairo_line_to(cr, x + 10.5, y + 0.8);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kFishBlue, palette::kInk, 0.2), kOutlineThin);
  EllipsePath(cr, x + 6, y + 9, 4.6, 5.6);
  FillAndOutline(cr, kFishBlue, kOutlineThin);
  Circle(cr, x + 4.2, y + 11.5, 1.1, palette::kWhite, 0.0);
  Circle(cr, x + 4.2, y + 11.6, 0.55, palette::kInk, 0.0);
}

// The cat in a 30 x 37 cell at (x, y), facing left, looking up with its mouth open at the top;
// `step` 0 or 1 stands, 2 to 5 walk.
void Cat(cairo_t* cr, double x, double y, int step) {
  const double bob = step >= 2 && step % 2 ? 1.0 : 0.0;
  // Tail on the right.
  Stroke(cr, {{x + 22, y + 30}, {x + 28, y + 24}, {x + 27, y + 16}}, 3.0, palette::kInk);
  Stroke(cr, {{x + 22, y + 30}, {x + 28, y + 24}, {x + 27, y + 16}}, 1.6, kFur);
  // Legs: apart, together, by the step.
  const double spread = step < 2 ? 4.0 : (step % 2 ? 1.5 : 6.0);
  Stroke(cr, {{x + 15 - spread, y + 29}, {x + 15 - spread, y + 36}}, 3.5, palette::kInk);
  Stroke(cr, {{x + 15 + spread, y + 29}, {x + 15 + spread, y + 36}}, 3.5, palette::kInk);
  // Body and head thrown back.
  EllipsePath(cr, x + 15, y + 26 + bob, 9, 7);
  FillAndOutline(cr, kFur, kOutline);
  CirclePath(cr, x + 15, y + 14 + bob, 9);
  FillAndOutline(cr, kFur, kOutline);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x + 15 + side * 8.5, y + 10 + bob);
    cairo_line_to(cr, x + 15 + side * 11, y + 3 + bob);
    cairo_line_to(cr, x + 15 + side * 4, y + 6 + bob);
    cairo_close_path(cr);
    FillAndOutline(cr, kFur, kOutlineThin);
  }
  // The wide open mouth at the top, the eyes beside it looking up.
  EllipsePath(cr, x + 15, y + 6 + bob, 6, 4.2);
  FillAndOutline(cr, Rgba{0.55, 0.10, 0.15, 1.0}, kOutlineThin);
  EllipsePath(cr, x + 15, y + 8 + bob, 3, 1.6);
  SetColor(cr, palette::kPink);
  cairo_fill(cr);
  Eye(cr, x + 10, y + 13 + bob, 1.4);
  Eye(cr, x + 20, y + 13 + bob, 1.4);
  Circle(cr, x + 15, y + 15.5 + bob, 1.2, palette::kPink, 0.0);
}

// A catch: a yellow star burst around the mouth; a miss: a red splash.
void Flash(cairo_t* cr, double cx, double cy, bool good) {
  if (good) {
    StarPath(cr, cx, cy, 13, 6, 8);
    FillAndOutline(cr, palette::kYellow, kOutlineThin);
    for (double dx : {-18.0, 18.0}) {
      StarPath(cr, cx + dx, cy - 4, 4.5, 2, 4);
      FillAndOutline(cr, palette::kWhite, kOutlineThin);
    }
    return;
  }
  StarPath(cr, cx, cy, 13, 7, 7, 0.2);
  FillAndOutline(cr, palette::kRed, kOutlineThin);
  for (double a : {M_PI / 4, -M_PI / 4}) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_rectangle(cr, -6, -1.5, 12, 3);
    cairo_restore(cr);
  }
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

void StepButton(cairo_t* cr, const ButtonRect& b, bool right) {
  Button(cr, b.x, b.y, b.w, b.h, "", palette::kBlue, 14.0);
  const double cx = b.x + b.w / 2;
  const double cy = b.y + b.h / 2 - 2;
  const double dir = right ? 1.0 : -1.0;
  const double r = std::min(14.0, b.h / 3.5);
  Polygon(cr, {{cx + dir * r * 1.15, cy}, {cx - dir * r * 0.7, cy - r}, {cx - dir * r * 0.7, cy + r}}, palette::kWhite);
}

void Shore(cairo_t* cr, double w, double h) {
  Gradient(cr, 0, 0, w, kGroundTop, Rgba{0.45, 0.72, 0.98, 1.0}, Rgba{0.80, 0.92, 1.0, 1.0});
  Circle(cr, 196, 36, 16, palette::kYellow, kOutline);
  cairo_rectangle(cr, 0, kGroundTop - 22, w, 22);
  SetColor(cr, Rgba{0.20, 0.52, 0.82, 1.0});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kGroundTop, w, h - kGroundTop);
  SetColor(cr, kSand);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kGroundTop, w, 2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  StepButton(cr, kButtons[0], false);
  StepButton(cr, kButtons[1], true);
}

void DrawBackground(cairo_t* cr, int w, int h) { Shore(cr, w, h); }
void DrawFish(cairo_t* cr, int, int) { Fish(cr, 0, 0); }
void DrawCat(cairo_t* cr, int, int) {
  for (int c = 0; c < kCells; ++c) {
    cairo_save(cr);
    cairo_rectangle(cr, c * kCellW, 0, kCellW, kCellH);
    cairo_clip(cr);
    Cat(cr, c * kCellW, 0, c);
    cairo_restore(cr);
  }
}
void DrawGood(cairo_t* cr, int w, int h) { Flash(cr, w / 2.0, h / 2.0, true); }
void DrawBad(cairo_t* cr, int w, int h) { Flash(cr, w / 2.0, h / 2.0, false); }

void FishIcon(cairo_t* cr) {
  cairo_rectangle(cr, 0, 50, 64, 14);
  SetColor(cr, kSand);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 14, 14);
  cairo_scale(cr, 1.2, 1.2);
  Cat(cr, 0, 0, 0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 26, 0);
  cairo_scale(cr, 1.1, 1.1);
  Fish(cr, 0, 0);
  cairo_restore(cr);
}

// The scene laid out for the picture's wide frame: the cat on the sand under falling fish, the
// two step buttons below it.
void FishHelp(cairo_t* cr) {
  constexpr double kSandTop = 66.0;
  Gradient(cr, 0, 0, help::kArtWidth, kSandTop, Rgba{0.45, 0.72, 0.98, 1.0}, Rgba{0.80, 0.92, 1.0, 1.0});
  cairo_rectangle(cr, 0, kSandTop, help::kArtWidth, help::kArtHeight - kSandTop);
  SetColor(cr, kSand);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 70, kSandTop - kCellH * 1.3);
  cairo_scale(cr, 1.3, 1.3);
  Cat(cr, 0, 0, 2);
  cairo_restore(cr);
  for (const Pt p : {Pt{84, 4}, Pt{122, 14}}) {
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, 1.3, 1.3);
    Fish(cr, 0, 0);
    cairo_restore(cr);
  }
  MotionArrow(cr, {{130.0, 36.0}, {112.0, 50.0}}, palette::kBlue);
  const ButtonRect left{22, 72, 70, 32};
  const ButtonRect right{106, 72, 70, 32};
  StepButton(cr, left, false);
  StepButton(cr, right, true);
  TapRings(cr, 146.0, 90.0);
  Pointer(cr, 150.0, 94.0);
}

void AddFish(Catalogue& c) {
  c.Picture("mg_027_fishcatch_fish.png", kFishW, kFishH, DrawFish);
  c.Picture("mg_027_fishcatch_player.png", kCellW * kCells, kCellH, DrawCat);
  c.Picture("mg_027_fishcatch_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_027_fishcatch_good.png", kFlashW, kFlashH, DrawGood);
  c.Picture("mg_027_fishcatch_bad.png", kFlashW, kFlashH, DrawBad);
}

const GroupRegistrar kFishGroup("minigame_026", &AddFish);
const MinigameArtRegistrar kArt(kGameId, &FishIcon, &FishHelp);

}  // namespace
}  // namespace assetgen
