// A data folder the game cannot write to: read-only, or on a tiny file system that is full.
// The game starts, goes through its screens, switches options, goes to the background and
// back, starts a run and quits it, and leaves through the exit question without a crash; its log says that it cannot save,
// the files it found are left as they were and no temporary file stays behind.
//
// A read-only or full file system of its own needs root (a tmpfs mount); without it the full
// cases are skipped with a message, and the read-only case uses a folder without write
// permission instead.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxDatabase.h"
#include "ZrLib/ZrCommon/Advertisement/AdMob/ZrAdMob.h"
#include "game_process.h"

namespace reliability {
namespace {

constexpr char kSmallFileSystemSize[] = "size=64k";  // a few pages: full after a little filler
constexpr std::size_t kFillerChunkBytes = 4096;
constexpr char kFillerName[] = "filler";
constexpr char kCannotSave[] = "not save";  // in the log lines of a failed save
// Front-end states in the trace.
constexpr int kMainMenuState = 4;
constexpr int kPlayMenuState = 6;
constexpr int kRunState = 18;
constexpr int kSettingsState = 20;

// Title, main menu, settings: sound switched, the hand switched and back (the READY screen's
// menu button is on the side the hand leaves free), back; a trip to the background and back;
// one player, a non-stop remix run started, its in-game menu opened from the READY screen, the
// sound switched there and the run quit; the back key's exit question answered yes. The quit
// line only bounds a run gone wrong.
constexpr char kScript[] =
    "200 tap 240 160\n"
    "240 tap 90 270\n"
    "300 tap 350 100\n"
    "340 tap 350 190\n"
    "360 tap 350 190\n"
    "380 tap 410 278\n"
    "420 background\n"
    "430 foreground\n"
    "460 tap 135 134\n"
    "500 tap 356 180\n"
    "620 tap 119 288\n"
    "660 tap 130 200\n"
    "700 tap 348 150\n"
    "740 back\n"
    "760 exit-yes\n"
    "1500 quit\n";
constexpr int kLastFrame = 1499;

enum class Trouble { kReadOnly, kFull };

struct Folder {
  const char* name;
  Trouble trouble;
  bool withFiles;  // a save record and an advertising state from an earlier start lie there
};

void PrintTo(const Folder& f, std::ostream* os) { *os << f.name; }

const Folder kFolders[] = {
    {"ReadOnlyWithEarlierFiles", Trouble::kReadOnly, true},
    {"FullWithEarlierFiles", Trouble::kFull, true},
    {"FullOnFirstStart", Trouble::kFull, false},
};

// A record from an earlier start, sound on so that the switch in the settings shows in memory.
std::string EarlierRecord() {
  TrumbeloxSaveRecord record;
  TRUMBELOX_DATABASE_Defaults(&record);
  record.playCount = 5;
  record.highScore[0] = 4321;
  std::uint8_t bytes[kTrumbeloxSaveRecordBytes];
  TRUMBELOX_DATABASE_Encode(record, bytes);
  TRUMBELOX_DATABASE_Scramble(bytes, kTrumbeloxSaveRecordBytes);
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::string EarlierAdState() {
  const std::int32_t version = ZrAdMob::kStateFileVersion;
  const float playTime = 3.0f;  // seconds; below what the logo acts on
  std::string bytes(ZrAdMob::kStateFileBytes, '\0');
  std::memcpy(&bytes[0], &version, sizeof version);
  bytes[4] = 1;
  std::memcpy(&bytes[5], &playTime, sizeof playTime);
  return bytes;
}

// Writes filler until the file system refuses more.
bool Fill(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const std::vector<char> chunk(kFillerChunkBytes, 'f');
  for (;;) {
    if (::write(fd, chunk.data(), chunk.size()) < 0) break;
  }
  const bool full = errno == ENOSPC;
  ::close(fd);
  return full;
}

std::vector<std::string> LinesWith(const std::string& text, const std::string& a, const std::string& b) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

class TroubledFolder : public ::testing::TestWithParam<Folder> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(work_.path().empty());
    data_ = work_.path() + "/data";
    ASSERT_EQ(::mkdir(data_.c_str(), 0755), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
      mounted_ = ::mount("tmpfs", data_.c_str(), "tmpfs", 0, kSmallFileSystemSize) == 0;
      if (!mounted_) mountError_ = std::strerror(errno);
    }
    if (GetParam().trouble == Trouble::kFull && !mounted_) {
      GTEST_SKIP() << "a full file system needs a tmpfs of its own, which needs root"
                   << (root ? " allowed to mount (" + mountError_ + ")" : "");
    }
    if (GetParam().trouble == Trouble::kReadOnly && root && !mounted_) {
      GTEST_SKIP() << "root writes through folder permissions, and a read-only tmpfs cannot be mounted ("
                   << mountError_ << ")";
    }
    if (GetParam().withFiles) {
      WriteFile(DataFile(kTrumbeloxSaveFileName), EarlierRecord());
      WriteFile(DataFile(ZrAdMob::kStateFileName), EarlierAdState());
    }
    if (GetParam().trouble == Trouble::kFull) {
      ASSERT_TRUE(Fill(DataFile(kFillerName))) << "the small file system did not fill up";
    } else if (mounted_) {
      ASSERT_EQ(::mount(nullptr, data_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    } else {
      ASSERT_EQ(::chmod(data_.c_str(), 0555), 0);
    }
  }

  void TearDown() override {
    if (mounted_) ::umount2(data_.c_str(), MNT_DETACH);
  }

  std::string DataFile(const char* name) const { return data_ + "/" + name; }

  ScratchFolder work_;
  std::string data_;
  bool mounted_ = false;
  std::string mountError_;
};

TEST_P(TroubledFolder, TheGamePlaysAndQuitsAndSaysItCannotSave) {
  const std::string recordBefore = ReadFile(DataFile(kTrumbeloxSaveFileName));
  const std::string adStateBefore = ReadFile(DataFile(ZrAdMob::kStateFileName));

  const int status = RunGame({data_, kScript, work_.path(), {"--trace", TracePath(work_.path())}});
  const std::string log = ReadFile(LogPath(work_.path()));
  ASSERT_EQ(status, 0) << log;

  // It went through the settings, into a run and its in-game menu, out to the play menu, and
  // left through the exit question.
  const std::string trace = ReadFile(TracePath(work_.path()));
  std::size_t at = 0;
  for (int state : {kSettingsState, kMainMenuState, kRunState, kSettingsState, kPlayMenuState}) {
    at = trace.find("\"fe\":" + std::to_string(state) + ",", at);
    ASSERT_NE(at, std::string::npos) << "the game never reached front-end state " << state << " in turn";
  }
  EXPECT_EQ(trace.find("\"frame\":" + std::to_string(kLastFrame)), std::string::npos)
      << "the exit question did not end the game";

  EXPECT_FALSE(LinesWith(log, kTrumbeloxSaveFileName, kCannotSave).empty())
      << "the log does not say the save data cannot be saved:\n" << log;
  EXPECT_FALSE(LinesWith(log, ZrAdMob::kStateFileName, kCannotSave).empty())
      << "the log does not say the advertising state cannot be saved:\n" << log;

  EXPECT_EQ(ReadFile(DataFile(kTrumbeloxSaveFileName)), recordBefore) << "the earlier record changed";
  EXPECT_EQ(ReadFile(DataFile(ZrAdMob::kStateFileName)), adStateBefore) << "the earlier advertising state changed";
  EXPECT_TRUE(FilesStartingWith(data_, std::string(kTrumbeloxSaveFileName) + ".").empty())
      << "a temporary or moved-aside save file stayed behind";
  EXPECT_TRUE(FilesStartingWith(data_, std::string(ZrAdMob::kStateFileName) + ".").empty())
      << "a temporary advertising state file stayed behind";
}

INSTANTIATE_TEST_SUITE_P(Folders, TroubledFolder, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
