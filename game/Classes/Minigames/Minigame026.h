// GAMEID 26, fish: fish drop from the sky one after another, each a little left or right of the
// one before; a catcher on the ground steps left or right with the two buttons and eats every
// fish it touches. A fish that reaches the ground loses the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kFishSlots = 30;

// The ground, in board points: the catcher's 30 x 10 mouth box starts at (120, 135), steps 30
// points at 150 points a second and stays between x 0 and 210; a fish is a 12 x 15 box and has
// reached the ground at y 171.
constexpr double kFishCatcherStartX = 120.0;
constexpr double kFishCatcherY = 135.0;
constexpr int kFishCatcherWidth = 30;
constexpr int kFishCatcherHeight = 10;
constexpr double kFishCatcherStep = 30.0;
constexpr double kFishCatcherSpeed = 150.0;
constexpr double kFishCatcherLeftmost = 0.0;
constexpr double kFishCatcherRightmost = 210.0;
constexpr int kFishWidth = 12;
constexpr int kFishHeight = 15;
constexpr double kFishGroundY = 171.0;

enum FishButton {
  FISH_BUTTON_LEFT = 0,
  FISH_BUTTON_RIGHT = 1,
};

// A fish slot, 96 bytes.
struct MINIGAME_026_FISH {
  std::uint8_t active;
  std::uint8_t reserved0[3];
  std::int32_t reserved1;
  MINIGAME_PHYSICS_OBJECT motion;
};
static_assert(sizeof(MINIGAME_026_FISH) == 96, "fish layout");
static_assert(offsetof(MINIGAME_026_FISH, motion) == 8, "fish layout");

// The game data, 2992 bytes; the catcher and the fish move inside it, so each player's copy
// plays on its own.
struct MINIGAME_026_GAMEDATA {
  std::int32_t level;        // 1 to 5
  std::int32_t landed;       // a fish reached the ground
  std::int32_t facesRight;
  std::int32_t reserved0;
  MINIGAME_PHYSICS_OBJECT catcher;
  std::int32_t fishCount;
  std::int32_t reserved1;
  MINIGAME_026_FISH fish[kFishSlots];
};
constexpr int kFishGameDataBytes = 2992;
static_assert(sizeof(MINIGAME_026_GAMEDATA) == kFishGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_026_GAMEDATA, landed) == 4, "game data layout");
static_assert(offsetof(MINIGAME_026_GAMEDATA, facesRight) == 8, "game data layout");
static_assert(offsetof(MINIGAME_026_GAMEDATA, catcher) == 16, "game data layout");
static_assert(offsetof(MINIGAME_026_GAMEDATA, fishCount) == 104, "game data layout");
static_assert(offsetof(MINIGAME_026_GAMEDATA, fish) == 112, "game data layout");

struct MINIGAME_026 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t flashing;  // the catch flash shows
  double catchTime;       // play time of the last catch
};

// What a level brings: the fish, how far apart they fall (in height), how far each drifts from
// the one before, and how fast they fall.
struct MINIGAME_026_LEVEL {
  int fish;
  int spacing;     // points of height between two fish
  int driftLow;    // points, to either side
  int driftHigh;
  double fallSpeed;  // points per second
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_026_LEVEL& MINIGAME_026_LEVEL_Get(int level);

// Whether a catcher at catcherX eats a fish at (fishX, fishY).
bool MINIGAME_026_Catches(double catcherX, double fishX, double fishY);

// The player's instance, or null.
MINIGAME_026* MINIGAME_026_Get(int index);

// The twelve operations.
int MINIGAME_026_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_026_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_026_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_026_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_026_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_026_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_026_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_026_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_026_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_026_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_026_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 0.5 x level + 2.5 s (3.0 s on level 1 to 5.0 s on level 5), from the level of the
// round's game data.
double* MINIGAME_026_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_026_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
