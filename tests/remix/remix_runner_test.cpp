// The non-stop remix in the real headless runner, pictures and all: launch, menus, rounds to
// the game-over popup, with shots of the round's screens.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace remix_test {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The integer after "name": in a trace line; -1 when absent.
int Field(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size());
}

class RemixRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/minigames-remix-runner-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    root_ = dir;
    ASSERT_EQ(::mkdir((root_ + "/data").c_str(), 0755), 0);
  }
  void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }

  int Run(const std::string& script, int frames) {
    std::ofstream(root_ + "/script.txt") << script;
    std::vector<std::string> args = {MINIGAMES_BINARY, "--headless", "--seed", "5", "--frames", std::to_string(frames),
                                     "--data-dir", root_ + "/data", "--assets", MINIGAMES_ASSET_DIR,
                                     "--script", root_ + "/script.txt", "--trace", root_ + "/trace.jsonl"};
    return testproc::RunChild(args, "");
  }
  std::vector<std::string> TraceLines() {
    std::vector<std::string> lines;
    std::istringstream in(Slurp(root_ + "/trace.jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Each shot was written as a PNG picture.
  void ExpectShotsArePictures(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      const std::string png = Slurp(root_ + "/" + name);
      ASSERT_GT(png.size(), 1000u) << name;
      EXPECT_EQ(png.substr(1, 3), "PNG") << name;
    }
  }
  std::string root_;
};

// Launch, title, the play mode's button, then the non-stop remix.
constexpr long long kRemixTapFrame = 320;
std::string ToRemix(const char* playersButton) {
  return std::string("200 tap 240 160\n") + "260 tap " + playersButton + "\n" + std::to_string(kRemixTapFrame) +
         " tap 356 180\n";
}

// READY waits 10 s in one-player play and 3 s in two-player play unless the screen is tapped.
// From `from` on the script taps the top bar every quarter second: that starts each round at
// once and reaches nothing else, since a minigame takes only touches on its own board and the
// popup's buttons lie lower.
constexpr int kSkipEveryFrames = 15;
std::string SkipReady(long long from, long long frames) {
  std::string script;
  for (long long f = from; f < frames; f += kSkipEveryFrames) script += std::to_string(f) + " tap 240 10\n";
  return script;
}

// Frames for a run of `rounds` rounds at their longest, the first one with its READY waited out
// and the others skipped, to its popup. A run without taps on the boards ends after three lost
// rounds; the rounds beyond leave room for minigames won untouched (space war's ship is hit
// only if a beam happens to fall on it).
constexpr int kFramesPerSecond = 60;
constexpr long long RunFrames(double readySeconds, int rounds) {
  constexpr double kGoSeconds = 0.6;
  constexpr double kLongestPlaySeconds = 7.5;
  constexpr double kGateSeconds = 0.6;
  constexpr double kResultSeconds = 2.0;
  constexpr double kPopupSeconds = 1.2;
  constexpr double kRoundSeconds = kGoSeconds + kLongestPlaySeconds + kGateSeconds + kResultSeconds;
  const double seconds = readySeconds + kRoundSeconds +
                         (rounds - 1) * (kRoundSeconds + static_cast<double>(kSkipEveryFrames) / kFramesPerSecond) +
                         kPopupSeconds;
  return kRemixTapFrame + static_cast<long long>(seconds * kFramesPerSecond) + 1;
}
constexpr int kRunRounds = 6;

TEST_F(RemixRunner, AOnePlayerRunEndsInTheGameOverPopup) {
  constexpr long long kFrames = RunFrames(10.0, kRunRounds);
  const std::string shots = "330 shot " + root_ + "/ready.png\n" + "990 shot " + root_ + "/play.png\n";
  ASSERT_EQ(Run(ToRemix("135 134") + shots + SkipReady(1000, kFrames), kFrames), 0);
  ExpectShotsArePictures({"ready.png", "play.png"});
  const std::vector<std::string> lines = TraceLines();
  ASSERT_FALSE(lines.empty());
  std::vector<int> states;
  for (const std::string& line : lines) {
    const int mg = Field(line, "mg");
    if (Field(line, "fe") == 18 && (states.empty() || states.back() != mg)) states.push_back(mg);
  }
  const std::vector<int> round = {3, 4, 5, 10, 11};
  ASSERT_GE(states.size(), round.size() + 1);
  EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 5), round);
  EXPECT_EQ(states.back(), 12);
  EXPECT_GT(Field(lines.back(), "popup"), 0);
}

TEST_F(RemixRunner, TwoPlayersLeavingTheirBoardsUntouchedDrawOnTheirLastHearts) {
  constexpr long long kFrames = RunFrames(3.0, kRunRounds);
  const std::string shots = "560 shot " + root_ + "/play2.png\n";
  ASSERT_EQ(Run(ToRemix("344 134") + shots + SkipReady(600, kFrames), kFrames), 0);
  ExpectShotsArePictures({"play2.png"});
  const std::string last = TraceLines().back();
  EXPECT_EQ(Field(last, "players"), 1);
  EXPECT_EQ(Field(last, "mg"), 12);
  EXPECT_NE(last.find("\"hearts\":[0,0]"), std::string::npos) << "both boards had the same ducks";
  EXPECT_EQ(Field(last, "popup"), 1) << "a draw";
}

}  // namespace
}  // namespace remix_test
