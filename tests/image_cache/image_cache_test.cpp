// The decoded-image cache on its own: each test has its own cache and its own folder of
// small PNG files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/image_cache.h"

namespace {

using Result = engine::ImageCache::Result;

constexpr std::size_t kBytesPerPixel = 4;

class ImageCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "minigames-image-cache-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    dir_ = name.data();
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // A w x h picture of one grey level, as a PNG file.
  std::string WritePicture(const std::string& name, int w, int h, std::uint8_t level) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * kBytesPerPixel, level);
    EXPECT_TRUE(engine::WritePNG(Path(name), w, h, pixels.data()));
    return Path(name);
  }

  static std::size_t Bytes(int w, int h) { return static_cast<std::size_t>(w) * h * kBytesPerPixel; }

  Result Load(const std::string& path, engine::Image* out = nullptr) {
    engine::Image scratch;
    return cache_.load(path, out != nullptr ? out : &scratch);
  }

  std::string dir_;
  engine::ImageCache cache_;
};

TEST_F(ImageCacheTest, ASecondLoadComesFromMemoryWithTheSamePixels) {
  const std::string path = WritePicture("a.png", 4, 3, 0x40);
  engine::Image first, second;
  EXPECT_EQ(Load(path, &first), Result::kDecoded);
  EXPECT_EQ(Load(path, &second), Result::kFromMemory);
  EXPECT_EQ(second.width(), 4);
  EXPECT_EQ(second.height(), 3);
  ASSERT_EQ(second.pixels().size(), Bytes(4, 3));
  EXPECT_EQ(second.pixels()[0], 0x40);
  // The kept pixels are shared, not copied for every load.
  EXPECT_EQ(first.data(), second.data());
  EXPECT_EQ(cache_.stats().decodes, 1u);
  EXPECT_EQ(cache_.stats().hits, 1u);
  EXPECT_EQ(cache_.bytesHeld(), Bytes(4, 3));
}

// Budget for two 4 x 4 pictures; the loads in order, and which pictures are kept at the end.
struct EvictionCase {
  const char* name;
  std::vector<std::string> loads;
  std::vector<std::string> kept;
  std::vector<std::string> gone;
};

void PrintTo(const EvictionCase& c, std::ostream* out) { *out << c.name; }

class ImageCacheEvictionTest : public ImageCacheTest, public ::testing::WithParamInterface<EvictionCase> {};

TEST_P(ImageCacheEvictionTest, TheLeastRecentlyUsedPictureGoesFirst) {
  cache_.setByteBudget(2 * Bytes(4, 4));
  for (const char* n : {"a", "b", "c"}) WritePicture(std::string(n) + ".png", 4, 4, 0x10);
  for (const std::string& n : GetParam().loads) EXPECT_NE(Load(Path(n + ".png")), Result::kFailed) << n;
  for (const std::string& n : GetParam().kept) EXPECT_TRUE(cache_.contains(Path(n + ".png"))) << n;
  for (const std::string& n : GetParam().gone) EXPECT_FALSE(cache_.contains(Path(n + ".png"))) << n;
  EXPECT_LE(cache_.bytesHeld(), cache_.byteBudget());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ImageCacheEvictionTest,
    ::testing::Values(EvictionCase{"OldestGoes", {"a", "b", "c"}, {"b", "c"}, {"a"}},
                      EvictionCase{"AReloadMakesItRecent", {"a", "b", "a", "c"}, {"a", "c"}, {"b"}},
                      EvictionCase{"WithinTheBudgetAllStay", {"a", "b", "b", "a"}, {"a", "b"}, {"c"}}),
    [](const ::testing::TestParamInfo<EvictionCase>& info) { return std::string(info.param.name); });

TEST_F(ImageCacheTest, TheBudgetBoundsWhatIsKept) {
  const std::string big = WritePicture("big.png", 8, 8, 0x20);
  const std::string small = WritePicture("small.png", 2, 2, 0x20);
  cache_.setByteBudget(Bytes(4, 4));
  // A picture larger than the whole budget still loads, but is not kept.
  EXPECT_EQ(Load(big), Result::kDecoded);
  EXPECT_EQ(Load(big), Result::kDecoded);
  EXPECT_EQ(cache_.entryCount(), 0u);
  EXPECT_EQ(Load(small), Result::kDecoded);
  EXPECT_EQ(cache_.bytesHeld(), Bytes(2, 2));
  // Shrinking the budget evicts at once; 0 keeps nothing.
  cache_.setByteBudget(0);
  EXPECT_EQ(cache_.entryCount(), 0u);
  EXPECT_EQ(cache_.bytesHeld(), 0u);
  EXPECT_EQ(cache_.stats().evictions, 1u);
  EXPECT_EQ(Load(small), Result::kDecoded);
  EXPECT_EQ(cache_.entryCount(), 0u);
}

// A second later than the file's modification time, as a rewrite a moment later leaves it.
bool MoveModificationTimeOn(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  timespec times[2] = {st.st_atim, st.st_mtim};
  times[1].tv_sec += 1;
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

TEST_F(ImageCacheTest, AChangedFileIsDecodedAgain) {
  const std::string path = WritePicture("a.png", 4, 4, 0x10);
  ASSERT_EQ(Load(path), Result::kDecoded);
  // The same size and the same file: a rewrite shows in its modification time (moved on here
  // explicitly, since two writes within one tick of the file system's clock share one).
  WritePicture("a.png", 4, 4, 0xC0);
  ASSERT_TRUE(MoveModificationTimeOn(path));
  engine::Image image;
  EXPECT_EQ(Load(path, &image), Result::kDecoded);
  ASSERT_FALSE(image.pixels().empty());
  EXPECT_EQ(image.pixels()[0], 0xC0);
  EXPECT_EQ(cache_.entryCount(), 1u);
  EXPECT_EQ(cache_.bytesHeld(), Bytes(4, 4));
  EXPECT_EQ(Load(path), Result::kFromMemory);
}

TEST_F(ImageCacheTest, ARemovedFileNoLongerLoadsAndLeavesNothingBehind) {
  const std::string path = WritePicture("a.png", 4, 4, 0x10);
  ASSERT_EQ(Load(path), Result::kDecoded);
  ASSERT_EQ(std::remove(path.c_str()), 0);
  engine::Image image;
  EXPECT_EQ(Load(path, &image), Result::kFailed);
  EXPECT_EQ(image.width(), 0);
  EXPECT_TRUE(image.pixels().empty());
  EXPECT_FALSE(cache_.contains(path));
  EXPECT_EQ(cache_.bytesHeld(), 0u);
}

TEST_F(ImageCacheTest, ABrokenFileFailsAndIsNotKept) {
  const std::string path = WritePicture("a.png", 4, 4, 0x10);
  std::filesystem::resize_file(path, 30);  // the header survives, the pixels do not
  EXPECT_EQ(Load(path), Result::kFailed);
  EXPECT_FALSE(cache_.contains(path));
  // Mended, it loads.
  WritePicture("a.png", 4, 4, 0x10);
  EXPECT_EQ(Load(path), Result::kDecoded);
}

TEST_F(ImageCacheTest, PrefetchFillsFreeRoomWithoutPushingAnythingOut) {
  cache_.setByteBudget(3 * Bytes(4, 4));
  const std::string held = WritePicture("held.png", 4, 4, 0x10);
  ASSERT_EQ(Load(held), Result::kDecoded);
  std::vector<std::string> ahead;
  for (const char* n : {"p1", "p2", "p3"}) ahead.push_back(WritePicture(std::string(n) + ".png", 4, 4, 0x30));
  ahead.insert(ahead.begin() + 1, Path("missing.png"));  // skipped
  cache_.prefetch(ahead);
  cache_.waitForPrefetch();

  EXPECT_TRUE(cache_.contains(held));
  EXPECT_TRUE(cache_.contains(ahead[0]));
  EXPECT_TRUE(cache_.contains(ahead[2]));
  EXPECT_FALSE(cache_.contains(ahead[3])) << "no room left for the last one";
  EXPECT_EQ(cache_.stats().prefetched, 2u);
  EXPECT_EQ(cache_.stats().evictions, 0u);
  EXPECT_EQ(Load(ahead[0]), Result::kFromMemory);
  EXPECT_EQ(Load(ahead[3]), Result::kDecoded);  // a load on demand still makes room
}

// A round about to start: its pictures are decoded ahead even into a full cache, pushing out
// the least recently used, and one already held is kept as wanted soon.
TEST_F(ImageCacheTest, PrefetchAheadMakesRoomForTheRoundsPictures) {
  cache_.setByteBudget(3 * Bytes(4, 4));
  const std::string old1 = WritePicture("old1.png", 4, 4, 0x10);
  const std::string old2 = WritePicture("old2.png", 4, 4, 0x20);
  const std::string kept = WritePicture("kept.png", 4, 4, 0x30);
  for (const std::string& p : {old1, old2, kept}) ASSERT_EQ(Load(p), Result::kDecoded);
  const std::string next = WritePicture("next.png", 4, 4, 0x40);
  cache_.prefetchAhead({kept, next});
  cache_.waitForPrefetch();

  EXPECT_TRUE(cache_.contains(kept));
  EXPECT_TRUE(cache_.contains(next));
  EXPECT_FALSE(cache_.contains(old1)) << "the least recently used made room";
  EXPECT_TRUE(cache_.contains(old2));
  EXPECT_EQ(cache_.stats().prefetched, 1u);
  EXPECT_EQ(Load(next), Result::kFromMemory);
}

// A queue ahead larger than the budget decodes its first pictures, which the later ones do not
// push out; a queue behind it waits for room as well, and a new queue in its place makes room.
TEST_F(ImageCacheTest, PicturesWantedAheadAreNotPushedOutByThoseAfterThem) {
  cache_.setByteBudget(3 * Bytes(4, 4));
  std::vector<std::string> round;
  for (int i = 0; i < 5; ++i) round.push_back(WritePicture("round" + std::to_string(i) + ".png", 4, 4, 0x10 * i));
  cache_.prefetchAhead(round);
  cache_.waitForPrefetch();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cache_.contains(round[i]), i < 3) << round[i];

  const std::string after = WritePicture("after.png", 4, 4, 0x70);
  cache_.prefetchAheadAfter({after});
  cache_.waitForPrefetch();
  EXPECT_FALSE(cache_.contains(after)) << "queued behind pictures still wanted";
  EXPECT_EQ(Load(round[0]), Result::kFromMemory);

  cache_.prefetchAhead({after});
  cache_.waitForPrefetch();
  EXPECT_TRUE(cache_.contains(after));
  EXPECT_FALSE(cache_.contains(round[1])) << "the least recently used made room";
}

}  // namespace

// A platform's own decoder (the browser's on the web) holding some pictures by path.
class FakePlatformPictures final : public engine::PlatformPictures {
 public:
  bool find(const std::string& path, int* handle, int* width, int* height, bool* opaque) override {
    if (path != held) return false;
    *handle = 7;
    *width = 8;
    *height = 5;
    *opaque = true;
    return true;
  }
  bool upload(int) override { return true; }
  void prefetch(const std::vector<std::string>& paths) override { asked.insert(asked.end(), paths.begin(), paths.end()); }
  std::string held;
  std::vector<std::string> asked;
};

class PlatformPicturesTest : public ImageCacheTest {
 protected:
  void SetUp() override {
    ImageCacheTest::SetUp();
    auto platform = std::make_unique<FakePlatformPictures>();
    platform_ = platform.get();
    engine::PlatformPictures::setShared(std::move(platform));
  }
  void TearDown() override {
    engine::PlatformPictures::setShared(nullptr);
    ImageCacheTest::TearDown();
  }
  FakePlatformPictures* platform_ = nullptr;
};

TEST_F(PlatformPicturesTest, APictureThePlatformHoldsIsTakenFromItWithoutADecode) {
  const std::string held = WritePicture("held.png", 2, 2, 0x10);
  const std::string other = WritePicture("other.png", 3, 3, 0x20);
  platform_->held = held;
  engine::Image image;
  EXPECT_EQ(Load(held, &image), Result::kFromMemory);
  EXPECT_EQ(image.platformPicture(), 7);
  EXPECT_EQ(image.width(), 8) << "the platform's size, not the file's";
  EXPECT_EQ(image.height(), 5);
  EXPECT_TRUE(image.platformPictureOpaque());
  EXPECT_TRUE(image.pixels().empty());
  // One it does not hold (yet) decodes here, as ever, with pixels of its own.
  EXPECT_EQ(Load(other, &image), Result::kDecoded);
  EXPECT_EQ(image.platformPicture(), 0);
  EXPECT_EQ(image.pixels().size(), Bytes(3, 3));
  EXPECT_EQ(cache_.stats().decodes, 1u);
}

TEST_F(PlatformPicturesTest, ThePrefetchGoesToThePlatformsDecoder) {
  const std::vector<std::string> paths = {WritePicture("a.png", 2, 2, 1), WritePicture("b.png", 2, 2, 2)};
  cache_.prefetch(paths);
  cache_.waitForPrefetch();
  EXPECT_EQ(platform_->asked, paths);
  EXPECT_EQ(cache_.entryCount(), 0u) << "the engine's own decoder stayed idle";
}
