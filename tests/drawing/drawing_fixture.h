// Shared pieces of the drawing tests: a fixture that starts every test on a fresh black frame
// with no pictures loaded and opaque images, the fixture pictures, and helpers that find what
// a draw left on the frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Vemo/VemoGraphic.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "engine/log.h"
#include "gl_test_context.h"

namespace drawing_test {

using gltest::Picture;
using gltest::Rgba;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr int kTolerance = 2;  // rounding of the GL pipeline

// A screen rectangle (origin top left); empty when nothing was found.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Box& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << ")";
}

// The bounding box of the pixels whose colour `counts`.
template <typename Counts>
Box BoxOf(const Picture& frame, Counts counts) {
  int left = frame.width(), top = frame.height(), right = -1, bottom = -1;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      if (!counts(frame.At(x, y))) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  if (right < 0) return Box{};
  return Box{left, top, right - left + 1, bottom - top + 1};
}

// The bounding box of every pixel whose colour differs from `background`.
inline Box DrawnBox(const Picture& frame, Rgba background = kBlack) {
  return BoxOf(frame, [&](Rgba c) { return !gltest::NearRgb(c, background, kTolerance); });
}

// The bounding box of the pixels of one colour.
inline Box ColourBox(const Picture& frame, Rgba colour) {
  return BoxOf(frame, [&](Rgba c) { return gltest::NearRgb(c, colour, kTolerance); });
}

// A picture split into four quadrants: red top left, green top right, blue bottom left, white
// bottom right, so any turn or mirror shows.
inline Picture Quadrants(int width, int height) {
  Picture p(width, height, kWhite);
  p.Fill(0, 0, width / 2, height / 2, kRed);
  p.Fill(width / 2, 0, width - width / 2, height / 2, kGreen);
  p.Fill(0, height / 2, width / 2, height - height / 2, kBlue);
  return p;
}

// The colours at the centres of the four quarters of a box: top left, top right, bottom
// left, bottom right.
struct Quarters {
  Rgba topLeft, topRight, bottomLeft, bottomRight;
};
inline Quarters QuartersOf(const Picture& frame, const Box& b) {
  const int left = b.x + b.w / 4, right = b.x + (3 * b.w) / 4;
  const int top = b.y + b.h / 4, bottom = b.y + (3 * b.h) / 4;
  return Quarters{frame.At(left, top), frame.At(right, top), frame.At(left, bottom),
                  frame.At(right, bottom)};
}

inline void ExpectNear(Rgba actual, Rgba expected, const char* where) {
  EXPECT_TRUE(gltest::NearRgb(actual, expected, kTolerance))
      << where << ": got " << gltest::ToString(actual) << ", want " << gltest::ToString(expected);
}

// The lines logged since the last call (the log is emptied).
inline std::vector<std::string> TakeLog() { return engine::TakeFrameLog(); }

// How many of the lines contain `text`.
inline int CountLinesWith(const std::vector<std::string>& lines, const std::string& text) {
  int count = 0;
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) ++count;
  return count;
}

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx = &gltest::GlTestContext::Shared();
    ASSERT_TRUE(ctx->ok()) << "no headless GL context: " << ctx->error();
    VemoGraphic_FreeAllImgFromResourceStock();
    VemoGraphic_ResetScreenClip();
    VemoGraphic_Alpha_Reset();
    engine::TakeFrameLog();
    ctx->BeginFrame(kBlack);
  }

  // Writes the fixture picture of an image identifier under its table name.
  void WriteImage(int id, const Picture& picture) {
    const char* file = VemoGraphic_GetImageFileName(id);
    ASSERT_NE(file, nullptr) << "identifier " << id;
    ASSERT_TRUE(ctx->WritePicture(file, picture));
  }

  Picture Frame() const { return ctx->ReadFrame(); }
  ZrCCTexture2DManager* Textures() { return ZrCCTexture2DManager::SharedObject(); }

  gltest::GlTestContext* ctx = nullptr;
};

}  // namespace drawing_test
