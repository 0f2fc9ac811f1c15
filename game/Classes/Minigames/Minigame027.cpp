// Golf. The hole lies somewhere up the green; a power marker slides up and down the left edge,
// bouncing between heights 13 and 213. One tap putts: the ball leaves the tee straight upwards,
// slowing down, and stops exactly level with where the marker stood. Over the hole it sinks
// and the round is won; anything else (short, long, still rolling at the end, no tap) loses.
// Only the first tap of a round putts.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame027.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_027* minigame_027_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 4.0;  // seconds, at every level

// The marker's speed, 40 x level + 120 points per second.
constexpr MINIGAME_027_LEVEL kLevels[] = {
    {160.0},  // level 1
    {200.0},  // level 2
    {240.0},  // level 3
    {280.0},  // level 4
    {320.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kUpwardChance = 49;  // a draw of 0 to 100 at or below this: the marker starts upwards

// With the putt's speed and slowing the ball always comes level with the marker before it
// would turn back.
constexpr double kBallLowest = 400.0;  // far below the board: only the marker's height limits it

// Drawing: the club stands behind the ball until the putt, then follows through; the ball
// sinks in three steps of 0.2 s, then lies in the cup 10 points below the hole's top.
constexpr double kClubX = 88.0;
constexpr double kClubAimingY = 260.0;
constexpr double kClubPuttY = 246.0;
constexpr double kHoleX = 105.0;
constexpr double kSinkStepSeconds = 0.2;
constexpr int kSunkCell = 2;
constexpr double kSunkBelowHoleTop = 10.0;

constexpr int kPuttKey = 0;

enum GolfImage {
  GOLF_IMAGE_BALL = 278,  // three 22 x 21 cells: rolling, over the hole, sunk
  GOLF_IMAGE_BG = 282,
  GOLF_IMAGE_CLUB = 283,
  GOLF_IMAGE_HOLE = 284,
  GOLF_IMAGE_POWER = 285,
};

enum GolfCell {
  GOLF_CELL_ROLLING = 0,
  GOLF_CELL_OVER_HOLE = 1,
};

enum GolfSound {
  GOLF_SOUND_SHOT = 75,
  GOLF_SOUND_HOLE_IN = 76,
};

MINIGAME_027* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_027_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_027_pointer, player);
}

MINIGAME_027_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_027_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// The ball rolls until it comes level with the marker; there it stops, and sinks if it is over
// the hole. A ball that stopped beside the hole stays there.
void ProcessBall(MINIGAME_PLAYERINFO* player, MINIGAME_027_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT* ball = &data->ball;
  MINIGAME_PHYSICS_OBJECT_Process(ball);
  const double markerY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->marker);
  if (!MINIGAME_PHYSICS_OBJECT_ApplyLimitY(ball, markerY, kBallLowest)) return;
  MINIGAME_PHYSICS_OBJECT_Stop(ball);
  MINIGAME_PHYSICS_OBJECT_UpdateCurrentY(ball);
  if (!MINIGAME_027_OverHole(data, MINIGAME_PHYSICS_OBJECT_GetCurrentY(ball))) return;
  data->state = GOLF_STATE_HOLED;
  data->dropTime = PlayTime();
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_BASE_SOUND_Play(GOLF_SOUND_HOLE_IN);
}

void DrawBall(const MINIGAME_PLAYERINFO* player, const MINIGAME_027_GAMEDATA* data) {
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->ball);
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->ball);
  if (data->state != GOLF_STATE_HOLED) {
    const int cell = MINIGAME_027_OverHole(data, y) ? GOLF_CELL_OVER_HOLE : GOLF_CELL_ROLLING;
    MINIGAME_COMMON_DrawStripFrame(player, GOLF_IMAGE_BALL, x, y, cell, kGolfBallWidth, kGolfBallHeight);
    return;
  }
  const int step = static_cast<int>(MINIGAME_TIMEMANAGER_GetInterval(data->dropTime) / kSinkStepSeconds);
  if (step <= kSunkCell) {
    MINIGAME_COMMON_DrawStripFrame(player, GOLF_IMAGE_BALL, x, y, step, kGolfBallWidth, kGolfBallHeight);
  } else {
    MINIGAME_COMMON_DrawStripFrame(player, GOLF_IMAGE_BALL, kGolfTeeX, data->holeY + kSunkBelowHoleTop, kSunkCell,
                                   kGolfBallWidth, kGolfBallHeight);
  }
}

}  // namespace

const MINIGAME_027_LEVEL& MINIGAME_027_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

bool MINIGAME_027_OverHole(const MINIGAME_027_GAMEDATA* data, double ballY) {
  return data->holeY + kGolfHoleBandBottom >= ballY && data->holeY + kGolfHoleBandTop <= ballY + kGolfBallHeight;
}

MINIGAME_027* MINIGAME_027_Get(int index) { return minigame_027_pointer[index]; }

int MINIGAME_027_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_027_pointer, player);
  return 0;
}

int MINIGAME_027_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_027_pointer, player);
  return 0;
}

// Draws, in order: the hole, the marker's direction, the marker's start height. The round
// starts lost; only the sunk ball wins it.
int MINIGAME_027_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_027* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_027_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kGolfGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->state = GOLF_STATE_AIMING;
  data->holeY = VemoRandom_GetRandom(kGolfHoleTopLowest, kGolfHoleTopHighest);
  double speed = MINIGAME_027_LEVEL_Get(level).markerSpeed;
  if (VemoRandom_GetRandom(0, 100) <= kUpwardChance) speed = -speed;
  const int startY = VemoRandom_GetRandom(static_cast<int>(kGolfMarkerTop), static_cast<int>(kGolfMarkerBottom));
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->marker, kGolfMarkerX, startY, 0.0, speed, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseY(&data->marker, 1);  // mirrored at its two limits
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->ball, kGolfTeeX, kGolfTeeY, 0.0, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_027_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_027_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_027* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_027_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kGolfGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_027_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_027_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_027_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_027_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_027_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_027_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, kGameTime);
}

void MINIGAME_027_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The marker bounces in every state (after the putt its speed is 0 and it stands still).
void MINIGAME_027_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_027_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  MINIGAME_PHYSICS_OBJECT_Process(&data->marker);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(&data->marker, kGolfMarkerTop, kGolfMarkerBottom)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeedY(&data->marker);
  }
  if (data->state == GOLF_STATE_ROLLING) ProcessBall(player, data);
}

void MINIGAME_027_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_027_GAMEDATA* data = DataOf(player);
  if (data == nullptr || data->state != GOLF_STATE_AIMING) return;
  if (!MINIGAME_COMMON_TouchJustBegan() || !MINIGAME_COMMON_TouchOnBoard(player)) return;
  const double markerY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->marker);
  MINIGAME_KEYMANAGER_Update(player->index, kPuttKey);
  const double speed = kGolfMarkerBottom - markerY + kGolfPuttExtraSpeed;
  data->state = GOLF_STATE_ROLLING;
  MINIGAME_PHYSICS_OBJECT_SetSpeedY(&data->marker, 0.0);
  MINIGAME_PHYSICS_OBJECT_UpdateCurrentY(&data->marker);  // the marker stays where it stood
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->ball, kGolfTeeX, kGolfTeeY, 0.0, -speed, 0.0, speed / kGolfPuttSlowingDivisor,
                                    PlayTime());
  MINIGAME_BASE_SOUND_Play(GOLF_SOUND_SHOT);
}

void MINIGAME_027_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, GOLF_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_027_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  MINIGAME_COMMON_DrawImage(player, GOLF_IMAGE_HOLE, kHoleX, data->holeY);
  MINIGAME_COMMON_DrawImage(player, GOLF_IMAGE_POWER, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->marker),
                            MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->marker));
  MINIGAME_COMMON_DrawImage(player, GOLF_IMAGE_CLUB, kClubX,
                            data->state == GOLF_STATE_AIMING ? kClubAimingY : kClubPuttY);
  DrawBall(player, data);
}
