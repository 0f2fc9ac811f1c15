// Files by bare name: loads fill at most the buffer they are given and leave the rest of it
// alone; package loads are cut to their capacity.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "Vemo/VemoFile.h"
#include "engine/file_utils.h"

namespace front_end_test {
namespace {

// Points the writable path at a fresh folder for each test, which is where the bare names given to
// the AtDirectory calls are looked up.
class VemoFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/front-end-file-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    root = dir;
    engine::FileUtils::shared()->setWritablePath(root + "/");
  }
  void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }
  // Puts the file in place without going through VemoFile, so the load tests do not depend on its
  // save. The temporary stream is closed at the end of the statement, so the bytes are on file
  // before the load.
  void Write(const char* name, const std::string& bytes) {
    std::ofstream(root + "/" + name, std::ios::binary) << bytes;
  }
  std::string root;
};

struct LoadCase {
  const char* name;
  std::string content;  // the file; "missing" for none
  unsigned loaded;
  bool ok;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class DirectoryLoad : public VemoFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DirectoryLoad, FillsAtMostTheCapacityAndLeavesTheRest) {
  constexpr unsigned kCapacity = 8;
  constexpr unsigned char kUntouched = 0xA5;
  const LoadCase& c = GetParam();
  if (c.content != "missing") Write("f.dat", c.content);
  // Four bytes more than the load is told about, all marked, so a small overrun lands on a marker
  // and is seen by the loop at the end.
  unsigned char buffer[kCapacity + 4];
  std::memset(buffer, kUntouched, sizeof buffer);
  // 99 is no expected answer, so loaded has to be written even when the file is missing, where 0
  // is wanted. The size is compared for successful loads only.
  unsigned loaded = 99;
  unsigned size = 99;
  EXPECT_EQ(VemoFile_LoadFileAtDirectory("f.dat", buffer, kCapacity, &loaded, &size), c.ok);
  EXPECT_EQ(loaded, c.loaded);
  // The size tells a full buffer from a cut file: 8 bytes give 8, while 20000 give min(20000, 9) =
  // 9, one more than the capacity.
  if (c.ok) {
    // A longer file is read no further than one byte past the capacity.
    EXPECT_EQ(size, std::min<size_t>(c.content.size(), kCapacity + 1));
  }
  // With nothing loaded this compares no bytes, and the loop below then checks that all 12 still
  // hold the marker.
  EXPECT_EQ(std::memcmp(buffer, c.content.data(), c.loaded), 0);
  for (unsigned i = c.loaded; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], kUntouched) << "byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Files, DirectoryLoad,
                         ::testing::Values(LoadCase{"Missing", "missing", 0, false}, LoadCase{"Empty", "", 0, true},
                                           LoadCase{"Short", "abc", 3, true},
                                           LoadCase{"Exact", "abcdefgh", 8, true},
                                           LoadCase{"Long", std::string(20000, 'z'), 8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VemoFileTest, SaveReplacesDeleteAndExistAnswer) {
  EXPECT_FALSE(VemoFile_IsFileExistAtDirectory("s.dat"));
  ASSERT_TRUE(VemoFile_SaveFileAtDirectory("s.dat", "one", 3));
  // Shorter than the first save on purpose: if the old file were overwritten without being cut,
  // "xye" would load instead of "xy".
  ASSERT_TRUE(VemoFile_SaveFileAtDirectory("s.dat", "xy", 2));
  EXPECT_TRUE(VemoFile_IsFileExistAtDirectory("s.dat"));
  char buffer[4] = {};
  unsigned loaded = 0;
  ASSERT_TRUE(VemoFile_LoadFileAtDirectory("s.dat", buffer, sizeof buffer, &loaded));
  EXPECT_EQ(std::string(buffer, loaded), "xy");
  EXPECT_TRUE(VemoFile_DeleteFileAtDirectory("s.dat"));
  EXPECT_FALSE(VemoFile_DeleteFileAtDirectory("s.dat"));
  EXPECT_FALSE(VemoFile_SaveFileAtDirectory("s.dat", "x", -1));
  EXPECT_FALSE(VemoFile_IsFileExistAtDirectory(nullptr));
}

TEST_F(VemoFileTest, PackageLoadsAreCutToTheirCapacity) {
  Write("p.txt", "0123456789");
  const std::string path = root + "/p.txt";  // an absolute name stays as it is
  unsigned size = 0;
  // The capacity exceeds the file, so size is the file's 10 bytes. The string comparison also
  // needs a zero after them, which the plain load further down is not asked for. Both results are
  // the caller's to free.
  char* whole = VemoFile_LoadFileAtBundleC(path.c_str(), 100, &size);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(size, 10u);
  EXPECT_STREQ(whole, "0123456789");
  std::free(whole);
  void* cut = VemoFile_LoadFileAtBundle(path.c_str(), 4, &size);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(std::memcmp(cut, "0123", 4), 0);
  std::free(cut);
  // size still holds 4 from the load before, so this shows that a failed load resets it.
  EXPECT_EQ(VemoFile_LoadFileAtBundle((root + "/none").c_str(), 4, &size), nullptr);
  EXPECT_EQ(size, 0u);
}

}  // namespace
}  // namespace front_end_test
