/*
 * Converts between design units and frame pixels with one scale per axis, computed from the stored
 * sizes on each call. Setting the frame size only stores it, so applyViewport must run afterwards
 * for GL to see the change.
 */
#include "engine/gl_view.h"

#include <cmath>

#include "engine/gl.h"
#include "engine/gl_state.h"

namespace engine {

GLView* GLView::shared() {
  static GLView* view = new GLView();  // lives as long as the process
  return view;
}

void GLView::setFrameSize(float width, float height) { frame_ = {width, height}; }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  design_ = {width, height};
  policy_ = policy;
}

// An unset or negative design width gives scale 1, which avoids dividing by zero.
float GLView::getScaleX() const { return design_.width > 0 ? frame_.width / design_.width : 1.0f; }
float GLView::getScaleY() const { return design_.height > 0 ? frame_.height / design_.height : 1.0f; }

void GLView::applyViewport() const {
  // Exact fit: the design area covers the whole frame, stretched on each axis on its own.
  glstate::SetViewport(0, 0, static_cast<GLsizei>(frame_.width), static_cast<GLsizei>(frame_.height));
}

void GLView::setScissorInPoints(float x, float y, float w, float h) const {
  const float sx = getScaleX();
  const float sy = getScaleY();
  // Adding 0.5 before floor rounds to the nearest pixel: 3 points at scale 1.5 give 4.5, hence
  // pixel 5.
  glstate::SetScissor(static_cast<GLint>(std::floor(x * sx + 0.5f)), static_cast<GLint>(std::floor(y * sy + 0.5f)),
                      static_cast<GLsizei>(std::floor(w * sx + 0.5f)),
                      static_cast<GLsizei>(std::floor(h * sy + 0.5f)));
}

Vec2 GLView::pointFromFramePixel(float px, float py) const {
  // Flips y from top-down to bottom-up before scaling: frame height 600, scale 2 and py 100 give
  // 250.
  return {px / getScaleX(), (frame_.height - py) / getScaleY()};
}

}  // namespace engine
