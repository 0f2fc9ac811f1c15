// A whole game in the test: the game layer with the real front end, stepped frame by frame at
// 1/60 s, its trace collected after every frame as the headless runner writes it, touches
// delivered as the platform would, and a fresh save directory per test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "App/GameScene.h"
#include "App/GameTrace.h"
#include "Minigame/MinigameBase.h"
#include "Minigame/MinigameTimeManager.h"
#include "Minigames/Minigame000.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxPopup.h"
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
    layer_->release();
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

  // A duck hunter for a player: in PLAY it fires when a duck will cross the gun's line as the
  // bullet gets there, keeping the half-second between shots and holding fire while a UFO is
  // near that line. Returns whether it fired in this frame.
  bool HuntDucks(int player) {
    if (MINIGAME_BASE_STATE_Get() != MINIGAME_STATE_PLAY || MINIGAME_BASE_GAMEID_Get() != 0) return false;
    const MINIGAME_000_DUCKHUNTING* hunter = MINIGAME_000_DUCKHUNTING_Get(player);
    if (hunter == nullptr || hunter->header.gameData == nullptr) return false;
    const auto* data = static_cast<const MINIGAME_000_DUCKHUNTING_GAMEDATA*>(hunter->header.gameData);
    const double play = MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
    if (play < lastShot_[player]) lastShot_[player] = kNoShot;  // a new round's play clock
    if (play - lastShot_[player] < kShotSpacing) return false;
    const double meet = play + kBulletRise;  // when a bullet fired now is level with the flyers
    bool duckInLine = false;
    for (const MINIGAME_000_DUCKHUNTING_FLYER& flyer : data->flyers) {
      if (flyer.state != DUCKHUNTING_FLYER_FLYING) continue;
      const double x = flyer.startX + flyer.speed * meet;
      if (flyer.kind == DUCKHUNTING_KIND_UFO && x > kGunLine - kUfoKeepOff && x < kGunLine + kUfoKeepOff) return false;
      if (flyer.kind == DUCKHUNTING_KIND_DUCK && x > kGunLine - kAim && x < kGunLine + kAim) duckInLine = true;
    }
    if (!duckInLine) return false;
    lastShot_[player] = play;
    Press(BoardCentre(player));
    Release(BoardCentre(player));
    return true;
  }

  // The save file as the game reads it.
  std::vector<std::uint8_t> SaveBytes() const {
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
  static constexpr double kShotSpacing = 0.55;
  static constexpr double kBulletRise = 0.17;  // from the gun to the flyers' height
  static constexpr double kGunLine = 103.5;    // a flyer's left edge centred on the bullet
  static constexpr double kAim = 8.0;
  static constexpr double kUfoKeepOff = 70.0;
  static constexpr double kNoShot = -10.0;
  double lastShot_[2] = {kNoShot, kNoShot};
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
