// The caption font of the built package: "Archive.ttf" is a TrueType font with the tables a
// renderer needs, and its licence travels beside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Loads files from the asset folder whole and checks their raw bytes, without a font library. A
// file that cannot be opened reads as empty, so the size and text checks also catch a missing one.
const std::string kAssetDir = MINIGAMES_ASSET_DIR;

constexpr std::uint32_t kTrueTypeVersion = 0x00010000u;
constexpr size_t kOffsetTableBytes = 12;
constexpr size_t kTableRecordBytes = 16;

std::vector<unsigned char> ReadFile(const std::string& file) {
  std::ifstream in(kAssetDir + "/" + file, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Does no bounds check: the caller must know that b holds at + bytes bytes. Bytes 01 02 give 1,
// then (1 << 8) | 2 = 258.
std::uint32_t BigEndian(const std::vector<unsigned char>& b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

TEST(CaptionFont, ArchiveIsATrueTypeFontWithOutlinesAndCharacterMap) {
  const std::vector<unsigned char> font = ReadFile("Archive.ttf");
  ASSERT_GE(font.size(), kOffsetTableBytes) << "Archive.ttf missing from " << kAssetDir;
  EXPECT_EQ(BigEndian(font, 0, 4), kTrueTypeVersion);
  const size_t tables = BigEndian(font, 4, 2);
  ASSERT_GT(tables, 0u);
  // Must stop the test, not just record a failure, since the loop reads every record unchecked.
  // With 18 tables the records end at byte 12 + 18 * 16 = 300.
  ASSERT_GE(font.size(), kOffsetTableBytes + tables * kTableRecordBytes);
  std::set<std::string> tags;
  for (size_t t = 0; t < tables; ++t) {
    const size_t record = kOffsetTableBytes + t * kTableRecordBytes;
    const std::string tag(font.begin() + static_cast<long>(record),
                          font.begin() + static_cast<long>(record + 4));
    // Tag and checksum fill the record's first 8 bytes; the offset counts from the start of the
    // file.
    const size_t offset = BigEndian(font, record + 8, 4);
    const size_t length = BigEndian(font, record + 12, 4);
    EXPECT_LE(offset + length, font.size()) << "table " << tag << " runs past the end";
    tags.insert(tag);
  }
  // Further tables are allowed.
  for (const char* needed : {"head", "cmap", "glyf", "loca", "hmtx", "name"}) {
    EXPECT_EQ(tags.count(needed), 1u) << "no " << needed << " table";
  }
}

TEST(CaptionFont, LicenceTravelsBesideIt) {
  const std::vector<unsigned char> licence = ReadFile("Archive-LICENSE.txt");
  const std::string text(licence.begin(), licence.end());
  EXPECT_NE(text.find("DejaVu"), std::string::npos)
      << "Archive-LICENSE.txt missing or not the font's licence";
  EXPECT_NE(text.find("Permission is hereby granted"), std::string::npos);
}

}  // namespace
