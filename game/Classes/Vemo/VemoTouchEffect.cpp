/*
 * Runs the touch effects in a fixed array of slots without allocating. Add claims the first free
 * slot and Process frees those whose end time has passed, so Process must be called regularly or
 * the slots fill up and further effects are dropped.
 */
#include "Vemo/VemoTouchEffect.h"

#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"

namespace vemo_touch_effect {
Slot g_slots[kSlotCount];
}  // namespace vemo_touch_effect

using namespace vemo_touch_effect;

void VemoTouch_Ani_Initialize() {
  for (Slot& slot : g_slots) slot = Slot{};
}

void VemoTouch_Ani_Add(int x, int y, int width, int height, double duration) {
  for (Slot& slot : g_slots) {
    if (slot.inUse) continue;
    slot.inUse = true;
    slot.kind = 0;
    // x and y are the effect's centre: at x 100, a width of 80 gives left 60 and a scale of 2.
    slot.left = x - width / 2;
    slot.top = y - height / 2;
    slot.width = width;
    slot.height = height;
    slot.scaleX = width / static_cast<double>(kFramePixels);
    slot.scaleY = height / static_cast<double>(kFramePixels);
    slot.frameCount = kFrameCount;
    slot.startTime = VemoTime_GetCurrentTime();
    // A duration of 2 gives a period of 3.
    slot.period = duration * kPeriodPerDuration;
    slot.endTime = slot.startTime + slot.period;
    return;
  }
}

void VemoTouch_Ani_Process() {
  const double now = VemoTime_GetCurrentTime();
  for (Slot& slot : g_slots)
    if (slot.inUse && now > slot.endTime) slot.inUse = false;
}

int VemoTouch_Ani_ActiveCount() {
  int count = 0;
  for (const Slot& slot : g_slots) count += slot.inUse ? 1 : 0;
  return count;
}
