// GAMEID 46, submarine: a small submarine in the middle of the sea slowly sinks, and each tap
// makes it shoot up 30 points. Twenty mines drift across from both sides at all depths;
// touching one, or sinking to the sea floor, destroys the submarine and loses the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kSubmarineMines = 20;

// The submarine starts at (92, 104) sinking at 50 points per second; a tap sends it up at 400
// for 30 points. Its hull, the box the mines meet, is 53 x 17 from (0, 10); it is lost at y 200
// (the sea floor) and cannot rise above y 0 (the surface). A mine is 28 x 28.
constexpr double kSubmarineStartX = 92.0;
constexpr double kSubmarineStartY = 104.0;
constexpr double kSubmarineSinkSpeed = 50.0;
constexpr double kSubmarineRiseSpeed = -400.0;
constexpr double kSubmarineRise = 30.0;
constexpr double kSubmarineSurface = 0.0;
constexpr double kSubmarineFloor = 200.0;
constexpr int kSubmarineHullY = 10;
constexpr int kSubmarineHullWidth = 53;
constexpr int kSubmarineHullHeight = 17;
constexpr int kSubmarineMineSize = 28;

enum SubmarineState {
  SUBMARINE_SINKING = 0,
  SUBMARINE_RISING = 1,
  SUBMARINE_DESTROYED = 2,
};

enum SubmarineMineState {
  SUBMARINE_MINE_DRIFTING = 0,
  SUBMARINE_MINE_EXPLODED = 1,
};

// A mine, 48 bytes.
struct MINIGAME_046_MINE {
  std::int32_t state;  // SubmarineMineState
  std::int32_t reserved0;
  double x;  // now
  double y;
  double startX;  // at play time 0
  double reserved1;
  double speed;  // points per second, negative leftwards
};
static_assert(sizeof(MINIGAME_046_MINE) == 48, "mine layout");
static_assert(offsetof(MINIGAME_046_MINE, x) == 8, "mine layout");
static_assert(offsetof(MINIGAME_046_MINE, startX) == 24, "mine layout");
static_assert(offsetof(MINIGAME_046_MINE, speed) == 40, "mine layout");

// The game data, 1072 bytes; it carries the live state, so each player's copy plays on its own.
struct MINIGAME_046_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  std::int32_t state;  // SubmarineState
  std::int32_t reserved1;
  MINIGAME_PHYSICS_OBJECT submarine;
  double riseTime;  // play time of the last tap
  MINIGAME_046_MINE mines[kSubmarineMines];
};
constexpr int kSubmarineGameDataBytes = 1072;
static_assert(sizeof(MINIGAME_046_GAMEDATA) == kSubmarineGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_046_GAMEDATA, state) == 8, "game data layout");
static_assert(offsetof(MINIGAME_046_GAMEDATA, submarine) == 16, "game data layout");
static_assert(offsetof(MINIGAME_046_GAMEDATA, riseTime) == 104, "game data layout");
static_assert(offsetof(MINIGAME_046_GAMEDATA, mines) == 112, "game data layout");

struct MINIGAME_046 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t destroyed;  // 1 once the submarine is destroyed
};

// What a level sends: how far apart the mines come (a factor on 50 to 70 points) and how fast.
struct MINIGAME_046_LEVEL {
  double gapFactor;
  int speed;  // points per second
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_046_LEVEL& MINIGAME_046_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_046* MINIGAME_046_Get(int index);

// The twelve operations.
int MINIGAME_046_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_046_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_046_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_046_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_046_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_046_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_046_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_046_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_046_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_046_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_046_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_046_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_046_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
