// The headless runner's input script: one event a line, "FRAME EVENT ARGS"; '#' starts a
// comment. Coordinates are design points with the origin at the top left.
#pragma once

#include <string>
#include <vector>

namespace host {

struct ScriptEvent {
  enum class Kind {
    kDown,
    kMove,
    kUp,
    kCancel,
    kBack,
    kBackground,
    kForeground,
    kExitYes,
    kExitNo,
    kAd,
    kShot,
    kQuit,
  };
  long long frame = 0;
  Kind kind = Kind::kQuit;
  float x = 0.0f;
  float y = 0.0f;
  int id = 0;       // finger
  int code = 0;     // ad callback code
  std::string file; // shot
  int line = 0;     // where it came from
};

struct ScriptParse {
  bool ok = true;
  int line = 0;       // the line that does not parse
  std::string error;  // what is wrong with it
  std::vector<ScriptEvent> events;  // in frame order, a line's order kept within a frame
};

// A `tap X Y` becomes a down at FRAME and an up at FRAME + 1.
ScriptParse ParseScript(const std::string& text);

}  // namespace host
