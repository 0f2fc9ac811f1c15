// Runs of the real game binary in the headless runner, each in a fresh data folder, and a
// reader for the trace lines the front-end tests look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace front_end_test {

struct RunResult {
  int status = -1;
  std::string err;
};

// One line of the trace: the fields the front end fills in, and the whole line for the rest.
struct TraceLine {
  long long frame = -1;
  double t = 0.0;
  int fe = -1;
  int feOld = -1;
  int popup = -1;
  int players = -1;
  std::vector<int> sfx;
  int bgm = -2;
  std::string raw;
};

std::string Slurp(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

std::vector<TraceLine> ReadTrace(const std::string& path);
// The first line that satisfies pred, or null.
template <class Pred>
const TraceLine* FirstLine(const std::vector<TraceLine>& trace, Pred pred) {
  for (const TraceLine& line : trace) {
    if (pred(line)) return &line;
  }
  return nullptr;
}
// The line of the frame, or of the last frame before it that has a line (values carry over).
const TraceLine* LineAt(const std::vector<TraceLine>& trace, long long frame);

// A fresh folder with an empty data folder in it, removed afterwards.
class HeadlessGame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The binary with --headless --seed --data-dir --assets --trace and the given script (and
  // extra arguments); the trace goes to root/trace.jsonl.
  RunResult Play(const std::string& script, std::vector<std::string> extra = {}, const std::string& dataDir = "");
  std::vector<TraceLine> Trace() const { return ReadTrace(root + "/trace.jsonl"); }
  std::string SavePath() const { return data + "/Minigamesystem.dat"; }

  std::string root;
  std::string data;
  // A command the binary runs under (such as setpriv, to run as another user); empty: none.
  std::vector<std::string> runUnder;
};

// Plain (unscrambled) little-endian helpers over a record's bytes.
void PutInt32(std::vector<std::uint8_t>* bytes, int offset, std::int32_t value);
std::int32_t GetInt32(const std::vector<std::uint8_t>& bytes, int offset);

}  // namespace front_end_test
