// Rectangles in screen coordinates, hit tests and small math.
#pragma once

// x, y, width and height in screen points (origin top left); covers x <= px < x + width and
// y <= py < y + height.
struct VemoRect {
  int x;
  int y;
  int width;
  int height;
};

void VemoRect_Set(VemoRect* rect, int x, int y, int width, int height);

int VemoMath_Abs(int a);
double VemoMath_Abs_d(double a);
bool VemoMath_TouchCheckSuccess(int x, int y, int width, int height, int px, int py);
bool VemoMath_TouchCheckSuccessP(const VemoRect* rect, const int point[2]);
// Whether two rectangles overlap; rectangles that only touch along an edge do not.
bool VemoMath_CheckRectCrash(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

// A uniform integer from low to high, both included, from the game's one generator.
int VemoRandom_GetRandom(int low, int high);
// One of the 101 values 0 to 100.
int VemoRandom_GetDice100();
