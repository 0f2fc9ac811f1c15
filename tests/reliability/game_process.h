// The real game binary as a child process for the reliability tests: started headless on a
// data folder with a script, waited for or killed, and the data folder watched for the files
// the game writes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace reliability {

struct GameArgs {
  std::string dataDir;
  std::string script;     // the text of the script
  std::string workDir;    // where the script, the trace and the log go
  std::vector<std::string> extra;
};

// Starts the game; the script is written to workDir first. Its standard error (the game's log)
// goes to LogPath(workDir). -1 when it could not be started.
pid_t StartGame(const GameArgs& args);
// Waits for the game to end: its exit status, or 128 + the signal that ended it.
int WaitGame(pid_t pid);
// Starts the game and waits for it.
int RunGame(const GameArgs& args);
std::string LogPath(const std::string& workDir);
std::string TracePath(const std::string& workDir);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
// Names in the folder that start with prefix.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix);

// A fresh folder under /tmp, removed (after making it writable again) when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// What the game did to one file of a folder, as the kernel reports it: the temporary files it
// began (one per save) and the times a finished one took the file's place.
class FileWatch {
 public:
  FileWatch(const std::string& dir, const std::string& name);
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;
  bool ok() const { return fd_ >= 0; }

  // Takes what has happened so far, waiting at most timeoutMs for something to happen.
  void Poll(int timeoutMs);
  int savesBegun() const { return begun_; }
  int savesDone() const { return done_; }

 private:
  int fd_ = -1;
  std::string name_;
  std::string temporaryPrefix_;
  int begun_ = 0;
  int done_ = 0;
};

}  // namespace reliability
