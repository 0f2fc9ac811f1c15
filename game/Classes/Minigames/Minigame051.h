// GAMEID 51, robot factory: robot bodies in three colours ride a belt under a tube; three
// buttons drop a red, green or blue head out of it. A head of the body's colour landing while
// the body stands under the tube completes a robot. Any other landing on a body, or a sound
// body riding past without its head, loses the round. Defective bodies must be left alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Minigame/MinigameCommon.h"
#include "Minigame/MinigamePhysics.h"

constexpr int kRobotBodies = 10;

enum RobotColour {
  ROBOT_COLOUR_BLUE = 1,
  ROBOT_COLOUR_GREEN = 2,
  ROBOT_COLOUR_RED = 3,
};

enum RobotBodyState {
  ROBOT_BODY_WAITING = 0,
  ROBOT_BODY_COMPLETED = 1,
  ROBOT_BODY_SPOILT = 2,
};

// One body on the belt, 56 bytes.
struct MINIGAME_051_BODY {
  std::int32_t state;   // RobotBodyState
  std::int32_t colour;  // RobotColour
  std::uint8_t defective;
  std::uint8_t reserved0[7];
  double startX;    // x at play time 0
  double currentX;  // x now
  std::uint8_t hasHead;
  std::uint8_t reserved1[7];
  double headOffset;  // the head's x from the body's, as it landed
  std::int32_t headColour;
  std::int32_t reserved2;
};
static_assert(sizeof(MINIGAME_051_BODY) == 56, "body layout");
static_assert(offsetof(MINIGAME_051_BODY, defective) == 8, "body layout");
static_assert(offsetof(MINIGAME_051_BODY, startX) == 16, "body layout");
static_assert(offsetof(MINIGAME_051_BODY, currentX) == 24, "body layout");
static_assert(offsetof(MINIGAME_051_BODY, hasHead) == 32, "body layout");
static_assert(offsetof(MINIGAME_051_BODY, headOffset) == 40, "body layout");
static_assert(offsetof(MINIGAME_051_BODY, headColour) == 48, "body layout");

// The game data, 680 bytes; it carries the live play state too.
struct MINIGAME_051_GAMEDATA {
  std::int32_t level;  // 1 to 5
  std::int32_t reserved;
  double beltSpeed;  // points per second
  MINIGAME_051_BODY bodies[kRobotBodies];  // in order along the belt, the first ahead
  std::int32_t headDropping;  // 1 while a head falls
  std::int32_t headColour;    // of the head dropped last
  MINIGAME_PHYSICS_OBJECT head;
  double dropTime;  // play time of the last drop
};
constexpr int kRobotGameDataBytes = 680;
static_assert(sizeof(MINIGAME_051_GAMEDATA) == kRobotGameDataBytes, "game data layout");
static_assert(offsetof(MINIGAME_051_GAMEDATA, beltSpeed) == 8, "game data layout");
static_assert(offsetof(MINIGAME_051_GAMEDATA, bodies) == 16, "game data layout");
static_assert(offsetof(MINIGAME_051_GAMEDATA, headDropping) == 576, "game data layout");
static_assert(offsetof(MINIGAME_051_GAMEDATA, headColour) == 580, "game data layout");
static_assert(offsetof(MINIGAME_051_GAMEDATA, head) == 584, "game data layout");
static_assert(offsetof(MINIGAME_051_GAMEDATA, dropTime) == 672, "game data layout");

struct MINIGAME_051 {
  MINIGAME_INSTANCE_HEADER header;
};

// The head leaves the tube at (96, -80) falling 300 points a second; its landing edge is the
// 47 x 10 strip at (0, 42) of it. A body's top is the 55 x 20 strip at (x, 93). A body is under
// the tube while |trunc(x + 27) - 119| < 28, and gone past it at x 143.
constexpr double kRobotHeadX = 96.0;
constexpr double kRobotHeadStartY = -80.0;
constexpr double kRobotHeadSpeed = 300.0;
constexpr double kRobotHeadEdgeY = 42.0;
constexpr int kRobotHeadWidth = 47;
constexpr int kRobotHeadEdgeHeight = 10;
constexpr int kRobotBodyTop = 93;
constexpr int kRobotBodyWidth = 55;
constexpr int kRobotBodyTopHeight = 20;
constexpr int kRobotBodyMiddle = 27;
constexpr int kRobotTubeMiddle = 119;
constexpr int kRobotUnderTube = 28;
constexpr double kRobotPastTube = 143.0;

// The three buttons of kMinigameAnswerButtons3, left to right, drop red, green and blue.
constexpr int kRobotButtonCount = 3;
int MINIGAME_051_ButtonColour(int button);
// Whether a body at x stands under the tube.
bool MINIGAME_051_UnderTube(double x);

// What a level sets: the belt's speed, the chance of a defective body (a dice of 0 to 100
// below it), the seconds of one frame of the belt's animation.
struct MINIGAME_051_LEVEL {
  double beltSpeed;
  int defectiveBelow;
  double beltFrameSeconds;
};
// Levels 1 to 5; anything else is taken as the nearest of them.
const MINIGAME_051_LEVEL& MINIGAME_051_LEVEL_Get(int level);

// The player's instance, or null.
MINIGAME_051* MINIGAME_051_Get(int index);

// The twelve operations.
int MINIGAME_051_Initialize(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_051_Finalize(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_051_Process(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_051_Draw(MINIGAME_PLAYERINFO* player, void* unused);
void MINIGAME_051_Touch(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_051_GenerateGameData(MINIGAME_PLAYERINFO* player, void* unused);
int MINIGAME_051_SetGameData(MINIGAME_PLAYERINFO* player, void* block);
void* MINIGAME_051_GetGameData(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_051_GetGameDataSize(MINIGAME_PLAYERINFO* player, void* unused);
void* MINIGAME_051_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void* unused);
std::int32_t* MINIGAME_051_GetGameLevel(MINIGAME_PLAYERINFO* player, void* unused);
// A fixed 5 s at every level.
double* MINIGAME_051_GetGameTime(MINIGAME_PLAYERINFO* player, void* unused);
// Nothing to prepare: every time the game keeps is a play time stored in its data.
void MINIGAME_051_InitTimevalue(MINIGAME_PLAYERINFO* player, void* unused);
