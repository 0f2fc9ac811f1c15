// GAMEID 0, duck hunting: a gun fixed at the bottom centre of the board fires straight up at
// one to three flyers crossing the sky; a duck that gets across, or a UFO that is shot, fails
// the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"

constexpr int kDuckHuntingFlyerSlots = 5;
constexpr int kDuckHuntingBulletSlots = 3;

enum DuckHuntingFlyerKind {
  DUCKHUNTING_KIND_DUCK = 0,
  DUCKHUNTING_KIND_UFO = 1,
};
enum DuckHuntingFlyerState {
  DUCKHUNTING_FLYER_UNUSED = 0,
  DUCKHUNTING_FLYER_FLYING = 1,
  DUCKHUNTING_FLYER_HIT = 2,
  DUCKHUNTING_FLYER_GONE = 3,
};
enum DuckHuntingHeading {
  DUCKHUNTING_HEADING_LEFT = 0,   // enters from the right
  DUCKHUNTING_HEADING_RIGHT = 1,  // enters from the left
};

// One flyer of the game data, 80 bytes. Positions are board points.
// Where things are on the board and how fast they go, for anyone who plays it (board points,
// seconds): the flyers' row, the gun and its bullets.
constexpr double kDuckHuntingFlyerY = 66.0;
constexpr int kDuckHuntingFlyerWidth = 36;
constexpr int kDuckHuntingFlyerHeight = 34;
constexpr double kDuckHuntingGunX = 119.0;
constexpr double kDuckHuntingGunY = 173.0;
constexpr double kDuckHuntingBulletSpeed = 550.0;  // points per second, upward
constexpr int kDuckHuntingBulletWidth = 5;
constexpr double kDuckHuntingShotInterval = 0.5;       // seconds between accepted shots

struct MINIGAME_000_DUCKHUNTING_FLYER {
  std::int32_t kind;
  std::int32_t level;  // entry 0 only: the round's level
  std::int32_t state;
  std::int32_t padding0;
  double timeBase;  // 0.05 x level when generated; the clock when a duck is hit
  double startX;
  double startY;
  double x;
  double y;
  double speed;  // points per second along x; negative leftward
  std::int32_t heading;
  std::int32_t padding1;
  double ufoHitPlayTime;  // play time a UFO was hit
};
static_assert(sizeof(MINIGAME_000_DUCKHUNTING_FLYER) == 80, "flyer entry layout");
static_assert(offsetof(MINIGAME_000_DUCKHUNTING_FLYER, timeBase) == 16, "flyer entry layout");
static_assert(offsetof(MINIGAME_000_DUCKHUNTING_FLYER, heading) == 64, "flyer entry layout");
static_assert(offsetof(MINIGAME_000_DUCKHUNTING_FLYER, ufoHitPlayTime) == 72, "flyer entry layout");

// The game data: 400 bytes, the flyers of the round in the first entries, the rest zero.
struct MINIGAME_000_DUCKHUNTING_GAMEDATA {
  MINIGAME_000_DUCKHUNTING_FLYER flyers[kDuckHuntingFlyerSlots];
};
constexpr int kDuckHuntingGameDataBytes = 400;
static_assert(sizeof(MINIGAME_000_DUCKHUNTING_GAMEDATA) == kDuckHuntingGameDataBytes, "game data layout");
constexpr std::size_t kDuckHuntingLevelOffset = offsetof(MINIGAME_000_DUCKHUNTING_FLYER, level);

struct MINIGAME_000_DUCKHUNTING_BULLET {
  std::uint8_t active;
  double startX;
  double startY;
  double x;
  double y;
  double speed;     // points per second, upward
  double fireTime;  // the clock when it was fired
};

struct MINIGAME_000_DUCKHUNTING {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t bulletsInFlight;  // 0 to 3
  MINIGAME_000_DUCKHUNTING_BULLET bullets[kDuckHuntingBulletSlots];
  std::uint8_t flashActive;  // the muzzle flash shows
  double flashStart;         // the clock when it started
};

// The player's instance, or null.
MINIGAME_000_DUCKHUNTING* MINIGAME_000_DUCKHUNTING_Get(int index);

// The twelve operations.
int MINIGAME_000_DUCKHUNTING_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_000_DUCKHUNTING_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_000_DUCKHUNTING_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_000_DUCKHUNTING_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_000_DUCKHUNTING_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_000_DUCKHUNTING_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_000_DUCKHUNTING_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_000_DUCKHUNTING_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_000_DUCKHUNTING_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_000_DUCKHUNTING_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_000_DUCKHUNTING_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// The limit, int(level / 2) + 2.5 s, from the level stored with the round's game data.
double* MINIGAME_000_DUCKHUNTING_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);

// Its parts.
void MINIGAME_000_DUCKHUNTING_DUCK_Process(MINIGAME_PLAYERINFO* player);
void MINIGAME_000_DUCKHUNTING_DUCK_Draw(MINIGAME_PLAYERINFO* player);
int MINIGAME_000_DUCKHUNTING_BULLET_GetCount(MINIGAME_PLAYERINFO* player);
void MINIGAME_000_DUCKHUNTING_BULLET_Add(MINIGAME_PLAYERINFO* player);
void MINIGAME_000_DUCKHUNTING_BULLET_Process(MINIGAME_PLAYERINFO* player);
void MINIGAME_000_DUCKHUNTING_BULLET_Draw(MINIGAME_PLAYERINFO* player);
void MINIGAME_000_DUCKHUNTING_EXPLOSION_Set(MINIGAME_PLAYERINFO* player);
void MINIGAME_000_DUCKHUNTING_EXPLOSION_Process(MINIGAME_PLAYERINFO* player);
void MINIGAME_000_DUCKHUNTING_EXPLOSION_Draw(MINIGAME_PLAYERINFO* player);
