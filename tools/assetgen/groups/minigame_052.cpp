// Jigsaw: four pictures of 220 x 260, each cut by the game into five 52-point strips (strip s
// is the band at y 52 s), the frame drawn round every strip, the blinking frame of a lifted
// strip, the wooden board they lie on and the "solved" sign.
//
// Every picture is drawn so that each of its five bands shows something of its own (the sun,
// the ears, the rocket's window...) and shapes run across the cuts, so the right order can be
// seen at a glance.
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

// The four drawing functions below use literal coordinates for 220 x 260, so changing these sizes
// moves the cuts and the edges but does not rescale the drawings.
constexpr int kPictureW = 220;
constexpr int kStripH = 52;
constexpr int kStrips = 5;
constexpr int kPictureH = kStripH * kStrips;
constexpr double kAreaX = 10.0;
constexpr double kAreaY = 10.0;
constexpr int kSolvedW = 186;
constexpr int kSolvedH = 80;

const Rgba kWood{0.72, 0.50, 0.30, 1.0};

// Painted back to front: sky, sun, cloud, mountains, ground, house, flowers, path. Each layer
// hides the loose edges of the one before, so the order matters.
void Sunny(cairo_t* cr) {
  Gradient(cr, 0, 0, kPictureW, 130, palette::kSky, Mix(palette::kSky, palette::kWhite, 0.5));
  CirclePath(cr, 170, 40, 24);
  FillAndOutline(cr, palette::kYellow);
  EllipsePath(cr, 60, 30, 30, 12);
  FillAndOutline(cr, palette::kWhite, 1.5);
  // The closing edge runs from y 150 back to y 140, below the horizon at 130, so the ground drawn
  // next covers it.
  cairo_move_to(cr, -10, 140);
  cairo_line_to(cr, 60, 62);
  cairo_line_to(cr, 120, 130);
  cairo_line_to(cr, 170, 84);
  cairo_line_to(cr, 240, 150);
  cairo_close_path(cr);
  FillAndOutline(cr, Mix(palette::kPurple, palette::kSky, 0.4));
  cairo_rectangle(cr, 0, 130, kPictureW, 130);
  FillAndOutline(cr, palette::kGreen);
  cairo_rectangle(cr, 120, 120, 60, 56);
  FillAndOutline(cr, palette::kPaper);
  cairo_move_to(cr, 110, 122);
  cairo_line_to(cr, 150, 92);
  cairo_line_to(cr, 190, 122);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kRed);
  cairo_rectangle(cr, 142, 146, 16, 30);
  FillAndOutline(cr, palette::kBrown);
  // The rows alternate between y 222 and 236, which with the radius of 8 keeps the flowers inside
  // the last band, y 208 to 260.
  for (int i = 0; i < 6; ++i) {
    const double x = 20 + i * 34, y = 222 + (i % 2) * 14;
    StarPath(cr, x, y, 8, 4, 5);
    FillAndOutline(cr, i % 2 ? palette::kPink : palette::kYellow, 1.2);
  }
  cairo_move_to(cr, 0, 196);
  cairo_curve_to(cr, 60, 186, 120, 206, 220, 192);
  cairo_set_line_width(cr, 6);
  SetColor(cr, Mix(palette::kBrown, palette::kYellow, 0.4));
  cairo_stroke(cr);
}

// Paired features are mirrored about x 110 by a side of -1 or 1: the left ear, for instance, has
// its tip at 110 - 80 = 30. The ears come before the head so that the head's ellipse covers their
// inner corners.
void CatFace(cairo_t* cr) {
  Gradient(cr, 0, 0, kPictureW, kPictureH, palette::kPink, Mix(palette::kPink, palette::kPurple, 0.4));
  const Rgba fur = palette::kOrange;
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 110 + side * 30, 60);
    cairo_line_to(cr, 110 + side * 80, 8);
    cairo_line_to(cr, 110 + side * 86, 90);
    cairo_close_path(cr);
    FillAndOutline(cr, fur);
  }
  EllipsePath(cr, 110, 130, 92, 82);
  FillWithShadow(cr, fur);
  for (int side : {-1, 1}) {
    EllipsePath(cr, 110 + side * 36, 110, 16, 20);
    FillAndOutline(cr, palette::kWhite);
    EllipsePath(cr, 110 + side * 36, 114, 7, 13);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 100, 150);
  cairo_line_to(cr, 120, 150);
  cairo_line_to(cr, 110, 162);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kRed, 1.5);
  // All six whiskers collect in one path, stroked once after the loops. They fan out, 6 points
  // apart at the cheek and 12 at the tips.
  for (int side : {-1, 1}) {
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, 110 + side * 30, 160 + k * 6);
      cairo_line_to(cr, 110 + side * 100, 150 + k * 12);
    }
  }
  cairo_set_line_width(cr, 2);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  // With y pointing down, 0.1 to 0.9 of pi is the lower part of the circle, so each arc hangs like
  // a smile. Both reuse the whiskers' width and ink, and each is stroked separately because
  // cairo_arc would otherwise join it to the last point by a line.
  cairo_arc(cr, 98, 170, 12, 0.1 * M_PI, 0.9 * M_PI);
  cairo_stroke(cr);
  cairo_arc(cr, 122, 170, 12, 0.1 * M_PI, 0.9 * M_PI);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    EllipsePath(cr, 110 + side * 40, 238, 28, 18);
    FillAndOutline(cr, palette::kWhite);
  }
}

void Rocket(cairo_t* cr) {
  Gradient(cr, 0, 0, kPictureW, kPictureH, Rgba{0.08, 0.08, 0.25, 1}, Rgba{0.25, 0.12, 0.40, 1});
  Speckle rnd{53u};
  // The stars go down before the rocket, which then covers those behind it.
  for (int i = 0; i < 40; ++i) {
    CirclePath(cr, rnd.Next() * kPictureW, rnd.Next() * kPictureH, 1.2);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 110, 6);
  cairo_curve_to(cr, 150, 40, 150, 110, 146, 180);
  cairo_line_to(cr, 74, 180);
  cairo_curve_to(cr, 70, 110, 70, 40, 110, 6);
  cairo_close_path(cr);
  FillWithShadow(cr, palette::kWhite);
  // The nose cone is laid over the hull and shares its tip. Its base corners, x 84 and 136 at y
  // 46, lie on the hull's curve, so moving one shape means refitting the other.
  cairo_move_to(cr, 110, 6);
  cairo_curve_to(cr, 126, 20, 134, 34, 136, 46);
  cairo_line_to(cr, 84, 46);
  cairo_curve_to(cr, 86, 34, 94, 20, 110, 6);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kRed);
  CirclePath(cr, 110, 86, 18);
  FillAndOutline(cr, palette::kSky, 3);
  cairo_rectangle(cr, 76, 128, 68, 10);
  FillAndOutline(cr, palette::kRed, 1.5);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 110 + side * 36, 150);
    cairo_line_to(cr, 110 + side * 66, 200);
    cairo_line_to(cr, 110 + side * 34, 190);
    cairo_close_path(cr);
    FillAndOutline(cr, palette::kRed);
  }
  // The outer flame must be drawn first, as the inner one lies within it. Both cross the cut at y
  // 208.
  cairo_move_to(cr, 84, 182);
  cairo_curve_to(cr, 84, 220, 100, 230, 110, 256);
  cairo_curve_to(cr, 120, 230, 136, 220, 136, 182);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kOrange);
  cairo_move_to(cr, 96, 182);
  cairo_curve_to(cr, 96, 206, 104, 214, 110, 232);
  cairo_curve_to(cr, 116, 214, 124, 206, 124, 182);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kYellow, 1.2);
}

void Sea(cairo_t* cr) {
  Gradient(cr, 0, 0, kPictureW, 60, Mix(palette::kSky, palette::kWhite, 0.3), palette::kSky);
  Gradient(cr, 0, 60, kPictureW, 170, Mix(palette::kTeal, palette::kSky, 0.4), Mix(palette::kBlue, palette::kInk, 0.2));
  // A boat on the surface.
  cairo_move_to(cr, 50, 52);
  cairo_line_to(cr, 130, 52);
  cairo_line_to(cr, 116, 70);
  cairo_line_to(cr, 64, 70);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kRed);
  cairo_move_to(cr, 90, 50);
  cairo_line_to(cr, 90, 10);
  cairo_line_to(cr, 120, 44);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kWhite);
  // Each arc is an upper half circle from (x, 64) to (x + 30, 64), where the next begins, so they
  // join into one wavy line. The last starts at x 200 and ends at 230, past the right edge.
  for (double x = -10; x < kPictureW; x += 30) {
    cairo_arc(cr, x + 15, 64, 15, M_PI, 2 * M_PI);
  }
  cairo_set_line_width(cr, 3);
  SetColor(cr, palette::kWhite);
  cairo_stroke(cr);
  // Fish, low and high.
  auto fish = [cr](double x, double y, const Rgba& c, double s) {
    // The tail goes first so that the body hides its point: at scale 1.2 the point is 21.6 from
    // the centre and the body reaches 26.4. The eye is on the other side, so the fish looks left.
    cairo_move_to(cr, x + 18 * s, y);
    cairo_line_to(cr, x + 32 * s, y - 10 * s);
    cairo_line_to(cr, x + 32 * s, y + 10 * s);
    cairo_close_path(cr);
    FillAndOutline(cr, c, 1.5);
    EllipsePath(cr, x, y, 22 * s, 13 * s);
    FillAndOutline(cr, c, 1.5);
    CirclePath(cr, x - 10 * s, y - 3 * s, 2.5 * s);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
  };
  fish(60, 120, palette::kYellow, 1.2);
  fish(160, 160, palette::kOrange, 1.0);
  // The water ends at y 230, so the sand overlaps it by 4 points and leaves no gap.
  cairo_rectangle(cr, 0, 226, kPictureW, 34);
  FillAndOutline(cr, Mix(palette::kYellow, palette::kPaper, 0.5));
  // The weeds are rooted at y 230, inside the sand, so they must follow it.
  for (double x : {30.0, 190.0}) {
    cairo_move_to(cr, x, 230);
    cairo_curve_to(cr, x - 12, 200, x + 12, 190, x, 160);
    cairo_set_line_width(cr, 6);
    SetColor(cr, palette::kGreen);
    cairo_stroke(cr);
  }
  StarPath(cr, 110, 242, 11, 5, 5);
  FillAndOutline(cr, palette::kPink, 1.5);
}

using PictureFn = void (*)(cairo_t*);
// The order is relied on elsewhere: index p becomes image file p + 1, the help uses index 0 and
// the icon index 1.
constexpr PictureFn kPictures[4] = {Sunny, CatFace, Rocket, Sea};

// One strip of a picture, its top-left corner at the origin.
void StripProp(cairo_t* cr, int picture, int strip) {
  // The clip is set before the shift, so it stays on the strip's place while the picture slides up
  // under it. Strip 2 moves by -104, bringing y 104 to 156 into 0 to 52. Both indices are used as
  // given: picture must be 0 to 3 and strip 0 to 4.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kPictureW, kStripH);
  cairo_clip(cr);
  cairo_translate(cr, 0, -strip * kStripH);
  kPictures[picture](cr);
  cairo_restore(cr);
}

// A stroke is centred on its path, so the path is inset by half the width to keep the whole line
// inside the strip. At width 5 it starts at 2.5 and covers 0 to 5. The middle is left unpainted.
void PieceFrame(cairo_t* cr, const Rgba& colour, double width) {
  RoundedRectPath(cr, width / 2, width / 2, kPictureW - width, kStripH - width, 3);
  cairo_set_line_width(cr, width);
  SetColor(cr, colour);
  cairo_stroke(cr);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, kWood, Mix(kWood, palette::kInk, 0.3));
  for (double y = 6; y < h; y += 14) {
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 80, y + 4, 160, y - 4, w, y + 2);
  }
  cairo_set_line_width(cr, 1);
  SetColor(cr, Rgba{0, 0, 0, 0.12});
  cairo_stroke(cr);
  // A darker bed 3 points larger than the picture on each side, from (7, 7) to (233, 273).
  RoundedRectPath(cr, kAreaX - 3, kAreaY - 3, kPictureW + 6, kPictureH + 6, 4);
  FillAndOutline(cr, Mix(kWood, palette::kInk, 0.5));
  // Right of the round's bomb timer, which sits in the lower left corner.
  OutlinedText(cr, "TAP TWO STRIPS TO SWAP!", 66, 272, w - 72, 22, 11, palette::kYellow, 1.2);
}

void DrawSolved(cairo_t* cr, int w, int h) {
  RoundedRectPath(cr, 4, 10, w - 8, h - 20, 14);
  FillWithShadow(cr, palette::kYellow, 3.0);
  BigGlyphs(cr, "GREAT!", w / 2.0, h / 2.0, 36, palette::kRed, 2.5, w - 30);
}

// The pictures are stored whole, not as strips. Each lambda captures p by value, so it keeps its
// own index after the loop moves on.
void AddJigsaw(Catalogue& c) {
  c.Picture("mg_053_zigsaw_bg.png", kBoardW, kBoardH, DrawBackground);
  for (int p = 0; p < 4; ++p) {
    c.Picture("mg_053_zigsaw_image_" + std::to_string(p + 1) + ".png", kPictureW, kPictureH,
              [p](cairo_t* cr, int, int) { kPictures[p](cr); });
  }
  c.Picture("mg_053_zigsaw_piece.png", kPictureW, kStripH,
            [](cairo_t* cr, int, int) { PieceFrame(cr, Rgba{1, 1, 1, 0.55}, 2.0); });
  c.Picture("mg_053_zigsaw_select_1.png", kPictureW, kStripH,
            [](cairo_t* cr, int, int) { PieceFrame(cr, palette::kYellow, 5.0); });
  c.Picture("mg_053_zigsaw_select_2.png", kPictureW, kStripH,
            [](cairo_t* cr, int, int) { PieceFrame(cr, palette::kOrange, 5.0); });
  c.Picture("mg_053_zigsaw_success.png", kSolvedW, kSolvedH, DrawSolved);
}

const GroupRegistrar kJigsawGroup("minigame_052", &AddJigsaw);

// The cat's strips, two of them out of place.
void JigsawIcon(cairo_t* cr) {
  // order[k] is the strip shown in place k, so places 1 and 2 hold each other's strips.
  const int order[kStrips] = {0, 2, 1, 3, 4};
  cairo_save(cr);
  cairo_translate(cr, 6, 2);
  // Fits the picture into 52 x 60, with slightly different scales across and down. The sideways
  // shift of 24 for place 1 comes to about 5.7 points here.
  cairo_scale(cr, 52.0 / kPictureW, 60.0 / kPictureH);
  for (int k = 0; k < kStrips; ++k) {
    cairo_save(cr);
    cairo_translate(cr, k == 1 ? 24 : 0, k * kStripH);
    StripProp(cr, 1, order[k]);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// The sunny picture with its two middle strips swapped: tap one, then the other.
void JigsawHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, kWood, Mix(kWood, palette::kInk, 0.3));
  // At this scale the picture covers x 10 to 98 and y 2 to 106, each strip 20.8 high. The arrows
  // and the finger below are placed in unscaled points, so they must be moved by hand if it
  // changes.
  constexpr double kScale = 0.4;
  const int order[kStrips] = {0, 2, 1, 3, 4};
  cairo_save(cr);
  cairo_translate(cr, 10, 2);
  cairo_scale(cr, kScale, kScale);
  for (int k = 0; k < kStrips; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 0, k * kStripH);
    StripProp(cr, 0, order[k]);
    PieceFrame(cr, k == 1 ? palette::kYellow : Rgba{1, 1, 1, 0.6}, k == 1 ? 6.0 : 2.0);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  // One arrow on each side of the picture, between y 31 in place 1 and y 52 in place 2.
  MotionArrow(cr, {{104, 31}, {116, 40}, {104, 52}}, palette::kYellow);
  MotionArrow(cr, {{8, 52}, {2, 42}, {8, 31}}, palette::kYellow);
  // Place 1 spans y 22.8 to 43.6, so the tap falls on the strip with the yellow frame.
  TapRings(cr, 70, 31);
  Pointer(cr, 70, 31);
  // The solved picture for comparison, 66 x 78 points, with the tick by its lower right corner.
  cairo_save(cr);
  cairo_translate(cr, 126, 14);
  cairo_scale(cr, 0.3, 0.3);
  kPictures[0](cr);
  cairo_restore(cr);
  Tick(cr, 186, 96, 8);
}

const MinigameArtRegistrar kArt(52, &JigsawIcon, &JigsawHelp);

}  // namespace
}  // namespace assetgen
