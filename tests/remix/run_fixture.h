// A whole game in the test: the game layer with the real front end, stepped frame by frame at
// 1/60 s, its trace collected after every frame as the headless runner writes it, touches
// delivered as the platform would, and a fresh save directory per test. Bots play the
// minigames they know, to win or to lose.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "App/GameScene.h"
#include "App/GameTrace.h"
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameTimeManager.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "Trumbelox/TrumbeloxPopup.h"
#include "Vemo/VemoTime.h"
#include "bots/bot.h"
#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/file_utils.h"

namespace remix_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kScreenHeight = 320.0f;
constexpr int kTitleState = 2;
constexpr int kMainMenuState = 4;
constexpr int kPlayMenuState = 6;
constexpr int kRunState = 18;
constexpr int kSettingState = 20;

// One frame of the trace: the field values as JSON text.
struct TraceFrame {
  long long frame = 0;
  double t = 0.0;
  std::map<std::string, std::string> fields;

  int Int(const std::string& name) const { return std::stoi(fields.at(name)); }
  double Double(const std::string& name) const { return std::stod(fields.at(name)); }
  // "[a,b]" fields.
  std::vector<int> Ints(const std::string& name) const {
    std::vector<int> values;
    std::string text = fields.at(name);
    for (char& c : text) {
      if (c == '[' || c == ']' || c == ',') c = ' ';
    }
    std::istringstream in(text);
    for (int v; in >> v;) values.push_back(v);
    return values;
  }
  int Of(const std::string& name, int player) const { return Ints(name).at(static_cast<size_t>(player)); }
};

// Screen points of the front end's buttons.
struct Point {
  float x;
  float y;
};
constexpr Point kTitleTap = {240, 160};
constexpr Point kOnePlayerButton = {135, 134};
constexpr Point kTwoPlayersButton = {344, 134};
constexpr Point kNonstopButton = {356, 180};
constexpr Point kPopupAgain = {166, 183};
constexpr Point kPopupLeave = {316, 183};
constexpr Point kPopupStore = {241, 246};
constexpr Point kInGameResume = {413, 278};
constexpr Point kInGameQuit = {348, 150};

class RunBench : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/minigames-remix-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    engine::FileUtils::shared()->setWritablePath(dir_);
    engine::FileUtils::shared()->setPackageDirectory(MINIGAMES_ASSET_DIR);
    ZrRandom::SharedObject()->Randomize(Seed());
    TRUMBELOX_POPUP_ResetType();  // the front end's record outlives a test; a process starts without a popup
    layer_ = new GameSceneLayer();
  }
  void TearDown() override {
    TRUMBELOX_NONSTOPREMIX_PRACTICE_Clear();  // a test that practised one minigame
    layer_->release();
    VemoTime_CurrentLayer(nullptr);  // the game clock would still read the freed layer
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  virtual unsigned Seed() const { return 7u; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      layer_->update(kFrame);
      GameTraceValues values;
      GameTrace_Collect(&values);
      TraceFrame frame;
      frame.frame = frameCount_++;
      frame.t = values.t;
      for (const auto& field : values.fields) frame.fields[field.first] = field.second;
      trace_.push_back(frame);
    }
  }
  // Steps until the condition holds after a frame; false when it did not within maxFrames.
  bool StepUntil(const std::function<bool(const TraceFrame&)>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (condition(trace_.back())) return true;
    }
    return false;
  }
  const TraceFrame& Now() const { return trace_.back(); }

  static ZrTemplatePoint2D<float> Engine(Point p) { return ZrTemplatePoint2D<float>(p.x, kScreenHeight - p.y); }
  // A touch that begins in this frame and ends in the next.
  void Tap(Point p) {
    Press(p);
    Release(p);
  }
  void Press(Point p) {
    layer_->ZrEventTouch_Begin(0, Engine(p));
    Step();
  }
  void MoveTo(Point p) {
    layer_->ZrEventTouch_Move(0, Engine(p));
    Step();
  }
  void Release(Point p) {
    layer_->ZrEventTouch_End(0, Engine(p));
    Step();
  }

  // From launch to the play menu in the play mode's button.
  void ToPlayMenu(Point playersButton) {
    ASSERT_TRUE(StepUntil([](const TraceFrame& f) { return f.Int("fe") == kTitleState; }, 400));
    Tap(kTitleTap);
    ASSERT_EQ(Now().Int("fe"), kMainMenuState);
    Tap(playersButton);
    ASSERT_EQ(Now().Int("fe"), kPlayMenuState);
  }
  void StartRemix() {
    Tap(kNonstopButton);
    ASSERT_EQ(Now().Int("fe"), kRunState);
    ASSERT_EQ(Now().Int("mg"), MINIGAME_STATE_READY);
    ASSERT_EQ(Now().Int("round"), 1);
  }

  // The centre of a player's board, in screen points.
  static Point BoardCentre(int player) {
    double x = 0.0;
    double y = 0.0;
    MINIGAME_BASE_GetOffset(MINIGAME_BASE_PLAYERINFO_Get(player), &x, &y);
    return {static_cast<float>(x + kMinigameBoardWidth / 2), static_cast<float>(y + kMinigameBoardHeight / 2)};
  }

  // ---- Bots: players for the minigames, from bots/ ------------------------------------------
  // A bot plays the bound minigame for one player during PLAY, either to win the round or to
  // lose it on purpose; a minigame no bot knows it leaves untouched. Call it every frame:
  // between rounds it forgets what it did in the last one. Returns whether it touched in this
  // frame (each touch steps a frame).
  enum class Aim { kWin, kLose };
  bool Play(int player, Aim aim) {
    if (MINIGAME_BASE_STATE_Get() != MINIGAME_STATE_PLAY) {
      memory_[player] = BotMemory();
      return false;
    }
    const BotEntry* bot = BotFor(MINIGAME_BASE_GAMEID_Get());
    if (bot == nullptr) return false;
    const BotMove move = aim == Aim::kWin ? bot->win : bot->lose;
    if (move == nullptr) return false;
    const BotTurn turn(
        player, BoundGameData(player), &memory_[player],
        [this, player](double x, double y) {
          if (together_) {
            layer_->ZrEventTouch_Begin(0, Engine(OnBoard(player, x, y)));
          } else {
            Press(OnBoard(player, x, y));
          }
        },
        [this, player](double x, double y) {
          if (together_) {
            layer_->ZrEventTouch_Move(0, Engine(OnBoard(player, x, y)));
          } else {
            MoveTo(OnBoard(player, x, y));
          }
        },
        [this, player](double x, double y) {
          if (together_) {
            releases_.push_back(OnBoard(player, x, y));
          } else {
            Release(OnBoard(player, x, y));
          }
        });
    return move(turn);
  }
  // Both players' bots in one frame, as two players touch one screen at once: each bot's taps
  // begin in this frame and end in the next, and the frame is stepped once, whatever they did.
  void PlayBoth(Aim aim0, Aim aim1) {
    together_ = true;
    Play(0, aim0);
    Play(1, aim1);
    together_ = false;
    Step();
    for (const Point& p : releases_) layer_->ZrEventTouch_End(0, Engine(p));
    releases_.clear();
  }
  // Whether a bot knows the minigame.
  static bool KnowsGame(int gameId) { return BotFor(gameId) != nullptr; }

  // The bound row's game data of a player, read through the table as the round flow does.
  static void* BoundGameData(int player) {
    const int gameId = MINIGAME_BASE_GAMEID_Get();
    if (!MINIGAME_TABLE_IsBuilt(gameId)) return nullptr;
    return minigame_table[gameId].GetGameData(MINIGAME_BASE_PLAYERINFO_Get(player), nullptr);
  }
  // A board point of a player in screen points.
  static Point OnBoard(int player, double x, double y) {
    double left = 0.0;
    double top = 0.0;
    MINIGAME_BASE_GetOffset(MINIGAME_BASE_PLAYERINFO_Get(player), &left, &top);
    return {static_cast<float>(left + x), static_cast<float>(top + y)};
  }

  // The save file as the game reads it.
  std::vector<std::uint8_t> SaveBytes() const {
    ZrCCFileManager::FinishSaves();
    std::ifstream in(dir_ + "/" + kTrumbeloxSaveFileName, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes;
  }
  std::int32_t SavedInt(int offset) const {
    std::vector<std::uint8_t> bytes = SaveBytes();
    if (bytes.size() < static_cast<size_t>(kTrumbeloxSaveRecordBytes)) return -1;
    TRUMBELOX_DATABASE_Unscramble(bytes.data(), static_cast<int>(bytes.size()));
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);  // little-endian targets
    return value;
  }

  GameSceneLayer* layer_ = nullptr;
  std::string dir_;
  std::vector<TraceFrame> trace_;
  long long frameCount_ = 0;

 private:
  BotMemory memory_[2];
  bool together_ = false;        // PlayBoth: touches go into the frame, not step it
  std::vector<Point> releases_;  // PlayBoth: the ends of this frame's taps, for the next
};

// The rounds of a run as its trace tells them.
struct RoundRecord {
  int round = 0;
  int gameId = -1;
  int level = 0;
  double limit = 0.0;
  std::vector<int> heartsAtResult;  // when the result shows
  std::vector<int> success;         // the result
  std::vector<int> scoreAtStart;    // at the round start, after the previous round's award
  std::vector<int> heartsAtStart;
  double playFrames = 0;            // frames spent in PLAY
};

inline std::vector<RoundRecord> RoundsOf(const std::vector<TraceFrame>& trace) {
  std::vector<RoundRecord> rounds;
  int lastMg = -1;
  int lastRound = 0;
  for (const TraceFrame& f : trace) {
    if (f.Int("fe") != kRunState) {
      lastMg = -1;
      continue;
    }
    const int mg = f.Int("mg");
    const int round = f.Int("round");
    if (mg == MINIGAME_STATE_READY && (lastMg != MINIGAME_STATE_READY || round != lastRound)) {
      RoundRecord r;
      r.round = round;
      r.gameId = f.Int("gameid");
      r.level = f.Int("level");
      r.scoreAtStart = f.Ints("score");
      r.heartsAtStart = f.Ints("hearts");
      rounds.push_back(r);
    }
    if (!rounds.empty() && mg == MINIGAME_STATE_PLAY) {
      rounds.back().playFrames += 1;
      rounds.back().limit = f.Double("limit");
    }
    if (!rounds.empty() && mg == MINIGAME_STATE_SHOW_RESULT && lastMg != MINIGAME_STATE_SHOW_RESULT) {
      rounds.back().heartsAtResult = f.Ints("hearts");
      rounds.back().success = f.Ints("success");
    }
    lastMg = mg;
    lastRound = round;
  }
  return rounds;
}

}  // namespace remix_test
