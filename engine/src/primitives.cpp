/*
 * Draws lines and outlines at once in the current draw colour, and hands filled rectangles, with a
 * colour of their own, to the quad batch. The shader program is fetched on first use and again
 * after Free.
 */
#include "engine/primitives.h"

#include "engine/gl.h"
#include "engine/gl_state.h"
#include "engine/quad_batch.h"
#include "engine/shader.h"

namespace engine::primitives {
namespace {
Color4F g_draw_color{1.0f, 1.0f, 1.0f, 1.0f};
GLProgram* g_program = nullptr;

void Draw(GLenum mode, const GLfloat* vertices, int count, const Color4F& color) {
  if (g_program == nullptr) Init();
  // Without a working program nothing is drawn, and the batch is left alone.
  if (g_program == nullptr || !g_program->valid()) return;
  quads::Flush();  // the quads drawn before lie under it
  // Room for four vertices: count must not exceed that.
  GLfloat colors[4 * 4];
  for (int i = 0; i < count; ++i) {
    colors[i * 4 + 0] = color.r;
    colors[i * 4 + 1] = color.g;
    colors[i * 4 + 2] = color.b;
    colors[i * 4 + 3] = color.a;
  }
  g_program->use();
  g_program->setUniformsForBuiltins();
  glstate::EnableVertexAttribs(glstate::kFlagPosition | glstate::kFlagColor);
  glstate::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glVertexAttribPointer(kVertexAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, vertices);
  glVertexAttribPointer(kVertexAttribColor, 4, GL_FLOAT, GL_FALSE, 0, colors);
  glDrawArrays(mode, 0, count);
}
}  // namespace

void Init() { g_program = ShaderCache::shared()->programForKey(ShaderCache::kPositionColor); }

void Free() { g_program = nullptr; }

void SetDrawColor4F(float r, float g, float b, float a) { g_draw_color = {r, g, b, a}; }

// Kept with the frame's quads: an opaque fill hides what lies below, and a card drawn over a
// fill hides the fill.
void DrawSolidRect(Vec2 o, Vec2 d, Color4F color) {
  if (g_program == nullptr) Init();
  // d is the opposite corner, not a size: (10, 10) and (30, 20) fill 20 by 10. The corners go in
  // strip order, bottom pair first when d lies above o.
  quads::AddSolid({o.x, o.y, d.x, o.y, o.x, d.y, d.x, d.y}, color);
}

void DrawRect(Vec2 o, Vec2 d) {
  // Goes round the edge, unlike the order above, which as a line loop would cross the middle.
  const GLfloat vertices[] = {o.x, o.y, d.x, o.y, d.x, d.y, o.x, d.y};
  Draw(GL_LINE_LOOP, vertices, 4, g_draw_color);
}

void DrawLine(Vec2 from, Vec2 to) {
  const GLfloat vertices[] = {from.x, from.y, to.x, to.y};
  Draw(GL_LINES, vertices, 2, g_draw_color);
}

}  // namespace engine::primitives
