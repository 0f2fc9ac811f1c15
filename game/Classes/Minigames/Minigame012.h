// GAMEID 12, catch stick: a stick drops past an open hand; one tap closes the hand, and a stick
// inside the grip at that moment is caught. A grab too early closes the hand for a while and a
// stick that meets the closed hand is knocked away.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum CatchStickHandState {
  CATCHSTICK_HAND_OPEN = 0,
  CATCHSTICK_HAND_HOLDING = 1,
  CATCHSTICK_HAND_MISSED = 2,  // closed on nothing, for a while
};

enum CatchStickStickState {
  CATCHSTICK_STICK_FALLING = 0,
  CATCHSTICK_STICK_CAUGHT = 1,
  CATCHSTICK_STICK_KNOCKED = 2,
};

// The grip: the part of the hand a tap closes on the stick, in board points.
constexpr VemoRect kCatchStickGrip = {119, 154, 18, 35};
constexpr int kCatchStickWidth = 18;
constexpr int kCatchStickEnds = 10;  // the top and the lower end, 5 points each, around the middle

// The game data, 104 bytes; it carries the live play state too.
struct MINIGAME_012_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  std::int32_t hand;  // CatchStickHandState
  std::int32_t reserved1;
  double missTime;  // play time of the last missed grab
  std::int32_t stick;  // CatchStickStickState
  std::int32_t reserved2;
  double startY;     // top of the stick where the movement began
  double y;          // top of the stick
  double moveTime;   // play time the movement began
  double speedY;     // points per second, positive downwards
  double length;     // of the middle part, points
  double x;
  double startX;
  double speedX;       // points per second, 0 until knocked
  double speedChange;  // added to the fall speed per frame per elapsed second, 0 until knocked
};
constexpr int kCatchStickGameDataBytes = 104;
static_assert(sizeof(MINIGAME_012_GAMEDATA) == kCatchStickGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, hand) == 8, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, missTime) == 16, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, stick) == 24, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, startY) == 32, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, y) == 40, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, moveTime) == 48, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, speedY) == 56, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, length) == 64, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, x) == 72, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, startX) == 80, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, speedX) == 88, "game data layout");
static_assert(offsetof(MINIGAME_012_GAMEDATA, speedChange) == 96, "game data layout");

struct MINIGAME_012 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t fallingSoundPlayed;
};

// How a level drops the stick: its fall speed and the range of its middle's length.
struct MINIGAME_012_LEVEL {
  double speed;  // points per second
  int shortest;  // points
  int longest;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_012_LEVEL& MINIGAME_012_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_012* MINIGAME_012_Get(int index);

// The twelve operations.
int MINIGAME_012_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_012_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_012_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_012_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_012_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_012_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_012_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_012_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_012_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_012_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_012_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 3 s at every level.
double* MINIGAME_012_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_012_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
