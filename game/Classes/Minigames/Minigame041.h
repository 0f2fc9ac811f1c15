// GAMEID 41, shape: a shape at the top of the board and four buttons below it, each with a
// shape turned by some quarter turns. One of them is the top shape turned differently; the
// player has one choice to find it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kShapeShapes = 10;  // shapes 0 to 9
constexpr int kShapeTurns = 4;    // quarter turns 0 to 3
constexpr int kShapeButtons = 4;

// The four answer buttons, 105 x 70, two rows of two.
constexpr VemoRect kShapeButtonRects[kShapeButtons] = {
    {11, 92, 105, 70}, {124, 92, 105, 70}, {11, 165, 105, 70}, {124, 165, 105, 70}};

enum ShapeAnswer {
  SHAPE_ANSWER_NONE = 0,
  SHAPE_ANSWER_RIGHT = 1,
  SHAPE_ANSWER_WRONG = 2,
};

struct MINIGAME_041_CHOICE {
  std::int32_t shape;  // 0 to 9
  std::int32_t turn;   // 0 to 3
};

// The game data, 44 bytes.
struct MINIGAME_041_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t targetShape;
  std::int32_t targetTurn;
  MINIGAME_041_CHOICE buttons[kShapeButtons];
};
constexpr int kShapeGameDataBytes = 44;
static_assert(sizeof(MINIGAME_041_GAMEDATA) == kShapeGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_041_GAMEDATA, targetTurn) == 8, "game data layout");
static_assert(offsetof(MINIGAME_041_GAMEDATA, buttons) == 12, "game data layout");

struct MINIGAME_041 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t answer;  // ShapeAnswer
  std::int32_t chosen;  // the button, 0 to 3, once answered
};

// What a level allows: the time limit.
struct MINIGAME_041_LEVEL {
  double seconds;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_041_LEVEL& MINIGAME_041_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_041* MINIGAME_041_Get(int index);

// The twelve operations.
int MINIGAME_041_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_041_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_041_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_041_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_041_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_041_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_041_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_041_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_041_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_041_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_041_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// 4.0 - level x 0.5 s, from the level of the round's game data.
double* MINIGAME_041_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare.
void MINIGAME_041_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
