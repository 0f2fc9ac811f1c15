// GAMEID 21, sniper: a scope sweeps to and fro over a row of enemies and hostages; each tap fires
// at the crosshair. Shooting every enemy wins; shooting a hostage loses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kSniperFigureSlots = 10;

// The row, in board points: figures are 20 x 28 boxes at y 136, x from 0 to 220. The scope's
// x runs from -240 to 0 and its crosshair stands 240 points right of it.
constexpr int kSniperFigureWidth = 20;
constexpr int kSniperFigureHeight = 28;
constexpr int kSniperFigureY = 136;
constexpr int kSniperFigureLeftmost = 0;
constexpr int kSniperFigureRightmost = 220;
constexpr double kSniperScopeLeftmost = -240.0;
constexpr double kSniperScopeRightmost = 0.0;
constexpr double kSniperCrosshairOffset = 240.0;

enum SniperFigureState {
  SNIPER_FIGURE_STANDING = 0,
  SNIPER_FIGURE_SHOT = 1,
  SNIPER_FIGURE_GONE = 2,
};

enum SniperFigureKind {
  SNIPER_KIND_ENEMY = 0,
  SNIPER_KIND_HOSTAGE = 1,
};

enum SniperFinished {
  SNIPER_PLAYING = 0,
  SNIPER_HOSTAGE_SHOT = 2,
};

// One figure of the row, 24 bytes.
struct MINIGAME_021_FIGURE {
  std::int32_t state;  // SniperFigureState
  std::int32_t kind;   // SniperFigureKind
  double x;
  double shotTime;  // play time
};
static_assert(sizeof(MINIGAME_021_FIGURE) == 24, "figure layout");
static_assert(offsetof(MINIGAME_021_FIGURE, x) == 8, "figure layout");
static_assert(offsetof(MINIGAME_021_FIGURE, shotTime) == 16, "figure layout");

// The game data, 368 bytes; it carries the sweep and the row's play state, so each player's copy
// plays on its own.
struct MINIGAME_021_GAMEDATA {
  std::int32_t level;     // 1 to 5
  std::int32_t finished;  // SniperFinished
  std::uint8_t paused;    // the scope rests after a shot
  std::uint8_t reserved0[7];
  double shotTime;  // play time of the last shot
  MINIGAME_PHYSICS_OBJECT scope;
  MINIGAME_021_FIGURE figures[kSniperFigureSlots];
  std::int32_t figureCount;
  std::int32_t enemiesStanding;
  std::int32_t hostages;
  std::int32_t reserved1;
};
constexpr int kSniperGameDataBytes = 368;
static_assert(sizeof(MINIGAME_021_GAMEDATA) == kSniperGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_021_GAMEDATA, paused) == 8, "game data layout");
static_assert(offsetof(MINIGAME_021_GAMEDATA, shotTime) == 16, "game data layout");
static_assert(offsetof(MINIGAME_021_GAMEDATA, scope) == 24, "game data layout");
static_assert(offsetof(MINIGAME_021_GAMEDATA, figures) == 112, "game data layout");
static_assert(offsetof(MINIGAME_021_GAMEDATA, figureCount) == 352, "game data layout");
static_assert(offsetof(MINIGAME_021_GAMEDATA, enemiesStanding) == 356, "game data layout");
static_assert(offsetof(MINIGAME_021_GAMEDATA, hostages) == 360, "game data layout");

struct MINIGAME_021 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level brings: its figures and the sweep's speed, and the chance (of a dice 0 to 100
// below it) that a figure after the first enemy is a hostage.
struct MINIGAME_021_LEVEL {
  int figures;
  double sweepSpeed;  // points per second
  int hostageBelow;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_021_LEVEL& MINIGAME_021_LEVEL_Get(int level);

// Whether a crosshair at x is over a figure standing at figureX (both edges count).
bool MINIGAME_021_OnFigure(double crosshair, double figureX);

// The player's instance, or null.
MINIGAME_021* MINIGAME_021_Get(int index);

// The twelve operations.
int MINIGAME_021_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_021_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_021_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_021_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_021_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_021_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_021_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_021_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_021_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_021_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_021_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_021_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_021_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
