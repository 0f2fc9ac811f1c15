// GAMEID 6, runaway knight: a knight runs on the spot ahead of a ghost while rocks and moles
// come along the road; a tap makes him jump, and anything solid he runs into lets the ghost
// catch him.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kRunawayObstacles = 10;

enum RunawayKnightState {
  RUNAWAY_KNIGHT_RUNNING = 0,
  RUNAWAY_KNIGHT_JUMPING = 1,
  RUNAWAY_KNIGHT_CAUGHT = 2,
};
enum RunawayObstacleKind {
  RUNAWAY_OBSTACLE_ROCK = 0,
  RUNAWAY_OBSTACLE_MOLE = 1,
};
enum RunawayGhostDirection {
  RUNAWAY_GHOST_RISING = 0,
  RUNAWAY_GHOST_SINKING = 1,
};
enum RunawayMoleFrame {
  RUNAWAY_MOLE_DOWN = 0,
  RUNAWAY_MOLE_RISING = 1,
  RUNAWAY_MOLE_UP = 2,
};

// Where the knight stands and the boxes the road is tested with, in board points. The knight
// never moves: a jump only changes his frames, and frames above the last running one are safe.
constexpr double kRunawayKnightX = 81.0;
constexpr double kRunawayKnightY = 102.0;
constexpr int kRunawayKnightBoxLeft = 12;  // from the knight's x
constexpr int kRunawayKnightBoxWidth = 21;
constexpr int kRunawayKnightBoxHeight = 80;
constexpr int kRunawayLastRunningFrame = 2;
constexpr double kRunawayJumpSeconds = 0.5;
constexpr double kRunawayObstacleY = 155.0;
constexpr int kRunawayObstacleBoxLeft = 5;  // from the obstacle's x
constexpr int kRunawayObstacleBoxWidth = 17;
constexpr int kRunawayObstacleBoxHeight = 28;
constexpr double kRunawayRoadSpeed = 120.0;  // points per second, leftward

// One rock or mole on the road, 80 bytes.
struct MINIGAME_006_OBSTACLE {
  std::int32_t kind;
  std::int32_t padding0;
  double x;
  double y;
  double startX;
  double moveTime;  // play time the movement began
  double speed;     // points per second, leftward
  std::uint8_t moleUp;
  std::uint8_t padding1[3];
  std::int32_t moleFrame;
  double appearTime;      // play time of the mole's next (or current) appearance
  double appearInterval;  // seconds between appearances
  double upSeconds;       // how long it stays up
};
static_assert(sizeof(MINIGAME_006_OBSTACLE) == 80, "obstacle layout");
static_assert(offsetof(MINIGAME_006_OBSTACLE, x) == 8, "obstacle layout");
static_assert(offsetof(MINIGAME_006_OBSTACLE, speed) == 40, "obstacle layout");
static_assert(offsetof(MINIGAME_006_OBSTACLE, moleUp) == 48, "obstacle layout");
static_assert(offsetof(MINIGAME_006_OBSTACLE, moleFrame) == 52, "obstacle layout");
static_assert(offsetof(MINIGAME_006_OBSTACLE, appearTime) == 56, "obstacle layout");
static_assert(offsetof(MINIGAME_006_OBSTACLE, upSeconds) == 72, "obstacle layout");

// The game data, 920 bytes; it carries the play state, so each player's copy runs on its own.
struct MINIGAME_006_GAMEDATA {
  std::int32_t level;
  std::int32_t padding0;
  std::int32_t knightState;
  std::int32_t padding1;
  double knightX;
  double knightY;
  double knightGroundY;   // kept with the knight, never read
  double knightStateTime;  // play time the state began
  std::uint8_t padding2[8];
  std::int32_t knightFrame;  // 0 to 2 running, 3 to 8 jumping
  std::int32_t padding3;
  std::int32_t ghostDirection;
  std::int32_t padding4;
  double ghostX;
  double ghostY;
  double ghostStartX;
  double ghostStartY;
  double ghostMoveTime;  // play time the ghost's present movement began
  double ghostSpeed;     // points per second
  MINIGAME_006_OBSTACLE obstacles[kRunawayObstacles];
};
constexpr int kRunawayGameDataBytes = 920;
static_assert(sizeof(MINIGAME_006_GAMEDATA) == kRunawayGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_006_GAMEDATA, knightState) == 8, "game data layout");
static_assert(offsetof(MINIGAME_006_GAMEDATA, knightX) == 16, "game data layout");
static_assert(offsetof(MINIGAME_006_GAMEDATA, knightStateTime) == 40, "game data layout");
static_assert(offsetof(MINIGAME_006_GAMEDATA, knightFrame) == 56, "game data layout");
static_assert(offsetof(MINIGAME_006_GAMEDATA, ghostDirection) == 64, "game data layout");
static_assert(offsetof(MINIGAME_006_GAMEDATA, ghostX) == 72, "game data layout");
static_assert(offsetof(MINIGAME_006_GAMEDATA, ghostMoveTime) == 104, "game data layout");
static_assert(offsetof(MINIGAME_006_GAMEDATA, ghostSpeed) == 112, "game data layout");
static_assert(offsetof(MINIGAME_006_GAMEDATA, obstacles) == 120, "game data layout");

struct MINIGAME_006 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level makes of the road: the chance in a dice of 0 to 100 that an obstacle is a mole,
// and the range of the gap from one obstacle to the next, in points.
struct MINIGAME_006_LEVEL {
  int moleChance;
  int gapMin;
  int gapMax;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_006_LEVEL& MINIGAME_006_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_006* MINIGAME_006_Get(int index);

// The twelve operations.
int MINIGAME_006_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_006_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_006_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_006_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_006_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_006_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_006_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_006_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_006_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_006_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_006_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit: 5 s at every level.
double* MINIGAME_006_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_006_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
