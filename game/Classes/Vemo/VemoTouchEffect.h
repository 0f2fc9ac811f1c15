// The slots of the touch effects, shared by their bookkeeping and their drawing.
#pragma once

namespace vemo_touch_effect {

constexpr int kSlotCount = 10;
constexpr int kFrameCount = 4;
constexpr int kFramePixels = 40;          // one frame of the effect strip is 40 x 40
constexpr double kPeriodPerDuration = 1.5;  // an effect runs for 1.5 times its duration
constexpr int kEffectImageIds[] = {11, 12};  // by kind; every effect is added with kind 0

struct Slot {
  bool inUse = false;
  int kind = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  double scaleX = 0.0;
  double scaleY = 0.0;
  int frameCount = 0;
  double startTime = 0.0;
  double period = 0.0;
  double endTime = 0.0;
};

extern Slot g_slots[kSlotCount];

}  // namespace vemo_touch_effect
