// Bomb: a sunny field with the ground the character runs on, the running character (facing
// left; the game mirrors it when it runs right), a falling bomb and the blast on the character.
//
// The character's sprite stands at y 204 and runs from x 0 to 190: 50 x 25, its body the 40 x 17
// box from (5, 8), feet on the ground at y 229. A bomb is its 15 x 15 ball under a 10-point fuse,
// 15 x 25. The blast is drawn 19 left of and 16 above the character, centred on it: 88 x 56.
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

constexpr int kGameId = 22;
constexpr int kRunnerW = 50;
constexpr int kRunnerH = 25;
constexpr double kGroundY = 229.0;
constexpr int kBombW = 15;
constexpr int kBombH = 25;
constexpr int kBlastW = 88;
constexpr int kBlastH = 56;

const Rgba kGrass{0.40, 0.72, 0.32, 1.0};
const Rgba kSoil{0.55, 0.38, 0.24, 1.0};
const Rgba kIron{0.18, 0.18, 0.24, 1.0};

// ---- Props ----

// The runner, facing left, in a 50 x 25 box from (x, y): a little person leaning into the run.
void Runner(cairo_t* cr, double x, double y) {
  // Legs mid-stride and arms swinging.
  Stroke(cr, {{x + 25, y + 17}, {x + 17, y + 24}}, 3.0, palette::kInk);
  Stroke(cr, {{x + 27, y + 17}, {x + 33, y + 24}}, 3.0, palette::kInk);
  Stroke(cr, {{x + 24, y + 11}, {x + 15, y + 15}}, 2.5, palette::kInk);
  Stroke(cr, {{x + 29, y + 11}, {x + 36, y + 7}}, 2.5, palette::kInk);
  // Body and head.
  Box(cr, x + 20, y + 8, 12, 11, palette::kBlue, 3.5, kOutline);
  Circle(cr, x + 24, y + 5, 5.0, kSkin, kOutline);
  cairo_new_path(cr);
  cairo_arc(cr, x + 24, y + 5, 5.0, M_PI * 1.1, M_PI * 2.1);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kBrown, kOutlineThin);
  Circle(cr, x + 21.5, y + 5.5, 0.9, palette::kInk, 0.0);
  // Dust kicked up behind.
  Circle(cr, x + 42, y + 22, 2.5, Rgba{0.85, 0.80, 0.70, 0.8}, 0.0);
  Circle(cr, x + 46, y + 20, 1.8, Rgba{0.85, 0.80, 0.70, 0.6}, 0.0);
}

// A bomb in a 15 x 25 box from (x, y): the ball at the bottom, the lit fuse above.
void Bomb(cairo_t* cr, double x, double y) {
  Stroke(cr, {{x + 8, y + 11}, {x + 9, y + 6}, {x + 12, y + 4}}, 1.6, palette::kBrown);
  Burst(cr, x + 12.5, y + 3.5, 3.2, palette::kYellow);
  Box(cr, x + 5, y + 9, 5, 3, palette::kDarkGrey, 0.0, kOutlineThin);
  Circle(cr, x + 7.5, y + 17.5, 6.5, kIron, kOutlineThin * 1.5);
  Circle(cr, x + 5.3, y + 15.3, 1.6, Rgba{1.0, 1.0, 1.0, 0.6}, 0.0);
}

// The blast, centred on (cx, cy), about r wide.
void Blast(cairo_t* cr, double cx, double cy, double r) {
  StarPath(cr, cx, cy, r, r * 0.6, 11);
  FillWithShadow(cr, palette::kOrange);
  StarPath(cr, cx, cy, r * 0.62, r * 0.36, 9, 0.3);
  FillAndOutline(cr, palette::kYellow, kOutlineThin);
  CirclePath(cr, cx, cy, r * 0.18);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

void Field(cairo_t* cr, double w, double h) {
  Gradient(cr, 0, 0, w, kGroundY, Rgba{0.50, 0.76, 0.98, 1.0}, Rgba{0.82, 0.93, 1.0, 1.0});
  // Clouds.
  struct Cloud {
    double x, y, s;
  };
  for (const Cloud& c : {Cloud{50, 60, 1.0}, Cloud{170, 110, 0.8}}) {
    for (int k = -1; k <= 1; ++k) Circle(cr, c.x + k * 14 * c.s, c.y - (k == 0 ? 6 : 0), 12 * c.s, palette::kWhite, 0.0);
  }
  cairo_rectangle(cr, 0, kGroundY, w, 10);
  FillAndOutline(cr, kGrass, kOutline);
  Gradient(cr, 0, kGroundY + 10, w, h - kGroundY - 10, kSoil, Mix(kSoil, palette::kInk, 0.35));
  // The walls the runner turns at.
  for (double x : {0.0, w - 5.0}) {
    cairo_rectangle(cr, x, kGroundY - 40, 5, 40);
    FillAndOutline(cr, palette::kGrey, kOutlineThin);
  }
}

void DrawBackground(cairo_t* cr, int w, int h) { Field(cr, w, h); }
void DrawRunner(cairo_t* cr, int, int) { Runner(cr, 0, 0); }
void DrawBomb(cairo_t* cr, int, int) { Bomb(cr, 0, 0); }
void DrawBlast(cairo_t* cr, int w, int h) { Blast(cr, w / 2.0, h / 2.0, h / 2.0 - 2); }

void BombIcon(cairo_t* cr) {
  cairo_rectangle(cr, 0, 48, 64, 16);
  SetColor(cr, kGrass);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 4, 20);
  cairo_scale(cr, 1.1, 1.1);
  Runner(cr, 0, 0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 36, 2);
  cairo_scale(cr, 1.3, 1.3);
  Bomb(cr, 0, 0);
  cairo_restore(cr);
}

void BombHelp(cairo_t* cr) {
  cairo_save(cr);
  const double s = help::kArtWidth / kBoardW;
  cairo_scale(cr, s, s);
  cairo_translate(cr, 0, -(kGroundY - 108.0 / s + 24));
  Field(cr, kBoardW, kBoardH);
  cairo_restore(cr);
  const double ground = 108.0 - 24 * s;
  cairo_save(cr);
  cairo_translate(cr, 60, ground - 2 * kRunnerH);
  cairo_scale(cr, 2.0, 2.0);
  Runner(cr, 0, 0);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 80, 2);
  cairo_scale(cr, 1.6, 1.6);
  Bomb(cr, 0, 0);
  cairo_restore(cr);
  MotionArrow(cr, {{92.0, 46.0}, {92.0, 58.0}}, palette::kRed);
  Arrow(cr, {60.0, 52.0}, {36.0, 52.0}, 3.0, palette::kOrange);
  Arrow(cr, {124.0, 52.0}, {148.0, 52.0}, 3.0, palette::kOrange);
  TapRings(cr, 172.0, 30.0);
  Pointer(cr, 172.0, 30.0);
}

void AddBomb(Catalogue& c) {
  c.Picture("mg_023_bomb_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_023_bomb_bomb.png", kBombW, kBombH, DrawBomb);
  c.Picture("mg_023_bomb_fail.png", kBlastW, kBlastH, DrawBlast);
  c.Picture("mg_023_bomb_player.png", kRunnerW, kRunnerH, DrawRunner);
}

const GroupRegistrar kBombGroup("minigame_022", &AddBomb);
const MinigameArtRegistrar kArt(kGameId, &BombIcon, &BombHelp);

}  // namespace
}  // namespace assetgen
