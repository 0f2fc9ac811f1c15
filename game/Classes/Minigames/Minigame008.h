// GAMEID 8, jump: an enemy charges along the ground at a character who stands on the left of
// the board; a tap makes it jump, and an enemy that reaches it on the ground knocks it down.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum JumpCharacterState {
  JUMP_CHARACTER_STANDING = 0,
  JUMP_CHARACTER_JUMPING = 1,
  JUMP_CHARACTER_HIT = 2,
};
enum JumpEnemyState {
  JUMP_ENEMY_RUNNING = 0,
  JUMP_ENEMY_PAUSED = 1,
};

// Where the character stands and the boxes the charge is tested with, in board points. The
// character never moves: a jump only changes its frames, and frames above the last standing
// one are safe. The enemy's box is its head, at the front of its 91-point picture.
constexpr double kJumpCharacterX = 63.0;
constexpr double kJumpCharacterY = 84.0;
constexpr int kJumpCharacterBoxLeft = 19;  // from the character's x
constexpr int kJumpCharacterBoxTop = 71;   // from the character's y
constexpr int kJumpCharacterBoxWidth = 12;
constexpr int kJumpCharacterBoxHeight = 50;
constexpr int kJumpLastStandingFrame = 1;
constexpr double kJumpSeconds = 0.5;
constexpr double kJumpEnemyY = 149.0;
constexpr int kJumpEnemyBoxLeftward = 10;    // from the enemy's x, running left
constexpr int kJumpEnemyBoxRightward = 86;   // from the enemy's x, running right
constexpr int kJumpEnemyBoxWidth = 25;
constexpr int kJumpEnemyBoxHeight = 57;
constexpr double kJumpFeintSeconds = 0.5;

// The game data, 112 bytes; it carries the play state, so each player's copy runs on its own.
struct MINIGAME_008_GAMEDATA {
  std::int32_t level;
  std::int32_t padding0;
  std::int32_t characterState;
  std::int32_t padding1;
  double characterX;
  double characterY;
  double characterStateTime;  // play time the state began
  std::uint8_t padding2[8];
  std::int32_t characterFrame;  // 0 and 1 standing, 3 to 8 jumping
  std::int32_t padding3;
  std::int32_t enemyState;
  std::int32_t padding4;
  double enemyStartX;  // where the present run began
  double enemyX;
  double enemyY;
  double enemyRunTime;  // play time the present run (or pause) began
  double enemySpeed;    // points per second along x; negative leftward
  std::uint8_t feintPending;
  std::uint8_t padding5[7];
};
constexpr int kJumpGameDataBytes = 112;
static_assert(sizeof(MINIGAME_008_GAMEDATA) == kJumpGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_008_GAMEDATA, characterState) == 8, "game data layout");
static_assert(offsetof(MINIGAME_008_GAMEDATA, characterX) == 16, "game data layout");
static_assert(offsetof(MINIGAME_008_GAMEDATA, characterStateTime) == 32, "game data layout");
static_assert(offsetof(MINIGAME_008_GAMEDATA, characterFrame) == 48, "game data layout");
static_assert(offsetof(MINIGAME_008_GAMEDATA, enemyState) == 56, "game data layout");
static_assert(offsetof(MINIGAME_008_GAMEDATA, enemyStartX) == 64, "game data layout");
static_assert(offsetof(MINIGAME_008_GAMEDATA, enemyRunTime) == 88, "game data layout");
static_assert(offsetof(MINIGAME_008_GAMEDATA, enemySpeed) == 96, "game data layout");
static_assert(offsetof(MINIGAME_008_GAMEDATA, feintPending) == 104, "game data layout");

struct MINIGAME_008 {
  MINIGAME_INSTANCE_HEADER header;
  std::uint8_t hitSoundPlayed;  // the scream of the hit was played
};

// What a level makes of the charge: from which side, how fast (points per second), the range
// of the lead it starts with (tenths of a second of its run), and whether it may feint.
struct MINIGAME_008_LEVEL {
  bool fromBehind;
  int speed;
  int leadTenthsMin;
  int leadTenthsMax;
  bool mayFeint;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_008_LEVEL& MINIGAME_008_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_008* MINIGAME_008_Get(int index);

// The twelve operations.
int MINIGAME_008_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_008_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_008_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_008_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_008_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_008_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_008_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_008_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_008_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_008_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_008_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit: 3 s at every level.
double* MINIGAME_008_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_008_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
