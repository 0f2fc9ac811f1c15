// Bank: the bank's front with three shut doors, an open door, the robber's three frames (peeking,
// aiming, firing), the shot robber, the customer and the shot customer.
//
// Door d's opening is 64 x 115 at (21 + 74 d, 90), so the open door is 64 x 115; a visitor stands
// in it at y 109, down to the door's sill at y 205: every visitor picture is 64 x 96.
#include <cmath>

#include "art/board.h"
#include "art/props.h"
#include "art/shapes.h"
#include "art/text.h"
#include "assetgen.h"
#include "help/page.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {
namespace {

constexpr int kGameId = 25;
constexpr int kDoorW = 64;
constexpr int kDoorH = 115;
constexpr double kDoorY = 90.0;
constexpr int kVisitorW = 64;
constexpr int kVisitorH = 96;
constexpr double kDoorX[] = {21.0, 95.0, 169.0};

const Rgba kStone{0.90, 0.85, 0.74, 1.0};
const Rgba kWood{0.55, 0.34, 0.20, 1.0};
const Rgba kInside{0.16, 0.12, 0.14, 1.0};
const Rgba kSuit{0.32, 0.50, 0.34, 1.0};
const Rgba kStripes{0.92, 0.92, 0.94, 1.0};
const Rgba kMask{0.14, 0.14, 0.18, 1.0};

// ---- Props: visitors fill a 64 x 96 box from (x, y), feet on its bottom ----

enum class Pose { kPeek, kAim, kFire, kShot };

void Legs(cairo_t* cr, double cx, double bottom) {
  Stroke(cr, {{cx - 7, bottom - 28}, {cx - 7, bottom - 2}}, 7, palette::kInk);
  Stroke(cr, {{cx + 7, bottom - 28}, {cx + 7, bottom - 2}}, 7, palette::kInk);
}

// The robber: striped jumper, black mask, a pistol.
void Robber(cairo_t* cr, double x, double y, Pose pose) {
  const double cx = x + 32;
  const double bottom = y + kVisitorH;
  if (pose == Pose::kShot) {
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    cairo_rotate(cr, -0.45);
    cairo_translate(cr, -cx, -bottom);
  }
  Legs(cr, cx, bottom);
  Box(cr, cx - 16, bottom - 62, 32, 38, kStripes, 9, kOutline);
  for (double sy = bottom - 56; sy < bottom - 28; sy += 9) {
    cairo_rectangle(cr, cx - 15, sy, 30, 3.5);
  }
  SetColor(cr, kMask);
  cairo_fill(cr);
  // The gun arm.
  const bool raised = pose == Pose::kAim || pose == Pose::kFire;
  const Pt hand = raised ? Pt{cx + 16, bottom - 60} : Pt{cx + 20, bottom - 34};
  Stroke(cr, {{cx + 12, bottom - 54}, hand}, 6, palette::kInk);
  Box(cr, hand.x - 2, hand.y - 5, 12, 6, palette::kDarkGrey, 1, kOutlineThin);
  if (pose == Pose::kFire) Burst(cr, hand.x + 8, hand.y - 10, 7, palette::kYellow);
  // Head with the mask's eye band.
  Circle(cr, cx, bottom - 74, 14, kMask, kOutline);
  cairo_rectangle(cr, cx - 13, bottom - 79, 26, 8);
  SetColor(cr, kSkin);
  cairo_fill(cr);
  if (pose == Pose::kShot) {
    for (double ex : {-5.0, 5.0}) {
      Stroke(cr, {{cx + ex - 2.5, bottom - 77.5}, {cx + ex + 2.5, bottom - 72.5}}, 1.5, palette::kInk);
      Stroke(cr, {{cx + ex - 2.5, bottom - 72.5}, {cx + ex + 2.5, bottom - 77.5}}, 1.5, palette::kInk);
    }
    cairo_restore(cr);
    Burst(cr, x + 14, y + 16, 7, palette::kYellow);
  } else {
    Eye(cr, cx - 5, bottom - 75, 2.0);
    Eye(cr, cx + 5, bottom - 75, 2.0);
    if (raised) {
      Stroke(cr, {{cx - 9, bottom - 82}, {cx - 2, bottom - 80}}, 2, palette::kInk);
      Stroke(cr, {{cx + 9, bottom - 82}, {cx + 2, bottom - 80}}, 2, palette::kInk);
    }
  }
}

// The customer: a green suit, a hat and a money bag; shot: a plaster and tears.
// The money bag's mark, drawn as strokes rather than set as text: the bag is shown small in the
// album icon, where a letter would fall under the smallest legible size.
void MoneyMark(cairo_t* cr, double cx, double cy) {
  constexpr double kHalfHeight = 5.0;
  constexpr double kCurve = 2.6;
  cairo_save(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, palette::kInk);
  cairo_new_path(cr);
  cairo_arc_negative(cr, cx, cy - kCurve, kCurve, -0.15 * M_PI, 0.5 * M_PI);
  cairo_arc(cr, cx, cy + kCurve, kCurve, -0.5 * M_PI, 0.85 * M_PI);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy - kHalfHeight - 1.0);
  cairo_line_to(cr, cx, cy + kHalfHeight + 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Customer(cairo_t* cr, double x, double y, bool shot) {
  const double cx = x + 32;
  const double bottom = y + kVisitorH;
  Legs(cr, cx, bottom);
  Stroke(cr, {{cx - 12, bottom - 54}, {cx - 22, bottom - 34}}, 6, palette::kInk);
  Box(cr, cx - 16, bottom - 62, 32, 38, kSuit, 9, kOutline);
  cairo_move_to(cr, cx - 5, bottom - 62);
  cairo_line_to(cr, cx, bottom - 46);
  cairo_line_to(cr, cx + 5, bottom - 62);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kWhite, kOutlineThin);
  Circle(cr, cx - 24, bottom - 30, 8, Rgba{0.85, 0.75, 0.45, 1.0}, kOutline);
  MoneyMark(cr, cx - 24, bottom - 30);
  Circle(cr, cx, bottom - 74, 13, kSkin, kOutline);
  Box(cr, cx - 15, bottom - 90, 30, 5, palette::kDarkGrey, 1, kOutlineThin);
  Box(cr, cx - 10, bottom - 104, 20, 15, palette::kDarkGrey, 2, kOutlineThin);
  if (shot) {
    Stroke(cr, {{cx - 7, bottom - 77}, {cx - 2, bottom - 74}}, 1.8, palette::kInk);
    Stroke(cr, {{cx + 7, bottom - 77}, {cx + 2, bottom - 74}}, 1.8, palette::kInk);
    Ellipse(cr, cx - 6, bottom - 69, 1.8, 3.5, palette::kSky, 0.0);
    Ellipse(cr, cx, bottom - 66, 3.5, 2.5, palette::kInk, 0.0);
    cairo_save(cr);
    cairo_translate(cr, cx + 7, bottom - 80);
    cairo_rotate(cr, 0.6);
    Box(cr, -6, -2.5, 12, 5, palette::kPaper, 1, kOutlineThin);
    cairo_restore(cr);
    Burst(cr, cx + 4, bottom - 44, 6, palette::kRed);
  } else {
    Eye(cr, cx - 5, bottom - 75, 2.0);
    Eye(cr, cx + 5, bottom - 75, 2.0);
    cairo_arc(cr, cx, bottom - 70, 4.5, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_width(cr, 1.8);
    SetColor(cr, palette::kInk);
    cairo_stroke(cr);
  }
}

// A door in its frame at (x, y): shut, or open on the dark hall.
void Door(cairo_t* cr, double x, double y, bool open) {
  Box(cr, x, y, kDoorW, kDoorH, kInside, 2, kOutline);
  if (open) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 12, y + 8);
    cairo_line_to(cr, x + 12, y + kDoorH - 8);
    cairo_line_to(cr, x, y + kDoorH);
    cairo_close_path(cr);
    FillAndOutline(cr, Mix(kWood, palette::kInk, 0.25), kOutlineThin);
    return;
  }
  Box(cr, x + 3, y + 3, kDoorW - 6, kDoorH - 6, kWood, 2, kOutlineThin);
  Box(cr, x + 10, y + 12, kDoorW - 20, 36, Mix(kWood, palette::kWhite, 0.15), 2, kOutlineThin);
  Box(cr, x + 10, y + 58, kDoorW - 20, 44, Mix(kWood, palette::kWhite, 0.15), 2, kOutlineThin);
  Circle(cr, x + kDoorW - 11, y + 62, 3, palette::kYellow, kOutlineThin);
}

void Front(cairo_t* cr, double w, double h) {
  Gradient(cr, 0, 0, w, 40, palette::kSky, Mix(palette::kSky, palette::kWhite, 0.5));
  cairo_rectangle(cr, 0, 30, w, h - 30);
  SetColor(cr, kStone);
  cairo_fill(cr);
  // The pediment and the name.
  cairo_move_to(cr, 4, 64);
  cairo_line_to(cr, w / 2, 22);
  cairo_line_to(cr, w - 4, 64);
  cairo_close_path(cr);
  FillWithShadow(cr, Mix(kStone, palette::kWhite, 0.3));
  Label(cr, "BANK", w / 2 - 40, 40, 80, 22, 17);
  Box(cr, 0, 66, w, 10, Mix(kStone, palette::kInk, 0.15), 0, kOutlineThin);
  // Pillars between the doors.
  for (double px : {4.0, 88.0, 162.0, 236.0 - 2}) Box(cr, px - 2, 78, 6, 130, Mix(kStone, palette::kWhite, 0.4), 1, kOutlineThin);
  for (double x : kDoorX) Door(cr, x, kDoorY, false);
  // Steps and the pavement.
  Box(cr, -2, 205, w + 4, 10, Mix(kStone, palette::kInk, 0.2), 0, kOutline);
  Box(cr, -2, 215, w + 4, h - 213, palette::kGrey, 0, kOutline);
}

void DrawBackground(cairo_t* cr, int w, int h) { Front(cr, w, h); }
void DrawDoorOpen(cairo_t* cr, int, int) { Door(cr, 0, 0, true); }
void DrawCustomerShot(cairo_t* cr, int, int) { Customer(cr, 0, 0, true); }
void DrawPeek(cairo_t* cr, int, int) { Robber(cr, 0, 0, Pose::kPeek); }
void DrawAim(cairo_t* cr, int, int) { Robber(cr, 0, 0, Pose::kAim); }
void DrawFire(cairo_t* cr, int, int) { Robber(cr, 0, 0, Pose::kFire); }
void DrawRobberShot(cairo_t* cr, int, int) { Robber(cr, 0, 0, Pose::kShot); }
void DrawCustomer(cairo_t* cr, int, int) { Customer(cr, 0, 0, false); }

void BankIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 4, 4);
  cairo_scale(cr, 0.5, 0.5);
  Door(cr, 0, 0, true);
  Robber(cr, 0, 19, Pose::kAim);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 32, 10);
  cairo_scale(cr, 0.45, 0.45);
  Door(cr, 0, 0, true);
  Customer(cr, 0, 19, false);
  cairo_restore(cr);
}

void BankHelp(cairo_t* cr) {
  const double s = help::kArtHeight / 124.0;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -5, -86);
  Front(cr, kBoardW, kBoardH);
  Door(cr, kDoorX[0], kDoorY, true);
  Robber(cr, kDoorX[0], kDoorY + 19, Pose::kAim);
  Door(cr, kDoorX[2], kDoorY, true);
  Customer(cr, kDoorX[2], kDoorY + 19, false);
  cairo_restore(cr);
  Forbid(cr, (kDoorX[2] + 58 - 5) * s, 16);
  // The hand taps the robber's door from the shut door beside it.
  const double robberDoorRight = (kDoorX[0] + kDoorW - 5) * s;
  TapRings(cr, robberDoorRight, 48.0);
  Pointer(cr, robberDoorRight + 6, 52.0, -0.5);
}

void AddBank(Catalogue& c) {
  c.Picture("mg_026_bank_bg.png", kBoardW, kBoardH, DrawBackground);
  c.Picture("mg_026_bank_door_open.png", kDoorW, kDoorH, DrawDoorOpen);
  c.Picture("mg_026_bank_fail.png", kVisitorW, kVisitorH, DrawCustomerShot);
  c.Picture("mg_026_bank_gang_1.png", kVisitorW, kVisitorH, DrawPeek);
  c.Picture("mg_026_bank_gang_2.png", kVisitorW, kVisitorH, DrawAim);
  c.Picture("mg_026_bank_gang_3.png", kVisitorW, kVisitorH, DrawFire);
  c.Picture("mg_026_bank_gang_dead.png", kVisitorW, kVisitorH, DrawRobberShot);
  c.Picture("mg_026_bank_guest.png", kVisitorW, kVisitorH, DrawCustomer);
}

const GroupRegistrar kBankGroup("minigame_025", &AddBank);
const MinigameArtRegistrar kArt(kGameId, &BankIcon, &BankHelp);

}  // namespace
}  // namespace assetgen
