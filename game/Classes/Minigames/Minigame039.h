// GAMEID 39, roof: a roof of eight blocks comes down over eight lanes; a few of its blocks sit
// higher, leaving gaps, and some lanes have a raised floor. The runner steps a lane left or
// right per button tap and must stand under a gap when the roof is down; a block that catches
// it knocks it away and loses the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kRoofLanes = 8;
constexpr double kRoofLaneWidth = 30.0;
constexpr double kRoofStartOffset = -140.0;  // the roof's offset at the start of play
constexpr double kRoofBlockHeight = 156.0;
constexpr double kRoofRaise = 20.0;          // a raised floor lifts the floor and its block this much
constexpr double kRoofGapHeight = 40.0;      // a gap's block sits this much higher
constexpr double kRoofRunnerY = 123.0;       // on an ordinary floor
constexpr int kRoofRunnerWidth = 26;
constexpr int kRoofRunnerHeight = 32;
constexpr int kRoofRunnerInset = 2;

enum RoofState {
  ROOF_STATE_RUNNING = 0,
  ROOF_STATE_SAFE = 1,
  ROOF_STATE_CAUGHT = 2,
};

enum RoofDirection {
  ROOF_DIRECTION_LEFT = 0,
  ROOF_DIRECTION_RIGHT = 1,
};

// One lane's ground and roof.
struct MINIGAME_039_LANE {
  std::uint8_t raised;  // 0 or 1
  std::uint8_t gap;     // 0 or 1
};

// The game data, 136 bytes; it carries the live state too.
struct MINIGAME_039_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  std::int32_t direction;  // RoofDirection, the last one pressed
  std::int32_t reserved1;
  MINIGAME_PHYSICS_OBJECT runner;  // moves only once the runner is knocked away
  std::int32_t lane;               // 0 to 7
  std::int32_t reserved2;
  MINIGAME_039_LANE lanes[kRoofLanes];
  double roofSpeed;  // points per second
};
constexpr int kRoofGameDataBytes = 136;
static_assert(sizeof(MINIGAME_039_GAMEDATA) == kRoofGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_039_GAMEDATA, direction) == 8, "game data layout");
static_assert(offsetof(MINIGAME_039_GAMEDATA, runner) == 16, "game data layout");
static_assert(offsetof(MINIGAME_039_GAMEDATA, lane) == 104, "game data layout");
static_assert(offsetof(MINIGAME_039_GAMEDATA, lanes) == 112, "game data layout");
static_assert(offsetof(MINIGAME_039_GAMEDATA, roofSpeed) == 128, "game data layout");

struct MINIGAME_039 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t state;    // RoofState
  std::uint8_t started;  // 1 once the roof's start sound has played
};

// What a level puts on the lanes.
struct MINIGAME_039_LEVEL {
  int raised;
  int gaps;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_039_LEVEL& MINIGAME_039_LEVEL_Get(int level);

// The roof's offset at a play time: rising to 0, where it stays.
double MINIGAME_039_RoofOffset(const MINIGAME_039_GAMEDATA* data, double playTime);
// The runner's y on the floor of a lane.
double MINIGAME_039_RunnerY(const MINIGAME_039_GAMEDATA* data, int lane);

// The player's instance, or null.
MINIGAME_039* MINIGAME_039_Get(int index);

// The twelve operations.
int MINIGAME_039_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_039_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_039_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_039_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_039_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_039_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_039_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_039_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_039_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_039_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_039_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 3 s at every level.
double* MINIGAME_039_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_039_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
