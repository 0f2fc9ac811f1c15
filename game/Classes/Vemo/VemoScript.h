// Reader of the game's small binary data files (the text data "vemo_string_data.a3d").
//
// A file is a header, a list of field descriptors and records, all little-endian and read
// byte by byte (no alignment assumed):
//   0  u8   layout: 1 = records found through an offset table, anything else = fixed size
//   1  u16  data start: record 0 (fixed layout) or the offset table (table layout)
//   3  u16  record size in bytes (fixed layout)
//   5  u16  record count
//   8+4k    u8 kind of field k (1 = the field holds a u32 file offset of its real data),
//   10+4k   u16 offset of field k within its record
// Table layout: at the data start, record-count u32 file offsets, one per record.
// Field 0 of every record begins with the record's u16 identifier.
//
// Every lookup works over the loaded bytes and their size: a pointer is handed out only
// when the bytes the caller wants to read there lie inside the data, so a truncated or
// corrupt file can never make the game read past its end.
#pragma once

#include <cstdint>

constexpr int kVemoScriptLayoutOffsetTable = 1;
constexpr int kVemoScriptFieldKindIndirect = 1;
constexpr int kVemoScriptHeaderBytes = 8;
constexpr int kVemoScriptFieldDescriptorBytes = 4;
constexpr int kVemoScriptOffsetBytes = 4;  // one entry of the offset table or an indirect field
constexpr int kVemoScriptIdBytes = 2;      // the identifier at the start of field 0

// Little-endian reads; the caller guarantees the bytes are there.
inline std::uint16_t VemoScript_ReadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::int16_t VemoScript_ReadS16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(VemoScript_ReadU16(p));
}
inline std::uint32_t VemoScript_ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The record count of the header, or 0 when the data is too short to hold a header.
int VemoScript_GetCnt(const void* data, int size);

// Field `field` of record `index` (0 <= index < count), provided `length` bytes can be read
// there; null otherwise. Fixed layout ignores the field's kind; table layout follows an
// indirect field's stored offset to its real data.
const std::uint8_t* VemoScript_GetPointerEx(const void* data, int size, int index, int field,
                                            int length);

// Field 0 of the first record (from index 0 up) whose identifier is `id` and that has
// `length` readable bytes; null when no such record exists. Records lying outside the data
// are passed over.
const std::uint8_t* VemoScript_GetPointerWithID(const void* data, int size, int id, int length);

// Checks once, at load, that the header, the offset table and field 0 of every record
// (with `recordBytes` bytes each) lie inside the data. On the first fault found it logs one
// line naming `name` and the fault and returns false.
bool VemoScript_Check(const void* data, int size, int recordBytes, const char* name);
