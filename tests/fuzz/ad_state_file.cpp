// The advertising state file's load: whatever bytes "dsq.dat" holds, a file too short for its
// three values changes nothing, a long enough one gives back exactly its values (a play time
// that cannot be paced on counting as none), and what is saved then loads back the same.
#include <cmath>
#include <cstring>
#include <string>

#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "engine/file_utils.h"
#include "fuzz_support.h"

namespace {

constexpr float kPlayTimeBefore = 33.25f;  // seconds, an arbitrary state the load may replace
constexpr std::size_t kVersionAt = 0;
constexpr std::size_t kPreparedAt = 4;
constexpr std::size_t kPlayTimeAt = 5;

template <class T>
T ValueAt(const std::uint8_t* data, std::size_t at) {
  T value;
  std::memcpy(&value, data + at, sizeof value);  // the stream's byte order is the machine's
  return value;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& dir = fuzz::ScratchDirectory();
  engine::FileUtils::shared()->setWritablePath(dir);
  fuzz::WriteBytes(dir + ZrAdMob::kStateFileName, data, size);

  ZrAdMob* ad = ZrAdMob::SharedObject();
  ad->PlayTime_Set(kPlayTimeBefore);
  const std::int32_t versionBefore = ad->StoredVersion();
  const bool preparedBefore = ad->Prepared();
  const bool loaded = ad->Load();
  fuzz::DropLog();

  if (size < ZrAdMob::kStateFileBytes) {
    FUZZ_CHECK(!loaded, "a file too short for its values was loaded");
    FUZZ_CHECK(SameBits(ad->PlayTime(), kPlayTimeBefore) && ad->StoredVersion() == versionBefore &&
                   ad->Prepared() == preparedBefore,
               "a file too short for its values changed the state");
    return 0;
  }
  FUZZ_CHECK(loaded, "a file with all its values was not loaded");
  FUZZ_CHECK(ad->StoredVersion() == ValueAt<std::int32_t>(data, kVersionAt), "the version was not read");
  FUZZ_CHECK(ad->Prepared() == (data[kPreparedAt] != 0), "the prepared flag was not read");
  const float stored = ValueAt<float>(data, kPlayTimeAt);
  const float expected = stored >= 0.0f ? stored : 0.0f;
  FUZZ_CHECK(SameBits(ad->PlayTime(), expected), "the play time was not read, or a bad one was kept");

  // What is saved loads back as it was.
  const bool prepared = ad->Prepared();
  const float playTime = ad->PlayTime();
  FUZZ_CHECK(ad->Save(), "the state could not be saved");
  ad->PlayTime_Set(kPlayTimeBefore);
  FUZZ_CHECK(ad->Load(), "the saved state could not be loaded");
  fuzz::DropLog();
  FUZZ_CHECK(ad->StoredVersion() == ZrAdMob::kStateFileVersion && ad->Prepared() == prepared &&
                 SameBits(ad->PlayTime(), playTime),
             "the saved state loads back different");
  return 0;
}
