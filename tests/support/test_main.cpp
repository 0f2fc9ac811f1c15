// The test executables' main: every test, then the leak check of sanitizer builds.
#include <gtest/gtest.h>

#include "engine/leak_check.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  CheckLeaksNow();
  return result;
}
