#include "engine/draw_warm_up.h"

#include <vector>

#include "engine/gl.h"
#include "engine/gl_state.h"
#include "engine/image.h"
#include "engine/matrix.h"
#include "engine/primitives.h"
#include "engine/quad_batch.h"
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
constexpr std::uint8_t kOpaqueByte = 0xFF;
constexpr std::uint8_t kSeeThroughAlpha = 0x80;  // a picture with see-through texels
constexpr GLfloat kFaded = 0.5f;  // so blending does real work, as a faded picture's does

// A unit square through the quad list: once white (the texture alone; opaque, drawn with
// blending off, for an opaque picture), then faded over it (blended, with the vertex colours).
void AddQuads(GLProgram* program, const Texture2D& texture) {
  quads::Corners quad;
  quad.positions = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  quad.tex_coords = {0, 1, 1, 1, 0, 0, 1, 0};
  for (GLfloat alpha : {1.0f, kFaded}) {
    for (int corner = 0; corner < quads::kCorners; ++corner)
      for (int c = 0; c < quads::kColorComponents; ++c)
        quad.colors[corner * quads::kColorComponents + c] = c + 1 == quads::kColorComponents ? alpha : 1.0f;
    quads::Add(texture, program, quad);
  }
}

}  // namespace

void WarmUpDrawing() {
  GLProgram* textured = ShaderCache::shared()->programForKey(ShaderCache::kPositionTextureColor);
  if (textured == nullptr || !textured->valid()) return;
  quads::Flush();
  // A unit square in the lower left corner: a few pixels, cleared again below.
  matrix::SetProjection(matrix::Ortho(0.0f, 64.0f, 0.0f, 64.0f, -1.0f, 1.0f));
  matrix::LoadModelViewIdentity();
  for (const Shape& shape : kTextureShapes) {
    for (bool seeThrough : {false, true}) {
      Image image;
      std::vector<std::uint8_t> pixels(static_cast<std::size_t>(shape.width) * shape.height * 4, kOpaqueByte);
      if (seeThrough) pixels[3] = kSeeThroughAlpha;
      image.initWithRawRGBA(shape.width, shape.height, std::move(pixels));
      Texture2D* texture = new Texture2D();
      if (texture->initWithImage(image)) {
        for (bool clipped : {false, true}) {
          if (clipped)
            glstate::SetScissor(0, 0, 1, 1);
          else
            glstate::DisableScissor();
          // Each change of filtering draws the quads kept with the one before.
          texture->setAntiAliasTexParameters();
          AddQuads(textured, *texture);
          texture->setAliasTexParameters();
          AddQuads(textured, *texture);
        }
      }
      quads::Flush();
      glstate::DisableScissor();
      glstate::BindTexture2D(0);
      texture->release();
    }
  }
  primitives::DrawSolidRect({0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.5f});
  primitives::DrawRect({0.0f, 0.0f}, {1.0f, 1.0f});
  primitives::DrawLine({0.0f, 0.0f}, {1.0f, 1.0f});
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
}

}  // namespace engine
