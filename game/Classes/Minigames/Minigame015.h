// GAMEID 15, hamburger: an ordered hamburger stands on the left; the player rebuilds it on the
// right, bottom first, with three ingredient buttons. The whole stack wins, the first wrong
// ingredient loses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum HamburgerIngredient {
  HAMBURGER_MEAT = 0,
  HAMBURGER_LETTUCE = 1,
  HAMBURGER_TOMATO = 2,
};
constexpr int kHamburgerIngredients = 3;  // one button each, kMinigameAnswerButtons3 in this order
constexpr int kHamburgerMostLayers = 6;

enum HamburgerFinished {
  HAMBURGER_PLAYING = 0,
  HAMBURGER_BUILT = 1,
  HAMBURGER_WRONG = 2,
};

// An ingredient flying from its button onto the player's stack, 12 bytes.
struct MINIGAME_015_FLYING {
  std::uint8_t active;
  std::uint8_t reserved[3];
  std::int32_t ingredient;
  float startTime;  // play time
};
static_assert(sizeof(MINIGAME_015_FLYING) == 12, "flying layout");
static_assert(offsetof(MINIGAME_015_FLYING, ingredient) == 4, "flying layout");
static_assert(offsetof(MINIGAME_015_FLYING, startTime) == 8, "flying layout");

// The game data, 136 bytes; it carries the live play state too.
struct MINIGAME_015_GAMEDATA {
  std::int32_t level;     // 1 to 5
  std::int32_t finished;  // HamburgerFinished
  std::int32_t order[kHamburgerMostLayers];  // bottom first
  std::int32_t orderCount;
  std::int32_t stack[kHamburgerMostLayers];  // the player's, bottom first
  std::int32_t stackCount;
  MINIGAME_015_FLYING flying[kHamburgerMostLayers];
};
constexpr int kHamburgerGameDataBytes = 136;
static_assert(sizeof(MINIGAME_015_GAMEDATA) == kHamburgerGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_015_GAMEDATA, order) == 8, "game data layout");
static_assert(offsetof(MINIGAME_015_GAMEDATA, orderCount) == 32, "game data layout");
static_assert(offsetof(MINIGAME_015_GAMEDATA, stack) == 36, "game data layout");
static_assert(offsetof(MINIGAME_015_GAMEDATA, stackCount) == 60, "game data layout");
static_assert(offsetof(MINIGAME_015_GAMEDATA, flying) == 64, "game data layout");

struct MINIGAME_015 {
  MINIGAME_INSTANCE_HEADER header;
};

// How big a level's order is, and how long the round lasts.
struct MINIGAME_015_LEVEL {
  int layers;
  double gameTime;  // seconds
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_015_LEVEL& MINIGAME_015_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_015* MINIGAME_015_Get(int index);

// The twelve operations.
int MINIGAME_015_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_015_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_015_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_015_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_015_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_015_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_015_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_015_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_015_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_015_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_015_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 0.3 x int(level / 2) + 2.5 s, from the level of the round's game data.
double* MINIGAME_015_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_015_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
