/*
 * Holds one touch record that the event functions write and the getters and hit test read. Begin
 * overwrites everything from the previous touch; moves and ends are ignored before a touch begins
 * and after it has ended. Points are converted to screen coordinates on entry, and the record
 * stays readable after the end until the next Begin.
 */
#include "Vemo/VemoTouch.h"

#include "Vemo/VemoTime.h"
#include "engine/director.h"

namespace {

struct TouchState {
  int state = VEMOTOUCH_STATE_NONE;
  int action = 0;
  int touchPoint[2] = {0, 0};
  int lastPoint[2] = {0, 0};
  int currentPoint[2] = {0, 0};
  int endPoint[2] = {0, 0};
  double touchTime = 0.0;
};
TouchState g_touch;

// Engine point (origin bottom left) to a whole screen point (origin top left).
void ScreenPoint(ZrTemplatePoint2D<float> p, int out[2]) {
  // In a window 320 high, an engine y of 300 becomes 20. The casts drop the fraction.
  const float height = engine::Director::shared()->getWinSize().height;
  out[0] = static_cast<int>(p.x);
  out[1] = static_cast<int>(height - p.y);
}

void Copy(const int from[2], int to[2]) {
  to[0] = from[0];
  to[1] = from[1];
}

}  // namespace

// Only the phase is reset; points, action and time keep their old values, so check the state
// before relying on them.
void VemoTouch_Initalize() { g_touch.state = VEMOTOUCH_STATE_NONE; }

void VemoTouch_Begin(ZrTemplatePoint2D<float> p) {
  int point[2];
  ScreenPoint(p, point);
  g_touch.touchTime = VemoTime_GetCurrentTime();
  g_touch.state = VEMOTOUCH_STATE_BEGAN;
  g_touch.action = VEMOTOUCH_ACTION_TAP;
  // All four points start equal, so no getter can return a point of an earlier touch.
  Copy(point, g_touch.touchPoint);
  Copy(point, g_touch.lastPoint);
  Copy(point, g_touch.currentPoint);
  Copy(point, g_touch.endPoint);
}

void VemoTouch_Moved(ZrTemplatePoint2D<float> p) {
  if (g_touch.state == VEMOTOUCH_STATE_NONE || g_touch.state == VEMOTOUCH_STATE_ENDED) return;
  int point[2];
  ScreenPoint(p, point);
  g_touch.state = VEMOTOUCH_STATE_MOVING;
  g_touch.action = VEMOTOUCH_ACTION_DRAG;
  // The old current point must be saved before it is overwritten; the difference between the two
  // is this move's step.
  Copy(g_touch.currentPoint, g_touch.lastPoint);
  Copy(point, g_touch.currentPoint);
}

void VemoTouch_Ended(ZrTemplatePoint2D<float> p) {
  if (g_touch.state == VEMOTOUCH_STATE_NONE || g_touch.state == VEMOTOUCH_STATE_ENDED) return;
  int point[2];
  ScreenPoint(p, point);
  // This must read the state before the next line replaces it: a touch still in its began phase
  // has not moved and counts as a tap.
  g_touch.action = g_touch.state == VEMOTOUCH_STATE_BEGAN ? VEMOTOUCH_ACTION_TAP : VEMOTOUCH_ACTION_DRAG;
  g_touch.state = VEMOTOUCH_STATE_ENDED;
  Copy(g_touch.currentPoint, g_touch.lastPoint);
  Copy(point, g_touch.currentPoint);
  Copy(point, g_touch.endPoint);
}

void VemoTouch_Canceled(ZrTemplatePoint2D<float> p) {
  int point[2];
  ScreenPoint(p, point);
  g_touch.state = VEMOTOUCH_STATE_CANCELLED;
  Copy(g_touch.currentPoint, g_touch.lastPoint);
  Copy(point, g_touch.currentPoint);
  Copy(point, g_touch.endPoint);
}

int VemoTouch_GetState() { return g_touch.state; }
int VemoTouch_GetAction() { return g_touch.action; }

// The caller owns the array and gets it back for direct use in an expression. It is a copy, so
// later events do not change it.
int* VemoTouch_GetTouchPoint(int out[2]) {
  Copy(g_touch.touchPoint, out);
  return out;
}

int* VemoTouch_GetLastPoint(int out[2]) {
  Copy(g_touch.lastPoint, out);
  return out;
}

int* VemoTouch_GetCurrentPoint(int out[2]) {
  Copy(g_touch.currentPoint, out);
  return out;
}

int* VemoTouch_GetEndPoint(int out[2]) {
  Copy(g_touch.endPoint, out);
  return out;
}

double VemoTouch_GetTouchTime() { return g_touch.touchTime; }

// The state is not consulted, so the same answer comes back after the touch has ended; a caller
// wanting one response per touch must check the phase itself.
int VemoTouch_CheckTouch(int count, const VemoRect* rects) {
  for (int i = 0; i < count; ++i)
    if (VemoMath_TouchCheckSuccessP(&rects[i], g_touch.touchPoint)) return i;
  return -1;
}
