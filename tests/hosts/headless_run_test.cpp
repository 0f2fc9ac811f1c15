// The headless runner end to end: the real binary with scripts, shots and a trace, and its
// answers to bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/image.h"


namespace {

struct RunResult {
  int status = -1;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/minigames-run-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    root = dir;
    data = root + "/data";
    ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
  }
  void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }

  RunResult Start(std::vector<std::string> args) {
    args.insert(args.begin(), MINIGAMES_BINARY);
    const std::string err_file = root + "/stderr.txt";
    RunResult run;
    run.status = testproc::RunChild(args, err_file);
    run.err = Slurp(err_file);
    return run;
  }

  RunResult StartAsIs(const std::vector<std::string>& args) {
    const std::string err_file = root + "/stderr.txt";
    RunResult run;
    run.status = testproc::RunChild(args, err_file);
    run.err = Slurp(err_file);
    return run;
  }

  std::vector<std::string> Common() { return {"--headless", "--seed", "7", "--data-dir", data, "--assets", MINIGAMES_ASSET_DIR}; }

  std::string root;
  std::string data;
};

TEST_F(HeadlessRun, AScriptedRunWritesItsShotsAndTrace) {
  Write(root + "/s.txt", "10 tap 240 160\n20 down 100 100 1\n21 move 150 100 1\n22 up 150 100 1\n30 shot " + root +
                             "/a.png\n40 quit\n");
  auto args = Common();
  args.insert(args.end(), {"--script", root + "/s.txt", "--trace", root + "/t.jsonl", "--shot", "5:" + root + "/b.png"});
  const RunResult run = Start(args);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* shot : {"/a.png", "/b.png"}) {
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(root + shot)) << shot;
    EXPECT_EQ(image.width(), 480);
    EXPECT_EQ(image.height(), 320);
    EXPECT_EQ(image.pixels()[3], 255) << "the finished picture is opaque";
    // The logo screen is drawn, not a cleared frame: many colours.
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i + 3 < image.pixels().size(); i += 4)
      colours.insert(image.pixels()[i] << 16 | image.pixels()[i + 1] << 8 | image.pixels()[i + 2]);
    EXPECT_GT(colours.size(), 50u) << shot;
  }
  std::istringstream trace(Slurp(root + "/t.jsonl"));
  std::string line, last;
  int lines = 0;
  while (std::getline(trace, line)) {
    ++lines;
    last = line;
    EXPECT_EQ(line.rfind("{\"frame\":", 0), 0u) << line;
    EXPECT_NE(line.find("\"t\":"), std::string::npos) << line;
  }
  EXPECT_GE(lines, 1);
  EXPECT_LE(lines, 40) << "a line only for frames where something changed";
}

TEST_F(HeadlessRun, TheSameSeedAndScriptGiveTheSameRun) {
  Write(root + "/s.txt", "10 tap 240 160\n50 tap 100 300\n90 shot " + root + "/shot.png\n100 quit\n");
  std::string traces[2], shots[2];
  for (int i = 0; i < 2; ++i) {
    std::system(("rm -rf '" + data + "' && mkdir '" + data + "'").c_str());
    auto args = Common();
    args.insert(args.end(), {"--script", root + "/s.txt", "--trace", root + "/t.jsonl"});
    const RunResult run = Start(args);
    ASSERT_EQ(run.status, 0) << run.err;
    traces[i] = Slurp(root + "/t.jsonl");
    shots[i] = Slurp(root + "/shot.png");
  }
  EXPECT_FALSE(shots[0].empty());
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_EQ(shots[0], shots[1]);
}

TEST_F(HeadlessRun, AClockOfExactStepsStopsAfterTheGivenFrames) {
  auto args = Common();
  args.insert(args.end(), {"--frames", "60", "--trace", root + "/t.jsonl"});
  const RunResult run = Start(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string trace = Slurp(root + "/t.jsonl");
  ASSERT_FALSE(trace.empty());
  // The first line is frame 0, after one step of 1/60 s.
  EXPECT_EQ(trace.rfind("{\"frame\":0,\"t\":0.016667", 0), 0u) << trace.substr(0, 80);
}

// SIGINT and SIGTERM end a run as a quit does: the trace is whole up to the last frame, and the
// status says which signal, as a shell expects (130, 143).
TEST_F(HeadlessRun, AnInterruptOrATerminateEndsTheRunCleanly) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    std::vector<std::string> args = Common();
    args.insert(args.begin(), MINIGAMES_BINARY);
    args.insert(args.end(), {"--trace", root + "/trace.jsonl"});
    const pid_t child = testproc::StartChild(args, root + "/stderr.txt");
    ASSERT_GT(child, 0);
    // Let it play a while; without a frame limit it would run on for ever.
    for (int i = 0; i < 200 && Slurp(root + "/trace.jsonl").find("\"frame\":30,") == std::string::npos; ++i) ::usleep(20000);
    ASSERT_EQ(::kill(child, signal), 0);
    EXPECT_EQ(testproc::WaitChild(child), 128 + signal);
    const std::string trace = Slurp(root + "/trace.jsonl");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), '\n') << "the last line is whole";
  }
}

// A script saved by an editor that starts it with a byte-order mark runs as written.
TEST_F(HeadlessRun, AScriptStartingWithAByteOrderMarkRuns) {
  Write(root + "/bom.txt", "\xEF\xBB\xBF# a comment first\n3 quit\n");
  std::vector<std::string> args = Common();
  args.insert(args.end(), {"--script", root + "/bom.txt", "--trace", root + "/trace.jsonl"});
  const RunResult run = Start(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("bom.txt"), std::string::npos) << run.err;
}

struct BadInput {
  const char* name;
  std::vector<std::string> args;  // after the binary; "ROOT" is replaced by the test folder
  const char* message;            // what stderr must say
};

class HeadlessBadInput : public HeadlessRun, public ::testing::WithParamInterface<BadInput> {};

TEST_P(HeadlessBadInput, StopsBeforeItStartsWithExitCodeTwoAndSaysWhy) {
  Write(root + "/bad.txt", "1 tap 10 10\n# fine\n3 tap ten 10\n");
  std::vector<std::string> args;
  for (std::string a : GetParam().args) {
    const size_t at = a.find("ROOT");
    if (at != std::string::npos) a.replace(at, 4, root);
    if (a == "ASSETS") a = MINIGAMES_ASSET_DIR;
    args.push_back(a);
  }
  const bool noDisplay = !args.empty() && args.front() == "NODISPLAY";
  if (noDisplay) {
    // No display and no driver asked for: SDL would fall back to its offscreen driver.
    args.erase(args.begin());
    args.insert(args.begin(), {"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", MINIGAMES_BINARY});
  }
  const RunResult run = noDisplay ? StartAsIs(args) : Start(args);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessBadInput,
    ::testing::Values(
        BadInput{"BadScriptLine", {"--headless", "--assets", "ASSETS", "--data-dir", "ROOT/data", "--script", "ROOT/bad.txt"}, "bad.txt:3: X must be"},
        BadInput{"MissingScript", {"--headless", "--assets", "ASSETS", "--data-dir", "ROOT/data", "--script", "ROOT/none.txt"}, "cannot read the script"},
        BadInput{"MissingAssets", {"--headless", "--assets", "ROOT/nothing", "--data-dir", "ROOT/data"}, "--target assets"},
        BadInput{"MissingDataDir", {"--headless", "--assets", "ASSETS", "--data-dir", "ROOT/nowhere"}, "does not exist"},
        BadInput{"UnknownOption", {"--headless", "--colour"}, "usage: minigames"},
        BadInput{"BadValue", {"--headless", "--frames", "many"}, "--frames"},
        BadInput{"ADirectoryAsTheScript", {"--headless", "--assets", "ASSETS", "--data-dir", "ROOT/data", "--script", "ROOT/data"}, "is a directory"},
        BadInput{"AFileAsTheDataDir", {"--headless", "--assets", "ASSETS", "--data-dir", "ROOT/bad.txt"}, "is not a directory"},
        BadInput{"UnwritableTrace", {"--headless", "--assets", "ASSETS", "--data-dir", "ROOT/data", "--trace", "ROOT/nowhere/t.jsonl"}, "cannot write the trace"},
        // The window host checks the same before any window opens.
        BadInput{"UnwritableTraceInAWindow", {"--frames", "1", "--assets", "ASSETS", "--data-dir", "ROOT/data", "--trace", "ROOT/nowhere/t.jsonl"}, "cannot write the trace"},
        // With no display the window host says so, instead of playing in a window nobody sees.
        BadInput{"AWindowWithNoDisplay", {"NODISPLAY", "--frames", "1", "--assets", "ASSETS", "--data-dir", "ROOT/data"}, "run it with --headless"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace
