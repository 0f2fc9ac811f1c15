/*
 * Pins down what ZrLog prints and when it ends the process. Failing assertions run in death-test
 * children whose output is matched as a regex; passing assertions and plain logging run in the
 * test process with stdout captured. The active switch outlives a single test, so a test that
 * turns it off must turn it back on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StdoutToStderr.h"
#include "ZrLib/ZrCommon/ZrLog.h"

namespace {

struct ExitingAssertCase {
  const char* name;
  std::function<void()> fail;
  const char* output;  // regex of the whole line
};

// The arguments select the overload. In "always" the leading string literal must pick the form
// without a condition: converted to bool it would be true, and the assertion would pass.
const ExitingAssertCase kExitingAsserts[] = {
    {"class_and_function", [] { ZrLog::Assert(false, "ZrCCFileManager", "Save()", "Can not create file( %s )", "a.dat"); },
     "^Assert ZrCCFileManager::Save\\(\\) Error!!!   Can not create file\\( a\\.dat \\)\n$"},
    {"text", [] { ZrLog::Assert(false, "Client table", "full at %d", 16); },
     "^Client table Error!!!   full at 16\n$"},
    {"message", [] { ZrLog::Assert(false, "lost %d", 3); }, "^lost 3\n$"},
    {"always", [] { ZrLog::Assert("unreachable %s", "state"); }, "^unreachable state\n$"},
    {"bare", [] { ZrLog::Assert(false); }, "^ZrLog::Assert\n$"},
};

TEST(ZrLogDeathTest, FailedAssertionsPrintThenExitWithStatusOne) {
  for (const ExitingAssertCase& c : kExitingAsserts) {
    // EXPECT_EXIT matches the child's stderr, so the redirection has to come before the failure.
    EXPECT_EXIT(
        {
          StdoutToStderr();
          c.fail();
        },
        ::testing::ExitedWithCode(1), c.output)
        << c.name;
  }
}

TEST(ZrLogDeathTest, LongAssertionLineIsCutAtTheBuffer) {
  const std::string prefix = "Assert C::F Error!!!   ";
  // The terminator takes one byte and the prefix 23, so a 256-byte buffer would leave room for 232
  // x's. The line feed comes on top.
  const std::string line = "^" + prefix + "x{" + std::to_string(kZrLogBufferBytes - 1 - prefix.size()) + "}\n$";
  EXPECT_EXIT(
      {
        StdoutToStderr();
        const std::string huge(3 * kZrLogBufferBytes, 'x');
        ZrLog::Assert(false, "C", "F", "%s", huge.c_str());
      },
      ::testing::ExitedWithCode(1), line);
}

TEST(ZrLogTest, PassingAssertionsReturn) {
  testing::internal::CaptureStdout();
  ZrLog::Assert(true, "C", "F", "%d", 1);
  ZrLog::Assert(true, "text", "%d", 1);
  ZrLog::Assert(true, "%d", 1);
  ZrLog::Assert(true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(ZrLogTest, LogWritesALineOnlyWhileActive) {
  ASSERT_TRUE(ZrLog::Log_Active_Get()) << "active from the start";
  testing::internal::CaptureStdout();
  ZrLog::Log("round %d of %s", 3, "remix");
  ZrLog::Log_Active_Set(false);
  ZrLog::Log("silent");
  const bool activeAfterSwitch = ZrLog::Log_Active_Get();
  // Switched back on before the checks, since later tests expect logging to be active.
  ZrLog::Log_Active_Set(true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "round 3 of remix\n");
  EXPECT_FALSE(activeAfterSwitch);
}

TEST(ZrLogTest, LongLogMessageIsCutAtTheBuffer) {
  const std::string huge(2 * kZrLogBufferBytes, 'y');
  testing::internal::CaptureStdout();
  ZrLog::Log("%s", huge.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(kZrLogBufferBytes - 1, 'y') + "\n");
}

}  // namespace
