// The frame's quad list end to end: the real binary plays through the logo, the title, the
// menus, a non-stop remix's rounds (READY, PLAY, the closing gate, RESULT), its game-over popup
// and the mini album, taking shots, once as it draws and once with MINIGAMES_DRAW_EACH_QUAD=1
// (every quad drawn at once, blended, with no culling and no batching). Every shot must be the
// same to the byte; the trace shows each shot is of the screen it is meant to be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
// A tap every half second on the player's board, clear of the game-over popup's buttons, plays
// the rounds until the run is lost.
constexpr int kBoardTapsFrom = 760, kBoardTapEvery = 30;
constexpr const char* kBoardTap = " tap 30 60\n";
constexpr int kLongestRun = 60 * 120;  // frames: the run is lost well within two minutes
// After the game-over popup opens: leave it, the mini album, Duck hunting's card, the end.
constexpr int kLeaveAfter = 45, kAlbumAfter = 105, kCardAfter = 165, kEndAfter = 255;

// The screens shot, in the order the run reaches them; a screen's shot is taken a few frames
// into the first stretch of that state after the previous shot.
struct Screen {
  const char* name;
  int fe;     // the front end's state
  int mg;     // the round flow's state, or kUnset
  bool popup;  // a popup is open
};
const Screen kScreens[] = {
    {"logo", kLogo, kUnset, false},
    {"title", kTitle, kUnset, false},
    {"main_menu", kMainMenu, kUnset, false},
    {"settings", kSettings, kUnset, false},
    {"play_menu", kPlayMenu, kUnset, false},
    {"ready", kGame, kReady, false},
    {"ready_go", kGame, kReadyGo, false},
    {"play", kGame, kPlay, false},
    {"gate", kGame, kCloseGate, false},
    {"result", kGame, kResult, false},
    {"play_next_round", kGame, kPlay, false},
    {"gate_next_round", kGame, kCloseGate, false},
    {"result_next_round", kGame, kResult, false},
    {"game_over", kGame, kGameOver, false},
    {"game_over_popup", kGame, kGameOver, true},
    {"play_menu_again", kPlayMenu, kUnset, false},
    {"album", kAlbum, kUnset, false},
};
constexpr int kIntoTheState = 4;  // frames into a state's stretch, or its middle when shorter
constexpr size_t kScreenCount = sizeof kScreens / sizeof kScreens[0];
// After the screens found in the trace, one more shot: the album's how-to-play card.
std::string ShotName(size_t i) { return i < kScreenCount ? kScreens[i].name : "album_card"; }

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
  bool Is(const Screen& s) const { return fe == s.fe && (s.mg == kUnset || mg == s.mg) && (popup != 0) == s.popup; }
};
// The traced state of every frame up to the last traced one (a line is written only when
// something changed, so a state lasts until the next line).
std::vector<State> StatesOf(const std::string& trace) {
  std::vector<State> frames;
  State state;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const int frame = Field(line, "frame");
    while (static_cast<int>(frames.size()) < frame) frames.push_back(state);
    for (auto [key, value] : {std::pair<const char*, int*>{"fe", &state.fe}, {"mg", &state.mg}, {"popup", &state.popup}})
      if (const int v = Field(line, key); v != kUnset) *value = v;
  }
  frames.push_back(state);
  return frames;
}
// The frame of each screen's shot in a run's states; -1 for a screen the run never reached.
std::vector<int> ShotFrames(const std::vector<State>& states) {
  std::vector<int> shots;
  int from = 0;
  for (const Screen& screen : kScreens) {
    int first = from;
    while (first < static_cast<int>(states.size()) && !states[first].Is(screen)) ++first;
    if (first >= static_cast<int>(states.size())) {
      shots.push_back(-1);
      continue;
    }
    int last = first;
    while (last + 1 < static_cast<int>(states.size()) && states[last + 1].Is(screen)) ++last;
    const int shot = std::min(first + kIntoTheState, (first + last) / 2);
    shots.push_back(shot);
    from = last + 1;  // the next screen comes after this stretch
  }
  return shots;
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

  // One run into ROOT/NAME/ of the script and the shots: its pictures and trace. The child
  // takes the switch from the environment it inherits.
  void Play(const std::string& name, const std::string& script, const std::vector<int>& shots, bool eachQuad) {
    const std::string dir = root + "/" + name;
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((dir + "/data").c_str(), 0755), 0);
    std::string all = script;
    for (size_t i = 0; i < shots.size(); ++i) {
      if (shots[i] >= 0) all += std::to_string(shots[i]) + " shot " + dir + "/" + ShotName(i) + ".png\n";
    }
    std::ofstream(dir + "/script.txt") << all;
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
  // A first run to its game-over popup tells when the run's rounds come; the runs that shoot
  // then play the same frames, on to the album.
  std::string script = kFrontEnd;
  std::string taps;
  for (int frame = kBoardTapsFrom; frame < kBoardTapsFrom + kLongestRun; frame += kBoardTapEvery)
    taps += std::to_string(frame) + kBoardTap;
  Play("scout", script + taps + std::to_string(kBoardTapsFrom + kLongestRun) + " quit\n", {}, true);
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<State> scouted = StatesOf(Slurp(root + "/scout/trace.jsonl"));
  int popup = -1;
  for (int f = 0; f < static_cast<int>(scouted.size()) && popup < 0; ++f)
    if (scouted[f].popup != 0) popup = f;
  ASSERT_GT(popup, 0) << "the run was not lost";
  taps.clear();
  for (int frame = kBoardTapsFrom; frame < popup; frame += kBoardTapEvery) taps += std::to_string(frame) + kBoardTap;
  script += taps + std::to_string(popup + kLeaveAfter) + " tap 316 183\n" + std::to_string(popup + kAlbumAfter) +
            " tap 122 181\n" + std::to_string(popup + kCardAfter) + " tap 51 113\n" +
            std::to_string(popup + kEndAfter) + " quit\n";
  Play("plan", script, {}, true);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<int> shots = ShotFrames(StatesOf(Slurp(root + "/plan/trace.jsonl")));
  shots.push_back(popup + kEndAfter - 1);  // the album's how-to-play card
  for (size_t i = 0; i + 1 < shots.size(); ++i) EXPECT_GE(shots[i], 0) << kScreens[i].name << " never came";

  Play("listed", script, shots, false);
  Play("each", script, shots, true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Slurp(root + "/listed/trace.jsonl"), Slurp(root + "/each/trace.jsonl")) << "the same run both ways";
  std::string previous;
  for (size_t i = 0; i < shots.size(); ++i) {
    const std::string name = ShotName(i);
    SCOPED_TRACE(name + " at frame " + std::to_string(shots[i]));
    if (shots[i] < 0) continue;
    const std::string listed = Slurp(root + "/listed/" + name + ".png");
    const std::string each = Slurp(root + "/each/" + name + ".png");
    ASSERT_FALSE(listed.empty());
    EXPECT_TRUE(listed == each) << "the shot differs with each quad drawn at once";
    EXPECT_NE(listed, previous) << "a new picture from the shot before";
    previous = listed;
  }
}

}  // namespace
