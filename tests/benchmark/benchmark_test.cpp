// The frame-time benchmark: the summary of a span over the frames, the built-in session's
// script, and runs of the real binary with --benchmark.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "benchmark.h"
#include "script.h"

namespace {

constexpr double kMs = 0.001;  // seconds

TEST(BenchmarkSummary, NearestRankPercentilesAndLateFrames) {
  // 1 ms to 100 ms, shuffled: the summary must not depend on the order.
  std::vector<double> spans;
  for (int i = 0; i < 100; ++i) spans.push_back(((i * 37) % 100 + 1) * kMs);
  const host::SpanSummary s = host::Summarize(spans);
  EXPECT_DOUBLE_EQ(s.medianMs, 50.0);
  EXPECT_DOUBLE_EQ(s.p99Ms, 99.0);
  EXPECT_DOUBLE_EQ(s.maxMs, 100.0);
  EXPECT_EQ(s.over16Ms, 84);  // 17 ms and up
  EXPECT_EQ(s.over8Ms, 92);   // 9 ms and up
}

TEST(BenchmarkSummary, FewFramesAndNone) {
  const host::SpanSummary one = host::Summarize({20 * kMs});
  EXPECT_DOUBLE_EQ(one.medianMs, 20.0);
  EXPECT_DOUBLE_EQ(one.p99Ms, 20.0);
  EXPECT_EQ(one.over16Ms, 1);
  const host::SpanSummary none = host::Summarize({});
  EXPECT_EQ(none.maxMs, 0.0);
  EXPECT_EQ(none.over8Ms, 0);
}

// The scripted part parses and does not end the session: the workbench part follows it.
TEST(BenchmarkSession, TheBuiltInScriptParsesAndLeavesTheEndToTheWorkbench) {
  const host::ScriptParse parsed = host::ParseScript(host::BenchmarkSessionScript());
  ASSERT_TRUE(parsed.ok) << "line " << parsed.line << ": " << parsed.error;
  ASSERT_FALSE(parsed.events.empty());
  for (const host::ScriptEvent& e : parsed.events) EXPECT_NE(e.kind, host::ScriptEvent::Kind::kQuit) << "line " << e.line;
}

class BenchmarkRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/minigames-benchmark-test-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    root = dir;
  }
  void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }

  // The binary's exit status; its standard output in `out`, its errors in `err`.
  int Run(const std::string& args) {
    const std::string command = std::string("'") + MINIGAMES_BINARY + "' --assets '" MINIGAMES_ASSET_DIR "' " + args +
                                " >'" + root + "/out.txt' 2>'" + root + "/err.txt'";
    const int status = std::system(command.c_str());
    out = Slurp(root + "/out.txt");
    err = Slurp(root + "/err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string root, out, err;
};

TEST_F(BenchmarkRun, WritesTheTableAndTheFiguresOfEveryFrame) {
  { std::ofstream(root + "/s.txt") << "200 tap 240 160\n240 quit\n"; }
  ASSERT_EQ(Run("--headless --script '" + root + "/s.txt' --benchmark '" + root + "/b.json'"), 0) << err;
  for (const char* row : {"update", "draw", "image", "frame"}) EXPECT_NE(out.find(row), std::string::npos) << row;
  const std::string json = Slurp(root + "/b.json");
  EXPECT_NE(json.find("\"frames\": 240,"), std::string::npos) << json;
  for (const char* span : {"update", "draw", "image", "frame"})
    EXPECT_TRUE(std::regex_search(json, std::regex(std::string("\"") + span +
                                                   "\": \\{\"median_ms\": [0-9.]+, \"p99_ms\": [0-9.]+, \"max_ms\": "
                                                   "[0-9.]+, \"over_16_7ms\": [0-9]+, \"over_8ms\": [0-9]+\\}")))
        << span << " in " << json;
  // The logo, the title and the main menu: each loads its picture.
  std::smatch loads;
  ASSERT_TRUE(std::regex_search(json, loads, std::regex("\"image_loads\": ([0-9]+)")));
  EXPECT_GE(std::stoi(loads[1]), 3);
  std::smatch rss, start;
  ASSERT_TRUE(std::regex_search(json, rss, std::regex("\"peak_rss_mib\": ([0-9.]+)")));
  EXPECT_GT(std::stod(rss[1]), 0.0);
  ASSERT_TRUE(std::regex_search(json, start, std::regex("\"startup_to_first_frame_ms\": ([0-9.]+)")));
  EXPECT_GT(std::stod(start[1]), 0.0);
}

TEST_F(BenchmarkRun, BadUseIsRefusedBeforeAnythingRuns) {
  EXPECT_EQ(Run("--benchmark '" + root + "/b.json'"), 2);
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  EXPECT_EQ(Run("--headless --benchmark '" + root + "/no/such/dir/b.json'"), 2);
  EXPECT_NE(err.find("cannot write the benchmark figures"), std::string::npos) << err;
}

}  // namespace
