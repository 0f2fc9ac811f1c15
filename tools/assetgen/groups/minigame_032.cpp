// Trash can: an office floor with the ball of waste paper at the bottom, the can at the top
// (open, closed, and with the mole popping out of it with its bat), and the wind panel with its
// arrows and digits.
//
// Sizes follow where the game draws them: the can pictures (43 x 48) stand at (88, 0) with the
// mouth the game aims at (88..131, 10..28) across their top; the mole (67 x 55) is drawn over the
// open can at the same corner, its head in the mouth and its bat to the right. The ball is
// 28 x 28. The wind panel (73 x 46) stands at (7, 122) or (160, 122); its arrow (34 x 20) is
// drawn 10 points in at y 143 and the digit (11 x 13 cells) 47 points in at y 148.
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

constexpr int kCanW = 43;
constexpr int kCanH = 48;
constexpr int kMoleW = 67;
constexpr int kMoleH = 55;
constexpr int kBallSize = 28;
constexpr int kPanelW = 73;
constexpr int kPanelH = 46;
constexpr int kArrowW = 34;
constexpr int kArrowH = 20;
constexpr int kDigitW = 11;
constexpr int kDigitH = 13;

const Rgba kFloor{0.78, 0.66, 0.50, 1.0};
const Rgba kCanBody{0.36, 0.62, 0.44, 1.0};
const Rgba kPaperBall{0.96, 0.96, 0.92, 1.0};
const Rgba kMoleFur{0.46, 0.34, 0.28, 1.0};

// ---- Props, each in its own picture's frame ----

void CanBody(cairo_t* cr) {
  cairo_move_to(cr, 2.0, 18.0);
  cairo_line_to(cr, 41.0, 18.0);
  cairo_line_to(cr, 37.0, 46.0);
  cairo_line_to(cr, 6.0, 46.0);
  cairo_close_path(cr);
  FillWithShadow(cr, kCanBody, kOutline, 1.0);
  for (double x : {13.0, 21.5, 30.0}) {
    cairo_move_to(cr, x, 26.0);
    cairo_line_to(cr, x + (x - 21.5) * 0.1, 42.0);
  }
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, Mix(kCanBody, palette::kInk, 0.35));
  cairo_stroke(cr);
}

void OpenCan(cairo_t* cr) {
  CanBody(cr);
  EllipsePath(cr, 21.5, 18.0, 20.0, 8.0);
  FillAndOutline(cr, Mix(kCanBody, palette::kWhite, 0.3));
  EllipsePath(cr, 21.5, 18.5, 16.0, 5.5);
  SetColor(cr, Mix(kCanBody, palette::kInk, 0.7));
  cairo_fill(cr);
}

void ClosedCan(cairo_t* cr) {
  CanBody(cr);
  EllipsePath(cr, 21.5, 16.0, 21.0, 8.5);
  FillAndOutline(cr, Mix(kCanBody, palette::kWhite, 0.15));
  RoundedRectPath(cr, 16.0, 4.0, 11.0, 8.0, 3.0);
  FillAndOutline(cr, palette::kDarkGrey, 1.5);
}

// The mole rising out of the mouth, its bat raised on the right.
void MoleProp(cairo_t* cr) {
  cairo_move_to(cr, 40.0, 24.0);
  cairo_line_to(cr, 60.0, 4.0);
  cairo_set_line_width(cr, 6.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, 40.0, 24.0);
  cairo_line_to(cr, 60.0, 4.0);
  cairo_set_line_width(cr, 3.5);
  SetColor(cr, palette::kOrange);
  cairo_stroke(cr);
  cairo_move_to(cr, 7.0, 22.0);
  cairo_curve_to(cr, 6.0, 2.0, 37.0, 2.0, 36.0, 22.0);
  cairo_close_path(cr);
  FillWithShadow(cr, kMoleFur, kOutline, 1.0);
  EllipsePath(cr, 21.5, 15.0, 6.0, 4.5);
  FillAndOutline(cr, palette::kPink, 1.2);
  Eye(cr, 15.0, 10.0, 2.0);
  Eye(cr, 28.0, 10.0, 2.0);
  CirclePath(cr, 39.0, 22.0, 4.0);
  FillAndOutline(cr, palette::kPink, 1.2);
  // The can's front rim in front of it.
  cairo_move_to(cr, 1.5, 18.0);
  cairo_curve_to(cr, 8.0, 26.5, 35.0, 26.5, 41.5, 18.0);
  cairo_set_line_width(cr, 3.0);
  SetColor(cr, Mix(kCanBody, palette::kWhite, 0.3));
  cairo_stroke(cr);
}

void PaperBall(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 11; ++i) {
    const double a = i * 2.0 * M_PI / 11.0;
    const double rr = r * (i % 2 ? 0.86 : 1.0);
    if (i == 0) {
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    } else {
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
  }
  cairo_close_path(cr);
  FillWithShadow(cr, kPaperBall, 1.5, 1.0);
  cairo_move_to(cr, cx - r * 0.5, cy - r * 0.2);
  cairo_line_to(cr, cx, cy + r * 0.1);
  cairo_line_to(cr, cx + r * 0.3, cy - r * 0.4);
  cairo_move_to(cr, cx - r * 0.2, cy + r * 0.5);
  cairo_line_to(cr, cx + r * 0.4, cy + r * 0.3);
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, palette::kGrey);
  cairo_stroke(cr);
}

// A wind arrow pointing right (or left), filling w x h.
void WindArrow(cairo_t* cr, double x, double y, double w, double h, bool right) {
  const double tail = right ? x + 2 : x + w - 2;
  const double head = right ? x + w - 2 : x + 2;
  const double neck = right ? head - h * 0.55 : head + h * 0.55;
  cairo_move_to(cr, tail, y + h * 0.32);
  cairo_line_to(cr, neck, y + h * 0.32);
  cairo_line_to(cr, neck, y + 2);
  cairo_line_to(cr, head, y + h / 2);
  cairo_line_to(cr, neck, y + h - 2);
  cairo_line_to(cr, neck, y + h * 0.68);
  cairo_line_to(cr, tail, y + h * 0.68);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kSky, 1.5);
}

void WindPanel(cairo_t* cr) {
  RoundedRectPath(cr, 1.5, 1.5, kPanelW - 4.0, kPanelH - 4.0, 7.0);
  FillWithShadow(cr, palette::kPaper, 1.5, 1.5);
  OutlinedText(cr, "WIND", 4.0, 2.0, kPanelW - 10.0, 18.0, 13.0, palette::kBlue, 1.0);
  RoundedRectPath(cr, 45.0, 24.0, 15.0, 17.0, 3.0);
  FillAndOutline(cr, palette::kWhite, 1.0);
}

void Floor(cairo_t* cr, double w, double h) {
  SetColor(cr, kFloor);
  cairo_paint(cr);
  for (double y = 0; y < h; y += 24.0) {
    cairo_rectangle(cr, 0, y, w, 1.5);
    SetColor(cr, Mix(kFloor, palette::kBrown, 0.5));
    cairo_fill(cr);
  }
  Speckle rnd{33u};
  for (int i = 0; i < 40; ++i) {
    const double x = rnd.Next() * w;
    const double y = std::floor(rnd.Next() * h / 24.0) * 24.0;
    cairo_rectangle(cr, x, y, 1.5, 24.0);
    SetColor(cr, Mix(kFloor, palette::kBrown, 0.4));
    cairo_fill(cr);
  }
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Floor(cr, w, h);
  // A mat under the ball, where every throw starts.
  EllipsePath(cr, 120.0, 232.0, 44.0, 16.0);
  FillAndOutline(cr, Mix(palette::kRed, kFloor, 0.4), 1.5);
}

// ---- Icon and how-to-play ----

void TrashIcon(cairo_t* cr) {
  DrawAt(cr, 20.0, 6.0, 0.7, OpenCan);
  cairo_move_to(cr, 18.0, 52.0);
  cairo_curve_to(cr, 14.0, 30.0, 20.0, 20.0, 30.0, 16.0);
  cairo_set_dash(cr, (const double[]){3.0, 3.0}, 2, 0.0);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, palette::kBlue);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  PaperBall(cr, 18.0, 52.0, 7.0);
}

void TrashHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Floor(cr, w, h);
  DrawAt(cr, 80.0, 2.0, 0.8, OpenCan);
  // The pointer above the ball, the arc the wind bends, and the wind panel.
  Stroke(cr, {{98.0, 92.0}, {88.0, 64.0}}, 3.0, palette::kWhite);
  MotionArrow(cr, {{92.0, 60.0}, {88.0, 40.0}, {97.0, 22.0}}, palette::kWhite);
  PaperBall(cr, 98.0, 94.0, 10.0);
  cairo_save(cr);
  cairo_translate(cr, 4.0, 30.0);
  WindPanel(cr);
  WindArrow(cr, 10.0, 21.0, kArrowW, kArrowH, true);
  Label(cr, "2", 45.0, 24.0, 15.0, 17.0, 12.0);
  cairo_restore(cr);
  TapRings(cr, 160.0, 70.0);
  Pointer(cr, 160.0, 70.0);
}

void AddTrashCan(Catalogue& c) {
  c.Picture("mg_033_waste_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_033_waste_basket_open.png", kCanW, kCanH, [](cairo_t* cr, int, int) { OpenCan(cr); });
  c.Picture("mg_033_waste_basket_close.png", kCanW, kCanH, [](cairo_t* cr, int, int) { ClosedCan(cr); });
  c.Picture("mg_033_waste_mole.png", kMoleW, kMoleH, [](cairo_t* cr, int, int) { MoleProp(cr); });
  c.Picture("mg_033_waste_waste.png", kBallSize, kBallSize,
            [](cairo_t* cr, int, int) { PaperBall(cr, kBallSize / 2.0 - 1, kBallSize / 2.0 - 1, kBallSize / 2.0 - 2.5); });
  c.Picture("mg_033_waste_left.png", kArrowW, kArrowH,
            [](cairo_t* cr, int, int) { WindArrow(cr, 0.0, 0.0, kArrowW, kArrowH, false); });
  c.Picture("mg_033_waste_right.png", kArrowW, kArrowH,
            [](cairo_t* cr, int, int) { WindArrow(cr, 0.0, 0.0, kArrowW, kArrowH, true); });
  c.Picture("mg_033_waste_wind.png", kPanelW, kPanelH, [](cairo_t* cr, int, int) { WindPanel(cr); });
  c.Picture("mg_033_waste_number.png", 10 * kDigitW, kDigitH,
            [](cairo_t* cr, int, int) { DigitStrip(cr, kDigitW, kDigitH, palette::kInk, 0.0); });
}

const GroupRegistrar kTrashCanGroup("minigame_032", &AddTrashCan);
const MinigameArtRegistrar kArt(32, &TrashIcon, &TrashHelp);

}  // namespace
}  // namespace assetgen
