// GAMEID 38, boxing: the opponent lowers his guard on a fixed schedule, ten times at most; a tap
// throws a punch, which lands while the guard is low enough and wins, and is blocked otherwise,
// leaving the player unable to punch until the next lowering.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kBoxingLowerings = 10;
constexpr double kBoxingGuardX = 39.0;
constexpr double kBoxingGuardRestY = 44.0;
constexpr double kBoxingGuardOpenY = 83.0;    // a punch lands with the guard this low or lower
constexpr double kBoxingGuardBottomY = 100.0;  // the guard snaps back up from here

enum BoxingState {
  BOXING_STATE_READY = 0,    // waiting to punch
  BOXING_STATE_LANDED = 1,
  BOXING_STATE_BLOCKED = 2,
};

// The game data, 184 bytes.
struct MINIGAME_038_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved;
  MINIGAME_PHYSICS_OBJECT guard;
  double loweringSpeed;                   // points per second
  double loweringTimes[kBoxingLowerings];  // play times, ascending
};
constexpr int kBoxingGameDataBytes = 184;
static_assert(sizeof(MINIGAME_038_GAMEDATA) == kBoxingGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_038_GAMEDATA, guard) == 8, "game data layout");
static_assert(offsetof(MINIGAME_038_GAMEDATA, loweringSpeed) == 96, "game data layout");
static_assert(offsetof(MINIGAME_038_GAMEDATA, loweringTimes) == 104, "game data layout");

struct MINIGAME_038 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t state;  // BoxingState
  double hitTime;      // play time of the landed punch
  std::int32_t nextLowering;  // 0 to 10; 10 once the schedule is used up
};

// The player's instance, or null.
MINIGAME_038* MINIGAME_038_Get(int index);

// The twelve operations.
int MINIGAME_038_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_038_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_038_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_038_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_038_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_038_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_038_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_038_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_038_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_038_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_038_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_038_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_038_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
