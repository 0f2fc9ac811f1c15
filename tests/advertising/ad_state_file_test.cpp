// "dsq.dat": its nine bytes, reading it back, a damaged or short file, and a failed save that
// leaves the old file as it was.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "ad_fixture.h"

namespace ad_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The file's layout written out by hand: int32 version, byte prepared, float32 play time,
// little-endian.
Bytes StateBytes(std::int32_t version, std::uint8_t prepared, float playTime) {
  // Copying the object bytes is the defined way to get a float's bit pattern; a pointer cast would
  // break the aliasing rules. For example, 42.25f becomes 0x42290000.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &playTime, sizeof bits);
  const auto v = static_cast<std::uint32_t>(version);
  // Each cast keeps the low eight bits, so the shifts emit the lowest byte first whatever the
  // host's byte order: 42.25f ends the file as 00 00 29 42.
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24), prepared, static_cast<std::uint8_t>(bits),
          static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits >> 16),
          static_cast<std::uint8_t>(bits >> 24)};
}

// Stream-buffer iterators skip no whitespace, so a byte such as 0x20 or 0x0A survives. A file that
// cannot be opened gives an empty vector.
Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncation keeps a longer earlier file from leaving a tail. The stream closes on return, so the
// bytes are on file before the test calls Load.
void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(AdTest, SaveWritesNineBytesOfVersionPreparedAndPlayTime) {
  ads->BannerInterstitial_Prepare("unit");  // sets prepared
  ads->PlayTime_Set(12.5f);                 // 0x41480000
  ASSERT_TRUE(ads->Save());
  EXPECT_EQ(ReadBytes(StateFile()), (Bytes{0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x48, 0x41}));
}

TEST_F(AdTest, LoadReadsTheValuesBackAndLeavesTheInterstitialStateAlone) {
  WriteBytes(StateFile(), StateBytes(1, 0, 42.25f));
  // The state has no place in the nine bytes; setting it first would expose a Load that resets it.
  ads->BannerInterstitial_State_Set(ZrAdMob::kInterstitialLoaded);
  ASSERT_TRUE(ads->Load());
  EXPECT_EQ(ads->StoredVersion(), 1);
  EXPECT_FALSE(ads->Prepared());
  EXPECT_FLOAT_EQ(ads->PlayTime(), 42.25f);
  EXPECT_EQ(ads->BannerInterstitial_State(), ZrAdMob::kInterstitialLoaded);
}

TEST_F(AdTest, SaveThenLoadKeepsThePlayTime) {
  ads->PlayTime_Set(171.75f);
  ASSERT_TRUE(ads->Save());
  // Overwrites the value in memory, so that 171.75 can only come back from the file.
  ads->PlayTime_Set(0.0f);
  ASSERT_TRUE(ads->Load());
  EXPECT_FLOAT_EQ(ads->PlayTime(), 171.75f);
}

TEST_F(AdTest, AnyNonZeroPreparedByteIsTrue) {
  // 0x80 has its lowest bit clear and is not 1, so testing that bit or comparing with 1 would read
  // it as false.
  WriteBytes(StateFile(), StateBytes(1, 0x80, 5.0f));
  ASSERT_TRUE(ads->Load());
  EXPECT_TRUE(ads->Prepared());
}

TEST_F(AdTest, UnusableStoredPlayTimeLoadsAsZero) {
  // NaN is listed because it fails every ordered comparison: a bare "less than zero" check would
  // let it through.
  for (float stored : {-3.5f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    WriteBytes(StateFile(), StateBytes(1, 1, stored));
    // A nonzero start proves that the load itself wrote the zero.
    ads->PlayTime_Set(50.0f);
    ASSERT_TRUE(ads->Load());
    EXPECT_EQ(ads->PlayTime(), 0.0f) << "stored " << stored;
  }
}

class ShortStateFileTest : public AdTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ShortStateFileTest, IsTreatedAsAbsent) {
  Bytes whole = StateBytes(1, 1, 99.0f);
  whole.resize(GetParam());
  WriteBytes(StateFile(), whole);
  // Differs from the file's 99, so a partly applied load would show.
  ads->PlayTime_Set(33.0f);
  EXPECT_FALSE(ads->Load());
  EXPECT_FLOAT_EQ(ads->PlayTime(), 33.0f);
  EXPECT_EQ(CountLinesWith(engine::TakeFrameLog(), "ignored as if absent"), 1);
}

// The cuts fall at an empty file, inside the version, after the version, after the prepared byte,
// and one byte short of the full nine.
INSTANTIATE_TEST_SUITE_P(Lengths, ShortStateFileTest, ::testing::Values(0u, 1u, 4u, 5u, 8u));

TEST_F(AdTest, MissingFileLoadsNothing) {
  ads->PlayTime_Set(33.0f);
  EXPECT_FALSE(ads->Load());
  EXPECT_FLOAT_EQ(ads->PlayTime(), 33.0f);
}

TEST_F(AdTest, FailedSaveLeavesTheOldFileWhole) {
  const Bytes old = StateBytes(1, 1, 64.0f);
  WriteBytes(StateFile(), old);
  // A directory where the save's temporary file would go makes the save fail before the
  // rename; a save that removed the old file first would lose it here.
  const std::string temporary = ZrCCFileManager::TemporaryPath(StateFile().c_str()).StandardString();
  // create_directory returns true only when it made the directory, so the obstacle is known to be
  // new.
  ASSERT_TRUE(std::filesystem::create_directory(temporary));
  ads->PlayTime_Set(1.0f);
  EXPECT_FALSE(ads->Save());
  EXPECT_EQ(ReadBytes(StateFile()), old);
  EXPECT_GE(CountLinesWith(engine::TakeFrameLog(), "could not save"), 1);
}

}  // namespace
}  // namespace ad_test
