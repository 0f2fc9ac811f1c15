// GAMEID 34, supply: a relief plane crosses the top of the board above the sea; one tap drops
// its load. A parcel on its parachute must land wholly on the small island; on the top levels
// some rounds carry a bomb instead, which must fall into the sea before it blows up the plane.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

enum SupplyLoadState {
  SUPPLY_LOAD_DROPPED = 0,
  SUPPLY_LOAD_BOMB = 1,    // a bomb aboard
  SUPPLY_LOAD_PARCEL = 2,  // a parcel aboard
  SUPPLY_LOAD_BLOWN = 3,   // the bomb went off aboard
};

enum SupplyDropState {
  SUPPLY_DROP_NONE = 0,
  SUPPLY_DROP_FALLING = 1,
  SUPPLY_DROP_ON_ISLAND = 2,  // landed on the island
  SUPPLY_DROP_IN_SEA = 3,     // landed off the island
};

enum SupplyOutcome {
  SUPPLY_OUTCOME_OPEN = 0,
  SUPPLY_OUTCOME_SUCCESS = 1,
  SUPPLY_OUTCOME_PARCEL_MISSED = 2,
  SUPPLY_OUTCOME_BOMB_ON_ISLAND = 3,
};

// Geometry the bots and tests share with the game, in board points.
constexpr int kSupplyIslandLeftmost = 0;
constexpr int kSupplyIslandRightmost = 83;
constexpr int kSupplyIslandWidth = 50;
constexpr int kSupplyLoadWidth = 15;
constexpr double kSupplyPlaneY = 47.0;
constexpr double kSupplyDropOffsetX = 18.0;     // the load leaves the plane this far from its x
constexpr double kSupplyLoadDriftShare = 0.125;  // of the plane's speed, kept by the falling load
constexpr double kSupplyLoadSpeedY = 300.0;      // points per second downwards
constexpr double kSupplyParachuteBrake = -120.0;  // the parcel's vertical gravity term
constexpr double kSupplyGround = 193.0;          // the load's y where it lands
constexpr double kSupplyBombFuse = 2.5;          // play seconds a bomb may stay aboard
constexpr double kSupplyPlaneLeftmost = -31.0;
constexpr double kSupplyPlaneRightmost = 225.0;

// The game data, 200 bytes; it carries the live motions too.
struct MINIGAME_034_GAMEDATA {
  std::int32_t level;    // 1 to 5
  std::int32_t islandX;  // 0 to 83
  std::int32_t loadState;
  std::int32_t reserved;
  MINIGAME_PHYSICS_OBJECT plane;
  std::int32_t dropState;
  std::int32_t bombRound;  // 0 or 1
  MINIGAME_PHYSICS_OBJECT load;
};
constexpr int kSupplyGameDataBytes = 200;
static_assert(sizeof(MINIGAME_034_GAMEDATA) == kSupplyGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_034_GAMEDATA, islandX) == 4, "game data layout");
static_assert(offsetof(MINIGAME_034_GAMEDATA, loadState) == 8, "game data layout");
static_assert(offsetof(MINIGAME_034_GAMEDATA, plane) == 16, "game data layout");
static_assert(offsetof(MINIGAME_034_GAMEDATA, dropState) == 104, "game data layout");
static_assert(offsetof(MINIGAME_034_GAMEDATA, bombRound) == 108, "game data layout");
static_assert(offsetof(MINIGAME_034_GAMEDATA, load) == 112, "game data layout");

struct MINIGAME_034 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t outcome;    // SupplyOutcome
  std::int32_t soundDone;  // 1 once the outcome's sound has played
};

// The plane's speed on a level (points per second, before its direction), and the dice a bomb
// round needs at most (levels below 4 have none: -1).
struct MINIGAME_034_LEVEL {
  double planeSpeed;
  int bombDiceAtMost;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_034_LEVEL& MINIGAME_034_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_034* MINIGAME_034_Get(int index);

// The twelve operations.
int MINIGAME_034_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_034_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_034_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_034_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_034_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_034_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_034_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_034_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_034_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_034_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_034_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 3 s at every level.
double* MINIGAME_034_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_034_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
