// The GL view: the frame in pixels, the design resolution in points and how one maps onto the
// other. The game uses the exact-fit policy: the whole design area stretched over the frame.
#pragma once

#include "engine/types.h"

namespace engine {

enum class ResolutionPolicy { kExactFit };

class GLView {
 public:
  static GLView* shared();

  void setFrameSize(float width, float height);  // pixels
  Size getFrameSize() const { return frame_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return design_; }
  // Horizontal and vertical pixels per point.
  float getScaleX() const;
  float getScaleY() const;

  // Sets the GL viewport over the whole frame.
  void applyViewport() const;
  // Clips later draws to a box given in design points (origin bottom left), through
  // glstate::SetScissor; glstate::DisableScissor ends it.
  void setScissorInPoints(float x, float y, float w, float h) const;

  // A frame position in pixels (origin top left, as windows report it) in design points
  // (origin bottom left).
  Vec2 pointFromFramePixel(float px, float py) const;

 private:
  Size frame_{480.0f, 320.0f};
  Size design_{480.0f, 320.0f};
  ResolutionPolicy policy_ = ResolutionPolicy::kExactFit;
};

}  // namespace engine
