// GAMEID 30, kiss: a man waits at the left; on a schedule the woman beside him steps in, stays
// a moment and steps back, usually turning to face him. One tap sends him the 40 points to
// her: arriving while she stands close and faces him is a kiss and wins the round; arriving at
// any other moment makes her walk away and loses it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kKissSteps = 20;  // approaches on the schedule

enum KissOutcome {
  KISS_PLAYING = 0,
  KISS_KISSED = 1,
  KISS_FAILED = 2,
};

enum KissPhase {
  KISS_PHASE_WAITING = 0,    // far
  KISS_PHASE_STEPPING_IN = 1,
  KISS_PHASE_CLOSE = 2,
  KISS_PHASE_STEPPING_BACK = 3,
};

// Board geometry the bots and tests share.
constexpr double kKissManStartX = -40.0;  // he walks from here to x 0
constexpr double kKissManY = 49.0;
constexpr double kKissManSpeed = 80.0;  // points per second: 0.5 s to arrive
constexpr double kKissWomanFarX = 167.0;
constexpr double kKissWomanCloseX = 127.0;
constexpr double kKissWomanY = 57.0;

// The game data, 208 bytes.
struct MINIGAME_030_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  double stepTimes[kKissSteps];  // play times each approach begins, ascending
  std::uint8_t backTurned[kKissSteps];  // 1: that approach comes with her back turned
  std::uint8_t reserved1[4];
  double walkTime;   // T1 = 0.6 - 0.05 x level, seconds to step in or back
  double standTime;  // T2 = 0.6 - 0.1 x level, seconds she stands close
};
constexpr int kKissGameDataBytes = 208;
static_assert(sizeof(MINIGAME_030_GAMEDATA) == kKissGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_030_GAMEDATA, stepTimes) == 8, "game data layout");
static_assert(offsetof(MINIGAME_030_GAMEDATA, backTurned) == 168, "game data layout");
static_assert(offsetof(MINIGAME_030_GAMEDATA, walkTime) == 192, "game data layout");
static_assert(offsetof(MINIGAME_030_GAMEDATA, standTime) == 200, "game data layout");

struct MINIGAME_030 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t outcome;     // KissOutcome
  double phaseTime;         // play time of her last change of phase
  std::int32_t manWalking;  // 1 once the player has tapped
  std::int32_t phase;       // KissPhase
  std::int32_t backTurned;  // the current approach is one with her back turned
  std::int32_t nextStep;    // index of the next schedule entry
  MINIGAME_PHYSICS_OBJECT woman;
  MINIGAME_PHYSICS_OBJECT man;
};

// What a level sets: her step and stand times and the chance of a turned back.
struct MINIGAME_030_LEVEL {
  double walkTime;   // seconds
  double standTime;  // seconds
  int backChance;    // an approach comes with her back turned when a dice is at most this
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_030_LEVEL& MINIGAME_030_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_030* MINIGAME_030_Get(int index);

// The twelve operations.
int MINIGAME_030_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_030_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_030_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_030_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_030_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_030_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_030_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_030_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_030_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_030_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_030_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// Level x 0.3 + 3.0 s: 3.3 s on level 1 to 4.5 s on level 5.
double* MINIGAME_030_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_030_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
