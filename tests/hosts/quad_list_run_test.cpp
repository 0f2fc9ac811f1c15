// The frame's quad list end to end: the real binary plays through the logo, the title, the
// menus, a non-stop remix's rounds (READY, PLAY, the closing gate, RESULT), its game-over popup
// and the mini album, taking shots, once as it draws and once with MINIGAMES_DRAW_EACH_QUAD=1
// (every quad drawn at once, blended, with no culling and no batching). Every shot must be the
// same to the byte; the trace shows each shot is of the screen it is meant to be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

constexpr const char* kDrawEachQuad = "MINIGAMES_DRAW_EACH_QUAD";
constexpr const char* kSeed = "7";
constexpr int kUnset = -1;

// Traced front-end states and round-flow states.
constexpr int kLogo = 1, kTitle = 2, kMainMenu = 4, kPlayMenu = 6, kAlbum = 8, kGame = 18, kSettings = 20;
constexpr int kReady = 3, kReadyGo = 4, kPlay = 5, kCloseGate = 10, kResult = 11, kGameOver = 12;

// 60 frames a second. Taps at design points, origin top left.
constexpr const char* kFrontEnd =
    "300 tap 240 160\n"  // the title: on to the main menu
    "360 tap 90 270\n"   // settings
    "520 tap 410 278\n"  // back
    "660 tap 135 134\n"  // one player: the play menu
    "720 tap 356 181\n";  // the non-stop remix
// A tap every half second on the player's board plays the rounds until the run is lost.
constexpr int kBoardTapsFrom = 760, kBoardTapsUntil = 1900, kBoardTapEvery = 30;
constexpr const char* kBoardTap = " tap 120 180\n";
constexpr const char* kToTheAlbum =
    "1990 tap 316 183\n"  // the game-over popup's leave: the play menu
    "2050 tap 122 181\n"  // the mini album
    "2110 tap 51 113\n"   // Duck hunting's icon: its how-to-play card
    "2200 quit\n";

struct Shot {
  int frame;
  const char* screen;
  int fe;     // the front end's state, or kUnset
  int mg;     // the round flow's state, or kUnset
  bool popup;  // a popup is open
};
const Shot kShots[] = {
    {100, "logo", kLogo, kUnset, false},
    {250, "title", kTitle, kUnset, false},
    {330, "main_menu", kMainMenu, kUnset, false},
    {400, "settings", kSettings, kUnset, false},
    {690, "play_menu", kPlayMenu, kUnset, false},
    {740, "ready", kGame, kReady, false},
    {780, "ready_go", kGame, kReadyGo, false},
    {900, "play", kGame, kPlay, false},
    {955, "gate_closing", kGame, kCloseGate, false},
    {980, "gate_closed", kGame, kCloseGate, false},
    {1000, "result", kGame, kResult, false},
    {1600, "play_other_minigame", kGame, kPlay, false},
    {1720, "gate_over_other_minigame", kGame, kCloseGate, false},
    {1760, "result_other_minigame", kGame, kResult, false},
    {1900, "game_over", kGame, kGameOver, false},
    {1945, "game_over_popup", kGame, kGameOver, true},
    {2020, "play_menu_again", kPlayMenu, kUnset, false},
    {2100, "album", kAlbum, kUnset, false},
    {2160, "album_card", kAlbum, kUnset, false},
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The integer after "KEY": in a trace line, or kUnset.
int Field(const std::string& line, const std::string& key) {
  const std::string tag = "\"" + key + "\":";
  const std::size_t at = line.find(tag);
  if (at == std::string::npos) return kUnset;
  return std::atoi(line.c_str() + at + tag.size());
}

struct State {
  int fe = kUnset, mg = kUnset, popup = 0;
};
// The traced state after each shot frame (a line is written only when something changed).
std::map<int, State> StatesAtShots(const std::string& trace) {
  std::map<int, State> at;
  State state;
  std::istringstream lines(trace);
  std::string line;
  std::size_t next = 0;
  const std::size_t shots = sizeof kShots / sizeof kShots[0];
  while (std::getline(lines, line)) {
    const int frame = Field(line, "frame");
    for (; next < shots && kShots[next].frame < frame; ++next) at[kShots[next].frame] = state;
    for (auto [key, value] : {std::pair<const char*, int*>{"fe", &state.fe}, {"mg", &state.mg}, {"popup", &state.popup}})
      if (const int v = Field(line, key); v != kUnset) *value = v;
  }
  for (; next < shots; ++next) at[kShots[next].frame] = state;
  return at;
}

class QuadListRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/minigames-quad-list-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    root = dir;
  }
  void TearDown() override {
    unsetenv(kDrawEachQuad);
    std::system(("rm -rf '" + root + "'").c_str());
  }

  // One run into ROOT/NAME/: its shots and trace. The child takes the switch from the
  // environment it inherits.
  void Play(const std::string& name, bool eachQuad) {
    const std::string dir = root + "/" + name;
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((dir + "/data").c_str(), 0755), 0);
    std::string script = kFrontEnd;
    for (int frame = kBoardTapsFrom; frame < kBoardTapsUntil; frame += kBoardTapEvery)
      script += std::to_string(frame) + kBoardTap;
    for (const Shot& shot : kShots) script += std::to_string(shot.frame) + " shot " + dir + "/" + shot.screen + ".png\n";
    script += kToTheAlbum;
    std::ofstream(dir + "/script.txt") << script;
    if (eachQuad)
      setenv(kDrawEachQuad, "1", 1);
    else
      unsetenv(kDrawEachQuad);
    const int status = testproc::RunChild({MINIGAMES_BINARY, "--headless", "--seed", kSeed, "--language", "en",
                                           "--data-dir", dir + "/data", "--assets", MINIGAMES_ASSET_DIR, "--script",
                                           dir + "/script.txt", "--trace", dir + "/trace.jsonl"},
                                          dir + "/stderr.txt");
    unsetenv(kDrawEachQuad);
    ASSERT_EQ(status, 0) << Slurp(dir + "/stderr.txt");
  }

  std::string root;
};

TEST_F(QuadListRun, EveryScreenIsTheSameToTheByteWithTheQuadListAndWithEachQuadDrawnAtOnce) {
  Play("listed", false);
  Play("each", true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Slurp(root + "/listed/trace.jsonl"), Slurp(root + "/each/trace.jsonl")) << "the same run both ways";

  const std::map<int, State> states = StatesAtShots(Slurp(root + "/listed/trace.jsonl"));
  std::string previous;
  for (const Shot& shot : kShots) {
    SCOPED_TRACE(shot.screen);
    const State& state = states.at(shot.frame);
    if (shot.fe != kUnset) {
      EXPECT_EQ(state.fe, shot.fe) << "frame " << shot.frame;
    }
    if (shot.mg != kUnset) {
      EXPECT_EQ(state.mg, shot.mg) << "frame " << shot.frame;
    }
    EXPECT_EQ(state.popup != 0, shot.popup) << "frame " << shot.frame;

    const std::string listed = Slurp(root + "/listed/" + shot.screen + ".png");
    const std::string each = Slurp(root + "/each/" + shot.screen + ".png");
    ASSERT_FALSE(listed.empty());
    EXPECT_TRUE(listed == each) << "the shot differs with each quad drawn at once";
    EXPECT_NE(listed, previous) << "a new picture from the shot before";
    previous = listed;
  }
}

}  // namespace
