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
}  // namespace

void Invalidate() {
  g_program = kUnknown;
  g_texture = kUnknown;
  g_blend_source = g_blend_destination = kUnknown;
  g_attribs_known = false;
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

GLuint BoundTexture2D() { return g_texture == kUnknown ? 0 : g_texture; }

void DeleteTexture(GLuint texture) {
  if (texture == g_texture) g_texture = kUnknown;
  glDeleteTextures(1, &texture);
}

void BlendFunc(GLenum source, GLenum destination) {
  if (source == g_blend_source && destination == g_blend_destination) return;
  g_blend_source = source;
  g_blend_destination = destination;
  glEnable(GL_BLEND);
  glBlendFunc(source, destination);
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
    if (g_attribs_known && want == have) continue;
    if (want)
      glEnableVertexAttribArray(a.location);
    else
      glDisableVertexAttribArray(a.location);
  }
  g_attribs = flags;
  g_attribs_known = true;
}

}  // namespace engine::glstate
