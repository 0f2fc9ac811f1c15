// The mini album on the bench: fresh save data in a scratch directory (or a prepared save file),
// a game clock stepped frame by frame through the front end, touches delivered as the game
// layer delivers them, and album challenges played round by round with the result of each
// round decided by the test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "Minigame/MinigameBase.h"
#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxAlbum.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCC/ZrCCFileManager.h"
#include "ZrLib/ZrCC/ZrCCLayer.h"
#include "engine/director.h"
#include "engine/file_utils.h"

namespace album_test {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;

// Screen points of the album's controls.
struct Point {
  int x;
  int y;
};
constexpr Point kBack = {420, 25};
constexpr Point kPreviousArrow = {80, 297};
constexpr Point kNextArrow = {400, 297};
constexpr Point kStart = {183, 267};
constexpr Point kClose = {295, 267};
constexpr Point kPopupLeave = {316, 183};  // the game-over popup's "leave"
constexpr Point kPopupAgain = {166, 183};  // and its "again"
// The middle of icon `slot` (0 to 9, row by row) of the page shown.
inline Point IconCentre(int slot) { return {12 + 94 * (slot % 5) + 39, 74 + 95 * (slot / 5) + 39}; }

// The clear byte of a GAMEID in a play mode, in the plain record.
inline int ClearOffset(int gameId, int mode) { return TRUMBELOX_SAVE_OFFSET_MINIGAME_CLEAR + gameId * 3 + mode; }

// The two play modes, for tests run once in each.
struct ModeCase {
  const char* name;
  int mode;
};
inline void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
constexpr ModeCase kPlayModes[] = {{"OnePlayer", kTrumbeloxPlayModeOnePlayer},
                                   {"TwoPlayers", kTrumbeloxPlayModeTwoPlayers}};
inline std::string ModeCaseName(const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; }

class AlbumBench : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/minigames-album-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    engine::FileUtils::shared()->setWritablePath(dir_);
    clock_ = new ZrCCLayer();
    VemoTime_CurrentLayer(clock_);
    Advance(10.0);  // well past 0, as after the logo and menus
    TRUMBELOX_Get()->albumSlideSpeed = 0.0;
    TRUMBELOX_MINIALBUM_Reset();
  }
  void TearDown() override {
    MINIGAME_BASE_GAMEID_Set(0);  // finalizes every minigame instance
    TRUMBELOX_MINIALBUM_Reset();
    TRUMBELOX_Get()->albumSlideSpeed = 0.0;
    VemoTime_CurrentLayer(nullptr);
    clock_->release();
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::string SavePath() const { return dir_ + "/" + kTrumbeloxSaveFileName; }

  // A save file made by an earlier launch, with the given clears (GAMEID, play mode).
  void PrepareSaveFile(const std::vector<std::pair<int, int>>& clears) {
    TrumbeloxSaveRecord record;
    TRUMBELOX_DATABASE_Defaults(&record);
    for (const auto& [gameId, mode] : clears) record.minigameClear[gameId * 3 + mode] = 1;
    std::uint8_t bytes[kTrumbeloxSaveRecordBytes];
    TRUMBELOX_DATABASE_Encode(record, bytes);
    TRUMBELOX_DATABASE_Scramble(bytes, kTrumbeloxSaveRecordBytes);
    ZrCCFileManager::FinishSaves();  // no earlier save lands over this one
    std::ofstream(SavePath(), std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  // The save file's plain bytes.
  std::vector<std::uint8_t> SavedBytes() const {
    ZrCCFileManager::FinishSaves();
    std::ifstream in(SavePath(), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TRUMBELOX_DATABASE_Unscramble(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
  }

  // Loads the save data (the file, or the defaults) and opens the album from the play menu.
  void EnterAlbum(int playMode) {
    TRUMBELOX_DATABASE_Initialize();
    TRUMBELOX_Get()->playMode = playMode;
    TRUMBELOX_STATE_Set(TRUMBELOX_STATE_REQUEST_MINIALBUM);
  }

  void Advance(double seconds) {
    for (double left = seconds; left > 1e-9; left -= kFrame) clock_->update(kFrame);
  }
  // One frame of the game layer: the clock, then the front end's update.
  void Frame() {
    clock_->update(kFrame);
    TRUMBELOX_Process(kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Touch events as the game layer hands them over: the touch module, then the front end.
  static ZrTemplatePoint2D<float> EnginePoint(Point p) {
    const float height = engine::Director::shared()->getWinSize().height;
    return ZrTemplatePoint2D<float>(static_cast<float>(p.x), height - static_cast<float>(p.y));
  }
  void Tap(Point p) {
    VemoTouch_Begin(EnginePoint(p));
    TRUMBELOX_Touch();
    VemoTouch_Ended(EnginePoint(p));
    TRUMBELOX_Touch();
  }
  void Swipe(Point from, Point to) {
    VemoTouch_Begin(EnginePoint(from));
    TRUMBELOX_Touch();
    VemoTouch_Moved(EnginePoint(to));
    TRUMBELOX_Touch();
    VemoTouch_Ended(EnginePoint(to));
    TRUMBELOX_Touch();
  }

  // Opens the popup of the icon of gameId (on the page shown) and presses start.
  void StartChallenge(int gameId) {
    Tap(IconCentre(gameId % kTrumbeloxAlbumIconsPerPage));
    ASSERT_EQ(TRUMBELOX_Get()->albumSelection, gameId);
    Tap(kStart);
  }

  // Plays the current round of the run to its result: at the end of PLAY every playing board
  // gets `won` as its result. Returns once the next round is READY or the run has left.
  void PlayRound(bool won) {
    const int round = MINIGAME_BASE_ROUND_Get();
    while (InRun() && MINIGAME_BASE_STATE_Get() != MINIGAME_STATE_SHOW_CLOSEGATE) Frame();
    if (!InRun()) return;
    for (int player = 0; player < kMinigamePlayers; ++player) MINIGAME_BASE_PLAYER_SUCCESS_Set(player, won ? 1 : 0);
    while (InRun() && MINIGAME_BASE_ROUND_Get() == round) Frame();
  }
  static bool InRun() { return TRUMBELOX_STATE_Get() == TRUMBELOX_STATE_MINIGAME; }

  // The sounds started in the last front-end update.
  static std::vector<int> LastFrameSounds() { return GAME_SOUND_TRACE_Started(); }

  std::string dir_;
  ZrCCLayer* clock_ = nullptr;
};

}  // namespace album_test
