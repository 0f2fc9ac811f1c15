// A minigame on the bench: a game clock the test steps by hand, fresh save data in a scratch
// directory (the sound option on, so that started sounds are traced), and a way to fix the
// level of the round being prepared: an album run's plan raises the level every three rounds.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Minigame/MinigameBase.h"
#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Trumbelox/TrumbeloxDatabase.h"
#include "Trumbelox/TrumbeloxMiniAlbumRun.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "Vemo/VemoTime.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCC/ZrCCLayer.h"
#include "engine/director.h"
#include "engine/file_utils.h"

namespace minigame_test {

constexpr float kFrame = 1.0f / 60.0f;
// An album run of GAMEID 0 plans its levels 1, 1, 1, 2, 2, 2, ... 5, 5, 5.
constexpr int kPlanRoundsPerLevel = 3;

class MinigameBench : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/minigames-minigame-test-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    engine::FileUtils::shared()->setWritablePath(dir_);
    TRUMBELOX_DATABASE_Initialize();
    clock_ = new ZrCCLayer();
    VemoTime_CurrentLayer(clock_);
    Advance(10.0);  // well past 0, as on a device after the logo and menus
    TRUMBELOX_MINIALBUM_Reset();
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_ROUND_Reset();
  }
  void TearDown() override {
    MINIGAME_BASE_GAMEID_Set(0);  // finalizes every instance
    TRUMBELOX_MINIALBUM_Reset();
    VemoTime_CurrentLayer(nullptr);
    clock_->release();
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  // Moves the game clock on, in frames.
  void Advance(double seconds) {
    for (double left = seconds; left > 1e-9; left -= kFrame) clock_->update(kFrame);
  }
  // The round being prepared plays at `level` (1 to 5).
  void FixLevel(int level) {
    TRUMBELOX_MINIALBUM_Set(kMinigamePlayModeOnePlayer, 0);
    for (int round = 0; round < (level - 1) * kPlanRoundsPerLevel + 1; ++round) TRUMBELOX_MINIALBUM_NextRound();
  }
  // A touch beginning at a screen point (origin top left), as the game layer hands it over
  // (the engine's origin is bottom left).
  static void BeginTouchAt(double x, double y) {
    const float height = engine::Director::shared()->getWinSize().height;
    VemoTouch_Begin(ZrTemplatePoint2D<float>(static_cast<float>(x), height - static_cast<float>(y)));
  }
  // The sounds started since the last call.
  std::vector<int> TakeSounds() {
    std::vector<int> started = GAME_SOUND_TRACE_Started();
    GAME_SOUND_TRACE_CloseFrame();
    GAME_SOUND_TRACE_OpenFrame();
    return started;
  }

  std::string dir_;
  ZrCCLayer* clock_ = nullptr;
};

}  // namespace minigame_test
