/*
 * Checks the point, size and rectangle templates: which points a rectangle includes, when two
 * rectangles intersect, and how values are copied and defaulted. Points and sizes are also written
 * to a ZrBinaryStream and compared with bytes built by hand, then read back after a seek to the
 * beginning. Each record starts with its version, which decides on reading whether the fields are
 * taken: an older record is read in full, a newer one is refused after its version alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ZrLib/ZrCommon/ZrBinaryStream.h"
#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"

namespace {

struct IncludeCase {
  const char* name;
  float px, py;
  bool included;
};

// Rectangle (10, 20) of 30 x 40: covers 10 <= x < 40 and 20 <= y < 60.
const IncludeCase kIncludeCases[] = {
    {"top_left_corner", 10.0f, 20.0f, true},
    {"left_edge", 10.0f, 35.0f, true},
    {"top_edge", 25.0f, 20.0f, true},
    {"inside", 25.0f, 35.0f, true},
    {"just_inside_bottom_right", 39.99f, 59.99f, true},
    {"right_edge", 40.0f, 35.0f, false},
    {"bottom_edge", 25.0f, 60.0f, false},
    {"bottom_right_corner", 40.0f, 60.0f, false},
    {"left_of", 9.99f, 35.0f, false},
    {"above", 25.0f, 19.99f, false},
};

// With the left and top edges in and the right and bottom edges out, rectangles laid side by side
// never both claim a point on their shared edge.
TEST(ZrTemplateRectTest, IncludeHasInclusiveLeftTopAndExclusiveRightBottomEdges) {
  const ZrTemplateRect<float> rect(10.0f, 20.0f, 30.0f, 40.0f);
  for (const IncludeCase& c : kIncludeCases) {
    EXPECT_EQ(rect.Include(ZrTemplatePoint2D<float>(c.px, c.py)), c.included) << c.name;
  }
}

struct IntersectCase {
  const char* name;
  ZrTemplateRect<int> other;
  bool intersects;
};

// Against the rectangle (0, 0) of 10 x 10; each case is checked both ways round.
const IntersectCase kIntersectCases[] = {
    {"overlapping_bottom_right", {5, 5, 10, 10}, true},
    {"overlapping_top_left", {-5, -5, 10, 10}, true},
    {"contained", {2, 2, 3, 3}, true},
    {"containing", {-5, -5, 20, 20}, true},
    {"same", {0, 0, 10, 10}, true},
    {"touching_right_edge", {10, 0, 10, 10}, false},
    {"touching_left_edge", {-10, 0, 10, 10}, false},
    {"touching_bottom_edge", {0, 10, 10, 10}, false},
    {"touching_top_edge", {0, -10, 10, 10}, false},
    {"touching_corner", {10, 10, 5, 5}, false},
    {"apart", {20, 20, 5, 5}, false},
    {"zero_width_at_same_x", {0, 0, 0, 10}, true},
    {"zero_width_inside", {5, 2, 0, 3}, true},
    {"overlapping_x_only", {5, 20, 10, 10}, false},
};

// The cases fit one rule for each axis: the start of one span must lie in the other, with the far
// edge left out. Touching at 10 fails since 10 is not below 10, while a zero-width span starting
// at 5 passes since 0 <= 5 < 10.
TEST(ZrTemplateRectTest, IntersectNeedsOverlapOnBothAxes) {
  const ZrTemplateRect<int> rect(0, 0, 10, 10);
  for (const IntersectCase& c : kIntersectCases) {
    EXPECT_EQ(rect.Intersect(c.other), c.intersects) << c.name;
    // The reversed check matters most for zero-width spans, which contain no start themselves and
    // can only be found from the other side.
    EXPECT_EQ(c.other.Intersect(rect), c.intersects) << c.name << " (reversed)";
  }
}

TEST(ZrTemplateRectTest, TwoZeroWidthSpansAtTheSameXDoNotIntersect) {
  const ZrTemplateRect<int> a(3, 0, 0, 10);
  const ZrTemplateRect<int> b(3, 0, 0, 10);
  // Each start, 3, would have to be below 3 + 0, so neither span holds the other's start, even
  // though the y spans are the same.
  EXPECT_FALSE(a.Intersect(b));
}

TEST(ZrTemplateGeometryTest, CopiesKeepEveryMember) {
  ZrTemplatePoint2D<float> point(1.5f, -2.0f);
  // Tolerance and version are moved off their defaults of 0.01 and 1, so a copy that left them out
  // would show.
  point.tolerance = 0.25;
  point.version = 7;
  const ZrTemplatePoint2D<float> copied(point);
  ZrTemplatePoint2D<float> assigned;
  assigned = point;
  // The cast gives both pointers the same const type, which the braced list needs to deduce its
  // element type.
  for (const ZrTemplatePoint2D<float>* p : {&copied, static_cast<const ZrTemplatePoint2D<float>*>(&assigned)}) {
    EXPECT_EQ(p->x, 1.5f);
    EXPECT_EQ(p->y, -2.0f);
    EXPECT_EQ(p->tolerance, 0.25);
    EXPECT_EQ(p->version, 7);
  }

  const ZrTemplateRect<double> rect(1.0, 2.0, 3.0, 4.0);
  ZrTemplateRect<double> rectCopy;
  rectCopy = rect;
  EXPECT_EQ(rectCopy.x, 1.0);
  EXPECT_EQ(rectCopy.y, 2.0);
  EXPECT_EQ(rectCopy.width, 3.0);
  EXPECT_EQ(rectCopy.height, 4.0);
}

TEST(ZrTemplateGeometryTest, DefaultsAreZeroWithVersionOneAndPointTolerance) {
  const ZrTemplatePoint2D<int> point;
  EXPECT_EQ(point.version, 1);
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(point.y, 0);
  // The tolerance is a double with this default even when the coordinates are ints.
  EXPECT_EQ(point.tolerance, 0.01);
  const ZrTemplateSize2D<double> size;
  EXPECT_EQ(size.version, 1);
  EXPECT_EQ(size.width, 0.0);
  EXPECT_EQ(size.height, 0.0);
  const ZrTemplateRect<float> rect;
  EXPECT_EQ(rect.x + rect.y + rect.width + rect.height, 0.0f);
}

// The bytes a record should have: the version as a 32-bit int, then each field raw.
template <class... Fields>
std::vector<unsigned char> RecordBytes(int version, Fields... fields) {
  std::vector<unsigned char> bytes;
  // Generic, so each field is appended at its own size and in machine order, as the stream writes
  // it. A float point makes 4 + 4 + 4 + 8 = 20 bytes.
  auto append = [&bytes](const auto& value) {
    const auto* raw = reinterpret_cast<const unsigned char*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
  };
  // The version goes first because a reader has to know it before it touches the fields.
  append(version);
  (append(fields), ...);
  return bytes;
}

// There is no guard for an empty stream here; the callers in these tests pass one that has just
// been written.
std::vector<unsigned char> StreamBytes(const ZrBinaryStream& stream) {
  const int size = stream.Size(ZrBinaryStream::Seek_Offset_Begin, ZrBinaryStream::Seek_Offset_End);
  return std::vector<unsigned char>(stream.BinaryStream(), stream.BinaryStream() + size);
}

template <class T>
void ExpectPointRoundTrip(T x, T y, double tolerance) {
  ZrTemplatePoint2D<T> point(x, y);
  point.tolerance = tolerance;
  ZrBinaryStream stream;
  point.WriteTo(&stream);
  // The arguments keep their own types, so passing a plain int where T is double would change the
  // expected bytes.
  EXPECT_EQ(StreamBytes(stream), RecordBytes(1, x, y, tolerance));

  stream.Seek(ZrBinaryStream::Seek_Offset_Begin, 0);
  ZrTemplatePoint2D<T> read;
  read.ReadFrom(&stream);
  EXPECT_EQ(read.x, x);
  EXPECT_EQ(read.y, y);
  EXPECT_EQ(read.tolerance, tolerance);
  // The position at the end shows that reading used up every byte that was written.
  EXPECT_EQ(stream.Position(), stream.Size(ZrBinaryStream::Seek_Offset_Begin, ZrBinaryStream::Seek_Offset_End));
}

template <class T>
void ExpectSizeRoundTrip(T width, T height) {
  const ZrTemplateSize2D<T> size(width, height);
  ZrBinaryStream stream;
  size.WriteTo(&stream);
  // A size has no tolerance in its record: two ints make 4 + 4 + 4 = 12 bytes, two doubles 20.
  EXPECT_EQ(StreamBytes(stream), RecordBytes(1, width, height));

  stream.Seek(ZrBinaryStream::Seek_Offset_Begin, 0);
  ZrTemplateSize2D<T> read;
  read.ReadFrom(&stream);
  EXPECT_EQ(read.width, width);
  EXPECT_EQ(read.height, height);
}

TEST(ZrTemplateGeometryTest, PointsAndSizesSerialiseVersionThenRawFields) {
  // The type is given explicitly and the values include negatives and fractions. Equality can be
  // exact because the raw bits are stored, even for 1.0 / 3.0.
  ExpectPointRoundTrip<float>(1.5f, -240.25f, 0.125);
  ExpectPointRoundTrip<int>(-7, 297, 0.01);
  ExpectSizeRoundTrip<float>(480.0f, 320.5f);
  ExpectSizeRoundTrip<double>(1.0 / 3.0, -2.5);
  ExpectSizeRoundTrip<int>(240, -1);
}

TEST(ZrTemplateGeometryTest, RecordFromNewerVersionLeavesValueUnchanged) {
  ZrBinaryStream stream;
  // The fields have the normal layout, so a reader that ignored the version would pick up the 9s
  // and fail below.
  const std::vector<unsigned char> newer = RecordBytes(2, 9.0f, 9.0f, 9.0);
  stream.WriteBytes(newer.data(), static_cast<unsigned>(newer.size()));
  stream.Seek(ZrBinaryStream::Seek_Offset_Begin, 0);

  ZrTemplatePoint2D<float> point(1.0f, 2.0f);
  point.ReadFrom(&stream);
  EXPECT_EQ(point.x, 1.0f);
  EXPECT_EQ(point.y, 2.0f);
  EXPECT_EQ(point.tolerance, 0.01);
  EXPECT_EQ(point.version, 1);
  // The refused fields are not skipped. A caller that goes on reading from this stream would begin
  // in the middle of the record.
  EXPECT_EQ(stream.Position(), 4) << "only the stored version is read";

  ZrBinaryStream sizeStream;
  // The three arguments are ints, which matches a size of int: version 3, then 5 and 6.
  const std::vector<unsigned char> newerSize = RecordBytes(3, 5, 6);
  sizeStream.WriteBytes(newerSize.data(), static_cast<unsigned>(newerSize.size()));
  sizeStream.Seek(ZrBinaryStream::Seek_Offset_Begin, 0);
  ZrTemplateSize2D<int> size(1, 2);
  size.ReadFrom(&sizeStream);
  EXPECT_EQ(size.width, 1);
  EXPECT_EQ(size.height, 2);
}

TEST(ZrTemplateGeometryTest, RecordFromOlderVersionReadsEveryFieldSinceIt) {
  ZrBinaryStream stream;
  // Version 0 is below the current 1, so all three fields are read, including the tolerance, which
  // replaces the default 0.01.
  const std::vector<unsigned char> older = RecordBytes(0, 3, 4, 0.5);
  stream.WriteBytes(older.data(), static_cast<unsigned>(older.size()));
  stream.Seek(ZrBinaryStream::Seek_Offset_Begin, 0);

  ZrTemplatePoint2D<int> point;
  point.ReadFrom(&stream);
  EXPECT_EQ(point.x, 3);
  EXPECT_EQ(point.y, 4);
  EXPECT_EQ(point.tolerance, 0.5);
}

}  // namespace
