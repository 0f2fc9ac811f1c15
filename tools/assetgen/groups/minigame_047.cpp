// Flag: a cheerleader on a stage above three buttons (left hand, both hands, right hand).
// She holds a red flag in the hand on the picture's left and a blue one in the other; the
// buttons wear the same colours, so a raised flag points at its button.
//
// Every picture of her is 138 x 164, drawn at (51, 7) over the board: each one carries the
// stage behind her as the background has it there, so it covers the waiting pose the
// background shows in her place.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr double kGirlX = 51.0;
constexpr double kGirlY = 7.0;
constexpr int kGirlW = 138;
constexpr int kGirlH = 164;
constexpr double kPanelTop = 172.0;

// The three answer buttons the game hit-tests: left, both, right.
constexpr double kButtonY = kAnswerButtons3[0].y;
constexpr double kButtonW = kAnswerButtons3[0].w;
constexpr double kButtonH = kAnswerButtons3[0].h;
constexpr double kButtonX[3] = {kAnswerButtons3[0].x, kAnswerButtons3[1].x, kAnswerButtons3[2].x};

const Rgba kLeftFlag = palette::kRed;
const Rgba kRightFlag = palette::kBlue;
const Rgba kBothColour = palette::kPurple;
const Rgba kWall{0.98, 0.80, 0.62, 1.0};
const Rgba kWallLow{0.95, 0.66, 0.50, 1.0};
const Rgba kFloor{0.78, 0.52, 0.32, 1.0};
const Rgba kHair{0.98, 0.76, 0.22, 1.0};
const Rgba kDress{0.96, 0.36, 0.52, 1.0};

enum Pose { kDown, kLeftUp, kRightUp, kBothUp, kBounce, kCheer, kLate, kWrong };

// The stage behind her, in board points.
void DrawStage(cairo_t* cr) {
  Gradient(cr, 0, 0, kBoardW, 130, kWall, kWallLow);
  // Pennants strung across the top.
  for (int i = 0; i < 8; ++i) {
    const double x = 6 + i * 30;
    cairo_move_to(cr, x, 4);
    cairo_line_to(cr, x + 22, 4);
    cairo_line_to(cr, x + 11, 20);
    cairo_close_path(cr);
    FillAndOutline(cr, i % 2 ? palette::kYellow : palette::kTeal, 1.5);
  }
  Gradient(cr, 0, 130, kBoardW, kPanelTop - 130, kFloor, Mix(kFloor, palette::kInk, 0.25));
  for (double x = -20; x < kBoardW; x += 36) {
    cairo_move_to(cr, x + 30, 130);
    cairo_line_to(cr, x, kPanelTop);
  }
  cairo_set_line_width(cr, 1.0);
  SetColor(cr, Rgba{0, 0, 0, 0.2});
  cairo_stroke(cr);
  EllipsePath(cr, kBoardW / 2.0, 160, 52, 9);
  SetColor(cr, Rgba{1, 1, 0.8, 0.35});
  cairo_fill(cr);
}

// One arm from the shoulder with its flag: up (raised over her head) or down.
void Arm(cairo_t* cr, double sx, double sy, int side, bool up, const Rgba& flag) {
  const double hx = sx + side * (up ? 20 : 16);
  const double hy = up ? sy - 42 : sy + 34;
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, hx, hy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 10);
  SetColor(cr, palette::kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  SetColor(cr, kSkin);
  cairo_stroke(cr);
  // The stick, then the flag on its outer side.
  const double top = up ? hy - 30 : hy - 6;
  const double bottom = up ? hy + 6 : hy + 24;
  cairo_move_to(cr, hx, bottom);
  cairo_line_to(cr, hx, top);
  cairo_set_line_width(cr, 3);
  SetColor(cr, palette::kBrown);
  cairo_stroke(cr);
  const double fx = side < 0 ? hx - 26 : hx;
  if (up) {
    cairo_rectangle(cr, fx, top, 26, 18);
  } else {
    cairo_rectangle(cr, fx, bottom - 18, 26, 16);
  }
  FillWithShadow(cr, flag, 1.5);
  CirclePath(cr, hx, hy, 4.5);
  FillAndOutline(cr, kSkin, 1.5);
}

// The cheerleader in a pose, her frame's top-left corner at the origin (138 x 164).
void Cheerleader(cairo_t* cr, Pose pose) {
  const double cx = kGirlW / 2.0;
  const double drop = pose == kBounce ? 4.0 : 0.0;
  const double shoulderY = 72 + drop;
  const bool leftUp = pose == kLeftUp || pose == kBothUp || pose == kCheer;
  const bool rightUp = pose == kRightUp || pose == kBothUp || pose == kCheer;
  // Legs and shoes.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 8, 118 + drop);
    cairo_line_to(cr, cx + side * (pose == kBounce ? 13 : 10), 150);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 11);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    SetColor(cr, kSkin);
    cairo_stroke(cr);
    EllipsePath(cr, cx + side * 12, 154, 9, 5);
    FillAndOutline(cr, palette::kWhite, 1.5);
  }
  // Skirt and top.
  cairo_move_to(cr, cx - 14, 100 + drop);
  cairo_line_to(cr, cx + 14, 100 + drop);
  cairo_line_to(cr, cx + 26, 124 + drop);
  cairo_line_to(cr, cx - 26, 124 + drop);
  cairo_close_path(cr);
  FillWithShadow(cr, kDress);
  RoundedRectPath(cr, cx - 15, 64 + drop, 30, 40, 8);
  FillAndOutline(cr, palette::kWhite);
  StarPath(cr, cx, 82 + drop, 8, 3.5, 5);
  FillAndOutline(cr, kDress, 1.2);
  // Arms: red flag in the hand on the picture's left, blue in the other.
  Arm(cr, cx - 13, shoulderY, -1, leftUp, kLeftFlag);
  Arm(cr, cx + 13, shoulderY, 1, rightUp, kRightFlag);
  // Head with two bunches of hair.
  const double hy = 44 + drop;
  CirclePath(cr, cx - 19, hy - 4, 8);
  FillAndOutline(cr, kHair);
  CirclePath(cr, cx + 19, hy - 4, 8);
  FillAndOutline(cr, kHair);
  CirclePath(cr, cx, hy, 18);
  FillWithShadow(cr, kSkin);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, hy - 2, 18, M_PI * 1.05, M_PI * 1.95);
  cairo_close_path(cr);
  FillAndOutline(cr, kHair, 1.5);
  // Face.
  SetColor(cr, palette::kInk);
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (pose == kCheer) {
    for (int side : {-1, 1}) {
      cairo_arc(cr, cx + side * 7, hy + 2, 3, M_PI, 2 * M_PI);
      cairo_stroke(cr);
    }
  } else {
    Eye(cr, cx - 7, hy + 1, 2.3);
    Eye(cr, cx + 7, hy + 1, 2.3);
  }
  SetColor(cr, palette::kInk);
  if (pose == kLate || pose == kWrong) {
    cairo_arc(cr, cx, hy + 13, 5, 1.15 * M_PI, 1.85 * M_PI);  // a frown
  } else {
    cairo_arc(cr, cx, hy + 6, 6, 0.15 * M_PI, 0.85 * M_PI);
  }
  cairo_stroke(cr);
  if (pose == kCheer) {
    const double sparks[][2] = {{14, 30}, {124, 30}, {22, 100}, {116, 100}};
    for (const auto& s : sparks) {
      StarPath(cr, s[0], s[1], 8, 3.5, 5);
      FillAndOutline(cr, palette::kYellow, 1.2);
    }
  }
  if (pose == kLate) {
    // A sweat drop and a stopwatch: the signal went by.
    cairo_move_to(cr, cx + 24, hy - 12);
    cairo_curve_to(cr, cx + 30, hy - 4, cx + 30, hy + 2, cx + 25, hy + 2);
    cairo_curve_to(cr, cx + 20, hy + 2, cx + 20, hy - 4, cx + 24, hy - 12);
    FillAndOutline(cr, palette::kSky, 1.2);
    CirclePath(cr, 24, 24, 14);
    FillAndOutline(cr, palette::kWhite);
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 24, 14);
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 31, 27);
    cairo_set_line_width(cr, 2.0);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  }
  if (pose == kWrong) {
    for (int k : {-1, 1}) {
      cairo_move_to(cr, cx - 40, 20 + (k < 0 ? 0 : 60));
      cairo_line_to(cr, cx + 40, 20 + (k < 0 ? 60 : 0));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 12);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    SetColor(cr, kWarn);
    cairo_stroke(cr);
  }
}

// A button's sign: the flag colours it answers (red on the left, blue on the right).
void ButtonSign(cairo_t* cr, double x, double y, int button) {
  const double cx = x + (kButtonW - 3.0) / 2.0;
  const double cy = y + 20;
  auto flag = [cr, cy](double fx, const Rgba& colour) {
    cairo_move_to(cr, fx, cy + 12);
    cairo_line_to(cr, fx, cy - 12);
    cairo_set_line_width(cr, 3);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
    cairo_rectangle(cr, fx - 16, cy - 12, 16, 12);
    FillAndOutline(cr, colour, 1.5);
  };
  if (button == 0) flag(cx + 8, kLeftFlag);
  if (button == 1) {
    flag(cx - 2, kLeftFlag);
    cairo_move_to(cr, cx + 4, cy + 12);
    cairo_line_to(cr, cx + 4, cy - 12);
    cairo_set_line_width(cr, 3);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx + 4, cy - 12, 16, 12);
    FillAndOutline(cr, kRightFlag, 1.5);
  }
  if (button == 2) {
    cairo_move_to(cr, cx - 8, cy + 12);
    cairo_line_to(cr, cx - 8, cy - 12);
    cairo_set_line_width(cr, 3);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 8, cy - 12, 16, 12);
    FillAndOutline(cr, kRightFlag, 1.5);
  }
}

const char* const kButtonWords[3] = {"LEFT", "BOTH", "RIGHT"};
const Rgba kButtonColours[3] = {kLeftFlag, kBothColour, kRightFlag};

void DrawButtons(cairo_t* cr, double scale_y_offset) {
  for (int b = 0; b < 3; ++b) {
    Button(cr, kButtonX[b], kButtonY + scale_y_offset, kButtonW, kButtonH, "", Mix(kButtonColours[b], palette::kWhite, 0.55), 12);
    ButtonSign(cr, kButtonX[b], kButtonY + scale_y_offset, b);
    Text(cr, kButtonWords[b], kButtonX[b], kButtonY + scale_y_offset + 34, kButtonW - 3, 14, 11, palette::kInk);
  }
}

void DrawBackground(cairo_t* cr, int w, int h) {
  DrawStage(cr);
  cairo_save(cr);
  cairo_translate(cr, kGirlX, kGirlY);
  Cheerleader(cr, kDown);
  cairo_restore(cr);
  Gradient(cr, 0, kPanelTop, w, h - kPanelTop, Mix(palette::kPurple, palette::kWhite, 0.3),
           Mix(palette::kPurple, palette::kInk, 0.3));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kPanelTop, w, 2.5);
  cairo_fill(cr);
  DrawButtons(cr, 0.0);
}

// One picture of her: the stage behind her frame, then the pose.
void DrawGirl(cairo_t* cr, Pose pose) {
  cairo_save(cr);
  cairo_translate(cr, -kGirlX, -kGirlY);
  DrawStage(cr);
  cairo_restore(cr);
  Cheerleader(cr, pose);
}

void AddFlag(Catalogue& c) {
  struct Shot {
    const char* file;
    Pose pose;
  };
  const Shot shots[] = {
      {"mg_048_cheergirl_fail_late.png", kLate}, {"mg_048_cheergirl_fail.png", kWrong},
      {"mg_048_cheergirl_hand_none.png", kDown}, {"mg_048_cheergirl_hand_left.png", kLeftUp},
      {"mg_048_cheergirl_hand_right.png", kRightUp}, {"mg_048_cheergirl_hand_all.png", kBothUp},
      {"mg_048_cheergirl_ready_ani.png", kBounce}, {"mg_048_cheergirl_success.png", kCheer},
  };
  c.Picture("mg_048_cheergirl_bg.png", kBoardW, kBoardH, DrawBackground);
  for (const Shot& shot : shots) {
    const Pose pose = shot.pose;
    c.Picture(shot.file, kGirlW, kGirlH, [pose](cairo_t* cr, int, int) { DrawGirl(cr, pose); });
  }
}

const GroupRegistrar kFlagGroup("minigame_047", &AddFlag);

void FlagIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 32 - kGirlW * 0.4 / 2.0, 0);
  cairo_scale(cr, 0.4, 0.4);
  Cheerleader(cr, kLeftUp);
  cairo_restore(cr);
}

// She raises the red flag; the finger presses the red LEFT button.
void FlagHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, kWall, kWallLow);
  cairo_save(cr);
  cairo_translate(cr, 4, 2);
  cairo_scale(cr, 0.63, 0.63);
  Cheerleader(cr, kLeftUp);
  cairo_restore(cr);
  constexpr double kScale = 0.46;
  cairo_save(cr);
  cairo_translate(cr, 96, 14);
  cairo_scale(cr, kScale, kScale);
  for (int b = 0; b < 3; ++b) {
    const double x = b * 76.0;  // the board's spacing, scaled with the buttons
    Button(cr, x, 0, kButtonW, kButtonH, "", Mix(kButtonColours[b], palette::kWhite, 0.55), 12);
    ButtonSign(cr, x, 0, b);
  }
  cairo_restore(cr);
  // The fingertip on the button's lower edge, so its flag stays in sight.
  const double tipX = 96 + 50 * kScale;
  const double tipY = 14 + 50 * kScale;
  TapRings(cr, tipX, tipY);
  Pointer(cr, tipX, tipY);
  Tick(cr, 170, 70, 9);
}

const MinigameArtRegistrar kArt(47, &FlagIcon, &FlagHelp);

}  // namespace
}  // namespace assetgen
