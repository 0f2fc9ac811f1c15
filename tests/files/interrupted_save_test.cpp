// A save killed part-way (a crash, the system ending the game) must leave a whole file: the
// old content or the new one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "scratch_dir.h"

namespace {

// Large enough that a kill lands inside a save rather than between two.
constexpr unsigned kFileBytes = 4u << 20;
constexpr int kSavesBeforeKill = 2;
constexpr int kKillRounds = 4;
constexpr char kOldFill = 'o';
constexpr char kFirstNewFill = 'a';
constexpr int kNewFills = 26;

// Keeps saving files of one repeated byte, a different byte each time, telling the parent
// after every completed save. Never returns.
[[noreturn]] void SaveForever(const std::string& path, int reportFd) {
  std::vector<char> data(kFileBytes);
  for (int i = 0;; ++i) {
    std::fill(data.begin(), data.end(), static_cast<char>(kFirstNewFill + i % kNewFills));
    if (!ZrCCFileManager::Save(path.c_str(), data.data(), kFileBytes)) _exit(1);
    const char done = 1;
    if (::write(reportFd, &done, 1) != 1) _exit(1);
  }
}

// Whole means: the full length, one fill byte throughout, and a byte some save wrote.
::testing::AssertionResult IsWhole(const std::string& content) {
  if (content.size() != kFileBytes) {
    return ::testing::AssertionFailure() << "torn: " << content.size() << " bytes instead of " << kFileBytes;
  }
  const char fill = content[0];
  if (fill != kOldFill && (fill < kFirstNewFill || fill >= kFirstNewFill + kNewFills)) {
    return ::testing::AssertionFailure() << "unknown fill byte " << static_cast<int>(fill);
  }
  const size_t mixed = content.find_first_not_of(fill);
  if (mixed != std::string::npos) return ::testing::AssertionFailure() << "two saves mixed at byte " << mixed;
  return ::testing::AssertionSuccess();
}

TEST(InterruptedSaveTest, KilledSaveLeavesTheOldOrTheNewFileWhole) {
  ScratchDir scratch;
  ASSERT_TRUE(scratch.ok());
  const std::string path = scratch.file("Minigamesystem.dat");
  ASSERT_TRUE(ZrCCFileManager::Save(path.c_str(), std::string(kFileBytes, kOldFill).data(), kFileBytes));

  for (int round = 0; round < kKillRounds; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    ASSERT_EQ(::fcntl(report[0], F_SETFL, O_NONBLOCK), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      SaveForever(path, report[1]);
    }
    ::close(report[1]);
    // Kill the child the moment the file looks short or missing (a save caught half-way
    // would stay that way), or else right after some saves completed, when it is inside the
    // next one.
    int saves = 0;
    for (;;) {
      struct stat st {};
      if (::stat(path.c_str(), &st) != 0 || st.st_size != static_cast<off_t>(kFileBytes)) break;
      char done;
      const ssize_t got = ::read(report[0], &done, 1);
      if (got == 1 && ++saves == kSavesBeforeKill) break;
      if (got == 0) break;  // the child is gone
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";

    // The killed child's temporary file may stay behind; it never takes the file's place.
    EXPECT_TRUE(IsWhole(ReadFile(path))) << "after kill round " << round;
  }
}

}  // namespace
