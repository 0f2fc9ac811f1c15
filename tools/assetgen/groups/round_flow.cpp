// The pictures of a run around the minigames: the screen behind the boards, the player
// windows with hearts and counters, the READY and GO signs, the gate that closes over a
// board, the result and game-over signs, the bomb timer and the album's rubber stamp.
//
// Sizes come from where the round flow draws them: one pixel per point of the 480 x 320
// screen, boards of 240 x 297 whose corner is the drawing origin of every board picture.
#include <cmath>
#include <cstdint>
#include <string>

#include "art/board.h"
#include "art/screen.h"
#include "art/shapes.h"
#include "art/text.h"
#include "assetgen.h"
#include "style.h"

namespace assetgen {
namespace {

// ---- Screen layout ---------------------------------------------------------------------

constexpr int kTopBarH = 23;  // the strip above the boards, kept during play

// Top bar: the score field ends at label x + 73 + 7 digits of 12, the round counter starts
// at x 240; the gap between holds the word before the counter.
constexpr double kRoundCaptionX = 166.0;
constexpr double kRoundCaptionW = 70.0;

// ---- Player window (board-relative) ----------------------------------------------------

constexpr double kRailSide = 5.0;    // side rails: x 0..5 and 235..240
constexpr double kRailTop = 8.0;     // top rail: y 0..8
constexpr double kPlateTop = 275.0;  // bottom plate: y 275..297, between the rails
constexpr double kFrameCornerR = 8.0;
constexpr double kPlateCornerR = 6.0;

// Hearts sit on the plate at 173 + 21 i, 278; the plate keeps an empty socket per heart.
constexpr int kHeartCount = 3;
constexpr double kHeartX0 = 173.0;
constexpr double kHeartStep = 21.0;
constexpr double kHeartY = 278.0;
constexpr int kHeartW = 18;
constexpr int kHeartH = 17;

struct WindowPiece {
  const char* file;
  int x, y, w, h;  // where the piece lies on the board
};
// The whole window first, then the pieces the round flow places one by one.
constexpr WindowPiece kWindowPieces[] = {
    {"mg_ui_window_player_single.png", 0, 0, kBoardW, kBoardH},
    {"mg_ui_window_player_single_down.png", 5, 275, 230, 22},
    {"mg_ui_window_player_single_left.png", 0, 8, 5, 267},
    {"mg_ui_window_player_single_right.png", 235, 8, 5, 267},
    {"mg_ui_window_player_single_top_left.png", 0, 0, 8, 8},
    {"mg_ui_window_player_single_top_right.png", 232, 0, 8, 8},
    {"mg_ui_window_player_single_top.png", 8, 0, 224, 8},
};

// ---- Counters and buttons --------------------------------------------------------------

constexpr int kMenuButtonW = 224;  // the READY screen's touch rectangle
constexpr int kMenuButtonH = 50;
constexpr int kScoreLabelW = 70;  // the digits start 73 points right of the label
constexpr int kScoreLabelH = 16;

struct DigitStripLayout {
  const char* file;
  int cell_w, cell_h;  // the source rectangle of one digit
  int ink_rows;        // the rows of the cell the digit is set in, from the top
  Rgba fill;
  double outline;
};
constexpr int kDigits = 10;
constexpr DigitStripLayout kDigitStrips[] = {
    {"mg_ui_round_number.png", 18, 22, 22, palette::kWhite, 1.5},
    {"mg_ui_score_number.png", 12, 16, 16, palette::kWhite, 1.2},
    {"mg_scene_change_frame_04_ready_num.png", 43, 67, 67, palette::kYellow, 3.5},
    // The timer's digits keep to the top 18 rows: the window plate covers the rest.
    {"mg_bomb_frame_num.png", 19, 23, 18, palette::kWhite, 1.5},
};

// ---- READY and GO ----------------------------------------------------------------------

// The countdown lands at x 74..160, y 58..125; the prompt at (60, 189).
constexpr double kNumberPlateX = 58.0;
constexpr double kNumberPlateY = 50.0;
constexpr double kNumberPlateW = 126.0;
constexpr double kNumberPlateH = 88.0;
constexpr int kTapPromptW = 120;
constexpr int kTapPromptH = 28;
constexpr int kSignalRays = 18;
constexpr double kRayCentreY = 125.0;
constexpr double kGoCentreY = 140.0;
constexpr int kGoSteps = 3;
constexpr double kGoInkH[kGoSteps] = {34.0, 58.0, 82.0};
constexpr double kGoBurstR[kGoSteps] = {48.0, 78.0, 108.0};

// ---- Gate ------------------------------------------------------------------------------

// Each door's width in the three steps of the gate: nearly open, half shut, shut.
constexpr int kGateSteps = 3;
constexpr double kGateDoorW[kGateSteps] = {26.0, 76.0, 120.0};
constexpr double kHazardStripeW = 12.0;
constexpr double kDoorRibStep = 44.0;
constexpr double kEmblemCentreY = 148.0;

// Result sign: a sheet taped on the shut gate (the album stamp lands on it) and a banner.
constexpr double kSheetX = 18.0, kSheetY = 36.0, kSheetW = 204.0, kSheetH = 132.0;
constexpr double kBannerX = 10.0, kBannerY = 182.0, kBannerW = 220.0, kBannerH = 60.0;

// Game-over sign: it drops in three steps and hangs on two chains.
constexpr double kGameOverSignTop[kGateSteps] = {-34.0, 46.0, 96.0};
constexpr double kGameOverSignX = 20.0, kGameOverSignW = 200.0, kGameOverSignH = 90.0;

// ---- Bomb timer ------------------------------------------------------------------------

// Drawn at (0, 232) of the board; its digits at (3..50, 257): the body carries them.
constexpr int kBombW = 64;
constexpr int kBombH = 48;
constexpr double kBombBodyX = 6.0, kBombBodyY = 16.0, kBombBodyW = 52.0, kBombBodyH = 30.0;

struct BombFrame {
  const char* file;
  double fuse;  // 1 full length, 0 burnt down
  int spark;    // spark shape, -1 for none
  double heat;  // 0 black, 1 red-hot
};
constexpr BombFrame kBombFrames[] = {
    {"mg_bomb_frame_00.png", 1.0, 0, 0.0},  {"mg_bomb_frame_01.png", 1.0, 1, 0.0},
    {"mg_bomb_frame_02.png", 0.62, 0, 0.2}, {"mg_bomb_frame_03.png", 0.62, 1, 0.3},
    {"mg_bomb_frame_04.png", 0.28, 0, 0.5}, {"mg_bomb_frame_05.png", 0.28, 1, 0.85},
    {"mg_bomb_frame_06.png", 0.0, -1, 1.0},
};
// The explosion covers the whole board picture; its blast centres above the timer.
constexpr double kBlastX = 92.0, kBlastY = 212.0;

// ---- Album stamp -----------------------------------------------------------------------

// The tool falls from 158 points above the board and rests at its top; the mark it leaves
// is drawn at (8, 47) and reaches the tool's pad.
constexpr int kStampToolW = 240;
constexpr int kStampToolH = 158;
constexpr int kStampMarkW = 224;
constexpr int kStampMarkH = 110;

// ---- Small shapes ----------------------------------------------------------------------

Rgba WithAlpha(Rgba c, double a) {
  c.a = a;
  return c;
}

// Point on a cubic Bezier curve at t.
void Bezier(const double p[4][2], double t, double* x, double* y) {
  const double u = 1.0 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  *x = a * p[0][0] + b * p[1][0] + c * p[2][0] + d * p[3][0];
  *y = a * p[0][1] + b * p[1][1] + c * p[2][1] + d * p[3][1];
}

// ---- Background ------------------------------------------------------------------------

void DrawRoundBackground(cairo_t* cr, int w, int h) {
  // Below the bar: a sky with soft diagonal stripes, seen around the boards between rounds.
  Gradient(cr, 0, 0, w, h, Mix(palette::kSky, palette::kWhite, 0.35), palette::kSky);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.18});
  constexpr double kStripeStep = 32.0, kStripeW = 14.0;
  for (double x = -h; x < w; x += kStripeStep) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + h, 0);
    cairo_line_to(cr, x + h + kStripeW, 0);
    cairo_line_to(cr, x + kStripeW, h);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // Faint recesses where the two boards sit.
  for (int side = 0; side < 2; ++side) {
    RoundedRectPath(cr, side * kBoardW + 6.0, kTopBarH + 6.0, kBoardW - 12.0, kBoardH - 12.0,
                    14.0);
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.22});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, kOutline);
    SetColor(cr, WithAlpha(palette::kInk, 0.25));
    cairo_stroke(cr);
  }
  // The top bar with scores and the round counter.
  Gradient(cr, 0, 0, w, kTopBarH, Mix(palette::kPurple, palette::kWhite, 0.25),
           Mix(palette::kPurple, palette::kInk, 0.25));
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.3});
  cairo_rectangle(cr, 0, 1, w, 1);
  cairo_fill(cr);
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kTopBarH - 1.5, w, 1.5);
  cairo_fill(cr);
  OutlinedText(cr, "ROUND", kRoundCaptionX, 1, kRoundCaptionW, kTopBarH - 2, 12,
               palette::kYellow, 1.5, Align::kRight);
}

// ---- Player window ---------------------------------------------------------------------

// Outer contour and the hole over the board, for an even-odd fill.
void WindowFramePath(cairo_t* cr) {
  const double w = kBoardW, h = kBoardH, r = kFrameCornerR, pr = kPlateCornerR;
  cairo_new_sub_path(cr);
  cairo_arc(cr, r, r, r, M_PI, 1.5 * M_PI);
  cairo_arc(cr, w - r, r, r, -0.5 * M_PI, 0.0);
  cairo_line_to(cr, w, kPlateTop);
  cairo_line_to(cr, w - kRailSide, kPlateTop);
  cairo_arc(cr, w - kRailSide - pr, h - pr, pr, 0.0, 0.5 * M_PI);
  cairo_arc(cr, kRailSide + pr, h - pr, pr, 0.5 * M_PI, M_PI);
  cairo_line_to(cr, kRailSide, kPlateTop);
  cairo_line_to(cr, 0, kPlateTop);
  cairo_close_path(cr);
  cairo_rectangle(cr, kRailSide, kRailTop, w - 2 * kRailSide, kPlateTop - kRailTop);
}

void DrawWindowFrame(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  WindowFramePath(cr);
  cairo_clip(cr);
  Gradient(cr, 0, 0, kBoardW, kBoardH, Mix(palette::kOrange, palette::kYellow, 0.45),
           palette::kOrange);
  // Highlight along the top rail and the plate.
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.35});
  cairo_rectangle(cr, 0, 2, kBoardW, 2);
  cairo_rectangle(cr, 0, kPlateTop + 3, kBoardW, 2);
  cairo_fill(cr);
  // Empty sockets show the hearts already lost.
  for (int i = 0; i < kHeartCount; ++i) {
    HeartPath(cr, kHeartX0 + kHeartStep * i + 1.5, kHeartY + 1.5, kHeartW - 3.0, kHeartH - 3.0);
    SetColor(cr, Mix(palette::kOrange, palette::kInk, 0.45));
    cairo_fill(cr);
  }
  // The outline straddles the contour; the clip keeps its inner half, inside the frame.
  WindowFramePath(cr);
  cairo_set_line_width(cr, 2.0 * kOutline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawHeart(cairo_t* cr, int w, int h) {
  HeartPath(cr, 1.0, 1.0, w - 3.0, h - 3.0);
  FillWithShadow(cr, palette::kRed, kOutline * 0.75, 1.0);
  EllipsePath(cr, w * 0.3, h * 0.32, 2.2, 1.6);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.75});
  cairo_fill(cr);
}

void DrawMenuButton(cairo_t* cr, int w, int h) {
  Button(cr, 0, 0, w, h, "MENU", palette::kBlue, 24);
}

void DrawScoreLabel(cairo_t* cr, int w, int h, const char* text, const Rgba& colour) {
  OutlinedText(cr, text, 0, 0, w, h, 13, colour, 1.5, Align::kLeft);
}

// ---- READY / GO ------------------------------------------------------------------------

void DrawSignalBoard(cairo_t* cr, int w, int h, const Rgba& base, const Rgba& ray,
                     double phase, double centre_y) {
  SetColor(cr, base);
  cairo_paint(cr);
  Rays(cr, w / 2.0, centre_y, w + h, kSignalRays, phase, ray);
  // Darker edge so the board reads as one panel under the window.
  cairo_pattern_t* vignette =
      cairo_pattern_create_radial(w / 2.0, centre_y, h * 0.3, w / 2.0, centre_y, h * 0.85);
  cairo_pattern_add_color_stop_rgba(vignette, 0.0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(vignette, 1.0, 0, 0, 0, 0.25);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
}

void DrawReady(cairo_t* cr, int w, int h, int blink) {
  DrawSignalBoard(cr, w, h, palette::kOrange, Mix(palette::kOrange, palette::kYellow, 0.6),
                  0.5 * blink, kRayCentreY);
  Panel(cr, kNumberPlateX, kNumberPlateY, kNumberPlateW, kNumberPlateH,
        Mix(palette::kBlue, palette::kInk, 0.15), 20);
  // Sparkles either side of the plate swap places as the sign blinks.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 30.0 : w - 30.0;
    const double y = (side == blink) ? 70.0 : 112.0;
    StarPath(cr, x, y, 11, 4.5, 4);
    FillAndOutline(cr, palette::kWhite, kOutlineThin);
  }
  OutlinedText(cr, "READY", 0, 140, w, 48, 38, blink ? palette::kWhite : palette::kYellow, 3.0);
}

void DrawTapPrompt(cairo_t* cr, int w, int h) {
  RoundedRectPath(cr, 1.5, 1.5, w - 3.0 - kSpriteShadowDrop,
                  h - 3.0 - kSpriteShadowDrop, (h - 5.0) / 2.0);
  FillWithShadow(cr, palette::kWhite);
  Text(cr, "TAP TO START", 2, 1, w - 6, h - 5, 13, palette::kBlue);
}

void DrawGo(cairo_t* cr, int w, int h, int step) {
  DrawSignalBoard(cr, w, h, palette::kGreen, Mix(palette::kGreen, palette::kYellow, 0.45),
                  step / 3.0, kGoCentreY);
  StarPath(cr, w / 2.0, kGoCentreY, kGoBurstR[step], kGoBurstR[step] * 0.72, 16, step * 0.1);
  FillWithShadow(cr, palette::kYellow, kOutlineThick);
  BigGlyphs(cr, "GO!", w / 2.0, kGoCentreY, kGoInkH[step], palette::kRed, 2.0 + step,
            kGoBurstR[step] * 1.6);
}

// ---- Gate ------------------------------------------------------------------------------

void DrawDoor(cairo_t* cr, double x, double door_w, double h, bool left_door) {
  cairo_save(cr);
  cairo_rectangle(cr, x, 0, door_w, h);
  cairo_clip(cr);
  Gradient(cr, x, 0, door_w, h, Mix(palette::kBlue, palette::kWhite, 0.2),
           Mix(palette::kBlue, palette::kInk, 0.35));
  // Ribs across the steel.
  for (double y = 30.0; y < h; y += kDoorRibStep) {
    SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.25});
    cairo_rectangle(cr, x, y, door_w, 2);
    cairo_fill(cr);
    SetColor(cr, Rgba{0.0, 0.0, 0.0, 0.25});
    cairo_rectangle(cr, x, y + 2, door_w, 3);
    cairo_fill(cr);
  }
  // Rivets along the hinge side.
  const double hinge_x = left_door ? x + 7.0 : x + door_w - 7.0;
  for (double y = 14.0; y < h; y += 24.0) {
    CirclePath(cr, hinge_x, y, 2.5);
    FillAndOutline(cr, palette::kGrey, kOutlineThin);
  }
  // Hazard stripes on the edge that meets the other door.
  const double edge_x = left_door ? x + door_w - kHazardStripeW : x;
  cairo_rectangle(cr, edge_x, 0, kHazardStripeW, h);
  cairo_clip(cr);
  SetColor(cr, palette::kYellow);
  cairo_paint(cr);
  SetColor(cr, palette::kInk);
  for (double y = -kHazardStripeW; y < h; y += 2.0 * kHazardStripeW) {
    cairo_move_to(cr, edge_x, y);
    cairo_line_to(cr, edge_x + kHazardStripeW, y + kHazardStripeW);
    cairo_line_to(cr, edge_x + kHazardStripeW, y + 2.0 * kHazardStripeW);
    cairo_line_to(cr, edge_x, y + kHazardStripeW);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, x + 1.0, 1.0, door_w - 2.0, h - 2.0);
  cairo_set_line_width(cr, kOutline);
  SetColor(cr, palette::kInk);
  cairo_stroke(cr);
}

void DrawGate(cairo_t* cr, int w, int h, int step, bool emblem) {
  const double door_w = kGateDoorW[step];
  // A door's shadow falls on the opening beside it.
  if (step < kGateSteps - 1) {
    SetColor(cr, palette::kShadow);
    cairo_rectangle(cr, door_w, 0, 4, h);
    cairo_rectangle(cr, w - door_w - 4, 0, 4, h);
    cairo_fill(cr);
  }
  DrawDoor(cr, 0, door_w, h, true);
  DrawDoor(cr, w - door_w, door_w, h, false);
  if (emblem && step == kGateSteps - 1) {
    CirclePath(cr, w / 2.0, kEmblemCentreY, 28);
    FillWithShadow(cr, palette::kYellow, kOutlineThick);
    StarPath(cr, w / 2.0, kEmblemCentreY, 18, 8, 5);
    FillAndOutline(cr, palette::kRed);
  }
}

void DrawTapedSheet(cairo_t* cr) {
  Panel(cr, kSheetX, kSheetY, kSheetW, kSheetH, palette::kPaper, 6);
  // Two strips of tape over the top corners.
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    cairo_translate(cr, side == 0 ? kSheetX + 14 : kSheetX + kSheetW - 18, kSheetY + 4);
    cairo_rotate(cr, side == 0 ? -0.6 : 0.6);
    cairo_rectangle(cr, -16, -6, 32, 12);
    SetColor(cr, Rgba{1.0, 1.0, 0.85, 0.8});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, kOutlineThin);
    SetColor(cr, WithAlpha(palette::kInk, 0.4));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void DrawResult(cairo_t* cr, int w, int h, bool success, int blink) {
  DrawGate(cr, w, h, kGateSteps - 1, false);
  DrawTapedSheet(cr);
  const double cx = kSheetX + (kSheetW - 3) / 2.0, cy = kSheetY + (kSheetH - 3) / 2.0;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (success) {
    // A big ring: the round is won.
    Ring(cr, cx, cy, 40, 13, 18, palette::kGreen);
  } else {
    // A big cross: the round is lost.
    Cross(cr, cx, cy, 36, 15, 20, palette::kRed);
  }
  const Rgba banner = success ? palette::kGreen : palette::kRed;
  Panel(cr, kBannerX, kBannerY, kBannerW, kBannerH, blink ? Mix(banner, palette::kWhite, 0.2) : banner,
        16);
  const Rgba letters = blink ? palette::kWhite : palette::kYellow;
  OutlinedText(cr, success ? "SUCCESS!" : "FAIL", kBannerX, kBannerY, kBannerW - 3, kBannerH - 3,
               32, letters, 2.5);
  if (success) {
    // Sparkles that jump between two places with the blink.
    const double sx[2][2] = {{22, 214}, {40, 200}};
    const double sy[2][2] = {{178, 238}, {236, 176}};
    for (int i = 0; i < 2; ++i) {
      StarPath(cr, sx[blink][i], sy[blink][i], 10, 4, 4);
      FillAndOutline(cr, palette::kWhite, kOutlineThin);
    }
  }
}

void DrawGameOverClose(cairo_t* cr, int w, int h, int step) {
  DrawGate(cr, w, h, kGateSteps - 1, false);
  // The lights go down on the board.
  SetColor(cr, Rgba{0.25, 0.0, 0.05, 0.35});
  cairo_paint(cr);
  const double top = kGameOverSignTop[step];
  for (double x : {kGameOverSignX + 30.0, kGameOverSignX + kGameOverSignW - 33.0}) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, top + 10);
    cairo_set_line_width(cr, 5);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetColor(cr, palette::kGrey);
    const double links[] = {4.0, 2.0};
    cairo_set_dash(cr, links, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  Panel(cr, kGameOverSignX, top, kGameOverSignW, kGameOverSignH, palette::kRed, 14);
  OutlinedText(cr, "GAME\nOVER", kGameOverSignX, top, kGameOverSignW - 3, kGameOverSignH - 3, 30,
               palette::kWhite, 2.5);
}

void CrownPath(cairo_t* cr, double cx, double top, double w, double h) {
  const double l = cx - w / 2.0, r = cx + w / 2.0, base = top + h;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, l, base);
  cairo_line_to(cr, l - 4, top + h * 0.15);
  cairo_line_to(cr, cx - w * 0.25, top + h * 0.55);
  cairo_line_to(cr, cx, top);
  cairo_line_to(cr, cx + w * 0.25, top + h * 0.55);
  cairo_line_to(cr, r + 4, top + h * 0.15);
  cairo_line_to(cr, r, base);
  cairo_close_path(cr);
}

void DrawWin(cairo_t* cr, int w, int h, int blink) {
  DrawSignalBoard(cr, w, h, palette::kYellow, Mix(palette::kYellow, palette::kWhite, 0.55),
                  0.5 * blink, 110.0);
  CrownPath(cr, w / 2.0, 56, 110, 72);
  FillWithShadow(cr, palette::kOrange, kOutlineThick, 3.0);
  cairo_rectangle(cr, w / 2.0 - 58, 122, 116, 14);
  FillAndOutline(cr, Mix(palette::kOrange, palette::kRed, 0.3));
  for (int i = 0; i < 3; ++i) {
    CirclePath(cr, w / 2.0 - 30 + 30 * i, 106, 6);
    FillAndOutline(cr, i == 1 ? palette::kRed : palette::kBlue);
  }
  BigGlyphs(cr, "WIN!", w / 2.0, 196, 52, palette::kRed, 3.5, w - 30.0);
  const double star_y = blink ? 40.0 : 150.0;
  StarPath(cr, 32, star_y, 14, 5.5, 4);
  StarPath(cr, w - 32, 190 - star_y, 14, 5.5, 4);
  FillAndOutline(cr, palette::kWhite, kOutlineThin);
}

void DrawLose(cairo_t* cr, int w, int h, int blink) {
  Gradient(cr, 0, 0, w, h, Mix(palette::kGrey, palette::kBlue, 0.25), palette::kDarkGrey);
  // Rain from a small cloud; the drops step down on every blink.
  SetColor(cr, palette::kSky);
  for (int i = 0; i < 5; ++i) {
    const double x = w / 2.0 - 44 + 22 * i;
    const double y = 112 + ((i + blink) % 2) * 14;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - 5, y + 8, x - 4, y + 13, x, y + 13);
    cairo_curve_to(cr, x + 4, y + 13, x + 5, y + 8, x, y);
    cairo_close_path(cr);
  }
  FillAndOutline(cr, palette::kSky, kOutlineThin * 1.5);
  const double cloud[][3] = {{w / 2.0 - 38, 92, 22}, {w / 2.0 - 8, 80, 30}, {w / 2.0 + 30, 90, 24}};
  for (const auto& c : cloud) CirclePath(cr, c[0], c[1], c[2]);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillWithShadow(cr, palette::kGrey, kOutlineThick, 3.0);
  // Glum eyes and mouth on the cloud.
  for (double ex : {w / 2.0 - 16, w / 2.0 + 10}) {
    CirclePath(cr, ex, 86, 3);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
  }
  cairo_arc(cr, w / 2.0 - 3, 104, 8, 1.15 * M_PI, 1.85 * M_PI);
  cairo_set_line_width(cr, kOutline);
  cairo_stroke(cr);
  BigGlyphs(cr, "LOSE", w / 2.0, 196, 48, Mix(palette::kSky, palette::kWhite, 0.4), 3.5,
            w - 30.0);
}

// ---- Bomb timer ------------------------------------------------------------------------

// The fuse rises from the cap towards the top right corner.
constexpr double kFuse[4][2] = {{45, 12}, {38, 0}, {56, 16}, {57, 5.5}};

void DrawBomb(cairo_t* cr, int w, int h, const BombFrame& f) {
  if (f.heat >= 1.0) {
    // Time is up: the bomb glows.
    Rays(cr, w / 2.0, kBombBodyY + kBombBodyH / 2.0, 30, 12, 0.25,
         WithAlpha(palette::kYellow, 0.7));
  }
  // Fuse, burnt down to its length.
  if (f.fuse > 0.0) {
    constexpr int kFuseSteps = 24;
    double x, y;
    Bezier(kFuse, 0.0, &x, &y);
    cairo_move_to(cr, x, y);
    for (int i = 1; i <= kFuseSteps; ++i) {
      Bezier(kFuse, f.fuse * i / kFuseSteps, &x, &y);
      cairo_line_to(cr, x, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4.0);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.0);
    SetColor(cr, Mix(palette::kBrown, palette::kWhite, 0.3));
    cairo_stroke(cr);
  }
  // Body: a squat black bomb that holds the seconds, reddening as time runs out.
  const Rgba body = Mix(Mix(palette::kInk, palette::kDarkGrey, 0.25), palette::kRed, 0.75 * f.heat);
  RoundedRectPath(cr, kBombBodyX, kBombBodyY, kBombBodyW, kBombBodyH, 14);
  FillWithShadow(cr, body);
  EllipsePath(cr, kBombBodyX + 11, kBombBodyY + 7, 6, 3);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.35});
  cairo_fill(cr);
  // Cap where the fuse goes in.
  cairo_rectangle(cr, 40, 11, 10, 6);
  FillAndOutline(cr, palette::kGrey, kOutlineThin * 1.5);
  if (f.spark >= 0) {
    double x, y;
    Bezier(kFuse, f.fuse, &x, &y);
    StarPath(cr, x, y, 5.5, 2.2, f.spark == 0 ? 6 : 5, f.spark * 0.5);
    FillAndOutline(cr, f.spark == 0 ? palette::kYellow : palette::kOrange, kOutlineThin);
    CirclePath(cr, x, y, 1.6);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
  }
}

void DrawExplosion(cairo_t* cr, int w, int h, int blink) {
  const double turn = blink * M_PI / 14.0;
  StarPath(cr, kBlastX, kBlastY, 80, 56, 14, turn);
  FillWithShadow(cr, palette::kRed, kOutlineThick, 3.0);
  StarPath(cr, kBlastX, kBlastY, 62, 42, 12, -turn);
  FillAndOutline(cr, palette::kOrange);
  StarPath(cr, kBlastX, kBlastY, 44, 30, 10, turn);
  FillAndOutline(cr, palette::kYellow);
  CirclePath(cr, kBlastX, kBlastY, 20);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
  // Bits flying off, placed differently on the two frames.
  Speckle rnd{blink ? 77u : 31u};
  for (int i = 0; i < 7; ++i) {
    const double a = rnd.Next() * 2.0 * M_PI, d = 88 + rnd.Next() * 40;
    const double x = kBlastX + d * std::cos(a), y = kBlastY + d * std::sin(a) * 0.75;
    if (x < 10 || x > w - 10 || y < 10 || y > h - 10) continue;
    StarPath(cr, x, y, 6, 3, 5, a);
    FillAndOutline(cr, i % 2 ? palette::kYellow : palette::kOrange, kOutlineThin);
  }
  OutlinedText(cr, "BOOM!", kBlastX - 60, kBlastY - 22, 120, 44, 28,
               blink ? palette::kWhite : palette::kYellow, 2.5);
}

// ---- Album stamp -----------------------------------------------------------------------

void DrawStampTool(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  // Wooden knob and neck.
  EllipsePath(cr, cx, 26, 26, 22);
  FillWithShadow(cr, palette::kBrown, kOutlineThick);
  EllipsePath(cr, cx - 9, 16, 8, 5);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.3});
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 13, 44, 26, 36);
  FillWithShadow(cr, Mix(palette::kBrown, palette::kInk, 0.15));
  // Lacquered block and the rubber pad under it.
  RoundedRectPath(cr, 10, 78, w - 22, 60, 10);
  FillWithShadow(cr, palette::kRed, kOutlineThick);
  RoundedRectPath(cr, 18, 84, w - 38, 10, 5);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.3});
  cairo_fill(cr);
  RoundedRectPath(cr, 8, 136, w - 18, 18, 4);
  FillWithShadow(cr, palette::kDarkGrey);
}

void DrawStampMark(cairo_t* cr, int w, int h, const char* word, const Rgba& ink) {
  cairo_push_group(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, -0.08);
  RoundedRectPath(cr, -98, -42, 196, 84, 16);
  cairo_set_line_width(cr, 6);
  SetColor(cr, ink);
  cairo_stroke(cr);
  RoundedRectPath(cr, -89, -33, 178, 66, 10);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Text(cr, word, -86, -31, 172, 62, 44, ink);
  // Rubber never prints evenly: knock out a few specks.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  Speckle rnd{static_cast<std::uint32_t>(word[0])};
  for (int i = 0; i < 90; ++i) {
    CirclePath(cr, -100 + rnd.Next() * 200, -46 + rnd.Next() * 92, 0.6 + rnd.Next() * 1.4);
  }
  SetColor(cr, Rgba{0, 0, 0, 0.8});
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// ---- The group -------------------------------------------------------------------------

void AddRoundFlow(Catalogue& c) {
  c.Picture("mg_bg_000.png", kScreenW, kScreenH, DrawRoundBackground);
  for (const WindowPiece& p : kWindowPieces) {
    c.Picture(p.file, p.w, p.h, [p](cairo_t* cr, int, int) {
      cairo_translate(cr, -p.x, -p.y);
      DrawWindowFrame(cr);
    });
  }
  c.Picture("mg_ui_button_menu.png", kMenuButtonW, kMenuButtonH, DrawMenuButton);
  c.Picture("mg_ui_lifeheart.png", kHeartW, kHeartH, DrawHeart);
  c.Picture("mg_ui_score.png", kScoreLabelW, kScoreLabelH, [](cairo_t* cr, int w, int h) {
    DrawScoreLabel(cr, w, h, "SCORE", palette::kYellow);
  });
  c.Picture("mg_ui_highscore.png", kScoreLabelW, kScoreLabelH, [](cairo_t* cr, int w, int h) {
    DrawScoreLabel(cr, w, h, "BEST", palette::kOrange);
  });
  for (const DigitStripLayout& s : kDigitStrips) {
    c.Picture(s.file, s.cell_w * kDigits, s.cell_h,
              [s](cairo_t* cr, int, int) { DigitStrip(cr, s.cell_w, s.ink_rows, s.fill, s.outline); });
  }

  const char* const ready[] = {"mg_scene_change_frame_04_ready_00.png",
                               "mg_scene_change_frame_04_ready_01.png"};
  for (int blink = 0; blink < 2; ++blink) {
    c.Picture(ready[blink], kBoardW, kBoardH,
              [blink](cairo_t* cr, int w, int h) { DrawReady(cr, w, h, blink); });
  }
  c.Picture("mg_scene_change_frame_04_ready_taptostart.png", kTapPromptW, kTapPromptH,
            DrawTapPrompt);
  const char* const go[kGoSteps] = {"mg_scene_change_frame_04_ready_go_00.png",
                                    "mg_scene_change_frame_04_ready_go_01.png",
                                    "mg_scene_change_frame_04_ready_go_02.png"};
  for (int step = 0; step < kGoSteps; ++step) {
    c.Picture(go[step], kBoardW, kBoardH,
              [step](cairo_t* cr, int w, int h) { DrawGo(cr, w, h, step); });
  }

  const char* const gate[kGateSteps] = {"mg_scene_change_frame_00.png",
                                        "mg_scene_change_frame_01.png",
                                        "mg_scene_change_frame_02.png"};
  for (int step = 0; step < kGateSteps; ++step) {
    c.Picture(gate[step], kBoardW, kBoardH,
              [step](cairo_t* cr, int w, int h) { DrawGate(cr, w, h, step, true); });
  }
  struct ResultFrame {
    const char* file;
    bool success;
    int blink;
  };
  constexpr ResultFrame kResults[] = {
      {"mg_scene_change_frame_03_fail_1.png", false, 0},
      {"mg_scene_change_frame_03_fail_2.png", false, 1},
      {"mg_scene_change_frame_03_success_1.png", true, 0},
      {"mg_scene_change_frame_03_success_2.png", true, 1},
  };
  for (const ResultFrame& r : kResults) {
    c.Picture(r.file, kBoardW, kBoardH,
              [r](cairo_t* cr, int w, int h) { DrawResult(cr, w, h, r.success, r.blink); });
  }

  const char* const closing[kGateSteps] = {"mg_gameover_close_1.png", "mg_gameover_close_2.png",
                                           "mg_gameover_close_3.png"};
  for (int step = 0; step < kGateSteps; ++step) {
    c.Picture(closing[step], kBoardW, kBoardH,
              [step](cairo_t* cr, int w, int h) { DrawGameOverClose(cr, w, h, step); });
  }
  const char* const lose[] = {"mg_gameover_lose_1.png", "mg_gameover_lose_2.png"};
  const char* const win[] = {"mg_gameover_win_1.png", "mg_gameover_win_2.png"};
  for (int blink = 0; blink < 2; ++blink) {
    c.Picture(lose[blink], kBoardW, kBoardH,
              [blink](cairo_t* cr, int w, int h) { DrawLose(cr, w, h, blink); });
    c.Picture(win[blink], kBoardW, kBoardH,
              [blink](cairo_t* cr, int w, int h) { DrawWin(cr, w, h, blink); });
  }

  for (const BombFrame& f : kBombFrames) {
    c.Picture(f.file, kBombW, kBombH, [f](cairo_t* cr, int w, int h) { DrawBomb(cr, w, h, f); });
  }
  const char* const blast[] = {"mg_bomb_frame_07.png", "mg_bomb_frame_08.png"};
  for (int blink = 0; blink < 2; ++blink) {
    c.Picture(blast[blink], kBoardW, kBoardH,
              [blink](cairo_t* cr, int w, int h) { DrawExplosion(cr, w, h, blink); });
  }

  c.Picture("mg_stamp.png", kStampToolW, kStampToolH, DrawStampTool);
  c.Picture("mg_stamp_good.png", kStampMarkW, kStampMarkH, [](cairo_t* cr, int w, int h) {
    DrawStampMark(cr, w, h, "CLEAR!", palette::kRed);
  });
  c.Picture("mg_stamp_bad.png", kStampMarkW, kStampMarkH, [](cairo_t* cr, int w, int h) {
    DrawStampMark(cr, w, h, "FAILED", Mix(palette::kBlue, palette::kInk, 0.25));
  });
}

const GroupRegistrar kRoundFlowGroup("round_flow", &AddRoundFlow);

}  // namespace
}  // namespace assetgen
