// The desktop device identifier: a random number made on first start and kept in the
// writable directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "ZrLib/ZrCC/System/ZrCCDesktopBridge.h"
#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "scratch_dir.h"

namespace {

bool IsIdentifier(const std::string& id) {
  return id.size() == kZrCCDeviceIDDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string IDIn(const ScratchDir& dir) { return ZrCCDesktopBridge::DeviceID_InDirectory(dir.dir().c_str()).StandardString(); }

TEST(DesktopDeviceIDTest, IsMadeOnceAndKeptForTheNextStart) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  const std::string first = IDIn(dir);
  ASSERT_TRUE(IsIdentifier(first)) << first;
  EXPECT_EQ(ReadFile(dir.file(kZrCCDeviceIDFileName)), first);

  // A later start finds the kept file and answers the same.
  EXPECT_EQ(IDIn(dir), first);
  EXPECT_EQ(ReadFile(dir.file(kZrCCDeviceIDFileName)), first);
}

TEST(DesktopDeviceIDTest, AnotherDataDirectoryHasAnotherIdentifier) {
  ScratchDir a;
  ScratchDir b;
  ASSERT_TRUE(a.ok() && b.ok());
  const std::string idA = IDIn(a);
  const std::string idB = IDIn(b);
  EXPECT_TRUE(IsIdentifier(idA));
  EXPECT_TRUE(IsIdentifier(idB));
  EXPECT_NE(idA, idB);
}

// Kept files that are not an identifier are replaced by a new one, with a log line.
struct DamagedCase {
  const char* name;
  const char* content;
};
const DamagedCase kDamaged[] = {
    {"Empty", ""},
    {"OneDigitShort", "0123456789abcdef0123456789abcde"},
    {"OneDigitLong", "0123456789abcdef0123456789abcdef0"},
    {"UpperCase", "0123456789ABCDEF0123456789ABCDEF"},  // not the form this game writes
    {"NotHex", "0123456789abcdef0123456789abcdeg"},
    {"LineEnd", "0123456789abcdef0123456789abcde\n"},
};

class DamagedDeviceIDTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedDeviceIDTest, IsReplacedByANewIdentifier) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  WriteFile(dir.file(kZrCCDeviceIDFileName), GetParam().content);
  engine::TakeFrameLog();

  const std::string id = IDIn(dir);
  EXPECT_TRUE(IsIdentifier(id)) << id;
  EXPECT_TRUE(LoggedSinceLastLook("is damaged"));
  EXPECT_EQ(ReadFile(dir.file(kZrCCDeviceIDFileName)), id);
  EXPECT_EQ(IDIn(dir), id);
}

INSTANTIATE_TEST_SUITE_P(Contents, DamagedDeviceIDTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopDeviceIDTest, UnsavableIdentifierStillServesTheRun) {
  ScratchDir dir;
  ASSERT_TRUE(dir.ok());
  WriteFile(dir.file("plain"), "not a directory");
  engine::TakeFrameLog();

  const std::string id = ZrCCDesktopBridge::DeviceID_InDirectory(dir.file("plain/").c_str()).StandardString();
  EXPECT_TRUE(IsIdentifier(id));
  EXPECT_TRUE(LoggedSinceLastLook("lasts for this run only"));
}

}  // namespace
