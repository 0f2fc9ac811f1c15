// GAMEID 27, golf: a power marker slides up and down the left edge of the green; one tap putts
// the ball straight up from the tee, and it stops level with where the marker stood. Stopping
// over the hole sinks it and wins the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

enum GolfState {
  GOLF_STATE_AIMING = 0,
  GOLF_STATE_ROLLING = 1,
  GOLF_STATE_HOLED = 2,
};

// Board geometry the bots and tests share.
constexpr double kGolfMarkerX = 9.0;
constexpr double kGolfMarkerTop = 13.0;     // the marker bounces between these two heights
constexpr double kGolfMarkerBottom = 213.0;
constexpr double kGolfTeeX = 110.0;
constexpr double kGolfTeeY = 227.0;
constexpr int kGolfHoleTopLowest = 20;      // hole y is drawn from 20 to 190
constexpr int kGolfHoleTopHighest = 190;
// The putt: the ball leaves at k = 213 - m + 10 points per second upwards (m the marker's
// height) and slows at k / 6 points per second squared.
constexpr double kGolfPuttExtraSpeed = 10.0;
constexpr double kGolfPuttSlowingDivisor = 6.0;
constexpr int kGolfBallWidth = 22;
constexpr int kGolfBallHeight = 21;
// The ball is over the hole while its 21-point height overlaps the band from hole y + 5 to
// hole y + 25 of the hole picture.
constexpr int kGolfHoleBandTop = 5;
constexpr int kGolfHoleBandBottom = 25;

// The game data, 200 bytes; it carries the live putt too.
struct MINIGAME_027_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t state;  // GolfState
  double dropTime;     // play time the ball dropped into the hole, 0 until then
  std::int32_t holeY;  // top of the hole picture
  std::int32_t reserved;
  MINIGAME_PHYSICS_OBJECT marker;
  MINIGAME_PHYSICS_OBJECT ball;
};
constexpr int kGolfGameDataBytes = 200;
static_assert(sizeof(MINIGAME_027_GAMEDATA) == kGolfGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_027_GAMEDATA, state) == 4, "game data layout");
static_assert(offsetof(MINIGAME_027_GAMEDATA, dropTime) == 8, "game data layout");
static_assert(offsetof(MINIGAME_027_GAMEDATA, holeY) == 16, "game data layout");
static_assert(offsetof(MINIGAME_027_GAMEDATA, marker) == 24, "game data layout");
static_assert(offsetof(MINIGAME_027_GAMEDATA, ball) == 112, "game data layout");

struct MINIGAME_027 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level sets: how fast the marker slides.
struct MINIGAME_027_LEVEL {
  double markerSpeed;  // points per second
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_027_LEVEL& MINIGAME_027_LEVEL_Get(int level);

// Whether a ball whose top is at y lies over the hole.
bool MINIGAME_027_OverHole(const MINIGAME_027_GAMEDATA* data, double ballY);

// The player's instance, or null.
MINIGAME_027* MINIGAME_027_Get(int index);

// The twelve operations.
int MINIGAME_027_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_027_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_027_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_027_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_027_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_027_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_027_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_027_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_027_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_027_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_027_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 4 s at every level.
double* MINIGAME_027_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_027_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
