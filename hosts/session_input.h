// The scripted input both hosts can play: a runner script (--script), or the benchmark's
// built-in session with its workbench part, and the --shot frames. Events are keyed to the
// game's fixed 1/60 s steps: those of step F reach the game before step F is updated.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "benchmark.h"
#include "options.h"
#include "script.h"

namespace host {

class SessionInput {
 public:
  // Reads the script of the options (--script, or the built-in session when benchmarking
  // without one) and adds the --shot frames. False with a message naming the script and the
  // line that does not parse.
  bool Open(const Options& options, std::string* error);
  // Whether any events come from a script or the workbench (not only shots).
  bool Scripted() const { return !name_.empty(); }
  // The script's name in reports: its file, or the built-in session's name.
  const std::string& Name() const { return name_; }

  // Before step `step`, and before its clock starts: the workbench's next presses, once the
  // script's own are all delivered. False when the built-in session has been played to its end.
  bool Prepare(long long step);
  // Delivers the events of step `step` to the game in their order and adds the files of its
  // shots to `shots`. False when a quit line ends the session before this step.
  bool Deliver(long long step, std::vector<std::string>* shots);

 private:
  void DeliverOne(const ScriptEvent& e);
  void SetBackground(bool background);
  void SortFrom(size_t first);

  std::string name_;
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  // The built-in session goes on, once its script is played, with every minigame on its own.
  std::unique_ptr<BenchmarkWorkbench> workbench_;
  bool in_background_ = false;
};

}  // namespace host
