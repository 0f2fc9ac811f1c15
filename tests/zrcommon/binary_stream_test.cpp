/*
 * Pins down how ZrBinaryStream stores raw values in a growing byte buffer, with one position
 * shared by reads and writes. A typical test writes, seeks back to the beginning and reads in the
 * order written, since the bytes carry no type marks. The rest covers how sizes and seeks are
 * counted, what happens past the end, and who owns a duplicated buffer. The death tests check that
 * the Max marker ends the process, in a child that first redirects its output.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "StdoutToStderr.h"
#include "ZrLib/ZrCommon/ZrBinaryStream.h"

namespace {

using Stream = ZrBinaryStream;

// An empty stream has a null buffer, so it returns early instead of building a range from null.
std::vector<unsigned char> Bytes(const Stream& stream) {
  const int size = stream.Size(Stream::Seek_Offset_Begin, Stream::Seek_Offset_End);
  if (size <= 0) return {};
  return std::vector<unsigned char>(stream.BinaryStream(), stream.BinaryStream() + size);
}

TEST(ZrBinaryStreamTest, TypedWritesLayTheirBytesOutInMachineOrder) {
  Stream stream;
  stream.Write(1);
  stream.Write(static_cast<char>(1));
  stream.Write(2.5f);
  // The int gives 01 00 00 00, the char a single 01, and 2.5f, which is 0x40200000, gives 00 00 20
  // 40. Nothing pads the char, and the order shown is that of a little-endian machine.
  EXPECT_EQ(Bytes(stream), (std::vector<unsigned char>{0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x20, 0x40}));
  EXPECT_EQ(stream.Position(), 9);
}

TEST(ZrBinaryStreamTest, EveryTypeReadsBackWhatWasWritten) {
  Stream stream;
  stream.Write(-1.0 / 3.0);
  stream.Write(-0.75f);
  stream.Write(0xDEADBEEFu);
  stream.Write(-123456789);
  stream.Write(static_cast<unsigned short>(0xFFFF));
  stream.Write(static_cast<short>(-2));
  stream.Write(static_cast<unsigned char>(200));
  stream.Write(static_cast<char>(-1));
  // Each value takes just its own size, 26 bytes in all, so the reads below must follow the same
  // order and types.
  EXPECT_EQ(stream.Size(Stream::Seek_Offset_Begin, Stream::Seek_Offset_End), 8 + 4 + 4 + 4 + 2 + 2 + 1 + 1);

  // Writing leaves the position after the last byte; without this seek the reads would start past
  // the end.
  stream.Seek(Stream::Seek_Offset_Begin, 0);
  EXPECT_EQ(stream.ReadDouble(), -1.0 / 3.0);
  EXPECT_EQ(stream.ReadFloat(), -0.75f);
  EXPECT_EQ(stream.ReadUnsignedInt(), 0xDEADBEEFu);
  EXPECT_EQ(stream.ReadInt(), -123456789);
  EXPECT_EQ(stream.ReadUnsignedShort(), 65535) << "zero-extended";
  EXPECT_EQ(stream.ReadShort(), -2) << "sign-extended";
  EXPECT_EQ(stream.ReadUnsignedChar(), 200);
  // The char written was -1; it comes back as 255, so callers must not expect a sign.
  EXPECT_EQ(stream.ReadChar(), 255) << "the byte unchanged";
  EXPECT_EQ(stream.Size(Stream::Seek_Offset_Current, Stream::Seek_Offset_End), 0);
}

TEST(ZrBinaryStreamTest, SeekMarksTheBeginningThePositionAndTheLastByte) {
  struct SeekCase {
    const char* name;
    Stream::Seek_Offset origin;
    int relative;
    // Current counts from the 3 set first: 3 + 2 = 5 and 3 - 3 = 0. End counts from the last byte,
    // index 8, so -8 reaches 0.
    int position;  // from a position of 3 in a 9-byte stream
    int bytesLeft;
  };
  const SeekCase cases[] = {
      {"begin", Stream::Seek_Offset_Begin, 5, 5, 4},
      {"current_forward", Stream::Seek_Offset_Current, 2, 5, 4},
      {"current_back", Stream::Seek_Offset_Current, -3, 0, 9},
      {"end_is_the_last_byte", Stream::Seek_Offset_End, 0, 8, 1},
      {"end_back_to_start", Stream::Seek_Offset_End, -8, 0, 9},
  };
  for (const SeekCase& c : cases) {
    Stream stream;
    const unsigned char nine[9] = {10, 11, 12, 13, 14, 15, 16, 17, 18};
    stream.WriteBytes(nine, sizeof nine);
    stream.Seek(Stream::Seek_Offset_Begin, 3);
    stream.Seek(c.origin, c.relative);
    EXPECT_EQ(stream.Position(), c.position) << c.name;
    // Both ends count: from position 5 to the last byte, 8, is 8 - 5 + 1 = 4 bytes.
    EXPECT_EQ(stream.Size(Stream::Seek_Offset_Current, Stream::Seek_Offset_End), c.bytesLeft) << c.name;
    EXPECT_EQ(*stream.CurrentPointer(), nine[c.position]) << c.name;
  }
}

TEST(ZrBinaryStreamTest, SizeOfTheWholeStreamIsItsLength) {
  Stream stream;
  EXPECT_EQ(stream.Size(Stream::Seek_Offset_Begin, Stream::Seek_Offset_End), 0);
  stream.Write(7);
  EXPECT_EQ(stream.Size(Stream::Seek_Offset_Begin, Stream::Seek_Offset_End), 4);
  // From the first byte to itself is one byte, not zero, because the size includes both ends.
  EXPECT_EQ(stream.Size(Stream::Seek_Offset_Begin, Stream::Seek_Offset_Begin), 1);
}

TEST(ZrBinaryStreamTest, WritingNothingLeavesTheStreamUnchanged) {
  Stream stream;
  const int value = 5;
  // A null source with a length and a valid source with length 0 are both ignored, and neither
  // allocates a buffer.
  stream.WriteBytes(nullptr, 4);
  stream.WriteBytes(&value, 0);
  EXPECT_EQ(stream.BinaryStream(), nullptr);
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(stream.Size(Stream::Seek_Offset_Begin, Stream::Seek_Offset_End), 0);

  stream.Write(value);
  const std::vector<unsigned char> before = Bytes(stream);
  // The same null write again, now with contents in place: neither the bytes nor the position may
  // change.
  stream.WriteBytes(nullptr, 8);
  EXPECT_EQ(Bytes(stream), before);
  EXPECT_EQ(stream.Position(), 4);
}

TEST(ZrBinaryStreamTest, IncreaseBufferKeepsTheContents) {
  Stream stream;
  stream.Write(0x11223344);
  // The argument is how much to add, not the new size: 4 + 100 = 104, and the added bytes count
  // towards the size at once.
  stream.BinaryStream_IncreaseBuffer(100);
  EXPECT_EQ(stream.Size(Stream::Seek_Offset_Begin, Stream::Seek_Offset_End), 104);
  stream.Seek(Stream::Seek_Offset_Begin, 0);
  EXPECT_EQ(stream.ReadInt(), 0x11223344);
}

TEST(ZrBinaryStreamTest, ReadingPastTheEndGivesZeroBytes) {
  Stream stream;
  stream.Write(static_cast<short>(0x0102));
  stream.Seek(Stream::Seek_Offset_Begin, 0);
  // The short is stored as 02 01; with two zero bytes after it the int is 0x00000102. The position
  // still moves the full 4 bytes, so the double after it lies wholly past the end.
  EXPECT_EQ(stream.ReadInt(), 0x0102) << "two bytes read, two past the end read as 0";
  EXPECT_EQ(stream.Position(), 4);
  EXPECT_EQ(stream.ReadDouble(), 0.0);
}

TEST(ZrBinaryStreamTest, WriteAfterSeekingPastTheEndStillLandsInTheBuffer) {
  Stream stream;
  stream.Write(1);
  // Seeking past the end is allowed. The write then grows the stream to 10 + 4 = 14 bytes and
  // bytes 4 to 9 of the gap are zero.
  stream.Seek(Stream::Seek_Offset_Begin, 10);
  stream.Write(2);
  EXPECT_EQ(Bytes(stream), (std::vector<unsigned char>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
}

TEST(ZrBinaryStreamTest, DuplicateBufferCopiesThePartAsked) {
  Stream empty;
  // With no data the result is null, whether or not a part is asked for.
  EXPECT_EQ(empty.DuplicateBuffer(), nullptr);
  EXPECT_EQ(empty.DuplicateBuffer(0, 4), nullptr);

  Stream stream;
  const unsigned char bytes[6] = {1, 2, 3, 4, 5, 6};
  stream.WriteBytes(bytes, sizeof bytes);
  // The caller owns the copy, an array, hence the array form of unique_ptr.
  std::unique_ptr<unsigned char[]> whole(stream.DuplicateBuffer());
  ASSERT_NE(whole, nullptr);
  EXPECT_NE(whole.get(), stream.BinaryStream());
  EXPECT_EQ(std::memcmp(whole.get(), bytes, sizeof bytes), 0);
  std::unique_ptr<unsigned char[]> part(stream.DuplicateBuffer(2, 3));
  EXPECT_EQ(std::vector<unsigned char>(part.get(), part.get() + 3), (std::vector<unsigned char>{3, 4, 5}));
  // Start 4 and length 4 reach two bytes past the end of six; the result still has the full
  // length, filled up with zeros.
  std::unique_ptr<unsigned char[]> overhanging(stream.DuplicateBuffer(4, 4));
  EXPECT_EQ(std::vector<unsigned char>(overhanging.get(), overhanging.get() + 4),
            (std::vector<unsigned char>{5, 6, 0, 0}));
}

TEST(ZrBinaryStreamDeathTest, SeekFromTheMaxMarkerEndsTheProcessWithFailure) {
  // The redirect sits inside the statement so that only the child process changes its output. The
  // parentheses in the message are escaped because the pattern is a regular expression.
  EXPECT_EXIT(
      {
        StdoutToStderr();
        Stream stream;
        stream.Seek(Stream::Seek_Offset_Max, 0);
      },
      ::testing::ExitedWithCode(1),
      "^Assert ZrBinaryStream::Seek\\( Seek_Offset seekOffset, int relativeIndex \\) Error!!!   "
      "Do not use  - Seek_Offset_Max -!\n");
}

TEST(ZrBinaryStreamDeathTest, SizeFromTheMaxMarkerEndsTheProcessWithFailure) {
  // Only the second marker is Max here, so a valid first one must not let the call through.
  EXPECT_EXIT(
      {
        StdoutToStderr();
        Stream stream;
        stream.Size(Stream::Seek_Offset_Begin, Stream::Seek_Offset_Max);
      },
      ::testing::ExitedWithCode(1), "Do not use  - Seek_Offset_Max -!");
}

}  // namespace
