/*
 * Plays a script in a child process and turns the trace it leaves into values that tests can
 * compare. SetUp makes the temporary folder that holds the script, trace, error output and game
 * data, so it must come before Play, and the trace is read after Play returns. The data folder
 * lasts for the whole test, so a second Play meets the files the first one left.
 */
#include "headless_run.h"

#include "child_process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace front_end_test {

namespace {

// The number after "name": in a JSON line; false when the field is missing.
bool NumberField(const std::string& line, const std::string& name, double* out) {
  // The closing quote and colon belong to the key, so a search for "fe" does not stop at "fe_old".
  const std::string key = "\"" + name + "\":";
  const size_t at = line.find(key);
  if (at == std::string::npos) return false;
  *out = std::strtod(line.c_str() + at + key.size(), nullptr);
  return true;
}

int IntField(const std::string& line, const std::string& name) {
  double value = 0;
  // A missing field gives -100, which stays distinct from -1, the traced value for no music.
  return NumberField(line, name, &value) ? static_cast<int>(value) : -100;
}

std::vector<int> IntArrayField(const std::string& line, const std::string& name) {
  std::vector<int> values;
  const std::string key = "\"" + name + "\":[";
  size_t at = line.find(key);
  if (at == std::string::npos) return values;
  at += key.size();
  const size_t end = line.find(']', at);
  std::istringstream items(line.substr(at, end - at));
  std::string item;
  // An empty array leaves no text to split and gives an empty list, the same result as a missing
  // field.
  while (std::getline(items, item, ',')) {
    if (!item.empty()) values.push_back(std::stoi(item));
  }
  return values;
}

}  // namespace

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // A file that cannot be opened yields an empty string, not an error.
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before a
  // child process reads them.
  std::ofstream(path, std::ios::binary) << bytes;
}

bool FileExists(const std::string& path) {
  struct stat info;
  // stat follows links, so a dangling link counts as absent.
  return ::stat(path.c_str(), &info) == 0;
}

std::vector<TraceLine> ReadTrace(const std::string& path) {
  std::vector<TraceLine> trace;
  std::istringstream in(Slurp(path));
  std::string text;
  while (std::getline(in, text)) {
    TraceLine line;
    line.raw = text;
    double value = 0;
    if (NumberField(text, "frame", &value)) line.frame = static_cast<long long>(value);
    NumberField(text, "t", &line.t);
    line.fe = IntField(text, "fe");
    line.feOld = IntField(text, "fe_old");
    line.popup = IntField(text, "popup");
    line.players = IntField(text, "players");
    line.sfx = IntArrayField(text, "sfx");
    line.bgm = IntField(text, "bgm");
    trace.push_back(line);
  }
  return trace;
}

const TraceLine* LineAt(const std::vector<TraceLine>& trace, long long frame) {
  const TraceLine* found = nullptr;
  for (const TraceLine& line : trace) {
    // Relies on ascending frames. With lines at 10 and 14, asking for 12 gives the line at 10, and
    // asking for 5 gives null.
    if (line.frame > frame) break;
    found = &line;
  }
  return found;
}

void HeadlessGame::SetUp() {
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char dir[] = "/tmp/front-end-test-XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  root = dir;
  data = root + "/data";
  ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
}

void HeadlessGame::TearDown() {
  // Write permission comes back first, because a test may have made the data folder read-only and
  // its contents could not be removed otherwise.
  std::system(("chmod -R u+w '" + root + "' 2>/dev/null; rm -rf '" + root + "'").c_str());
}

RunResult HeadlessGame::Play(const std::string& script, std::vector<std::string> extra, const std::string& dataDir) {
  WriteFile(root + "/script.txt", script);
  std::vector<std::string> args = {MINIGAMES_BINARY, "--headless", "--seed", "7", "--data-dir",
                                   dataDir.empty() ? data : dataDir, "--assets", MINIGAMES_ASSET_DIR,
                                   "--script", root + "/script.txt", "--trace", root + "/trace.jsonl"};
  args.insert(args.end(), extra.begin(), extra.end());
  // The wrapping command goes in front of the finished list, so the binary and its options become
  // its arguments.
  args.insert(args.begin(), runUnder.begin(), runUnder.end());
  const std::string errFile = root + "/stderr.txt";
  RunResult run;
  run.status = testproc::RunChild(args, errFile);
  run.err = Slurp(errFile);
  return run;
}

void PutInt32(std::vector<std::uint8_t>* bytes, int offset, std::int32_t value) {
  // Going through unsigned keeps the bit pattern of negative values: -5 is stored as FB FF FF FF,
  // and 500 as F4 01 00 00. Four bytes must exist from offset on.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) (*bytes)[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t GetInt32(const std::vector<std::uint8_t>& bytes, int offset) {
  std::uint32_t bits = 0;
  // Each byte is widened to unsigned before the shift, so a high top byte does not run into a sign
  // bit.
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return static_cast<std::int32_t>(bits);
}

}  // namespace front_end_test
