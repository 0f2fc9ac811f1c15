// The library's reporting log over the engine's log: trace lines ("Admob Show") and
// assertions that only report. A failed ZrCCLog assertion writes two lines and returns;
// the game goes on.
#pragma once

#include <cstddef>

constexpr std::size_t kZrCCLogBufferBytes = 1024;  // longer texts are cut, never overrun

class ZrCCLog {
 public:
  // "ZrCCLog Log ... " and the formatted text.
  static void Log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

  // When ok is false: "ZrCCLog Assert ... <className>::<function>...<message>".
  static void Assert(bool ok, const char* className, const char* function, const char* fmt, ...)
      __attribute__((format(printf, 4, 5)));
  // When ok is false: "ZrCCLog Assert ... <text>...<message>". A call of four texts or more
  // is taken as the class form above.
  static void Assert(bool ok, const char* text, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  // When ok is false: "ZrCCLog Assert ... <message>".
  static void Assert(bool ok, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // When ok is false: "ZrCCLog Assert ... no additional message".
  static void Assert(bool ok);

 private:
  // Reports a failed assertion: "Assert failed: <text>" when there is a text, then the
  // source line "<file> function:Assert line:<line>".
  static void ReportFailure(const char* text, int line);
};
