#include "ZrLib/ZrCC/ZrCCFileManager.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "ZrLib/ZrCommon/ZrBinaryStream.h"
#include "engine/file_utils.h"

namespace {

constexpr char kClassName[] = "ZrCCFileManager";
constexpr char kSaveFunction[] = "Save()";
constexpr char kLoadFunction[] = "Load()";
constexpr char kTemporarySuffix[] = ".tmp";
constexpr mode_t kNewFileMode = 0644;  // owner writes, everyone reads (umask applies)

bool ReadWhole(const char* path, std::vector<std::uint8_t>* data) {
  data->clear();
  if (path == nullptr) return false;
  return engine::FileUtils::shared()->getFileData(path, "rb", data);
}

// Fills size bytes of *buffer (allocated here unless given) from data at offset; what data
// does not cover is zero.
bool CopyInto(const std::vector<std::uint8_t>& data, void** buffer, bool bufferGiven, unsigned offset,
              unsigned size) {
  if (buffer == nullptr) return false;
  if (!bufferGiven) {
    // One byte at least so the caller always has a block to free.
    *buffer = std::calloc(std::max(size, 1u), 1);
    if (*buffer == nullptr) {
      ZrCCLog::Assert(false, kClassName, kLoadFunction, "Out of memory for %u bytes", size);
      return false;
    }
  } else if (*buffer == nullptr) {
    if (size == 0) return true;
    ZrCCLog::Assert(false, kClassName, kLoadFunction, "No buffer given for %u bytes", size);
    return false;
  }
  unsigned char* out = static_cast<unsigned char*>(*buffer);
  const std::size_t available = offset < data.size() ? data.size() - offset : 0;
  const std::size_t copied = std::min<std::size_t>(available, size);
  if (copied > 0) std::memcpy(out, data.data() + offset, copied);
  std::memset(out + copied, 0, size - copied);
  return true;
}

// The folder holding path ("." for a bare name) and the file's own name in it.
struct PathParts {
  std::string dir;
  std::string base;
};
PathParts SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Flushes the directory entry of a renamed file, so the rename itself survives a power cut.
// Some file systems refuse to sync a directory; the file's own data is safe either way.
void SyncDirectoryOf(const std::string& path) {
  const int fd = ::open(SplitPath(path).dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes all bytes; false on the first error (a full device ends the loop, never spins it).
bool WriteAll(int fd, const unsigned char* bytes, std::size_t left) {
  while (left > 0) {
    const ssize_t written = ::write(fd, bytes, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Whether name is base followed by the temporary suffix and a process number, and that
// process is gone: such a file is what a save killed mid-write left behind. A process that
// may still run (or whose existence cannot be told) keeps its file.
bool IsLeftoverOfAGoneSave(const std::string& name, const std::string& base) {
  const std::string prefix = base + kTemporarySuffix;
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string digits = name.substr(prefix.size());
  constexpr std::size_t kMaxPidDigits = 9;
  if (digits.size() > kMaxPidDigits || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const long pid = std::strtol(digits.c_str(), nullptr, 10);
  if (pid <= 0 || pid == static_cast<long>(::getpid())) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the leftovers of killed saves of path, once per path and process (after its first
// save, so the folder is known to be writable).
void SweepLeftoversOnce(const std::string& path) {
  // Made on the writer thread's first save, after the exit hook that waits for the writer was
  // set: kept for the whole process, so the end of the process never takes them from a save
  // still under way.
  static auto* mutex = new std::mutex();
  static auto* swept = new std::set<std::string>();
  {
    std::lock_guard<std::mutex> lock(*mutex);
    if (!swept->insert(path).second) return;
  }
  const auto [dir, base] = SplitPath(path);
  DIR* folder = ::opendir(dir.c_str());
  if (folder == nullptr) return;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(folder)) {
    if (IsLeftoverOfAGoneSave(entry->d_name, base)) leftovers.push_back(dir + "/" + entry->d_name);
  }
  ::closedir(folder);
  for (const std::string& leftover : leftovers) {
    if (::unlink(leftover.c_str()) == 0) {
      ZrCCLog::Log("ZrCCFileManager: removed %s, left by an unfinished save", leftover.c_str());
    }
  }
}

}  // namespace

bool ZrCCFileManager::Exist(const char* path) {
  struct stat st {};
  return path != nullptr && ::lstat(path, &st) == 0;
}

ZrCCFileRead ZrCCFileManager::ReadBounded(const char* path, unsigned limit, std::vector<std::uint8_t>* data) {
  data->clear();
  if (path == nullptr) return ZrCCFileRead::kMissing;
  // Non-blocking, so a FIFO in the file's place cannot hold the start up; the type is then
  // checked on the open file itself.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int why = errno;
    if (why == ENOENT) return Exist(path) ? ZrCCFileRead::kNotRegular : ZrCCFileRead::kMissing;  // a dangling link
    if (why == ENXIO || why == ELOOP || why == EISDIR) return ZrCCFileRead::kNotRegular;
    ZrCCLog::Log("%s: cannot read %s (%s)", kClassName, path, std::strerror(why));
    return ZrCCFileRead::kUnreadable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    ZrCCLog::Log("%s: %s is not a regular file; not read", kClassName, path);
    return ZrCCFileRead::kNotRegular;
  }
  data->resize(limit);
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = ::read(fd, data->data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int why = errno;
      ::close(fd);
      data->resize(got);
      ZrCCLog::Log("%s: read error in %s after %zu bytes (%s)", kClassName, path, got, std::strerror(why));
      return got > 0 ? ZrCCFileRead::kRead : ZrCCFileRead::kUnreadable;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data->resize(got);
  return ZrCCFileRead::kRead;
}

ZrString ZrCCFileManager::KeepAside(const char* path) {
  constexpr int kKeptCopies = 5;
  if (path == nullptr) return ZrString();
  const std::string base = std::string(path) + ".bad";
  const auto nameOf = [&](int copy) { return copy == 1 ? base : base + "." + std::to_string(copy); };
  std::string target;
  std::int64_t oldest = INT64_MAX;
  for (int copy = 1; copy <= kKeptCopies; ++copy) {
    struct stat st {};
    if (::lstat(nameOf(copy).c_str(), &st) != 0) {
      target = nameOf(copy);
      break;
    }
    const std::int64_t modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    if (modified < oldest) {
      oldest = modified;
      target = nameOf(copy);
    }
  }
  if (std::rename(path, target.c_str()) != 0) {
    ZrCCLog::Log("%s: cannot set %s aside as %s (%s)", kClassName, path, target.c_str(), std::strerror(errno));
    return ZrString();
  }
  return ZrString(target.c_str());
}

bool ZrCCFileManager::Remove(const char* path) {
  if (!Exist(path)) return false;
  return std::remove(path) == 0;
}

unsigned ZrCCFileManager::Size(const char* path) {
  std::vector<std::uint8_t> data;
  if (!ReadWhole(path, &data)) return 0;
  return static_cast<unsigned>(data.size());
}

bool ZrCCFileManager::Load(const char* path, void** buffer, bool bufferGiven, unsigned offset, unsigned size) {
  std::vector<std::uint8_t> data;
  const bool read = ReadWhole(path, &data);
  return CopyInto(data, buffer, bufferGiven, offset, size) && read;
}

bool ZrCCFileManager::Load(const char* path, void** buffer, bool bufferGiven, unsigned* size) {
  // One read serves both the length and the copy, so they cannot disagree.
  std::vector<std::uint8_t> data;
  const bool read = ReadWhole(path, &data);
  const unsigned length = static_cast<unsigned>(data.size());
  if (size != nullptr) *size = length;
  return CopyInto(data, buffer, bufferGiven, 0, length) && read;
}

ZrBinaryStream* ZrCCFileManager::Load(const char* path) {
  auto* stream = new ZrBinaryStream;
  std::vector<std::uint8_t> data;
  if (ReadWhole(path, &data) && !data.empty()) {
    stream->WriteBytes(data.data(), static_cast<unsigned>(data.size()));
  }
  stream->Seek(ZrBinaryStream::Seek_Offset_Begin, 0);
  return stream;
}

ZrString ZrCCFileManager::TemporaryPath(const char* path) {
  ZrString temporary(path);
  temporary.Append(kTemporarySuffix);
  temporary.Append(static_cast<int>(::getpid()));
  return temporary;
}

bool ZrCCFileManager::Save(const char* path, const void* data, unsigned size) {
  if (path == nullptr || path[0] == '\0' || (data == nullptr && size > 0)) {
    ZrCCLog::Assert(false, kClassName, kSaveFunction, "Nothing to save( %s )", path != nullptr ? path : "");
    return false;
  }
  const ZrString temporary = TemporaryPath(path);
  const int fd = ::open(temporary.CString(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
  if (fd < 0) {
    const int reason = errno;
    ZrCCLog::Assert(false, kClassName, kSaveFunction, "Can not create file( %s )", path);
    ZrCCLog::Log("ZrCCFileManager::Save() %s: %s; the old file is kept", temporary.CString(), std::strerror(reason));
    return false;
  }

  const char* failedStep = nullptr;
  int error = 0;
  auto fail = [&](const char* step) {
    failedStep = step;
    error = errno;
  };
  if (!WriteAll(fd, static_cast<const unsigned char*>(data), size)) {
    fail("write");
  } else if (::fsync(fd) != 0) {
    fail("flush");
  }
  // close reports late write errors of some file systems; the data is not safe without it.
  if (::close(fd) != 0 && failedStep == nullptr) fail("close");
  if (failedStep == nullptr && ::rename(temporary.CString(), path) != 0) fail("replace");

  if (failedStep != nullptr) {
    ::unlink(temporary.CString());
    ZrCCLog::Assert(false, kClassName, kSaveFunction, "Can not %s file( %s ): %s; the old file is kept", failedStep,
                    path, std::strerror(error));
    return false;
  }
  SyncDirectoryOf(path);
  SweepLeftoversOnce(path);
  engine::FileUtils::shared()->notifyFileSaved(path);  // the web host persists it in the browser
  return true;
}

namespace {

// The web build has no threads unless built for them: there, saves are written at once.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasSaveWriter = false;
#else
constexpr bool kHasSaveWriter = true;
#endif

// One thread that writes the saves the frame hands over, the latest bytes of each path first
// come, first written.
class SaveWriter {
 public:
  static SaveWriter& Shared() {
    static SaveWriter* writer = new SaveWriter();  // lives as long as the process
    return *writer;
  }

  void Hand(const std::string& path, std::vector<unsigned char> bytes, const char* note) {
    std::lock_guard<std::mutex> lock(mutex_);
    Pending& pending = pending_[path];
    pending.bytes = std::move(bytes);
    pending.note = note != nullptr ? note : "";
    if (!started_) {
      started_ = true;
      std::thread([this] { Run(); }).detach();
      std::atexit([] { SaveWriter::Shared().Finish(); });  // a last save still lands
    }
    work_.notify_one();
  }

  void Finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
  }

 private:
  struct Pending {
    std::vector<unsigned char> bytes;
    std::string note;
  };

  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      work_.wait(lock, [this] { return !pending_.empty(); });
      const auto next = pending_.begin();
      const std::string path = next->first;
      const Pending job = std::move(next->second);
      pending_.erase(next);
      busy_ = true;
      lock.unlock();
      const bool saved = ZrCCFileManager::Save(path.c_str(), job.bytes.data(), static_cast<unsigned>(job.bytes.size()));
      if (!saved && !job.note.empty()) ZrCCLog::Log("%s", job.note.c_str());
      lock.lock();
      busy_ = false;
      if (pending_.empty()) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable idle_;
  std::map<std::string, Pending> pending_;
  bool busy_ = false;
  bool started_ = false;
};

}  // namespace

bool ZrCCFileManager::SaveInBackground(const char* path, const void* data, unsigned size, const char* failureNote) {
  if (path == nullptr || path[0] == '\0' || (data == nullptr && size > 0)) {
    ZrCCLog::Assert(false, kClassName, kSaveFunction, "Nothing to save( %s )", path != nullptr ? path : "");
    return false;
  }
  if (!kHasSaveWriter) {
    if (!Save(path, data, size) && failureNote != nullptr) ZrCCLog::Log("%s", failureNote);
    return true;
  }
  const auto* bytes = static_cast<const unsigned char*>(data);
  SaveWriter::Shared().Hand(path, std::vector<unsigned char>(bytes, bytes + size), failureNote);
  return true;
}

void ZrCCFileManager::FinishSaves() {
  if (kHasSaveWriter) SaveWriter::Shared().Finish();
}
