// The minigame icons. Each is drawn in a 64 × 64 unit square (scaled to the slot) over a
// tile of the colour of its scene, with the one or two objects that tell the game apart.
#include "minigame_icons.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "art/props.h"
#include "art/shapes.h"
#include "minigame_art.h"
#include "style.h"

namespace assetgen {

namespace {

constexpr double kUnit = 64.0;        // icon design square
constexpr double kTileRadius = 10.0;  // in units
constexpr double kLine = 1.6;         // outline width in units

using P = std::pair<double, double>;
namespace pal = palette;

constexpr Rgba kIconSkin{1.0, 0.84, 0.68, 1.0};
constexpr Rgba kGold{1.0, 0.78, 0.18, 1.0};
constexpr Rgba kGrass{0.55, 0.82, 0.42, 1.0};
constexpr Rgba kNight{0.16, 0.18, 0.38, 1.0};
constexpr Rgba kRoad{0.45, 0.45, 0.50, 1.0};
constexpr Rgba kWood{0.80, 0.60, 0.38, 1.0};
constexpr Rgba kSea{0.30, 0.60, 0.90, 1.0};

void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double w = kLine,
          const Rgba& c = pal::kInk) {
  Stroke(cr, {{x1, y1}, {x2, y2}}, w, c);
}

// A stroke with an ink edge.
void Bar(cairo_t* cr, double x1, double y1, double x2, double y2, double w, const Rgba& c) {
  EdgedStroke(cr, {x1, y1}, {x2, y2}, w, c, kLine);
}

// ---- one function per GAMEID ----

void CatchStickSketch(cairo_t* cr) {
  Box(cr, 28, 4, 8, 36, pal::kBrown, 2, kLine);
  cairo_new_path(cr);
  RoundedRectPath(cr, 16, 38, 32, 16, 7);
  FillAndOutline(cr, kIconSkin, kLine);
  for (int i = 0; i < 3; ++i) Line(cr, 22 + 8 * i, 40, 22 + 8 * i, 46, 1.0);
  Box(cr, 20, 52, 24, 10, kIconSkin, 3, kLine);
  Line(cr, 24, 20, 20, 26, 1.5, pal::kWhite);
  Line(cr, 40, 20, 44, 26, 1.5, pal::kWhite);
}

void BigFootSketch(cairo_t* cr) {
  cairo_new_path(cr);
  RoundedRectPath(cr, 8, 2, 40, 28, 12);
  FillAndOutline(cr, kIconSkin, kLine);
  for (int i = 0; i < 4; ++i) Circle(cr, 14 + 9 * i, 29, 4, kIconSkin, 1.2);
  Box(cr, 0, 56, 64, 8, pal::kGreen, 0.0, kLine);
  Figure(cr, 44, 56, 18, pal::kTeal);
  Line(cr, 20, 38, 18, 44, 1.5, pal::kWhite);
  Line(cr, 36, 38, 38, 44, 1.5, pal::kWhite);
}

void CoinSketch(cairo_t* cr) {
  Circle(cr, 32, 18, 11, kGold, kLine);
  Text(cr, "$", 21, 7, 22, 22, 14, Mix(kGold, pal::kInk, 0.5));
  Box(cr, 10, 42, 44, 18, pal::kBrown, 3, kLine);
  Box(cr, 27, 40, 10, 5, pal::kInk, 0.0, kLine);
  Line(cr, 32, 31, 32, 37, 1.5, pal::kWhite);
}

void HamburgerSketch(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 32, 28, 22, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, pal::kOrange, kLine);
  Circle(cr, 24, 18, 1.3, pal::kPaper, 0.0);
  Circle(cr, 34, 14, 1.3, pal::kPaper, 0.0);
  Circle(cr, 40, 21, 1.3, pal::kPaper, 0.0);
  Box(cr, 8, 28, 48, 6, pal::kGreen, 3, kLine);
  Box(cr, 9, 34, 46, 6, pal::kRed, 3, kLine);
  Box(cr, 8, 40, 48, 8, pal::kBrown, 4, kLine);
  Box(cr, 10, 48, 44, 9, pal::kOrange, 4, kLine);
}

void DarumaSketch(cairo_t* cr) {
  Box(cr, 14, 46, 36, 12, pal::kBlue, 3, kLine);
  Box(cr, 14, 34, 36, 12, pal::kYellow, 3, kLine);
  Box(cr, 14, 22, 36, 12, pal::kRed, 3, kLine);
  Circle(cr, 32, 14, 10, pal::kRed, kLine);
  Circle(cr, 32, 15, 6, pal::kWhite, 1.0);
  Circle(cr, 30, 14, 1.2, pal::kInk, 0.0);
  Circle(cr, 34, 14, 1.2, pal::kInk, 0.0);
  Polygon(cr, {{50, 40}, {60, 36}, {60, 44}}, pal::kBrown, 1.2);
}

void DieFace(cairo_t* cr, double x, double y, double s, int n) {
  Box(cr, x, y, s, s, pal::kWhite, s * 0.2, kLine);
  const double q = s / 4.0;
  auto pip = [&](double px, double py) { Circle(cr, x + px * q, y + py * q, s * 0.09, pal::kInk, 0.0); };
  if (n % 2 == 1) pip(2, 2);
  if (n >= 2) { pip(1, 1); pip(3, 3); }
  if (n >= 4) { pip(3, 1); pip(1, 3); }
  if (n == 6) { pip(1, 2); pip(3, 2); }
}

void DiceSketch(cairo_t* cr) {
  DieFace(cr, 6, 10, 24, 5);
  DieFace(cr, 34, 22, 24, 3);
  Text(cr, "=8?", 4, 44, 34, 18, 13, pal::kWhite);
}

void UfoSketch(cairo_t* cr) {
  Ellipse(cr, 32, 26, 10, 8, pal::kSky, kLine);
  Ellipse(cr, 32, 32, 20, 6, pal::kGrey, kLine);
  Circle(cr, 22, 32, 1.5, pal::kYellow, 0.0);
  Circle(cr, 32, 33, 1.5, pal::kYellow, 0.0);
  Circle(cr, 42, 32, 1.5, pal::kYellow, 0.0);
  const double a = 8, m = 5, e = 59;
  for (const P& c : {P{m, m}, P{e, m}, P{m, e}, P{e, e}}) {
    const double sx = c.first < 32 ? 1 : -1, sy = c.second < 32 ? 1 : -1;
    Line(cr, c.first, c.second, c.first + sx * a, c.second, 2, pal::kWhite);
    Line(cr, c.first, c.second, c.first, c.second + sy * a, 2, pal::kWhite);
  }
}

void MoleSketch(cairo_t* cr) {
  Ellipse(cr, 32, 52, 24, 8, pal::kInk, kLine);
  cairo_new_path(cr);
  cairo_arc(cr, 32, 36, 14, M_PI, 2 * M_PI);
  cairo_line_to(cr, 46, 52);
  cairo_line_to(cr, 18, 52);
  cairo_close_path(cr);
  FillAndOutline(cr, pal::kBrown, kLine);
  Circle(cr, 27, 32, 1.6, pal::kInk, 0.0);
  Circle(cr, 37, 32, 1.6, pal::kInk, 0.0);
  Circle(cr, 32, 38, 3, pal::kPink, 1.0);
  Bar(cr, 44, 4, 56, 20, 3, pal::kBrown);
  Box(cr, 34, 2, 20, 10, pal::kRed, 3, kLine);
}

struct IconRow {
  const char* name;
  Rgba tile;
  IconArtFn sketch;  // drawn before the game was built; null once it registers its own
};

// GAMEID order.
const IconRow kIcons[kMinigameCount] = {
    {"Duck hunting", pal::kSky, nullptr},
    {"Drive nail", kWood, nullptr},
    {"Homerun", kGrass, nullptr},
    {"Samurai", Rgba{0.95, 0.55, 0.35, 1.0}, nullptr},
    {"Calc", pal::kPaper, nullptr},
    {"Archer", kGrass, nullptr},
    {"Runaway knight", Rgba{0.45, 0.40, 0.65, 1.0}, nullptr},
    {"Racing", kRoad, nullptr},
    {"Jump", pal::kSky, nullptr},
    {"Guard", Rgba{0.85, 0.75, 0.55, 1.0}, nullptr},
    {"Wolf", kGrass, nullptr},
    {"Jump rope", pal::kYellow, nullptr},
    {"Catch stick", pal::kSky, CatchStickSketch},
    {"Big foot", pal::kSky, BigFootSketch},
    {"Coin", pal::kPurple, CoinSketch},
    {"Hamburger", pal::kPaper, HamburgerSketch},
    {"Daruma", Rgba{0.98, 0.88, 0.70, 1.0}, DarumaSketch},
    {"Dice", pal::kGreen, DiceSketch},
    {"Ufo", kNight, UfoSketch},
    {"Mole", kGrass, MoleSketch},
    {"Water", pal::kPaper, nullptr},
    {"Sniper", Rgba{0.75, 0.85, 0.75, 1.0}, nullptr},
    {"Bomb", pal::kSky, nullptr},
    {"Parking", kRoad, nullptr},
    {"Bacteria", pal::kPink, nullptr},
    {"Bank", pal::kSky, nullptr},
    {"Fish", pal::kSky, nullptr},
    {"Golf", kGrass, nullptr},
    {"Carrot", kWood, nullptr},
    {"Witch", pal::kSky, nullptr},
    {"Kiss", Rgba{1.0, 0.80, 0.86, 1.0}, nullptr},
    {"Bubble wrap", pal::kTeal, nullptr},
    {"Trash can", pal::kPaper, nullptr},
    {"Sign", pal::kYellow, nullptr},
    {"Supply", kSea, nullptr},
    {"Ladder", pal::kPurple, nullptr},
    {"Balloon", pal::kSky, nullptr},
    {"Coin count", pal::kTeal, nullptr},
    {"Boxing", pal::kYellow, nullptr},
    {"Roof", pal::kSky, nullptr},
    {"Earth", kNight, nullptr},
    {"Shape", pal::kDarkGrey, nullptr},
    {"Swordman", pal::kSky, nullptr},
    {"Sandbag", pal::kGreen, nullptr},
    {"Census", kGrass, nullptr},
    {"Space war", kNight, nullptr},
    {"Submarine", kSea, nullptr},
    {"Flag", pal::kYellow, nullptr},
    {"Fork", pal::kOrange, nullptr},
    {"Scissor", pal::kBlue, nullptr},
    {"Same card", pal::kGreen, nullptr},
    {"Robot factory", pal::kSky, nullptr},
    {"Jigsaw", pal::kPurple, nullptr},
    {"Rabbit", kGrass, nullptr},
    {"Flyman", pal::kYellow, nullptr},
};

MinigameArt (&ArtRegistry())[kMinigameCount] {
  static MinigameArt art[kMinigameCount] = {};
  return art;
}

}  // namespace

MinigameArtRegistrar::MinigameArtRegistrar(int game_id, IconArtFn icon, help::IllustrateFn help) {
  if (game_id >= 0 && game_id < kMinigameCount) ArtRegistry()[game_id] = {icon, help};
}

const MinigameArt* MinigameArtOf(int game_id) {
  if (game_id < 0 || game_id >= kMinigameCount) return nullptr;
  const MinigameArt& art = ArtRegistry()[game_id];
  return art.icon != nullptr || art.help != nullptr ? &art : nullptr;
}

const char* MinigameName(int game_id) {
  if (game_id < 0 || game_id >= kMinigameCount) return "";
  return kIcons[game_id].name;
}

void DrawMinigameIcon(cairo_t* cr, int game_id, double x, double y, double size) {
  if (game_id < 0 || game_id >= kMinigameCount) return;
  const IconRow& row = kIcons[game_id];
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / kUnit, size / kUnit);
  // The tile, with a soft top light, then the scene clipped to it.
  cairo_new_path(cr);
  RoundedRectPath(cr, 1, 1, kUnit - 2, kUnit - 2, kTileRadius);
  SetColor(cr, row.tile);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  Gradient(cr, 0, 0, kUnit, kUnit / 2, Rgba{1, 1, 1, 0.35}, Rgba{1, 1, 1, 0.0});
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const MinigameArt* own = MinigameArtOf(game_id);
  const IconArtFn art = own != nullptr && own->icon != nullptr ? own->icon : row.sketch;
  // A built game registers its own icon; a missing one is a fault, not a blank tile.
  if (art == nullptr) throw std::runtime_error("no album icon for GAMEID " + std::to_string(game_id));
  art(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  RoundedRectPath(cr, 1, 1, kUnit - 2, kUnit - 2, kTileRadius);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
