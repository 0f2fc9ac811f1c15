/*
 * Keeps the game clock and the menu cursor as two independent pieces of file-wide state. Time is
 * read from the registered layer at each call, so an interval is meaningful only if both readings
 * came from the same layer.
 */
#include "Vemo/VemoTime.h"

#include <algorithm>

#include "ZrLib/ZrCC/ZrCCLayer.h"

namespace {

ZrCCLayer* g_clockLayer = nullptr;
double g_lastTime = 0.0;

struct Cursor {
  int minimum = 0;
  int maximum = 0;
  int value = 0;
  bool wrap = false;
};
Cursor g_cursor;

}  // namespace

void VemoTime_CurrentLayer(ZrCCLayer* layer) { g_clockLayer = layer; }

void VemoTime_ForgetLayer(ZrCCLayer* layer) {
  // A layer that leaves after another has registered must not stop the new clock.
  if (g_clockLayer == layer) g_clockLayer = nullptr;
}

double VemoTime_GetCurrentTime() {
  return g_clockLayer != nullptr ? static_cast<double>(g_clockLayer->AccumulatedTime()) : 0.0;
}

double VemoTime_GetInterval(double since) { return VemoTime_GetCurrentTime() - since; }

double VemoTime_LASTTIME_Update() {
  g_lastTime = VemoTime_GetCurrentTime();
  return g_lastTime;
}

double VemoTime_LASTTIME_GetInterval() { return VemoTime_GetCurrentTime() - g_lastTime; }

void VemoCursor_Set(int minimum, int maximum, int value, bool wrap) { g_cursor = {minimum, maximum, value, wrap}; }

void VemoCursor_Move(int delta) {
  g_cursor.value += delta;
  // In a range of 0 to 4, moving 3 on from 3 gives 6, which becomes 0 with wrap and 4 without.
  if (g_cursor.wrap) {
    // Past an end the cursor jumps to the other end; it does not count around.
    if (g_cursor.value < g_cursor.minimum) g_cursor.value = g_cursor.maximum;
    if (g_cursor.value > g_cursor.maximum) g_cursor.value = g_cursor.minimum;
  } else {
    // std::clamp requires minimum not to exceed maximum.
    g_cursor.value = std::clamp(g_cursor.value, g_cursor.minimum, g_cursor.maximum);
  }
}

int VemoCursor_Get() { return g_cursor.value; }
