/*
 * Builds each message in a fixed stack buffer and hands it to the engine log. The prefix goes in
 * first and the caller's formatted text after it, each step passing on the length used so far.
 * Failed assertions all end in ReportFailure and then return, so the caller must still handle the
 * failed condition itself.
 */
#include "ZrLib/ZrCC/Debug/ZrCCLog.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/log.h"

namespace {

constexpr char kLogPrefix[] = "ZrCCLog Log ... ";
constexpr char kAssertPrefix[] = "ZrCCLog Assert ... ";
constexpr char kNoMessage[] = "no additional message";
constexpr char kAssertFunction[] = "Assert";

using Buffer = char[kZrCCLogBufferBytes];

// A null string must not reach %s, where it is undefined behaviour.
const char* Text(const char* text) { return text != nullptr ? text : ""; }

// Bounded formatting into what is left of the buffer after `used` bytes; returns the new
// length, which never passes the buffer's last byte.
__attribute__((format(printf, 3, 0))) std::size_t AppendFormatted(Buffer& buffer, std::size_t used,
                                                                   const char* fmt, va_list args) {
  // A null format or a full buffer leaves the text as it stands.
  if (fmt == nullptr || used >= sizeof buffer - 1) return used;
  const int wanted = std::vsnprintf(buffer + used, sizeof buffer - used, fmt, args);
  // After a formatting error the NUL is put back at the old end, which discards any partial
  // output.
  if (wanted < 0) {
    buffer[used] = '\0';
    return used;
  }
  // vsnprintf returns the length the whole text would have had, not what fitted. With 20 bytes
  // used and 2000 wanted, the result is capped at 1023, the position of the NUL.
  return std::min(used + static_cast<std::size_t>(wanted), sizeof buffer - 1);
}

__attribute__((format(printf, 3, 4))) std::size_t Append(Buffer& buffer, std::size_t used, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  used = AppendFormatted(buffer, used, fmt, args);
  va_end(args);
  return used;
}

}  // namespace

void ZrCCLog::ReportFailure(const char* text, int line) {
  // Our engine has no script assertion hook, so the text always goes to the log.
  if (text != nullptr && text[0] != '\0') engine::LogFormat("Assert failed: %s", text);
  // File and line point into this source, the line telling which overload failed, so the message
  // itself has to identify the caller.
  engine::LogFormat("%s function:%s line:%d", __FILE__, kAssertFunction, line);
}

void ZrCCLog::Log(const char* fmt, ...) {
  Buffer line;
  std::size_t used = Append(line, 0, "%s", kLogPrefix);
  va_list args;
  va_start(args, fmt);
  used = AppendFormatted(line, used, fmt, args);
  va_end(args);
  engine::Log(line);
}

void ZrCCLog::Assert(bool ok, const char* className, const char* function, const char* fmt, ...) {
  // Nothing is formatted when the condition holds, though the caller has already evaluated the
  // arguments.
  if (ok) return;
  Buffer text;
  std::size_t used = Append(text, 0, "%s%s::%s...", kAssertPrefix, Text(className), Text(function));
  va_list args;
  va_start(args, fmt);
  used = AppendFormatted(text, used, fmt, args);
  va_end(args);
  ReportFailure(text, __LINE__);
}

// With two strings after ok, this overload is chosen over the single-format one, because a named
// parameter is a better match than the ellipsis. The first string is then plain text, where a %
// has no effect, and the second is the format.
void ZrCCLog::Assert(bool ok, const char* text, const char* fmt, ...) {
  if (ok) return;
  Buffer line;
  std::size_t used = Append(line, 0, "%s%s...", kAssertPrefix, Text(text));
  va_list args;
  va_start(args, fmt);
  used = AppendFormatted(line, used, fmt, args);
  va_end(args);
  ReportFailure(line, __LINE__);
}

void ZrCCLog::Assert(bool ok, const char* fmt, ...) {
  if (ok) return;
  Buffer line;
  std::size_t used = Append(line, 0, "%s", kAssertPrefix);
  va_list args;
  va_start(args, fmt);
  used = AppendFormatted(line, used, fmt, args);
  va_end(args);
  ReportFailure(line, __LINE__);
}

void ZrCCLog::Assert(bool ok) {
  if (ok) return;
  Buffer line;
  // The returned length is not needed, as nothing is appended afterwards.
  Append(line, 0, "%s%s", kAssertPrefix, kNoMessage);
  ReportFailure(line, __LINE__);
}
