/*
 * Remembers the GL state last set and skips calls that would set it again. This holds only while
 * changes to that state go through these functions; after direct GL calls or a new context,
 * Invalidate() must run so the next calls reach GL.
 */
#include "engine/gl_state.h"

#include "engine/shader.h"

namespace engine::glstate {
namespace {
// Sentinels that match no real GL value, so the first call after Invalidate always reaches GL.
constexpr GLuint kUnknown = 0xFFFFFFFFu;
GLuint g_program = kUnknown;
GLuint g_texture = kUnknown;
GLenum g_blend_source = kUnknown;
GLenum g_blend_destination = kUnknown;
unsigned g_attribs = 0;
bool g_attribs_known = false;
enum class Known { kNo, kOff, kOn };
Known g_blending = Known::kNo;
ScissorBox g_scissor;          // what the game asked for
ScissorBox g_gl_scissor;       // what GL has
bool g_gl_scissor_known = false;
ViewportBox g_viewport;
}  // namespace

// The requested scissor and the viewport are kept, since they record what was asked for and not
// what GL is believed to have.
void Invalidate() {
  g_program = kUnknown;
  g_texture = kUnknown;
  g_blend_source = g_blend_destination = kUnknown;
  g_attribs_known = false;
  g_blending = Known::kNo;
  g_gl_scissor_known = false;
}

void UseProgram(GLuint program) {
  if (program == g_program) return;
  g_program = program;
  glUseProgram(program);
}

void BindTexture2D(GLuint texture) {
  if (texture == g_texture) return;
  g_texture = texture;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// An unknown binding reads as 0, the same as no texture.
GLuint BoundTexture2D() { return g_texture == kUnknown ? 0 : g_texture; }

void DeleteTexture(GLuint texture) {
  // GL may hand a deleted name out again; a new texture of that name would otherwise pass for
  // already bound and never be bound.
  if (texture == g_texture) g_texture = kUnknown;
  glDeleteTextures(1, &texture);
}

void BlendFunc(GLenum source, GLenum destination) {
  // Setting factors also turns blending on. SetBlending(false) leaves the factors remembered, so
  // returning to the same ones costs a single glEnable.
  SetBlending(true);
  if (source == g_blend_source && destination == g_blend_destination) return;
  g_blend_source = source;
  g_blend_destination = destination;
  glBlendFunc(source, destination);
}

void SetBlending(bool on) {
  const Known want = on ? Known::kOn : Known::kOff;
  if (g_blending == want) return;
  g_blending = want;
  if (on)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
}

void EnableVertexAttribs(unsigned flags) {
  const struct {
    unsigned flag;
    GLuint location;
  } kAttribs[] = {{kFlagPosition, kVertexAttribPosition},
                  {kFlagColor, kVertexAttribColor},
                  {kFlagTexCoords, kVertexAttribTexCoords}};
  for (const auto& a : kAttribs) {
    const bool want = (flags & a.flag) != 0;
    const bool have = (g_attribs & a.flag) != 0;
    // Going from position and colour to position and texture coordinates leaves position alone,
    // disables colour and enables texture coordinates. After Invalidate() all three are set,
    // whatever g_attribs says.
    if (g_attribs_known && want == have) continue;
    if (want)
      glEnableVertexAttribArray(a.location);
    else
      glDisableVertexAttribArray(a.location);
  }
  g_attribs = flags;
  g_attribs_known = true;
}

void ApplyScissor(const ScissorBox& box) {
  if (g_gl_scissor_known && box == g_gl_scissor) return;
  // An unknown state counts as disabled, so the test is enabled again along with the box; moving
  // an enabled box needs only glScissor.
  const bool was_enabled = g_gl_scissor_known && g_gl_scissor.enabled;
  if (box.enabled) {
    if (!was_enabled) glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  g_gl_scissor = box;
  g_gl_scissor_known = true;
}

void SetScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
  // The request is stored apart from GL's box, so a direct ApplyScissor() with another box leaves
  // Scissor() unchanged.
  g_scissor = ScissorBox{true, x, y, width, height};
  ApplyScissor(g_scissor);
}

void DisableScissor() {
  g_scissor = ScissorBox{};
  ApplyScissor(g_scissor);
}

const ScissorBox& Scissor() { return g_scissor; }

void SetViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
  // Unlike the other setters, this reaches GL on every call, so Invalidate() has nothing to reset
  // for it.
  g_viewport = ViewportBox{true, x, y, width, height};
  glViewport(x, y, width, height);
}

const ViewportBox& Viewport() { return g_viewport; }

}  // namespace engine::glstate
