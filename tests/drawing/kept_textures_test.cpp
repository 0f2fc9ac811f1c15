// Textures the registry lets go of are kept in GL for the next texture of the same file: taken
// back without a load or an upload while the file and the picture density are unchanged,
// within their budget, and given back when the game goes to the background.
#include <unistd.h>

#include <chrono>
#include <thread>

#include "drawing_fixture.h"
#include "engine/file_utils.h"
#include "engine/image_cache.h"
#include "engine/perf.h"
#include "engine/texture.h"
#include "ZrLib/ZrCC/ZrCCDirectoryManager.h"

namespace drawing_test {
namespace {

constexpr char kRedPicture[] = "kept_red.png";
constexpr char kGreenPicture[] = "kept_green.png";
constexpr int kSide = 16;
constexpr std::size_t kPictureBytes = std::size_t{4} * kSide * kSide;

class KeptTexturesTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    engine::KeptTextures::releaseAll();
    engine::KeptTextures::setByteBudget(engine::KeptTextures::kDefaultByteBudget);
    ASSERT_TRUE(ctx->WritePicture(kRedPicture, Picture(kSide, kSide, kRed)));
    ASSERT_TRUE(ctx->WritePicture(kGreenPicture, Picture(kSide, kSide, kGreen)));
  }
  void TearDown() override {
    VemoGraphic_FreeAllImgFromResourceStock();
    engine::KeptTextures::setByteBudget(engine::KeptTextures::kDefaultByteBudget);
    engine::KeptTextures::releaseAll();
  }

  static std::string FullPath(const char* name) {
    return ZrCCDirectoryManager::FullPathFromRelativePath(name).StandardString();
  }
  // What the red picture's square shows at the top left of a fresh frame.
  Box RedSquareDrawn(const char* name) {
    ctx->BeginFrame(kBlack);
    Textures()->Draw(name, 0.0f, gltest::kFrameHeight - kSide, kSide, kSide);
    return ColourBox(Frame(), kRed);
  }
};

TEST_F(KeptTexturesTest, AReleasedTextureIsTakenBackWithoutALoadOrAnUpload) {
  const GLuint first = Textures()->Add(kRedPicture)->name();
  Textures()->Remove();
  EXPECT_EQ(engine::KeptTextures::count(), 1u);
  EXPECT_EQ(engine::KeptTextures::bytesKept(), kPictureBytes);
  const engine::perf::ImageTotals before = engine::perf::Images();
  ZrCCTexture2D* again = Textures()->Add(kRedPicture);
  const engine::perf::ImageTotals& after = engine::perf::Images();
  EXPECT_EQ(again->name(), first);
  EXPECT_EQ(after.fileLoads, before.fileLoads);
  EXPECT_EQ(after.uploads, before.uploads);
  EXPECT_EQ(after.keptReuses, before.keptReuses + 1);
  EXPECT_EQ(engine::KeptTextures::count(), 0u) << "a texture in use is not kept as well";
  EXPECT_EQ(again->Width(), static_cast<unsigned>(kSide));
  EXPECT_TRUE(again->opaque());
  EXPECT_EQ(RedSquareDrawn(kRedPicture), (Box{0, 0, kSide, kSide}));
}

// While a texture holds a picture, the image cache keeps no second copy of its pixels, and
// the bytes kept count against the cache's budget.
TEST_F(KeptTexturesTest, APictureHeldAsATextureIsNotAlsoKeptDecoded) {
  engine::ImageCache* cache = engine::ImageCache::shared();
  engine::Image image;
  ASSERT_TRUE(image.initWithImageFile(FullPath(kRedPicture)));
  ASSERT_TRUE(cache->contains(FullPath(kRedPicture)));
  Textures()->Add(kRedPicture);
  EXPECT_FALSE(cache->contains(FullPath(kRedPicture))) << "the texture took the pixels over";
  Textures()->Remove();
  EXPECT_FALSE(cache->contains(FullPath(kRedPicture))) << "kept as a texture, not as pixels";
  cache->prefetch({FullPath(kRedPicture)});
  cache->waitForPrefetch();
  EXPECT_FALSE(cache->contains(FullPath(kRedPicture))) << "the decoder leaves a kept picture alone";

  const std::size_t budget = cache->byteBudget();
  cache->setByteBudget(kPictureBytes + kPictureBytes / 2);  // room for one picture and a half
  ASSERT_TRUE(image.initWithImageFile(FullPath(kGreenPicture)));
  EXPECT_FALSE(cache->contains(FullPath(kGreenPicture))) << "the kept red picture uses most of the room";
  engine::KeptTextures::releaseAll();
  ASSERT_TRUE(image.initWithImageFile(FullPath(kGreenPicture)));
  EXPECT_TRUE(cache->contains(FullPath(kGreenPicture)));
  cache->setByteBudget(budget);
}

// A kept texture is taken back only for the very file it was made of, at the same density.
TEST_F(KeptTexturesTest, ARebuiltFileOrTheOtherPackageIsLoadedAfresh) {
  const GLuint red = Textures()->Add(kRedPicture)->name();
  Textures()->Remove();
  // The file is rebuilt: another inode, size or time.
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(ctx->WritePicture(kRedPicture, Picture(kSide, kSide, kBlue)));
  const engine::perf::ImageTotals before = engine::perf::Images();
  ctx->BeginFrame(kBlack);
  Textures()->Draw(kRedPicture, 0.0f, gltest::kFrameHeight - kSide, kSide, kSide);
  EXPECT_EQ(ColourBox(Frame(), kBlue), (Box{0, 0, kSide, kSide})) << "the new picture shows";
  EXPECT_EQ(engine::perf::Images().uploads, before.uploads + 1);
  EXPECT_EQ(engine::KeptTextures::count(), 0u) << "the stale texture went";
  (void)red;

  Textures()->Remove();
  ASSERT_EQ(engine::KeptTextures::count(), 1u);
  ZrCCTexture2D* twice = new ZrCCTexture2D();
  const engine::perf::ImageTotals uploads = engine::perf::Images();
  ASSERT_TRUE(twice->initWithImageFile(FullPath(kRedPicture), 2));
  EXPECT_EQ(engine::perf::Images().uploads, uploads.uploads + 1) << "a 2x texture is not the 1x one";
  EXPECT_EQ(twice->Width(), static_cast<unsigned>(kSide / 2));
  delete twice;
}

TEST_F(KeptTexturesTest, TheBudgetDeletesTheLongestUnusedFirst) {
  engine::KeptTextures::setByteBudget(kPictureBytes);
  Textures()->Add(kRedPicture);
  Textures()->Remove();
  Textures()->Add(kGreenPicture);
  Textures()->Remove();
  EXPECT_EQ(engine::KeptTextures::count(), 1u);
  EXPECT_EQ(engine::KeptTextures::bytesKept(), kPictureBytes);
  const engine::perf::ImageTotals before = engine::perf::Images();
  Textures()->Add(kGreenPicture);
  Textures()->Add(kRedPicture);
  EXPECT_EQ(engine::perf::Images().keptReuses, before.keptReuses + 1) << "green kept, red loaded again";
  EXPECT_EQ(engine::perf::Images().uploads, before.uploads + 1);

  Textures()->Remove();
  engine::KeptTextures::setByteBudget(0);
  EXPECT_EQ(engine::KeptTextures::count(), 0u);
  Textures()->Add(kRedPicture);
  Textures()->Remove();
  EXPECT_EQ(engine::KeptTextures::count(), 0u) << "no budget: deleted as before";
}

// A new GL context forgets the old one's textures without deleting anything in the new one.
// A screen keeps the textures of the pictures it lists and lets the others go: their bytes no
// longer count against the image cache's budget, and the file is free to be decoded again.
TEST_F(KeptTexturesTest, AllButTheListedOnesAreLetGo) {
  Textures()->Add(kRedPicture);
  Textures()->Add(kGreenPicture);
  Textures()->Remove();
  ASSERT_EQ(engine::KeptTextures::count(), 2u);
  engine::KeptTextures::releaseAllBut({FullPath(kGreenPicture)});
  EXPECT_EQ(engine::KeptTextures::count(), 1u);
  EXPECT_EQ(engine::KeptTextures::bytesKept(), kPictureBytes);
  engine::ImageCache* cache = engine::ImageCache::shared();
  cache->prefetch({FullPath(kRedPicture)});
  cache->waitForPrefetch();
  EXPECT_TRUE(cache->contains(FullPath(kRedPicture))) << "no longer held as a texture";
  const engine::perf::ImageTotals before = engine::perf::Images();
  Textures()->Add(kGreenPicture);
  EXPECT_EQ(engine::perf::Images().keptReuses, before.keptReuses + 1) << "the listed one was kept";
  EXPECT_EQ(RedSquareDrawn(kRedPicture), (Box{0, 0, kSide, kSide}));
  Textures()->Remove();
  ASSERT_EQ(engine::KeptTextures::count(), 2u);
  engine::KeptTextures::releaseAllBut({});
  EXPECT_EQ(engine::KeptTextures::count(), 0u);
  EXPECT_EQ(engine::KeptTextures::bytesKept(), 0u);
}

// While a list is set, only the textures of its files are kept when given up: the others are
// deleted at once, and the kept ones already there stay.
TEST_F(KeptTexturesTest, WhileAListIsSetOnlyItsTexturesAreKept) {
  Textures()->Add(kGreenPicture);
  Textures()->Remove();
  ASSERT_EQ(engine::KeptTextures::count(), 1u);
  const std::int64_t bytesBefore = engine::perf::TextureBytes();
  engine::KeptTextures::keepOnly({FullPath(kGreenPicture)});
  const GLuint red = Textures()->Add(kRedPicture)->name();
  Textures()->Add(kGreenPicture);
  Textures()->Remove();
  EXPECT_EQ(engine::KeptTextures::count(), 1u) << "green kept again, red let go";
  EXPECT_EQ(engine::KeptTextures::bytesKept(), kPictureBytes);
  EXPECT_EQ(engine::perf::TextureBytes(), bytesBefore) << "red's bytes are given back";
  EXPECT_FALSE(glIsTexture(red));
  engine::KeptTextures::keepAny();
  Textures()->Add(kRedPicture);
  Textures()->Remove();
  EXPECT_EQ(engine::KeptTextures::count(), 2u) << "every texture kept again";
}

// A decoded picture's texture is made ahead of its first draw and kept: the draw then takes it
// back with no load and no upload. Nothing is decoded to make one, and none is made past the
// budget's room.
TEST_F(KeptTexturesTest, ATextureMadeAheadIsTakenBackByItsFirstDraw) {
  engine::ImageCache* cache = engine::ImageCache::shared();
  cache->clear();
  const engine::perf::ImageTotals start = engine::perf::Images();
  EXPECT_FALSE(engine::KeptTextures::makeAhead(FullPath(kRedPicture), 1)) << "not decoded yet";
  EXPECT_EQ(engine::perf::Images().decodes, start.decodes);
  EXPECT_EQ(engine::KeptTextures::count(), 0u);

  cache->prefetch({FullPath(kRedPicture)});
  cache->waitForPrefetch();
  ASSERT_TRUE(engine::KeptTextures::makeAhead(FullPath(kRedPicture), 1));
  EXPECT_FALSE(cache->contains(FullPath(kRedPicture))) << "the texture took the pixels over";
  EXPECT_EQ(engine::KeptTextures::bytesKept(), kPictureBytes);
  EXPECT_FALSE(engine::KeptTextures::makeAhead(FullPath(kRedPicture), 1)) << "made already";
  const engine::perf::ImageTotals before = engine::perf::Images();
  EXPECT_EQ(RedSquareDrawn(kRedPicture), (Box{0, 0, kSide, kSide}));
  EXPECT_EQ(engine::perf::Images().keptReuses, before.keptReuses + 1);
  EXPECT_EQ(engine::perf::Images().fileLoads, before.fileLoads);
  EXPECT_EQ(engine::perf::Images().uploads, before.uploads);

  Textures()->Remove();  // red kept: the budget has room for it alone
  engine::KeptTextures::setByteBudget(kPictureBytes);
  cache->prefetch({FullPath(kGreenPicture)});
  cache->waitForPrefetch();
  EXPECT_FALSE(engine::KeptTextures::makeAhead(FullPath(kGreenPicture), 1)) << "no room left";
  EXPECT_EQ(engine::KeptTextures::count(), 1u) << "red not pushed out";
  EXPECT_TRUE(cache->contains(FullPath(kGreenPicture))) << "green's pixels stay decoded";
}

// The budget pushes out a texture made ahead for the next screens after every other kept one,
// until a new wish replaces the one it was made for.
TEST_F(KeptTexturesTest, ATextureMadeAheadIsPushedOutLast) {
  engine::ImageCache* cache = engine::ImageCache::shared();
  engine::KeptTextures::setByteBudget(kPictureBytes);
  cache->prefetch({FullPath(kRedPicture)});
  cache->waitForPrefetch();
  ASSERT_TRUE(engine::KeptTextures::makeAhead(FullPath(kRedPicture), 1));
  Textures()->Add(kGreenPicture);
  Textures()->Remove();  // green given up after red was made: the latest, yet the one let go
  EXPECT_TRUE(engine::KeptTextures::isKept(FullPath(kRedPicture)));
  EXPECT_FALSE(engine::KeptTextures::isKept(FullPath(kGreenPicture)));

  engine::KeptTextures::forgetAhead();
  Textures()->Add(kGreenPicture);
  Textures()->Remove();
  EXPECT_FALSE(engine::KeptTextures::isKept(FullPath(kRedPicture))) << "the longest unused goes first again";
  EXPECT_TRUE(engine::KeptTextures::isKept(FullPath(kGreenPicture)));
}

TEST_F(KeptTexturesTest, AbandonedTexturesAreForgottenNotDeleted) {
  const std::int64_t bytesBefore = engine::perf::TextureBytes();
  const GLuint name = Textures()->Add(kRedPicture)->name();
  Textures()->Remove();
  ASSERT_EQ(engine::KeptTextures::count(), 1u);
  engine::KeptTextures::abandonAll();
  EXPECT_EQ(engine::KeptTextures::count(), 0u);
  EXPECT_EQ(engine::perf::TextureBytes(), bytesBefore) << "no longer counted as held";
  EXPECT_TRUE(glIsTexture(name)) << "left alone: it belongs to a context that is gone";
  glDeleteTextures(1, &name);
  EXPECT_EQ(RedSquareDrawn(kRedPicture), (Box{0, 0, kSide, kSide})) << "loaded again";
}

}  // namespace
}  // namespace drawing_test
