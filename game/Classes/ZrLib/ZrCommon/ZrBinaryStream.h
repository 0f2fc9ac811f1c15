// A growable byte buffer with a read/write position: the format of the game's small state
// files and of the library's serialised values. Values keep the byte order of the running
// machine (little-endian on every device the game ships on); nothing converts them.
#pragma once

#include <cstdint>

class ZrBinaryStream {
 public:
  // Origins of a seek: the beginning (mark 0), the current position, and the end, whose
  // mark is the last byte (size - 1), not the byte after it.
  enum Seek_Offset {
    Seek_Offset_Begin = 0,
    Seek_Offset_Current = 1,
    Seek_Offset_End = 2,
    Seek_Offset_Max = 3,  // not an origin
  };

  ZrBinaryStream() = default;
  virtual ~ZrBinaryStream();
  ZrBinaryStream(const ZrBinaryStream&) = delete;
  ZrBinaryStream& operator=(const ZrBinaryStream&) = delete;

  unsigned char* BinaryStream() const { return buffer_; }
  unsigned char* CurrentPointer() const { return buffer_ + position_; }
  std::int32_t Position() const { return position_; }

  // position := mark(origin) + relative. Seek_Offset_Max (or any other value) is refused
  // with the exiting assertion.
  void Seek(Seek_Offset origin, int relative);
  // mark(to) - mark(from) + 1: Size(begin, end) is the whole length, Size(current, end) the
  // bytes left to read.
  int Size(Seek_Offset from, Seek_Offset to) const;

  // Grows the buffer by n bytes, keeping the contents; the new bytes are not cleared.
  void BinaryStream_IncreaseBuffer(unsigned n);

  // Grows the buffer by n on every call and copies the bytes to the current position; a
  // stream written only from its start therefore holds exactly what was written. Nothing
  // happens for a null pointer or a count of 0.
  void WriteBytes(const void* data, unsigned n);
  // Copies n bytes from the current position and moves past them. Bytes beyond the end of
  // the buffer read as 0.
  void ReadBytes(void* out, unsigned n);

  void Write(double value);
  void Write(float value);
  void Write(unsigned int value);
  void Write(int value);
  void Write(unsigned short value);
  void Write(short value);
  void Write(unsigned char value);
  void Write(char value);

  double ReadDouble();
  float ReadFloat();
  unsigned int ReadUnsignedInt();
  int ReadInt();
  unsigned short ReadUnsignedShort();
  short ReadShort();
  unsigned char ReadUnsignedChar();
  unsigned char ReadChar();  // the byte unchanged, 0 to 255

  // A new copy of n bytes from offset, released by the caller with delete[]; null when the
  // stream is empty. Bytes beyond the end of the buffer come out as 0.
  unsigned char* DuplicateBuffer(unsigned offset, unsigned n) const;
  unsigned char* DuplicateBuffer() const;

 private:
  int Mark(Seek_Offset origin) const;
  static bool IsOrigin(Seek_Offset origin);

  std::int32_t position_ = 0;
  bool ownsBuffer_ = true;
  std::uint32_t size_ = 0;
  unsigned char* buffer_ = nullptr;
};
