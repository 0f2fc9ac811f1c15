/*
 * Starts the game binary as a child process with its script and log in a work folder, and watches
 * through inotify what is written to a data folder. RunGame is StartGame followed by WaitGame; a
 * test that wants to kill the game calls StartGame and handles the pid itself. A FileWatch has to
 * exist before the game starts, since inotify reports only what happens after the watch is added,
 * and its counts move only inside Poll.
 */
#include "game_process.h"

#include "child_process.h"

#include <dirent.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace reliability {
namespace {

constexpr char kTemporaryInfix[] = ".tmp";  // the file manager's temporary files: NAME.tmpPID
constexpr int kGameSeed = 14;

}  // namespace

std::string LogPath(const std::string& workDir) { return workDir + "/game.log"; }
std::string TracePath(const std::string& workDir) { return workDir + "/trace.jsonl"; }

pid_t StartGame(const GameArgs& args) {
  const std::string scriptPath = args.workDir + "/script.txt";
  WriteFile(scriptPath, args.script);
  std::vector<std::string> argv = {MINIGAMES_BINARY, "--headless",  "--seed",   std::to_string(kGameSeed),
                                   "--data-dir",     args.dataDir,  "--assets", MINIGAMES_ASSET_DIR,
                                   "--script",       scriptPath};
  argv.insert(argv.end(), args.extra.begin(), args.extra.end());
  return testproc::StartChild(argv, LogPath(args.workDir));
}

int WaitGame(pid_t pid) { return testproc::WaitChild(pid); }

int RunGame(const GameArgs& args) { return WaitGame(StartGame(args)); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  // A missing file and an empty one both come back as an empty string; Exists tells them apart.
  all << in.rdbuf();
  return all.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so StartGame has the script written
  // out before it launches the child.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> names;
  DIR* folder = ::opendir(dir.c_str());
  if (folder == nullptr) return names;
  while (const dirent* entry = ::readdir(folder)) {
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) names.emplace_back(entry->d_name);
  }
  ::closedir(folder);
  return names;
}

ScratchFolder::ScratchFolder() {
  char pattern[] = "/tmp/minigames-reliability-XXXXXX";
  if (::mkdtemp(pattern) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  // Write permission comes back first, because without root rm cannot remove entries from a folder
  // left at mode 0555.
  std::system(("chmod -R u+w '" + path_ + "' 2>/dev/null; rm -rf '" + path_ + "'").c_str());
}

FileWatch::FileWatch(const std::string& dir, const std::string& name)
    : name_(name), temporaryPrefix_(name + kTemporaryInfix) {
  // Non-blocking, so that the read loop in Poll ends once the queue is empty instead of waiting
  // for the next event.
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ >= 0 && ::inotify_add_watch(fd_, dir.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

FileWatch::~FileWatch() {
  if (fd_ >= 0) ::close(fd_);
}

void FileWatch::Poll(int timeoutMs) {
  if (fd_ < 0) return;
  pollfd waiting = {fd_, POLLIN, 0};
  if (::poll(&waiting, 1, timeoutMs) <= 0) return;
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got <= 0) return;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      const std::string name = event->len > 0 ? event->name : "";
      if ((event->mask & IN_CREATE) && name.compare(0, temporaryPrefix_.size(), temporaryPrefix_) == 0) ++begun_;
      if ((event->mask & IN_MOVED_TO) && name == name_) ++done_;
      // Events vary in length: a 16-byte header with len 16 puts the next event 32 bytes on.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

}  // namespace reliability
