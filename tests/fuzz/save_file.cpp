// The save database's load: whatever bytes "Minigamesystem.dat" holds at start, the game ends
// up with a usable record, writes exactly that record back, adopts a sound file as it is and
// keeps any other file aside, byte for byte.
#include <cstring>
#include <string>

#include "Trumbelox/TrumbeloxDatabase.h"
#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "engine/file_utils.h"
#include "fuzz_support.h"

namespace {

using RecordBytes = std::uint8_t[kTrumbeloxSaveRecordBytes];

// The record a whole file of plain bytes becomes when it is read: the game's own decoding and
// mending, and an older version brought up to this one.
bool Adopted(const std::string& file, TrumbeloxSaveRecord* record) {
  RecordBytes plain;
  std::memcpy(plain, file.data(), kTrumbeloxSaveRecordBytes);
  TRUMBELOX_DATABASE_Unscramble(plain, kTrumbeloxSaveRecordBytes);
  TRUMBELOX_DATABASE_Decode(plain, record);
  const bool sound = TRUMBELOX_DATABASE_Mend(record) == 0;
  if (record->version != kTrumbeloxSaveVersion) {
    record->version = kTrumbeloxSaveVersion;
    record->netPoint = kTrumbeloxDefaultNetPoint;
  }
  return sound;
}

bool SameRecord(const TrumbeloxSaveRecord& a, const TrumbeloxSaveRecord& b) {
  RecordBytes left, right;
  TRUMBELOX_DATABASE_Encode(a, left);
  TRUMBELOX_DATABASE_Encode(b, right);
  return std::memcmp(left, right, kTrumbeloxSaveRecordBytes) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& dir = fuzz::ScratchDirectory();
  engine::FileUtils::shared()->setWritablePath(dir);
  const std::string path = dir + kTrumbeloxSaveFileName;
  const std::string badPath = dir + kTrumbeloxSaveBadFileName;
  ZrCCFileManager::FinishSaves();  // the last input's save is written before this one's file
  fuzz::RemoveFile(badPath);
  fuzz::WriteBytes(path, data, size);
  const std::string found(reinterpret_cast<const char*>(data), size);

  TRUMBELOX_DATABASE_Initialize();
  fuzz::DropLog();
  const TrumbeloxSaveRecord& record = *TRUMBELOX_DATABASE_Get();

  TrumbeloxSaveRecord mended = record;
  FUZZ_CHECK(TRUMBELOX_DATABASE_Mend(&mended) == 0, "the record in memory has a field out of range");
  FUZZ_CHECK(record.version == kTrumbeloxSaveVersion, "the record in memory is of another version");

  ZrCCFileManager::FinishSaves();
  const std::string saved = fuzz::ReadBytes(path);
  FUZZ_CHECK(saved.size() == static_cast<std::size_t>(kTrumbeloxSaveRecordBytes),
             "the save file is not one whole record after start");
  TrumbeloxSaveRecord onDisk;
  Adopted(saved, &onDisk);
  FUZZ_CHECK(SameRecord(onDisk, record), "the save file differs from the record in memory");

  const bool whole = size == static_cast<std::size_t>(kTrumbeloxSaveRecordBytes);
  TrumbeloxSaveRecord expected;
  const bool sound = whole && Adopted(found, &expected);
  if (whole) FUZZ_CHECK(SameRecord(expected, record), "a field the file held in range was not kept");
  if (sound) {
    FUZZ_CHECK(!fuzz::Exists(badPath), "a sound save file was moved aside");
  } else {
    FUZZ_CHECK(fuzz::ReadBytes(badPath) == found, "an unsound save file was not kept aside as it was");
  }
  return 0;
}
