// GAMEID 24, bacteria: two dishes full of wriggling bacteria, one holding two more than the
// other; the player taps the dish with more. Only the first choice counts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kBacteriaDishes = 2;
constexpr int kBacteriaPerDishSlots = 60;
constexpr int kBacteriumSide = 9;  // a bacterium's box, points

// The dishes, in board points.
constexpr VemoRect kBacteriaDishRects[kBacteriaDishes] = {{22, 86, 87, 140}, {132, 86, 87, 140}};

enum BacteriaResult {
  BACTERIA_CHOOSING = 0,
  BACTERIA_WRONG = 1,
  BACTERIA_RIGHT = 2,
};

// One dish, 5288 bytes.
struct MINIGAME_024_DISH {
  std::int32_t count;
  std::int32_t reserved;
  MINIGAME_PHYSICS_OBJECT bacteria[kBacteriaPerDishSlots];
};
static_assert(sizeof(MINIGAME_024_DISH) == 5288, "dish layout");
static_assert(offsetof(MINIGAME_024_DISH, bacteria) == 8, "dish layout");

// The game data, 10592 bytes; the bacteria move inside it, so each player's copy wriggles on its
// own.
struct MINIGAME_024_GAMEDATA {
  std::int32_t level;   // 1 to 5
  std::int32_t result;  // BacteriaResult
  MINIGAME_024_DISH dishes[kBacteriaDishes];
  std::int32_t more;    // the dish with more bacteria
  std::int32_t chosen;  // the dish chosen
};
constexpr int kBacteriaGameDataBytes = 10592;
static_assert(sizeof(MINIGAME_024_GAMEDATA) == kBacteriaGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_024_GAMEDATA, dishes) == 8, "game data layout");
static_assert(offsetof(MINIGAME_024_GAMEDATA, dishes[1]) == 5296, "game data layout");
static_assert(offsetof(MINIGAME_024_GAMEDATA, more) == 10584, "game data layout");
static_assert(offsetof(MINIGAME_024_GAMEDATA, chosen) == 10588, "game data layout");

struct MINIGAME_024 {
  MINIGAME_INSTANCE_HEADER header;
  VemoRect dishes[kBacteriaDishes];  // board points
};

// What a level puts in the dishes: the fewer and the more.
struct MINIGAME_024_LEVEL {
  int fewer;
  int more;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_024_LEVEL& MINIGAME_024_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_024* MINIGAME_024_Get(int index);

// The twelve operations.
int MINIGAME_024_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_024_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_024_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_024_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_024_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_024_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_024_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_024_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_024_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_024_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_024_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 0.3 x level + 2.0 s (2.3 s on level 1 to 3.5 s on level 5), from the level of the
// round's game data.
double* MINIGAME_024_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every motion runs on the play clock.
void MINIGAME_024_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
