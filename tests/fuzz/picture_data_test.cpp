// Found by fuzzing pictures: an empty picture-data chunk ahead of the picture's bytes made the
// decoder copy into a buffer it had not made yet (undefined behaviour that the sanitizer runs of
// this corpus report). Such chunks carry nothing and are left out before decoding, so the
// picture is the same as without them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/image.h"

namespace {

std::vector<std::uint8_t> CorpusFile(const std::string& name) {
  std::ifstream in(std::string(FUZZ_CORPUS_DIR) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(PictureData, EmptyChunksAroundThePictureDataLeaveTheSamePicture) {
  const std::vector<std::uint8_t> plain = CorpusFile("rgb_3x2");
  const std::vector<std::uint8_t> withEmptyChunks = CorpusFile("empty_picture_data_chunks");
  ASSERT_FALSE(plain.empty());
  ASSERT_GT(withEmptyChunks.size(), plain.size());
  engine::Image expected, image;
  ASSERT_TRUE(expected.initWithImageData(plain.data(), plain.size()));
  ASSERT_TRUE(image.initWithImageData(withEmptyChunks.data(), withEmptyChunks.size()));
  EXPECT_EQ(image.width(), expected.width());
  EXPECT_EQ(image.height(), expected.height());
  EXPECT_EQ(image.pixels(), expected.pixels());
}

TEST(PictureData, AnEmptyChunkCutShortIsRefused) {
  const std::vector<std::uint8_t> cut = CorpusFile("empty_picture_data_cut_short");
  ASSERT_FALSE(cut.empty());
  engine::Image image;
  EXPECT_FALSE(image.initWithImageData(cut.data(), cut.size()));
  EXPECT_EQ(image.width(), 0);
  EXPECT_TRUE(image.pixels().empty());
}

}  // namespace
