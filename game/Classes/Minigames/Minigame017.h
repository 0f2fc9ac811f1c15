// GAMEID 17, dice: three dice roll at the top of the board and a number appears below them; the
// player answers with one button whether it is the dice's sum ("right") or not ("wrong").
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum DicePhase {
  DICE_ROLLING = 0,
  DICE_WAITING = 1,  // for the answer
  DICE_CORRECT = 2,
  DICE_WRONG = 3,
};

constexpr int kDiceCount = 3;

enum DiceButton {
  DICE_BUTTON_RIGHT = 0,  // the number is the sum
  DICE_BUTTON_WRONG = 1,  // it is not
};  // kMinigameAnswerButtons2

// The game data, 56 bytes; it carries the live play state too.
struct MINIGAME_017_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t phase;  // DicePhase
  std::int32_t dice[kDiceCount];         // 1 to 6
  std::int32_t rollOffsets[kDiceCount];  // 0 to 5: where each die's rolling frames start
  std::int32_t sum;
  std::int32_t number;  // the number shown
  std::uint8_t reserved[8];
  double rollTime;  // seconds of rolling
};
constexpr int kDiceGameDataBytes = 56;
static_assert(sizeof(MINIGAME_017_GAMEDATA) == kDiceGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_017_GAMEDATA, dice) == 8, "game data layout");
static_assert(offsetof(MINIGAME_017_GAMEDATA, rollOffsets) == 20, "game data layout");
static_assert(offsetof(MINIGAME_017_GAMEDATA, sum) == 32, "game data layout");
static_assert(offsetof(MINIGAME_017_GAMEDATA, number) == 36, "game data layout");
static_assert(offsetof(MINIGAME_017_GAMEDATA, rollTime) == 48, "game data layout");

struct MINIGAME_017 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t rollingSoundPlayed;
};

// How long a level rolls the dice.
struct MINIGAME_017_LEVEL {
  double rollTime;  // seconds
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_017_LEVEL& MINIGAME_017_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_017* MINIGAME_017_Get(int index);

// The twelve operations.
int MINIGAME_017_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_017_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_017_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_017_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_017_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_017_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_017_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_017_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_017_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_017_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_017_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_017_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_017_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
// Draws value's decimal digits right-aligned in a field `width` digits wide from board point
// (x, y), one 22 x 28 cell of the digit sheet each.
void MINIGAME_017_DrawNumber(const MINIGAME_PLAYERINFO* player, double x, double y, int value, int width);
