// The non-stop remix in the real headless runner, pictures and all: launch, menus, rounds to
// the game-over popup, with shots of the round's screens.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Minigame/MinigameBase.h"
#include "Minigames/Minigame050.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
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
long long Field(const std::string& line, const std::string& name);
// The text of the string field "name":"..." in a trace line; empty when absent.
std::string StringField(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":\"";
  const size_t at = line.find(key);
  if (at == std::string::npos) return "";
  const size_t from = at + key.size();
  return line.substr(from, line.find('"', from) - from);
}
std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

long long Field(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + key.size());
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

  int Run(const std::string& script, int frames, const std::vector<std::string>& more = {}) {
    std::ofstream(root_ + "/script.txt") << script;
    std::vector<std::string> args = {MINIGAMES_BINARY, "--headless", "--seed", std::to_string(kSeed), "--frames",
                                     std::to_string(frames), "--data-dir", root_ + "/data", "--assets",
                                     MINIGAMES_ASSET_DIR, "--script", root_ + "/script.txt", "--trace",
                                     root_ + "/trace.jsonl"};
    args.insert(args.end(), more.begin(), more.end());
    return testproc::RunChild(args, "");
  }
  static constexpr unsigned kSeed = 5;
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

// --only: every round of the run is the chosen minigame at the chosen level, in one- and
// two-player play, and the trace shows each round's game data.
TEST_F(RemixRunner, OnlyPlaysTheChosenMinigameAtItsLevelInBothPlayModes) {
  constexpr int kGameId = 50;
  constexpr int kLevel = 3;
  for (const char* players : {"135 134", "344 134"}) {
    SCOPED_TRACE(players);
    constexpr long long kFrames = RunFrames(10.0, 4);
    ASSERT_EQ(Run(ToRemix(players) + SkipReady(1000, kFrames), kFrames,
                  {"--only", std::to_string(kGameId) + ":" + std::to_string(kLevel)}),
              0);
    int rounds = 0;
    int generations = 0;
    int ends = 0;
    for (const std::string& line : TraceLines()) {
      if (Field(line, "round") > 0 && Field(line, "fe") == 18) {
        EXPECT_EQ(Field(line, "gameid"), kGameId) << line.substr(0, 80);
        EXPECT_EQ(Field(line, "level"), kLevel);
        rounds = std::max<int>(rounds, static_cast<int>(Field(line, "round")));
      }
      if (!StringField(line, "gd").empty()) {
        ++generations;
        EXPECT_EQ(StringField(line, "gd").size(), 2u * kSameCardGameDataBytes);
      }
      const std::string end = StringField(line, "gd_end");
      if (!end.empty()) {
        ++ends;
        const std::vector<std::uint8_t> block = FromHex(end);
        ASSERT_EQ(block.size(), static_cast<size_t>(kSameCardGameDataBytes));
        MINIGAME_050_GAMEDATA data;
        std::memcpy(&data, block.data(), sizeof data);
        EXPECT_EQ(data.pairsLeft, MINIGAME_050_LEVEL_Get(kLevel).pairs) << "no card was tapped";
        EXPECT_EQ(!StringField(line, "gd1_end").empty(), std::string(players) == "344 134");
      }
    }
    EXPECT_GE(rounds, kMinigameStartHearts) << "untouched, the run lasts until the hearts run out";
    EXPECT_EQ(generations, rounds);
    EXPECT_GE(ends, rounds - 1);
  }
}

// The trace's gd and gd_draws replay a generation: reseed with the run's seed, draw as many
// numbers, generate, and the block is the one the run played.
TEST_F(RemixRunner, TheTracedGameDataIsWhatTheDrawsBeforeItGenerate) {
  constexpr int kGameId = 50;
  constexpr int kLevel = 4;
  constexpr long long kFrames = RunFrames(10.0, 3);
  ASSERT_EQ(Run(ToRemix("135 134") + SkipReady(1000, kFrames), kFrames, {"--only", "50:4"}), 0);
  int checked = 0;
  for (const std::string& line : TraceLines()) {
    const std::string gd = StringField(line, "gd");
    if (gd.empty()) continue;
    const long long draws = Field(line, "gd_draws");
    ASSERT_GE(draws, 0);
    ZrRandom::SharedObject()->Randomize(kSeed);
    for (long long i = 0; i < draws; ++i) ZrRandom::Get();
    ASSERT_TRUE(TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(kGameId, kLevel));
    TRUMBELOX_MINIALBUM_Reset();
    MINIGAME_BASE_GAMEID_Set(kGameId);
    MINIGAME_PLAYERINFO* player = MINIGAME_BASE_PLAYERINFO_Get(0);
    minigame_table[kGameId].Initialize(player, nullptr);
    minigame_table[kGameId].GenerateGameData(player, nullptr);
    const auto* block = static_cast<const std::uint8_t*>(minigame_table[kGameId].GetGameData(player, nullptr));
    EXPECT_EQ(std::vector<std::uint8_t>(block, block + kSameCardGameDataBytes), FromHex(gd)) << "round " << checked + 1;
    MINIGAME_BASE_GAMEID_Set(0);
    TRUMBELOX_NONSTOPREMIX_PRACTICE_Clear();
    ++checked;
  }
  EXPECT_GE(checked, 2);
}

// Bad values for --only are refused with the usage line and status 2, and nothing runs.
TEST_F(RemixRunner, OnlyRefusesWhatIsNotABuiltMinigameAtALevel) {
  std::vector<std::string> refused = {"55", "-1", "50:0", "50:6", "50:", "x", "+5", "0x10", "5e1", ""};
  for (int id = 0; id < kMinigameCount; ++id) {
    if (!MINIGAME_TABLE_IsBuilt(id)) {
      refused.push_back(std::to_string(id));  // not built yet
      break;
    }
  }
  for (const std::string& value : refused) {
    const std::string err = root_ + "/stderr.txt";
    EXPECT_EQ(testproc::RunChild({MINIGAMES_BINARY, "--headless", "--frames", "1", "--data-dir", root_ + "/data",
                                  "--assets", MINIGAMES_ASSET_DIR, "--only", value},
                                 err),
              2)
        << "--only '" << value << "'";
    EXPECT_NE(Slurp(err).find("usage: minigames"), std::string::npos) << value;
  }
}

}  // namespace
}  // namespace remix_test
