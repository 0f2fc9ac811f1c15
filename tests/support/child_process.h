// Running a program (the game's binary) as a child process for tests: its standard output
// goes nowhere, its standard error to a file (or nowhere), and its end reports an exit status.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testproc {

// Starts argv[0] with the arguments; -1 when it could not start. An empty `stderrFile` drops
// the child's standard error.
pid_t StartChild(std::vector<std::string> argv, const std::string& stderrFile);
// Waits for the child: its exit status, 128 + the signal that ended it, or -1.
int WaitChild(pid_t pid);
// Both: runs the child to its end.
int RunChild(std::vector<std::string> argv, const std::string& stderrFile);

}  // namespace testproc
