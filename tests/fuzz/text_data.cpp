// The text data reader: whatever bytes "vemo_string_data.a3d" holds, the load takes it only
// when its check passes, and every lookup over it hands out a pointer only to bytes that lie
// inside it. Laying out a text then reads glyphs through those lookups alone.
#include <string>

#include "Vemo/VemoScript.h"
#include "Vemo/VemoString.h"
#include "Vemo/VemoStringGlyphs.h"
#include "Vemo/VemoStringLayout.h"
#include "engine/file_utils.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t kLoadMaxBytes = 64 * 1024;  // the load takes no more of the file
constexpr int kFieldsTried = 4;                    // field descriptors past the first few are rare
constexpr int kRecordsTried = 128;
constexpr int kLengthsTried[] = {0, kVemoScriptIdBytes, kVemoStringGlyphRecordBytes};
// A search by identifier walks every record; past this many (the font has 95) the walk is the
// same code, only slower, so the search is left out there to keep the fuzzer fast.
constexpr int kRecordsSearched = 2048;

bool Inside(const std::uint8_t* data, std::size_t size, const std::uint8_t* p, int length) {
  return p >= data && length >= 0 && static_cast<std::size_t>(p - data) + length <= size;
}

// Every byte value once, after the glyph characters, so the layout meets all of them.
std::string EveryByte() {
  std::string text(kVemoStringGlyphChars);
  for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Through the game's own load from the package.
  const std::string& dir = fuzz::ScratchDirectory();
  engine::FileUtils::shared()->setPackageDirectory(dir);
  fuzz::WriteBytes(dir + kVemoStringDataFile, data, size);
  VemoString_Initialize();
  fuzz::DropLog();
  const int bytes = static_cast<int>(size);
  const bool usable = VemoString_DATA_Check(data, bytes);
  fuzz::DropLog();
  if (size <= kLoadMaxBytes) FUZZ_CHECK(VemoString_IsLoaded() == usable, "the load disagrees with the check");
  VemoString_Finalize();

  // The lookups promise their bounds whether or not the check passed.
  const int count = VemoScript_GetCnt(data, bytes);
  for (int index = -1; index <= count && index < kRecordsTried; ++index) {
    for (int field = -1; field < kFieldsTried; ++field) {
      for (int length : kLengthsTried) {
        const std::uint8_t* p = VemoScript_GetPointerEx(data, bytes, index, field, length);
        FUZZ_CHECK(p == nullptr || Inside(data, size, p, length), "a field lies outside the data");
      }
    }
  }
  if (count > kRecordsSearched) return 0;
  for (int id = -1; id <= kVemoStringGlyphCount; ++id) {
    const std::uint8_t* p = VemoScript_GetPointerWithID(data, bytes, id, kVemoStringGlyphRecordBytes);
    FUZZ_CHECK(p == nullptr || Inside(data, size, p, kVemoStringGlyphRecordBytes), "a record lies outside the data");
    FUZZ_CHECK(p == nullptr || VemoScript_ReadU16(p) == id, "a record of another identifier was found");
  }
  if (!usable) return 0;
  static const std::string text = EveryByte();
  const std::vector<VemoStringClip> clips = VemoString_TEXT_Layout(data, bytes, 0, 0, text.c_str());
  FUZZ_CHECK(clips.size() <= text.size(), "the layout made more clips than the text has characters");
  return 0;
}
