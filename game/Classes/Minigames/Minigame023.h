// GAMEID 23, parking: a carrier slides the player's car to and fro at the bottom of the board;
// the first tap launches it straight up at a row of five spaces, some taken, before a wall; the
// second tap brakes. Stopping in the row without touching a parked car or the wall wins.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kParkingSlots = 4;  // parked cars at most

// The lot, in board points: the car is 24 x 35 and rides the carrier at y 212 between x 10 and
// 206; the wall stops it at y 62; a car braked with its top at y 80 or higher stands in the row.
constexpr int kParkingCarWidth = 24;
constexpr int kParkingCarHeight = 35;
constexpr double kParkingCarrierY = 212.0;
constexpr double kParkingCarrierLeftmost = 10.0;
constexpr double kParkingCarrierRightmost = 206.0;
constexpr double kParkingWallY = 62.0;
constexpr double kParkingRowBottom = 114.0;  // a car's last row at or above this stands in the row

enum ParkingState {
  PARKING_ON_CARRIER = 0,
  PARKING_DRIVING = 1,
  PARKING_PARKED = 2,
  PARKING_TOO_EARLY = 3,
  PARKING_CRASHED = 4,
};

// The game data, 168 bytes; the car moves inside it, so each player's copy plays on its own.
struct MINIGAME_023_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t state;  // ParkingState
  MINIGAME_PHYSICS_OBJECT car;
  VemoRect parked[kParkingSlots];
  std::int32_t parkedCount;
  std::int32_t reserved;
};
constexpr int kParkingGameDataBytes = 168;
static_assert(sizeof(VemoRect) == 16, "a parked car is four int32");
static_assert(sizeof(MINIGAME_023_GAMEDATA) == kParkingGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_023_GAMEDATA, state) == 4, "game data layout");
static_assert(offsetof(MINIGAME_023_GAMEDATA, car) == 8, "game data layout");
static_assert(offsetof(MINIGAME_023_GAMEDATA, parked) == 96, "game data layout");
static_assert(offsetof(MINIGAME_023_GAMEDATA, parkedCount) == 160, "game data layout");

struct MINIGAME_023 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level brings: the parked cars, the carrier's speed and the car's driving speed.
struct MINIGAME_023_LEVEL {
  int parkedCars;
  double carrierSpeed;  // points per second
  double driveSpeed;    // points per second, upwards
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_023_LEVEL& MINIGAME_023_LEVEL_Get(int level);

// The first parked car a car at (x, y) touches, or -1.
int MINIGAME_023_ParkedCarTouched(const MINIGAME_023_GAMEDATA* data, double x, double y);

// The player's instance, or null.
MINIGAME_023* MINIGAME_023_Get(int index);

// The twelve operations.
int MINIGAME_023_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_023_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_023_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_023_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_023_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_023_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_023_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_023_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_023_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_023_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_023_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 5.0 - 0.4 x level s (4.6 s on level 1 to 3.0 s on level 5), from the level of the
// round's game data.
double* MINIGAME_023_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: the car's clock is the play clock.
void MINIGAME_023_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
