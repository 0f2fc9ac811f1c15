// Big foot: a sunny sky over a strip of grass, the two walking buttons below it, the giant's
// bare foot coming down from above, and the little character's sheet of five 24 x 30 cells
// (three walking, standing, squashed), all facing left (the game mirrors them to face right).
//
// The character stands with its feet on board y 158 (its picture at y 128); the foot's picture
// is 113 x 157, its sole along the bottom edge; the buttons are (11, 178) and (124, 178),
// 105 x 54.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr double kGroundY = 158.0;
constexpr double kPanelTop = 173.0;
constexpr double kButtonY = 178.0, kButtonW = 105.0, kButtonH = 54.0;
constexpr double kLeftButtonX = 11.0, kRightButtonX = 124.0;
constexpr int kFootW = 113;
constexpr int kFootH = 157;
constexpr int kCellW = 24;
constexpr int kCellH = 30;
constexpr int kCells = 5;

const Rgba kShirt = palette::kRed;
const Rgba kTrousers = palette::kBlue;
const Rgba kFootSkin{0.96, 0.76, 0.60, 1.0};

// ---- Props ------------------------------------------------------------------------------

// The giant's foot in its 113 x 157 box at (x, y), scaled by s: the leg comes down from the
// top, the foot turns left along the bottom with the sole on the box's lower edge.
void Foot(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // Trouser leg, cut off by the top of the box.
  RoundedRectPath(cr, 52, -10, 56, 92, 6);
  FillAndOutline(cr, Mix(palette::kBrown, palette::kInk, 0.2), kOutlineThick);
  // Ankle and foot: heel at the right, toes at the left.
  cairo_new_path(cr);
  cairo_move_to(cr, 58, 78);
  cairo_line_to(cr, 104, 78);
  cairo_curve_to(cr, 112, 110, 112, 150, 100, 154);
  cairo_line_to(cr, 14, 154);
  cairo_curve_to(cr, 2, 154, 0, 134, 10, 126);
  cairo_curve_to(cr, 26, 116, 50, 116, 58, 100);
  cairo_close_path(cr);
  FillAndOutline(cr, kFootSkin, kOutlineThick);
  // Toes along the front.
  const double toes[][3] = {{12, 128, 9}, {26, 123, 7.5}, {38, 120, 6.5}, {48, 118, 5.5}, {56, 117, 5}};
  for (const auto& t : toes) {
    CirclePath(cr, t[0], t[1], t[2]);
    FillAndOutline(cr, kFootSkin, 1.5);
    EllipsePath(cr, t[0] - t[2] * 0.3, t[1] - t[2] * 0.35, t[2] * 0.45, t[2] * 0.3);
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.6});
    cairo_fill(cr);
  }
  // Ankle bone and a crease.
  cairo_new_path(cr);
  cairo_arc(cr, 92, 104, 6, 0.8 * M_PI, 1.9 * M_PI);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  // The sole's shadow line.
  cairo_move_to(cr, 16, 151);
  cairo_line_to(cr, 98, 151);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, Rgba{0.0, 0.0, 0.0, 0.25});
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The little character in a 24 x 30 cell at (x, y), facing left. Cells 0 to 2 walk (the legs
// swing), 3 stands, 4 is squashed (tumbling, arms up, dizzy eyes).
void Walker(cairo_t* cr, double x, double y, int cell) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  const bool squashed = cell == 4;
  if (squashed) {
    cairo_translate(cr, 12, 16);
    cairo_rotate(cr, -0.5);
    cairo_translate(cr, -12, -16);
  }
  // Legs: a stride per walking cell.
  const double swing[] = {-4.0, 0.0, 4.0, 0.0, 5.0};
  const double sw = swing[cell];
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int leg = 0; leg < 2; ++leg) {
    const double d = leg == 0 ? sw : -sw;
    cairo_move_to(cr, 12, 20);
    cairo_line_to(cr, 12 + d, 27.5);
    cairo_set_line_width(cr, 5.0);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.0);
    SetColor(cr, kTrousers);
    cairo_stroke(cr);
  }
  // Body.
  RoundedRectPath(cr, 7.5, 12, 9, 10, 3);
  FillAndOutline(cr, kShirt, 1.5);
  // Arms: swinging when walking, up when squashed.
  for (int arm = 0; arm < 2; ++arm) {
    const double d = arm == 0 ? -sw : sw;
    cairo_move_to(cr, 12, 14);
    if (squashed) {
      cairo_line_to(cr, arm == 0 ? 5 : 19, 5);
    } else {
      cairo_line_to(cr, 12 + d * 0.8, 21);
    }
    cairo_set_line_width(cr, 4.0);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2);
    SetColor(cr, kShirt);
    cairo_stroke(cr);
  }
  // Head, with the face on the left.
  CirclePath(cr, 12, 7.5, 6);
  FillAndOutline(cr, kSkin, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, 12, 7.5, 6, M_PI, 1.9 * M_PI);
  cairo_line_to(cr, 16, 5);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kBrown, 1.2);
  if (squashed) {
    for (double ex : {8.5, 12.0}) {
      cairo_move_to(cr, ex - 1.3, 7);
      cairo_line_to(cr, ex + 1.3, 9.4);
      cairo_move_to(cr, ex + 1.3, 7);
      cairo_line_to(cr, ex - 1.3, 9.4);
    }
    cairo_set_line_width(cr, 1.0);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  } else {
    CirclePath(cr, 9, 8.2, 1.1);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void ArrowPath(cairo_t* cr, double cx, double cy, double s, bool left) {
  const double d = left ? -1.0 : 1.0;
  cairo_new_path(cr);
  cairo_move_to(cr, cx + d * 14 * s, cy);
  cairo_line_to(cr, cx - d * 2 * s, cy - 13 * s);
  cairo_line_to(cr, cx - d * 2 * s, cy - 5 * s);
  cairo_line_to(cr, cx - d * 14 * s, cy - 5 * s);
  cairo_line_to(cr, cx - d * 14 * s, cy + 5 * s);
  cairo_line_to(cr, cx - d * 2 * s, cy + 5 * s);
  cairo_line_to(cr, cx - d * 2 * s, cy + 13 * s);
  cairo_close_path(cr);
}

// ---- Board pictures -----------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kGroundY, Mix(palette::kSky, palette::kWhite, 0.1), Mix(palette::kSky, palette::kWhite, 0.6));
  // Hills far away.
  SetColor(cr, Mix(palette::kGreen, palette::kWhite, 0.45));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, kGroundY);
  cairo_curve_to(cr, 40, 110, 90, 110, 130, kGroundY);
  cairo_curve_to(cr, 160, 120, 210, 115, 240, kGroundY);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Grass the character walks on.
  cairo_rectangle(cr, 0, kGroundY, w, kPanelTop - kGroundY);
  FillAndOutline(cr, palette::kGreen, 1.5);
  // The panel with the two buttons.
  Gradient(cr, 0, kPanelTop, w, h - kPanelTop, Mix(palette::kBrown, palette::kOrange, 0.3),
           Mix(palette::kBrown, palette::kInk, 0.3));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kPanelTop, w, 2);
  cairo_fill(cr);
  Button(cr, kLeftButtonX, kButtonY, kButtonW, kButtonH, "", palette::kBlue, 16);
  Button(cr, kRightButtonX, kButtonY, kButtonW, kButtonH, "", palette::kBlue, 16);
  const double arrowY = kButtonY + (kButtonH - 6.0) / 2.0;
  ArrowPath(cr, kLeftButtonX + (kButtonW - 3.0) / 2.0, arrowY, 1.2, true);
  FillAndOutline(cr, palette::kWhite);
  ArrowPath(cr, kRightButtonX + (kButtonW - 3.0) / 2.0, arrowY, 1.2, false);
  FillAndOutline(cr, palette::kWhite);
  OutlinedText(cr, "RUN AWAY!", 70, 240, w - 76, 30, 16, palette::kYellow, 1.5);
}

void DrawFoot(cairo_t* cr, int, int) { Foot(cr, 0, 0, 1.0); }

void DrawCharacterSheet(cairo_t* cr, int, int) {
  for (int cell = 0; cell < kCells; ++cell) {
    cairo_save(cr);
    cairo_rectangle(cr, cell * kCellW, 0, kCellW, kCellH);
    cairo_clip(cr);
    Walker(cr, cell * kCellW, 0, cell);
    cairo_restore(cr);
  }
}

// ---- Icon and how-to-play -------------------------------------------------------------------

// The foot over a character walking off.
void BigFootIcon(cairo_t* cr) {
  Foot(cr, 2, 0, 0.36);
  Walker(cr, 38, 28, 0);
  MotionArrow(cr, {{36, 60}, {60, 60}}, palette::kInk);
}

// The foot comes down over the character; a tap on the arrow button walks it out from under.
void BigFootHelp(cairo_t* cr) {
  constexpr double kGround = 60.0;
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Mix(palette::kSky, palette::kWhite, 0.1), Mix(palette::kSky, palette::kWhite, 0.6));
  cairo_rectangle(cr, 0, kGround, w, 8);
  FillAndOutline(cr, palette::kGreen, 1.5);
  Foot(cr, 22, kGround - 0.4 * kFootH, 0.4);
  MotionArrow(cr, {{12, 6}, {12, 40}}, palette::kInk);
  Walker(cr, 90, kGround - kCellH, 1);
  MotionArrow(cr, {{108, 46}, {136, 46}}, palette::kInk);
  // The right button, and the tap on it.
  Button(cr, 104, 72, 56, 28, "", palette::kBlue, 12);
  ArrowPath(cr, 130, 84, 0.6, false);
  FillAndOutline(cr, palette::kWhite, 1.5);
  TapRings(cr, 146, 86, 7);
  Pointer(cr, 150, 90, -0.3, 0.45);
}

void AddBigFoot(Catalogue& c) {
  c.Picture("mg_014_dodge_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_014_dodge_foot.png", kFootW, kFootH, DrawFoot);
  c.Picture("mg_014_dodge_player.png", kCellW * kCells, kCellH, DrawCharacterSheet);
}

const GroupRegistrar kBigFootGroup("minigame_013", &AddBigFoot);
const MinigameArtRegistrar kArt(13, &BigFootIcon, &BigFootHelp);

}  // namespace
}  // namespace assetgen
