// GAMEID 10, wolf: a 4 x 4 field of sheep and wolves; the player shoots every wolf by tapping
// it, and a single sheep shot loses the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kWolfGridSide = 4;
constexpr int kWolfCells = kWolfGridSide * kWolfGridSide;
constexpr int kWolfCellSize = 60;  // points; the grid fills the board's top 240 rows
constexpr int kWolfVariants = 12;

enum WolfCellKind {
  WOLF_KIND_EMPTY = 0,
  WOLF_KIND_SHEEP = 1,
  WOLF_KIND_WOLF = 2,
};
enum WolfCellState {
  WOLF_CELL_STANDING = 0,
  WOLF_CELL_SHEEP_SHOT = 1,
  WOLF_CELL_WOLF_SHOT = 2,
};
enum WolfFinished {
  WOLF_PLAYING = 0,
  WOLF_ALL_WOLVES_SHOT = 1,
  WOLF_SHEEP_SHOT = 2,
};

// One cell of the field, 24 bytes.
struct MINIGAME_010_CELL {
  std::int32_t mirrored;
  std::int32_t state;
  std::int32_t kind;
  std::int32_t variant;  // 0 to 11
  double shotTime;       // play time of the shot
};
static_assert(sizeof(MINIGAME_010_CELL) == 24, "cell layout");
static_assert(offsetof(MINIGAME_010_CELL, variant) == 12, "cell layout");
static_assert(offsetof(MINIGAME_010_CELL, shotTime) == 16, "cell layout");

// The game data, 400 bytes; it carries the play state, so each player's copy runs on its own.
struct MINIGAME_010_GAMEDATA {
  std::int32_t level;
  std::int32_t finished;
  MINIGAME_010_CELL cells[kWolfCells];  // row by row
  std::int32_t wolvesLeft;
  std::int32_t padding0;
};
constexpr int kWolfGameDataBytes = 400;
static_assert(sizeof(MINIGAME_010_GAMEDATA) == kWolfGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_010_GAMEDATA, finished) == 4, "game data layout");
static_assert(offsetof(MINIGAME_010_GAMEDATA, cells) == 8, "game data layout");
static_assert(offsetof(MINIGAME_010_GAMEDATA, wolvesLeft) == 392, "game data layout");

struct MINIGAME_010 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level puts in the field.
struct MINIGAME_010_LEVEL {
  int sheep;
  int wolves;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_010_LEVEL& MINIGAME_010_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_010* MINIGAME_010_Get(int index);

// The twelve operations.
int MINIGAME_010_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_010_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_010_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_010_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_010_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_010_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_010_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_010_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_010_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_010_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_010_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, level x 0.4 + 2.0 s, from the level of the round's game data.
double* MINIGAME_010_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_010_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
