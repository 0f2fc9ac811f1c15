// Death tests match their regex against the child's standard error, while the exiting log
// writes to standard output; a child sends its standard output there first.
#pragma once

#include <unistd.h>

#include <cstdio>

inline void StdoutToStderr() {
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}
