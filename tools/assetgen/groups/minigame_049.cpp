// Scissor: the opponent's sign on a red disc at the top, the player's cycling hand on a blue
// disc below, and the round's two marks. Each sign strip holds rock, scissors and paper as
// 82 x 82 frames side by side (sign s at x 82 s).
//
// The marks are drawn at (70, 152), over the middle of the player's hand: 100 x 62, a ring
// for a win and a cross for a loss. They are the pictures the sign minigame names; another
// minigame's group that already made them keeps its own.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/text.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kSign = 82;
constexpr int kSigns = 3;
constexpr int kMarkW = 100;
constexpr int kMarkH = 62;
constexpr double kSignX = 80.0;
constexpr double kOpponentY = 6.0;
constexpr double kPlayerY = 132.0;

const Rgba kOpponentDisc{0.98, 0.72, 0.70, 1.0};
const Rgba kPlayerDisc{0.70, 0.82, 0.98, 1.0};

// A finger from its root (x, y) in direction a (radians, 0 up), length l.
void Finger(cairo_t* cr, double x, double y, double a, double l, double w) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  RoundedRectPath(cr, -w / 2, -l, w, l + w / 2, w / 2);
  cairo_restore(cr);
  FillAndOutline(cr, kSkin, 1.8);
}

// A hand sign centred on (cx, cy), about 60 points across at s = 1: rock, scissors or paper.
void HandProp(cairo_t* cr, double cx, double cy, double s, int sign) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  if (sign == 1) {  // scissors: two fingers in a V over the fist
    Finger(cr, -6, -8, -0.3, 30, 10);
    Finger(cr, 6, -8, 0.3, 30, 10);
  } else if (sign == 2) {  // paper: the open hand
    for (int i = 0; i < 4; ++i) Finger(cr, -12 + i * 8, -8, -0.2 + i * 0.13, 24 + (i == 1 || i == 2 ? 4 : 0), 8.5);
    Finger(cr, -18, 8, -1.1, 20, 9);
  }
  RoundedRectPath(cr, -20, -14, 40, 36, 12);
  FillWithShadow(cr, kSkin);
  if (sign != 2) {
    // The folded fingers' knuckles.
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, -12 + i * 10, -14);
      cairo_line_to(cr, -12 + i * 10, -2);
    }
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
    Finger(cr, -18, 10, -1.35, 16, 9);  // the thumb across
  }
  cairo_restore(cr);
}

void DrawSignStrip(cairo_t* cr, const Rgba& disc) {
  for (int s = 0; s < kSigns; ++s) {
    const double cx = s * kSign + kSign / 2.0;
    CirclePath(cr, cx, kSign / 2.0, kSign / 2.0 - 3);
    FillAndOutline(cr, disc);
    HandProp(cr, cx, kSign / 2.0 + 4, 1.0, s);
  }
}

void WinMark(cairo_t* cr) {
  Ring(cr, kMarkW / 2.0, kMarkH / 2.0, 24, 8, 13, palette::kRed);
}

void LoseMark(cairo_t* cr) {
  const double c = kMarkW / 2.0, m = kMarkH / 2.0, d = 22;
  cairo_move_to(cr, c - d, m - d);
  cairo_line_to(cr, c + d, m + d);
  cairo_move_to(cr, c + d, m - d);
  cairo_line_to(cr, c - d, m + d);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 14);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 9);
  SetColor(cr, palette::kBlue);
  cairo_stroke(cr);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, 120, Mix(kOpponentDisc, palette::kWhite, 0.4), kOpponentDisc);
  Gradient(cr, 0, 120, w, h - 120, kPlayerDisc, Mix(kPlayerDisc, palette::kBlue, 0.35));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, 118.5, w, 3);
  cairo_fill(cr);
  BigGlyphs(cr, "VS", w / 2.0, 120, 22, palette::kYellow, 2.0);
  OutlinedText(cr, "CPU", 8, 8, 64, 24, 15, palette::kRed, 1.5, Align::kLeft);
  OutlinedText(cr, "YOU", 8, 132, 64, 24, 15, palette::kBlue, 1.5, Align::kLeft);
  // The opponent's and the player's places, ringed.
  for (double y : {kOpponentY, kPlayerY}) {
    CirclePath(cr, kSignX + kSign / 2.0, y + kSign / 2.0, kSign / 2.0 + 2);
    SetColor(cr, Rgba{1, 1, 1, 0.45});
    cairo_fill(cr);
  }
  // Right of the round's bomb timer, which sits in the lower left corner.
  OutlinedText(cr, "TAP TO THROW\nTHE WINNER!", 66, 226, w - 72, 44, 15, palette::kYellow, 1.5);
}

// Who beats whom, as a row: rock, scissors, paper, rock, each beating the next. The game
// draws no hint; the picture is in the package for the image table's name, 150 x 44.
constexpr int kHintW = 150;
constexpr int kHintH = 44;
void DrawHint(cairo_t* cr, int, int) {
  RoundedRectPath(cr, 1, 1, kHintW - 2, kHintH - 2, 8);
  FillAndOutline(cr, palette::kPaper, 1.5);
  const int order[] = {0, 1, 2, 0};
  for (int i = 0; i < 4; ++i) {
    HandProp(cr, 18 + i * 38, 24, 0.4, order[i]);
    if (i < 3) Arrow(cr, {30.0 + i * 38, 22.0}, {44.0 + i * 38, 22.0}, 3.0, palette::kRed);
  }
}

bool Has(const Catalogue& c, const char* file) {
  for (const PictureEntry& p : c.Pictures()) {
    if (p.file == file) return true;
  }
  return false;
}

void AddScissor(Catalogue& c) {
  c.Picture("mg_050_rockscissorpaper_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_050_rockscissorpaper_enemy.png", kSign * kSigns, kSign,
            [](cairo_t* cr, int, int) { DrawSignStrip(cr, kOpponentDisc); });
  c.Picture("mg_050_rockscissorpaper_hint.png", kHintW, kHintH, DrawHint);
  c.Picture("mg_050_rockscissorpaper_player.png", kSign * kSigns, kSign,
            [](cairo_t* cr, int, int) { DrawSignStrip(cr, kPlayerDisc); });
  if (!Has(c, "mg_034_mathsign_success.png")) {
    c.Picture("mg_034_mathsign_success.png", kMarkW, kMarkH, [](cairo_t* cr, int, int) { WinMark(cr); });
  }
  if (!Has(c, "mg_034_mathsign_fail.png")) {
    c.Picture("mg_034_mathsign_fail.png", kMarkW, kMarkH, [](cairo_t* cr, int, int) { LoseMark(cr); });
  }
}

const GroupRegistrar kScissorGroup("minigame_049", &AddScissor);

void ScissorIcon(cairo_t* cr) {
  CirclePath(cr, 20, 20, 17);
  FillAndOutline(cr, kOpponentDisc);
  HandProp(cr, 20, 22, 0.5, 1);
  CirclePath(cr, 44, 44, 17);
  FillAndOutline(cr, kPlayerDisc);
  HandProp(cr, 44, 46, 0.5, 0);
}

// The opponent shows scissors; the player's rock beats it: tap while the hand shows rock.
void ScissorHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Mix(kOpponentDisc, palette::kWhite, 0.4), kPlayerDisc);
  CirclePath(cr, 44, 52, 34);
  FillAndOutline(cr, kOpponentDisc);
  HandProp(cr, 44, 56, 0.85, 1);
  Label(cr, "VS", 80, 38, 36, 28, 16, palette::kRed);
  CirclePath(cr, 150, 52, 34);
  FillAndOutline(cr, kPlayerDisc);
  HandProp(cr, 150, 56, 0.85, 0);
  Tick(cr, 184, 18, 8);
  TapRings(cr, 120, 88);
  Pointer(cr, 120, 88);
}

const MinigameArtRegistrar kArt(49, &ScissorIcon, &ScissorHelp);

}  // namespace
}  // namespace assetgen
