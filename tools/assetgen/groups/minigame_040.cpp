// Earth: the small earth in the middle of deep space, the meteorites that fly at it with their
// explosion, the little spaceman drifting among them in eight turned poses, and the earth
// being hit.
//
// The earth on the board fills the game's 30 x 30 box at (105, 133). A meteorite's frame is
// 65 x 58 with its rock on the 45 x 38 body the game tests against the earth; a spaceman's
// pose is 68 x 88 with his body on the 23 x 23 box at (23, 25) that a tap finds. The pictures
// of the earth being hit are drawn at (0, 90): they are 240 x 116 (a size the game leaves
// open), the earth's centre at (120, 58) in them, over the earth of the background.
#include <algorithm>
#include <cmath>
#include <string>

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

constexpr double kEarthX = 120.0;
constexpr double kEarthY = 148.0;
constexpr double kEarthR = 15.0;

constexpr int kMeteoriteW = 65;
constexpr int kMeteoriteH = 58;
constexpr int kMeteoriteFrames = 4;  // 0 flying, 1 to 3 exploding
constexpr double kRockX = 32.0, kRockY = 29.0;

constexpr int kManW = 68;
constexpr int kManH = 88;
constexpr int kManPoses = 8;
constexpr double kManX = 34.5, kManY = 36.5;  // the centre of his tap box

constexpr int kHitW = 240;
constexpr int kHitH = 116;
constexpr double kHitTop = 90.0;
constexpr int kHitPictures = 5;

const Rgba kOcean{0.20, 0.48, 0.90, 1.0};
const Rgba kLand{0.30, 0.72, 0.32, 1.0};
const Rgba kRock{0.58, 0.42, 0.30, 1.0};
const Rgba kSuit{0.96, 0.96, 0.98, 1.0};
const Rgba kVisor{0.35, 0.75, 0.95, 1.0};

// ---- Props --------------------------------------------------------------------------------

// The earth, radius r: ocean, two continents and a polar cap.
void EarthProp(cairo_t* cr, double cx, double cy, double r) {
  CirclePath(cr, cx, cy, r);
  FillAndOutline(cr, kOcean, std::max(1.2, r * 0.1));
  cairo_save(cr);
  CirclePath(cr, cx, cy, r - 0.5);
  cairo_clip(cr);
  SetColor(cr, kLand);
  EllipsePath(cr, cx - r * 0.35, cy - r * 0.2, r * 0.45, r * 0.35);
  cairo_fill(cr);
  EllipsePath(cr, cx + r * 0.4, cy + r * 0.35, r * 0.35, r * 0.45);
  cairo_fill(cr);
  SetColor(cr, palette::kWhite);
  EllipsePath(cr, cx, cy - r * 0.95, r * 0.5, r * 0.22);
  cairo_fill(cr);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.35});
  CirclePath(cr, cx - r * 0.4, cy - r * 0.45, r * 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A lumpy rock, rx x ry, with craters.
void MeteoriteProp(cairo_t* cr, double cx, double cy, double rx, double ry) {
  constexpr int kLumps = 9;
  const double bumps[kLumps] = {1.0, 0.88, 0.97, 0.9, 1.0, 0.86, 0.95, 0.9, 0.98};
  for (int i = 0; i <= kLumps; ++i) {
    const double a = 2.0 * M_PI * i / kLumps;
    const double k = bumps[i % kLumps];
    const double x = cx + std::cos(a) * rx * k, y = cy + std::sin(a) * ry * k;
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  FillWithShadow(cr, kRock, std::max(1.2, rx * 0.09), 1.5);
  const double craters[][3] = {{-0.35, -0.25, 0.22}, {0.3, 0.2, 0.28}, {0.2, -0.45, 0.14}, {-0.3, 0.4, 0.15}};
  for (const auto& c : craters) {
    EllipsePath(cr, cx + c[0] * rx, cy + c[1] * ry, c[2] * rx, c[2] * ry);
    FillAndOutline(cr, Mix(kRock, palette::kInk, 0.35), std::max(0.8, rx * 0.04));
  }
}

// A spaceman in a white suit and round helmet, about 2 x size tall, turned by angle
// (radians, clockwise) around his middle.
void SpacemanProp(cairo_t* cr, double cx, double cy, double size, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  const double s = size / 20.0;
  const double line = 1.6 * s;
  // Backpack, legs and arms behind the body.
  RoundedRectPath(cr, -9 * s, -8 * s, 18 * s, 16 * s, 3 * s);
  FillAndOutline(cr, palette::kGrey, line);
  for (double d : {-1.0, 1.0}) {
    RoundedRectPath(cr, d * 5 * s - 3.5 * s, 6 * s, 7 * s, 13 * s, 3 * s);
    FillAndOutline(cr, kSuit, line);
    cairo_save(cr);
    cairo_translate(cr, d * 9 * s, -1 * s);
    cairo_rotate(cr, -d * 0.7);
    RoundedRectPath(cr, -3 * s, -2 * s, 6 * s, 13 * s, 3 * s);
    FillAndOutline(cr, kSuit, line);
    cairo_restore(cr);
  }
  RoundedRectPath(cr, -8 * s, -5 * s, 16 * s, 16 * s, 5 * s);
  FillAndOutline(cr, kSuit, line);
  RoundedRectPath(cr, -3 * s, 0, 6 * s, 4 * s, 1 * s);
  FillAndOutline(cr, palette::kRed, line * 0.6);
  // Helmet and visor.
  CirclePath(cr, 0, -11 * s, 9 * s);
  FillAndOutline(cr, kSuit, line);
  EllipsePath(cr, 0, -11 * s, 6.5 * s, 5 * s);
  FillAndOutline(cr, kVisor, line * 0.8);
  SetColor(cr, Rgba{1.0, 1.0, 1.0, 0.7});
  CirclePath(cr, -2.5 * s, -13 * s, 1.6 * s);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A blast of radius r; late blasts are redder and ragged.
void BlastProp(cairo_t* cr, double cx, double cy, double r, double late) {
  StarPath(cr, cx, cy, r, r * 0.6, 11, late * 0.4);
  FillWithShadow(cr, Mix(palette::kOrange, palette::kRed, late), 1.5, 1.5);
  StarPath(cr, cx, cy, r * 0.62, r * 0.38, 9, 0.2 + late);
  FillAndOutline(cr, palette::kYellow, 1.0);
  CirclePath(cr, cx, cy, r * 0.22);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

void Stars(cairo_t* cr, double w, double h, unsigned seed, int count) {
  Speckle rnd{seed};
  for (int i = 0; i < count; ++i) {
    const double x = rnd.Next() * w, y = rnd.Next() * h, r = 0.4 + rnd.Next() * 1.0;
    CirclePath(cr, x, y, r);
    SetColor(cr, Rgba{1.0, 1.0, 0.9, 0.45 + 0.5 * rnd.Next()});
    cairo_fill(cr);
  }
}

// ---- Board pictures -----------------------------------------------------------------------

void DrawBackground(cairo_t* cr, int w, int h) {
  Gradient(cr, 0, 0, w, h, Rgba{0.04, 0.04, 0.16, 1.0}, Rgba{0.14, 0.08, 0.28, 1.0});
  Stars(cr, w, h, 41u, 90);
  const double bright[][2] = {{28, 40}, {206, 250}, {190, 60}};
  for (const auto& p : bright) {
    StarPath(cr, p[0], p[1], 5, 1.5, 4);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
  }
  // A faint halo so the small earth stands out as the thing to guard.
  cairo_pattern_t* halo = cairo_pattern_create_radial(kEarthX, kEarthY, kEarthR, kEarthX, kEarthY, kEarthR * 2.6);
  cairo_pattern_add_color_stop_rgba(halo, 0, 0.45, 0.75, 1.0, 0.45);
  cairo_pattern_add_color_stop_rgba(halo, 1, 0.45, 0.75, 1.0, 0.0);
  cairo_set_source(cr, halo);
  CirclePath(cr, kEarthX, kEarthY, kEarthR * 2.6);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  EarthProp(cr, kEarthX, kEarthY, kEarthR);
}

void DrawMeteoriteStrip(cairo_t* cr, int, int) {
  for (int frame = 0; frame < kMeteoriteFrames; ++frame) {
    cairo_save(cr);
    cairo_rectangle(cr, frame * kMeteoriteW, 0, kMeteoriteW, kMeteoriteH);
    cairo_clip(cr);
    cairo_translate(cr, frame * kMeteoriteW, 0);
    if (frame == 0) {
      MeteoriteProp(cr, kRockX, kRockY, 22.0, 19.0);
    } else {
      // The rock bursts into a blast that grows and reddens, throwing chips.
      if (frame == 1) MeteoriteProp(cr, kRockX, kRockY, 16.0, 13.0);
      BlastProp(cr, kRockX, kRockY, 13.0 + 5.0 * frame, (frame - 1) / 2.0);
      const double spread = 8.0 + 6.0 * frame;
      for (int i = 0; i < 5; ++i) {
        const double a = 2.0 * M_PI * i / 5 + 0.3;
        cairo_rectangle(cr, kRockX + std::cos(a) * spread - 2, kRockY + std::sin(a) * spread * 0.85 - 2, 4.5, 3.5);
        FillAndOutline(cr, kRock, 0.8);
      }
    }
    cairo_restore(cr);
  }
}

// Pose p is the spaceman turned by p eighths of a turn clockwise: tumbling after a tap, the
// game steps him through the poses backwards.
void DrawManStrip(cairo_t* cr, int, int) {
  Strip(cr, kManPoses, kManW, kManH, [](cairo_t* cr, int pose) {
    SpacemanProp(cr, kManX, kManY + 2.0, 15.0, pose * M_PI / 4.0);
  });
}

// The earth being hit: a blast on it that grows over four pictures, then the scorched earth.
void DrawHit(cairo_t* cr, int step) {
  const double cx = kEarthX, cy = kEarthY - kHitTop;
  if (step < kHitPictures - 1) {
    EarthProp(cr, cx, cy, kEarthR);
    BlastProp(cr, cx + 6.0 - 2.0 * step, cy - 6.0 + 2.0 * step, 12.0 + 11.0 * step, step / 3.0);
    return;
  }
  // Smoke over the cracked earth.
  const double puffs[][3] = {{-22, -18, 14}, {0, -30, 16}, {22, -16, 13}, {-10, -4, 12}, {14, 4, 11}};
  for (const auto& p : puffs) {
    CirclePath(cr, cx + p[0], cy + p[1], p[2]);
    FillAndOutline(cr, Rgba{0.42, 0.40, 0.44, 0.95}, 1.5);
  }
  EarthProp(cr, cx, cy, kEarthR);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, palette::kInk);
  cairo_move_to(cr, cx + 4, cy - 14);
  cairo_line_to(cr, cx - 1, cy - 5);
  cairo_line_to(cr, cx + 5, cy + 1);
  cairo_line_to(cr, cx - 3, cy + 12);
  cairo_stroke(cr);
  BlastProp(cr, cx + 5, cy - 8, 9.0, 1.0);
}

void AddEarth(Catalogue& c) {
  c.Picture("mg_041_earth_bg.png", kBoardW, kBoardH, DrawBackground);
  for (int i = 0; i < kHitPictures; ++i) {
    c.Picture("mg_041_earth_fail_" + std::to_string(i + 1) + ".png", kHitW, kHitH,
              [i](cairo_t* cr, int, int) { DrawHit(cr, i); });
  }
  c.Picture("mg_041_earth_man.png", kManW * kManPoses, kManH, DrawManStrip);
  c.Picture("mg_041_earth_meteorite.png", kMeteoriteW * kMeteoriteFrames, kMeteoriteH, DrawMeteoriteStrip);
}

const GroupRegistrar kEarthGroup("minigame_040", &AddEarth);

// ---- Album icon and how-to-play picture ---------------------------------------------------

void EarthIcon(cairo_t* cr) {
  EarthProp(cr, 34, 38, 17);
  MeteoriteProp(cr, 50, 14, 9, 8);
  SpacemanProp(cr, 13, 13, 7.5, -0.5);
}

void EarthHelp(cairo_t* cr) {
  const double w = help::kArtWidth, h = help::kArtHeight;
  Gradient(cr, 0, 0, w, h, Rgba{0.04, 0.04, 0.16, 1.0}, Rgba{0.14, 0.08, 0.28, 1.0});
  Stars(cr, w, h, 7u, 40);
  EarthProp(cr, w / 2 + 6, h / 2 + 4, 18);
  // Meteorites close in on the earth; the finger taps the nearest one.
  MotionArrow(cr, {{12, 12}, {32, 24}}, palette::kOrange);
  MeteoriteProp(cr, 46, 32, 12, 10);
  MotionArrow(cr, {{190, 100}, {176, 90}}, palette::kOrange);
  MeteoriteProp(cr, 160, 82, 11, 9);
  TapRings(cr, 46, 32, 13);
  Pointer(cr, 50, 42, -0.35, 0.75);
  // The spaceman must be left alone.
  SpacemanProp(cr, 150, 30, 13, 0.4);
  Forbid(cr, 174, 14, 8);
}

const MinigameArtRegistrar kArt(40, &EarthIcon, &EarthHelp);

}  // namespace
}  // namespace assetgen
