// The engine's log: one line per call, to standard error, and kept for the current frame
// so a host can report what was logged (the headless trace's "log" field).
#pragma once

#include <string>
#include <vector>

namespace engine {

// Writes one line (a line end is added) and remembers it for the frame.
void Log(const char* text);
// printf-style form; the text is cut at the buffer size, never overflows.
void LogFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Lines logged since the last call, oldest first; the list is emptied.
std::vector<std::string> TakeFrameLog();

}  // namespace engine
