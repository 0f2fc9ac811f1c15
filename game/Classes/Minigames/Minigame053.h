// GAMEID 53, rabbit: a rabbit below a road of three lanes of traffic hops 34 points left, up or
// right with three buttons. Four hops up bring it across, which wins; a car touching it runs
// it over, which loses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kRabbitLanes = 3;
constexpr int kRabbitCarsPerLane = 10;

enum RabbitState {
  RABBIT_STATE_RESTING = 0,
  RABBIT_STATE_HOPPING = 1,
  RABBIT_STATE_RUN_OVER = 2,
  RABBIT_STATE_ACROSS = 3,
};

enum RabbitHop {
  RABBIT_HOP_UP = 0,
  RABBIT_HOP_LEFT = 1,
  RABBIT_HOP_RIGHT = 2,
};

// The three buttons of kMinigameAnswerButtons3, left to right.
enum RabbitButton {
  RABBIT_BUTTON_LEFT = 0,
  RABBIT_BUTTON_UP = 1,
  RABBIT_BUTTON_RIGHT = 2,
};
constexpr int kRabbitButtonCount = 3;

// One car, 56 bytes.
struct MINIGAME_053_CAR {
  std::uint8_t reserved[8];
  double y;
  double startX;    // x at play time 0
  double currentX;  // x now
  double speed;     // points per second
  std::int32_t boxX;  // the car's box, from its position
  std::int32_t boxY;
  std::int32_t boxWidth;
  std::int32_t boxHeight;
};
static_assert(sizeof(MINIGAME_053_CAR) == 56, "car layout");
static_assert(offsetof(MINIGAME_053_CAR, y) == 8, "car layout");
static_assert(offsetof(MINIGAME_053_CAR, speed) == 32, "car layout");
static_assert(offsetof(MINIGAME_053_CAR, boxX) == 40, "car layout");
static_assert(offsetof(MINIGAME_053_CAR, boxHeight) == 52, "car layout");

// The game data, 1792 bytes; it carries the live play state too.
struct MINIGAME_053_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved;
  MINIGAME_053_CAR cars[kRabbitLanes][kRabbitCarsPerLane];  // lane by lane
  std::int32_t state;      // RabbitState
  std::int32_t direction;  // RabbitHop: the last hop's
  double hopTime;          // play time of the last hop or of the accident
  MINIGAME_PHYSICS_OBJECT rabbit;
};
constexpr int kRabbitGameDataBytes = 1792;
static_assert(sizeof(MINIGAME_053_GAMEDATA) == kRabbitGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_053_GAMEDATA, cars) == 8, "game data layout");
static_assert(offsetof(MINIGAME_053_GAMEDATA, state) == 1688, "game data layout");
static_assert(offsetof(MINIGAME_053_GAMEDATA, direction) == 1692, "game data layout");
static_assert(offsetof(MINIGAME_053_GAMEDATA, hopTime) == 1696, "game data layout");
static_assert(offsetof(MINIGAME_053_GAMEDATA, rabbit) == 1704, "game data layout");

struct MINIGAME_053 {
  MINIGAME_INSTANCE_HEADER header;
};

// The rabbit: a 34-point sprite whose body, the box cars hit, is 12 x 12 at (11, 11). It
// starts at (103, 139), hops 34 points at 340 points a second between x 1 and 205, and is
// across at y 3 or less.
constexpr double kRabbitStartX = 103.0;
constexpr double kRabbitStartY = 139.0;
constexpr double kRabbitHop = 34.0;
constexpr double kRabbitHopSpeed = 340.0;
constexpr double kRabbitLeftmost = 1.0;
constexpr double kRabbitRightmost = 205.0;
constexpr double kRabbitAcrossY = 3.0;
constexpr double kRabbitBodyOffset = 11.0;
constexpr int kRabbitBodySize = 12;

// A lane of the road: where its queue starts, which way it trails, its cars' length and y,
// the gaps between cars in car lengths.
struct MINIGAME_053_LANE {
  double start;
  int direction;
  int length;
  double y;
  int gapMin;
  int gapMax;
};
const MINIGAME_053_LANE& MINIGAME_053_LANE_Get(int lane);

// What a level sets: the cars' speed, the factor on the gaps, the time limit.
struct MINIGAME_053_LEVEL {
  double carSpeed;
  double gapFactor;
  double gameTime;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_053_LEVEL& MINIGAME_053_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_053* MINIGAME_053_Get(int index);

// The twelve operations.
int MINIGAME_053_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_053_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_053_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_053_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_053_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_053_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_053_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_053_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_053_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_053_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_053_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// level x 0.4 + 4.0 s, from the level of the round's game data.
double* MINIGAME_053_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_053_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
