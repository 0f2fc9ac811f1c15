// GAMEID 47, flag: a cheerleader raises her left hand, her right hand or both on a fixed beat,
// and the player answers each signal with the matching one of three buttons within a short
// window. A wrong button or a missed window loses the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kFlagSignals = 10;

// Which hands a signal raises; also what each button answers.
enum FlagHands {
  FLAG_HANDS_LEFT = 1,
  FLAG_HANDS_RIGHT = 2,
  FLAG_HANDS_BOTH = 3,
};

enum FlagState {
  FLAG_STATE_WAITING = 0,
  FLAG_STATE_SIGNAL = 1,    // a signal is shown and waits for its answer
  FLAG_STATE_ANSWERED = 2,  // answered right, for a moment
  FLAG_STATE_TOO_LATE = 3,
  FLAG_STATE_WRONG = 4,
};

// The three buttons of kMinigameAnswerButtons3, left to right.
enum FlagButton {
  FLAG_BUTTON_LEFT = 0,
  FLAG_BUTTON_BOTH = 1,
  FLAG_BUTTON_RIGHT = 2,
};
constexpr int kFlagButtonCount = 3;

// One signal, 16 bytes.
struct MINIGAME_047_SIGNAL {
  std::int32_t hands;  // FlagHands
  std::int32_t reserved;
  double time;  // play time the signal is due, ascending
};
static_assert(sizeof(MINIGAME_047_SIGNAL) == 16, "signal layout");
static_assert(offsetof(MINIGAME_047_SIGNAL, time) == 8, "signal layout");

// The game data, 200 bytes; it carries the live play state too.
struct MINIGAME_047_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  MINIGAME_047_SIGNAL signals[kFlagSignals];
  std::int32_t next;     // the signal to come
  std::int32_t current;  // the signal last shown
  std::int32_t state;    // FlagState
  std::int32_t reserved1;
  double stateTime;  // play time: the shown signal's due time, or the answer
  double window;     // seconds to answer a signal
};
constexpr int kFlagGameDataBytes = 200;
static_assert(sizeof(MINIGAME_047_GAMEDATA) == kFlagGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_047_GAMEDATA, signals) == 8, "game data layout");
static_assert(offsetof(MINIGAME_047_GAMEDATA, next) == 168, "game data layout");
static_assert(offsetof(MINIGAME_047_GAMEDATA, current) == 172, "game data layout");
static_assert(offsetof(MINIGAME_047_GAMEDATA, state) == 176, "game data layout");
static_assert(offsetof(MINIGAME_047_GAMEDATA, stateTime) == 184, "game data layout");
static_assert(offsetof(MINIGAME_047_GAMEDATA, window) == 192, "game data layout");

struct MINIGAME_047 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level sets: the seconds the player has to answer a signal.
struct MINIGAME_047_LEVEL {
  double window;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_047_LEVEL& MINIGAME_047_LEVEL_Get(int level);
// The hands a button answers.
int MINIGAME_047_ButtonHands(int button);

// The player's instance, or null.
MINIGAME_047* MINIGAME_047_Get(int index);

// The twelve operations.
int MINIGAME_047_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_047_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_047_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_047_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_047_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_047_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_047_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_047_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_047_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_047_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_047_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_047_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_047_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
