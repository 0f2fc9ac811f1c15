// The icon a phone shows for the web page on its home screen, at the two sizes launchers ask
// for. The backdrop fills the whole square (launchers cut their own shape out of it); the
// picture stays inside the middle circle that every launcher's shape keeps.
#include <cmath>

#include "art/props.h"
#include "art/screen.h"
#include "art/shapes.h"
#include "assetgen.h"
#include "style.h"

namespace assetgen {
namespace {

namespace pal = palette;

constexpr int kIconSizes[] = {192, 512};  // pixels, square
// Launchers keep at least the circle of this fraction of the side around the middle.
constexpr double kSafeDiameter = 0.8;

// Drawn on a 100-unit square, scaled to the icon's size.
constexpr double kUnits = 100.0;

void Icon(cairo_t* cr, int size) {
  cairo_save(cr);
  cairo_scale(cr, size / kUnits, size / kUnits);
  Backdrop(cr, pal::kSky, pal::kBlue, kUnits / 2, kUnits * 0.62, 0.0);
  const double safe_r = kUnits * kSafeDiameter / 2;
  // A burst behind the number, then the number of minigames, then a tap mark.
  Star(cr, kUnits / 2, kUnits / 2, safe_r * 0.92, pal::kYellow, 1.2);
  OutlinedText(cr, "55", kUnits / 2 - safe_r * 0.62, kUnits / 2 - safe_r * 0.5, safe_r * 1.24,
               safe_r * 0.72, 30, pal::kRed, 1.6);
  OutlinedText(cr, "MINIGAMES", kUnits / 2 - safe_r * 0.8, kUnits / 2 + safe_r * 0.22,
               safe_r * 1.6, safe_r * 0.3, 10, pal::kWhite, 0.9);
  Sparkle(cr, kUnits / 2 + safe_r * 0.62, kUnits / 2 - safe_r * 0.6, safe_r * 0.16, pal::kWhite);
  cairo_restore(cr);
}

void AddWebIcons(Catalogue& c) {
  for (int size : kIconSizes) {
    c.Picture("web_icon_" + std::to_string(size) + ".png", size, size,
              [size](cairo_t* cr, int, int) { Icon(cr, size); });
  }
}

const GroupRegistrar kGroup("web_icon", &AddWebIcons);

}  // namespace
}  // namespace assetgen
