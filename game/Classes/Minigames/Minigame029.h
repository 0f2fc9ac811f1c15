// GAMEID 29, witch: the player's flyer crosses the top of the board carrying a stone; one tap
// drops it. Hitting the enemy walking on the ground wins the round; hitting the witch who may
// walk there too loses it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

enum WitchStoneState {
  WITCH_STONE_CARRIED = 0,
  WITCH_STONE_FALLING = 1,
  WITCH_STONE_MISSED = 2,   // lying on the ground
  WITCH_STONE_BOUNCED = 3,  // off the witch
  WITCH_STONE_HIT = 4,      // the enemy
};

enum WitchWalkerKind {
  WITCH_KIND_ENEMY = 0,
  WITCH_KIND_WITCH = 1,
};

// Board geometry the bots and tests share.
constexpr double kWitchWalkerLeftmost = 0.0;  // walkers walk between these x
constexpr double kWitchWalkerRightmost = 180.0;
constexpr double kWitchEnemyY = 162.0;
constexpr double kWitchWitchY = 159.0;
constexpr double kWitchStoneDropSpeed = 650.0;  // points per second, straight down
constexpr double kWitchStoneGround = 182.0;
// The stone's box from its position, and each walker's.
constexpr int kWitchStoneBoxX = 2;
constexpr int kWitchStoneBoxY = 12;
constexpr int kWitchStoneBoxWidth = 35;
constexpr int kWitchStoneBoxHeight = 21;
constexpr int kWitchEnemyBoxX = 12;
constexpr int kWitchEnemyBoxSize = 34;
constexpr int kWitchWitchBoxX = 7;
constexpr int kWitchWitchBoxWidth = 25;
constexpr int kWitchWitchBoxHeight = 32;

// Someone walking on the ground, 112 bytes.
struct MINIGAME_029_WALKER {
  std::uint8_t present;  // 0 or 1
  std::uint8_t reserved0[3];
  std::int32_t kind;  // WitchWalkerKind
  MINIGAME_PHYSICS_OBJECT motion;
  std::uint8_t reserved1[8];
  std::int32_t frame;  // walking animation, 0 to 3
  std::int32_t reserved2;
};
static_assert(sizeof(MINIGAME_029_WALKER) == 112, "walker layout");
static_assert(offsetof(MINIGAME_029_WALKER, kind) == 4, "walker layout");
static_assert(offsetof(MINIGAME_029_WALKER, motion) == 8, "walker layout");
static_assert(offsetof(MINIGAME_029_WALKER, frame) == 104, "walker layout");

// The game data, 408 bytes; it carries the live motions too.
struct MINIGAME_029_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved;
  MINIGAME_029_WALKER enemy;
  MINIGAME_029_WALKER witch;
  MINIGAME_PHYSICS_OBJECT flyer;
  MINIGAME_PHYSICS_OBJECT stone;
};
constexpr int kWitchGameDataBytes = 408;
static_assert(sizeof(MINIGAME_029_GAMEDATA) == kWitchGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_029_GAMEDATA, enemy) == 8, "game data layout");
static_assert(offsetof(MINIGAME_029_GAMEDATA, witch) == 120, "game data layout");
static_assert(offsetof(MINIGAME_029_GAMEDATA, flyer) == 232, "game data layout");
static_assert(offsetof(MINIGAME_029_GAMEDATA, stone) == 320, "game data layout");

struct MINIGAME_029 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t stoneState;  // WitchStoneState
};

// What a level sets: the speeds of the flight, the enemy and the witch, and the witch's chance.
struct MINIGAME_029_LEVEL {
  double flightSpeed;  // points per second
  double enemySpeed;
  double witchSpeed;
  int witchChance;  // the witch walks when a dice of 0 to 100 is at most this
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_029_LEVEL& MINIGAME_029_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_029* MINIGAME_029_Get(int index);

// The twelve operations.
int MINIGAME_029_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_029_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_029_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_029_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_029_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_029_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_029_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_029_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_029_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_029_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_029_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 4 s at every level.
double* MINIGAME_029_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_029_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
