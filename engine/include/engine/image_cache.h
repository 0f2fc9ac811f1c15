// Decoded pictures kept in memory after their first decode.
//
// The game releases all its textures at every screen change and round start and makes them
// again on first draw; decoding a PNG inside a frame makes that frame late. With the decoded
// pixels kept here, making a texture again costs only the upload. Entries are keyed by the path
// as given (callers pass full paths) and checked against the file's identity (device, inode,
// size, times) on every use, so a rebuilt file is decoded again and a removed one fails to load
// as it would without the cache.
//
// Memory is bounded: the decoded bytes held stay within a budget, the least recently used
// pictures going first. A background decoder can fill the cache ahead of need (prefetch):
// at the start into free room only, never pushing out what is already there; at a round start
// the pictures the round is about to draw, pushing out the least recently used.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/image.h"

namespace engine {

class ImageCache {
 public:
  // Decoded pictures and the textures kept for reuse (KeptTextures) together. The front end's
  // and the round flow's pictures are about 20 MB decoded at 1x, and most of them go from one
  // form to the other as they are shown; each round start decodes its minigame's pictures
  // ahead (prefetchAhead), so the budget need not hold all 55 minigames. With the 2x pictures
  // on screen too (four times the bytes), the whole process, some 90 MB of it the software GL
  // driver, stays under 150 MB.
  static constexpr std::size_t kDefaultByteBudget = std::size_t{20} * 1024 * 1024;

  static ImageCache* shared();
  ImageCache();
  ~ImageCache();  // stops the background decoder
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  enum class Result {
    kFailed,   // the file cannot be read or decoded; `out` is left empty
    kFromMemory,
    kDecoded,
  };
  // The picture of the file at `path`, from memory when its bytes are those it was decoded
  // from, else decoded now and kept (room permitting).
  Result load(const std::string& path, Image* out);

  // The picture of the file at `path` when its decoded pixels are here (and its bytes those
  // they were decoded from), for a texture about to hold them: they are handed over and
  // forgotten, as load() does for a texture. False, with nothing decoded, otherwise.
  bool takeDecoded(const std::string& path, Image* out);

  // Decodes these files on a background thread, in order, while they fit into the free room
  // of the budget. A later call replaces what is still waiting. Files that fail are skipped.
  void prefetch(std::vector<std::string> paths);
  // The same for pictures about to be drawn: room is made for them by pushing out the least
  // recently used pictures, but never one of those still wanted from the same queue (a queue
  // larger than the budget decodes what fits and leaves the rest to their frames).
  void prefetchAhead(std::vector<std::string> paths);
  // The same, queued behind the pictures still waiting to be decoded ahead instead of replacing
  // them: what comes after them is wanted after them.
  void prefetchAheadAfter(std::vector<std::string> paths);
  // Blocks until the background decoder has nothing left to do.
  void waitForPrefetch();
  // Drops the pictures still waiting to be decoded ahead and waits for the decoder to stop.
  void stopPrefetch();

  // A smaller budget evicts down to it at once; 0 keeps nothing.
  void setByteBudget(std::size_t bytes);
  std::size_t byteBudget() const;
  std::size_t bytesHeld() const;
  std::size_t entryCount() const;
  bool contains(const std::string& path) const;
  // The bytes of the decoded pixels of the file held here; 0 when none are.
  std::size_t decodedBytes(const std::string& path) const;
  // Drops every entry (waiting prefetches stay queued).
  void clear();

  struct Stats {
    std::uint64_t hits = 0;        // loads answered from memory
    std::uint64_t decodes = 0;     // loads that decoded the file
    std::uint64_t evictions = 0;   // entries pushed out by the budget
    std::uint64_t prefetched = 0;  // pictures the background decoder added
  };
  Stats stats() const;

  // What tells a file apart from the one decoded before: a rebuilt or replaced file differs in
  // one of these, so a hit needs no read of the file.
  struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileIdentity& o) const {
      return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs &&
             changedNs == o.changedNs;
    }
  };
  // False when the path is not a regular file.
  static bool IdentityOf(const std::string& path, FileIdentity* out);

  // A texture is being made of the file (`held`), or one of it went (not `held`). While a
  // texture holds a picture, its decoded pixels would be a second copy: a load hands them over
  // and forgets them, a decode is not kept, and the background decoder leaves the file alone.
  void heldAsTexture(const std::string& path, bool held);
  // Bytes of pictures kept elsewhere (textures kept for reuse) that count against the budget:
  // the decoded pictures make room for them.
  void setReservedBytes(std::size_t bytes);

 private:
  struct Entry {
    FileIdentity file;
    Image image;
    std::list<std::string>::iterator lru;  // position in lru_, newest first
  };

  // Caller holds mutex_.
  void insertLocked(const std::string& path, const FileIdentity& file, const Image& image, bool mayEvict);
  void eraseLocked(std::unordered_map<std::string, Entry>::iterator it);
  void evictToLocked(std::size_t budget);
  // Evicts, least recently used first, pictures not wanted ahead down to `budget`; false when
  // they are not enough.
  bool evictUnwantedToLocked(std::size_t budget);
  void workerMain();
  void queuePrefetch(std::vector<std::string> paths, bool mayEvict, bool afterPending);
  std::size_t roomLocked() const { return budget_ > reserved_ ? budget_ - reserved_ : 0; }

  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> lru_;
  std::size_t budget_ = kDefaultByteBudget;
  std::size_t reserved_ = 0;
  std::unordered_map<std::string, int> textures_;  // files held as textures, and how many each
  std::size_t held_ = 0;
  Stats stats_;

  // The background decoder.
  std::condition_variable idle_;
  std::deque<std::string> pending_;
  bool pendingMayEvict_ = false;  // the pictures waiting are wanted soon: room is made for them
  // The pictures queued ahead since the queue was last replaced, until drawn: room is not made
  // for one of them by pushing out another.
  std::unordered_set<std::string> wanted_;
  bool busy_ = false;
  bool stopping_ = false;
  // The decoder runs only while it has pictures to decode; a finished one is joined before the
  // next starts, so an idle game has no thread of its own.
  bool workerRunning_ = false;
  std::thread worker_;
};

}  // namespace engine
