// GAMEID 1, drive nail: a nail sticks out of the wall at the left of the board, a hammer rides up
// and down on the right; one tap sends the hammer sweeping left, and meeting the nail wins.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum DriveNailHammerState {
  DRIVENAIL_HAMMER_UP = 0,
  DRIVENAIL_HAMMER_DOWN = 1,
  DRIVENAIL_HAMMER_STRIKING = 2,
  DRIVENAIL_HAMMER_FINISHED = 5,
};

// Board geometry, in points. The nail's box is (nail x, nail y, 57, 15); the hammer's is
// (hammer x, hammer y + 5, 110, 25), tested from the moment its left edge reaches the nail's head.
constexpr double kDriveNailX = 38.0;
constexpr int kDriveNailTopMin = 24;
constexpr int kDriveNailTopMax = 206;
constexpr int kDriveNailWidth = 57;
constexpr int kDriveNailHeight = 15;
constexpr double kDriveNailDrivenIn = 50.0;  // a hit nail moves this far into the wall
constexpr double kDriveNailHammerStartX = 126.0;
constexpr double kDriveNailHammerTop = 15.0;     // the hammer turns down here
constexpr double kDriveNailHammerBottom = 197.0;  // and up here
constexpr int kDriveNailHammerBoxTop = 5;         // the head's band below the picture's top
constexpr int kDriveNailHammerBoxWidth = 110;
constexpr int kDriveNailHammerBoxHeight = 25;
constexpr double kDriveNailStrikeSpeed = 400.0;  // points per second, leftward
constexpr double kDriveNailStrikeEndX = 45.0;

// The game data, 80 bytes; it carries the play state, so each player's copy moves on its own.
struct MINIGAME_001_GAMEDATA {
  std::int32_t level;
  std::int32_t reserved0;
  double nailX;
  double nailY;
  std::int32_t hammerState;
  std::int32_t reserved1;
  double hammerX;
  double hammerY;
  double hammerStartX;  // where the current state began
  double hammerStartY;
  double hammerSpeed;  // points per second, up and down
  double stateTime;    // play time the current state began
};
constexpr int kDriveNailGameDataBytes = 80;
static_assert(sizeof(MINIGAME_001_GAMEDATA) == kDriveNailGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_001_GAMEDATA, nailX) == 8, "game data layout");
static_assert(offsetof(MINIGAME_001_GAMEDATA, nailY) == 16, "game data layout");
static_assert(offsetof(MINIGAME_001_GAMEDATA, hammerState) == 24, "game data layout");
static_assert(offsetof(MINIGAME_001_GAMEDATA, hammerX) == 32, "game data layout");
static_assert(offsetof(MINIGAME_001_GAMEDATA, hammerStartX) == 48, "game data layout");
static_assert(offsetof(MINIGAME_001_GAMEDATA, hammerSpeed) == 64, "game data layout");
static_assert(offsetof(MINIGAME_001_GAMEDATA, stateTime) == 72, "game data layout");

struct MINIGAME_001 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t nailHit;
};

// What a level sets: the hammer's vertical speed and the time limit.
struct MINIGAME_001_LEVEL {
  double hammerSpeed;  // points per second
  double gameTime;     // seconds
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_001_LEVEL& MINIGAME_001_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_001* MINIGAME_001_Get(int index);

// The twelve operations.
int MINIGAME_001_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_001_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_001_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_001_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_001_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_001_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_001_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_001_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_001_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_001_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_001_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 3.0 - 0.2 x level s, from the level of the round's game data.
double* MINIGAME_001_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_001_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
