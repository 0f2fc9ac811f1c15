// GAMEID 52, jigsaw: a picture cut into five horizontal strips is shown shuffled. A tap picks
// a strip up, a tap on another swaps the two; the round is won when every strip is back in
// its place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kJigsawRows = 5;
constexpr int kJigsawPictures = 4;
constexpr int kJigsawNoRow = -1;

enum JigsawState {
  JIGSAW_STATE_IDLE = 0,
  JIGSAW_STATE_SWAPPING = 1,
  JIGSAW_STATE_SOLVED = 2,
};

// One row of the picture area, 12 bytes.
struct MINIGAME_052_ROW {
  std::int32_t swapping;  // 0 or 1
  std::int32_t strip;     // the strip shown in the row, 0 to 4
  std::int32_t partner;   // the other row of the swap
};
static_assert(sizeof(MINIGAME_052_ROW) == 12, "row layout");

// The game data, 88 bytes; it carries the live play state too.
struct MINIGAME_052_GAMEDATA {
  std::int32_t level;    // 1 to 5
  std::int32_t picture;  // 0 to 3
  MINIGAME_052_ROW rows[kJigsawRows];  // top to bottom
  std::int32_t reserved0;
  double swapStart;  // play time
  std::uint8_t pickedUp;
  std::uint8_t reserved1[3];
  std::int32_t pickedRow;  // kJigsawNoRow for none
};
constexpr int kJigsawGameDataBytes = 88;
static_assert(sizeof(MINIGAME_052_GAMEDATA) == kJigsawGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_052_GAMEDATA, rows) == 8, "game data layout");
static_assert(offsetof(MINIGAME_052_GAMEDATA, swapStart) == 72, "game data layout");
static_assert(offsetof(MINIGAME_052_GAMEDATA, pickedUp) == 80, "game data layout");
static_assert(offsetof(MINIGAME_052_GAMEDATA, pickedRow) == 84, "game data layout");

struct MINIGAME_052 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t state;  // JigsawState
};

// Row k of the picture area is 220 x 52 at (10, 10 + 52 k).
constexpr int kJigsawAreaX = 10;
constexpr int kJigsawAreaY = 10;
constexpr int kJigsawRowWidth = 220;
constexpr int kJigsawRowHeight = 52;

// What a level sets: the time limit, 7.0 - 0.4 x level seconds.
struct MINIGAME_052_LEVEL {
  double gameTime;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_052_LEVEL& MINIGAME_052_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_052* MINIGAME_052_Get(int index);

// The twelve operations.
int MINIGAME_052_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_052_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_052_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_052_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_052_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_052_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_052_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_052_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_052_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_052_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_052_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// 7.0 - 0.4 x level s, from the level of the round's game data.
double* MINIGAME_052_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_052_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
