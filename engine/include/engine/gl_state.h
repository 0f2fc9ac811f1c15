// A small cache of GL state, so repeated binds of the same program, texture or blend function
// cost nothing; invalidated when the GL context is re-created. It also holds the scissor box the
// game draws under, so the list of textured quads (engine/quad_batch.h) knows each quad's.
#pragma once

#include "engine/gl.h"

namespace engine::glstate {

enum VertexAttribFlags : unsigned {
  kFlagNone = 0,
  kFlagPosition = 1 << 0,
  kFlagColor = 1 << 1,
  kFlagTexCoords = 1 << 2,
  kFlagPosColorTex = kFlagPosition | kFlagColor | kFlagTexCoords,
};

void Invalidate();
void UseProgram(GLuint program);
void BindTexture2D(GLuint texture);
GLuint BoundTexture2D();
void DeleteTexture(GLuint texture);
// Also turns blending on: every drawer but the opaque quads of the quad list blends.
void BlendFunc(GLenum source, GLenum destination);
// Blending off (an opaque quad's colour is its source colour) or on again.
void SetBlending(bool on);
void EnableVertexAttribs(unsigned flags);

// A scissor box in window pixels (origin bottom left); `enabled` false: no clipping.
struct ScissorBox {
  bool enabled = false;
  GLint x = 0;
  GLint y = 0;
  GLsizei width = 0;
  GLsizei height = 0;
  bool operator==(const ScissorBox& o) const {
    return enabled == o.enabled && (!enabled || (x == o.x && y == o.y && width == o.width && height == o.height));
  }
  bool operator!=(const ScissorBox& o) const { return !(*this == o); }
};
// The viewport in window pixels, as GLView::applyViewport set it; `known` false before that.
struct ViewportBox {
  bool known = false;
  GLint x = 0;
  GLint y = 0;
  GLsizei width = 0;
  GLsizei height = 0;
};
void SetViewport(GLint x, GLint y, GLsizei width, GLsizei height);
const ViewportBox& Viewport();

// The box later draws clip to, applied to GL at once.
void SetScissor(GLint x, GLint y, GLsizei width, GLsizei height);
void DisableScissor();
const ScissorBox& Scissor();
// Only GL's box, for a moment (the quad list drawing quads recorded under other boxes); the
// box set through SetScissor stays what Scissor() returns.
void ApplyScissor(const ScissorBox& box);

}  // namespace engine::glstate
