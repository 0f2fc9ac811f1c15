/*
 * Runs a program through posix_spawn and collects its end with waitpid. The pid from StartChild
 * goes to WaitChild, and a failed start travels on as -1, so RunChild needs no check of its own.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace testproc {

pid_t StartChild(std::vector<std::string> argv, const std::string& stderrFile) {
  if (argv.empty()) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, stderrFile.empty() ? "/dev/null" : stderrFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // These point into argv's own strings, which must stay unchanged until the spawn returns; the
  // closing null ends the list.
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int WaitChild(pid_t pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  // A child killed by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunChild(std::vector<std::string> argv, const std::string& stderrFile) {
  return WaitChild(StartChild(std::move(argv), stderrFile));
}

}  // namespace testproc
