// Drawing of the touch effects: each running effect shows the frame of its strip that the
// time since it started has reached, its frames sharing the effect's period evenly.
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "Vemo/VemoTouchEffect.h"

using namespace vemo_touch_effect;

namespace {

// The frame shown at `now`. The last frame is kept on the very instant the period ends (the
// slot is freed only after it) and for an effect of no duration, so no cell past the strip
// is ever drawn.
int FrameAt(const Slot& slot, double now) {
  if (slot.period <= 0.0 || slot.frameCount <= 0) return 0;
  const double reached = (now - slot.startTime) * slot.frameCount / slot.period;
  if (reached < 0.0) return 0;
  if (reached >= slot.frameCount) return slot.frameCount - 1;
  return static_cast<int>(reached);
}

}  // namespace

void VemoTouch_Ani_Draw() {
  const double now = VemoTime_GetCurrentTime();
  for (const Slot& slot : g_slots) {
    if (!slot.inUse) continue;
    const int frame = FrameAt(slot, now);
    VemoGraphic_DrawImageIDClipZoom(kEffectImageIds[slot.kind], static_cast<float>(slot.left),
                                    static_cast<float>(slot.top),
                                    static_cast<float>(frame * kFramePixels), 0.0f,
                                    static_cast<float>(kFramePixels),
                                    static_cast<float>(kFramePixels),
                                    static_cast<float>(slot.scaleX), static_cast<float>(slot.scaleY));
  }
}
