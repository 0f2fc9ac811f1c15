// Swordman: a road in front of a castle with the two swing buttons below it, the swordsman
// with his sword, the enemies who walk at him and the princesses who come to visit.
//
// Every figure faces left; the game mirrors those that come from the left and the swordsman
// when he faces right. Walkers stand on the road at y 113: an enemy's frame is 58 x 43 with
// its body on the game's 40-point box from x 9, a princess's 24 x 45. The swordsman's frame is
// 66 x 51 at (87, 105), his body on the 20-point box from x 23; a swing reaches 28 points past
// his body on the side he faces.
#include <cmath>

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

constexpr double kRoadY = 156.0;  // feet of every figure
constexpr double kButtonY = kAnswerButtons2[0].y;
constexpr double kButtonW = kAnswerButtons2[0].w;
constexpr double kButtonH = kAnswerButtons2[0].h;
constexpr double kLeftButtonX = kAnswerButtons2[0].x;
constexpr double kRightButtonX = kAnswerButtons2[1].x;

constexpr int kEnemyW = 58, kEnemyH = 43, kEnemyFrames = 5;
constexpr int kHeroW = 66, kHeroH = 51, kHeroFrames = 5;
constexpr int kPrincessW = 24, kPrincessH = 45, kPrincessFrames = 5;

const Rgba kGi{0.22, 0.40, 0.78, 1.0};
const Rgba kSteel{0.86, 0.90, 0.95, 1.0};
const Rgba kOgre{0.55, 0.72, 0.30, 1.0};
const Rgba kDress{0.96, 0.55, 0.74, 1.0};
const Rgba kGold{1.0, 0.82, 0.20, 1.0};

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgba& colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_set_line_width(cr, width + 2.0);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetColor(cr, colour);
  cairo_stroke(cr);
}

void Head(cairo_t* cr, double x, double y, double r, bool sad, bool dazed) {
  CirclePath(cr, x, y, r);
  FillAndOutline(cr, kSkin, 1.5);
  if (dazed) {
    for (double d : {-1.0, 1.0}) {
      Line(cr, x - 3.5 + d * 1.2 - 1.2, y - 1.2, x - 3.5 + d * 1.2 + 1.2, y + 1.2, 0.6, palette::kInk);
    }
    Line(cr, x - 3.5 - 1.2, y + 1.2, x - 3.5 + 1.2, y - 1.2, 0.6, palette::kInk);
    return;
  }
  CirclePath(cr, x - 3.0, y - 0.5, 1.2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  if (sad) {
    Line(cr, x - 5.0, y + 3.5, x - 1.5, y + 3.0, 0.5, palette::kInk);
  }
}

// ---- Props (each in its own frame, facing left) --------------------------------------------

// The swordsman: 0 ready, 1 swinging, 2 hit, 3 and 4 grieving.
void SwordsmanProp(cairo_t* cr, int frame) {
  const double cx = 33.0;
  if (frame >= 3) {
    // Kneeling over the fallen princess, a tear running down.
    RoundedRectPath(cr, cx - 9, 30, 18, 21, 5);
    FillAndOutline(cr, kGi, 1.5);
    Line(cr, cx + 8, 48, cx + 22, 50, 2.0, kSteel);
    Head(cr, cx - 3, 24, 7, true, false);
    RoundedRectPath(cr, cx - 2, 14, 6, 4, 2);
    FillAndOutline(cr, palette::kInk, 0.5);
    const double drop = frame == 3 ? 27.0 : 32.0;
    EllipsePath(cr, cx - 7, drop, 1.4, 2.2);
    FillAndOutline(cr, palette::kSky, 0.6);
    return;
  }
  const double tilt = frame == 2 ? 0.35 : 0.0;
  cairo_save(cr);
  cairo_translate(cr, cx, 51);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -cx, -51);
  // Legs, gi and belt.
  Line(cr, cx - 4, 38, cx - 7, 49, 4.0, palette::kInk);
  Line(cr, cx + 4, 38, cx + 7, 49, 4.0, palette::kInk);
  RoundedRectPath(cr, cx - 9, 17, 18, 24, 5);
  FillAndOutline(cr, kGi, 1.5);
  cairo_rectangle(cr, cx - 9, 30, 18, 3);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  Head(cr, cx - 1, 10, 7, false, frame == 2);
  // The topknot.
  CirclePath(cr, cx + 4, 3.5, 2.6);
  FillAndOutline(cr, palette::kInk, 0.5);
  cairo_restore(cr);
  if (frame == 0) {
    // Sword held up and ready, over his shoulder.
    Line(cr, cx - 4, 27, cx + 10, 2, 2.5, kSteel);
    Line(cr, cx - 6, 30, cx - 3, 25, 3.0, palette::kBrown);
  } else if (frame == 1) {
    // The cut: the blade out to the left with the swoosh of its reach.
    cairo_new_path(cr);
    cairo_arc(cr, cx - 6, 27, 26, M_PI * 0.8, M_PI * 1.3);
    cairo_set_line_width(cr, 3.0);
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.8});
    cairo_stroke(cr);
    Line(cr, cx - 6, 27, cx - 31, 25, 2.5, kSteel);
    Line(cr, cx - 2, 28, cx - 7, 27, 3.0, palette::kBrown);
  } else {
    // Knocked: the sword on the ground, stars over his head.
    Line(cr, cx + 12, 49, cx + 30, 46, 2.0, kSteel);
    for (int i = 0; i < 3; ++i) {
      StarPath(cr, cx - 6 + 7 * i, 2.5 + (i % 2) * 2, 3.0, 1.2, 5);
      FillAndOutline(cr, palette::kYellow, 0.6);
    }
  }
}

// An ogre with a club: 0 to 3 walking, 4 cut down.
void EnemyProp(cairo_t* cr, int frame) {
  const double cx = 29.0;
  if (frame == 4) {
    // Cut down: slumped flat on the road with crossed-out eyes.
    EllipsePath(cr, cx, 35, 19, 8);
    FillWithShadow(cr, kOgre, 1.5, 1.0);
    Head(cr, cx - 14, 34, 6, false, true);
    Line(cr, cx + 8, 40, cx + 25, 41, 3.0, palette::kBrown);
    return;
  }
  const double stride = (frame % 2 == 0 ? 4.0 : -4.0) * (frame < 2 ? 1.0 : -1.0);
  const double bob = frame % 2 == 0 ? 0.0 : 1.0;
  Line(cr, cx - 5, 32, cx - 5 - stride, 42, 4.0, Mix(kOgre, palette::kInk, 0.3));
  Line(cr, cx + 5, 32, cx + 5 + stride, 42, 4.0, Mix(kOgre, palette::kInk, 0.3));
  EllipsePath(cr, cx, 24 + bob, 15, 12);
  FillWithShadow(cr, kOgre, 1.5, 1.0);
  // Horns and a grim face on the left.
  for (double d : {-1.0, 1.0}) {
    cairo_move_to(cr, cx - 4 + d * 6, 14 + bob);
    cairo_line_to(cr, cx - 4 + d * 9, 6 + bob);
    cairo_line_to(cr, cx - 4 + d * 2, 13 + bob);
    cairo_close_path(cr);
    FillAndOutline(cr, palette::kPaper, 1.0);
  }
  CirclePath(cr, cx - 9, 21 + bob, 2.2);
  FillAndOutline(cr, palette::kWhite, 0.8);
  CirclePath(cr, cx - 9.5, 21 + bob, 1.0);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  Line(cr, cx - 13, 17 + bob, cx - 6, 19 + bob, 0.8, palette::kInk);
  Line(cr, cx - 13, 28 + bob, cx - 7, 28 + bob, 0.8, palette::kInk);
  // The club raised over his head.
  Line(cr, cx + 6, 24 + bob, cx - 2, 4 + bob, 3.0, palette::kBrown);
  EllipsePath(cr, cx - 3, 4 + bob, 4.5, 3.5);
  FillAndOutline(cr, palette::kBrown, 1.2);
}

// A princess: 0 and 1 walking, 2 cut down, 3 and 4 welcomed.
void PrincessProp(cairo_t* cr, int frame) {
  const double cx = 12.0;
  if (frame == 2) {
    // Fallen in a heap, crown rolled off.
    EllipsePath(cr, cx, 39, 11, 5.5);
    FillWithShadow(cr, kDress, 1.2, 1.0);
    Head(cr, cx - 5, 33, 5, false, true);
    StarPath(cr, cx + 7, 31, 3.0, 1.4, 3);
    FillAndOutline(cr, kGold, 0.6);
    return;
  }
  const double sway = frame == 1 || frame == 4 ? 1.5 : -1.5;
  cairo_move_to(cr, cx - 1, 17);
  cairo_line_to(cr, cx + 8 + sway, 42.5);
  cairo_line_to(cr, cx - 8 + sway, 42.5);
  cairo_close_path(cr);
  FillWithShadow(cr, kDress, 1.2, 1.0);
  // Long hair behind the head, the face looking left, a crown.
  EllipsePath(cr, cx + 2, 12, 6, 7);
  FillAndOutline(cr, palette::kYellow, 1.0);
  Head(cr, cx - 1, 11, 5, false, false);
  cairo_move_to(cr, cx - 5, 6);
  cairo_line_to(cr, cx - 5, 1.5);
  cairo_line_to(cr, cx - 2.5, 4);
  cairo_line_to(cr, cx, 1);
  cairo_line_to(cr, cx + 2.5, 4);
  cairo_line_to(cr, cx + 4, 1.5);
  cairo_line_to(cr, cx + 4, 6);
  cairo_close_path(cr);
  FillAndOutline(cr, kGold, 0.8);
  if (frame >= 3) {
    // Welcomed: a happy blush and a heart.
    HeartPath(cr, cx - 11, frame == 3 ? 18 : 15, 8, 7);
    FillAndOutline(cr, palette::kRed, 0.8);
  }
}

void Castle(cairo_t* cr, double x, double base, double s) {
  const Rgba stone = Mix(palette::kGrey, palette::kWhite, 0.3);
  cairo_rectangle(cr, x, base - 40 * s, 60 * s, 40 * s);
  FillAndOutline(cr, stone, 1.5);
  for (double tx : {x - 6 * s, x + 50 * s}) {
    cairo_rectangle(cr, tx, base - 58 * s, 16 * s, 58 * s);
    FillAndOutline(cr, stone, 1.5);
    cairo_move_to(cr, tx - 3 * s, base - 58 * s);
    cairo_line_to(cr, tx + 8 * s, base - 72 * s);
    cairo_line_to(cr, tx + 19 * s, base - 58 * s);
    cairo_close_path(cr);
    FillAndOutline(cr, palette::kRed, 1.5);
  }
  RoundedRectPath(cr, x + 22 * s, base - 22 * s, 16 * s, 22 * s, 7 * s);
  FillAndOutline(cr, palette::kBrown, 1.2);
}

void ButtonArrow(cairo_t* cr, double cx, double cy, bool left) {
  const double d = left ? -1.0 : 1.0;
  cairo_move_to(cr, cx + d * 14, cy);
  cairo_line_to(cr, cx, cy - 11);
  cairo_line_to(cr, cx, cy - 5);
  cairo_line_to(cr, cx - d * 12, cy - 5);
  cairo_line_to(cr, cx - d * 12, cy + 5);
  cairo_line_to(cr, cx, cy + 5);
  cairo_line_to(cr, cx, cy + 11);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kWhite, 2.0);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kRoadY, Rgba{0.55, 0.78, 0.98, 1.0}, Rgba{0.85, 0.93, 1.0, 1.0});
  // Hills and the princess's castle far behind.
  EllipsePath(cr, 40, kRoadY, 90, 40);
  FillAndOutline(cr, Mix(palette::kGreen, palette::kWhite, 0.3), 1.5);
  EllipsePath(cr, 210, kRoadY, 80, 30);
  FillAndOutline(cr, Mix(palette::kGreen, palette::kWhite, 0.2), 1.5);
  Castle(cr, 170, kRoadY - 18, 0.7);
  // The road the walkers come along.
  cairo_rectangle(cr, 0, kRoadY - 4, w, 10);
  FillAndOutline(cr, Mix(palette::kBrown, palette::kWhite, 0.45), 1.5);
  Gradient(cr, 0, kRoadY + 6, w, h - kRoadY - 6, Mix(palette::kGreen, palette::kInk, 0.1),
           Mix(palette::kGreen, palette::kInk, 0.4));
  Button(cr, kLeftButtonX, kButtonY, kButtonW, kButtonH, "", palette::kOrange, 16);
  Button(cr, kRightButtonX, kButtonY, kButtonW, kButtonH, "", palette::kOrange, 16);
  const double arrow_y = kButtonY + (kButtonH - 6.0) / 2.0;
  ButtonArrow(cr, kLeftButtonX + kButtonW / 2.0 - 2.0, arrow_y, true);
  ButtonArrow(cr, kRightButtonX + kButtonW / 2.0 - 2.0, arrow_y, false);
}

void AddSwordman(Catalogue& c) {
  c.Picture("mg_043_swordman_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_043_swordman_enemy.png", kEnemyW * kEnemyFrames, kEnemyH,
            [](cairo_t* cr, int, int) { Strip(cr, kEnemyFrames, kEnemyW, kEnemyH, EnemyProp); });
  c.Picture("mg_043_swordman_player.png", kHeroW * kHeroFrames, kHeroH,
            [](cairo_t* cr, int, int) { Strip(cr, kHeroFrames, kHeroW, kHeroH, SwordsmanProp); });
  c.Picture("mg_043_swordman_princess.png", kPrincessW * kPrincessFrames, kPrincessH,
            [](cairo_t* cr, int, int) { Strip(cr, kPrincessFrames, kPrincessW, kPrincessH, PrincessProp); });
}

const GroupRegistrar kSwordmanGroup("minigame_042", &AddSwordman);

// ---- Album icon and how-to-play picture ---------------------------------------------------

// A prop frame placed with its top-left corner at (x, y), scaled, mirrored when asked.
void Place(cairo_t* cr, void (*prop)(cairo_t*, int), int frame, double x, double y, double w, double s, bool mirrored) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  if (mirrored) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  prop(cr, frame);
  cairo_restore(cr);
}

void SwordmanIcon(cairo_t* cr) {
  Place(cr, SwordsmanProp, 1, 14, 14, kHeroW, 0.75, false);
  Place(cr, EnemyProp, 0, -10, 24, kEnemyW, 0.6, false);
  Place(cr, PrincessProp, 0, 46, 22, kPrincessW, 0.75, true);
}

void SwordmanHelp(cairo_t* cr) {
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Rgba{0.55, 0.78, 0.98, 1.0}, Rgba{0.85, 0.93, 1.0, 1.0});
  const double road = 64;
  cairo_rectangle(cr, 0, road - 3, w, h - road + 3);
  FillAndOutline(cr, Mix(palette::kBrown, palette::kWhite, 0.45), 1.5);
  // An enemy from the left is cut; a princess from the right is spared.
  Place(cr, SwordsmanProp, 1, w / 2 - 33, road - 51, kHeroW, 1.0, false);
  Place(cr, EnemyProp, 0, 18, road - 43, kEnemyW, 1.0, true);
  Place(cr, PrincessProp, 0, 150, road - 45, kPrincessW, 1.0, false);
  Forbid(cr, 178, 14, 7);
  // The two buttons under the road; the finger taps the left one.
  Button(cr, 18, 72, 70, 30, "", palette::kOrange, 14.0);
  Button(cr, 110, 72, 70, 30, "", palette::kOrange, 14.0);
  cairo_save(cr);
  cairo_translate(cr, 0, 0);
  ButtonArrow(cr, 53, 86, true);
  ButtonArrow(cr, 145, 86, false);
  cairo_restore(cr);
  TapRings(cr, 30, 88, 8);
  Pointer(cr, 30, 90, -0.35, 0.55);
}

const MinigameArtRegistrar kArt(42, &SwordmanIcon, &SwordmanHelp);

}  // namespace
}  // namespace assetgen
