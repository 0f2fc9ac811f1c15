#include "engine/draw_warm_up.h"

#include <vector>

#include "engine/gl.h"
#include "engine/gl_state.h"
#include "engine/image.h"
#include "engine/matrix.h"
#include "engine/primitives.h"
#include "engine/shader.h"
#include "engine/texture.h"

namespace engine {
namespace {

struct Shape {
  int width;
  int height;
};
// Drivers pick their texture code by whether each side is a power of two.
constexpr Shape kTextureShapes[] = {{2, 2}, {3, 3}, {2, 3}, {3, 2}};
constexpr int kQuadVertices = 4;

void DrawQuad(GLProgram* program, const Texture2D& texture) {
  static const GLfloat kPositions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  static const GLfloat kTexCoords[] = {0, 1, 1, 1, 0, 0, 1, 0};
  // Half transparent, so blending does real work as a faded picture's does.
  static const GLfloat kColors[] = {1, 1, 1, 0.5f, 1, 1, 1, 0.5f, 1, 1, 1, 0.5f, 1, 1, 1, 0.5f};
  glstate::EnableVertexAttribs(glstate::kFlagPosColorTex);
  program->use();
  program->setUniformsForBuiltins();
  glstate::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glstate::BindTexture2D(texture.name());
  glVertexAttribPointer(kVertexAttribPosition, 3, GL_FLOAT, GL_FALSE, 0, kPositions);
  glVertexAttribPointer(kVertexAttribTexCoords, 2, GL_FLOAT, GL_FALSE, 0, kTexCoords);
  glVertexAttribPointer(kVertexAttribColor, 4, GL_FLOAT, GL_FALSE, 0, kColors);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, kQuadVertices);
}

}  // namespace

void WarmUpDrawing() {
  GLProgram* textured = ShaderCache::shared()->programForKey(ShaderCache::kPositionTextureColor);
  if (textured == nullptr || !textured->valid()) return;
  // A unit square in the lower left corner: a few pixels, cleared again below.
  matrix::SetProjection(matrix::Ortho(0.0f, 64.0f, 0.0f, 64.0f, -1.0f, 1.0f));
  matrix::LoadModelViewIdentity();
  for (const Shape& shape : kTextureShapes) {
    Image image;
    image.initWithRawRGBA(shape.width, shape.height,
                          std::vector<std::uint8_t>(static_cast<std::size_t>(shape.width) * shape.height * 4, 0x80));
    Texture2D* texture = new Texture2D();
    if (texture->initWithImage(image)) {
      for (bool clipped : {false, true}) {
        if (clipped) {
          glEnable(GL_SCISSOR_TEST);
          glScissor(0, 0, 1, 1);
        } else {
          glDisable(GL_SCISSOR_TEST);
        }
        texture->setAntiAliasTexParameters();
        DrawQuad(textured, *texture);
        texture->setAliasTexParameters();
        DrawQuad(textured, *texture);
      }
    }
    glDisable(GL_SCISSOR_TEST);
    glstate::BindTexture2D(0);
    texture->release();
  }
  primitives::DrawSolidRect({0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.5f});
  primitives::DrawRect({0.0f, 0.0f}, {1.0f, 1.0f});
  primitives::DrawLine({0.0f, 0.0f}, {1.0f, 1.0f});
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
}

}  // namespace engine
