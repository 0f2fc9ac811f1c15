// GAMEID 40, earth: fifteen objects fly straight at the earth in the middle of the board, one
// after another. The player taps the meteorites to blow them up and must not tap the little
// men drifting among them; a meteorite reaching the earth, or a tapped man, loses the round.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kEarthObjects = 15;

// The earth's box on the board and its centre, which every object heads for.
constexpr int kEarthBoxX = 105;
constexpr int kEarthBoxY = 133;
constexpr int kEarthBoxSize = 30;

// A meteorite's sprite is 65 x 58; its body, which must not meet the earth, is 45 x 38 from
// (10, 10). A man's sprite is 68 x 88; the tap finds him in the 23 x 23 box from (23, 25).
constexpr int kEarthMeteoriteWidth = 65;
constexpr int kEarthMeteoriteHeight = 58;
constexpr int kEarthMeteoriteBodyInset = 10;
constexpr int kEarthMeteoriteBodyWidth = 45;
constexpr int kEarthMeteoriteBodyHeight = 38;
constexpr int kEarthManWidth = 68;
constexpr int kEarthManHeight = 88;
constexpr int kEarthManBoxX = 23;
constexpr int kEarthManBoxY = 25;
constexpr int kEarthManBoxSize = 23;

enum EarthObjectState {
  EARTH_OBJECT_FLYING = 0,
  EARTH_OBJECT_EXPLODING = 1,  // a meteorite blown up
  EARTH_OBJECT_KNOCKED = 3,    // a tapped man, spinning away
  EARTH_OBJECT_GONE = 4,
};

enum EarthObjectKind {
  EARTH_KIND_METEORITE = 0,
  EARTH_KIND_MAN = 1,
};

enum EarthOutcome {
  EARTH_OUTCOME_PLAYING = 0,
  EARTH_OUTCOME_EARTH_HIT = 1,
  EARTH_OUTCOME_MAN_TAPPED = 2,
};

// One flying object, 112 bytes.
struct MINIGAME_040_OBJECT {
  std::int32_t state;
  std::int32_t kind;
  MINIGAME_PHYSICS_OBJECT motion;
  double explosionTime;  // play time
  std::int32_t heading;  // a man's, degrees, a multiple of 45
  std::int32_t reserved;
};
static_assert(sizeof(MINIGAME_040_OBJECT) == 112, "object layout");
static_assert(offsetof(MINIGAME_040_OBJECT, kind) == 4, "object layout");
static_assert(offsetof(MINIGAME_040_OBJECT, motion) == 8, "object layout");
static_assert(offsetof(MINIGAME_040_OBJECT, explosionTime) == 96, "object layout");
static_assert(offsetof(MINIGAME_040_OBJECT, heading) == 104, "object layout");

// The game data, 1688 bytes; it carries the objects' live state, so each player's copy plays
// on its own.
struct MINIGAME_040_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved;
  MINIGAME_040_OBJECT objects[kEarthObjects];
};
constexpr int kEarthGameDataBytes = 1688;
static_assert(sizeof(MINIGAME_040_GAMEDATA) == kEarthGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_040_GAMEDATA, objects) == 8, "game data layout");

struct MINIGAME_040 {
  MINIGAME_INSTANCE_HEADER header;
  std::int32_t outcome;  // EarthOutcome
  double outcomeTime;    // play time of the failure
};

// What a level sends: the objects' speed and the chance of a man (a dice of 0 to 100 below it).
struct MINIGAME_040_LEVEL {
  int speed;     // points per second
  int manBelow;  // dice values 0 .. manBelow - 1 make a man
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_040_LEVEL& MINIGAME_040_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_040* MINIGAME_040_Get(int index);

// The twelve operations.
int MINIGAME_040_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_040_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_040_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_040_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_040_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_040_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_040_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_040_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_040_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_040_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_040_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_040_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time.
void MINIGAME_040_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
