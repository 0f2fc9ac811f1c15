// Whole-file access: round trips, windows past the end, empty saves, removal, and saves that
// cannot be made.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "ZrLib/ZrCommon/ZrBinaryStream.h"
#include "engine/log.h"
#include "scratch_dir.h"

namespace {

class FileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.ok());
    engine::TakeFrameLog();
  }
  ScratchDir scratch_;
};

// Saves handed to the writer: the latest bytes of a path win, and FinishSaves returns once they
// are on disk; a save that cannot be made is logged with its note.
TEST_F(FileManagerTest, SavesOffTheFrameLandTheLatestBytesAndReportFailures) {
  const std::string path = scratch_.file("queued.dat");
  for (int i = 0; i < 200; ++i) {
    const std::string bytes = "record " + std::to_string(i);
    ASSERT_TRUE(ZrCCFileManager::SaveInBackground(path.c_str(), bytes.data(), static_cast<unsigned>(bytes.size())));
  }
  ZrCCFileManager::FinishSaves();
  void* loaded = nullptr;
  unsigned size = 0;
  ASSERT_TRUE(ZrCCFileManager::Load(path.c_str(), &loaded, false, &size));
  EXPECT_EQ(std::string(static_cast<const char*>(loaded), size), "record 199");
  std::free(loaded);
  EXPECT_FALSE(ZrCCFileManager::Exist(ZrCCFileManager::TemporaryPath(path.c_str()).CString()));

  const std::string nowhere = scratch_.file("no/such/folder/queued.dat");
  engine::TakeFrameLog();
  ASSERT_TRUE(ZrCCFileManager::SaveInBackground(nowhere.c_str(), "x", 1, "the queued save was not made"));
  ZrCCFileManager::FinishSaves();
  const std::vector<std::string> log = engine::TakeFrameLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "ZrCCLog Log ... the queued save was not made"), log.end())
      << (log.empty() ? "" : log.back());
  EXPECT_FALSE(ZrCCFileManager::SaveInBackground(nullptr, "x", 1));
}

TEST_F(FileManagerTest, SavedBytesComeBackWholeAndNoTemporaryFileStays) {
  const std::string path = scratch_.file("round.dat");
  const unsigned char bytes[] = {0, 1, 2, 0xFE, 0xFF, 'a', 0, 'z', 9};
  ASSERT_TRUE(ZrCCFileManager::Save(path.c_str(), bytes, sizeof bytes));

  EXPECT_TRUE(ZrCCFileManager::Exist(path.c_str()));
  EXPECT_EQ(ZrCCFileManager::Size(path.c_str()), sizeof bytes);
  EXPECT_FALSE(ZrCCFileManager::Exist(ZrCCFileManager::TemporaryPath(path.c_str()).CString()));

  void* loaded = nullptr;
  unsigned size = 0;
  ASSERT_TRUE(ZrCCFileManager::Load(path.c_str(), &loaded, false, &size));
  ASSERT_EQ(size, sizeof bytes);
  EXPECT_EQ(std::memcmp(loaded, bytes, sizeof bytes), 0);
  std::free(loaded);

  std::unique_ptr<ZrBinaryStream> stream(ZrCCFileManager::Load(path.c_str()));
  EXPECT_EQ(stream->Size(ZrBinaryStream::Seek_Offset_Begin, ZrBinaryStream::Seek_Offset_End), 9);
  EXPECT_EQ(stream->Position(), 0);
  EXPECT_EQ(std::memcmp(stream->BinaryStream(), bytes, sizeof bytes), 0);

  // A second save replaces the whole file.
  const char shorter[] = "xy";
  ASSERT_TRUE(ZrCCFileManager::Save(path.c_str(), shorter, 2));
  EXPECT_EQ(ReadFile(path), "xy");
}

TEST_F(FileManagerTest, ZeroByteSaveLeavesAnEmptyFile) {
  const std::string path = scratch_.file("empty.dat");
  WriteFile(path, "something before");
  ASSERT_TRUE(ZrCCFileManager::Save(path.c_str(), nullptr, 0));
  EXPECT_TRUE(ZrCCFileManager::Exist(path.c_str()));
  EXPECT_EQ(ZrCCFileManager::Size(path.c_str()), 0u);
  EXPECT_EQ(ReadFile(path), "");
}

TEST_F(FileManagerTest, RemoveDeletesOnlyWhatIsThere) {
  const std::string path = scratch_.file("gone.dat");
  EXPECT_FALSE(ZrCCFileManager::Remove(path.c_str()));
  EXPECT_FALSE(ZrCCFileManager::Exist(path.c_str()));

  WriteFile(path, "x");
  EXPECT_TRUE(ZrCCFileManager::Remove(path.c_str()));
  EXPECT_FALSE(ZrCCFileManager::Exist(path.c_str()));
  EXPECT_FALSE(ZrCCFileManager::Remove(path.c_str()));
}

TEST_F(FileManagerTest, MissingFileReadsAsNothing) {
  const std::string path = scratch_.file("missing.dat");
  EXPECT_EQ(ZrCCFileManager::Size(path.c_str()), 0u);

  void* loaded = nullptr;
  unsigned size = 123;
  EXPECT_FALSE(ZrCCFileManager::Load(path.c_str(), &loaded, false, &size));
  EXPECT_EQ(size, 0u);
  EXPECT_NE(loaded, nullptr);  // still a block the caller frees
  std::free(loaded);

  std::unique_ptr<ZrBinaryStream> stream(ZrCCFileManager::Load(path.c_str()));
  EXPECT_EQ(stream->Size(ZrBinaryStream::Seek_Offset_Begin, ZrBinaryStream::Seek_Offset_End), 0);
}

// A window of the 9-byte file "ABCDEFGHI": what the file has is copied, the rest is zero.
struct WindowCase {
  const char* name;
  unsigned offset;
  unsigned size;
  std::string expected;
};

class LoadWindowTest : public FileManagerTest, public ::testing::WithParamInterface<std::tuple<WindowCase, bool>> {};

TEST_P(LoadWindowTest, CopiesWhatTheFileHasAndZeroFillsTheRest) {
  const WindowCase& c = std::get<0>(GetParam());
  const bool bufferGiven = std::get<1>(GetParam());
  const std::string path = scratch_.file("window.dat");
  WriteFile(path, "ABCDEFGHI");

  constexpr unsigned kGivenBytes = 32;
  unsigned char given[kGivenBytes];
  std::memset(given, 0xAA, sizeof given);  // stale bytes that must not show through
  void* buffer = bufferGiven ? given : nullptr;
  ASSERT_TRUE(ZrCCFileManager::Load(path.c_str(), &buffer, bufferGiven, c.offset, c.size));
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(std::string(static_cast<const char*>(buffer), c.size), c.expected);
  if (bufferGiven) {
    EXPECT_EQ(given[c.size], 0xAA) << "wrote past the window";
  } else {
    std::free(buffer);
  }
}

const WindowCase kWindows[] = {
    {"Whole", 0, 9, "ABCDEFGHI"},
    {"Middle", 3, 4, "DEFG"},
    {"RunsPastTheEnd", 6, 6, std::string("GHI\0\0\0", 6)},
    {"StartsAtTheEnd", 9, 3, std::string(3, '\0')},
    {"StartsBeyondTheEnd", 20, 2, std::string(2, '\0')},
    {"Empty", 4, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Windows, LoadWindowTest, ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_GivenBuffer" : "_NewBuffer");
                         });

// Paths whose file cannot be created, whoever runs the test (root included).
struct UncreatableCase {
  const char* name;
  std::string (*path)(const ScratchDir& scratch);
};

const UncreatableCase kUncreatable[] = {
    {"UnderARegularFile",
     [](const ScratchDir& s) {
       WriteFile(s.file("plain"), "not a directory");
       return s.file("plain/save.dat");
     }},
    {"UnderAMissingDirectory", [](const ScratchDir& s) { return s.file("no/such/dir/save.dat"); }},
    {"UnderProc", [](const ScratchDir&) { return std::string("/proc/self/minigames-save.dat"); }},
};

class UncreatableSaveTest : public FileManagerTest, public ::testing::WithParamInterface<UncreatableCase> {};

TEST_P(UncreatableSaveTest, IsLoggedAndReportedAndTheGameGoesOn) {
  const std::string path = GetParam().path(scratch_);
  const char data[] = "progress";
  EXPECT_FALSE(ZrCCFileManager::Save(path.c_str(), data, sizeof data));
  EXPECT_TRUE(LoggedSinceLastLook("Can not create file( " + path + " )"));
  EXPECT_FALSE(ZrCCFileManager::Exist(path.c_str()));
}

INSTANTIATE_TEST_SUITE_P(Paths, UncreatableSaveTest, ::testing::ValuesIn(kUncreatable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileManagerTest, RefusedSaveKeepsTheOldContent) {
  const std::string path = scratch_.file("kept.dat");
  WriteFile(path, "old progress");
  const std::string dir = scratch_.dir();
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
  } else {
    // Root writes into read-only directories; a directory in the way of the temporary file
    // refuses the save for anyone.
    ASSERT_EQ(::mkdir(ZrCCFileManager::TemporaryPath(path.c_str()).CString(), 0755), 0);
  }

  const char data[] = "new progress";
  EXPECT_FALSE(ZrCCFileManager::Save(path.c_str(), data, sizeof data - 1));
  EXPECT_TRUE(LoggedSinceLastLook("Can not create file( " + path + " )"));
  EXPECT_EQ(ReadFile(path), "old progress");
}

TEST_F(FileManagerTest, DeviceRefusingFurtherWritesFailsTheSaveAndKeepsTheOldFile) {
  // A child process whose files may not grow past a few bytes stands in for a full device:
  // the write loop must stop at the refusal and report it, not spin or claim success.
  const std::string path = scratch_.file("full.dat");
  WriteFile(path, "old progress");
  constexpr rlim_t kFileLimitBytes = 1024;
  constexpr unsigned kSaveBytes = 64 * 1024;
  constexpr unsigned kWatchdogSeconds = 30;  // a spinning loop ends the child instead of the suite
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(kWatchdogSeconds);
    ::signal(SIGXFSZ, SIG_IGN);  // the refusal comes back as an error from write
    const rlimit limit{kFileLimitBytes, kFileLimitBytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    const std::string data(kSaveBytes, 'n');
    _exit(ZrCCFileManager::Save(path.c_str(), data.data(), kSaveBytes) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the save did not return";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the refused save was reported as done";
  EXPECT_EQ(ReadFile(path), "old progress");
  const auto entries = std::distance(std::filesystem::directory_iterator(scratch_.dir()),
                                     std::filesystem::directory_iterator());
  EXPECT_EQ(entries, 1) << "the unfinished temporary file was left behind";
}

TEST_F(FileManagerTest, LeftoverTemporaryFileDoesNotSpoilTheNextSave) {
  // A save cut short by a crash leaves its temporary file; a later run with the same process
  // number writes over it and still delivers exactly the new content.
  const std::string path = scratch_.file("state.dat");
  WriteFile(path, "old");
  const std::string leftover = ZrCCFileManager::TemporaryPath(path.c_str()).CString();
  WriteFile(leftover, std::string(4096, '#'));

  ASSERT_TRUE(ZrCCFileManager::Save(path.c_str(), "new", 3));
  EXPECT_EQ(ReadFile(path), "new");
  EXPECT_FALSE(ZrCCFileManager::Exist(leftover.c_str()));
}

TEST_F(FileManagerTest, FirstSaveRemovesWhatKilledSavesOfEarlierProcessesLeftAndNothingElse) {
  const std::string path = scratch_.file("progress.dat");
  // A finished process stands in for a game killed mid-save: its number is free now.
  const pid_t gone = ::fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string ofGone = path + ".tmp" + std::to_string(gone);
  const std::vector<std::string> kept = {
      path + ".tmp" + std::to_string(::getppid()),  // a process still running may be mid-save
      path + ".tmp",                                // no process number
      path + ".tmp12ab",                            // not a process number
      scratch_.file("other.dat.tmp") + std::to_string(gone),  // another file's
      scratch_.file("progress.dat.bak"),
  };
  WriteFile(ofGone, "half a save");
  for (const std::string& file : kept) WriteFile(file, "keep");

  ASSERT_TRUE(ZrCCFileManager::Save(path.c_str(), "new", 3));
  EXPECT_FALSE(ZrCCFileManager::Exist(ofGone.c_str()));
  EXPECT_TRUE(LoggedSinceLastLook("removed " + ofGone + ", left by an unfinished save"));
  for (const std::string& file : kept) EXPECT_EQ(ReadFile(file), "keep") << file;
  EXPECT_EQ(ReadFile(path), "new");
}

}  // namespace
