/*
 * Absolute values, hit and overlap tests on integer rectangles, and random draws that all pass
 * through ZrRandom.
 */
#include "Vemo/VemoMath.h"

#include <climits>

#include "ZrLib/ZrCommon/ZrRandom.h"
#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"

namespace {
constexpr int kDiceFaces = 100;
}  // namespace

void VemoRect_Set(VemoRect* rect, int x, int y, int width, int height) { *rect = {x, y, width, height}; }

int VemoMath_Abs(int a) {
  // Negating it would overflow, so this one input comes back negative.
  if (a == INT_MIN) return a;  // has no positive counterpart
  return a < 0 ? -a : a;
}

double VemoMath_Abs_d(double a) { return a < 0.0 ? -a : a; }

bool VemoMath_TouchCheckSuccess(int x, int y, int width, int height, int px, int py) {
  // In 64 bits so a rectangle near the int range cannot overflow its far edge.
  const long long right = static_cast<long long>(x) + width;
  const long long bottom = static_cast<long long>(y) + height;
  // The far edges are excluded: x 10 with width 5 covers 10 to 14. A width or height of 0 or less
  // covers nothing.
  return x <= px && px < right && y <= py && py < bottom;
}

bool VemoMath_TouchCheckSuccessP(const VemoRect* rect, const int point[2]) {
  return VemoMath_TouchCheckSuccess(rect->x, rect->y, rect->width, rect->height, point[0], point[1]);
}

bool VemoMath_CheckRectCrash(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return ZrTemplateRect<int>(x1, y1, w1, h1).Intersect(ZrTemplateRect<int>(x2, y2, w2, h2));
}

int VemoRandom_GetRandom(int low, int high) { return ZrRandom::GetWithRange(low, high); }

// Since 100 is included, a test such as "below 30" succeeds for 30 values of 101.
int VemoRandom_GetDice100() { return VemoRandom_GetRandom(0, kDiceFaces); }
