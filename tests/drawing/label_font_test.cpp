// A label's font: read ahead off the frame and taken by the first label of it, or read by the
// label itself; a font that is missing or no TrueType file leaves the label without one, logged.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/ref.h"

namespace {

constexpr const char* kPackageFont = "Archive";  // the caption's font in the package
constexpr const char* kNotAFont = "NotAFont";

class LabelFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::FileUtils::shared()->getPackageDirectory();
    engine::FileUtils::shared()->setPackageDirectory(MINIGAMES_ASSET_DIR);
    engine::TakeFrameLog();
  }
  void TearDown() override { engine::FileUtils::shared()->setPackageDirectory(saved_); }

  static bool HasFont(const std::string& font) {
    const bool has = engine::LabelTTF::create("1.0", font, 12.0f, {100.0f, 20.0f}, engine::TextHAlignment::kCenter)
                         ->hasFont();
    engine::DrainAutoreleasePool();
    return has;
  }

  std::string saved_;
};

TEST_F(LabelFontTest, AFontReadAheadGoesToItsFirstLabelAndTheNextReadsItAgain) {
  engine::LabelTTF::readFontAhead(kPackageFont);
  engine::LabelTTF::readFontAhead(kPackageFont);  // one read under way is enough
  EXPECT_TRUE(HasFont(kPackageFont));
  EXPECT_TRUE(HasFont(kPackageFont));
  EXPECT_TRUE(engine::TakeFrameLog().empty());
}

TEST_F(LabelFontTest, AMissingOrBrokenFontIsLoggedAndTheLabelHasNone) {
  char dir[] = "/tmp/label_font_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  engine::FileUtils::shared()->setPackageDirectory(dir);
  const std::string broken = std::string(dir) + "/" + kNotAFont + ".ttf";
  std::FILE* file = std::fopen(broken.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("not a font at all", file);
  std::fclose(file);
  for (const char* font : {"Missing", kNotAFont}) {
    for (bool ahead : {false, true}) {
      if (ahead) engine::LabelTTF::readFontAhead(font);
      EXPECT_FALSE(HasFont(font)) << font << (ahead ? " read ahead" : "");
      const auto lines = engine::TakeFrameLog();
      ASSERT_EQ(lines.size(), 1u) << font;
      EXPECT_NE(lines[0].find(font), std::string::npos) << lines[0];
    }
  }
  std::remove(broken.c_str());
  rmdir(dir);
}

}  // namespace
