// GAMEID 43, sandbag: a boxer stands on the right while a hand at the left edge throws things
// at him in arcs, mostly apples and now and then a spiked morning star. A tap punches: every
// apple must be punched before it lands, and a punched morning star knocks him out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kSandbagThrows = 20;
constexpr int kSandbagThingSlots = 10;

// The fist's reach while punching, and a thing's box from its position.
constexpr VemoRect kSandbagFist = {112, 105, 30, 30};
constexpr int kSandbagThingBoxY = -10;
constexpr int kSandbagThingBoxWidth = 25;
constexpr int kSandbagThingBoxHeight = 45;
// Things are thrown from here and land on the ground at y 180.
constexpr double kSandbagThrowX = 5.0;
constexpr double kSandbagThrowY = 123.0;
constexpr double kSandbagGroundY = 180.0;

enum SandbagKind {
  SANDBAG_APPLE = 0,
  SANDBAG_MORNING_STAR = 1,
};

enum SandbagThingState {
  SANDBAG_THING_FREE = 0,
  SANDBAG_THING_FLYING = 1,
  SANDBAG_THING_PUNCHED_APPLE = 2,
  SANDBAG_THING_PUNCHED_STAR = 3,
  SANDBAG_THING_BOUNCING = 4,
};

enum SandbagBoxerState {
  SANDBAG_BOXER_READY = 0,
  SANDBAG_BOXER_PUNCHING = 1,
  SANDBAG_BOXER_HURT = 2,
  SANDBAG_BOXER_KNOCKED_OUT = 3,
};

// One throw of the schedule, 16 bytes.
struct MINIGAME_043_THROW {
  std::int32_t kind;  // SandbagKind
  std::int32_t reserved;
  double time;  // play time, ascending
};
static_assert(sizeof(MINIGAME_043_THROW) == 16, "throw layout");

// A thing in the air, 104 bytes.
struct MINIGAME_043_THING {
  std::int32_t state;  // SandbagThingState
  std::int32_t throwIndex;
  MINIGAME_PHYSICS_OBJECT motion;
  double stateTime;  // play time
};
static_assert(sizeof(MINIGAME_043_THING) == 104, "thing layout");
static_assert(offsetof(MINIGAME_043_THING, motion) == 8, "thing layout");
static_assert(offsetof(MINIGAME_043_THING, stateTime) == 96, "thing layout");

// The game data, 1416 bytes: the schedule and the whole play state.
struct MINIGAME_043_GAMEDATA {
  std::int32_t level;      // 1 to 5
  std::int32_t nextThrow;  // 0 to 20
  MINIGAME_043_THROW throws[kSandbagThrows];
  MINIGAME_043_THING things[kSandbagThingSlots];
  std::int32_t handThrowing;  // 0/1
  std::int32_t reserved0;
  double throwStart;         // play time
  std::int32_t throwMaking;  // index into the throws
  std::int32_t handFrame;
  std::uint8_t reserved1[8];
  std::int32_t boxerState;  // SandbagBoxerState
  std::int32_t reserved2;
  double boxerTime;  // play time of the boxer's last change of state
};
constexpr int kSandbagGameDataBytes = 1416;
static_assert(sizeof(MINIGAME_043_GAMEDATA) == kSandbagGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_043_GAMEDATA, throws) == 8, "game data layout");
static_assert(offsetof(MINIGAME_043_GAMEDATA, things) == 328, "game data layout");
static_assert(offsetof(MINIGAME_043_GAMEDATA, handThrowing) == 1368, "game data layout");
static_assert(offsetof(MINIGAME_043_GAMEDATA, throwStart) == 1376, "game data layout");
static_assert(offsetof(MINIGAME_043_GAMEDATA, throwMaking) == 1384, "game data layout");
static_assert(offsetof(MINIGAME_043_GAMEDATA, handFrame) == 1388, "game data layout");
static_assert(offsetof(MINIGAME_043_GAMEDATA, boxerState) == 1400, "game data layout");
static_assert(offsetof(MINIGAME_043_GAMEDATA, boxerTime) == 1408, "game data layout");

struct MINIGAME_043 {
  MINIGAME_INSTANCE_HEADER header;
};

// A level's throws: horizontal speed 70 x a, vertical speed -200 x b, downward acceleration
// 100 x c, and the chance of a morning star (a dice of 0 to 100 at or below it).
struct MINIGAME_043_LEVEL {
  double a;
  double b;
  double c;
  int starAtOrBelow;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_043_LEVEL& MINIGAME_043_LEVEL_Get(int level);
// The speeds and the acceleration a throw of the level starts with.
double MINIGAME_043_ThrowSpeedX(int level);
double MINIGAME_043_ThrowSpeedY(int level);
double MINIGAME_043_ThrowGravity(int level);

// The player's instance, or null.
MINIGAME_043* MINIGAME_043_Get(int index);

// The twelve operations.
int MINIGAME_043_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_043_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_043_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_043_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_043_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_043_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_043_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_043_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_043_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_043_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_043_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_043_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_043_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
