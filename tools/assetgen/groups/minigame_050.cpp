// Same card: a card table with a 4 x 4 grid of 60-point places, fifteen cards with a picture
// each, the blinking selection marker and the puff a cleared pair vanishes in.
//
// Cards are drawn at (column x 60, row x 60) of the board, so every card picture and every
// frame of the two marker strips is one 60 x 60 cell. Each object is one prop; the album icon
// and the how-to-play picture draw the same props.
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

constexpr int kCell = 60;
constexpr int kGridSide = 4;
constexpr int kClearFrames = 4;
constexpr int kSelectFrames = 2;

// The card inside its cell: a margin so neighbours do not touch, room for the shadow.
constexpr double kCardInset = 3.0;
constexpr double kCardSide = kCell - 2 * kCardInset - kSpriteShadowDrop;
constexpr double kCardRadius = 7.0;
constexpr double kFaceCentre = kCardInset + kCardSide / 2.0;

// Under the grid (y 240..297): the table's wooden edge.
constexpr double kRailTop = kGridSide * kCell;

const Rgba kFelt{0.16, 0.55, 0.36, 1.0};
const Rgba kNight{0.16, 0.20, 0.42, 1.0};
const Rgba kMoon{1.0, 0.93, 0.55, 1.0};
const Rgba kCookie{0.80, 0.58, 0.32, 1.0};

void Dot(cairo_t* cr, double x, double y, double r, const Rgba& c) {
  CirclePath(cr, x, y, r);
  SetColor(cr, c);
  cairo_fill(cr);
}

// A round badge behind pictures whose own colour would be too close to another card's.
void Badge(cairo_t* cr, double cx, double cy, const Rgba& c) {
  CirclePath(cr, cx, cy, 19);
  FillAndOutline(cr, c);
}

// ---- The fifteen pictures, each centred on (cx, cy) within about 36 x 36 ----

void StarPicture(cairo_t* cr, double cx, double cy) {
  StarPath(cr, cx, cy + 1, 17, 7.5, 5);
  FillWithShadow(cr, palette::kYellow);
}

void HeartPicture(cairo_t* cr, double cx, double cy) {
  HeartPath(cr, cx - 16, cy - 14.5, 32, 29);
  FillWithShadow(cr, palette::kRed);
  EllipsePath(cr, cx - 8, cy - 6, 3.5, 2.5);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.7});
  cairo_fill(cr);
}

void MoonPicture(cairo_t* cr, double cx, double cy) {
  Badge(cr, cx, cy, kNight);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, 13, 0.35 * M_PI, 1.65 * M_PI);
  cairo_arc_negative(cr, cx + 7, cy - 2, 11, 1.45 * M_PI, 0.6 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, kMoon);
  Dot(cr, cx + 10, cy + 9, 1.5, palette::kWhite);
  Dot(cr, cx + 12, cy - 11, 1.2, palette::kWhite);
}

void Sun(cairo_t* cr, double cx, double cy) {
  StarPath(cr, cx, cy, 19, 12, 10);
  FillWithShadow(cr, palette::kOrange);
  CirclePath(cr, cx, cy, 11);
  FillAndOutline(cr, palette::kYellow);
  Dot(cr, cx - 4, cy - 2, 1.5, palette::kInk);
  Dot(cr, cx + 4, cy - 2, 1.5, palette::kInk);
  cairo_arc(cr, cx, cy + 1, 5, 0.2 * M_PI, 0.8 * M_PI);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

void ApplePicture(cairo_t* cr, double cx, double cy) {
  const Rgba green = Mix(palette::kGreen, palette::kYellow, 0.3);
  cairo_move_to(cr, cx, cy - 9);
  cairo_curve_to(cr, cx - 10, cy - 16, cx - 18, cy - 6, cx - 15, cy + 5);
  cairo_curve_to(cr, cx - 12, cy + 16, cx - 4, cy + 17, cx, cy + 14);
  cairo_curve_to(cr, cx + 4, cy + 17, cx + 12, cy + 16, cx + 15, cy + 5);
  cairo_curve_to(cr, cx + 18, cy - 6, cx + 10, cy - 16, cx, cy - 9);
  cairo_close_path(cr);
  FillWithShadow(cr, green);
  cairo_move_to(cr, cx, cy - 9);
  cairo_curve_to(cr, cx, cy - 13, cx + 1, cy - 16, cx + 3, cy - 18);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, palette::kBrown);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + 2, cy - 13);
  cairo_curve_to(cr, cx + 6, cy - 19, cx + 12, cy - 18, cx + 13, cy - 16);
  cairo_curve_to(cr, cx + 10, cy - 11, cx + 5, cy - 11, cx + 2, cy - 13);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(palette::kGreen, palette::kInk, 0.2), 1.5);
  EllipsePath(cr, cx - 8, cy - 2, 2.5, 4);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.6});
  cairo_fill(cr);
}

void FishPicture(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx + 8, cy);
  cairo_line_to(cr, cx + 19, cy - 10);
  cairo_line_to(cr, cx + 19, cy + 10);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(palette::kTeal, palette::kInk, 0.15));
  EllipsePath(cr, cx - 3, cy, 14, 10);
  FillWithShadow(cr, palette::kTeal);
  cairo_arc(cr, cx + 2, cy, 7, -0.4 * M_PI, 0.4 * M_PI);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  Dot(cr, cx - 10, cy - 3, 2.5, palette::kWhite);
  Dot(cr, cx - 10, cy - 3, 1.3, palette::kInk);
}

void Flower(cairo_t* cr, double cx, double cy) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2.0 * M_PI / 5.0 - M_PI / 2.0;
    CirclePath(cr, cx + 10 * std::cos(a), cy + 10 * std::sin(a), 8);
    FillAndOutline(cr, palette::kPink);
  }
  CirclePath(cr, cx, cy, 7);
  FillAndOutline(cr, palette::kYellow);
}

void Gem(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 16, cy - 5);
  cairo_line_to(cr, cx - 9, cy - 14);
  cairo_line_to(cr, cx + 9, cy - 14);
  cairo_line_to(cr, cx + 16, cy - 5);
  cairo_line_to(cr, cx, cy + 16);
  cairo_close_path(cr);
  FillWithShadow(cr, palette::kSky);
  // Facets.
  cairo_move_to(cr, cx - 16, cy - 5);
  cairo_line_to(cr, cx + 16, cy - 5);
  cairo_move_to(cr, cx - 6, cy - 5);
  cairo_line_to(cr, cx, cy + 16);
  cairo_line_to(cr, cx + 6, cy - 5);
  cairo_move_to(cr, cx - 9, cy - 14);
  cairo_line_to(cr, cx - 6, cy - 5);
  cairo_move_to(cr, cx + 9, cy - 14);
  cairo_line_to(cr, cx + 6, cy - 5);
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 6, cy - 5);
  cairo_line_to(cr, cx, cy + 16);
  cairo_line_to(cr, cx + 6, cy - 5);
  cairo_close_path(cr);
  SetColor(cr, Rgba{palette::kBlue.r, palette::kBlue.g, palette::kBlue.b, 0.5});
  cairo_fill(cr);
}

void Note(cairo_t* cr, double cx, double cy) {
  // Two beamed eighth notes.
  for (double dx : {-9.0, 9.0}) {
    cairo_save(cr);
    cairo_translate(cr, cx + dx - 3, cy + 10 + (dx > 0 ? -3 : 0));
    cairo_rotate(cr, -0.35);
    EllipsePath(cr, 0, 0, 6, 4.5);
    cairo_restore(cr);
    FillWithShadow(cr, palette::kPurple);
  }
  cairo_move_to(cr, cx - 6.5, cy + 9);
  cairo_line_to(cr, cx - 6.5, cy - 12);
  cairo_line_to(cr, cx + 11.5, cy - 16);
  cairo_line_to(cr, cx + 11.5, cy + 6);
  cairo_set_line_width(cr, 5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, palette::kPurple);
  cairo_stroke(cr);
}

void Mushroom(cairo_t* cr, double cx, double cy) {
  RoundedRectPath(cr, cx - 6, cy - 2, 12, 18, 4);
  FillWithShadow(cr, palette::kPaper);
  cairo_move_to(cr, cx - 18, cy + 2);
  cairo_curve_to(cr, cx - 18, cy - 20, cx + 18, cy - 20, cx + 18, cy + 2);
  cairo_close_path(cr);
  FillWithShadow(cr, palette::kRed);
  Dot(cr, cx - 8, cy - 6, 3.2, palette::kWhite);
  Dot(cr, cx + 6, cy - 9, 3.6, palette::kWhite);
  Dot(cr, cx + 10, cy - 1, 2.2, palette::kWhite);
  Dot(cr, cx - 1, cy - 1, 2.0, palette::kWhite);
}

void Cat(cairo_t* cr, double cx, double cy) {
  const Rgba fur = palette::kGrey;
  cairo_move_to(cr, cx - 15, cy - 2);
  cairo_line_to(cr, cx - 13, cy - 18);
  cairo_line_to(cr, cx - 4, cy - 11);
  cairo_line_to(cr, cx + 4, cy - 11);
  cairo_line_to(cr, cx + 13, cy - 18);
  cairo_line_to(cr, cx + 15, cy - 2);
  cairo_curve_to(cr, cx + 17, cy + 14, cx - 17, cy + 14, cx - 15, cy - 2);
  cairo_close_path(cr);
  FillWithShadow(cr, fur);
  Dot(cr, cx - 6, cy - 1, 2.2, palette::kInk);
  Dot(cr, cx + 6, cy - 1, 2.2, palette::kInk);
  cairo_move_to(cr, cx - 2, cy + 4);
  cairo_line_to(cr, cx + 2, cy + 4);
  cairo_line_to(cr, cx, cy + 6);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kPink, 1.0);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 5, cy + 6);
    cairo_line_to(cr, cx + side * 16, cy + 4);
    cairo_move_to(cr, cx + side * 5, cy + 8);
    cairo_line_to(cr, cx + side * 15, cy + 9);
  }
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

void Cookie(cairo_t* cr, double cx, double cy) {
  CirclePath(cr, cx, cy, 16);
  FillWithShadow(cr, kCookie);
  const double chips[][2] = {{-7, -6}, {5, -8}, {8, 4}, {-3, 6}, {-9, 4}, {1, -1}};
  for (const auto& c : chips) {
    RoundedRectPath(cr, cx + c[0] - 2, cy + c[1] - 2, 4.5, 4, 1.5);
    SetColor(cr, Mix(palette::kBrown, palette::kInk, 0.5));
    cairo_fill(cr);
  }
}

void Drop(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx, cy - 18);
  cairo_curve_to(cr, cx + 6, cy - 8, cx + 14, cy - 1, cx + 14, cy + 5);
  cairo_curve_to(cr, cx + 14, cy + 13, cx + 8, cy + 17, cx, cy + 17);
  cairo_curve_to(cr, cx - 8, cy + 17, cx - 14, cy + 13, cx - 14, cy + 5);
  cairo_curve_to(cr, cx - 14, cy - 1, cx - 6, cy - 8, cx, cy - 18);
  cairo_close_path(cr);
  FillWithShadow(cr, Mix(palette::kBlue, palette::kSky, 0.4));
  EllipsePath(cr, cx - 6, cy + 5, 2.5, 4.5);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.7});
  cairo_fill(cr);
}

void Bolt(cairo_t* cr, double cx, double cy) {
  Badge(cr, cx, cy, palette::kDarkGrey);
  cairo_move_to(cr, cx + 3, cy - 15);
  cairo_line_to(cr, cx - 9, cy + 2);
  cairo_line_to(cr, cx - 1, cy + 2);
  cairo_line_to(cr, cx - 4, cy + 15);
  cairo_line_to(cr, cx + 9, cy - 3);
  cairo_line_to(cr, cx + 1, cy - 3);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kYellow, 1.5);
}

void Crown(cairo_t* cr, double cx, double cy) {
  cairo_move_to(cr, cx - 15, cy + 11);
  cairo_line_to(cr, cx - 17, cy - 9);
  cairo_line_to(cr, cx - 8, cy - 1);
  cairo_line_to(cr, cx, cy - 14);
  cairo_line_to(cr, cx + 8, cy - 1);
  cairo_line_to(cr, cx + 17, cy - 9);
  cairo_line_to(cr, cx + 15, cy + 11);
  cairo_close_path(cr);
  FillWithShadow(cr, Mix(palette::kYellow, palette::kOrange, 0.35));
  cairo_rectangle(cr, cx - 15, cy + 8, 30, 5);
  FillAndOutline(cr, palette::kOrange, 1.5);
  Dot(cr, cx, cy + 3, 2.5, palette::kRed);
  Dot(cr, cx - 9, cy + 4, 1.8, palette::kBlue);
  Dot(cr, cx + 9, cy + 4, 1.8, palette::kBlue);
}

using PictureFn = void (*)(cairo_t* cr, double cx, double cy);
struct CardFace {
  const char* file;
  PictureFn draw;
  Rgba band;  // the thin frame inside the card, in the picture's colour
};
const CardFace kCardFaces[] = {
    {"mg_051_samecard_01.png", StarPicture, palette::kYellow},
    {"mg_051_samecard_02.png", HeartPicture, palette::kRed},
    {"mg_051_samecard_03.png", MoonPicture, kNight},
    {"mg_051_samecard_04.png", Sun, palette::kOrange},
    {"mg_051_samecard_05.png", ApplePicture, palette::kGreen},
    {"mg_051_samecard_06.png", FishPicture, palette::kTeal},
    {"mg_051_samecard_07.png", Flower, palette::kPink},
    {"mg_051_samecard_08.png", Gem, palette::kSky},
    {"mg_051_samecard_09.png", Note, palette::kPurple},
    {"mg_051_samecard_10.png", Mushroom, palette::kRed},
    {"mg_051_samecard_11.png", Cat, palette::kGrey},
    {"mg_051_samecard_12.png", Cookie, palette::kBrown},
    {"mg_051_samecard_13.png", Drop, palette::kBlue},
    {"mg_051_samecard_14.png", Bolt, palette::kDarkGrey},
    {"mg_051_samecard_15.png", Crown, palette::kOrange},
};

void CardPath(cairo_t* cr) {
  RoundedRectPath(cr, kCardInset, kCardInset, kCardSide, kCardSide, kCardRadius);
}

// A card with its picture, in its 60 x 60 cell.
void CardProp(cairo_t* cr, const CardFace& face) {
  CardPath(cr);
  FillWithShadow(cr, palette::kWhite);
  RoundedRectPath(cr, kCardInset + 3.5, kCardInset + 3.5, kCardSide - 7, kCardSide - 7,
                  kCardRadius - 3);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, Rgba{face.band.r, face.band.g, face.band.b, 0.55});
  cairo_stroke(cr);
  face.draw(cr, kFaceCentre, kFaceCentre);
}

// The table: felt with its sixteen places, the wooden edge and the caption, the whole board.
void TableProp(cairo_t* cr) {
  const double w = kBoardW, h = kBoardH;
  // Felt with a soft light in the middle.
  SetColor(cr, kFelt);
  cairo_paint(cr);
  cairo_pattern_t* light = cairo_pattern_create_radial(w / 2.0, kRailTop / 2.0, 20, w / 2.0,
                                                       kRailTop / 2.0, w * 0.8);
  cairo_pattern_add_color_stop_rgba(light, 0.0, 1, 1, 1, 0.18);
  cairo_pattern_add_color_stop_rgba(light, 1.0, 0, 0, 0, 0.2);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
  // The sixteen places, so a cleared pair leaves an empty spot.
  for (int row = 0; row < kGridSide; ++row) {
    for (int col = 0; col < kGridSide; ++col) {
      RoundedRectPath(cr, col * kCell + kCardInset + 1, row * kCell + kCardInset + 1,
                      kCardSide, kCardSide, kCardRadius);
      SetColor(cr, Rgba{0.0, 0.0, 0.0, 0.18});
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.5);
      SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.25});
      cairo_stroke(cr);
    }
  }
  // Wooden edge of the table under the grid.
  Gradient(cr, 0, kRailTop, w, h - kRailTop, Mix(palette::kBrown, palette::kOrange, 0.3),
           Mix(palette::kBrown, palette::kInk, 0.3));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kRailTop, w, 2);
  cairo_fill(cr);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.25});
  cairo_rectangle(cr, 0, kRailTop + 2, w, 1.5);
  cairo_fill(cr);
  // Caption right of the bomb timer, above the window's plate.
  OutlinedText(cr, "FIND THE PAIRS!", 66, kRailTop + 4, w - 72, 30, 15, palette::kYellow, 1.5);
}

// The selection marker around a card's cell, in frame 0 or 1 of its blink.
void SelectProp(cairo_t* cr, int f) {
  const double grow = f == 0 ? 0.0 : 1.5;
  RoundedRectPath(cr, 2.5 - grow, 2.5 - grow, kCell - 5 + 2 * grow, kCell - 5 + 2 * grow,
                  kCardRadius + 2 + grow);
  cairo_set_line_width(cr, 5.0);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.0);
  SetColor(cr, f == 0 ? palette::kYellow : palette::kOrange);
  cairo_stroke(cr);
  // Little arrows pointing in at the card from each side, nearer on the second frame.
  const double reach = f == 0 ? 0.0 : 2.0;
  const double c = kCell / 2.0;
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, k * M_PI / 2.0);
    cairo_move_to(cr, -5, -c + 3 + reach);
    cairo_line_to(cr, 5, -c + 3 + reach);
    cairo_line_to(cr, 0, -c + 9 + reach);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillAndOutline(cr, palette::kWhite, 1.2);
  }
}

// The card itself fades almost at once; this puff carries the clearing: a flash, a ring of
// light spreading out, then the sparkles it leaves.
// The puff a cleared pair vanishes in, in frame 0 to 3: a flash, a ring of light spreading out,
// then the sparkles it leaves.
void ClearProp(cairo_t* cr, int f) {
  const double c = kCell / 2.0;
  if (f == 0) {
    StarPath(cr, c, c, 22, 10, 8);
    FillAndOutline(cr, palette::kWhite);
    CirclePath(cr, c, c, 8);
    SetColor(cr, palette::kYellow);
    cairo_fill(cr);
  }
  if (f == 1 || f == 2) {
    Ring(cr, c, c, 12 + 6 * f, 4.5 - 2 * f, 7.0 - 2 * f, palette::kYellow);
  }
  if (f >= 1) {
    const int count = f == 3 ? 6 : 8;
    for (int i = 0; i < count; ++i) {
      const double a = i * 2.0 * M_PI / count + f * 0.25;
      const double r = 10 + 5.0 * f;
      StarPath(cr, c + r * std::cos(a), c + r * std::sin(a), 6.0 - f, 2.2, 4, a);
      FillAndOutline(cr, i % 2 ? palette::kWhite : palette::kYellow, 1.0);
    }
  }
}

void AddSameCard(Catalogue& c) {
  for (const CardFace& face : kCardFaces) {
    c.Picture(face.file, kCell, kCell, [&face](cairo_t* cr, int, int) { CardProp(cr, face); });
  }
  c.Picture("mg_051_samecard_bg.png", kBoardW, kBoardH, [](cairo_t* cr, int, int) { TableProp(cr); });
  c.Picture("mg_051_samecard_delet.png", kCell * kClearFrames, kCell,
            [](cairo_t* cr, int, int) { Strip(cr, kClearFrames, kCell, kCell, ClearProp); });
  c.Picture("mg_051_samecard_select.png", kCell * kSelectFrames, kCell,
            [](cairo_t* cr, int, int) { Strip(cr, kSelectFrames, kCell, kCell, SelectProp); });
}

const GroupRegistrar kSameCardGroup("minigame_050", &AddSameCard);

// ---- Icon and how-to-play: the same props ----

constexpr int kStarCard = 0;  // indices into kCardFaces
constexpr int kHeartCard = 1;
constexpr int kMoonCard = 2;

// Draws card `face` in the cell whose top-left corner is (x, y), scaled.
void CardAt(cairo_t* cr, double x, double y, double scale, int face) {
  DrawAt(cr, x, y, scale, [face](cairo_t* c) { CardProp(c, kCardFaces[face]); });
}

// The icon: four cards, the picked star and the star that makes its pair.
void SameCardIcon(cairo_t* cr) {
  constexpr double kScale = 0.5;  // a 30-unit cell
  CardAt(cr, 2.0, 2.0, kScale, kStarCard);
  CardAt(cr, 32.0, 2.0, kScale, kHeartCard);
  CardAt(cr, 2.0, 32.0, kScale, kMoonCard);
  CardAt(cr, 32.0, 32.0, kScale, kStarCard);
  DrawAt(cr, 2.0, 2.0, kScale, [](cairo_t* c) { SelectProp(c, 0); });
}

// The how-to-play picture: the table's top two rows as the board shows them, one star picked
// and its pair being tapped; the pair cleared before it left a puff and empty places.
void SameCardHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  constexpr double kScale = 0.8;
  const double x0 = (w - kGridSide * kCell * kScale) / 2.0;
  DrawAt(cr, x0, 0.0, kScale, TableProp);
  const double step = kCell * kScale;
  const int faces[2][4] = {{kStarCard, kHeartCard, kStarCard, kMoonCard}, {kMoonCard, kHeartCard, -1, -1}};
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < kGridSide; ++col) {
      if (faces[row][col] >= 0) CardAt(cr, x0 + col * step, row * step, kScale, faces[row][col]);
    }
  }
  DrawAt(cr, x0, 0.0, kScale, [](cairo_t* c) { SelectProp(c, 0); });
  DrawAt(cr, x0 + 3 * step, step, kScale, [](cairo_t* c) { ClearProp(c, 2); });
  // The finger at the lower right corner of the second star, clear of its picture.
  const double tip_x = x0 + 2 * step + (kCardInset + kCardSide) * kScale - 4.0;
  const double tip_y = (kCardInset + kCardSide) * kScale - 4.0;
  TapRings(cr, tip_x, tip_y, 7.0);
  Pointer(cr, tip_x, tip_y, -0.35, 0.7);
}

const MinigameArtRegistrar kArt(50, &SameCardIcon, &SameCardHelp);

}  // namespace
}  // namespace assetgen
