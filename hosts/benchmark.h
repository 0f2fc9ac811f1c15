// The frame-time benchmark of the headless runner (--benchmark OUT.json): it plays a fixed
// scripted session and measures, frame by frame, the update, the draw, the picture loading
// inside them and the whole frame up to the finished picture; then the time from process
// start to the first drawn frame and the peak resident memory. It prints a small table and
// writes the same figures as JSON for scripts to compare. In the window (--benchmark without
// --headless) each frame is timed on to its presented picture, buffer swap included, and the
// report adds the frames that missed their 60 Hz slot; both add each screen's frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "options.h"
#include "script.h"

namespace engine {
class Director;
}

namespace host {

constexpr int kBenchmarkMinigames = 55;

// The session played when no --script is given: a runner script, and its name in reports.
std::string BenchmarkSessionScript();
const char* BenchmarkSessionName();

// The workbench part of the built-in session, after its scripted part: every built minigame on
// its own through --only's path, a one-player round at level 1, one at level 5 and a
// two-player round at level 5, reached through the menus as a player would. Each frame it
// reads the game as it stands and answers with the presses a player would make.
class BenchmarkWorkbench {
 public:
  BenchmarkWorkbench();
  // The events to deliver from `frame` on (a press and its release); none while it waits.
  std::vector<ScriptEvent> Next(long long frame);
  // Every case's round has been played.
  bool Done() const;

 private:
  struct Case {
    int gameId;
    int players;  // 1 or 2
    int level;
  };
  struct Point2 {
    float x;
    float y;
  };
  void Press(Point2 p, long long frame, std::vector<ScriptEvent>* out);
  void PlayRun(long long frame, int players, std::vector<ScriptEvent>* events);

  std::vector<Case> cases_;
  size_t next_ = 0;  // the case whose round comes next
  int lastRound_ = -1;
  int finalRound_ = -1;  // the round of the last case
  int wait_ = 0;
  long long playFrames_ = 0;
};

// Fills in what a benchmark run needs that the options leave open: a fixed seed (runs of the
// same build are then the same session) and a fresh data folder (so no earlier save changes
// the path through the screens), made now and removed by RemoveBenchmarkDataDir. False with a
// message when the folder cannot be made.
bool PrepareBenchmarkOptions(Options* options, std::string* error);
void RemoveBenchmarkDataDir(const Options& options);

// Summary of one measured quantity over all frames, in milliseconds.
struct SpanSummary {
  double medianMs = 0.0;
  double p99Ms = 0.0;
  double maxMs = 0.0;
  long long over16Ms = 0;  // frames over one 60 Hz frame (16.7 ms)
  long long over8Ms = 0;   // frames over half of one
};
SpanSummary Summarize(std::vector<double> seconds);

// What the frames of one screen took: a front-end state, in a minigame the round flow's state,
// with the popup open over it, if any.
struct ScreenKey {
  int screen = -1;  // the front end's state
  int round = -1;   // the round flow's state in a minigame, else -1
  int popup = 0;    // the popup open, 0 for none
  bool operator<(const ScreenKey& o) const {
    return screen != o.screen ? screen < o.screen : round != o.round ? round < o.round : popup < o.popup;
  }
  bool operator==(const ScreenKey& o) const { return screen == o.screen && round == o.round && popup == o.popup; }
};
// The screen's name in reports, e.g. "main menu" or "minigame: closing gate, popup 2".
std::string ScreenName(const ScreenKey& key);

class FrameBenchmark {
 public:
  // `window`: frames end at the presented picture (FramePresented), in the window's pacing.
  explicit FrameBenchmark(bool window = false) : window_(window) {}
  // Starts the clock of a frame, before its script events are delivered.
  void BeginFrame();
  // The frame's update and draw, as Director::mainLoop does them, timed apart, and GL
  // finished before the clock stops. Returns whether a picture was drawn.
  bool StepFrame(engine::Director* director, double dt);
  // In the window, after StepFrame: the frame's picture has been handed to the display (the
  // buffer swap returned). `steps`: the game steps the frame stood for, one unless it had to
  // catch up; `lag`: seconds from when its last step fell due to the frame's start. The frame
  // missed its 60 Hz slot when its picture came more than 1/60 s after that step fell due.
  // `width` × `height`: the drawable, pixels.
  void FramePresented(int steps, double lag, int width, int height);

  // Prints the table to standard output and writes the JSON file; false when it cannot be
  // written.
  bool Report(const std::string& json_path, const std::string& session) const;

 private:
  struct Frame {
    double update = 0.0;
    double draw = 0.0;
    double image = 0.0;  // picture loading and upload inside update and draw
    double upload = 0.0;  // of that, the uploads alone
    double whole = 0.0;  // events, update, draw and GL finish
    std::uint32_t loads = 0;
    std::uint32_t decodes = 0;
    std::uint32_t soundDecodes = 0;  // effects decoded in the frame that played them
    int gameId = -1;  // the minigame whose round of practice the frame belongs to, or -1
    ScreenKey screen;  // what the frame showed
    double present = 0.0;  // window: the buffer swap, from GL finished to the swap's return
    int steps = 1;         // window: game steps stepped for this picture
    double lag = 0.0;      // window: from its last step falling due to the frame's start
    bool Missed() const;   // window: the picture came after the slot of its step
  };
  // What the session went through, read from the game's trace values after each frame, so a
  // session that lost its way (a tap that missed its screen) shows in the report.
  struct Coverage {
    int screens = 0;          // front-end state changes
    int rounds = 0;           // rounds begun, of any run
    int popups = 0;           // popups opened
    int albumRounds = 0;      // rounds begun in album challenges
    int lastScreen = -1;
    int lastRound = 0;
    int lastPopup = 0;
    int lastAlbumRound = 0;
    int practiceRounds[kBenchmarkMinigames] = {};  // rounds begun in practice of one minigame
  };
  void NoteCoverage();

  std::vector<Frame> frames_;
  Coverage coverage_;
  // The most texture memory held after a frame, and where: the busiest screen.
  double peakResidentMiB_ = 0.0;  // the high-water mark, and where it last rose
  long long peakResidentFrame_ = -1;
  int peakResidentScreen_ = -1;
  int peakResidentGameId_ = -1;
  std::int64_t peakTextureBytes_ = 0;
  long long peakTextureFrame_ = -1;
  int peakTextureScreen_ = -1;  // the front end's state then
  int peakTextureGameId_ = -1;  // the round's minigame then, or -1
  const bool window_;
  double begin_ = 0.0;
  double finished_ = 0.0;      // GL finished in the frame under way
  double firstBegin_ = -1.0;   // the first frame's start
  double lastPresented_ = 0.0;  // window: the last picture handed to the display
  int windowWidth_ = 0;         // window: the drawable of the last picture, pixels
  int windowHeight_ = 0;
  double firstFrameDrawnSeconds_ = -1.0;  // since process start
};

}  // namespace host
