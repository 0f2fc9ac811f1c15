// GAMEID 42, swordman: a swordsman stands in the middle of the ground while twenty walkers
// come at him from the left and the right, most of them enemies, a few princesses. Two buttons
// swing his sword left or right; a swing cuts down the first walker in its reach. An enemy
// reaching him, or a princess cut down, loses the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kSwordmanWalkers = 20;

// Boxes on the board: the swordsman, the reach of a swing either way, and a walker's body
// from its x (every walker walks along y 113).
constexpr VemoRect kSwordmanBody = {110, 105, 20, 51};
constexpr VemoRect kSwordmanSwingLeft = {82, 105, 43, 51};
constexpr VemoRect kSwordmanSwingRight = {125, 105, 43, 51};
constexpr int kSwordmanWalkY = 113;
constexpr int kSwordmanEnemyBodyX = 9;
constexpr int kSwordmanEnemyBodyWidth = 40;
constexpr int kSwordmanEnemyBodyHeight = 43;
constexpr int kSwordmanPrincessWidth = 24;
constexpr int kSwordmanPrincessHeight = 45;

enum SwordmanState {
  SWORDMAN_READY = 0,
  SWORDMAN_SWINGING = 1,
  SWORDMAN_GRIEVING = 2,
  SWORDMAN_HIT = 3,
};

enum SwordmanFacing {
  SWORDMAN_FACING_LEFT = 0,
  SWORDMAN_FACING_RIGHT = 1,
};

enum SwordmanWalkerState {
  SWORDMAN_WALKER_WALKING = 0,
  SWORDMAN_WALKER_CUT = 1,
  SWORDMAN_WALKER_GONE = 2,
  SWORDMAN_WALKER_WELCOMED = 3,
};

enum SwordmanSide {
  SWORDMAN_FROM_RIGHT = 0,  // walks left
  SWORDMAN_FROM_LEFT = 1,   // walks right
};

enum SwordmanOutcome {
  SWORDMAN_OUTCOME_PLAYING = 0,
  SWORDMAN_OUTCOME_ENEMY_ARRIVED = 2,
  SWORDMAN_OUTCOME_PRINCESS_CUT = 3,
};

// A walker, 40 bytes.
struct MINIGAME_042_WALKER {
  std::int32_t state;     // SwordmanWalkerState
  std::int32_t princess;  // 0 an enemy, 1 a princess
  double startX;          // at play time 0
  double x;               // now
  std::int32_t side;      // SwordmanSide
  std::int32_t reserved;
  double stateTime;  // play time of the last change of state
};
static_assert(sizeof(MINIGAME_042_WALKER) == 40, "walker layout");
static_assert(offsetof(MINIGAME_042_WALKER, startX) == 8, "walker layout");
static_assert(offsetof(MINIGAME_042_WALKER, x) == 16, "walker layout");
static_assert(offsetof(MINIGAME_042_WALKER, side) == 24, "walker layout");
static_assert(offsetof(MINIGAME_042_WALKER, stateTime) == 32, "walker layout");

// The game data, 832 bytes; it carries the live state, so each player's copy plays on its own.
struct MINIGAME_042_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved;
  std::int32_t state;   // the swordsman's SwordmanState
  std::int32_t facing;  // SwordmanFacing
  double stateTime;     // play time of the swordsman's last change of state
  MINIGAME_042_WALKER walkers[kSwordmanWalkers];  // in order of arrival
  double speed;                                   // points per second
};
constexpr int kSwordmanGameDataBytes = 832;
static_assert(sizeof(MINIGAME_042_GAMEDATA) == kSwordmanGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_042_GAMEDATA, state) == 8, "game data layout");
static_assert(offsetof(MINIGAME_042_GAMEDATA, stateTime) == 16, "game data layout");
static_assert(offsetof(MINIGAME_042_GAMEDATA, walkers) == 24, "game data layout");
static_assert(offsetof(MINIGAME_042_GAMEDATA, speed) == 824, "game data layout");

struct MINIGAME_042 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t outcome;  // SwordmanOutcome
};

// What a level sends: the walking speed and the chance of a princess (a dice of 0 to 100 at
// or below it).
struct MINIGAME_042_LEVEL {
  int speed;             // points per second
  int princessAtOrBelow;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_042_LEVEL& MINIGAME_042_LEVEL_Get(int level);

// The princess strip's frames: 0 and 1 walking, 2 cut down, 3 and 4 welcomed.
constexpr int kSwordmanPrincessWelcomedFirstFrame = 3;
constexpr int kSwordmanPrincessLastFrame = 4;

// The frame a welcomed princess shows `since` seconds after her welcome, at most the strip's last.
int MINIGAME_042_WelcomedFrame(double since);

// The player's instance, or null.
MINIGAME_042* MINIGAME_042_Get(int index);

// The twelve operations.
int MINIGAME_042_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_042_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_042_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_042_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_042_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_042_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_042_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_042_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_042_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_042_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_042_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_042_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_042_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
