// GAMEID 9, guard: a guard in the middle of the board turns his shield a quarter turn at a
// time while archers at the four edges each shoot an arrow at him; an arrow that does not meet
// the shield brings him down.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kGuardArrowSlots = 5;  // level 5 shoots five
constexpr int kGuardDirections = 4;

// Directions, as the edge an arrow comes from.
enum GuardDirection {
  GUARD_FROM_RIGHT = 0,
  GUARD_FROM_BOTTOM = 1,
  GUARD_FROM_LEFT = 2,
  GUARD_FROM_TOP = 3,
};
enum GuardArrowState {
  GUARD_ARROW_WAITING = 0,
  GUARD_ARROW_FLYING = 1,
  GUARD_ARROW_BLOCKED = 2,
  GUARD_ARROW_HIT = 3,
  GUARD_ARROW_GONE = 4,
};

// The guard's facing f blocks the arrows from edge (f + 2) mod 4; he starts facing 1, the
// shield to the top. An arrow's 28-point box is tested against the 20-point box at the centre.
constexpr int kGuardStartFacing = 1;
constexpr int kGuardBlockingDifference = 2;
constexpr VemoRect kGuardCentreBox = {110, 120, 20, 20};
constexpr int kGuardArrowSize = 28;
// The two turning buttons: the left turns facing - 1, the right facing + 1.
constexpr int kGuardButtonLeft = 0;
constexpr int kGuardButtonRight = 1;
constexpr VemoRect kGuardButtons[2] = {{15, 170, 70, 70}, {156, 170, 70, 70}};

// One arrow slot, 56 bytes.
struct MINIGAME_009_ARROW {
  std::int32_t state;
  std::int32_t direction;  // the edge it comes from
  double time;             // play time of launch; once blocked, of the block
  double startX;
  double startY;
  double x;
  double y;
  double speed;  // points per second
};
static_assert(sizeof(MINIGAME_009_ARROW) == 56, "arrow layout");
static_assert(offsetof(MINIGAME_009_ARROW, time) == 8, "arrow layout");
static_assert(offsetof(MINIGAME_009_ARROW, speed) == 48, "arrow layout");

// An archer's appearance at one edge, 16 bytes.
struct MINIGAME_009_ARCHER {
  std::int32_t showing;
  std::int32_t padding0;
  double time;  // play time it appeared
};
static_assert(sizeof(MINIGAME_009_ARCHER) == 16, "archer layout");

// The game data, 384 bytes; it carries the play state, so each player's copy runs on its own.
struct MINIGAME_009_GAMEDATA {
  std::int32_t level;
  std::int32_t padding0;
  std::int32_t hit;     // the guard is down
  std::int32_t facing;  // 0 to 3
  double guardX;
  double guardY;
  std::int32_t arrowCount;
  std::int32_t padding1;
  MINIGAME_009_ARROW arrows[kGuardArrowSlots];
  MINIGAME_009_ARCHER archers[kGuardDirections];  // by direction
};
constexpr int kGuardGameDataBytes = 384;
static_assert(sizeof(MINIGAME_009_GAMEDATA) == kGuardGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_009_GAMEDATA, hit) == 8, "game data layout");
static_assert(offsetof(MINIGAME_009_GAMEDATA, facing) == 12, "game data layout");
static_assert(offsetof(MINIGAME_009_GAMEDATA, guardX) == 16, "game data layout");
static_assert(offsetof(MINIGAME_009_GAMEDATA, arrowCount) == 32, "game data layout");
static_assert(offsetof(MINIGAME_009_GAMEDATA, arrows) == 40, "game data layout");
static_assert(offsetof(MINIGAME_009_GAMEDATA, archers) == 320, "game data layout");

struct MINIGAME_009 {
  MINIGAME_INSTANCE_HEADER header;
  MINIGAME_009_ARROW* hitBy;  // the arrow that brought the guard down, in the game data; or null
};

// What a level shoots: the arrows, the range of the steps between launches (tenths of a
// second) and the arrows' speed (points per second).
struct MINIGAME_009_LEVEL {
  int arrows;
  int stepTenthsMin;
  int stepTenthsMax;
  int speed;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_009_LEVEL& MINIGAME_009_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_009* MINIGAME_009_Get(int index);

// The twelve operations.
int MINIGAME_009_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_009_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_009_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_009_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_009_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_009_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_009_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_009_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_009_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_009_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_009_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit: 4 s at every level.
double* MINIGAME_009_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_009_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
