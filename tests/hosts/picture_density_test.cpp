// Which pictures a host uses: the 2x package from a drawable of 1.5 times the design screen
// along both sides, found beside the package as "<package>-2x", and the 1x package when the
// 2x one is not there.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/file_utils.h"
#include "options.h"
#include "setup.h"

namespace {

namespace fs = std::filesystem;

constexpr float kDesignWidth = 480.0f;
constexpr float kDesignHeight = 320.0f;

struct DrawableCase {
  int width, height;
  unsigned density;
};

TEST(PictureDensity, TheDrawableChoosesThe2xPicturesFromOneAndAHalfTimesTheDesignScreen) {
  const DrawableCase cases[] = {
      {480, 320, 1},    // the design screen itself
      {719, 480, 1},    // just under 1.5 times across
      {720, 479, 1},    // just under 1.5 times down
      {720, 480, 2},    // exactly 1.5 times
      {960, 640, 2},    // the window at start
      {1688, 780, 2},   // a phone at two device pixels per CSS pixel
      {2000, 400, 1},   // wide but short: the short side decides
      {400, 2000, 1},
      {0, 0, 1},
  };
  for (const DrawableCase& c : cases) {
    EXPECT_EQ(engine::PixelsPerPointForDrawable(c.width, c.height, kDesignWidth, kDesignHeight), c.density)
        << c.width << " x " << c.height;
  }
  EXPECT_EQ(engine::PixelsPerPointForDrawable(960, 640, 0.0f, 0.0f), 1u);  // no design screen yet
}

TEST(PictureDensity, The2xPackageLiesBesideThePackage) {
  EXPECT_EQ(host::PackageDirectoryFor("build/release/assets", 2), "build/release/assets-2x");
  EXPECT_EQ(host::PackageDirectoryFor("build/release/assets/", 2), "build/release/assets-2x");
  EXPECT_EQ(host::PackageDirectoryFor("build/release/assets", 1), "build/release/assets");
}

class PackageChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/minigames-density-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    package_ = root_ + "/assets";
    fs::create_directories(package_);
    fs::create_directories(root_ + "/data");
    Mark(package_);
    saved_ = engine::FileUtils::shared()->getPackageDirectory();
  }
  void TearDown() override {
    engine::FileUtils::shared()->setPackageDirectory(saved_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  static void Mark(const std::string& dir) {
    fs::create_directories(dir);
    std::FILE* f = std::fopen((dir + "/vemo_string_data.a3d").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  host::Options OptionsFor(unsigned pictures) const {
    host::Options o;
    o.assets_dir = package_;
    o.data_dir = root_ + "/data";
    o.pictures = pictures;
    return o;
  }
  std::string root_, package_, saved_;
};

TEST_F(PackageChoice, UsesThe2xPackageWhenItIsThere) {
  Mark(package_ + "-2x");
  std::string error;
  ASSERT_TRUE(host::PrepareDirectories(OptionsFor(0), &error)) << error;
  EXPECT_EQ(engine::FileUtils::shared()->getPackageDirectory(), package_ + "/");
  EXPECT_EQ(engine::FileUtils::shared()->pixelsPerPoint(), 1u);
  EXPECT_EQ(host::UsePictureDensity(2), 2u);
  EXPECT_EQ(engine::FileUtils::shared()->getPackageDirectory(), package_ + "-2x/");
  EXPECT_EQ(engine::FileUtils::shared()->pixelsPerPoint(), 2u);
  EXPECT_EQ(host::UsePictureDensity(1), 1u);  // a window made smaller goes back
  EXPECT_EQ(engine::FileUtils::shared()->getPackageDirectory(), package_ + "/");
  EXPECT_EQ(engine::FileUtils::shared()->pixelsPerPoint(), 1u);
}

TEST_F(PackageChoice, FallsBackTo1xWithoutA2xPackage) {
  fs::create_directories(package_ + "-2x");  // a folder, but no package in it
  std::string error;
  ASSERT_TRUE(host::PrepareDirectories(OptionsFor(0), &error)) << error;
  EXPECT_EQ(host::UsePictureDensity(2), 1u);
  EXPECT_EQ(engine::FileUtils::shared()->getPackageDirectory(), package_ + "/");
  EXPECT_EQ(engine::FileUtils::shared()->pixelsPerPoint(), 1u);
}

TEST_F(PackageChoice, Asking2xByHandNeedsThe2xPackage) {
  std::string error;
  EXPECT_FALSE(host::PrepareDirectories(OptionsFor(2), &error));
  EXPECT_NE(error.find(package_ + "-2x"), std::string::npos) << error;
  Mark(package_ + "-2x");
  error.clear();
  ASSERT_TRUE(host::PrepareDirectories(OptionsFor(2), &error)) << error;
  EXPECT_EQ(engine::FileUtils::shared()->getPackageDirectory(), package_ + "-2x/");
  EXPECT_EQ(engine::FileUtils::shared()->pixelsPerPoint(), 2u);
}

}  // namespace
