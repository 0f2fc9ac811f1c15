// GAMEID 35, ladder: a ladder lottery of three lines joined by a few rungs, a treasure and two
// skulls above them. The player picks a line with one of three buttons; the climber goes up it,
// crossing every rung it meets, and wins if it comes out under the treasure.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kLadderLines = 3;
constexpr int kLadderRungSlots = 10;
constexpr int kLadderRungsOverLevel = 2;  // a level of L has L + 2 rungs
constexpr double kLadderFirstLineX = 42.0;
constexpr double kLadderLineSpacing = 77.0;
constexpr double kLadderBottom = 178.0;  // where the climber starts
constexpr double kLadderTop = 59.0;      // where it arrives
constexpr double kLadderSpeed = 300.0;   // points per second, climbing and crossing
// The three buttons, 72 x 54, under the lines; button k picks line k.
constexpr VemoRect kLadderButtons[kLadderLines] = {{7, 181, 72, 54}, {84, 181, 72, 54}, {161, 181, 72, 54}};

enum LadderState {
  LADDER_STATE_CHOOSING = 0,
  LADDER_STATE_CLIMBING = 1,
  LADDER_STATE_TREASURE = 2,
  LADDER_STATE_SKULL = 3,
};

// A rung at height y; gap 0 joins lines 0 and 1, gap 1 joins lines 1 and 2.
struct MINIGAME_035_RUNG {
  std::int32_t y;
  std::int32_t gap;
};

// The game data, 100 bytes.
struct MINIGAME_035_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t rungCount;
  MINIGAME_035_RUNG rungs[kLadderRungSlots];  // the first rungCount, lowest (largest y) first
  std::int32_t prizes[kLadderLines];          // 1 treasure, 0 skull
};
constexpr int kLadderGameDataBytes = 100;
static_assert(sizeof(MINIGAME_035_GAMEDATA) == kLadderGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_035_GAMEDATA, rungs) == 8, "game data layout");
static_assert(offsetof(MINIGAME_035_GAMEDATA, prizes) == 88, "game data layout");

struct MINIGAME_035 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t state;     // LadderState
  std::int32_t nextRung;  // the first rung not yet passed
  MINIGAME_PHYSICS_OBJECT climber;
  std::int32_t line;  // 0 to 2
};

// The x of line k.
constexpr double MINIGAME_035_LineX(int line) { return kLadderFirstLineX + kLadderLineSpacing * line; }
// The line a climber starting on `line` arrives at, crossing every rung it meets.
int MINIGAME_035_ArrivalLine(const MINIGAME_035_GAMEDATA* data, int line);

// The player's instance, or null.
MINIGAME_035* MINIGAME_035_Get(int index);

// The twelve operations.
int MINIGAME_035_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_035_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_035_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_035_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_035_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_035_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_035_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_035_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_035_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_035_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_035_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// Level x 0.8 + 2.0 s (2.8 s to 6.0 s), from the level of the round's game data.
double* MINIGAME_035_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_035_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
