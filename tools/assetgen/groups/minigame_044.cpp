// Census: a town square with four lanes the little people walk in, three number buttons, the
// five kinds of walker with their four walking frames, the digits the buttons' numbers are
// set in and the marks for a right and a wrong answer.
//
// Walkers are 12 x 18 frames facing right (the game mirrors those walking left), drawn in
// lanes from y 86, 22 points apart. The digits are 25 x 32 cells, two to a 72 x 54 button from
// (11, 9). The marks are drawn at the chosen button's corner + (2, -6); they are 68 x 66, a
// size the game leaves open, framing the button's face.
#include <cmath>
#include <string>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "help/page.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr double kFirstLaneY = 86.0, kLaneH = 22.0;
constexpr int kLanes = 4;
constexpr double kButtonY = 181.0, kButtonW = 72.0, kButtonH = 54.0;
constexpr double kButtonX[3] = {7.0, 84.0, 161.0};
constexpr int kWalkerW = 12, kWalkerH = 18, kWalkFrames = 4, kLooks = 5;
constexpr int kDigitW = 25, kDigitH = 32;
constexpr int kMarkW = 68, kMarkH = 66;

struct Look {
  Rgba shirt;
  Rgba hair;
  Rgba legs;
};
const Look kLookOf[kLooks] = {
    {palette::kRed, palette::kBrown, palette::kBlue},
    {palette::kGreen, palette::kInk, palette::kDarkGrey},
    {palette::kYellow, palette::kOrange, palette::kBrown},
    {palette::kPurple, palette::kYellow, palette::kInk},
    {palette::kSky, palette::kDarkGrey, palette::kRed},
};

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, const Rgba& colour) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_set_line_width(cr, width);
  SetColor(cr, colour);
  cairo_stroke(cr);
}

// ---- Props --------------------------------------------------------------------------------

// A walker in a 12 x 18 frame (scaled by s about its corner), facing right, at walking step
// `frame` of four.
void WalkerProp(cairo_t* cr, int look, int frame, double x, double y, double s) {
  const Look& l = kLookOf[look];
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  const double stride[kWalkFrames] = {2.5, 0.8, -2.5, -0.8};
  const double d = stride[frame];
  Line(cr, 6, 12, 6 + d, 17, 2.2, l.legs);
  Line(cr, 6, 12, 6 - d, 17, 2.2, Mix(l.legs, palette::kInk, 0.3));
  RoundedRectPath(cr, 3, 6.5, 6, 7, 2);
  FillAndOutline(cr, l.shirt, 0.8);
  Line(cr, 6, 8.5, 6 - d * 0.8, 12, 1.6, kSkin);
  CirclePath(cr, 6.3, 4, 3);
  FillAndOutline(cr, kSkin, 0.8);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 6.0, 3.6, 3.1, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  SetColor(cr, l.hair);
  cairo_fill(cr);
  CirclePath(cr, 8.0, 4.3, 0.55);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A number button's face, as wide as the board's buttons.
void NumberButtonProp(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRectPath(cr, x + 1.5, y + 4.0, w - 3.0, h - 4.0, 9.0);
  SetColor(cr, Mix(palette::kTeal, palette::kInk, 0.45));
  cairo_fill(cr);
  RoundedRectPath(cr, x + 1.5, y + 1.0, w - 3.0, h - 5.0, 9.0);
  FillAndOutline(cr, palette::kPaper, 2.0);
}

// A magnifying glass over the people (the counting sign).
void GlassProp(cairo_t* cr, double cx, double cy, double r) {
  Line(cr, cx + r * 0.7, cy + r * 0.7, cx + r * 1.5, cy + r * 1.5, r * 0.35, palette::kInk);
  Line(cr, cx + r * 0.7, cy + r * 0.7, cx + r * 1.45, cy + r * 1.45, r * 0.22, palette::kBrown);
  CirclePath(cr, cx, cy, r);
  SetColor(cr, Rgba{0.8, 0.95, 1.0, 0.7});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, r * 0.18);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, kFirstLaneY, Rgba{0.60, 0.82, 0.98, 1.0}, Rgba{0.88, 0.95, 1.0, 1.0});
  // Houses along the top of the square; the counting sign over them.
  const double houses[][3] = {{8, 40, 0}, {60, 30, 1}, {164, 36, 2}, {206, 28, 3}};
  const Rgba walls[] = {palette::kPink, palette::kYellow, palette::kSky, palette::kOrange};
  for (const auto& hs : houses) {
    const Rgba wall = Mix(walls[static_cast<int>(hs[2])], palette::kWhite, 0.3);
    cairo_rectangle(cr, hs[0], kFirstLaneY - hs[1], 28, hs[1]);
    FillAndOutline(cr, wall, 1.5);
    cairo_move_to(cr, hs[0] - 3, kFirstLaneY - hs[1]);
    cairo_line_to(cr, hs[0] + 14, kFirstLaneY - hs[1] - 12);
    cairo_line_to(cr, hs[0] + 31, kFirstLaneY - hs[1]);
    cairo_close_path(cr);
    FillAndOutline(cr, palette::kRed, 1.5);
    cairo_rectangle(cr, hs[0] + 9, kFirstLaneY - 14, 10, 14);
    FillAndOutline(cr, palette::kBrown, 1.0);
  }
  GlassProp(cr, 118, 36, 18);
  for (int i = 0; i < 3; ++i) WalkerProp(cr, i, 0, 106 + i * 8, 27, 0.9);
  // The square's four lanes.
  for (int lane = 0; lane < kLanes; ++lane) {
    const double y = kFirstLaneY + kLaneH * lane;
    cairo_rectangle(cr, 0, y, w, kLaneH);
    SetColor(cr, lane % 2 == 0 ? Rgba{0.86, 0.82, 0.74, 1.0} : Rgba{0.80, 0.76, 0.68, 1.0});
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, kFirstLaneY - 1, w, 2);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  const double bottom = kFirstLaneY + kLaneH * kLanes;
  cairo_rectangle(cr, 0, bottom, w, h - bottom);
  FillAndOutline(cr, Mix(palette::kGreen, palette::kInk, 0.25), 1.5);
  for (double x : kButtonX) NumberButtonProp(cr, x, kButtonY, kButtonW, kButtonH);
}

void DrawWalkers(cairo_t* cr, int look) {
  for (int frame = 0; frame < kWalkFrames; ++frame) {
    cairo_save(cr);
    cairo_rectangle(cr, frame * kWalkerW, 0, kWalkerW, kWalkerH);
    cairo_clip(cr);
    WalkerProp(cr, look, frame, frame * kWalkerW, 0, 1.0);
    cairo_restore(cr);
  }
}

void DrawMark(cairo_t* cr, bool right) {
  RoundedRectPath(cr, 3, 9, kMarkW - 6, kMarkH - 14, 9);
  cairo_set_line_width(cr, 4.5);
  SetColor(cr, right ? palette::kGreen : kWarn);
  cairo_stroke(cr);
  if (right) {
    Tick(cr, kMarkW - 16, 12, 8);
  } else {
    Forbid(cr, kMarkW - 16, 12, 8);
  }
}

void AddCensus(Catalogue& c) {
  c.Picture("mg_045_census_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_045_census_fail.png", kMarkW, kMarkH, [](cairo_t* cr, int, int) { DrawMark(cr, false); });
  for (int look = 0; look < kLooks; ++look) {
    c.Picture("mg_045_census_man_0" + std::to_string(look + 1) + ".png", kWalkerW * kWalkFrames, kWalkerH,
              [look](cairo_t* cr, int, int) { DrawWalkers(cr, look); });
  }
  c.Picture("mg_045_census_number.png", kDigitW * 10, kDigitH,
            [](cairo_t* cr, int, int) { DigitStrip(cr, kDigitW, kDigitH, palette::kInk, 0.0); });
  c.Picture("mg_045_census_success.png", kMarkW, kMarkH, [](cairo_t* cr, int, int) { DrawMark(cr, true); });
}

const GroupRegistrar kCensusGroup("minigame_044", &AddCensus);

// ---- Album icon and how-to-play picture ---------------------------------------------------

void CensusIcon(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) WalkerProp(cr, i, i, 6 + i * 18, 30 + (i % 2) * 8, 1.5);
  GlassProp(cr, 38, 22, 12);
}

void CensusHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  cairo_rectangle(cr, 0, 0, w, 58);
  SetColor(cr, Rgba{0.86, 0.82, 0.74, 1.0});
  cairo_fill(cr);
  const double spots[][3] = {{20, 6, 0}, {90, 10, 1}, {150, 4, 2}, {46, 32, 3}, {124, 34, 4}};
  for (const auto& p : spots) {
    WalkerProp(cr, static_cast<int>(p[2]), static_cast<int>(p[2]) % 4, p[0], p[1], 1.2);
  }
  MotionArrow(cr, {{40, 20}, {62, 20}}, palette::kOrange);
  MotionArrow(cr, {{114, 46}, {96, 46}}, palette::kOrange);
  cairo_rectangle(cr, 0, 58, w, help::kArtHeight - 58);
  SetColor(cr, Mix(palette::kGreen, palette::kInk, 0.25));
  cairo_fill(cr);
  // Three numbers: five people, so the finger taps the 5.
  const char* numbers[3] = {"4", "5", "7"};
  for (int i = 0; i < 3; ++i) {
    Button(cr, 14 + i * 60, 64, 48, 36, numbers[i], palette::kPaper, 20);
  }
  Tick(cr, 74 + 48 - 4, 66, 7);
  TapRings(cr, 80, 92, 7);
  Pointer(cr, 80, 94, -0.35, 0.45);
}

const MinigameArtRegistrar kArt(44, &CensusIcon, &CensusHelp);

}  // namespace
}  // namespace assetgen
