// GAMEID 7, racing: the player's car holds its place on a road seen from above while twenty
// cars come down six lanes towards it; two dashboard buttons move it half a lane sideways, and
// any contact crashes it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kRacingCars = 20;
constexpr int kRacingLanes = 6;

enum RacingCarState {
  RACING_CAR_DRIVING = 0,
  RACING_CAR_CRASHED = 4,
};

// The road in board points: the car starts at (108, 126), between two lanes, and steps 15
// points a tap between x 33 and 183, the outer lanes. Every car's box is 24 x 35.
constexpr double kRacingCarX = 108.0;
constexpr double kRacingCarY = 126.0;
constexpr double kRacingStep = 15.0;
constexpr double kRacingLeftmost = 33.0;
constexpr double kRacingRightmost = 183.0;
constexpr double kRacingLaneWidth = 30.0;  // lane x = 33 + 30 x lane
constexpr int kRacingCarWidth = 24;
constexpr int kRacingCarHeight = 35;
// The dashboard's two buttons: left, then right.
constexpr int kRacingButtonLeft = 0;
constexpr int kRacingButtonRight = 1;

// One of the other cars, 56 bytes.
struct MINIGAME_007_CAR {
  std::int32_t active;
  std::int32_t padding0;
  double x;
  double y;
  double laneX;
  double startY;     // above the board
  double speed;      // points per second, downward
  double startTime;  // play time it started moving
};
static_assert(sizeof(MINIGAME_007_CAR) == 56, "car layout");
static_assert(offsetof(MINIGAME_007_CAR, x) == 8, "car layout");
static_assert(offsetof(MINIGAME_007_CAR, laneX) == 24, "car layout");
static_assert(offsetof(MINIGAME_007_CAR, startTime) == 48, "car layout");

// The game data, 1184 bytes; it carries the play state, so each player's copy drives on its own.
struct MINIGAME_007_GAMEDATA {
  std::int32_t level;
  std::int32_t padding0;
  std::int32_t carState;
  std::int32_t padding1;
  double carX;
  double carY;
  double carStartX;  // kept with the car, never read during play
  double carStartY;
  std::uint8_t reserved[16];
  MINIGAME_007_CAR cars[kRacingCars];
};
constexpr int kRacingGameDataBytes = 1184;
static_assert(sizeof(MINIGAME_007_GAMEDATA) == kRacingGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_007_GAMEDATA, carState) == 8, "game data layout");
static_assert(offsetof(MINIGAME_007_GAMEDATA, carX) == 16, "game data layout");
static_assert(offsetof(MINIGAME_007_GAMEDATA, carStartY) == 40, "game data layout");
static_assert(offsetof(MINIGAME_007_GAMEDATA, cars) == 64, "game data layout");

struct MINIGAME_007 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t engineStarted;  // the engine sound was started this round
};

// What a level makes of the traffic: the range the round's base speed is drawn from (points
// per second), and the time limit.
struct MINIGAME_007_LEVEL {
  int baseSpeedMin;
  int baseSpeedMax;
  double gameTime;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_007_LEVEL& MINIGAME_007_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_007* MINIGAME_007_Get(int index);

// The twelve operations.
int MINIGAME_007_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_007_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_007_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_007_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_007_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_007_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_007_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_007_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_007_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_007_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_007_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, int(level / 2) + 3 s, from the level stored with the round's game data.
double* MINIGAME_007_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_007_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
// Starts the engine sound, once a round.
void MINIGAME_007_PlayBackground(MINIGAME_PLAYERINFO* player);
