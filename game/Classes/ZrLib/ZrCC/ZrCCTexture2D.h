// One picture of the game as a GL texture, drawn as a single textured quad through the
// engine's quad list (engine/quad_batch.h), which goes to GL ES 2 at the end of the frame's
// draw. The texture remembers the file it came from (its key in the texture registry) and the
// colour of its four corners, which the shader multiplies into the picture: an alpha
// below 1 fades it, red, green and blue tint it.
//
// All positions are the engine's: design points, origin at the bottom left, y upward. Source
// rectangles are in the picture's design points (its pixels in the 1x package) with y counted
// from the picture's top row, so they are the same for the 1x and the 2x picture.
#pragma once

#include "ZrLib/ZrCommon/ZrString.h"
#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"
#include "engine/texture.h"

class ZrCCTexture2D : public engine::Texture2D {
 public:
  static constexpr int kCornerCount = 4;
  static constexpr int kColorComponents = 4;  // red, green, blue, alpha

  ZrCCTexture2D();
  ~ZrCCTexture2D() override;

  // The picture's size in design points (its pixels in the 1x package, half of them in the 2x
  // one); 0 x 0 for an entry whose file could not be loaded.
  unsigned int Width() const { return pointsWide(); }
  unsigned int Height() const { return pointsHigh(); }
  ZrTemplateSize2D<float> Size() const;
  // Whether a picture was uploaded (a missing or broken file leaves an entry that draws nothing).
  bool Loaded() const { return name() != 0; }

  // The file name is the registry key; comparison is exact, byte for byte.
  const ZrString& FileName() const { return fileName_; }
  void FileName_Set(const char* name) { fileName_.Set(name); }
  bool Equal(const char* name) const;
  bool Equal(const ZrCCTexture2D* other) const;

  // The four corners always share one colour.
  void Set_AlphaColor(float a);
  void Set_RGBColor(float r, float g, float b);
  float AlphaColor() const { return vertexColors_[0][3]; }

  // true: linear filtering (smooth when scaled); false: nearest (crisp pixel art).
  void Attribute_AntiAlias_Set(bool on);

  // The core draw: source rectangle (sx, sy, sw, sh) of the picture into the destination
  // rectangle (x, y, w, h), upright, optionally mirrored left-right (flipX) and top-bottom
  // (flipY), at depth z. One quad of the frame's quad list.
  void Draw(float x, float y, float w, float h, float sx, float sy, float sw, float sh, bool flipX,
            bool flipY, float z = 0.0f);
  void Draw(float x, float y, float w, float h, float sx, float sy, float sw, float sh);
  // The whole picture stretched into (x, y, w, h).
  void Draw(float x, float y, float w, float h);
  void Draw(float x, float y, float w, float h, bool flipX, bool flipY);

  // The whole picture at its pixel size (or scaled), lower-left corner at (x, y).
  void DrawAtPosition(float x, float y);
  void DrawAtPosition(float x, float y, bool flipX, bool flipY);
  void DrawAtPosition(float x, float y, float scale);

  void DrawInRect(const ZrTemplateRect<float>& dst);
  void DrawInRect(const ZrTemplateRect<float>& dst, bool flipX, bool flipY);
  void DrawInRect(const ZrTemplateRect<float>& dst, const ZrTemplateRect<float>& src);
  void DrawInRect(const ZrTemplateRect<float>& dst, const ZrTemplateRect<float>& src, bool flipX,
                  bool flipY);
  void DrawInRect(const ZrTemplateRect<int>& dst);
  void DrawInRect(const ZrTemplatePoint2D<float>& point, const ZrTemplateSize2D<float>& size);
  void DrawInRect(const ZrTemplatePoint2D<int>& point, const ZrTemplateSize2D<int>& size);

 private:
  ZrString fileName_;
  float vertexColors_[kCornerCount][kColorComponents];
};
