// A minigame driven through its table row on the bench, for one player's board: game data
// made at a level from a seed or laid out by the test, taps at board points, and frames
// stepped as the game layer steps them (the clock moves on, the frame's touch is handled,
// then Process runs).
#pragma once

#include <vector>

#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {

class RowBench : public MinigameBench {
 protected:
  explicit RowBench(int gameId) : gameId_(gameId) {}

  void SetUp() override {
    MinigameBench::SetUp();
    ZrRandom::SharedObject()->Randomize(20261225u);
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);
    MINIGAME_BASE_GAMEID_Set(gameId_);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(Row().Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    TakeSounds();
  }

  const MINIGAME_OPERATIONS& Row() const { return minigame_table[gameId_]; }
  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  template <typename Data>
  Data* DataAs() {
    return static_cast<Data*>(Row().GetGameData(P(), nullptr));
  }

  // A fresh instance, as every round start makes, with game data at a level from a seed.
  void Generate(int level, unsigned seed) {
    ASSERT_EQ(Row().Initialize(P(), nullptr), 0);
    FixLevel(level);
    ZrRandom::SharedObject()->Randomize(seed);
    ASSERT_EQ(Row().GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
  }
  // A fresh instance with the test's game data.
  template <typename Data>
  void Lay(const Data& block) {
    ASSERT_EQ(Row().Initialize(P(), nullptr), 0);
    ASSERT_EQ(Row().SetGameData(P(), const_cast<Data*>(&block)), 0);
  }

  // A touch beginning at a board point of player 0 (or another screen point with `dx`).
  void Touch(double x, double y) {
    double left = 0.0;
    double top = 0.0;
    MINIGAME_BASE_GetOffset(P(), &left, &top);
    const float height = engine::Director::shared()->getWinSize().height;
    VemoTouch_Begin(ZrTemplatePoint2D<float>(static_cast<float>(left + x), height - static_cast<float>(top + y)));
    Row().Touch(P(), nullptr);
  }
  void PressFrame(double x, double y) {
    Advance(kFrame);
    Touch(x, y);
    Row().Process(P(), nullptr);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Advance(kFrame);
      Row().Process(P(), nullptr);
    }
  }
  // Frames up to the play time (seconds).
  void FramesUntil(double playTime) {
    while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < playTime) Frames(1);
  }
  double Now() const { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double Limit() { return *Row().GetGameTime(P(), nullptr); }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }

  int gameId_;
};

}  // namespace minigame_test
