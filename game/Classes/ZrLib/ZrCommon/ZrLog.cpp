/*
 * Formats each message into a fixed stack buffer and prints it as one flushed line on standard
 * output. The conditional assertions return at once when their condition holds; otherwise they
 * build the text and end in PrintAndExit, which does not return. Only Log obeys the active flag,
 * so a failed assertion still prints when logging is switched off.
 */
#include "ZrLib/ZrCommon/ZrLog.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char kErrorSeparator[] = " Error!!!   ";
constexpr char kBareAssertText[] = "ZrLog::Assert";

// Passing a null pointer to %s is undefined, so a missing name becomes empty text.
const char* Text(const char* text) { return text != nullptr ? text : ""; }

// Bounded formatting: a long text is cut at the buffer's end, never written past it.
void FormatInto(char* buffer, std::size_t bytes, const char* fmt, va_list args) {
  // Leaves a valid empty string when fmt is null.
  buffer[0] = '\0';
  if (fmt != nullptr) std::vsnprintf(buffer, bytes, fmt, args);
}

// Writes the fixed start of an assertion line and returns how much of the buffer it took.
std::size_t FormatPrefix(char (&line)[kZrLogBufferBytes], const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const int wanted = std::vsnprintf(line, sizeof line, fmt, args);
  va_end(args);
  if (wanted < 0) {
    line[0] = '\0';
    return 0;
  }
  // vsnprintf returns the length it wanted, not what it stored. Capping at 4095 keeps the offset
  // inside the 4096-byte line and leaves at least one byte for the terminator of the message that
  // follows.
  return std::min(static_cast<std::size_t>(wanted), sizeof line - 1);
}

[[noreturn]] void PrintAndExit(const char* line) {
  std::fprintf(stdout, "%s\n", line);
  std::fflush(stdout);
  // std::exit runs atexit handlers and static destructors, but the caller's local objects are not
  // destroyed.
  std::exit(kZrLogAssertExitStatus);
}

}  // namespace

void ZrLog::Log_Active_Set(bool active) { SharedObject()->logActive_ = active; }

bool ZrLog::Log_Active_Get() { return SharedObject()->logActive_; }

void ZrLog::Log(const char* fmt, ...) {
  if (!Log_Active_Get()) return;
  char message[kZrLogBufferBytes];
  va_list args;
  va_start(args, fmt);
  FormatInto(message, sizeof message, fmt, args);
  va_end(args);
  std::fprintf(stdout, "%s\n", message);
  std::fflush(stdout);
}

void ZrLog::Assert(ZrLogCondition ok, const char* className, const char* function, const char* fmt, ...) {
  if (ok.ok) return;
  char line[kZrLogBufferBytes];
  const std::size_t used = FormatPrefix(line, "Assert %s::%s%s", Text(className), Text(function), kErrorSeparator);
  va_list args;
  va_start(args, fmt);
  // The message starts on the prefix's terminator, joining the two into one string.
  FormatInto(line + used, sizeof line - used, fmt, args);
  va_end(args);
  PrintAndExit(line);
}

void ZrLog::Assert(ZrLogCondition ok, const char* text, const char* fmt, ...) {
  if (ok.ok) return;
  char line[kZrLogBufferBytes];
  const std::size_t used = FormatPrefix(line, "%s%s", Text(text), kErrorSeparator);
  va_list args;
  va_start(args, fmt);
  FormatInto(line + used, sizeof line - used, fmt, args);
  va_end(args);
  PrintAndExit(line);
}

void ZrLog::Assert(ZrLogCondition ok, const char* fmt, ...) {
  if (ok.ok) return;
  char message[kZrLogBufferBytes];
  va_list args;
  va_start(args, fmt);
  FormatInto(message, sizeof message, fmt, args);
  va_end(args);
  PrintAndExit(message);
}

void ZrLog::Assert(const char* fmt, ...) {
  char message[kZrLogBufferBytes];
  va_list args;
  va_start(args, fmt);
  FormatInto(message, sizeof message, fmt, args);
  va_end(args);
  PrintAndExit(message);
}

void ZrLog::Assert(ZrLogCondition ok) {
  if (ok.ok) return;
  PrintAndExit(kBareAssertText);
}
