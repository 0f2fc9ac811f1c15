#include "engine/image_cache.h"

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/file_utils.h"
#include "png_format.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

// The web build has no threads unless built for them: there, prefetching does nothing and
// every picture decodes on first use, as before.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasBackgroundDecoder = false;
#else
constexpr bool kHasBackgroundDecoder = true;
#endif

// The decoder yields to the frame loop and the GL threads: it only has to be done before a
// picture is first drawn, seconds later.
constexpr int kDecoderNiceness = 10;

constexpr std::size_t kBytesPerPixel = 4;


// The decoded size a PNG file announces in its header, so the decoder can skip a picture
// that cannot fit without decoding it; 0 when the header is not a PNG's.
std::size_t AnnouncedPixelBytes(const std::vector<std::uint8_t>& bytes) {
  constexpr std::size_t kWidthOffset = 16;  // signature, chunk length, "IHDR"
  constexpr std::size_t kHeaderEnd = 24;
  if (bytes.size() < kHeaderEnd || std::memcmp(bytes.data(), png::kSignature, sizeof png::kSignature) != 0) return 0;
  return std::size_t{png::ReadBigEndian32(&bytes[kWidthOffset])} * png::ReadBigEndian32(&bytes[kWidthOffset + 4]) *
         kBytesPerPixel;
}

std::size_t PixelBytes(const Image& image) { return image.pixels().size(); }

}  // namespace

ImageCache* ImageCache::shared() {
  static ImageCache cache;
  return &cache;
}

ImageCache::ImageCache() {
  // The decoder reads through the file utilities: make sure they outlive this cache.
  FileUtils::shared();
}

ImageCache::~ImageCache() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    pending_.clear();
  }
  if (worker_.joinable()) worker_.join();
}

bool ImageCache::IdentityOf(const std::string& path, FileIdentity* out) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  out->device = static_cast<std::uint64_t>(st.st_dev);
  out->inode = static_cast<std::uint64_t>(st.st_ino);
  out->size = static_cast<std::int64_t>(st.st_size);
  out->modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  out->changedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
  return true;
}

bool ImageCache::takeDecoded(const std::string& path, Image* out) {
  FileIdentity identity;
  if (!IdentityOf(path, &identity)) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = entries_.find(path);
  if (it == entries_.end() || !(it->second.file == identity)) return false;
  ++stats_.hits;
  *out = it->second.image;
  eraseLocked(it);
  wanted_.erase(path);
  return true;
}

ImageCache::Result ImageCache::load(const std::string& path, Image* out) {
  // The platform's decoder took the picture off the frame already.
  if (PlatformPictures* platform = PlatformPictures::shared()) {
    int handle = 0, width = 0, height = 0;
    bool opaque = false;
    if (platform->find(path, &handle, &width, &height, &opaque) &&
        out->initWithPlatformPicture(handle, width, height, opaque)) {
      std::lock_guard<std::mutex> lock(mutex_);
      ++stats_.hits;
      return Result::kFromMemory;
    }
  }
  // A hit is told by the file's identity alone: the file is read only to be decoded.
  FileIdentity identity;
  const bool exists = IdentityOf(path, &identity);
  if (exists) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(path);
    if (it != entries_.end()) {
      if (it->second.file == identity) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        ++stats_.hits;
        *out = it->second.image;
        if (textures_.count(path) != 0) {
          eraseLocked(it);  // the texture takes the pixels over
          wanted_.erase(path);
        }
        return Result::kFromMemory;
      }
      eraseLocked(it);  // the file changed since it was decoded
    }
  }
  std::vector<std::uint8_t> bytes;
  if (!exists || !FileUtils::shared()->getFileData(path, "rb", &bytes) || bytes.empty()) {
    // A removed file takes its picture with it.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(path);
    if (it != entries_.end()) eraseLocked(it);
    *out = Image();
    return Result::kFailed;
  }
  Image decoded;
  if (!decoded.initWithImageData(bytes.data(), bytes.size())) {
    *out = Image();
    return Result::kFailed;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++stats_.decodes;
    insertLocked(path, identity, decoded, true);
  }
  *out = std::move(decoded);
  return Result::kDecoded;
}

void ImageCache::prefetch(std::vector<std::string> paths) { queuePrefetch(std::move(paths), false, false); }

void ImageCache::prefetchAhead(std::vector<std::string> paths) { queuePrefetch(std::move(paths), true, false); }

void ImageCache::prefetchAheadAfter(std::vector<std::string> paths) { queuePrefetch(std::move(paths), true, true); }

void ImageCache::queuePrefetch(std::vector<std::string> paths, bool mayEvict, bool afterPending) {
  if (PlatformPictures* platform = PlatformPictures::shared()) {
    platform->prefetch(paths);
    return;
  }
  if (!kHasBackgroundDecoder) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    // Only pictures wanted as soon join the queue; the others give way to the new ones.
    if (!afterPending || pendingMayEvict_ != mayEvict) {
      pending_.clear();
      wanted_.clear();
    }
    if (mayEvict) wanted_.insert(paths.begin(), paths.end());
    pending_.insert(pending_.end(), std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
    pendingMayEvict_ = mayEvict;
    if (pending_.empty() || workerRunning_) return;
    // A decoder that ran out of work has left its loop (it only needs the lock to say so).
    if (worker_.joinable()) worker_.join();
    workerRunning_ = true;
    worker_ = std::thread([this] { workerMain(); });
  }
}

void ImageCache::waitForPrefetch() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return (pending_.empty() && !busy_) || stopping_; });
}

void ImageCache::setByteBudget(std::size_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  budget_ = bytes;
  evictToLocked(roomLocked());
}

std::size_t ImageCache::byteBudget() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return budget_;
}

std::size_t ImageCache::bytesHeld() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return held_;
}

std::size_t ImageCache::entryCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.size();
}

bool ImageCache::contains(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.count(path) != 0;
}

std::size_t ImageCache::decodedBytes(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = entries_.find(path);
  return it == entries_.end() ? 0 : PixelBytes(it->second.image);
}

void ImageCache::heldAsTexture(const std::string& path, bool held) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto counted = textures_.find(path);
  if (!held) {
    if (counted != textures_.end() && --counted->second <= 0) textures_.erase(counted);
    return;
  }
  if (counted != textures_.end()) {
    ++counted->second;
  } else {
    textures_.emplace(path, 1);
  }
}

void ImageCache::setReservedBytes(std::size_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  reserved_ = bytes;
  evictToLocked(roomLocked());
}

void ImageCache::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
  lru_.clear();
  held_ = 0;
}

ImageCache::Stats ImageCache::stats() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stats_;
}

void ImageCache::insertLocked(const std::string& path, const FileIdentity& file, const Image& image, bool mayEvict) {
  const std::size_t bytes = PixelBytes(image);
  const std::size_t room = roomLocked();
  if (bytes > room) return;  // would not fit even alone
  if (textures_.count(path) != 0) return;  // a texture holds it already
  if (mayEvict ? !evictUnwantedToLocked(room - bytes) : held_ + bytes > room) return;
  auto existing = entries_.find(path);
  if (existing != entries_.end()) eraseLocked(existing);
  lru_.push_front(path);
  Entry& entry = entries_[path];
  entry.file = file;
  entry.image = image;
  entry.lru = lru_.begin();
  held_ += bytes;
}

void ImageCache::eraseLocked(std::unordered_map<std::string, Entry>::iterator it) {
  held_ -= PixelBytes(it->second.image);
  lru_.erase(it->second.lru);
  entries_.erase(it);
}

void ImageCache::stopPrefetch() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();
  }
  if (worker_.joinable()) worker_.join();
}

void ImageCache::evictToLocked(std::size_t budget) {
  evictUnwantedToLocked(budget);
  while (held_ > budget && !lru_.empty()) {
    eraseLocked(entries_.find(lru_.back()));
    ++stats_.evictions;
  }
}

bool ImageCache::evictUnwantedToLocked(std::size_t budget) {
  for (auto it = lru_.end(); held_ > budget && it != lru_.begin();) {
    --it;
    if (wanted_.count(*it) != 0) continue;
    const std::string path = *it;
    it = std::next(it);  // erasing moves nothing else in the list
    eraseLocked(entries_.find(path));
    ++stats_.evictions;
  }
  return held_ <= budget;
}

void ImageCache::workerMain() {
#if defined(__linux__)
  // Linux gives each thread its own niceness.
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), kDecoderNiceness);
#endif
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_ && !pending_.empty()) {
    const std::string path = std::move(pending_.front());
    pending_.pop_front();
    const bool known = entries_.count(path) != 0;
    const bool mayEvict = pendingMayEvict_;
    // Ahead, all but the pictures still wanted ahead can make room; else only the free room.
    std::size_t taken = held_;
    if (mayEvict) {
      taken = 0;
      for (const std::string& other : wanted_) {
        auto entry = entries_.find(other);
        if (entry != entries_.end()) taken += PixelBytes(entry->second.image);
      }
    }
    const std::size_t room = roomLocked() > taken ? roomLocked() - taken : 0;
    if (known && mayEvict) lru_.splice(lru_.begin(), lru_, entries_.find(path)->second.lru);  // wanted soon
    busy_ = !known && room > 0 && textures_.count(path) == 0;
    if (busy_) {
      lock.unlock();
      std::vector<std::uint8_t> bytes;
      Image decoded;
      FileIdentity identity;
      const bool ok = IdentityOf(path, &identity) && FileUtils::shared()->getFileData(path, "rb", &bytes) &&
                      !bytes.empty() && AnnouncedPixelBytes(bytes) <= room &&
                      decoded.initWithImageData(bytes.data(), bytes.size());
      lock.lock();
      // A load on the frame thread may have decoded it meanwhile; that entry stays.
      if (ok && !stopping_ && entries_.count(path) == 0) {
        insertLocked(path, identity, decoded, mayEvict);
        if (entries_.count(path) != 0) ++stats_.prefetched;
      }
      busy_ = false;
    }
  }
  workerRunning_ = false;
  idle_.notify_all();
}

}  // namespace engine
