/*
 * Writes each line to stderr and keeps a copy until TakeFrameLog collects them.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
constexpr size_t kLogLineBytes = 4096;
std::mutex g_frameLogMutex;  // a line may be logged from a touch-delivery thread
std::vector<std::string> g_frameLog;
}  // namespace

void Log(const char* text) {
  if (text == nullptr) return;
  std::fprintf(stderr, "%s\n", text);
  std::lock_guard<std::mutex> lock(g_frameLogMutex);
  g_frameLog.emplace_back(text);
}

void LogFormat(const char* fmt, ...) {
  char line[kLogLineBytes];
  va_list args;
  va_start(args, fmt);
  // Cuts a longer text to 4095 characters and always ends it with a zero.
  std::vsnprintf(line, sizeof line, fmt, args);
  va_end(args);
  Log(line);
}

std::vector<std::string> TakeFrameLog() {
  std::lock_guard<std::mutex> lock(g_frameLogMutex);
  std::vector<std::string> lines;
  // Swapped under the lock, so no line is lost or handed out twice.
  lines.swap(g_frameLog);
  return lines;
}

}  // namespace engine
