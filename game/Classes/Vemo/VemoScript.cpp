/*
 * Finds records and their fields inside a block of bytes that starts with a header, followed by
 * field descriptors. Each call reads the header afresh and checks offsets against the block's size
 * before following them, so nothing is remembered between calls. Returned pointers lead into the
 * caller's block and last only as long as it does. VemoScript_Check walks the records with the
 * same lookup that later reads use, and logs the first one that does not fit.
 */
#include "Vemo/VemoScript.h"

#include "engine/log.h"

namespace {

constexpr int kLayoutByte = 0;
// Start of the records, or of the offset table in the layout that has one.
constexpr int kDataStartOffset = 1;
constexpr int kRecordSizeOffset = 3;
constexpr int kRecordCountOffset = 5;
constexpr int kFieldKindOffset = 0;    // within a field descriptor
constexpr int kFieldOffsetOffset = 2;  // within a field descriptor

// The values as the block states them; only the header's own bytes have been checked against the
// size.
struct Header {
  int layout;
  int dataStart;
  int recordSize;
  int count;
};

// True when `length` bytes from `offset` lie inside `size` bytes; wide arithmetic so that
// offsets read from a corrupt file cannot wrap around.
bool Fits(std::int64_t offset, std::int64_t length, int size) {
  // A range may end exactly at the size: offset 10 with length 4 fits 14 bytes but not 13.
  return offset >= 0 && length >= 0 && offset + length <= static_cast<std::int64_t>(size);
}

bool ReadHeader(const std::uint8_t* bytes, int size, Header* header) {
  if (bytes == nullptr || !Fits(0, kVemoScriptHeaderBytes, size)) return false;
  header->layout = bytes[kLayoutByte];
  header->dataStart = VemoScript_ReadU16(bytes + kDataStartOffset);
  header->recordSize = VemoScript_ReadU16(bytes + kRecordSizeOffset);
  header->count = VemoScript_ReadU16(bytes + kRecordCountOffset);
  return true;
}

}  // namespace

int VemoScript_GetCnt(const void* data, int size) {
  Header header;
  if (!ReadHeader(static_cast<const std::uint8_t*>(data), size, &header)) return 0;
  // The count the header claims, without a check that so many records are present.
  return header.count;
}

const std::uint8_t* VemoScript_GetPointerEx(const void* data, int size, int index, int field,
                                            int length) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  Header header;
  if (!ReadHeader(bytes, size, &header)) return nullptr;
  if (index < 0 || index >= header.count || field < 0 || length < 0) return nullptr;

  // The field number is bounded only by the block's size, so the caller must pass one the table
  // really has.
  const std::int64_t descriptor =
      kVemoScriptHeaderBytes + static_cast<std::int64_t>(kVemoScriptFieldDescriptorBytes) * field;
  if (!Fits(descriptor, kVemoScriptFieldDescriptorBytes, size)) return nullptr;
  const int kind = bytes[descriptor + kFieldKindOffset];
  const int fieldOffset = VemoScript_ReadU16(bytes + descriptor + kFieldOffsetOffset);

  std::int64_t position;
  if (header.layout != kVemoScriptLayoutOffsetTable) {
    // Records of equal size: start 20, field offset 4, index 2 and record size 8 give 20 + 4 + 16
    // = 40. The field's kind plays no part here.
    position = static_cast<std::int64_t>(header.dataStart) + fieldOffset +
               static_cast<std::int64_t>(index) * header.recordSize;
  } else {
    const std::int64_t entry =
        header.dataStart + static_cast<std::int64_t>(kVemoScriptOffsetBytes) * index;
    if (!Fits(entry, kVemoScriptOffsetBytes, size)) return nullptr;
    // Table entries count from the start of the block: entry 100 with field offset 6 gives 106.
    // For an indirect field the value stored at 106 is again such an offset, and replaces the
    // position.
    position = static_cast<std::int64_t>(VemoScript_ReadU32(bytes + entry)) + fieldOffset;
    if (kind == kVemoScriptFieldKindIndirect) {
      if (!Fits(position, kVemoScriptOffsetBytes, size)) return nullptr;
      position = VemoScript_ReadU32(bytes + position);
    }
  }
  // Covers both layouts, so a non-null result has `length` readable bytes behind it.
  if (!Fits(position, length, size)) return nullptr;
  return bytes + position;
}

const std::uint8_t* VemoScript_GetPointerWithID(const void* data, int size, int id, int length) {
  // The id is read from the record's start, so its bytes must be inside the block even when the
  // caller asks for fewer.
  const int readBytes = length < kVemoScriptIdBytes ? kVemoScriptIdBytes : length;
  const int count = VemoScript_GetCnt(data, size);
  for (int index = 0; index < count; ++index) {
    const std::uint8_t* record = VemoScript_GetPointerEx(data, size, index, 0, readBytes);
    // The first match wins when ids repeat; records that cannot be reached are passed over.
    if (record != nullptr && VemoScript_ReadU16(record) == id) return record;
  }
  return nullptr;
}

bool VemoScript_Check(const void* data, int size, int recordBytes, const char* name) {
  Header header;
  // The first field's descriptor is required as well, even for a table of 0 records, which the
  // loop below would not examine.
  if (!ReadHeader(static_cast<const std::uint8_t*>(data), size, &header) ||
      !Fits(0, kVemoScriptHeaderBytes + kVemoScriptFieldDescriptorBytes, size)) {
    engine::LogFormat("%s is corrupt: %d bytes are too few for its header", name, size);
    return false;
  }
  if (header.layout == kVemoScriptLayoutOffsetTable &&
      !Fits(header.dataStart, static_cast<std::int64_t>(kVemoScriptOffsetBytes) * header.count,
            size)) {
    engine::LogFormat("%s is corrupt: its table of %d records runs past its %d bytes", name,
                      header.count, size);
    return false;
  }
  // The same minimum as in the search by id, so each record of a table that passes has a readable
  // id. Only field 0 is tried; other fields are checked when they are fetched.
  const int readBytes = recordBytes < kVemoScriptIdBytes ? kVemoScriptIdBytes : recordBytes;
  for (int index = 0; index < header.count; ++index) {
    if (VemoScript_GetPointerEx(data, size, index, 0, readBytes) == nullptr) {
      engine::LogFormat("%s is corrupt: record %d of %d lies outside its %d bytes", name, index,
                        header.count, size);
      return false;
    }
  }
  return true;
}
