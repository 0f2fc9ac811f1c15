// GAMEID 3, samurai: a power gauge at the top of the board fills and empties without stopping;
// a tap with the gauge at or over the line cuts the target, a tap below it freezes the gauge for
// a second before the player may try again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum SamuraiState {
  SAMURAI_RISING = 0,
  SAMURAI_FALLING = 1,
  SAMURAI_MISSED = 2,  // the gauge frozen for a second
  SAMURAI_CUT = 3,     // success, final
};

// The gauge, in points of its width: it runs from 0 up to 210, down to 1, and so on.
constexpr double kSamuraiGaugeSpeed = 420.0;  // points per second
constexpr double kSamuraiGaugeFull = 210.0;
constexpr double kSamuraiGaugeEmpty = 1.0;
constexpr double kSamuraiFreezeSeconds = 1.0;

// The game data, 64 bytes; it carries the play state, so each player's copy moves on its own.
struct MINIGAME_003_GAMEDATA {
  std::int32_t level;
  std::int32_t state;
  std::uint8_t reserved0[8];
  double stateTime;   // play time the current state began
  double startValue;  // the gauge when the current state began
  double value;
  double speed;        // points per second
  double successLine;  // a tap at or over this wins
  std::uint8_t reserved1[8];
};
constexpr int kSamuraiGameDataBytes = 64;
static_assert(sizeof(MINIGAME_003_GAMEDATA) == kSamuraiGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_003_GAMEDATA, state) == 4, "game data layout");
static_assert(offsetof(MINIGAME_003_GAMEDATA, stateTime) == 16, "game data layout");
static_assert(offsetof(MINIGAME_003_GAMEDATA, startValue) == 24, "game data layout");
static_assert(offsetof(MINIGAME_003_GAMEDATA, value) == 32, "game data layout");
static_assert(offsetof(MINIGAME_003_GAMEDATA, speed) == 40, "game data layout");
static_assert(offsetof(MINIGAME_003_GAMEDATA, successLine) == 48, "game data layout");

struct MINIGAME_003 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level sets: the success line, 10 x level + 140.
struct MINIGAME_003_LEVEL {
  double successLine;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_003_LEVEL& MINIGAME_003_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_003* MINIGAME_003_Get(int index);

// The twelve operations.
int MINIGAME_003_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_003_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_003_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_003_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_003_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_003_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_003_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_003_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_003_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_003_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_003_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 2 s at every level.
double* MINIGAME_003_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_003_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
