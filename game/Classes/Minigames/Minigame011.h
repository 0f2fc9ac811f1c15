// GAMEID 11, jump rope: a rope swings round a jumper in the middle of the board; the player taps
// to jump each time it comes under the feet, and a rope that finds the jumper on the ground
// catches them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum JumpRopeState {
  JUMPROPE_STANDING = 0,
  JUMPROPE_JUMPING = 1,
  JUMPROPE_CAUGHT = 2,
};

// The rope turns in twelve steps; its value at a step is the table's entry (6 down to 0 and
// back), and it is under the feet at value 6. Its first step is step 5, and for the first two
// seconds of play it cannot catch anyone.
constexpr int kJumpRopeSteps = 12;
constexpr int kJumpRopeFirstStep = 5;
constexpr int kJumpRopeUnderFeetStep = 0;
constexpr double kJumpRopeUnderFeet = 6.0;
constexpr double kJumpRopeWarmUpSeconds = 2.0;
// The jumper's frames: 0 and 1 on the ground, 2 to 11 in the air, 12 caught.
constexpr int kJumpRopeLastGroundFrame = 1;
constexpr int kJumpRopeLandingFrame = 12;

// The game data, 64 bytes; it carries the play state, so each player's copy runs on its own.
struct MINIGAME_011_GAMEDATA {
  std::int32_t level;
  std::int32_t caught;
  std::int32_t state;
  std::int32_t padding0;
  double frame;          // whole numbers 0 to 12
  double stateTime;      // play time the state began
  double animationRate;  // frames per second on the ground
  double ropeValue;      // whole numbers 0 to 6
  double ropeStart;      // play time the rope started
  double ropeSpeed;      // steps per second
};
constexpr int kJumpRopeGameDataBytes = 64;
static_assert(sizeof(MINIGAME_011_GAMEDATA) == kJumpRopeGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_011_GAMEDATA, state) == 8, "game data layout");
static_assert(offsetof(MINIGAME_011_GAMEDATA, frame) == 16, "game data layout");
static_assert(offsetof(MINIGAME_011_GAMEDATA, stateTime) == 24, "game data layout");
static_assert(offsetof(MINIGAME_011_GAMEDATA, animationRate) == 32, "game data layout");
static_assert(offsetof(MINIGAME_011_GAMEDATA, ropeValue) == 40, "game data layout");
static_assert(offsetof(MINIGAME_011_GAMEDATA, ropeStart) == 48, "game data layout");
static_assert(offsetof(MINIGAME_011_GAMEDATA, ropeSpeed) == 56, "game data layout");

struct MINIGAME_011 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level makes of the rope: its speed in steps per second.
struct MINIGAME_011_LEVEL {
  double ropeSpeed;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_011_LEVEL& MINIGAME_011_LEVEL_Get(int level);
// The rope's value at a step (any whole number; taken modulo the twelve steps).
double MINIGAME_011_ROPE_Value(int step);

// The player's instance, or null.
MINIGAME_011* MINIGAME_011_Get(int index);

// The twelve operations.
int MINIGAME_011_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_011_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_011_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_011_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_011_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_011_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_011_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_011_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_011_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_011_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_011_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit: 5 s at every level.
double* MINIGAME_011_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_011_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
