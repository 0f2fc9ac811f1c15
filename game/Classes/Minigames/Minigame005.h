// GAMEID 5, archer: an archer at the left of the board shoots arrows straight to the right, where
// something drops from above through the arrow's line: usually a target to hit, from the third
// level on sometimes a man who must not be hit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

enum ArcherState {
  ARCHER_READY = 0,
  ARCHER_JUST_SHOT = 1,  // 0.8 s until the next shot
};
enum ArcherDropKind {
  ARCHER_DROP_TARGET = 0,
  ARCHER_DROP_MAN = 1,
};

constexpr int kArcherArrowSlots = 3;

// Board geometry, in points. An arrow leaves from (44, 135) at 600 points a second; its box is
// (x + 3, y + 3, 50, 2), tested once x + 38 reaches the drop and until x passes 200. The drop's
// box reaches 30 points to the right of its picture.
constexpr double kArcherArrowX = 44.0;
constexpr double kArcherArrowY = 135.0;
constexpr double kArcherArrowSpeed = 600.0;
constexpr int kArcherArrowBoxOffset = 3;
constexpr int kArcherArrowBoxWidth = 50;
constexpr int kArcherArrowBoxHeight = 2;
constexpr double kArcherArrowReach = 38.0;  // from the arrow's x to where its test begins
constexpr double kArcherTestZoneEnd = 200.0;
constexpr double kArcherArrowGone = 240.0;
constexpr double kArcherDropBoxMargin = 30.0;
constexpr double kArcherDropHeight = 54.0;
constexpr double kArcherReloadSeconds = 0.8;

// One arrow slot, 56 bytes.
struct MINIGAME_005_ARROW {
  std::uint8_t active;
  std::uint8_t stuck;  // it hit the drop and stays where it hit
  std::uint8_t past;   // beyond the test zone
  std::uint8_t reserved[5];
  double startX;
  double startY;
  double x;
  double y;
  double speed;     // points per second, rightward
  double shotTime;  // play time of the shot
};
static_assert(sizeof(MINIGAME_005_ARROW) == 56, "arrow layout");
static_assert(offsetof(MINIGAME_005_ARROW, startX) == 8, "arrow layout");
static_assert(offsetof(MINIGAME_005_ARROW, shotTime) == 48, "arrow layout");

// The game data, 288 bytes; it carries the play state, so each player's copy moves on its own.
struct MINIGAME_005_GAMEDATA {
  std::int32_t level;
  std::int32_t reserved0;
  std::int32_t archerState;
  std::int32_t reserved1;
  double archerX;  // kept as generated; the archer is drawn at a fixed place
  double archerY;
  double shotTime;  // play time of the last shot
  std::int32_t dropKind;
  std::uint8_t dropHit;
  std::uint8_t reserved2[3];
  double dropStartX;
  double dropStartY;
  double dropX;
  double dropY;
  double dropSpeed;  // points per second, downward
  double dropTime;   // play time the drop started moving
  double dropWidth;
  double dropHeight;
  double hitTime;  // play time the drop was hit
  MINIGAME_005_ARROW arrows[kArcherArrowSlots];
};
constexpr int kArcherGameDataBytes = 288;
static_assert(sizeof(MINIGAME_005_GAMEDATA) == kArcherGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, archerState) == 8, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, archerX) == 16, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, shotTime) == 32, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, dropKind) == 40, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, dropHit) == 44, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, dropStartX) == 48, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, dropSpeed) == 80, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, dropWidth) == 96, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, hitTime) == 112, "game data layout");
static_assert(offsetof(MINIGAME_005_GAMEDATA, arrows) == 120, "game data layout");

struct MINIGAME_005 {
  MINIGAME_INSTANCE_HEADER header;
};

// What a level sets: whether the man may come and his chance (a draw of 0 to 100 below it), and
// the drop's speed.
struct MINIGAME_005_LEVEL {
  bool manMayCome;
  int manChance;
  double dropSpeed;  // points per second
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_005_LEVEL& MINIGAME_005_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_005* MINIGAME_005_Get(int index);

// The twelve operations.
int MINIGAME_005_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_005_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_005_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_005_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_005_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_005_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_005_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_005_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_005_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_005_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_005_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, 3 s at every level.
double* MINIGAME_005_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_005_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
// Fills every free arrow slot with a new arrow from the bow; the archer then reloads.
void MINIGAME_005_ShotArrow(MINIGAME_PLAYERINFO* player);
