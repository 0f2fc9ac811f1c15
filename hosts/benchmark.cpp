/*
 * Times a played session frame by frame and reports where the time and memory went, as a console
 * table and a JSON file. For each frame BeginFrame takes the start time, StepFrame runs and times
 * update and draw and stores a record, and FramePresented then extends that same record to the
 * moment the picture was shown. The calls must keep that order, since the later ones read times
 * left by the earlier ones and the last one edits the newest record. Report only reads the
 * collected records, grouping them by minigame and by screen. The option helpers fix the random
 * seed and provide a temporary data folder, so that runs can be compared and leave the player's
 * saves alone.
 */
#include "benchmark.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "App/GameTrace.h"
#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/perf.h"

namespace host {
namespace {

constexpr double kMsPerSecond = 1000.0;
constexpr double kLateFrameMs = 1000.0 / 60.0;  // one frame of the 60 Hz display
constexpr double kHalfFrameMs = 8.0;
constexpr double kPercentile = 0.99;
constexpr unsigned kBenchmarkSeed = 20240601;  // any fixed value: the same session every run
constexpr int kSlowestShown = 5;
constexpr double kKiBPerMiB = 1024.0;
// The save files a run leaves in its data folder.
constexpr const char* kDataFiles[] = {"Minigamesystem.dat", "Minigamesystem.dat.tmp", "dsq.dat", "dsq.dat.tmp"};

// Seconds from the process's start (as the kernel recorded it) to now; the kernel counts the
// start in clock ticks, so this may read up to one tick (10 ms) long. Negative when unknown.
double SecondsSinceProcessStart() {
  // The kernel gives the whole record as one line, so a single getline is enough.
  std::ifstream in("/proc/self/stat");
  std::string stat;
  if (!std::getline(in, stat)) return -1.0;
  // The command name stands in parentheses and may hold spaces: count fields after it.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1.0;
  // The +2 skips the parenthesis and the space after it, so the first word read is field 3.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  constexpr int kStartTimeField = 22;  // numbered from 1, the pid; after ')' comes field 3
  unsigned long long startTicks = 0;
  // Fields are read one by one and dropped until the 22nd. If the line ends early, startTicks
  // stays 0 and the function reports the time as unknown.
  for (int i = 3; i <= kStartTimeField && fields >> field; ++i) {
    if (i == kStartTimeField) startTicks = std::strtoull(field.c_str(), nullptr, 10);
  }
  const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  timespec now {};
  // The start ticks count from boot, including time spent suspended, so the clock must be
  // CLOCK_BOOTTIME; CLOCK_MONOTONIC would leave out suspended time.
  if (startTicks == 0 || ticksPerSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1.0;
  const double nowSeconds = static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
  // With 100 ticks a second, a start at tick 12345 is 123.45 s after boot; if the clock now reads
  // 123.95 s, the result is 0.5 s.
  return nowSeconds - static_cast<double>(startTicks) / ticksPerSecond;
}

// The kernel keeps this as a high-water mark, so it does not fall when memory is released. Gives
// -1 when the call fails.
double PeakResidentMiB() {
  rusage usage {};
  if (::getrusage(RUSAGE_SELF, &usage) != 0) return -1.0;
  return usage.ru_maxrss / kKiBPerMiB;  // Linux reports kibibytes
}

// Fixed-point text for the JSON, with no exponent; a result longer than 63 characters would be
// cut.
std::string Number(double value, int decimals = 3) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Names for the screens the session shows, by state id.
struct StateName {
  int state;
  const char* name;
};
constexpr StateName kScreenNames[] = {
    {TRUMBELOX_STATE_NONE, "start"},
    {TRUMBELOX_STATE_LOGO, "logo"},
    {TRUMBELOX_STATE_TITLE, "title"},
    {TRUMBELOX_STATE_MAINMENU, "main menu"},
    {TRUMBELOX_STATE_MAINMENU_PLAY, "play menu"},
    {TRUMBELOX_STATE_MAINMENU_PLAY_MINIALBUM, "mini album"},
    {TRUMBELOX_STATE_MAINMENU_PLAY_NONSTOPREMIX, "non-stop remix menu"},
    {TRUMBELOX_STATE_MAINMENU_SHADOW, "main menu, shadowed"},
    {TRUMBELOX_STATE_MAINMENU_RANKING, "ranking"},
    {TRUMBELOX_STATE_MINIGAME, "minigame"},
    {TRUMBELOX_STATE_SETTING, "settings"},
    {TRUMBELOX_STATE_HELP, "help"},
    {TRUMBELOX_STATE_MOREAPPS, "more apps"},
    {TRUMBELOX_STATE_DEBUG_GAMESELECT, "game select"},
};
constexpr StateName kRoundNames[] = {
    {MINIGAME_STATE_SINGLEPLAY, "one-player set-up"}, {MINIGAME_STATE_TWOPLAY, "two-player set-up"},
    {MINIGAME_STATE_READY, "ready"},                  {MINIGAME_STATE_READY_GO, "go"},
    {MINIGAME_STATE_PLAY, "play"},                    {MINIGAME_STATE_SHOW_CLOSEGATE, "closing gate"},
    {MINIGAME_STATE_SHOW_RESULT, "result"},           {MINIGAME_STATE_GAMEOVER_CLOSE, "game over"},
};

// N is deduced from the table, so a table can grow without a separate count. An id missing from it
// still gets a readable label, such as "screen 42".
template <size_t N>
std::string NameOf(const StateName (&names)[N], int state, const char* unknown) {
  for (const StateName& n : names)
    if (n.state == state) return n.name;
  return std::string(unknown) + " " + std::to_string(state);
}

std::string SpanJson(const SpanSummary& s) {
  return "{\"median_ms\": " + Number(s.medianMs) + ", \"p99_ms\": " + Number(s.p99Ms) +
         ", \"max_ms\": " + Number(s.maxMs) + ", \"over_16_7ms\": " + std::to_string(s.over16Ms) +
         ", \"over_8ms\": " + std::to_string(s.over8Ms) + "}";
}

}  // namespace

// A minigame in play with popup 2 reads "minigame: play, popup 2". A negative round or a zero
// popup means there is none, and that part is left out.
std::string ScreenName(const ScreenKey& key) {
  std::string name = NameOf(kScreenNames, key.screen, "screen");
  if (key.round >= 0) name += ": " + NameOf(kRoundNames, key.round, "round state");
  if (key.popup != 0) name += ", popup " + std::to_string(key.popup);
  return name;
}

// Fills in only what the user left open: a given seed or data folder is kept. Returns false, with
// the reason in error, only when the temporary folder cannot be made.
bool PrepareBenchmarkOptions(Options* options, std::string* error) {
  if (!options->has_seed) {
    options->has_seed = true;
    options->seed = kBenchmarkSeed;
  }
  if (!options->data_dir.empty()) return true;
  const char* tmp = std::getenv("TMPDIR");
  // A TMPDIR that is unset or not an absolute path falls back to /tmp.
  std::string pattern = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/minigames-bench-XXXXXX";
  // mkdtemp overwrites the six X characters with the name it chose, so it needs a writable,
  // zero-terminated buffer rather than the string's constant text.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) {
    *error = "cannot make a data folder for the benchmark (" + pattern + "): " + std::strerror(errno) +
             "; pass --data-dir DIR";
    return false;
  }
  options->data_dir = buffer.data();
  // Marks the folder as ours to delete; a folder named by the user never gets this mark.
  options->benchmark_made_data_dir = true;
  return true;
}

// Deletes the known save files by name and then the folder. rmdir refuses a folder that is not
// empty, so a file not listed in kDataFiles keeps the folder in place, and a new save file has to
// be added there. Names that do not exist are passed over, as the result of remove is ignored.
void RemoveBenchmarkDataDir(const Options& options) {
  if (!options.benchmark_made_data_dir) return;
  for (const char* name : kDataFiles) std::remove((options.data_dir + "/" + name).c_str());
  ::rmdir(options.data_dir.c_str());
}

// Takes the values by copy because it sorts them; the caller's vector keeps its frame order. No
// values give a default summary.
SpanSummary Summarize(std::vector<double> seconds) {
  SpanSummary s;
  if (seconds.empty()) return s;
  std::sort(seconds.begin(), seconds.end());
  const size_t n = seconds.size();
  // Nearest rank: the smallest value that at least that share of the frames do not exceed.
  auto rank = [n](double share) {
    // For 150 frames the median is rank 75, index 74, and the 99th percentile is ceil(148.5) =
    // 149, index 148. With 50 frames ceil(49.5) = 50, so the 99th percentile is simply the slowest
    // frame.
    const size_t r = static_cast<size_t>(std::ceil(share * static_cast<double>(n)));
    return std::min(n - 1, r == 0 ? 0 : r - 1);
  };
  s.medianMs = seconds[rank(0.5)] * kMsPerSecond;
  s.p99Ms = seconds[rank(kPercentile)] * kMsPerSecond;
  s.maxMs = seconds.back() * kMsPerSecond;
  // The two counts overlap: a frame of 20 ms raises both.
  for (double v : seconds) {
    if (v * kMsPerSecond > kLateFrameMs) ++s.over16Ms;
    if (v * kMsPerSecond > kHalfFrameMs) ++s.over8Ms;
  }
  return s;
}

// The first start time is kept apart as the beginning of the wall-clock span used for frames per
// second.
void FrameBenchmark::BeginFrame() {
  begin_ = engine::perf::NowSeconds();
  if (firstBegin_ < 0.0) firstBegin_ = begin_;
}

// Runs one update and one draw, timing them separately, and appends the frame's record. begin_
// must have been set by BeginFrame for this frame. Returns whether mainLoop drew.
bool FrameBenchmark::StepFrame(engine::Director* director, double dt) {
  // This has to be a copy: the totals keep running, and the frame's share is the difference
  // between after and before.
  const engine::perf::ImageTotals before = engine::perf::Images();
  const std::uint64_t soundDecodesBefore = engine::perf::EffectDecodesInFrame();
  director->update(dt);
  const double updated = engine::perf::NowSeconds();
  // The draw alone: mainLoop with the scheduler held, unless the game itself paused it (the
  // exit question), in which case mainLoop draws without an update anyway.
  const bool pausedByGame = director->isPaused();
  // Read after the update, because the update itself may have paused the game. Only a pause made
  // here is undone below; resuming regardless would cancel the game's own pause.
  if (!pausedByGame) director->pause();
  const bool drawn = director->mainLoop(dt);
  if (!pausedByGame) director->resume();
  // Called before the clock is read, so the time it takes counts as draw time.
  engine::perf::FinishGpu();
  const double finished = engine::perf::NowSeconds();
  finished_ = finished;

  const engine::perf::ImageTotals& after = engine::perf::Images();
  Frame f;
  f.update = updated - begin_;
  f.draw = finished - updated;
  // Ends at the finished draw for now; FramePresented replaces it with the time to the shown
  // picture.
  f.whole = finished - begin_;
  // Image time lies inside the update and draw times and is not to be added to them.
  f.image = (after.loadSeconds - before.loadSeconds) + (after.uploadSeconds - before.uploadSeconds);
  f.loads = static_cast<std::uint32_t>(after.fileLoads - before.fileLoads);
  f.decodes = static_cast<std::uint32_t>(after.decodes - before.decodes);
  f.upload = after.uploadSeconds - before.uploadSeconds;
  f.soundDecodes = static_cast<std::uint32_t>(engine::perf::EffectDecodesInFrame() - soundDecodesBefore);
  // A frame of a practice round, from its READY to its result, counts for that minigame.
  const int state = MINIGAME_BASE_STATE_Get();
  // The range test relies on the state ids rising from READY to SHOW_RESULT, with the states in
  // between belonging to the round.
  if (TRUMBELOX_NONSTOPREMIX_PRACTICE_Active() && TRUMBELOX_Get()->state == TRUMBELOX_STATE_MINIGAME &&
      MINIGAME_BASE_ROUND_Get() > 0 && state >= MINIGAME_STATE_READY && state <= MINIGAME_STATE_SHOW_RESULT) {
    f.gameId = MINIGAME_BASE_GAMEID_Get();
  }
  const trumbelox* frontEnd = TRUMBELOX_Get();
  f.screen.screen = frontEnd->state;
  // Outside the minigame screen the round state is replaced by -1, so a leftover value does not
  // split one screen into several rows of the report.
  f.screen.round = frontEnd->state == TRUMBELOX_STATE_MINIGAME ? state : -1;
  f.screen.popup = frontEnd->popupType;
  frames_.push_back(f);
  const double resident = PeakResidentMiB();
  if (resident > peakResidentMiB_) {
    peakResidentMiB_ = resident;
    // The frame has already been appended, so its index is the size less one. Frame numbers in the
    // report count from 0.
    peakResidentFrame_ = static_cast<long long>(frames_.size()) - 1;
    peakResidentScreen_ = TRUMBELOX_Get()->state;
    peakResidentGameId_ = TRUMBELOX_Get()->state == TRUMBELOX_STATE_MINIGAME ? MINIGAME_BASE_GAMEID_Get() : -1;
  }
  // Texture memory is compared once a frame, after the draw. Frame, screen and minigame are stored
  // only on a new high, so they describe the first frame that reached the peak.
  if (engine::perf::TextureBytes() > peakTextureBytes_) {
    peakTextureBytes_ = engine::perf::TextureBytes();
    peakTextureFrame_ = static_cast<long long>(frames_.size()) - 1;
    peakTextureScreen_ = TRUMBELOX_Get()->state;
    peakTextureGameId_ = TRUMBELOX_Get()->state == TRUMBELOX_STATE_MINIGAME ? MINIGAME_BASE_GAMEID_Get() : -1;
  }
  if (drawn && firstFrameDrawnSeconds_ < 0.0) firstFrameDrawnSeconds_ = SecondsSinceProcessStart();
  // Comes after the update and draw, so it sees the state this frame ended in.
  NoteCoverage();
  return drawn;
}

// Lag is how long after its step the frame started. A frame begun 5 ms late that takes 13 ms
// reaches its picture after 18 ms and misses the 16.7 ms slot, though its own time is within it.
bool FrameBenchmark::Frame::Missed() const { return (lag + whole) * kMsPerSecond > kLateFrameMs; }

// Completes the record StepFrame just appended, so it belongs after that call and before the next
// one. The window size is noted even when there is no frame yet.
void FrameBenchmark::FramePresented(int steps, double lag, int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
  if (frames_.empty()) return;
  const double presented = engine::perf::NowSeconds();
  Frame& f = frames_.back();
  f.present = presented - finished_;
  // From here on the frame time includes the swap, so the slowest frames and the screen rows are
  // judged by what the player saw.
  f.whole = presented - begin_;
  f.steps = steps;
  f.lag = lag;
  lastPresented_ = presented;
}

// Counts events by comparing this frame's trace values with those of the frame before, so a state
// that lasts many frames counts once.
void FrameBenchmark::NoteCoverage() {
  GameTraceValues values;
  GameTrace_Collect(&values);
  // Looks a trace value up by name and gives the fallback when the trace does not hold it. Screen
  // and round fall back to their last value, so a missing field is not taken for a change.
  auto field = [&values](const char* name, int fallback) {
    for (const auto& f : values.fields)
      if (f.first == name) return std::atoi(f.second.c_str());
    return fallback;
  };
  Coverage& c = coverage_;
  const int screen = field("fe", c.lastScreen);
  const int round = field("round", c.lastRound);
  const int popup = field("popup", 0);
  const int albumActive = field("album_active", 0);
  // Held at 0 while no album runs, so a new album that starts again at round 1 still counts as a
  // change.
  const int albumRound = albumActive != 0 ? field("album_round", 0) : 0;
  // A negative last screen means there is nothing to compare with, so that frame is no change.
  if (c.lastScreen >= 0 && screen != c.lastScreen) ++c.screens;
  if (round > 0 && round != c.lastRound) {
    ++c.rounds;
    const int gameId = field("gameid", -1);
    // The range check guards the index into practiceRounds, as the trace may give no game id or
    // one outside the table.
    if (TRUMBELOX_NONSTOPREMIX_PRACTICE_Active() && gameId >= 0 && gameId < kBenchmarkMinigames) ++c.practiceRounds[gameId];
  }
  // Counts only the step from no popup to some popup; one popup replaced directly by another
  // counts once.
  if (popup != 0 && c.lastPopup == 0) ++c.popups;
  if (albumRound > 0 && albumRound != c.lastAlbumRound) ++c.albumRounds;
  c.lastScreen = screen;
  c.lastRound = round;
  c.lastPopup = popup;
  c.lastAlbumRound = albumRound;
}

// Prints the full report first and then writes the same figures as JSON to json_path. The result
// tells only whether that file was written completely; the console text appears either way.
bool FrameBenchmark::Report(const std::string& json_path, const std::string& session) const {
  std::vector<double> update, draw, image, whole, present;
  long long loads = 0, decodes = 0;
  double imageSeconds = 0.0;
  for (const Frame& f : frames_) {
    update.push_back(f.update);
    draw.push_back(f.draw);
    image.push_back(f.image);
    whole.push_back(f.whole);
    present.push_back(f.present);
    loads += f.loads;
    decodes += f.decodes;
    imageSeconds += f.image;
  }
  struct Row {
    const char* name;
    SpanSummary summary;
  };
  // Kept by name as well as in the rows, because the window figures need its count of late frames.
  const SpanSummary frameSummary = Summarize(whole);
  std::vector<Row> rows = {{"update", Summarize(update)},
                           {"draw", Summarize(draw)},
                           {"image", Summarize(image)},
                           {"frame", frameSummary}};
  // In the window the frame runs on to the presented picture; the swap is its own row too.
  if (window_) rows.push_back({"present", Summarize(present)});
  // The slowest frames, with what they loaded, point at whatever made them late.
  std::vector<size_t> order(frames_.size());
  // Indices are sorted instead of records, so frames_ keeps its order and an index still is the
  // frame's number. Only the first few places are put in order, as no more are shown.
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  const size_t shown = std::min(order.size(), static_cast<size_t>(kSlowestShown));
  std::partial_sort(order.begin(), order.begin() + shown, order.end(),
                    [this](size_t a, size_t b) { return frames_[a].whole > frames_[b].whole; });
  // Keeps -1 as the mark for unknown; scaling it would give -1000.
  const double startupMs = firstFrameDrawnSeconds_ < 0.0 ? -1.0 : firstFrameDrawnSeconds_ * kMsPerSecond;
  // Read afresh, so it can be higher than the last value StepFrame stored: the report's own
  // vectors use memory too.
  const double peakMiB = PeakResidentMiB();
  const auto& totals = engine::perf::Images();

  std::printf("benchmark: %zu frames of the session %s\n", frames_.size(), session.c_str());
  std::printf("%-8s %10s %10s %10s %9s %7s\n", "ms", "median", "p99", "max", ">16.7ms", ">8ms");
  for (const Row& r : rows)
    std::printf("%-8s %10.3f %10.3f %10.3f %9lld %7lld\n", r.name, r.summary.medianMs, r.summary.p99Ms,
                r.summary.maxMs, r.summary.over16Ms, r.summary.over8Ms);
  std::printf("image loads: %lld (%lld decoded from the file), %.3f ms in all; %llu kept textures taken back\n",
              loads, decodes, imageSeconds * kMsPerSecond, static_cast<unsigned long long>(totals.keptReuses));
  std::printf("session: %d screen changes, %d rounds (%d of them in album challenges), %d popups\n",
              coverage_.screens, coverage_.rounds, coverage_.albumRounds, coverage_.popups);
  std::printf("process start to first frame drawn: %.1f ms\n", startupMs);
  std::printf("peak resident memory: %.1f MiB, last raised at frame %lld (screen %d, minigame %d)\n", peakMiB,
              peakResidentFrame_, peakResidentScreen_, peakResidentGameId_);
  const double textureMiB = static_cast<double>(peakTextureBytes_) / (kKiBPerMiB * kKiBPerMiB);
  std::printf("peak texture memory: %.1f MiB at frame %lld (screen %d, minigame %d), pictures at %ux\n", textureMiB,
              peakTextureFrame_, peakTextureScreen_, peakTextureGameId_, engine::FileUtils::shared()->pixelsPerPoint());
  // Each minigame's own rounds of practice.
  struct GameRow {
    int gameId;
    int rounds;
    size_t frames;
    SpanSummary summary;
  };
  std::vector<GameRow> games;
  // Goes through all frames once per minigame id. Ids without a practice frame get no row, so a
  // session without practice rounds prints no table.
  for (int id = 0; id < kBenchmarkMinigames; ++id) {
    std::vector<double> times;
    for (const Frame& f : frames_)
      if (f.gameId == id) times.push_back(f.whole);
    if (times.empty()) continue;
    games.push_back({id, coverage_.practiceRounds[id], times.size(), Summarize(times)});
  }
  if (!games.empty()) {
    std::printf("minigames, each in rounds of its own (frame ms):\n");
    std::printf("%6s %6s %7s %9s %9s %9s %6s\n", "GAMEID", "rounds", "frames", "median", "p99", "max", ">8ms");
    for (const GameRow& g : games)
      std::printf("%6d %6d %7zu %9.3f %9.3f %9.3f %6lld\n", g.gameId, g.rounds, g.frames, g.summary.medianMs,
                  g.summary.p99Ms, g.summary.maxMs, g.summary.over8Ms);
  }
  // Each screen's frames: the slowest of each tells whether that screen holds 60 frames a second.
  struct ScreenRow {
    ScreenKey key;
    size_t frames = 0;
    SpanSummary summary;
    long long missedSlots = 0;
    size_t slowest = 0;  // its slowest frame
  };
  std::vector<ScreenRow> screens;
  {
    std::vector<ScreenKey> keys;
    for (const Frame& f : frames_) keys.push_back(f.screen);
    // unique removes only neighbours that are equal, so the keys must be sorted first; the sort
    // also fixes the order of the rows.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const ScreenKey& key : keys) {
      ScreenRow row;
      row.key = key;
      std::vector<double> times;
      for (size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        if (!(f.screen == key)) continue;
        times.push_back(f.whole);
        if (f.Missed()) ++row.missedSlots;
        // The first matching frame has to be taken unseen: slowest starts at 0, and frame 0 may
        // belong to another, slower screen. On a tie the earlier frame stays.
        if (times.size() == 1 || f.whole > frames_[row.slowest].whole) row.slowest = i;
      }
      row.frames = times.size();
      row.summary = Summarize(times);
      screens.push_back(row);
    }
  }
  std::printf("screens (frame ms%s):\n", window_ ? " to the presented picture" : "");
  std::printf("%-36s %7s %9s %9s %9s %8s %8s%s\n", "screen", "frames", "median", "p99", "max", ">16.7ms", "slowest",
              window_ ? "  missed" : "");
  for (const ScreenRow& r : screens) {
    std::printf("%-36s %7zu %9.3f %9.3f %9.3f %8lld %8zu", ScreenName(r.key).c_str(), r.frames, r.summary.medianMs,
                r.summary.p99Ms, r.summary.maxMs, r.summary.over16Ms, r.slowest);
    if (window_) std::printf(" %7lld", r.missedSlots);
    std::printf("\n");
  }
  // The window's pacing: a frame late to its picture leaves its slot showing the one before;
  // once the frames fall a whole step behind, the game steps twice for one picture.
  long long missedSlots = 0, steps = 0, skippedSteps = 0;
  // Three frames with 1, 2 and 1 steps make 4 steps for 3 pictures, so 1 step had no picture of
  // its own.
  for (const Frame& f : frames_) {
    if (f.Missed()) ++missedSlots;
    steps += f.steps;
    skippedSteps += f.steps - 1;
  }
  // Runs from the first frame's start to the last picture shown, so waiting between frames is
  // included. An empty session gives 0, and the next line then avoids dividing by it.
  const double wallSeconds = frames_.empty() || firstBegin_ < 0.0 ? 0.0 : lastPresented_ - firstBegin_;
  const double framesPerSecond = wallSeconds > 0.0 ? static_cast<double>(frames_.size()) / wallSeconds : 0.0;
  // Two different counts appear here: missed slots include a late start, while the figure in
  // parentheses counts only frames whose own time was over 16.7 ms.
  if (window_) {
    std::printf("window %dx%d: %zu pictures for %lld steps in %.1f s, %.2f frames a second; %lld frames missed "
                "their 60 Hz slot (%lld took over 16.7 ms to their picture), %lld steps had no picture of their own\n",
                windowWidth_, windowHeight_, frames_.size(), steps, wallSeconds, framesPerSecond, missedSlots,
                frameSummary.over16Ms, skippedSteps);
  }
  std::printf("slowest frames:");
  for (size_t i = 0; i < shown; ++i) {
    const Frame& f = frames_[order[i]];
    std::printf("\n  frame %zu: %.3f ms (update %.3f, draw %.3f, images %.3f in %u loads: %u decoded, uploads %.3f;"
                " %u sounds decoded",
                order[i], f.whole * kMsPerSecond, f.update * kMsPerSecond, f.draw * kMsPerSecond,
                f.image * kMsPerSecond, f.loads, f.decodes, f.upload * kMsPerSecond, f.soundDecodes);
    if (window_)
      std::printf("; present %.3f, %d steps, started %.3f after its step%s", f.present * kMsPerSecond, f.steps,
                  f.lag * kMsPerSecond, f.Missed() ? ", missed its slot" : "");
    std::printf(") on %s", ScreenName(f.screen).c_str());
  }
  std::printf("\n");

  // The JSON is put together by hand. Entries up to the screens array end in a comma, so a new one
  // can be added among them in the same form; free text goes through GameTrace_JsonString.
  std::string json = "{\n";
  json += "  \"session\": " + GameTrace_JsonString(session) + ",\n";
  json += "  \"frames\": " + std::to_string(frames_.size()) + ",\n";
  // The row names serve as keys, so renaming a console row also renames its JSON entry.
  for (const Row& r : rows) json += std::string("  \"") + r.name + "\": " + SpanJson(r.summary) + ",\n";
  json += "  \"image_loads\": " + std::to_string(loads) + ",\n";
  json += "  \"image_decodes\": " + std::to_string(decodes) + ",\n";
  json += "  \"image_load_total_ms\": " + Number(imageSeconds * kMsPerSecond) + ",\n";
  json += "  \"texture_uploads\": " + std::to_string(totals.uploads) + ",\n";
  json += "  \"kept_texture_reuses\": " + std::to_string(totals.keptReuses) + ",\n";
  json += "  \"screen_changes\": " + std::to_string(coverage_.screens) + ",\n";
  json += "  \"rounds\": " + std::to_string(coverage_.rounds) + ",\n";
  json += "  \"album_rounds\": " + std::to_string(coverage_.albumRounds) + ",\n";
  json += "  \"popups\": " + std::to_string(coverage_.popups) + ",\n";
  json += "  \"startup_to_first_frame_ms\": " + Number(startupMs, 1) + ",\n";
  json += "  \"peak_rss_mib\": " + Number(peakMiB, 1) + ",\n";
  json += "  \"peak_rss_frame\": " + std::to_string(peakResidentFrame_) + ",\n";
  json += "  \"peak_rss_screen\": " + std::to_string(peakResidentScreen_) + ",\n";
  json += "  \"peak_rss_gameid\": " + std::to_string(peakResidentGameId_) + ",\n";
  json += "  \"peak_texture_mib\": " + Number(textureMiB, 1) + ",\n";
  json += "  \"peak_texture_frame\": " + std::to_string(peakTextureFrame_) + ",\n";
  json += "  \"peak_texture_screen\": " + std::to_string(peakTextureScreen_) + ",\n";
  json += "  \"peak_texture_gameid\": " + std::to_string(peakTextureGameId_) + ",\n";
  // This is the pixels-per-point scale of the pictures, not a number of pictures.
  json += "  \"pictures\": " + std::to_string(engine::FileUtils::shared()->pixelsPerPoint()) + ",\n";
  json += "  \"minigames\": [";
  for (size_t i = 0; i < games.size(); ++i) {
    const GameRow& g = games[i];
    // The separator goes before each element but the first, since JSON allows no comma after the
    // last one.
    json += std::string(i == 0 ? "" : ", ") + "{\"gameid\": " + std::to_string(g.gameId) +
            ", \"rounds\": " + std::to_string(g.rounds) + ", \"frames\": " + std::to_string(g.frames) +
            ", \"median_ms\": " + Number(g.summary.medianMs) + ", \"p99_ms\": " + Number(g.summary.p99Ms) +
            ", \"max_ms\": " + Number(g.summary.maxMs) + ", \"over_8ms\": " + std::to_string(g.summary.over8Ms) + "}";
  }
  json += "],\n";
  json += "  \"slowest_frames\": [";
  for (size_t i = 0; i < shown; ++i) {
    const Frame& f = frames_[order[i]];
    json += std::string(i == 0 ? "" : ", ") + "{\"frame\": " + std::to_string(order[i]) +
            ", \"ms\": " + Number(f.whole * kMsPerSecond) + ", \"update_ms\": " + Number(f.update * kMsPerSecond) +
            ", \"draw_ms\": " + Number(f.draw * kMsPerSecond) + ", \"image_ms\": " + Number(f.image * kMsPerSecond) +
            ", \"loads\": " + std::to_string(f.loads) + ", \"decodes\": " + std::to_string(f.decodes) +
            ", \"upload_ms\": " + Number(f.upload * kMsPerSecond) +
            ", \"sound_decodes\": " + std::to_string(f.soundDecodes) +
            ", \"screen\": " + GameTrace_JsonString(ScreenName(f.screen));
    if (window_)
      json += ", \"present_ms\": " + Number(f.present * kMsPerSecond) + ", \"steps\": " + std::to_string(f.steps) +
              ", \"lag_ms\": " + Number(f.lag * kMsPerSecond) + ", \"missed_slot\": " + (f.Missed() ? "true" : "false");
    json += "}";
  }
  json += "],\n";
  json += "  \"screens\": [";
  for (size_t i = 0; i < screens.size(); ++i) {
    const ScreenRow& r = screens[i];
    // The raw ids stand beside the readable name, so a reader of the file need not parse the
    // label; "mg" is -1 outside a minigame.
    json += std::string(i == 0 ? "" : ", ") + "{\"screen\": " + GameTrace_JsonString(ScreenName(r.key)) +
            ", \"fe\": " + std::to_string(r.key.screen) + ", \"mg\": " + std::to_string(r.key.round) +
            ", \"popup\": " + std::to_string(r.key.popup) + ", \"frames\": " + std::to_string(r.frames) +
            ", \"median_ms\": " + Number(r.summary.medianMs) + ", \"p99_ms\": " + Number(r.summary.p99Ms) +
            ", \"max_ms\": " + Number(r.summary.maxMs) + ", \"over_16_7ms\": " + std::to_string(r.summary.over16Ms) +
            ", \"slowest_frame\": " + std::to_string(r.slowest);
    if (window_) json += ", \"missed_slots\": " + std::to_string(r.missedSlots);
    json += "}";
  }
  // No comma here: the window object is optional and brings its own, so the file is valid with or
  // without it.
  json += "]";
  if (window_) {
    json += ",\n  \"window\": {\"width\": " + std::to_string(windowWidth_) + ", \"height\": " +
            std::to_string(windowHeight_) + ", \"steps\": " + std::to_string(steps) +
            ", \"wall_s\": " + Number(wallSeconds) + ", \"fps\": " + Number(framesPerSecond) +
            ", \"late_frames\": " + std::to_string(frameSummary.over16Ms) +
            ", \"missed_slots\": " + std::to_string(missedSlots) +
            ", \"skipped_steps\": " + std::to_string(skippedSteps) + "}";
  }
  json += "\n}\n";

  // Opening with "w" empties a report already at that path.
  std::FILE* out = std::fopen(json_path.c_str(), "w");
  if (out == nullptr) return false;
  const bool written = std::fwrite(json.data(), 1, json.size(), out) == json.size();
  // fclose stands first so that it runs even after a short write. It also flushes the buffer, so a
  // full disk may show only in its result.
  return std::fclose(out) == 0 && written;
}

}  // namespace host
