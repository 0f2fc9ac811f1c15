// The library's exiting log: lines to standard output, and assertions that refuse to go on
// after a broken precondition (a stream seek to a non-origin, a file that cannot be
// created). A failed assertion prints its message and ends the process with exit status
// kZrLogAssertExitStatus, so a fatal failure never looks like a clean exit.
#pragma once

#include <cstddef>
#include <type_traits>

#include "ZrLib/ZrCommon/ZrSharedObject.h"

constexpr std::size_t kZrLogBufferBytes = 4096;  // longer messages are cut, never overrun
constexpr int kZrLogAssertExitStatus = 1;

// The condition of an assertion. Only a bool converts to it, so that a call whose first
// argument is a format text always picks the unconditional form rather than turning the
// text into a "true" condition that never fires.
class ZrLogCondition {
 public:
  template <class B, std::enable_if_t<std::is_same_v<B, bool>, int> = 0>
  ZrLogCondition(B condition) : ok(condition) {}  // NOLINT: implicit on purpose
  bool ok;
};

class ZrLog : public ZrObjectAttributeSharedObject<ZrLog> {
 public:
  static void Log_Active_Set(bool active);
  static bool Log_Active_Get();

  // When the log is active: the formatted text and a line end.
  static void Log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

  // "Assert <className>::<function> Error!!!   <message>" when ok is false, then exit.
  static void Assert(ZrLogCondition ok, const char* className, const char* function, const char* fmt, ...)
      __attribute__((format(printf, 4, 5)));
  // "<text> Error!!!   <message>" when ok is false, then exit. With texts only, a call of
  // four texts or more is taken as the class form: give a text argument through it.
  static void Assert(ZrLogCondition ok, const char* text, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  // The message alone when ok is false, then exit.
  static void Assert(ZrLogCondition ok, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // Always: the message, then exit.
  [[noreturn]] static void Assert(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
  // "ZrLog::Assert" when ok is false, then exit.
  static void Assert(ZrLogCondition ok);

 private:
  bool logActive_ = true;
};
