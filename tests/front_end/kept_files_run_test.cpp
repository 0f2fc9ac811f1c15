// The files the game both reads and writes (the save, the advertising state, the device
// identifier) as the real binary meets them on a troubled device: a file it may not read is
// left exactly as it was and never saved over; a FIFO, a link to a device, a dangling link or a
// huge file in a file's place neither blocks nor slows the start, and is set aside; and each
// damaged save is kept under its own name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "headless_run.h"

namespace front_end_test {
namespace {

constexpr char kSaveName[] = "Minigamesystem.dat";
constexpr char kAdStateName[] = "dsq.dat";
constexpr int kRecordBytes = 3148;
constexpr char kSetpriv[] = "/usr/bin/setpriv";
constexpr char kNobody[] = "65534";
// Title, main menu, settings, the sound switch (a save), a trip to the background and back
// (the advertising state is saved), then the end.
constexpr char kSavingScript[] = "200 tap 240 160\n240 tap 90 270\n300 tap 350 100\n320 background\n330 foreground\n360 quit\n";

std::string Bytes(size_t count, char fill) { return std::string(count, fill); }

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

mode_t TypeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

using KeptFileRun = HeadlessGame;

// A save with a high score, and an advertising state, that this process may not read: as an
// ordinary user, files of mode 000; as root, root's files of mode 0600 with the game run as
// nobody. Both stay byte for byte, though the game played and would have saved both.
TEST_F(KeptFileRun, FilesTheGameMayNotReadAreLeftAsTheyWereAndNeverSavedOver) {
  mode_t mode = 0;
  if (::geteuid() == 0) {
    if (::access(kSetpriv, X_OK) != 0) GTEST_SKIP() << "running as another user needs " << kSetpriv;
    runUnder = {kSetpriv, std::string("--reuid=") + kNobody, std::string("--regid=") + kNobody, "--clear-groups"};
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(data.c_str(), 0777), 0);
    mode = 0600;
  }
  const std::string save = Bytes(kRecordBytes, '\x5A');  // a record with a high score, as far as anyone can tell
  const std::string adState = Bytes(9, '\x11');
  WriteFile(SavePath(), save);
  WriteFile(data + "/" + kAdStateName, adState);
  ASSERT_EQ(::chmod(SavePath().c_str(), mode), 0);
  ASSERT_EQ(::chmod((data + "/" + kAdStateName).c_str(), mode), 0);
  ASSERT_EQ(::chmod(root.c_str(), 0777), 0);  // the trace and the script, for whoever runs
  const RunResult run = Play(kSavingScript);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(::chmod(SavePath().c_str(), 0600), 0);
  ASSERT_EQ(::chmod((data + "/" + kAdStateName).c_str(), 0600), 0);
  EXPECT_EQ(Slurp(SavePath()), save) << "the save was written over";
  EXPECT_EQ(Slurp(data + "/" + kAdStateName), adState) << "the advertising state was written over";
  EXPECT_FALSE(FileExists(SavePath() + ".bad")) << "nothing was moved";
  const std::string log = Slurp(root + "/trace.jsonl");
  EXPECT_NE(log.find("cannot be read"), std::string::npos);
  EXPECT_NE(log.find("not saved over"), std::string::npos);
  const std::vector<TraceLine> trace = Trace();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back().fe, 20) << "the game played on to the settings";
}

// What may stand in a kept file's place; `make` puts it at the path.
struct OddFile {
  const char* name;
  const char* file;
  std::function<void(const std::string& path)> make;
  mode_t keptType;  // the type of what is set aside as ".bad"
};

void PrintTo(const OddFile& c, std::ostream* os) { *os << c.name; }

const OddFile kOddFiles[] = {
    {"a FIFO in place of the save", kSaveName, [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     S_IFIFO},
    {"a FIFO in place of the advertising state", kAdStateName,
     [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, S_IFIFO},
    {"a link to an endless device as the save", kSaveName,
     [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }, S_IFLNK},
    {"a link to an endless device as the advertising state", kAdStateName,
     [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }, S_IFLNK},
    {"a dangling link as the save", kSaveName,
     [](const std::string& p) { ASSERT_EQ(::symlink("/nonexistent/minigames", p.c_str()), 0); }, S_IFLNK},
    {"a sparse 5 GB save", kSaveName,
     [](const std::string& p) {
       const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
       ASSERT_GE(fd, 0);
       ASSERT_EQ(::ftruncate(fd, 5LL << 30), 0);
       ::close(fd);
     },
     S_IFREG},
    {"a sparse 3 GB advertising state", kAdStateName,
     [](const std::string& p) {
       const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
       ASSERT_GE(fd, 0);
       ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0);
       ::close(fd);
     },
     S_IFREG},
};

class OddKeptFile : public HeadlessGame, public ::testing::WithParamInterface<OddFile> {};

// The start neither blocks nor reads on: the run ends at its quit, the odd file is set aside
// as it was, and a whole regular file takes its place.
TEST_P(OddKeptFile, IsSetAsideUnreadAndTheGamePlaysOn) {
  const OddFile& c = GetParam();
  const std::string path = data + "/" + c.file;
  c.make(path);
  const RunResult run = Play(kSavingScript);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(TypeOf(path + ".bad"), c.keptType) << "set aside as it was";
  EXPECT_TRUE(IsRegularFile(path)) << "a regular file takes its place";
  if (std::string(c.file) == kSaveName) {
    EXPECT_EQ(Slurp(path).size(), static_cast<size_t>(kRecordBytes));
  }
  const std::vector<TraceLine> trace = Trace();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back().fe, 20) << "the game played on to the settings";
}

INSTANTIATE_TEST_SUITE_P(Files, OddKeptFile, ::testing::ValuesIn(kOddFiles), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
});

// Every damaged save is kept: the first as ".bad", the next ones under their own numbers, and
// a run with a sound save keeps none.
TEST_F(KeptFileRun, EachDamagedSaveIsKeptUnderItsOwnName) {
  const std::vector<std::string> damaged = {"first short file", "second short file", "third"};
  for (const std::string& bytes : damaged) {
    WriteFile(SavePath(), bytes);
    const RunResult run = Play("5 quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
  }
  EXPECT_EQ(Slurp(SavePath() + ".bad"), damaged[0]);
  EXPECT_EQ(Slurp(SavePath() + ".bad.2"), damaged[1]);
  EXPECT_EQ(Slurp(SavePath() + ".bad.3"), damaged[2]);
  const RunResult sound = Play("5 quit\n");
  ASSERT_EQ(sound.status, 0) << sound.err;
  EXPECT_FALSE(FileExists(SavePath() + ".bad.4"));
}

}  // namespace
}  // namespace front_end_test
