// GAMEID 4, calc: an arithmetic problem (operand A, an operator, operand B) over four answer
// buttons in a 2 x 2 grid; the first button tapped is the answer, and the right one wins.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum CalcOperation {
  CALC_ADD = 0,
  CALC_SUBTRACT = 1,
  CALC_MULTIPLY = 2,
  CALC_DIVIDE = 3,
};

constexpr int kCalcButtons = 4;  // 0 top left, 1 top right, 2 bottom left, 3 bottom right
constexpr int kCalcLargestValue = 9999;  // a button shows four digits

// One answer button of the game data, 8 bytes.
struct MINIGAME_004_BUTTON {
  std::int32_t value;
  std::uint8_t correct;
  std::uint8_t reserved[3];
};
static_assert(sizeof(MINIGAME_004_BUTTON) == 8, "button layout");

// The game data, 48 bytes: the problem and its buttons.
struct MINIGAME_004_GAMEDATA {
  std::int32_t level;
  std::int32_t operation;
  std::int32_t a;
  std::int32_t b;
  MINIGAME_004_BUTTON buttons[kCalcButtons];
};
constexpr int kCalcGameDataBytes = 48;
static_assert(sizeof(MINIGAME_004_GAMEDATA) == kCalcGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_004_GAMEDATA, operation) == 4, "game data layout");
static_assert(offsetof(MINIGAME_004_GAMEDATA, a) == 8, "game data layout");
static_assert(offsetof(MINIGAME_004_GAMEDATA, b) == 12, "game data layout");
static_assert(offsetof(MINIGAME_004_GAMEDATA, buttons) == 16, "game data layout");

struct MINIGAME_004 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t answered;
  std::int32_t chosen;  // the button tapped, 0 to 3
};

// An operand: factor x a draw from low to high (a single value is taken without drawing).
struct MINIGAME_004_OPERAND {
  int factor;
  int low;
  int high;
};
// What a level sets: the operations it draws from, the operands of each operation, and how far
// a wrong answer may lie from the right one.
struct MINIGAME_004_LEVEL {
  int operationLow;
  int operationHigh;
  MINIGAME_004_OPERAND operands[4][2];  // by operation: A, then B
  int spread;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_004_LEVEL& MINIGAME_004_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_004* MINIGAME_004_Get(int index);

// The twelve operations.
int MINIGAME_004_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_004_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_004_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_004_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_004_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_004_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_004_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_004_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_004_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_004_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_004_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 0.5 x level + 2.0 s, from the level of the round's game data.
double* MINIGAME_004_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: the game keeps no time.
void MINIGAME_004_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
// Draws a whole number at a board point, right-aligned in a field of `width` 20-point cells.
void MINIGAME_004_DrawNumber(MINIGAME_PLAYERINFO* player, double x, double y, int value, int width);
