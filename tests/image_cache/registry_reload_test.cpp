// The texture registry over the image cache: after the registry is emptied (as at every
// screen change and round start) a picture's texture is made again from the kept pixels,
// without decoding the file, and still shows what the file holds now.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "engine/log.h"
#include "engine/perf.h"
#include "gl_test_context.h"

namespace {

using gltest::Picture;
using gltest::Rgba;

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr int kTolerance = 2;
constexpr int kSide = 8;  // pixels; drawn at the bottom left of the frame

class RegistryReloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx = &gltest::GlTestContext::Shared();
    ASSERT_TRUE(ctx->ok()) << "no headless GL context: " << ctx->error();
    Textures()->Remove();
    engine::TakeFrameLog();
  }
  ZrCCTexture2DManager* Textures() { return ZrCCTexture2DManager::SharedObject(); }

  // Draws the picture over the lower left square of a fresh frame; the colour at its centre.
  Rgba DrawnColour(const char* name) {
    ctx->BeginFrame(kBlack);
    Textures()->Draw(name, 0.0f, 0.0f, static_cast<float>(kSide), static_cast<float>(kSide));
    return ctx->ReadFrame().At(kSide / 2, gltest::kFrameHeight - kSide / 2);
  }

  std::uint64_t Decodes() const { return engine::perf::Images().decodes; }

  gltest::GlTestContext* ctx = nullptr;
};

TEST_F(RegistryReloadTest, AReloadAfterTheRegistryIsEmptiedDecodesNothing) {
  constexpr char kName[] = "cache_reload.png";
  ASSERT_TRUE(ctx->WritePicture(kName, Picture(kSide, kSide, kRed)));
  const std::uint64_t before = Decodes();
  ASSERT_NE(Textures()->Add(kName), nullptr);
  EXPECT_EQ(Decodes(), before + 1);

  for (int release = 0; release < 3; ++release) {
    Textures()->Remove();
    ASSERT_EQ(Textures()->Count(), 0);
    const ZrCCTexture2D* again = Textures()->Add(kName);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Width(), static_cast<unsigned>(kSide));
    EXPECT_TRUE(gltest::NearRgb(DrawnColour(kName), kRed, kTolerance)) << "release " << release;
  }
  EXPECT_EQ(Decodes(), before + 1) << "only the first load decodes";
}

TEST_F(RegistryReloadTest, AFileChangedBetweenReleasesShowsItsNewPicture) {
  constexpr char kName[] = "cache_changed.png";
  ASSERT_TRUE(ctx->WritePicture(kName, Picture(kSide, kSide, kRed)));
  EXPECT_TRUE(gltest::NearRgb(DrawnColour(kName), kRed, kTolerance));
  ASSERT_TRUE(ctx->WritePicture(kName, Picture(kSide, kSide, kBlue)));
  // A rewrite a moment later: its modification time moves on (two writes within one tick of
  // the file system's clock would share one).
  const std::string path = ctx->packageDir() + "/" + kName;
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  timespec times[2] = {st.st_atim, st.st_mtim};
  times[1].tv_sec += 1;
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  Textures()->Remove();
  const Rgba now = DrawnColour(kName);
  EXPECT_TRUE(gltest::NearRgb(now, kBlue, kTolerance)) << gltest::ToString(now);
}

TEST_F(RegistryReloadTest, AFileRemovedBetweenReleasesDrawsNothingAndIsReported) {
  constexpr char kName[] = "cache_removed.png";
  ASSERT_TRUE(ctx->WritePicture(kName, Picture(kSide, kSide, kRed)));
  EXPECT_TRUE(gltest::NearRgb(DrawnColour(kName), kRed, kTolerance));
  ctx->RemoveFile(kName);
  Textures()->Remove();
  engine::TakeFrameLog();
  EXPECT_TRUE(gltest::NearRgb(DrawnColour(kName), kBlack, kTolerance)) << "the kept pixels are not shown";
  int reports = 0;
  for (const std::string& line : engine::TakeFrameLog())
    if (line.find(kName) != std::string::npos) ++reports;
  EXPECT_EQ(reports, 1);
}

}  // namespace
