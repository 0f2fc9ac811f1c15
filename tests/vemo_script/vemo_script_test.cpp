// The text-data reader over hand-made files of both record layouts, and over truncated and
// corrupt ones: every lookup must stay inside the loaded bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Vemo/VemoScript.h"
#include "Vemo/VemoStringLayout.h"
#include "engine/log.h"
#include "script_fixture.h"

namespace {

using vemo_test::ExactCopy;
using vemo_test::ScriptBytes;

constexpr int kGlyph = kVemoStringGlyphRecordBytes;

// Fixed layout: three 12-byte records (a glyph and 2 spare bytes); id 10 appears twice.
ScriptBytes FixedFile() {
  ScriptBytes f;
  const std::uint16_t dataStart = 12;
  f.Header(0, dataStart, 12, 3, {{0, 0}});
  f.Glyph(10, 1, 2, 3, 4);
  f.U16(0xAAAA);
  f.Glyph(20, 5, 6, 7, 8);
  f.U16(0xBBBB);
  f.Glyph(10, 9, 9, 9, 9);
  f.U16(0xCCCC);
  return f;
}

// Table layout: field 0 the glyph, field 1 an indirect field holding the file offset of a
// name. Records are stored in reverse order behind the offset table, names after them.
constexpr const char* kNames[] = {"zero", "one", "two"};
ScriptBytes TableFile() {
  ScriptBytes f;
  const std::uint16_t dataStart = 16;
  const std::uint32_t recordBytes = kGlyph + 4;
  const std::uint32_t recordsAt = dataStart + 3 * 4;
  const std::uint32_t namesAt = recordsAt + 3 * recordBytes;
  f.Header(1, dataStart, 0, 3, {{0, 0}, {1, kGlyph}});
  std::uint32_t nameOffset[3];
  std::uint32_t at = namesAt;
  for (int i = 0; i < 3; ++i) {
    nameOffset[i] = at;
    at += static_cast<std::uint32_t>(std::strlen(kNames[i]) + 1);
  }
  for (int i = 0; i < 3; ++i) f.U32(recordsAt + (2 - i) * recordBytes);
  for (int i = 2; i >= 0; --i) {
    f.Glyph(static_cast<std::uint16_t>(100 + i), static_cast<std::int16_t>(10 * i), 0, 6, 18);
    f.U32(nameOffset[i]);
  }
  for (const char* name : kNames)
    for (const char* c = name; ; ++c) {
      f.U8(static_cast<std::uint8_t>(*c));
      if (*c == '\0') break;
    }
  return f;
}

VemoStringGlyphRect Rect(const std::uint8_t* record) {
  return {VemoScript_ReadS16(record + 2), VemoScript_ReadS16(record + 4),
          VemoScript_ReadS16(record + 6), VemoScript_ReadS16(record + 8)};
}

bool SameRect(const VemoStringGlyphRect& a, const VemoStringGlyphRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(VemoScriptFixedLayout, FindsRecordsByIndexAndFirstById) {
  ScriptBytes f = FixedFile();
  const auto data = ExactCopy(f.Bytes(), f.Size());
  const int size = static_cast<int>(f.Size());
  EXPECT_TRUE(VemoScript_Check(data.get(), size, kGlyph, "fixed"));
  EXPECT_EQ(VemoScript_GetCnt(data.get(), size), 3);

  const std::uint8_t* second = VemoScript_GetPointerEx(data.get(), size, 1, 0, kGlyph);
  ASSERT_EQ(second, data.get() + 12 + 12);
  EXPECT_EQ(VemoScript_ReadU16(second), 20);

  const std::uint8_t* ten = VemoScript_GetPointerWithID(data.get(), size, 10, kGlyph);
  ASSERT_NE(ten, nullptr);
  EXPECT_TRUE(SameRect(Rect(ten), {1, 2, 3, 4})) << "the first record with the id wins";
  EXPECT_EQ(VemoScript_GetPointerWithID(data.get(), size, 30, kGlyph), nullptr);
  EXPECT_EQ(VemoScript_GetPointerEx(data.get(), size, 3, 0, kGlyph), nullptr) << "past the count";
  EXPECT_EQ(VemoScript_GetPointerEx(data.get(), size, -1, 0, kGlyph), nullptr);
}

TEST(VemoScriptFixedLayout, IgnoresTheFieldKind) {
  ScriptBytes f = FixedFile();
  f.Bytes()[8] = kVemoScriptFieldKindIndirect;  // field 0 marked indirect: still read in place
  const auto data = ExactCopy(f.Bytes(), f.Size());
  const int size = static_cast<int>(f.Size());
  EXPECT_EQ(VemoScript_GetPointerEx(data.get(), size, 2, 0, kGlyph), data.get() + 12 + 24);
}

TEST(VemoScriptTableLayout, FollowsOffsetsAndIndirectFields) {
  ScriptBytes f = TableFile();
  const auto data = ExactCopy(f.Bytes(), f.Size());
  const int size = static_cast<int>(f.Size());
  EXPECT_TRUE(VemoScript_Check(data.get(), size, kGlyph, "table"));
  ASSERT_EQ(VemoScript_GetCnt(data.get(), size), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::uint8_t* glyph = VemoScript_GetPointerEx(data.get(), size, i, 0, kGlyph);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(VemoScript_ReadU16(glyph), 100 + i);
    EXPECT_EQ(VemoScript_GetPointerWithID(data.get(), size, 100 + i, kGlyph), glyph);
    const int nameBytes = static_cast<int>(std::strlen(kNames[i]) + 1);
    const std::uint8_t* name = VemoScript_GetPointerEx(data.get(), size, i, 1, nameBytes);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(name), kNames[i]);
  }
  VemoStringGlyphRect rect;
  ASSERT_TRUE(VemoString_GLYPH_Get(data.get(), size, 102, &rect));
  EXPECT_TRUE(SameRect(rect, {20, 0, 6, 18}));
  EXPECT_FALSE(VemoString_GLYPH_Get(data.get(), size, 103, &rect));
}

TEST(VemoScriptTableLayout, RefusesAnIndirectOffsetOutsideTheData) {
  ScriptBytes f = TableFile();
  const std::size_t record2Name = 28 + kGlyph;  // record 2 is stored first
  for (std::uint32_t bad : {static_cast<std::uint32_t>(f.Size()), 0xFFFFFFFFu}) {
    f.PutU32At(record2Name, bad);
    const auto data = ExactCopy(f.Bytes(), f.Size());
    const int size = static_cast<int>(f.Size());
    EXPECT_EQ(VemoScript_GetPointerEx(data.get(), size, 2, 1, 1), nullptr) << bad;
    EXPECT_NE(VemoScript_GetPointerEx(data.get(), size, 1, 1, 1), nullptr) << "others still read";
  }
}

// Every lookup on every prefix of a good file: a pointer is handed out only with all the
// asked-for bytes inside the prefix, and a prefix that cuts a record fails the load check.
TEST(VemoScriptTruncated, NoLookupReachesPastTheEnd) {
  for (bool table : {false, true}) {
    ScriptBytes f = table ? TableFile() : FixedFile();
    const int full = static_cast<int>(f.Size());
    // The check needs every glyph; the fixed file's spare bytes and the table file's last
    // indirect offset and names may be cut.
    int namesBytes = 0;
    for (const char* name : kNames) namesBytes += static_cast<int>(std::strlen(name) + 1);
    const int lastRecordEnd = table ? full - 4 - namesBytes : full - 2;
    for (int size = 0; size < full; ++size) {
      SCOPED_TRACE(testing::Message() << (table ? "table" : "fixed") << " cut at " << size);
      const auto data = ExactCopy(f.Bytes(), static_cast<std::size_t>(size));
      const std::uint8_t* end = data.get() + size;
      engine::TakeFrameLog();
      const bool ok = VemoScript_Check(data.get(), size, kGlyph, "cut.a3d");
      EXPECT_EQ(ok, size >= lastRecordEnd);
      EXPECT_EQ(engine::TakeFrameLog().size(), ok ? 0u : 1u);
      for (int index = -1; index <= 3; ++index)
        for (int field = 0; field <= 2; ++field) {
          const std::uint8_t* p = VemoScript_GetPointerEx(data.get(), size, index, field, kGlyph);
          EXPECT_TRUE(p == nullptr || p + kGlyph <= end);
        }
      for (int id : {10, 20, 100, 101, 102}) {
        const std::uint8_t* p = VemoScript_GetPointerWithID(data.get(), size, id, kGlyph);
        EXPECT_TRUE(p == nullptr || p + kGlyph <= end);
      }
    }
  }
}

// One damaged value of the table file per case.
struct CorruptCase {
  const char* what;
  std::size_t at;      // where the damage goes
  std::uint32_t value;  // written as a u32 (or u16 when narrow)
  bool narrow;
};
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.what; }

class VemoScriptCorrupt : public testing::TestWithParam<CorruptCase> {};

TEST_P(VemoScriptCorrupt, FailsTheCheckWithOneLineAndLooksNothingUpOutside) {
  const CorruptCase& c = GetParam();
  ScriptBytes f = TableFile();
  if (c.narrow) {
    f.Bytes()[c.at] = static_cast<std::uint8_t>(c.value);
    f.Bytes()[c.at + 1] = static_cast<std::uint8_t>(c.value >> 8);
  } else {
    f.PutU32At(c.at, c.value);
  }
  const int size = static_cast<int>(f.Size());
  const auto data = ExactCopy(f.Bytes(), f.Size());
  engine::TakeFrameLog();
  EXPECT_FALSE(VemoScript_Check(data.get(), size, kGlyph, "vemo_string_data.a3d"));
  const std::vector<std::string> lines = engine::TakeFrameLog();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("vemo_string_data.a3d"), std::string::npos) << lines[0];

  const int count = VemoScript_GetCnt(data.get(), size);
  for (int index = 0; index < count && index < 4; ++index)
    for (int field = 0; field < 2; ++field) {
      const std::uint8_t* p = VemoScript_GetPointerEx(data.get(), size, index, field, kGlyph);
      EXPECT_TRUE(p == nullptr || p + kGlyph <= data.get() + size);
    }
  for (int id = 100; id <= 102; ++id) {
    const std::uint8_t* p = VemoScript_GetPointerWithID(data.get(), size, id, kGlyph);
    EXPECT_TRUE(p == nullptr || p + kGlyph <= data.get() + size);
  }
}

// Table file layout: offset table at 16 (3 entries), records of 14 bytes from 28.
INSTANTIATE_TEST_SUITE_P(
    Damage, VemoScriptCorrupt,
    testing::Values(CorruptCase{"record offset past the end", 16 + 4, 5000, false},
                    CorruptCase{"record offset that wraps", 16, 0xFFFFFFF8u, false},
                    CorruptCase{"data start past the end", 1, 0xFFFF, true},
                    CorruptCase{"record count beyond the table", 5, 0xFFFF, true},
                    CorruptCase{"field offset past the record", 8 + 2, 0xFFF0, true}),
    [](const testing::TestParamInfo<CorruptCase>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

}  // namespace
