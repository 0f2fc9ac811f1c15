// Witch: a dusk sky over a meadow, the player's bird that carries the stone on a rope, the stone,
// the horned enemy walking on the ground, the witch who must be spared, and the burst of a hit.
//
// Sizes follow where the game draws them; every character faces left (the game mirrors those
// walking right). The bird (40 x 60) flies with its top between y -5 and 15, its rope reaching
// down to the stone, which hangs 50 points lower: the stone picture (40 x 36) holds the rock in
// its rows 10 to 34 around the game's 35 x 21 box from (2, 12). The enemy's four walking frames
// (60 x 54) stand on the ground at y 216 with the body in the game's 34 x 34 box from x 12; the
// witch's frames (50 x 57: walking, then two dizzy frames) also stand on y 216, her body in the
// game's 25 x 32 box from x 7. The hit burst (60 x 54) covers the enemy's frame.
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

constexpr int kFlyerW = 40;
constexpr int kFlyerH = 60;
constexpr int kStoneW = 40;
constexpr int kStoneH = 36;
constexpr int kEnemyW = 60;
constexpr int kEnemyH = 54;
constexpr int kEnemyFrames = 4;
constexpr int kWitchW = 50;
constexpr int kWitchH = 57;
constexpr int kWitchFrames = 3;
constexpr double kGroundY = 216.0;

const Rgba kDuskTop{0.32, 0.30, 0.62, 1.0};
const Rgba kDuskBottom{0.96, 0.66, 0.52, 1.0};
const Rgba kMeadow{0.36, 0.64, 0.30, 1.0};
const Rgba kEarth{0.50, 0.36, 0.24, 1.0};
const Rgba kRock{0.58, 0.58, 0.62, 1.0};
const Rgba kMonster{0.55, 0.30, 0.70, 1.0};
const Rgba kBird{0.30, 0.60, 0.92, 1.0};
const Rgba kRope{0.62, 0.46, 0.26, 1.0};

void Dot(cairo_t* cr, double x, double y, double r, const Rgba& c) {
  CirclePath(cr, x, y, r);
  SetColor(cr, c);
  cairo_fill(cr);
}

// ---- Props, each in its own picture's frame, facing left ----

// The bird with the rope hanging from its feet down to the stone.
void BirdProp(cairo_t* cr) {
  cairo_move_to(cr, 20.0, 26.0);
  cairo_line_to(cr, 20.0, kFlyerH);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, kRope);
  cairo_stroke(cr);
  // Wings up, body, head on the left with its beak.
  cairo_move_to(cr, 16.0, 14.0);
  cairo_curve_to(cr, 14.0, 2.0, 28.0, 0.0, 36.0, 2.0);
  cairo_curve_to(cr, 30.0, 8.0, 28.0, 12.0, 26.0, 16.0);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kBird, palette::kInk, 0.15), 1.5);
  EllipsePath(cr, 21.0, 18.0, 12.0, 9.0);
  FillWithShadow(cr, kBird, 1.5, 1.0);
  CirclePath(cr, 10.0, 13.0, 7.0);
  FillAndOutline(cr, kBird, 1.5);
  cairo_move_to(cr, 4.0, 12.0);
  cairo_line_to(cr, 0.5, 15.0);
  cairo_line_to(cr, 4.5, 16.0);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kYellow, 1.0);
  Eye(cr, 8.5, 11.5, 1.8);
  cairo_move_to(cr, 33.0, 18.0);
  cairo_line_to(cr, 39.0, 15.0);
  cairo_line_to(cr, 38.0, 22.0);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(kBird, palette::kInk, 0.15), 1.2);
  cairo_move_to(cr, 17.0, 26.0);
  cairo_line_to(cr, 20.0, 29.0);
  cairo_line_to(cr, 23.0, 26.0);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, palette::kOrange);
  cairo_stroke(cr);
}

void StoneProp(cairo_t* cr) {
  cairo_move_to(cr, 6.0, 20.0);
  cairo_curve_to(cr, 4.0, 12.0, 14.0, 9.5, 20.0, 10.5);
  cairo_curve_to(cr, 30.0, 9.5, 37.5, 15.0, 36.5, 23.0);
  cairo_curve_to(cr, 36.0, 31.0, 28.0, 33.5, 20.0, 33.0);
  cairo_curve_to(cr, 10.0, 33.5, 3.0, 29.0, 6.0, 20.0);
  cairo_close_path(cr);
  FillWithShadow(cr, kRock, kOutline, 1.5);
  Dot(cr, 14.0, 17.0, 2.5, Rgba{1.0, 1.0, 1.0, 0.45});
  cairo_move_to(cr, 24.0, 22.0);
  cairo_line_to(cr, 29.0, 26.0);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, Mix(kRock, palette::kInk, 0.5));
  cairo_stroke(cr);
}

// The horned enemy; `step` 0 to 3 moves its feet.
void EnemyProp(cairo_t* cr, int step) {
  constexpr double kSwing[kEnemyFrames] = {4.0, 1.5, -4.0, -1.5};
  const double swing = kSwing[step % kEnemyFrames];
  for (double side : {-1.0, 1.0}) {
    RoundedRectPath(cr, 29.0 + side * 8.0 - 4.0 + side * swing, 42.0, 9.0, 10.0, 3.0);
    FillAndOutline(cr, Mix(kMonster, palette::kInk, 0.3), 1.5);
  }
  // Horns.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 29.0 + side * 8.0, 8.0);
    cairo_line_to(cr, 29.0 + side * 14.0, 0.5);
    cairo_line_to(cr, 29.0 + side * 13.0, 10.0);
    cairo_close_path(cr);
    FillAndOutline(cr, palette::kPaper, 1.2);
  }
  RoundedRectPath(cr, 12.0, 5.0, 34.0, 40.0, 14.0);
  FillWithShadow(cr, kMonster);
  // An angry face looking left, with a fang.
  Eye(cr, 20.0, 18.0, 2.6);
  Eye(cr, 30.0, 18.0, 2.6);
  cairo_move_to(cr, 16.0, 12.0);
  cairo_line_to(cr, 23.0, 15.0);
  cairo_move_to(cr, 34.0, 12.0);
  cairo_line_to(cr, 27.0, 15.0);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, 17.0, 28.0);
  cairo_curve_to(cr, 21.0, 32.0, 29.0, 32.0, 33.0, 28.0);
  cairo_stroke(cr);
  cairo_move_to(cr, 21.0, 29.5);
  cairo_line_to(cr, 23.0, 34.0);
  cairo_line_to(cr, 25.0, 30.5);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kWhite, 1.0);
  // An arm swinging with the step.
  cairo_move_to(cr, 14.0, 30.0);
  cairo_line_to(cr, 7.0 - swing * 0.5, 36.0);
  cairo_set_line_width(cr, 4.0);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

// The witch: a pointed hat, a friendly face, a broom; look 0 walking, 1 and 2 dizzy after a hit.
void WitchProp(cairo_t* cr, int look) {
  const double tilt = look == 0 ? 0.0 : (look == 1 ? -0.18 : 0.18);
  cairo_save(cr);
  cairo_translate(cr, 25.0, 56.0);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -25.0, -56.0);
  // Broom behind her.
  cairo_move_to(cr, 40.0, 20.0);
  cairo_line_to(cr, 34.0, 52.0);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, kRope);
  cairo_stroke(cr);
  cairo_move_to(cr, 31.0, 49.0);
  cairo_line_to(cr, 38.0, 50.5);
  cairo_line_to(cr, 37.0, 56.0);
  cairo_line_to(cr, 29.0, 55.0);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kYellow, 1.2);
  // Dress.
  cairo_move_to(cr, 18.0, 30.0);
  cairo_line_to(cr, 30.0, 30.0);
  cairo_line_to(cr, 35.0, 55.0);
  cairo_line_to(cr, 13.0, 55.0);
  cairo_close_path(cr);
  FillWithShadow(cr, palette::kPink, kOutline, 1.5);
  // Face and hair.
  CirclePath(cr, 24.0, 24.0, 8.0);
  FillAndOutline(cr, kSkin, 1.5);
  if (look == 0) {
    Eye(cr, 21.0, 24.0, 1.6);
    Eye(cr, 26.0, 24.0, 1.6);
    cairo_arc(cr, 23.0, 27.0, 2.5, 0.15 * M_PI, 0.85 * M_PI);
  } else {
    for (double ex : {21.0, 26.0}) {  // crossed-out eyes
      cairo_move_to(cr, ex - 1.5, 22.5);
      cairo_line_to(cr, ex + 1.5, 25.5);
      cairo_move_to(cr, ex + 1.5, 22.5);
      cairo_line_to(cr, ex - 1.5, 25.5);
    }
  }
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  // Hat.
  cairo_move_to(cr, 11.0, 18.0);
  cairo_line_to(cr, 37.0, 18.0);
  cairo_line_to(cr, 29.0, 14.0);
  cairo_line_to(cr, 22.0, 2.0);
  cairo_line_to(cr, 19.0, 14.0);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kPurple, 1.5);
  cairo_rectangle(cr, 18.0, 13.5, 12.0, 3.0);
  SetColor(cr, palette::kYellow);
  cairo_fill(cr);
  cairo_restore(cr);
  if (look != 0) {  // dizzy stars around her head
    for (int i = 0; i < 3; ++i) {
      const double a = (look == 1 ? 0.0 : 1.0) + i * 2.1;
      StarPath(cr, 25.0 + 16.0 * std::cos(a), 10.0 + 5.0 * std::sin(a), 4.5, 2.0, 5);
      FillAndOutline(cr, palette::kYellow, 1.0);
    }
  }
}

void HitProp(cairo_t* cr) {
  StarPath(cr, kEnemyW / 2.0, kEnemyH / 2.0, 25.0, 14.0, 10, 0.2);
  FillAndOutline(cr, palette::kYellow);
  StarPath(cr, kEnemyW / 2.0, kEnemyH / 2.0, 15.0, 8.0, 8);
  FillAndOutline(cr, palette::kOrange, 1.5);
  OutlinedText(cr, "POW", 10.0, 17.0, 40.0, 20.0, 13.0, palette::kWhite, 1.5);
}

void Scenery(cairo_t* cr, double w, double h, double ground) {
  Gradient(cr, 0, 0, w, ground, kDuskTop, kDuskBottom);
  CirclePath(cr, w * 0.8, ground * 0.35, ground * 0.08);
  SetColor(cr, Rgba{1.0, 0.95, 0.75, 0.9});
  cairo_fill(cr);
  cairo_move_to(cr, 0, ground - 20);
  cairo_curve_to(cr, w * 0.3, ground - 40, w * 0.6, ground - 10, w, ground - 30);
  cairo_line_to(cr, w, ground);
  cairo_line_to(cr, 0, ground);
  cairo_close_path(cr);
  SetColor(cr, Mix(kMeadow, kDuskTop, 0.4));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, ground, w, h - ground);
  SetColor(cr, kEarth);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, ground - 2, w, 10);
  FillAndOutline(cr, kMeadow, 1.5);
}

void DrawBackground(cairo_t* cr, int w, int h) { Scenery(cr, w, h, kGroundY); }

// ---- Icon and how-to-play ----

void At(cairo_t* cr, double x, double y, double s, bool mirrored, void (*prop)(cairo_t*)) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, mirrored ? -s : s, s);
  prop(cr);
  cairo_restore(cr);
}

void Enemy0(cairo_t* cr) { EnemyProp(cr, 0); }
void Witch0(cairo_t* cr) { WitchProp(cr, 0); }

void WitchIcon(cairo_t* cr) {
  At(cr, 6.0, 4.0, 0.55, false, BirdProp);
  At(cr, 8.0, 27.0, 0.5, false, StoneProp);
  At(cr, 26.0, 30.0, 0.6, false, Enemy0);
}

void WitchHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Scenery(cr, w, h, 96.0);
  At(cr, 40.0, -2.0, 0.7, false, BirdProp);
  // The stone drops straight onto the enemy; the witch walks beside it.
  MotionArrow(cr, {{54.0, 40.0}, {54.0, 56.0}}, palette::kWhite);
  At(cr, 40.0, 22.0, 0.7, false, StoneProp);
  At(cr, 36.0, 58.0, 0.7, false, Enemy0);
  At(cr, 108.0, 56.0, 0.7, false, Witch0);
  Forbid(cr, 134.0, 60.0);
  TapRings(cr, 172.0, 40.0);
  Pointer(cr, 172.0, 40.0);
}

void AddWitch(Catalogue& c) {
  c.Picture("mg_030_drop_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_030_drop_player.png", kFlyerW, kFlyerH, [](cairo_t* cr, int, int) { BirdProp(cr); });
  c.Picture("mg_030_drop_stone.png", kStoneW, kStoneH, [](cairo_t* cr, int, int) { StoneProp(cr); });
  c.Picture("mg_030_drop_enemy.png", kEnemyW * kEnemyFrames, kEnemyH,
            [](cairo_t* cr, int, int) { Strip(cr, kEnemyFrames, kEnemyW, kEnemyH, EnemyProp); });
  c.Picture("mg_030_drop_witch.png", kWitchW * kWitchFrames, kWitchH,
            [](cairo_t* cr, int, int) { Strip(cr, kWitchFrames, kWitchW, kWitchH, WitchProp); });
  c.Picture("mg_030_drop_hit.png", kEnemyW, kEnemyH, [](cairo_t* cr, int, int) { HitProp(cr); });
}

const GroupRegistrar kWitchGroup("minigame_029", &AddWitch);
const MinigameArtRegistrar kArt(29, &WitchIcon, &WitchHelp);

}  // namespace
}  // namespace assetgen
