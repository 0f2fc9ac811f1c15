#include "ZrLib/ZrCC/ZrCCTexture2D.h"

#include <cstring>
#include <utility>

#include "engine/quad_batch.h"
#include "engine/shader.h"

namespace {

constexpr float kOpaque = 1.0f;

}  // namespace

ZrCCTexture2D::ZrCCTexture2D() {
  for (auto& corner : vertexColors_)
    for (float& component : corner) component = kOpaque;
}

ZrCCTexture2D::~ZrCCTexture2D() = default;

ZrTemplateSize2D<float> ZrCCTexture2D::Size() const {
  return ZrTemplateSize2D<float>(static_cast<float>(Width()), static_cast<float>(Height()));
}

bool ZrCCTexture2D::Equal(const char* name) const {
  return name != nullptr && std::strcmp(fileName_.CString(), name) == 0;
}

bool ZrCCTexture2D::Equal(const ZrCCTexture2D* other) const {
  return other != nullptr && Equal(other->fileName_.CString());
}

void ZrCCTexture2D::Set_AlphaColor(float a) {
  for (auto& corner : vertexColors_) corner[3] = a;
}

void ZrCCTexture2D::Set_RGBColor(float r, float g, float b) {
  for (auto& corner : vertexColors_) {
    corner[0] = r;
    corner[1] = g;
    corner[2] = b;
  }
}

void ZrCCTexture2D::Attribute_AntiAlias_Set(bool on) {
  if (on)
    setAntiAliasTexParameters();
  else
    setAliasTexParameters();
}

void ZrCCTexture2D::Draw(float x, float y, float w, float h, float sx, float sy, float sw, float sh,
                         bool flipX, bool flipY, float z) {
  // An entry made from a missing or broken file has no picture to show.
  if (!Loaded() || Width() == 0 || Height() == 0) return;
  engine::GLProgram* program =
      engine::ShaderCache::shared()->programForKey(engine::ShaderCache::kPositionTextureColor);
  if (program == nullptr || !program->valid()) return;

  // Source rectangles are in design points: the picture's pixels over its density.
  const float width = static_cast<float>(pixelsWide()) / static_cast<float>(pixelsPerPoint());
  const float height = static_cast<float>(pixelsHigh()) / static_cast<float>(pixelsPerPoint());
  // t grows downward through the picture: t0 is the source rectangle's top row.
  const float s0 = sx / width * maxS();
  const float t0 = sy / height * maxT();
  const float s1 = s0 + sw / width * maxS();
  const float t1 = t0 + sh / height * maxT();

  float left = x;
  float right = x + w;
  float bottom = y;
  float top = y + h;
  if (flipX) std::swap(left, right);
  if (flipY) std::swap(bottom, top);

  // Triangle-strip order: lower left, lower right, upper left, upper right. The source's top
  // row lies along the upper edge, so the picture stands upright.
  engine::quads::Corners quad;
  quad.positions = {left, bottom, z, right, bottom, z, left, top, z, right, top, z};
  quad.tex_coords = {s0, t1, s1, t1, s0, t0, s1, t0};
  for (int corner = 0; corner < kCornerCount; ++corner)
    for (int c = 0; c < kColorComponents; ++c) quad.colors[corner * kColorComponents + c] = vertexColors_[corner][c];

  setShaderProgram(program);
  // Kept in the frame's quad list, drawn (or dropped when a later opaque picture hides it) at
  // the end of the frame's draw or before the next other kind of draw.
  engine::quads::Add(*this, program, quad);
}

void ZrCCTexture2D::Draw(float x, float y, float w, float h, float sx, float sy, float sw, float sh) {
  Draw(x, y, w, h, sx, sy, sw, sh, false, false);
}

void ZrCCTexture2D::Draw(float x, float y, float w, float h) {
  Draw(x, y, w, h, false, false);
}

void ZrCCTexture2D::Draw(float x, float y, float w, float h, bool flipX, bool flipY) {
  Draw(x, y, w, h, 0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height()), flipX,
       flipY);
}

void ZrCCTexture2D::DrawAtPosition(float x, float y) { DrawAtPosition(x, y, false, false); }

void ZrCCTexture2D::DrawAtPosition(float x, float y, bool flipX, bool flipY) {
  Draw(x, y, static_cast<float>(Width()), static_cast<float>(Height()), flipX, flipY);
}

void ZrCCTexture2D::DrawAtPosition(float x, float y, float scale) {
  Draw(x, y, static_cast<float>(Width()) * scale, static_cast<float>(Height()) * scale);
}

void ZrCCTexture2D::DrawInRect(const ZrTemplateRect<float>& dst) { DrawInRect(dst, false, false); }

void ZrCCTexture2D::DrawInRect(const ZrTemplateRect<float>& dst, bool flipX, bool flipY) {
  Draw(dst.x, dst.y, dst.width, dst.height, flipX, flipY);
}

void ZrCCTexture2D::DrawInRect(const ZrTemplateRect<float>& dst, const ZrTemplateRect<float>& src) {
  DrawInRect(dst, src, false, false);
}

void ZrCCTexture2D::DrawInRect(const ZrTemplateRect<float>& dst, const ZrTemplateRect<float>& src,
                               bool flipX, bool flipY) {
  Draw(dst.x, dst.y, dst.width, dst.height, src.x, src.y, src.width, src.height, flipX, flipY);
}

void ZrCCTexture2D::DrawInRect(const ZrTemplateRect<int>& dst) {
  Draw(static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.width),
       static_cast<float>(dst.height));
}

void ZrCCTexture2D::DrawInRect(const ZrTemplatePoint2D<float>& point,
                               const ZrTemplateSize2D<float>& size) {
  Draw(point.x, point.y, size.width, size.height);
}

void ZrCCTexture2D::DrawInRect(const ZrTemplatePoint2D<int>& point, const ZrTemplateSize2D<int>& size) {
  Draw(static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(size.width),
       static_cast<float>(size.height));
}
