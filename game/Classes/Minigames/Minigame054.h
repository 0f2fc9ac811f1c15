// GAMEID 54, flyman: flies buzz around the board, bouncing off its edges and speeding up at
// every bounce; from level 2 on a fairy may fly among them. A tap swats every fly under the
// finger; swatting the last fly wins, swatting the fairy loses at once and ends the swatting.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kFlymanFlyerSlots = 20;

enum FlymanKind {
  FLYMAN_KIND_FAIRY = 0,
  FLYMAN_KIND_FLY = 1,
};

enum FlymanFlyerState {
  FLYMAN_FLYING = 0,
  FLYMAN_SWATTED = 1,
  FLYMAN_GONE = 2,
  FLYMAN_FAIRY_DOWN = 3,
};

// One flyer, 104 bytes.
struct MINIGAME_054_FLYER {
  std::int32_t kind;   // FlymanKind
  std::int32_t state;  // FlymanFlyerState
  MINIGAME_PHYSICS_OBJECT motion;
  double time;  // the animation's phase while flying, the swat's play time afterwards
};
static_assert(sizeof(MINIGAME_054_FLYER) == 104, "flyer layout");
static_assert(offsetof(MINIGAME_054_FLYER, motion) == 8, "flyer layout");
static_assert(offsetof(MINIGAME_054_FLYER, time) == 96, "flyer layout");

// The game data, 2096 bytes; it carries the live play state too.
struct MINIGAME_054_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved;
  MINIGAME_054_FLYER flyers[kFlymanFlyerSlots];  // the first `count` are used
  std::int32_t count;
  std::int32_t fliesLeft;
};
constexpr int kFlymanGameDataBytes = 2096;
static_assert(sizeof(MINIGAME_054_GAMEDATA) == kFlymanGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_054_GAMEDATA, flyers) == 8, "game data layout");
static_assert(offsetof(MINIGAME_054_GAMEDATA, count) == 2088, "game data layout");
static_assert(offsetof(MINIGAME_054_GAMEDATA, fliesLeft) == 2092, "game data layout");

struct MINIGAME_054 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t fairyHit;  // 1 once the fairy was swatted: taps are then ignored
};

// The box a tap must hit, from the flyer's position: a fly's whole 70 x 70 sprite, the fairy's
// middle 50 x 50.
struct MINIGAME_054_BOX {
  int offset;
  int size;
};
const MINIGAME_054_BOX& MINIGAME_054_BoxOf(int kind);

// What a level sets: the flyers on the board, whether a fairy may be among them, the factor
// on a fly's speed, the time limit.
struct MINIGAME_054_LEVEL {
  int flyers;
  bool fairy;
  double flySpeedFactor;
  double gameTime;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_054_LEVEL& MINIGAME_054_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_054* MINIGAME_054_Get(int index);

// The twelve operations.
int MINIGAME_054_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_054_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_054_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_054_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_054_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_054_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_054_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_054_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_054_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_054_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_054_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// level x 0.5 + 2.5 s, from the level of the round's game data.
double* MINIGAME_054_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_054_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
