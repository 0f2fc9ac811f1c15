// Flag's own rules, driven through its operations with signals the test lays out.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "Minigames/Minigame047.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTouch.h"
#include "ZrLib/ZrCommon/ZrRandom.h"
#include "engine/director.h"
#include "minigame_fixture.h"

namespace minigame_test {
namespace {

constexpr int kSoundSignal = 124;
constexpr int kSoundRight = 125;
constexpr int kSoundWrong = 126;
constexpr int kBoardTop = 23;  // player 0 plays the left board

// Drives the operations of game 47 directly for player 0, without a row in between. Lay hands over
// a block of signals, RunTo steps the clock and processes each frame, and PressButton sends a
// touch that is handled at once. Tests then read the state in the block, the success flag, the key
// stamp and the sounds.
class Flag : public MinigameBench {
 protected:
  void SetUp() override {
    MinigameBench::SetUp();
    // A fixed seed keeps each run the same.
    ZrRandom::SharedObject()->Randomize(4711u);
    // The hand has to be chosen before the play mode, since setting the mode is what places the
    // boards.
    TRUMBELOX_DATABASE_OPTION_PLAYERHAND_Set(kMinigameHandLeft);
    MINIGAME_BASE_PLAYMODE_Set(kMinigamePlayModeOnePlayer);  // places the boards by the hand
    MINIGAME_BASE_GAMEID_Set(47);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(0, 0);
    ASSERT_EQ(MINIGAME_047_Initialize(P(), nullptr), 0);
    MINIGAME_TIMEMANAGER_Start();
    MINIGAME_KEYMANAGER_Initialize();
    // Taking the sounds also empties the list, so a test sees only what it causes itself.
    TakeSounds();
  }

  MINIGAME_PLAYERINFO* P() { return MINIGAME_BASE_PLAYERINFO_Get(0); }
  // Null until a block has been generated or laid.
  MINIGAME_047_GAMEDATA* Data() { return static_cast<MINIGAME_047_GAMEDATA*>(MINIGAME_047_GetGameData(P(), nullptr)); }

  // Signals with the given hands, the first at `first` s, 1.5 s apart, window 0.5 s.
  void Lay(std::vector<int> hands, double first = 0.5) {
    MINIGAME_047_GAMEDATA block{};
    block.level = 3;
    block.window = 0.5;
    for (size_t i = 0; i < hands.size(); ++i) {
      block.signals[i].hands = hands[i];
      // With the default start, three signals fall due at 0.5, 2.0 and 3.5 s.
      block.signals[i].time = first + 1.5 * static_cast<double>(i);
    }
    // Slots the test does not use are parked at 100 s, far beyond the round. Left at 0 they would
    // be due from the start.
    for (size_t i = hands.size(); i < kFlagSignals; ++i) block.signals[i] = {FLAG_HANDS_LEFT, 0, 100.0};
    ASSERT_EQ(MINIGAME_047_SetGameData(P(), &block), 0);
  }
  void PressAt(int x, int y) {
    BeginTouchAt(x, y);
    MINIGAME_047_Touch(P(), nullptr);
  }
  void PressButton(int button) {
    const VemoRect& b = kMinigameAnswerButtons3[button];
    // Aims at the middle of the button. The rectangles are relative to the board, so the board's
    // top is added to y, while the left board needs no shift in x.
    PressAt(b.x + b.width / 2, kBoardTop + b.y + b.height / 2);
  }
  // Steps frames until the play time reaches `t`.
  void RunTo(double t) {
    // Stops on the first frame at or after t, so the clock may run past t by part of a frame. A t
    // already reached steps nothing.
    while (MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() < t) {
      Advance(kFrame);
      MINIGAME_047_Process(P(), nullptr);
    }
  }
  bool Success() { return MINIGAME_BASE_PLAYER_SUCCESS_Get(0) != 0; }
  double KeyStamp() { return MINIGAME_KEYMANAGER_Get()->stamps[0]; }
};

struct LevelRow {
  int level;
  double window;
};
std::ostream& operator<<(std::ostream& out, const LevelRow& r) { return out << "level " << r.level; }
class FlagLevels : public Flag, public ::testing::WithParamInterface<LevelRow> {};

TEST_P(FlagLevels, SignalsComeOnTheBeatOfTheLevelsWindow) {
  const LevelRow row = GetParam();
  EXPECT_DOUBLE_EQ(MINIGAME_047_LEVEL_Get(row.level).window, row.window);
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    ZrRandom::SharedObject()->Randomize(seed);
    FixLevel(row.level);
    ASSERT_EQ(MINIGAME_047_GenerateGameData(P(), nullptr), 0);
    TRUMBELOX_MINIALBUM_Reset();
    const MINIGAME_047_GAMEDATA* data = Data();
    ASSERT_EQ(*MINIGAME_047_GetGameDataSize(P(), nullptr), kFlagGameDataBytes);
    ASSERT_EQ(data->level, row.level);
    ASSERT_DOUBLE_EQ(data->window, row.window);
    ASSERT_DOUBLE_EQ(*MINIGAME_047_GetGameTime(P(), nullptr), 5.0);
    ASSERT_TRUE(Success()) << "the round starts won";
    ASSERT_GE(data->signals[0].time, 0.5);
    ASSERT_LE(data->signals[0].time, 1.0);
    int within = 0;
    for (int i = 0; i < kFlagSignals; ++i) {
      ASSERT_GE(data->signals[i].hands, FLAG_HANDS_LEFT);
      ASSERT_LE(data->signals[i].hands, FLAG_HANDS_BOTH);
      if (i > 0) {
        // The beat is the answer window plus 0.7 s, so it quickens with the level: 1.55 s on level
        // 1, 1.15 s on level 5.
        ASSERT_NEAR(data->signals[i].time - data->signals[i - 1].time, row.window + 0.7, 1e-9);
      }
      if (data->signals[i].time < 5.0) ++within;
    }
    // The tightest case is level 5 with the first signal at 0.5 s: 0.5, 1.65, 2.8 and 3.95 fall
    // within the round, and the fifth, at 5.1, is too late.
    ASSERT_LE(within, 4) << "seed " << seed;
  }
}
INSTANTIATE_TEST_SUITE_P(Levels, FlagLevels,
                         ::testing::Values(LevelRow{1, 0.85}, LevelRow{2, 0.75}, LevelRow{3, 0.65}, LevelRow{4, 0.55},
                                           LevelRow{5, 0.45}),
                         [](const ::testing::TestParamInfo<LevelRow>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// Both boards get the same signals: the first time, then each signal's hands, in one sequence.
TEST_F(Flag, DrawsTheFirstTimeThenEachSignalsHands) {
  FixLevel(2);
  ZrRandom::SharedObject()->Randomize(99u);
  ASSERT_EQ(MINIGAME_047_GenerateGameData(P(), nullptr), 0);
  // Seeding again with the same number replays the draws the generation made, so they can be
  // compared one by one.
  ZrRandom::SharedObject()->Randomize(99u);
  // The time is drawn in whole tenths: a draw of 7 puts the first signal at 0.7 s.
  const double first = VemoRandom_GetRandom(5, 10) / 10.0;
  EXPECT_DOUBLE_EQ(Data()->signals[0].time, first);
  for (int i = 0; i < kFlagSignals; ++i) EXPECT_EQ(Data()->signals[i].hands, VemoRandom_GetRandom(1, 3)) << i;
}

TEST_F(Flag, AnsweringEverySignalRightKeepsTheRound) {
  Lay({FLAG_HANDS_LEFT, FLAG_HANDS_BOTH, FLAG_HANDS_RIGHT});
  // Runs parallel to the hands laid above: entry i is the right answer to signal i.
  const int buttons[] = {FLAG_BUTTON_LEFT, FLAG_BUTTON_BOTH, FLAG_BUTTON_RIGHT};
  for (int i = 0; i < 3; ++i) {
    RunTo(0.5 + 1.5 * i);
    ASSERT_EQ(Data()->state, FLAG_STATE_SIGNAL);
    ASSERT_EQ(Data()->current, i);
    EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundSignal});
    // 0.2 s after the signal is well within the window of 0.5 s.
    RunTo(0.5 + 1.5 * i + 0.2);
    PressButton(buttons[i]);
    EXPECT_EQ(Data()->state, FLAG_STATE_ANSWERED);
    EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundRight});
    EXPECT_DOUBLE_EQ(KeyStamp(), VemoTime_GetCurrentTime());
    // The answer came at about 0.2 s and its cheer ends 0.2 s later, so by 0.45 s the game has to
    // be waiting for the next signal.
    RunTo(0.5 + 1.5 * i + 0.45);
    EXPECT_EQ(Data()->state, FLAG_STATE_WAITING) << "the cheer lasts 0.2 s";
  }
  RunTo(5.0);
  EXPECT_TRUE(Success());
}

// A pair of shown hands and a button that does not answer them.
struct WrongCase {
  int hands;
  int button;
};
std::ostream& operator<<(std::ostream& out, const WrongCase& c) { return out << c.hands << " " << c.button; }
class FlagWrong : public Flag, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(FlagWrong, AWrongButtonLosesAtOnce) {
  // The second signal would be due at 2.0 s. It is there so that running on to 2.5 s can prove it
  // no longer shows after a loss.
  Lay({GetParam().hands, FLAG_HANDS_LEFT});
  RunTo(0.6);
  // Drops the signal's own sound, leaving just the answer's to be checked.
  TakeSounds();
  PressButton(GetParam().button);
  EXPECT_EQ(Data()->state, FLAG_STATE_WRONG);
  EXPECT_FALSE(Success());
  EXPECT_EQ(TakeSounds(), std::vector<int>{kSoundWrong});
  RunTo(2.5);
  EXPECT_EQ(Data()->state, FLAG_STATE_WRONG) << "no more signals once lost";
  EXPECT_TRUE(TakeSounds().empty());
}
INSTANTIATE_TEST_SUITE_P(Pairs, FlagWrong,
                         ::testing::Values(WrongCase{FLAG_HANDS_LEFT, FLAG_BUTTON_RIGHT},
                                           WrongCase{FLAG_HANDS_LEFT, FLAG_BUTTON_BOTH},
                                           WrongCase{FLAG_HANDS_RIGHT, FLAG_BUTTON_LEFT},
                                           WrongCase{FLAG_HANDS_BOTH, FLAG_BUTTON_RIGHT}));

TEST_F(Flag, TheWindowRunsFromTheSignalsDueTimeSoALateFrameShortensIt) {
  Lay({FLAG_HANDS_LEFT});
  RunTo(0.4);
  Advance(0.3);  // a long frame: the signal shows at 0.7 s, due at 0.5 s
  MINIGAME_047_Process(P(), nullptr);
  ASSERT_EQ(Data()->state, FLAG_STATE_SIGNAL);
  // The state is stamped with the time the signal was due, not the 0.7 s at which it was first
  // shown.
  EXPECT_DOUBLE_EQ(Data()->stateTime, 0.5);
  RunTo(0.98);
  EXPECT_EQ(Data()->state, FLAG_STATE_SIGNAL);
  // The window of 0.5 s counted from 0.5 s closes at 1.0 s. Counted from the late frame it would
  // have stayed open until 1.2 s, and this check would fail.
  RunTo(1.01);
  EXPECT_EQ(Data()->state, FLAG_STATE_TOO_LATE);
  EXPECT_FALSE(Success());
  PressButton(FLAG_BUTTON_LEFT);
  EXPECT_EQ(Data()->state, FLAG_STATE_TOO_LATE) << "too late is too late";
}

TEST_F(Flag, TapsBetweenSignalsAndOffTheButtonsAreIgnored) {
  Lay({FLAG_HANDS_LEFT});
  RunTo(0.2);
  // The first signal is due at 0.5 s, so at 0.2 s there is nothing to answer. Even a wrong button
  // costs nothing and leaves the key stamp at 0.
  PressButton(FLAG_BUTTON_RIGHT);
  EXPECT_EQ(Data()->state, FLAG_STATE_WAITING);
  EXPECT_EQ(KeyStamp(), 0.0);
  RunTo(0.6);
  TakeSounds();
  PressAt(120, kBoardTop + 100);  // on her, not on a button
  PressAt(240 + 40, kBoardTop + 200);  // the other board's left button
  EXPECT_EQ(Data()->state, FLAG_STATE_SIGNAL);
  EXPECT_EQ(KeyStamp(), 0.0);
  EXPECT_TRUE(Success());
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(Flag, WithoutGameDataNothingHappens) {
  // No block is laid here, so touch, process and draw each have to cope with the null data checked
  // at the end.
  PressButton(FLAG_BUTTON_LEFT);
  MINIGAME_047_Process(P(), nullptr);
  MINIGAME_047_Draw(P(), nullptr);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(MINIGAME_047_GetGameData(P(), nullptr), nullptr);
}

}  // namespace
}  // namespace minigame_test
