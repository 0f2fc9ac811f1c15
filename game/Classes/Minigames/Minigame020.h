// GAMEID 20, water: water pours into a glass that carries a line; one tap stops it, and the round
// is won when the surface stands in the 13-point band from the line down.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

enum WaterResult {
  WATER_RESULT_POURING = 0,
  WATER_RESULT_GOOD = 1,
  WATER_RESULT_BAD = 2,
};

// The glass, in board points: the surface starts at y 245 and the glass is full at y 167; the
// line is drawn between y 166 and 216, and a surface from the line to 12 points below it wins.
constexpr double kWaterSurfaceX = 82.0;
constexpr double kWaterStartY = 245.0;
constexpr double kWaterBrimY = 167.0;
constexpr int kWaterLineLowest = 166;
constexpr int kWaterLineHighest = 216;
constexpr int kWaterBandHeight = 13;

// The game data, 104 bytes; the surface moves inside it, so each player's copy rises on its own.
struct MINIGAME_020_GAMEDATA {
  std::int32_t level;   // 1 to 5
  std::int32_t result;  // WaterResult
  MINIGAME_PHYSICS_OBJECT surface;
  std::int32_t lineY;
  std::uint8_t stopped;  // the player has stopped the water
  std::uint8_t reserved[3];
};
constexpr int kWaterGameDataBytes = 104;
static_assert(sizeof(MINIGAME_020_GAMEDATA) == kWaterGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_020_GAMEDATA, result) == 4, "game data layout");
static_assert(offsetof(MINIGAME_020_GAMEDATA, surface) == 8, "game data layout");
static_assert(offsetof(MINIGAME_020_GAMEDATA, lineY) == 96, "game data layout");
static_assert(offsetof(MINIGAME_020_GAMEDATA, stopped) == 100, "game data layout");

struct MINIGAME_020 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t pouringSoundStarted;
};

// How fast a level pours: the surface rises this many points per second.
struct MINIGAME_020_LEVEL {
  double risePerSecond;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_020_LEVEL& MINIGAME_020_LEVEL_Get(int level);

// The fill picture's source rectangle for a surface at currentY, the water having started at
// startY: the bottom of the 75 x 75 picture up to the surface, never outside the picture.
VemoRect MINIGAME_020_FillSource(double startY, double currentY);

// The player's instance, or null.
MINIGAME_020* MINIGAME_020_Get(int index);

// The twelve operations.
int MINIGAME_020_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_020_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_020_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_020_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_020_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_020_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_020_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_020_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_020_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_020_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_020_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 3 s at every level.
double* MINIGAME_020_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: the surface's clock is the play clock.
void MINIGAME_020_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
