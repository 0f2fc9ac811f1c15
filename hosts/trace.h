// The headless trace: JSON Lines, one object for every frame in which any traced value
// changed, with "frame" and "t" (the game clock) always present.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace host {

class TraceWriter {
 public:
  ~TraceWriter();
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  // Collects the game's values after frame `frame` and writes a line when any changed;
  // `log` is what was logged during the frame.
  void Frame(long long frame, const std::vector<std::string>& log);

 private:
  std::FILE* file_ = nullptr;
  std::string last_fields_;
  bool first_ = true;
};

}  // namespace host
