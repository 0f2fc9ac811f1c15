// GAMEID 22, bomb: a character runs to and fro along the ground, turning at the walls, while
// bombs fall one after another; each tap turns it round. A bomb landing on it loses the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kBombSlots = 10;

// The ground, in board points: the character's sprite stands at y 204 and runs between x 0 and
// 190; bombs fall at 200 points a second.
constexpr double kBombRunnerY = 204.0;
constexpr double kBombRunnerLeftmost = 0.0;
constexpr double kBombRunnerRightmost = 190.0;
constexpr double kBombFallSpeed = 200.0;

enum BombState {
  BOMB_STATE_RUNNING = 0,
  BOMB_STATE_HIT = 1,
};

// A bomb, 96 bytes.
struct MINIGAME_022_BOMB {
  std::uint8_t active;
  std::uint8_t reserved[7];
  MINIGAME_PHYSICS_OBJECT motion;
};
static_assert(sizeof(MINIGAME_022_BOMB) == 96, "bomb layout");
static_assert(offsetof(MINIGAME_022_BOMB, motion) == 8, "bomb layout");

// The game data, 1064 bytes; the run and the bombs move inside it, so each player's copy plays
// on its own.
struct MINIGAME_022_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t state;  // BombState
  MINIGAME_PHYSICS_OBJECT runner;
  MINIGAME_022_BOMB bombs[kBombSlots];
  std::int32_t bombCount;
  std::int32_t reserved;
};
constexpr int kBombGameDataBytes = 1064;
static_assert(sizeof(MINIGAME_022_GAMEDATA) == kBombGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_022_GAMEDATA, state) == 4, "game data layout");
static_assert(offsetof(MINIGAME_022_GAMEDATA, runner) == 8, "game data layout");
static_assert(offsetof(MINIGAME_022_GAMEDATA, bombs) == 96, "game data layout");
static_assert(offsetof(MINIGAME_022_GAMEDATA, bombCount) == 1056, "game data layout");

struct MINIGAME_022 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t fallingSoundPlayed;
};

// What a level brings: the bombs, how far apart they drop (bomb i waits i x gapLow to i x gapHigh,
// in half points of height), and the character's running speed.
struct MINIGAME_022_LEVEL {
  int bombs;
  int gapLow;
  int gapHigh;
  double runSpeed;  // points per second
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_022_LEVEL& MINIGAME_022_LEVEL_Get(int level);

// Whether a bomb at (bombX, bombY) lands on the character at (runnerX, runnerY): the body's
// 40 x 17 box against the bomb's 15 x 15 ball under its fuse.
bool MINIGAME_022_BombHits(double runnerX, double runnerY, double bombX, double bombY);

// The player's instance, or null.
MINIGAME_022* MINIGAME_022_Get(int index);

// The twelve operations.
int MINIGAME_022_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_022_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_022_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_022_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_022_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_022_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_022_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_022_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_022_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_022_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_022_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 3 s at every level.
double* MINIGAME_022_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every motion runs on the play clock.
void MINIGAME_022_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
