// GAMEID 45, space war: the player's ship at the bottom of the sky dodges the beams that a row of
// three to five zig-zagging saucers drop, stepping left or right with the panel's buttons; it
// may shoot saucers down. The round is won unless a beam hits the ship.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kSpaceWarShipBeamSlots = 5;
constexpr int kSpaceWarSaucerSlots = 5;
constexpr int kSpaceWarSaucerShots = 5;  // firing times per saucer
constexpr int kSpaceWarSaucerBeamSlots = 20;

enum SpaceWarSaucerState {
  SPACEWAR_SAUCER_GONE = 0,
  SPACEWAR_SAUCER_FLYING = 1,
  SPACEWAR_SAUCER_EXPLODING = 2,
};

// A beam in flight, the ship's (upwards) or a saucer's (downwards); 48 bytes.
// Where things are on the board and how fast they go, for anyone who plays it (board points,
// points per second): the ship, the saucers' span and their beams.
constexpr double kSpaceWarShipY = 147.0;
constexpr int kSpaceWarShipWidth = 28;
constexpr int kSpaceWarShipHeight = 24;
constexpr double kSpaceWarShipSpeed = 200.0;
constexpr double kSpaceWarShipStep = 28.0;
constexpr double kSpaceWarShipLeftmost = 8.0;
constexpr double kSpaceWarShipRightmost = 204.0;
constexpr int kSpaceWarSaucerLeftmost = 0;
constexpr int kSpaceWarSaucerRightmost = 190;
constexpr double kSpaceWarEmitterX = 20.0;
constexpr double kSpaceWarEmitterY = 40.0;
constexpr double kSpaceWarSaucerBeamSpeed = 100.0;
constexpr int kSpaceWarSaucerBeamWidth = 9;
constexpr int kSpaceWarSaucerBeamHeight = 16;
constexpr double kSpaceWarSaucerBeamGoneY = 171.0;

struct MINIGAME_045_BEAM {
  std::int32_t active;  // 0 free, 1 flying
  std::int32_t reserved;
  double x;
  double y;
  double firedY;     // y at firing
  double firedTime;  // play time
  double speed;      // points per second along y; negative is upwards
};
static_assert(sizeof(MINIGAME_045_BEAM) == 48, "beam layout");
static_assert(offsetof(MINIGAME_045_BEAM, x) == 8, "beam layout");
static_assert(offsetof(MINIGAME_045_BEAM, speed) == 40, "beam layout");

// A saucer, 160 bytes.
struct MINIGAME_045_SAUCER {
  std::int32_t state;
  std::int32_t reserved0;
  MINIGAME_PHYSICS_OBJECT motion;
  double fireTimes[kSpaceWarSaucerShots];  // play times, ascending
  std::int32_t shots;                      // fired so far, 0 to 5
  std::int32_t row;                        // 0 or 1
  std::int32_t startX;                     // 0 to 190
  std::int32_t reserved1;
  double explosionTime;  // play time the explosion began
};
static_assert(sizeof(MINIGAME_045_SAUCER) == 160, "saucer layout");
static_assert(offsetof(MINIGAME_045_SAUCER, motion) == 8, "saucer layout");
static_assert(offsetof(MINIGAME_045_SAUCER, fireTimes) == 96, "saucer layout");
static_assert(offsetof(MINIGAME_045_SAUCER, shots) == 136, "saucer layout");
static_assert(offsetof(MINIGAME_045_SAUCER, row) == 140, "saucer layout");
static_assert(offsetof(MINIGAME_045_SAUCER, startX) == 144, "saucer layout");
static_assert(offsetof(MINIGAME_045_SAUCER, explosionTime) == 152, "saucer layout");

// The game data, 2120 bytes; it carries the live play state too, so each player's copy evolves
// on its own once the round plays.
struct MINIGAME_045_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::uint8_t reserved[12];
  MINIGAME_PHYSICS_OBJECT ship;
  double shipHitTime;  // play time
  MINIGAME_045_BEAM shipBeams[kSpaceWarShipBeamSlots];
  double lastShotTime;  // play time
  MINIGAME_045_SAUCER saucers[kSpaceWarSaucerSlots];
  MINIGAME_045_BEAM saucerBeams[kSpaceWarSaucerBeamSlots];
};
constexpr int kSpaceWarGameDataBytes = 2120;
static_assert(sizeof(MINIGAME_045_GAMEDATA) == kSpaceWarGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_045_GAMEDATA, ship) == 16, "game data layout");
static_assert(offsetof(MINIGAME_045_GAMEDATA, shipHitTime) == 104, "game data layout");
static_assert(offsetof(MINIGAME_045_GAMEDATA, shipBeams) == 112, "game data layout");
static_assert(offsetof(MINIGAME_045_GAMEDATA, lastShotTime) == 352, "game data layout");
static_assert(offsetof(MINIGAME_045_GAMEDATA, saucers) == 360, "game data layout");
static_assert(offsetof(MINIGAME_045_GAMEDATA, saucerBeams) == 1160, "game data layout");

struct MINIGAME_045 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t shipHit;  // 1 from the moment a beam hits the ship
};

// The player's instance, or null.
MINIGAME_045* MINIGAME_045_Get(int index);

// The twelve operations.
int MINIGAME_045_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_045_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_045_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_045_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_045_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_045_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_045_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_045_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_045_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_045_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_045_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_045_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_045_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);

// Launches a beam from the saucer's emitter into the first free saucer-beam slot (none free:
// no beam).
void MINIGAME_045_ALIEN_AddBeam(MINIGAME_045* instance, MINIGAME_045_SAUCER* saucer);
