// Space war: a starfield over the ship's control panel (left, fire, right), the row of
// zig-zagging saucers with their explosion frames, the ship and both kinds of beam.
//
// The background is one board picture in two parts that the game draws separately: the
// space above y 173 and the panel below it, drawn last over everything that flies. Each
// object is one prop; the album icon and the how-to-play picture draw the same props.
#include <cmath>
#include <cstdint>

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

constexpr double kPanelTop = 173.0;

// The three answer buttons the game hit-tests: left, fire, right.
constexpr double kButtonY = kAnswerButtons3[0].y;
constexpr double kButtonW = kAnswerButtons3[0].w;
constexpr double kButtonH = kAnswerButtons3[0].h;
constexpr double kLeftButtonX = kAnswerButtons3[0].x;
constexpr double kFireButtonX = kAnswerButtons3[1].x;
constexpr double kRightButtonX = kAnswerButtons3[2].x;

// Saucer strip: 50 x 46 frames, 0 and 1 flying, 2 and 3 exploding. The saucer's body is
// the hit box (5, 0, 41, 22); its beams leave the emitter at (20, 40).
constexpr int kSaucerW = 50;
constexpr int kSaucerH = 46;
constexpr int kSaucerFrames = 4;
constexpr double kSaucerBodyX = 5.0, kSaucerBodyW = 41.0, kSaucerBodyH = 22.0;
constexpr double kEmitterX = 24.5, kEmitterY = 36.0;

// Ship strip: 28 x 24 frames, 0 intact, 1 and 2 exploding.
constexpr int kShipW = 28;
constexpr int kShipH = 24;
constexpr int kShipFrames = 3;

// Beams: the ship's is a 20 x 20 bolt, a saucer's 9 x 16.
constexpr int kShipBeamSize = 20;
constexpr int kSaucerBeamW = 9;
constexpr int kSaucerBeamH = 16;

const Rgba kHull{0.80, 0.84, 0.90, 1.0};
const Rgba kSaucerPurple{0.62, 0.38, 0.82, 1.0};
const Rgba kLaserCyan{0.35, 0.95, 1.0, 1.0};
const Rgba kPanelSteel{0.46, 0.50, 0.58, 1.0};
const Rgba kGlass{0.62, 0.90, 0.95, 0.9};

void ArrowPath(cairo_t* cr, double cx, double cy, double s, bool left) {
  const double d = left ? -1.0 : 1.0;
  cairo_move_to(cr, cx + d * 12 * s, cy);
  cairo_line_to(cr, cx - d * 2 * s, cy - 12 * s);
  cairo_line_to(cr, cx - d * 2 * s, cy - 5 * s);
  cairo_line_to(cr, cx - d * 12 * s, cy - 5 * s);
  cairo_line_to(cr, cx - d * 12 * s, cy + 5 * s);
  cairo_line_to(cr, cx - d * 2 * s, cy + 5 * s);
  cairo_line_to(cr, cx - d * 2 * s, cy + 12 * s);
  cairo_close_path(cr);
}

void DrawSpace(cairo_t* cr, int w) {
  Gradient(cr, 0, 0, w, kPanelTop, Rgba{0.06, 0.05, 0.20, 1.0}, Rgba{0.22, 0.10, 0.36, 1.0});
  Speckle rnd{46u};
  for (int i = 0; i < 70; ++i) {
    const double x = rnd.Next() * w, y = rnd.Next() * kPanelTop, r = 0.4 + rnd.Next() * 1.0;
    CirclePath(cr, x, y, r);
    SetColor(cr, Rgba{1.0, 1.0, 0.9, 0.5 + 0.5 * rnd.Next()});
    cairo_fill(cr);
  }
  const double bright[][2] = {{30, 120}, {204, 22}};
  for (const auto& p : bright) {
    StarPath(cr, p[0], p[1], 5, 1.5, 4);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
  }
  // A ringed planet low on the horizon, behind the ship's lane.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, kPanelTop);
  cairo_clip(cr);
  // The ring passes behind the planet at the top and in front of it below.
  auto ring = [cr](double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, 196, 150);
    cairo_scale(cr, 40, 8);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    SetColor(cr, palette::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetColor(cr, palette::kYellow);
    cairo_stroke(cr);
  };
  ring(M_PI, 2.0 * M_PI);
  CirclePath(cr, 196, 150, 26);
  FillAndOutline(cr, Mix(palette::kOrange, palette::kPink, 0.4));
  ring(0.0, M_PI);
  cairo_restore(cr);
}

void DrawPanel(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, kPanelTop, w, h - kPanelTop, Mix(kPanelSteel, palette::kWhite, 0.2),
           Mix(kPanelSteel, palette::kInk, 0.3));
  SetColor(cr, palette::kInk);
  cairo_rectangle(cr, 0, kPanelTop, w, 2.5);
  cairo_fill(cr);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.35});
  cairo_rectangle(cr, 0, kPanelTop + 2.5, w, 1.5);
  cairo_fill(cr);
  Button(cr, kLeftButtonX, kButtonY, kButtonW, kButtonH, "", palette::kBlue, 16);
  Button(cr, kFireButtonX, kButtonY, kButtonW, kButtonH, "FIRE", palette::kRed, 17);
  Button(cr, kRightButtonX, kButtonY, kButtonW, kButtonH, "", palette::kBlue, 16);
  // The arrows sit on the buttons' faces (above their lips).
  const double arrow_y = kButtonY + (kButtonH - 6.0) / 2.0;
  ArrowPath(cr, kLeftButtonX + (kButtonW - 3.0) / 2.0, arrow_y, 1.2, true);
  ArrowPath(cr, kRightButtonX + (kButtonW - 3.0) / 2.0, arrow_y, 1.2, false);
  FillAndOutline(cr, palette::kWhite);
  // Vents and lamps along the lower panel.
  for (int i = 0; i < 6; ++i) {
    RoundedRectPath(cr, 80 + 24 * i, 244, 16, 5, 2.5);
    SetColor(cr, Rgba{0.0, 0.0, 0.0, 0.35});
    cairo_fill(cr);
  }
  const Rgba lamps[] = {palette::kGreen, palette::kYellow, palette::kRed};
  for (int i = 0; i < 3; ++i) {
    CirclePath(cr, 168 + 22 * i, 262, 5);
    FillAndOutline(cr, lamps[i], 1.5);
  }
  for (double x : {84.0, 108.0, 132.0}) {
    RoundedRectPath(cr, x, 256, 18, 12, 3);
    FillAndOutline(cr, Mix(kPanelSteel, palette::kInk, 0.45), 1.5);
  }
}

// The whole board: space and the panel.
void BoardProp(cairo_t* cr) {
  DrawSpace(cr, kBoardW);
  DrawPanel(cr, kBoardW, kBoardH);
}

void SaucerBody(cairo_t* cr, int frame) {
  const double cx = kSaucerBodyX + kSaucerBodyW / 2.0;
  // Emitter under the saucer, glowing on alternate frames.
  cairo_move_to(cr, cx - 3, 18);
  cairo_line_to(cr, cx - 2, kEmitterY - 3);
  cairo_line_to(cr, cx + 2, kEmitterY - 3);
  cairo_line_to(cr, cx + 3, 18);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kDarkGrey, 1.5);
  CirclePath(cr, cx, kEmitterY, 4.5);
  FillAndOutline(cr, frame == 0 ? palette::kPink : palette::kRed, 1.5);
  // Dome with a one-eyed pilot.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, 11, 10, M_PI, 2.0 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, kGlass, 1.5);
  CirclePath(cr, cx, 7, 4);
  FillAndOutline(cr, palette::kGreen, 1.0);
  CirclePath(cr, cx + (frame == 0 ? -1.0 : 1.0), 6.5, 1.6);
  SetColor(cr, palette::kInk);
  cairo_fill(cr);
  // Disc.
  EllipsePath(cr, cx, 14.5, kSaucerBodyW / 2.0 - 1.0, 6.0);
  FillWithShadow(cr, kSaucerPurple, 1.5, 1.5);
  for (int i = 0; i < 4; ++i) {
    const bool lit = (i + frame) % 2 == 0;
    CirclePath(cr, cx - 13 + 8.7 * i, 15, 2.0);
    FillAndOutline(cr, lit ? palette::kYellow : Mix(palette::kYellow, palette::kInk, 0.5), 0.8);
  }
}

void SaucerBurst(cairo_t* cr, int frame) {
  const double cx = kSaucerW / 2.0, cy = 16.0;
  const bool late = frame == 3;
  StarPath(cr, cx, cy, late ? 19 : 15, late ? 12 : 8, 10, late ? 0.3 : 0.0);
  FillWithShadow(cr, late ? palette::kRed : palette::kOrange, 1.5, 1.5);
  StarPath(cr, cx, cy, late ? 12 : 9, late ? 7 : 5, 8, late ? 0.0 : 0.2);
  FillAndOutline(cr, palette::kYellow, 1.0);
  // Pieces of the saucer thrown out.
  const double spread = late ? 1.0 : 0.65;
  const double bits[][2] = {{-16, 14}, {15, 16}, {-4, 24}, {10, 26}};
  for (const auto& b : bits) {
    cairo_rectangle(cr, cx + b[0] * spread - 2, cy + b[1] * spread - 2, 4, 3);
    FillAndOutline(cr, kSaucerPurple, 0.8);
  }
}

// A saucer in its 50 x 46 frame: 0 and 1 flying, 2 and 3 exploding.
void SaucerProp(cairo_t* cr, int frame) {
  if (frame < 2) {
    SaucerBody(cr, frame);
  } else {
    SaucerBurst(cr, frame);
  }
}

void ShipShape(cairo_t* cr) {
  const double cx = kShipW / 2.0;
  // Engine flame.
  cairo_move_to(cr, cx - 4, 19);
  cairo_line_to(cr, cx, 23.5);
  cairo_line_to(cr, cx + 4, 19);
  cairo_close_path(cr);
  FillAndOutline(cr, palette::kOrange, 1.0);
  // Wings.
  cairo_move_to(cr, cx, 7);
  cairo_line_to(cr, 1.5, 18);
  cairo_line_to(cr, 1.5, 21);
  cairo_line_to(cr, kShipW - 3.5, 21);
  cairo_line_to(cr, kShipW - 3.5, 18);
  cairo_close_path(cr);
  FillWithShadow(cr, palette::kRed, 1.5, 1.0);
  // Fuselage and cockpit.
  cairo_move_to(cr, cx - 1, 1);
  cairo_curve_to(cr, cx - 5, 6, cx - 5, 14, cx - 4, 20);
  cairo_line_to(cr, cx + 2, 20);
  cairo_curve_to(cr, cx + 3, 14, cx + 3, 6, cx - 1, 1);
  cairo_close_path(cr);
  FillAndOutline(cr, kHull, 1.5);
  EllipsePath(cr, cx - 1, 10, 1.8, 3.2);
  FillAndOutline(cr, kLaserCyan, 0.8);
}

// The ship in its 28 x 24 frame: 0 intact, 1 and 2 breaking up in a growing blast.
void ShipProp(cairo_t* cr, int frame) {
  if (frame == 0) {
    ShipShape(cr);
  } else {
    const double r = frame == 1 ? 8.0 : 11.0;
    cairo_save(cr);
    cairo_translate(cr, kShipW / 2.0, kShipH / 2.0);
    cairo_scale(cr, frame == 1 ? 0.8 : 0.55, frame == 1 ? 0.8 : 0.55);
    cairo_rotate(cr, frame == 1 ? 0.4 : -0.7);
    cairo_translate(cr, -kShipW / 2.0, -kShipH / 2.0);
    ShipShape(cr);
    cairo_restore(cr);
    StarPath(cr, kShipW / 2.0, kShipH / 2.0, r, r * 0.55, 8, frame * 0.3);
    FillAndOutline(cr, frame == 1 ? palette::kYellow : palette::kOrange, 1.2);
    CirclePath(cr, kShipW / 2.0, kShipH / 2.0, r * 0.35);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
  }
}

// The ship's bolt of light with a soft glow around it, in its 20 x 20 box.
void ShipBeamProp(cairo_t* cr) {
  const double w = kShipBeamSize, h = kShipBeamSize;
  const double cx = w / 2.0;
  RoundedRectPath(cr, cx - 6, 1, 12, h - 2, 6);
  SetColor(cr, Rgba{kLaserCyan.r, kLaserCyan.g, kLaserCyan.b, 0.35});
  cairo_fill(cr);
  RoundedRectPath(cr, cx - 3.5, 2.5, 7, h - 5, 3.5);
  FillAndOutline(cr, kLaserCyan, 1.2);
  RoundedRectPath(cr, cx - 1.2, 4.5, 2.4, h - 9, 1.2);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

// A saucer's beam in its 9 x 16 box.
void SaucerBeamProp(cairo_t* cr) {
  const double w = kSaucerBeamW, h = kSaucerBeamH;
  RoundedRectPath(cr, 0.75, 0.75, w - 1.5, h - 1.5, (w - 1.5) / 2.0);
  FillAndOutline(cr, palette::kRed, 1.2);
  RoundedRectPath(cr, w / 2.0 - 1.3, 3, 2.6, h - 6, 1.3);
  SetColor(cr, palette::kYellow);
  cairo_fill(cr);
}

void AddSpaceWar(Catalogue& c) {
  c.Picture("mg_046_spacewar_beam.png", kShipBeamSize, kShipBeamSize, [](cairo_t* cr, int, int) { ShipBeamProp(cr); });
  c.Picture("mg_046_spacewar_bg.png", kBoardW, kBoardH, [](cairo_t* cr, int, int) { BoardProp(cr); });
  c.Picture("mg_046_spacewar_enemy.png", kSaucerW * kSaucerFrames, kSaucerH,
            [](cairo_t* cr, int, int) { Strip(cr, kSaucerFrames, kSaucerW, kSaucerH, SaucerProp); });
  c.Picture("mg_046_spacewar_player.png", kShipW * kShipFrames, kShipH,
            [](cairo_t* cr, int, int) { Strip(cr, kShipFrames, kShipW, kShipH, ShipProp); });
  c.Picture("mg_046_spacewar_enemy_beam.png", kSaucerBeamW, kSaucerBeamH,
            [](cairo_t* cr, int, int) { SaucerBeamProp(cr); });
}

const GroupRegistrar kSpaceWarGroup("minigame_045", &AddSpaceWar);

// ---- Icon and how-to-play: the same props ----

// The icon: a saucer over the ship, and the ship's bolt flying up at it.
void SpaceWarIcon(cairo_t* cr) {
  for (const Pt& p : {Pt{8.0, 40.0}, Pt{56.0, 34.0}, Pt{50.0, 56.0}}) Sparkle(cr, p.x, p.y, 2.5, palette::kWhite);
  DrawAt(cr, 9.0, 2.0, 0.9, [](cairo_t* c) { SaucerProp(c, 0); });
  DrawAt(cr, 26.0, 29.0, 0.5, ShipBeamProp);
  DrawAt(cr, 19.0, 38.0, 0.9, [](cairo_t* c) { ShipProp(c, 0); });
}

// The how-to-play picture: the board scaled to the picture's width, from the saucers' row
// down to the buttons; the ship steers under a saucer and fires, the saucers fire back.
void SpaceWarHelp(cairo_t* cr) {
  const double w = help::kArtWidth;
  const double scale = w / kBoardW;
  constexpr double kTopRow = 103.0;  // board row at the picture's top: the buttons' lower edge shows
  DrawAt(cr, 0.0, -kTopRow * scale, scale, BoardProp);
  // The saucers at a smaller scale, so their row and the ship's lane both fit above the panel.
  constexpr double kSaucerScale = 0.6;
  const double saucer_x[3] = {18.0, 82.0, 146.0};
  for (int i = 0; i < 3; ++i) {
    DrawAt(cr, saucer_x[i], 1.0, kSaucerScale, [i](cairo_t* c) { SaucerProp(c, i == 1 ? 3 : i % 2); });
  }
  // The left saucer's beam falling, the ship's bolt hitting the middle saucer.
  DrawAt(cr, saucer_x[0] + kEmitterX * kSaucerScale - kSaucerBeamW * 0.4, 28.0, 0.8, SaucerBeamProp);
  constexpr double kShipScale = 0.8;
  const double ship_x = saucer_x[1] + kSaucerW * kSaucerScale / 2.0 - kShipW * kShipScale / 2.0;
  DrawAt(cr, ship_x + 2.0, 20.0, 0.7, ShipBeamProp);
  DrawAt(cr, ship_x, 37.0, kShipScale, [](cairo_t* c) { ShipProp(c, 0); });
  MotionArrow(cr, {{ship_x - 4.0, 47.0}, {ship_x - 22.0, 47.0}}, palette::kYellow);
  MotionArrow(cr, {{ship_x + kShipW * kShipScale + 4.0, 47.0}, {ship_x + kShipW * kShipScale + 22.0, 47.0}},
              palette::kYellow);
  // The finger on FIRE, right of its label, the hand staying inside the picture.
  const double fire_right = (kFireButtonX + kButtonW) * scale;
  const double fire_top = (kButtonY - kTopRow) * scale;
  TapRings(cr, fire_right - 14.0, fire_top + 10.0, 7.0);
  Pointer(cr, fire_right - 14.0, fire_top + 10.0, -0.35, 0.7);
}

const MinigameArtRegistrar kArt(45, &SpaceWarIcon, &SpaceWarHelp);

}  // namespace
}  // namespace assetgen
