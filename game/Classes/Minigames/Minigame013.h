// GAMEID 13, big foot: a huge foot hovers over the board, sliding to and fro, and at a random
// moment stomps down, drifting towards the little character below. Two buttons walk the
// character left or right out from under it; the round is lost if the foot lands on it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum BigFootCharacterState {
  BIGFOOT_CHARACTER_STANDING = 0,
  BIGFOOT_CHARACTER_WALKING = 1,
  BIGFOOT_CHARACTER_SQUASHED = 2,  // flung away
};

enum BigFootFootState {
  BIGFOOT_FOOT_HOVERING = 0,
  BIGFOOT_FOOT_STOMPING = 1,
  BIGFOOT_FOOT_LANDED = 2,
};

constexpr int kBigFootTurns = 5;  // direction changes while hovering

// The character walks at 100 points per second between x 0 and 216; its hit box is 12 x 30
// from x 6 of its 24 x 30 picture. The foot, 113 x 157, hovers between x 0 and 127.
constexpr double kBigFootWalkSpeed = 100.0;
constexpr double kBigFootWalkLeftmost = 0.0;
constexpr double kBigFootWalkRightmost = 216.0;
constexpr int kBigFootCharacterBodyX = 6;
constexpr int kBigFootCharacterBodyWidth = 12;
constexpr int kBigFootCharacterHeight = 30;
constexpr int kBigFootFootWidth = 113;
constexpr int kBigFootFootHeight = 157;

enum BigFootButton {
  BIGFOOT_BUTTON_LEFT = 0,
  BIGFOOT_BUTTON_RIGHT = 1,
};  // kMinigameAnswerButtons2

// The game data, 184 bytes; it carries the live play state too.
struct MINIGAME_013_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved0;
  std::int32_t character;    // BigFootCharacterState
  std::int32_t facesRight;   // 0 or 1
  double characterStartX;
  double characterStartY;    // where it was flung from
  double characterX;
  double characterY;
  double characterSpeed;     // points per second along x
  double characterMoveTime;  // play time its movement began
  std::int32_t foot;         // BigFootFootState
  std::int32_t reserved1;
  double footStartX;
  double footStartY;
  double footX;
  double footY;
  double footSpeedX;     // points per second
  double footFallSpeed;  // points per second
  double footMoveTime;   // play time its current movement began
  double stompTime;      // play time
  double turnTimes[kBigFootTurns];  // play times, ascending
  std::int32_t nextTurn;            // 0 to 5
  std::int32_t reserved2;
};
constexpr int kBigFootGameDataBytes = 184;
static_assert(sizeof(MINIGAME_013_GAMEDATA) == kBigFootGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, character) == 8, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, facesRight) == 12, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, characterStartX) == 16, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, characterX) == 32, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, characterSpeed) == 48, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, characterMoveTime) == 56, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, foot) == 64, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, footStartX) == 72, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, footX) == 88, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, footSpeedX) == 104, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, footFallSpeed) == 112, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, footMoveTime) == 120, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, stompTime) == 128, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, turnTimes) == 136, "game data layout");
static_assert(offsetof(MINIGAME_013_GAMEDATA, nextTurn) == 176, "game data layout");

struct MINIGAME_013 {
  MINIGAME_INSTANCE_HEADER header;
};

// How a level moves the foot, in points per second.
struct MINIGAME_013_LEVEL {
  double fallSpeed;   // stomping down
  double hoverSpeed;  // sliding while it hovers
  double driftSpeed;  // sideways towards the character while it stomps
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_013_LEVEL& MINIGAME_013_LEVEL_Get(int level);

// One step of the hovering foot at play time `now`: a turn that has come reverses it, then it
// slides on and bounces between x 0 and 127. A foot that is not hovering is left alone.
void MINIGAME_013_FOOT_Hover(MINIGAME_013_GAMEDATA* data, double now);

// The player's instance, or null.
MINIGAME_013* MINIGAME_013_Get(int index);

// The twelve operations.
int MINIGAME_013_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_013_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_013_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_013_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_013_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_013_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_013_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_013_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_013_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_013_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_013_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 3 s at every level.
double* MINIGAME_013_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_013_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
