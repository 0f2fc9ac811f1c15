// GAMEID 50, same card: a 4 x 4 grid of face-up cards, some pictures twice and the others once;
// the player taps the two cards of each pair to clear them, and wins with the last pair.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kSameCardGridSide = 4;
constexpr int kSameCardCells = kSameCardGridSide * kSameCardGridSide;
constexpr int kSameCardPictures = 15;  // pictures 1 to 15; 0 is an empty cell
constexpr int kSameCardNoCell = -1;    // the selected cell while nothing is selected

enum SameCardCellState {
  SAMECARD_CELL_LYING = 0,
  SAMECARD_CELL_SELECTED = 1,
  SAMECARD_CELL_CLEARED = 2,  // vanishing, then empty
};

// One cell of the grid, 16 bytes.
struct MINIGAME_050_CELL {
  std::int32_t state;
  std::int32_t picture;  // 0 empty, 1 to 15
  double time;           // play time of the last change of state
};
static_assert(sizeof(MINIGAME_050_CELL) == 16, "cell layout");
static_assert(offsetof(MINIGAME_050_CELL, time) == 8, "cell layout");

// The game data, 280 bytes. It carries the grid's play state too, so each player's copy
// evolves on its own once the round plays.
struct MINIGAME_050_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  MINIGAME_050_CELL cells[kSameCardCells];  // row-major
  std::uint8_t selecting;                   // a card is selected
  std::uint8_t reserved1[3];
  std::int32_t selected;   // index of the selected cell, kSameCardNoCell while none
  std::int32_t pairsLeft;  // pairs still to clear
  std::int32_t reserved2;
};
constexpr int kSameCardGameDataBytes = 280;
static_assert(sizeof(MINIGAME_050_GAMEDATA) == kSameCardGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_050_GAMEDATA, cells) == 8, "game data layout");
static_assert(offsetof(MINIGAME_050_GAMEDATA, selecting) == 264, "game data layout");
static_assert(offsetof(MINIGAME_050_GAMEDATA, selected) == 268, "game data layout");
static_assert(offsetof(MINIGAME_050_GAMEDATA, pairsLeft) == 272, "game data layout");

struct MINIGAME_050 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level puts on the grid: its cards, of which pairs (the rest are single cards).
struct MINIGAME_050_LEVEL {
  int cards;
  int pairs;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_050_LEVEL& MINIGAME_050_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_050* MINIGAME_050_Get(int index);

// The twelve operations.
int MINIGAME_050_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_050_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_050_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_050_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_050_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_050_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_050_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_050_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_050_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_050_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_050_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, level x 1.1 + 2.0 s, from the level of the round's game data.
double* MINIGAME_050_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_050_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
