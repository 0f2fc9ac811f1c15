// GAMEID 36, balloon: taps on the pump blow up a balloon that slowly loses air, while a valve
// gauge creeps from good to danger and must be tapped back to good. A balloon blown to full size
// bursts and wins; a valve that gives way lets the balloon escape and loses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

enum BalloonOutcome {
  BALLOON_OUTCOME_PLAYING = 0,
  BALLOON_OUTCOME_BURST = 1,
  BALLOON_OUTCOME_ESCAPED = 2,
};

enum BalloonValve {
  BALLOON_VALVE_GOOD = 0,
  BALLOON_VALVE_NORMAL = 1,
  BALLOON_VALVE_DANGER = 2,
  BALLOON_VALVE_GIVEN_WAY = 3,
};

// The two places to tap, in board points.
constexpr VemoRect kBalloonPump = {156, 46, 80, 200};
constexpr VemoRect kBalloonValve = {40, 173, 80, 80};
constexpr double kBalloonFullSize = 100.0;  // percent
constexpr double kBalloonStartSize = 20.0;

// The game data, 160 bytes; it carries the live state too.
struct MINIGAME_036_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  MINIGAME_PHYSICS_OBJECT balloon;  // its mouth, at rest on the valve until it escapes
  double pumpTime;                  // play time of the last pump, or of the escape
  double leakRate;                  // percent per second, doubled while on the pump
  double pumpStep;                  // percent a pump stroke adds
  double size;                      // percent
  double pumpSize;                  // size at the last pump, or at the escape
  std::int32_t valve;               // BalloonValve
  std::int32_t reserved1;
  double valveStart;   // play time the valve's present step began
  double valvePeriod;  // seconds a valve step lasts
};
constexpr int kBalloonGameDataBytes = 160;
static_assert(sizeof(MINIGAME_036_GAMEDATA) == kBalloonGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_036_GAMEDATA, balloon) == 8, "game data layout");
static_assert(offsetof(MINIGAME_036_GAMEDATA, pumpTime) == 96, "game data layout");
static_assert(offsetof(MINIGAME_036_GAMEDATA, leakRate) == 104, "game data layout");
static_assert(offsetof(MINIGAME_036_GAMEDATA, pumpStep) == 112, "game data layout");
static_assert(offsetof(MINIGAME_036_GAMEDATA, size) == 120, "game data layout");
static_assert(offsetof(MINIGAME_036_GAMEDATA, pumpSize) == 128, "game data layout");
static_assert(offsetof(MINIGAME_036_GAMEDATA, valve) == 136, "game data layout");
static_assert(offsetof(MINIGAME_036_GAMEDATA, valveStart) == 144, "game data layout");
static_assert(offsetof(MINIGAME_036_GAMEDATA, valvePeriod) == 152, "game data layout");

struct MINIGAME_036 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t outcome;     // BalloonOutcome
  std::uint8_t pumpPressed;  // the pump shows pressed for a moment after a stroke
  double pressTime;          // play time of the last stroke, or of the escape
};

// The player's instance, or null.
MINIGAME_036* MINIGAME_036_Get(int index);

// The twelve operations.
int MINIGAME_036_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_036_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_036_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_036_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_036_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_036_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_036_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_036_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_036_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_036_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_036_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// Level x 0.5 + 1.5 s (2.0 s to 4.0 s), from the level of the round's game data.
double* MINIGAME_036_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_036_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
