// Hand-made text-data files for the reader tests: a writer of the header, the field
// descriptors and the records, byte by byte and little-endian like the real file.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace vemo_test {

struct FieldDescriptor {
  std::uint8_t kind;
  std::uint16_t offset;
};

class ScriptBytes {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void S16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
  }
  void Header(std::uint8_t layout, std::uint16_t dataStart, std::uint16_t recordSize,
              std::uint16_t count, const std::vector<FieldDescriptor>& fields) {
    U8(layout);
    U16(dataStart);
    U16(recordSize);
    U16(count);
    U8(0);
    for (const FieldDescriptor& f : fields) {
      U8(f.kind);
      U8(0);
      U16(f.offset);
    }
  }
  // A glyph record: id then the source rectangle.
  void Glyph(std::uint16_t id, std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h) {
    U16(id);
    S16(x);
    S16(y);
    S16(w);
    S16(h);
  }
  void PutU32At(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  std::size_t Size() const { return bytes_.size(); }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// A heap copy of exactly `size` bytes, so that AddressSanitizer reports any read past them.
inline std::unique_ptr<std::uint8_t[]> ExactCopy(const std::vector<std::uint8_t>& bytes,
                                                 std::size_t size) {
  std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[size == 0 ? 1 : size]);
  if (size > 0) std::memcpy(copy.get(), bytes.data(), size);
  return copy;
}

}  // namespace vemo_test
