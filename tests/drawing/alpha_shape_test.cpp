// How a decoded picture's alpha lies, which the quad list draws less by: its opaque edges, its
// longest runs of clear columns and rows, its opaque box and its clear one, for the pictures the
// game has.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/image.h"

namespace {

constexpr std::uint8_t kOpaque = 255, kClear = 0, kHalf = 128;

struct Pixels {
  int width, height;
  std::vector<std::uint8_t> rgba;
  Pixels(int w, int h, std::uint8_t alpha) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {
    Fill(0, 0, w, h, alpha);
  }
  Pixels& Fill(int x, int y, int w, int h, std::uint8_t alpha) {
    for (int row = y; row < y + h; ++row)
      for (int column = x; column < x + w; ++column)
        rgba[(static_cast<std::size_t>(row) * width + column) * 4 + 3] = alpha;
    return *this;
  }
};

struct ShapeCase {
  const char* name;
  std::function<Pixels()> picture;
  engine::OpaqueEdges edges;
  engine::ClearBands clear;
  engine::OpaqueBox box;
  engine::ClearBox hole;
};
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class AlphaShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(AlphaShapeTest, EdgesClearRunsAndTheBoxesAreFound) {
  const ShapeCase& c = GetParam();
  const Pixels p = c.picture();
  const engine::AlphaShape shape = engine::AlphaShapeOf(p.width, p.height, p.rgba.data());
  EXPECT_EQ(shape.edges.left, c.edges.left);
  EXPECT_EQ(shape.edges.right, c.edges.right);
  EXPECT_EQ(shape.edges.top, c.edges.top);
  EXPECT_EQ(shape.edges.bottom, c.edges.bottom);
  EXPECT_EQ(shape.clear.column_from, c.clear.column_from);
  EXPECT_EQ(shape.clear.column_to, c.clear.column_to);
  EXPECT_EQ(shape.clear.row_from, c.clear.row_from);
  EXPECT_EQ(shape.clear.row_to, c.clear.row_to);
  EXPECT_EQ(shape.box.x, c.box.x);
  EXPECT_EQ(shape.box.y, c.box.y);
  EXPECT_EQ(shape.box.width, c.box.width);
  EXPECT_EQ(shape.box.height, c.box.height);
  EXPECT_EQ(shape.hole.x, c.hole.x);
  EXPECT_EQ(shape.hole.y, c.hole.y);
  EXPECT_EQ(shape.hole.width, c.hole.width);
  EXPECT_EQ(shape.hole.height, c.hole.height);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, AlphaShapeTest,
    ::testing::Values(
        ShapeCase{"Opaque", [] { return Pixels(20, 12, kOpaque); }, {20, 20, 12, 12}, {}, {0, 0, 20, 12}},
        // Doors of 16 columns each side of a clear middle of 8: a box of the wider door's blocks.
        ShapeCase{"OpenGate", [] { return Pixels(40, 16, kOpaque).Fill(16, 0, 8, 16, kClear); }, {16, 16, 0, 0},
                  {16, 24, 0, 0}, {0, 0, 16, 16}, {16, 0, 8, 16}},
        // Clear sky over half see-through smoke, a spark in the sky: no opaque texel at all. The
        // clear box's whole blocks lie right of the spark, grown left up to it and down to the
        // smoke.
        ShapeCase{"Explosion", [] { return Pixels(16, 32, kHalf).Fill(0, 0, 16, 20, kClear).Fill(3, 5, 1, 1, kHalf); },
                  {0, 0, 0, 0}, {0, 0, 6, 20}, {}, {4, 0, 12, 20}},
        // A strip's frame, a soft border all round a clear middle: no clear column or row
        // crosses it, but its middle is a clear box, grown from whole blocks to the border.
        ShapeCase{"Frame", [] { return Pixels(40, 24, kHalf).Fill(2, 2, 36, 20, kClear); }, {0, 0, 0, 0}, {}, {},
                  {2, 2, 36, 20}},
        // A card with rounded corners: the face is the largest rectangle of whole opaque blocks.
        ShapeCase{"Card",
                  [] {
                    return Pixels(32, 24, kOpaque)
                        .Fill(0, 0, 2, 2, kClear)
                        .Fill(30, 0, 2, 2, kClear)
                        .Fill(0, 22, 2, 2, kClear)
                        .Fill(30, 22, 2, 2, kClear);
                  },
                  {0, 0, 0, 0}, {}, {8, 0, 16, 24}},
        // A block with a single see-through texel is not whole; the clear run is the longest.
        ShapeCase{"Holes",
                  [] {
                    return Pixels(24, 16, kOpaque)
                        .Fill(4, 0, 2, 16, kClear)
                        .Fill(10, 0, 5, 16, kClear)
                        .Fill(20, 9, 1, 1, kHalf);
                  },
                  {4, 3, 0, 0}, {10, 15, 0, 0}, {16, 0, 8, 8}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace
