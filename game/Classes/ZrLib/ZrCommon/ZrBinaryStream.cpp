/*
 * Backs a byte stream with a heap buffer in which the position is independent of the size, so it
 * may lie before the start or past the end. The typed writers and readers all pass through
 * WriteBytes and ReadBytes, which reconcile that position with the bytes that exist. A write grows
 * the buffer before copying; a read leaves it unchanged and supplies zeros where it has no bytes.
 * Fields must be read back in the order and with the types they were written, because nothing in
 * the bytes identifies them.
 */
#include "ZrLib/ZrCommon/ZrBinaryStream.h"

#include <cstdlib>
#include <cstring>

#include "ZrLib/ZrCommon/ZrLog.h"

namespace {
constexpr char kClassName[] = "ZrBinaryStream";
constexpr char kSeekFunction[] = "Seek( Seek_Offset seekOffset, int relativeIndex )";
constexpr char kSizeFunction[] = "Size( Seek_Offset from, Seek_Offset to )";
constexpr char kNotAnOriginMessage[] = "Do not use  - Seek_Offset_Max -!";
}  // namespace

ZrBinaryStream::~ZrBinaryStream() {
  // The buffer comes from realloc, so it must be released with free, not delete[].
  if (ownsBuffer_) std::free(buffer_);
}

bool ZrBinaryStream::IsOrigin(Seek_Offset origin) {
  return origin == Seek_Offset_Begin || origin == Seek_Offset_Current || origin == Seek_Offset_End;
}

// The end mark of an empty stream is -1, which makes Size(begin, end) come out as -1 - 0 + 1 = 0.
// Any value that is not an origin falls to 0 here, so callers check IsOrigin first.
int ZrBinaryStream::Mark(Seek_Offset origin) const {
  switch (origin) {
    case Seek_Offset_Current:
      return position_;
    case Seek_Offset_End:
      return static_cast<int>(size_) - 1;
    default:
      return 0;
  }
}

void ZrBinaryStream::Seek(Seek_Offset origin, int relative) {
  ZrLog::Assert(IsOrigin(origin), kClassName, kSeekFunction, "%s", kNotAnOriginMessage);
  // The result is not clamped. To append to existing contents, seek to the end with relative 1,
  // since the end mark is the last byte.
  position_ = Mark(origin) + relative;
}

int ZrBinaryStream::Size(Seek_Offset from, Seek_Offset to) const {
  ZrLog::Assert(IsOrigin(from) && IsOrigin(to), kClassName, kSizeFunction, "%s", kNotAnOriginMessage);
  // With 10 bytes and the position at 4, current to end gives 9 - 4 + 1 = 6.
  return Mark(to) - Mark(from) + 1;
}

void ZrBinaryStream::BinaryStream_IncreaseBuffer(unsigned n) {
  if (n == 0) return;
  // On the first growth buffer_ is null and realloc acts as malloc. The block may move, so
  // pointers taken earlier from BinaryStream() or CurrentPointer() must not be used after a write.
  void* grown = std::realloc(buffer_, static_cast<std::size_t>(size_) + n);
  ZrLog::Assert(grown != nullptr, kClassName, "BinaryStream_IncreaseBuffer( unsigned int size )",
                "Out of memory growing %u bytes by %u", size_, n);
  buffer_ = static_cast<unsigned char*>(grown);
  size_ += n;
}

// The size grows by at least n even when the bytes land on existing ones. With 4 bytes and the
// position at 0, writing 2 gives size 6: bytes 0 and 1 are replaced, 2 and 3 kept, 4 and 5
// cleared.
void ZrBinaryStream::WriteBytes(const void* data, unsigned n) {
  if (data == nullptr || n == 0) return;
  if (position_ < 0) {
    ZrLog::Log("ZrBinaryStream::WriteBytes: position %d is before the start; %u bytes not written", position_, n);
    return;
  }
  // Taken before growing, because it marks where the old contents end and uncleared memory begins.
  const std::uint32_t oldSize = size_;
  BinaryStream_IncreaseBuffer(n);
  // A position seeked past the old end still gets its bytes: the buffer grows to hold them.
  const std::uint64_t writeEnd = static_cast<std::uint64_t>(position_) + n;
  // With 4 bytes, position 6 and n = 2, the first growth gives 6 but the write ends at 8, so 2
  // more are added; bytes 4 and 5 then become the zeroed gap.
  if (writeEnd > size_) BinaryStream_IncreaseBuffer(static_cast<unsigned>(writeEnd - size_));
  // Grown bytes the write does not cover are cleared so a saved file never carries stale memory.
  const std::uint32_t pos = static_cast<std::uint32_t>(position_);
  if (pos > oldSize) std::memset(buffer_ + oldSize, 0, pos - oldSize);
  std::memcpy(buffer_ + pos, data, n);
  if (writeEnd < size_) {
    // Clearing starts after both the old contents and the new bytes, so neither is wiped.
    const std::uint32_t clearFrom = writeEnd > oldSize ? static_cast<std::uint32_t>(writeEnd) : oldSize;
    if (clearFrom < size_) std::memset(buffer_ + clearFrom, 0, size_ - clearFrom);
  }
  position_ += static_cast<std::int32_t>(n);
}

void ZrBinaryStream::ReadBytes(void* out, unsigned n) {
  if (out == nullptr || n == 0) return;
  auto* bytes = static_cast<unsigned char*>(out);
  // Zeroing the whole output first means the copy below need only fill in the bytes that exist.
  std::memset(bytes, 0, n);
  // Only the part of [position, position + n) that lies inside the buffer is copied.
  const std::int64_t begin = position_;
  // 64-bit arithmetic keeps position plus n from overflowing.
  const std::int64_t end = begin + n;
  const std::int64_t copyBegin = begin < 0 ? 0 : begin;
  const std::int64_t copyEnd = end > static_cast<std::int64_t>(size_) ? static_cast<std::int64_t>(size_) : end;
  if (copyBegin < copyEnd) {
    // The output offset skips bytes before the start: at position -1 with n = 4, out[0] stays 0
    // and buffer bytes 0 to 2 go to out[1] to out[3].
    std::memcpy(bytes + (copyBegin - begin), buffer_ + copyBegin, static_cast<std::size_t>(copyEnd - copyBegin));
  }
  // Moves by the full n even after a short read, so later fields keep their offsets.
  Seek(Seek_Offset_Current, static_cast<int>(n));
}

void ZrBinaryStream::Write(double value) { WriteBytes(&value, sizeof value); }
void ZrBinaryStream::Write(float value) { WriteBytes(&value, sizeof value); }
void ZrBinaryStream::Write(unsigned int value) { WriteBytes(&value, sizeof value); }
void ZrBinaryStream::Write(int value) { WriteBytes(&value, sizeof value); }
void ZrBinaryStream::Write(unsigned short value) { WriteBytes(&value, sizeof value); }
void ZrBinaryStream::Write(short value) { WriteBytes(&value, sizeof value); }
void ZrBinaryStream::Write(unsigned char value) { WriteBytes(&value, sizeof value); }
void ZrBinaryStream::Write(char value) { WriteBytes(&value, sizeof value); }

namespace {
template <class T>
T ReadValue(ZrBinaryStream* stream) {
  T value{};
  stream->ReadBytes(&value, sizeof value);
  return value;
}
}  // namespace

double ZrBinaryStream::ReadDouble() { return ReadValue<double>(this); }
float ZrBinaryStream::ReadFloat() { return ReadValue<float>(this); }
unsigned int ZrBinaryStream::ReadUnsignedInt() { return ReadValue<unsigned int>(this); }
int ZrBinaryStream::ReadInt() { return ReadValue<int>(this); }
unsigned short ZrBinaryStream::ReadUnsignedShort() { return ReadValue<unsigned short>(this); }
short ZrBinaryStream::ReadShort() { return ReadValue<short>(this); }
unsigned char ZrBinaryStream::ReadUnsignedChar() { return ReadValue<unsigned char>(this); }
unsigned char ZrBinaryStream::ReadChar() { return ReadValue<unsigned char>(this); }

unsigned char* ZrBinaryStream::DuplicateBuffer(unsigned offset, unsigned n) const {
  if (size_ == 0 || buffer_ == nullptr) return nullptr;
  // The parentheses zero the array. With 10 bytes, offset 8 and n = 4, two bytes are copied and
  // the last two stay 0.
  auto* copy = new unsigned char[n]();
  // Also keeps the unsigned subtraction below from wrapping.
  if (offset < size_) {
    const unsigned available = size_ - offset;
    std::memcpy(copy, buffer_ + offset, n < available ? n : available);
  }
  return copy;
}

unsigned char* ZrBinaryStream::DuplicateBuffer() const { return DuplicateBuffer(0, size_); }
