// GAMEID 33, sign: an equation with its operator missing, "A ? B = C"; the player taps one of
// four operator buttons, once. A right operator wins, a wrong one ends the round for the player.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum SignOperator {
  SIGN_OPERATOR_PLUS = 0,
  SIGN_OPERATOR_MINUS = 1,
  SIGN_OPERATOR_TIMES = 2,
  SIGN_OPERATOR_DIVIDED = 3,
};
constexpr int kSignOperators = 4;  // button n answers operator n (kMinigameAnswerButtons4)

enum SignAnswer {
  SIGN_ANSWER_NONE = 0,
  SIGN_ANSWER_RIGHT = 1,
  SIGN_ANSWER_WRONG = 2,
};

// The game data, 20 bytes.
struct MINIGAME_033_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t op;     // SignOperator, the one the equation was made with
  std::int32_t left;   // A
  std::int32_t right;  // B
  std::int32_t result; // C
};
constexpr int kSignGameDataBytes = 20;
static_assert(sizeof(MINIGAME_033_GAMEDATA) == kSignGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_033_GAMEDATA, op) == 4, "game data layout");
static_assert(offsetof(MINIGAME_033_GAMEDATA, left) == 8, "game data layout");
static_assert(offsetof(MINIGAME_033_GAMEDATA, right) == 12, "game data layout");
static_assert(offsetof(MINIGAME_033_GAMEDATA, result) == 16, "game data layout");

struct MINIGAME_033 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t answer;  // SignAnswer
  std::int32_t chosen;  // the button pressed, 0 to 3
};

// The largest left and right numbers of a level; a number is drawn from max / 10 + 1 to max.
struct MINIGAME_033_LEVEL {
  int maxLeft;
  int maxRight;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_033_LEVEL& MINIGAME_033_LEVEL_Get(int level);

// Whether the operator turns A and B into C. A division is right only when it is exact.
bool MINIGAME_033_OperatorFits(int op, int left, int right, int result);

// The player's instance, or null.
MINIGAME_033* MINIGAME_033_Get(int index);

// The twelve operations.
int MINIGAME_033_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_033_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_033_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_033_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_033_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_033_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_033_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_033_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_033_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_033_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_033_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 3 s at every level.
double* MINIGAME_033_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_033_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);

// A non-negative number right-aligned in a field of `width` digit cells from (x, y) on the board.
void MINIGAME_033_DrawNumber(const MINIGAME_PLAYERINFO* player, double x, double y, int number, int width);
