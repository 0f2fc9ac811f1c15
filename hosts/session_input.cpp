/*
 * Plays a list of input events into the running game, step by step. Open fills events_ from a
 * script or the built-in session plus the requested shots; after that each step takes a Prepare
 * and then a Deliver, with step numbers going up. next_ marks the first event not yet delivered:
 * Deliver moves it on, and Prepare fetches more events only when it has reached the end. Input
 * goes to the engine's shared objects or the game, while shots are only handed back as file names.
 */
#include "session_input.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/application.h"
#include "engine/platform.h"
#include "engine/touch.h"
#include "game_link.h"

namespace host {
namespace {

// The design screen's height: script coordinates have the origin at the top left, the
// engine's at the bottom left.
constexpr float kDesignHeight = 320.0f;

// Reads a script file whole; false with what is wrong. Only a regular file is a script (a
// directory would read as nothing, a FIFO could block for ever), and a leading byte-order
// mark, which editors add unseen, is skipped.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    *why = std::strerror(errno);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    *why = "it is a directory, not a script file";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *why = "it is not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *why = std::strerror(errno);
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  *text = s.str();
  // An empty file sets the fail bit on s and not on in, so it reads as an empty script and is no
  // error.
  if (in.bad()) {
    *why = "a read error";
    return false;
  }
  static const std::string kByteOrderMark = "\xEF\xBB\xBF";
  // compare shortens its range to what the text has, so a text shorter than the mark is simply
  // unequal. If the mark stayed, the first frame number would not parse.
  if (text->compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) text->erase(0, kByteOrderMark.size());
  return true;
}

// Turns the y axis over: a script y of 0 becomes 320, the engine's top edge, and 300 becomes 20.
engine::Vec2 EnginePoint(const ScriptEvent& e) { return {e.x, kDesignHeight - e.y}; }

}  // namespace

bool SessionInput::Open(const Options& options, std::string* error) {
  const bool benchmark = !options.benchmark_file.empty();
  std::string text;
  // Stays empty when there is neither a script nor a benchmark, which is what Scripted tests. A
  // script file takes the place of the built-in session even in a benchmark.
  name_ = options.script_file;
  if (!options.script_file.empty()) {
    std::string why;
    if (!ReadScriptFile(options.script_file, &text, &why)) {
      *error = "cannot read the script " + options.script_file + ": " + why;
      return false;
    }
  } else if (benchmark) {
    name_ = BenchmarkSessionName();
    text = BenchmarkSessionScript();
  }
  if (!name_.empty()) {
    ScriptParse parsed = ParseScript(text);
    if (!parsed.ok) {
      *error = name_ + ":" + std::to_string(parsed.line) + ": " + parsed.error;
      return false;
    }
    events_ = std::move(parsed.events);
  }
  // These go behind the script's events, and the stable sort keeps them there within a frame. With
  // "100 quit" in the script, a shot asked for at frame 100 is therefore not reached.
  for (const auto& shot : options.shots) {
    ScriptEvent e;
    e.frame = shot.first;
    e.kind = ScriptEvent::Kind::kShot;
    e.file = shot.second;
    events_.push_back(e);
  }
  SortFrom(0);
  if (benchmark && options.script_file.empty()) workbench_ = std::make_unique<BenchmarkWorkbench>();
  return true;
}

// Events before first stay where they are, so a sort in mid-session cannot move a delivered event
// behind next_.
void SessionInput::SortFrom(size_t first) {
  std::stable_sort(events_.begin() + static_cast<long>(first), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
}

bool SessionInput::Prepare(long long step) {
  // Without a workbench this returns true at each step. Shots count as pending events too, so one
  // at a late frame holds the workbench back until it has been delivered.
  if (!workbench_ || next_ < events_.size()) return true;
  if (workbench_->Done()) return false;
  std::vector<ScriptEvent> more = workbench_->Next(step);
  events_.insert(events_.end(), more.begin(), more.end());
  // If the workbench gave nothing, next_ is still at the end and the next step asks it again.
  SortFrom(next_);
  return true;
}

bool SessionInput::Deliver(long long step, std::vector<std::string>* shots) {
  // Tests <= and not ==, so an event whose frame has already gone by is delivered late and does
  // not block those behind it.
  for (; next_ < events_.size() && events_[next_].frame <= step; ++next_) {
    const ScriptEvent& e = events_[next_];
    // next_ is not moved past the quit, so a further call returns false again. Events ahead of it
    // in the same frame have already been delivered.
    if (e.kind == ScriptEvent::Kind::kQuit) return false;
    if (e.kind == ScriptEvent::Kind::kShot)
      shots->push_back(e.file);
    else
      DeliverOne(e);
  }
  return true;
}

void SessionInput::DeliverOne(const ScriptEvent& e) {
  engine::TouchDispatcher* touches = engine::TouchDispatcher::shared();
  switch (e.kind) {
    case ScriptEvent::Kind::kDown: touches->touchBegan(e.id, EnginePoint(e)); break;
    case ScriptEvent::Kind::kMove: touches->touchMoved(e.id, EnginePoint(e)); break;
    case ScriptEvent::Kind::kUp: touches->touchEnded(e.id, EnginePoint(e)); break;
    case ScriptEvent::Kind::kCancel: touches->touchCancelled(e.id, EnginePoint(e)); break;
    case ScriptEvent::Kind::kBack: engine::KeypadDispatcher::shared()->dispatchBackClicked(); break;
    case ScriptEvent::Kind::kBackground: SetBackground(true); break;
    case ScriptEvent::Kind::kForeground: SetBackground(false); break;
    case ScriptEvent::Kind::kExitYes:
    case ScriptEvent::Kind::kExitNo:
      // An answer with no question open is only reported, and the session goes on.
      if (!engine::PlatformServices::shared()->answerExitQuestion(e.kind == ScriptEvent::Kind::kExitYes))
        std::fprintf(stderr, "minigames: script line %d: no exit question is open\n", e.line);
      break;
    case ScriptEvent::Kind::kAd: DeliverAdCode(e.code); break;
    case ScriptEvent::Kind::kShot:
    // Deliver handles these two itself and does not pass them here.
    case ScriptEvent::Kind::kQuit: break;
  }
}

// The platform never sends two trips the same way in a row.
void SessionInput::SetBackground(bool background) {
  if (background == in_background_) return;
  // Set before the test for a missing application, so the state follows the script even when there
  // is nothing to notify. It starts false, so a foreground line before any background line does
  // nothing.
  in_background_ = background;
  engine::Application* app = engine::Application::shared();
  if (app == nullptr) return;
  if (background)
    app->applicationDidEnterBackground();
  else
    app->applicationWillEnterForeground();
}

}  // namespace host
