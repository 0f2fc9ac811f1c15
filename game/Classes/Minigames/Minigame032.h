// GAMEID 32, trash can: a pointer swings above a ball of waste paper; a tap throws the ball
// along it up the board, pushed sideways by the wind, towards the open can at the top. A mole
// may pop out of the can now and then and knock an arriving ball away. The player throws again
// after every miss; the ball in the can wins the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

enum TrashBallState {
  TRASH_BALL_AIMING = 0,
  TRASH_BALL_FLYING = 1,
  TRASH_BALL_IN_CAN = 2,
  TRASH_BALL_KNOCKED = 3,  // by the mole
};

// Board geometry the bots and tests share.
constexpr double kTrashBallX = 106.0;  // the ball waits here, 28 x 28
constexpr double kTrashBallY = 209.0;
constexpr int kTrashBallSize = 28;
constexpr double kTrashPointerX = 120.0;  // the pointer swings from the ball's centre
constexpr double kTrashTipLeftmost = 90.0;
constexpr double kTrashTipRightmost = 150.0;
constexpr double kTrashPointerLength = 40.0;
constexpr double kTrashThrowFactor = 6.0;  // the throw's speed is 6 x the pointer's reach
constexpr double kTrashRiseSlowing = 0.9;  // it slows by 0.9 x the pointer's height
constexpr double kTrashWindPush = 15.0;    // sideways, per unit of wind
constexpr VemoRect kTrashCanBox = {88, 10, 43, 18};
constexpr double kTrashFarLeft = -100.0;  // a ball beyond these x is off the board
constexpr double kTrashFarRight = 340.0;

// The game data, 216 bytes; it carries the live motions too.
struct MINIGAME_032_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  double wind;  // a whole number from -5 to 5; negative blows left
  MINIGAME_PHYSICS_OBJECT tip;   // the pointer's tip, along x between 90 and 150
  MINIGAME_PHYSICS_OBJECT ball;
  std::uint8_t molePresent;
  std::uint8_t reserved1[7];
  double molePeriod;  // seconds between the mole's appearances
  double moleShow;    // seconds it stays out each time
};
constexpr int kTrashGameDataBytes = 216;
static_assert(sizeof(MINIGAME_032_GAMEDATA) == kTrashGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_032_GAMEDATA, wind) == 8, "game data layout");
static_assert(offsetof(MINIGAME_032_GAMEDATA, tip) == 16, "game data layout");
static_assert(offsetof(MINIGAME_032_GAMEDATA, ball) == 104, "game data layout");
static_assert(offsetof(MINIGAME_032_GAMEDATA, molePresent) == 192, "game data layout");
static_assert(offsetof(MINIGAME_032_GAMEDATA, molePeriod) == 200, "game data layout");
static_assert(offsetof(MINIGAME_032_GAMEDATA, moleShow) == 208, "game data layout");

struct MINIGAME_032 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t ballState;  // TrashBallState
  double knockTime;        // play time of the mole's knock
};

// What a level sets: the pointer's swing speed and the mole's chance.
struct MINIGAME_032_LEVEL {
  double swingSpeed;  // points per second
  int moleChance;     // the mole is there when a dice is at most this
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_032_LEVEL& MINIGAME_032_LEVEL_Get(int level);

// Whether the mole is out of the can at play time t.
bool MINIGAME_032_MoleOut(const MINIGAME_032_GAMEDATA* data, double t);

// The player's instance, or null.
MINIGAME_032* MINIGAME_032_Get(int index);

// The twelve operations.
int MINIGAME_032_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_032_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_032_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_032_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_032_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_032_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_032_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_032_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_032_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_032_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_032_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_032_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_032_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
