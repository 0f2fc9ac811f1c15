// Reading a whole file into memory: every byte, whatever its size against the read buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "scratch_dir.h"

namespace {

// Sizes around the 16 KiB the reader reads in at a time once the file's own size is read.
constexpr std::size_t kSizes[] = {0, 1, 16383, 16384, 16385, 3 * 16384 + 7, 1u << 20};

std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xff);
  return bytes;
}

TEST(FileData, EveryByteOfFilesOfAnySizeIsRead) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.ok());
  for (std::size_t size : kSizes) {
    const std::string path = scratch.file("data" + std::to_string(size));
    const std::string written = Pattern(size);
    WriteFile(path, written);
    std::vector<std::uint8_t> read = {1, 2, 3};  // what was there before goes
    ASSERT_TRUE(engine::FileUtils::shared()->getFileData(path, "rb", &read)) << size;
    EXPECT_EQ(std::string(read.begin(), read.end()), written) << size;
  }
}

TEST(FileData, AMissingFileOrADirectoryReadsNothing) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.ok());
  std::vector<std::uint8_t> read = {1, 2, 3};
  EXPECT_FALSE(engine::FileUtils::shared()->getFileData(scratch.file("missing"), "rb", &read));
  EXPECT_TRUE(read.empty());
  read = {1, 2, 3};
  EXPECT_FALSE(engine::FileUtils::shared()->getFileData(scratch.dir(), "rb", &read));
  EXPECT_TRUE(read.empty());
}

}  // namespace
