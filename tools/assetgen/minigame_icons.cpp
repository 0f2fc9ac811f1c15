// The minigame icons. Each is drawn in a 64 × 64 unit square (scaled to the slot) over a
// tile of the colour of its scene; the objects on it are the game's own props, drawn by the
// icon its group file registers (minigame_art.h).
#include "minigame_icons.h"

#include <stdexcept>
#include <string>

#include "minigame_art.h"
#include "style.h"

namespace assetgen {

namespace {

constexpr double kUnit = 64.0;        // icon design square
constexpr double kTileRadius = 10.0;  // in units

namespace pal = palette;

// Tile colours of the scenes.
constexpr Rgba kGrass{0.55, 0.82, 0.42, 1.0};
constexpr Rgba kNight{0.16, 0.18, 0.38, 1.0};
constexpr Rgba kRoad{0.45, 0.45, 0.50, 1.0};
constexpr Rgba kWood{0.80, 0.60, 0.38, 1.0};
constexpr Rgba kSea{0.30, 0.60, 0.90, 1.0};

struct IconRow {
  const char* name;
  Rgba tile;
};

// GAMEID order.
const IconRow kIcons[kMinigameCount] = {
    {"Duck hunting", pal::kSky},
    {"Drive nail", kWood},
    {"Homerun", kGrass},
    {"Samurai", Rgba{0.95, 0.55, 0.35, 1.0}},
    {"Calc", pal::kPaper},
    {"Archer", kGrass},
    {"Runaway knight", Rgba{0.45, 0.40, 0.65, 1.0}},
    {"Racing", kRoad},
    {"Jump", pal::kSky},
    {"Guard", Rgba{0.85, 0.75, 0.55, 1.0}},
    {"Wolf", kGrass},
    {"Jump rope", pal::kYellow},
    {"Catch stick", pal::kSky},
    {"Big foot", pal::kSky},
    {"Coin", pal::kPurple},
    {"Hamburger", pal::kPaper},
    {"Daruma", Rgba{0.98, 0.88, 0.70, 1.0}},
    {"Dice", pal::kGreen},
    {"Ufo", kNight},
    {"Mole", kGrass},
    {"Water", pal::kPaper},
    {"Sniper", Rgba{0.75, 0.85, 0.75, 1.0}},
    {"Bomb", pal::kSky},
    {"Parking", kRoad},
    {"Bacteria", pal::kPink},
    {"Bank", pal::kSky},
    {"Fish", pal::kSky},
    {"Golf", kGrass},
    {"Carrot", kWood},
    {"Witch", pal::kSky},
    {"Kiss", Rgba{1.0, 0.80, 0.86, 1.0}},
    {"Bubble wrap", pal::kTeal},
    {"Trash can", pal::kPaper},
    {"Sign", pal::kYellow},
    {"Supply", kSea},
    {"Ladder", pal::kPurple},
    {"Balloon", pal::kSky},
    {"Coin count", pal::kTeal},
    {"Boxing", pal::kYellow},
    {"Roof", pal::kSky},
    {"Earth", kNight},
    {"Shape", pal::kDarkGrey},
    {"Swordman", pal::kSky},
    {"Sandbag", pal::kGreen},
    {"Census", kGrass},
    {"Space war", kNight},
    {"Submarine", kSea},
    {"Flag", pal::kYellow},
    {"Fork", pal::kOrange},
    {"Scissor", pal::kBlue},
    {"Same card", pal::kGreen},
    {"Robot factory", pal::kSky},
    {"Jigsaw", pal::kPurple},
    {"Rabbit", kGrass},
    {"Flyman", pal::kYellow},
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
  // Every game registers its own icon; a missing one is a fault, not a blank tile.
  if (own == nullptr || own->icon == nullptr) {
    throw std::runtime_error("no album icon for GAMEID " + std::to_string(game_id));
  }
  own->icon(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  RoundedRectPath(cr, 1, 1, kUnit - 2, kUnit - 2, kTileRadius);
  cairo_set_line_width(cr, 2.0);
  SetColor(cr, pal::kInk);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
