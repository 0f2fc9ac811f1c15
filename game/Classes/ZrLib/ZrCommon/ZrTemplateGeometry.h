// Points, sizes and rectangles the support library and the application frame pass around.
// Points and sizes serialise themselves with a version number so that an older record can
// still be read by a newer build.
#pragma once

#include <algorithm>
#include <cstdint>

#include "ZrLib/ZrCommon/ZrBinaryStream.h"
#include "ZrLib/ZrCommon/ZrBinaryStreamHandler.h"

// The first (and so far only) record layout of points and sizes: every field.
constexpr std::int32_t kZrGeometryVersion1 = 1;

template <class T>
class ZrTemplatePoint2D : public ZrBinaryStreamHandler,
                          public ZrObjectAttributeListClass<ZrTemplatePoint2D<T>> {
 public:
  static constexpr std::int32_t kVersion = kZrGeometryVersion1;
  static constexpr double kDefaultTolerance = 0.01;

  ZrTemplatePoint2D() = default;
  ZrTemplatePoint2D(T px, T py) : x(px), y(py) {}

  void Set(T px, T py) {
    x = px;
    y = py;
  }

  void WriteTo(ZrBinaryStream* stream) const override {
    stream->Write(static_cast<int>(version));
    stream->WriteBytes(&x, sizeof x);
    stream->WriteBytes(&y, sizeof y);
    stream->WriteBytes(&tolerance, sizeof tolerance);
  }

  void ReadFrom(ZrBinaryStream* stream) override {
    const std::int32_t stored = stream->ReadInt();
    // Each version reads the fields it introduced; versions below 1 never existed.
    for (std::int32_t v = std::max(stored, kZrGeometryVersion1); v <= kVersion; ++v) {
      if (v == kZrGeometryVersion1) {
        stream->ReadBytes(&x, sizeof x);
        stream->ReadBytes(&y, sizeof y);
        stream->ReadBytes(&tolerance, sizeof tolerance);
      }
    }
  }

  std::int32_t version = kVersion;
  T x = 0;
  T y = 0;
  double tolerance = kDefaultTolerance;  // travels with the point; nothing here compares with it
};

template <class T>
class ZrTemplateSize2D : public ZrBinaryStreamHandler {
 public:
  static constexpr std::int32_t kVersion = kZrGeometryVersion1;

  ZrTemplateSize2D() = default;
  ZrTemplateSize2D(T w, T h) : width(w), height(h) {}

  void Set(T w, T h) {
    width = w;
    height = h;
  }

  void WriteTo(ZrBinaryStream* stream) const override {
    stream->Write(static_cast<int>(version));
    stream->WriteBytes(&width, sizeof width);
    stream->WriteBytes(&height, sizeof height);
  }

  void ReadFrom(ZrBinaryStream* stream) override {
    const std::int32_t stored = stream->ReadInt();
    for (std::int32_t v = std::max(stored, kZrGeometryVersion1); v <= kVersion; ++v) {
      if (v == kZrGeometryVersion1) {
        stream->ReadBytes(&width, sizeof width);
        stream->ReadBytes(&height, sizeof height);
      }
    }
  }

  std::int32_t version = kVersion;
  T width = 0;
  T height = 0;
};

// A rectangle covering x <= px < x + width and y <= py < y + height.
template <class T>
class ZrTemplateRect {
 public:
  ZrTemplateRect() = default;
  ZrTemplateRect(T px, T py, T w, T h) : x(px), y(py), width(w), height(h) {}
  ZrTemplateRect(const ZrTemplatePoint2D<T>& origin, const ZrTemplateSize2D<T>& size)
      : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
  virtual ~ZrTemplateRect() = default;
  ZrTemplateRect(const ZrTemplateRect&) = default;
  ZrTemplateRect& operator=(const ZrTemplateRect&) = default;

  void Set(T px, T py, T w, T h) {
    x = px;
    y = py;
    width = w;
    height = h;
  }

  // Left and top edges belong to the rectangle, right and bottom edges do not.
  bool Include(const ZrTemplatePoint2D<T>& p) const {
    return x <= p.x && p.x < x + width && y <= p.y && p.y < y + height;
  }

  // Overlap on both axes; rectangles that only touch along an edge do not intersect.
  bool Intersect(const ZrTemplateRect& other) const {
    return SpansOverlap(x, width, other.x, other.width) &&
           SpansOverlap(y, height, other.y, other.height);
  }

  T x = 0;
  T y = 0;
  T width = 0;
  T height = 0;

 private:
  // Spans starting at a (this) and b (other); spans that start together overlap as soon as
  // either has extent, so a zero-width strip on a wider rectangle's left edge counts.
  static bool SpansOverlap(T a, T aExtent, T b, T bExtent) {
    if (a > b) return b + bExtent > a;
    if (a < b) return a + aExtent > b;
    return aExtent > 0 || bExtent > 0;
  }
};
