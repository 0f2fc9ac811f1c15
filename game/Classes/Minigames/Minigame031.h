// GAMEID 31, bubble wrap: a sheet of 14 bubbles, some burst, some whole, some holding a tack.
// Popping the last whole bubble wins the round; touching a tack loses it at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kBubbleCount = 14;
constexpr int kBubbleSize = 43;  // each bubble's touch box is 43 x 43 points

enum BubbleState {
  BUBBLE_BURST = 0,
  BUBBLE_WHOLE = 1,
  BUBBLE_TACK = 2,
};

// The sheet's touch boxes in board points: four staggered rows of 4, 3, 4 and 3 bubbles.
constexpr VemoRect kBubbleBoxes[kBubbleCount] = {
    {14, 44, kBubbleSize, kBubbleSize},  {71, 44, kBubbleSize, kBubbleSize},  {128, 44, kBubbleSize, kBubbleSize},
    {185, 44, kBubbleSize, kBubbleSize}, {41, 94, kBubbleSize, kBubbleSize},  {98, 94, kBubbleSize, kBubbleSize},
    {155, 94, kBubbleSize, kBubbleSize}, {14, 144, kBubbleSize, kBubbleSize}, {71, 144, kBubbleSize, kBubbleSize},
    {128, 144, kBubbleSize, kBubbleSize}, {185, 144, kBubbleSize, kBubbleSize}, {41, 194, kBubbleSize, kBubbleSize},
    {98, 194, kBubbleSize, kBubbleSize}, {155, 194, kBubbleSize, kBubbleSize},
};

// The game data, 64 bytes; it carries the sheet's live state too.
struct MINIGAME_031_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t left;   // whole bubbles still to pop
  std::int32_t states[kBubbleCount];  // BubbleState, in bubble order
};
constexpr int kBubbleGameDataBytes = 64;
static_assert(sizeof(MINIGAME_031_GAMEDATA) == kBubbleGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_031_GAMEDATA, left) == 4, "game data layout");
static_assert(offsetof(MINIGAME_031_GAMEDATA, states) == 8, "game data layout");

struct MINIGAME_031 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t failed;  // 1 once a tack was touched
  VemoRect boxes[kBubbleCount];
  std::int32_t lastTouched;  // the bubble touched last, -1 before any
};

// What a level marks on the sheet: `low` or one more bubbles, each after the first a tack when a
// dice is at most `tackChance`.
struct MINIGAME_031_LEVEL {
  int low;
  int tackChance;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_031_LEVEL& MINIGAME_031_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_031* MINIGAME_031_Get(int index);

// The twelve operations.
int MINIGAME_031_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_031_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_031_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_031_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_031_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_031_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_031_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_031_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_031_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_031_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_031_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// 3.5 - (5 - level) x 0.2 s: 2.7 s on level 1 to 3.5 s on level 5.
double* MINIGAME_031_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare.
void MINIGAME_031_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
