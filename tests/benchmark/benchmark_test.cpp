// The frame-time benchmark: the summary of a span over the frames, the built-in session's
// script, and runs of the real binary with --benchmark, headless and in a window.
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
  // The logo, the title and the main menu: each loads its picture, or takes back the texture
  // made of it ahead.
  std::smatch loads, reuses;
  ASSERT_TRUE(std::regex_search(json, loads, std::regex("\"image_loads\": ([0-9]+)")));
  ASSERT_TRUE(std::regex_search(json, reuses, std::regex("\"kept_texture_reuses\": ([0-9]+)")));
  EXPECT_GE(std::stoi(loads[1]) + std::stoi(reuses[1]), 3);
  std::smatch rss, start;
  ASSERT_TRUE(std::regex_search(json, rss, std::regex("\"peak_rss_mib\": ([0-9.]+)")));
  EXPECT_GT(std::stod(rss[1]), 0.0);
  ASSERT_TRUE(std::regex_search(json, start, std::regex("\"startup_to_first_frame_ms\": ([0-9.]+)")));
  EXPECT_GT(std::stod(start[1]), 0.0);
}

// The window's benchmark plays the script at the window's own pacing, keyed to the game's
// steps, and adds the window's figures: the swap row, the frames that missed their slot and each
// screen's frames. The suite's window is on SDL's offscreen driver, asked for by name.
TEST_F(BenchmarkRun, InTheWindowEachScreenHasItsRowAndTheSlotsAreCounted) {
  { std::ofstream(root + "/s.txt") << "200 tap 240 160\n240 quit\n"; }
  ASSERT_EQ(Run("--script '" + root + "/s.txt' --benchmark '" + root + "/b.json'"), 0) << err;
  EXPECT_NE(out.find("present"), std::string::npos) << out;
  const std::string json = Slurp(root + "/b.json");
  std::smatch window;
  ASSERT_TRUE(std::regex_search(json, window,
                                std::regex("\"window\": \\{\"width\": 960, \"height\": 640, \"steps\": ([0-9]+), "
                                           "\"wall_s\": [0-9.]+, \"fps\": [0-9.]+, \"late_frames\": [0-9]+, "
                                           "\"missed_slots\": [0-9]+, \"skipped_steps\": [0-9]+\\}")))
      << json;
  // The quit line ends the session before step 240; a frame that caught up stands for more than one.
  std::smatch frames;
  ASSERT_TRUE(std::regex_search(json, frames, std::regex("\"frames\": ([0-9]+),")));
  EXPECT_LE(std::stoi(window[1]), 240);
  EXPECT_LE(std::stoi(frames[1]), std::stoi(window[1]));
  // The tap of step 200 reached the title: the session went on to the main menu.
  for (const char* screen : {"logo", "title", "main menu"})
    EXPECT_TRUE(std::regex_search(json, std::regex(std::string("\\{\"screen\": \"") + screen +
                                                   "\", \"fe\": [0-9]+, \"mg\": -1, \"popup\": 0, \"frames\": [1-9]")))
        << screen << " in " << json;
}

// The headless report has each screen's row too, and none of the window's figures.
TEST_F(BenchmarkRun, HeadlessHasScreenRowsAndNoWindowFigures) {
  { std::ofstream(root + "/s.txt") << "200 tap 240 160\n240 quit\n"; }
  ASSERT_EQ(Run("--headless --script '" + root + "/s.txt' --benchmark '" + root + "/b.json'"), 0) << err;
  const std::string json = Slurp(root + "/b.json");
  EXPECT_TRUE(std::regex_search(json, std::regex("\\{\"screen\": \"title\", \"fe\": 2, \"mg\": -1, \"popup\": 0, "
                                                 "\"frames\": [1-9][0-9]*, \"median_ms\"")))
      << json;
  EXPECT_EQ(json.find("\"window\""), std::string::npos) << json;
  EXPECT_EQ(json.find("\"present\""), std::string::npos) << json;
}

TEST_F(BenchmarkRun, BadUseIsRefusedBeforeAnythingRuns) {
  struct Case {
    std::string args;
    const char* message;
  };
  const Case cases[] = {
      {"--headless --benchmark '" + root + "/no/such/dir/b.json'", "cannot write the benchmark figures"},
      {"--benchmark '" + root + "/no/such/dir/b.json'", "cannot write the benchmark figures"},  // before a window opens
      {"--benchmark '" + root + "/b.json' --ads demo", "--ads demo"},
      {"--benchmark '" + root + "/b.json' --script '" + root + "/none.txt'", "cannot read the script"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), 2) << c.args;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.args << ": " << err;
  }
}

}  // namespace
