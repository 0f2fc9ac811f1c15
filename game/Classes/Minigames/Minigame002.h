// GAMEID 2, homerun: a batter at the left of the board, a pitch coming in from the right along
// a fixed line, usually a ball and sometimes an egg. Batting the ball wins; an egg must be let by.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum HomerunBatterState {
  HOMERUN_BATTER_WAITING = 0,
  HOMERUN_BATTER_SWINGING = 1,
  HOMERUN_BATTER_EGGED = 2,  // smeared with egg: no more swings
};
enum HomerunPitchState {
  HOMERUN_PITCH_INCOMING = 0,
  HOMERUN_PITCH_BATTED = 1,   // flying out to the upper right
  HOMERUN_PITCH_SMASHED = 2,  // an egg broken on the bat
};

// Board geometry, in points: the bat sweeps the box (70, 140, 30, 30) and the pitch is hit-tested
// as its 17 x 17 picture, coming in along y 148.
constexpr int kHomerunBatX = 70;
constexpr int kHomerunBatY = 140;
constexpr int kHomerunBatSize = 30;
constexpr int kHomerunPitchSize = 17;
constexpr double kHomerunPitchY = 148.0;
constexpr double kHomerunPitchEntryX = 257.0;  // just off the board's right edge, before the lead
constexpr double kHomerunBatterX = 0.0;        // an egg that gets here has gone by
constexpr double kHomerunBatterY = 119.0;
constexpr double kHomerunSwingSeconds = 1.0;   // a swing lasts this long before the next
constexpr double kHomerunEggEffectSeconds = 0.5;

// The game data, 104 bytes; it carries the play state, so each player's copy moves on its own.
struct MINIGAME_002_GAMEDATA {
  std::int32_t level;
  std::int32_t reserved0;
  std::int32_t batterState;
  std::int32_t reserved1;
  double batterX;
  double batterY;
  double swingTime;  // play time of the last swing
  std::uint8_t hitEffect;
  std::uint8_t reserved2[7];
  std::int32_t pitchState;
  std::int32_t pitchIsEgg;
  double pitchTime;  // play time the current movement began
  double pitchStartX;
  double pitchStartY;
  double pitchX;
  double pitchY;
  double pitchSpeed;  // points per second
};
constexpr int kHomerunGameDataBytes = 104;
static_assert(sizeof(MINIGAME_002_GAMEDATA) == kHomerunGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, batterState) == 8, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, batterX) == 16, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, swingTime) == 32, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, hitEffect) == 40, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, pitchState) == 48, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, pitchIsEgg) == 52, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, pitchTime) == 56, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, pitchStartX) == 64, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, pitchX) == 80, "game data layout");
static_assert(offsetof(MINIGAME_002_GAMEDATA, pitchSpeed) == 96, "game data layout");

struct MINIGAME_002 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level sets: the egg's chance (an egg when this is at least a draw of 0 to 100) and the
// pitch's speed.
struct MINIGAME_002_LEVEL {
  int eggChance;
  double pitchSpeed;  // points per second
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_002_LEVEL& MINIGAME_002_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_002* MINIGAME_002_Get(int index);

// The twelve operations.
int MINIGAME_002_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_002_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_002_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_002_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_002_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_002_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_002_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_002_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_002_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_002_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_002_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 3 s at every level.
double* MINIGAME_002_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_002_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
