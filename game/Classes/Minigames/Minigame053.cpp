// Rabbit. Three lanes of ten cars each cross the board: the top and bottom lanes drive right,
// the middle one left, each queue trailing off the board behind its first car, faster and
// closer together on higher levels. The rabbit rests on the verge below them; a button hops it
// 34 points left, up or right in a tenth of a second, a new hop only once it rests again. A hop
// sideways ends early at the board's edge. Four hops up bring it across (success); a car
// touching it runs it over, and the cars drive on.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame053.h"

#include <algorithm>
#include <cmath>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_053* minigame_053_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kHopKey = 0;
constexpr double kFar = 1.0e6;  // a limit no hop reaches: the side the rabbit moves away from

// The road's lanes; a car's box is (x + 1, y + 1) and the car's length by 22.
constexpr MINIGAME_053_LANE kLanes[kRabbitLanes] = {
    {270.0, -1, 49, 37.0, 2, 3},   // lane 0: long cars
    {-30.0, 1, 33, 71.0, 3, 5},    // lane 1
    {270.0, -1, 28, 105.0, 3, 6},  // lane 2: short cars
};
constexpr int kCarBoxOffset = 1;
constexpr int kCarBoxHeight = 22;

// Cars drive 10 x level + 50 points a second, gaps stretched by (5 - level) / 10 + 1, the limit
// level x 0.4 + 4.0 s.
constexpr MINIGAME_053_LEVEL kLevels[] = {
    {60.0, (5 - 1) / 10.0 + 1.0, 4.4},   // level 1
    {70.0, (5 - 2) / 10.0 + 1.0, 4.8},   // level 2
    {80.0, (5 - 3) / 10.0 + 1.0, 5.2},   // level 3
    {90.0, (5 - 4) / 10.0 + 1.0, 5.6},   // level 4
    {100.0, (5 - 5) / 10.0 + 1.0, 6.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The rabbit's sheet: 34 x 34 frames, five a row; rows up, left, right, then the cheer.
constexpr int kFrameSize = 34;
constexpr int kFramesPerRow = 5;
constexpr int kHopFrameBase[3] = {0, 5, 10};  // by the hop's direction
constexpr int kCheerFrameBase = 15;
constexpr int kHopFrame = 2;
constexpr int kRunOverFrame = 3;
constexpr int kFlatFrame = 4;  // after half a second
constexpr double kFlatSeconds = 0.5;
constexpr double kRestPeriod = 0.4;
constexpr double kCheerPeriod = 0.8;
constexpr double kFrameSeconds = 0.2;

enum RabbitImage {
  RABBIT_IMAGE_BG = 463,
  RABBIT_IMAGE_CAR = 464,  // 464 + lane
  RABBIT_IMAGE_RABBIT = 467,
};

enum RabbitSound {
  RABBIT_SOUND_HOP = 140,
  RABBIT_SOUND_RUN_OVER = 141,
  RABBIT_SOUND_ACROSS = 142,
};

MINIGAME_053* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_053_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_053_pointer, player);
}

MINIGAME_053_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_053_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void Rest(MINIGAME_053_GAMEDATA* data) {
  data->state = RABBIT_STATE_RESTING;
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(&data->rabbit, 0.0);
}

// A sideways hop meets the edge it hops towards. The touch and its frame's processing happen at
// the same play time, so a hop starting at an edge is still on it when first processed: only
// the edge ahead of the hop may stop it, or a rabbit at the side could never hop away.
bool MeetsEdgeAhead(MINIGAME_PHYSICS_OBJECT* rabbit) {
  const double speed = MINIGAME_PHYSICS_OBJECT_GetSpeedX(rabbit);
  if (speed < 0.0) return MINIGAME_PHYSICS_OBJECT_ApplyLimitX(rabbit, kRabbitLeftmost, kFar) != 0;
  if (speed > 0.0) return MINIGAME_PHYSICS_OBJECT_ApplyLimitX(rabbit, -kFar, kRabbitRightmost) != 0;
  return false;
}

void ProcessHop(MINIGAME_PLAYERINFO* player, MINIGAME_053_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT* rabbit = &data->rabbit;
  MINIGAME_PHYSICS_OBJECT_Process(rabbit);
  const double startX = MINIGAME_PHYSICS_OBJECT_GetStartX(rabbit);
  switch (data->direction) {
    case RABBIT_HOP_LEFT:
      if (MeetsEdgeAhead(rabbit)) {
        Rest(data);
      } else if (MINIGAME_PHYSICS_OBJECT_GetIntervalX(rabbit) >= kRabbitHop) {
        MINIGAME_PHYSICS_OBJECT_SetCurrentX(rabbit, startX - kRabbitHop);
        Rest(data);
      }
      break;
    case RABBIT_HOP_RIGHT:
      if (MeetsEdgeAhead(rabbit)) {
        Rest(data);
      } else if (MINIGAME_PHYSICS_OBJECT_GetIntervalX(rabbit) <= -kRabbitHop) {
        MINIGAME_PHYSICS_OBJECT_SetCurrentX(rabbit, startX + kRabbitHop);
        Rest(data);
      }
      break;
    default:
      if (MINIGAME_PHYSICS_OBJECT_GetIntervalY(rabbit) >= kRabbitHop) {
        const double y = MINIGAME_PHYSICS_OBJECT_GetStartY(rabbit) - kRabbitHop;
        MINIGAME_PHYSICS_OBJECT_SetCurrentY(rabbit, y);
        MINIGAME_PHYSICS_OBJECT_SetSpeedY(rabbit, 0.0);
        if (y <= kRabbitAcrossY) {
          data->state = RABBIT_STATE_ACROSS;
          MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
          MINIGAME_BASE_SOUND_Play(RABBIT_SOUND_ACROSS);
        } else {
          data->state = RABBIT_STATE_RESTING;
        }
      }
      break;
  }
}

int RabbitFrame(const MINIGAME_053_GAMEDATA* data, double now) {
  const int base = kHopFrameBase[std::clamp(static_cast<int>(data->direction), 0, 2)];
  switch (data->state) {
    case RABBIT_STATE_HOPPING: return base + kHopFrame;
    case RABBIT_STATE_RUN_OVER: return base + (now - data->hopTime >= kFlatSeconds ? kFlatFrame : kRunOverFrame);
    case RABBIT_STATE_ACROSS: return kCheerFrameBase + static_cast<int>(std::fmod(now, kCheerPeriod) / kFrameSeconds);
    default: return base + static_cast<int>(std::fmod(now, kRestPeriod) / kFrameSeconds);
  }
}

}  // namespace

const MINIGAME_053_LANE& MINIGAME_053_LANE_Get(int lane) { return kLanes[std::clamp(lane, 0, kRabbitLanes - 1)]; }

const MINIGAME_053_LEVEL& MINIGAME_053_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_053* MINIGAME_053_Get(int index) { return minigame_053_pointer[index]; }

int MINIGAME_053_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_053_pointer, player);
  return 0;
}

int MINIGAME_053_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_053_pointer, player);
  return 0;
}

// Lane by lane, each car a random gap behind the one before. Success is left as the round
// start set it.
int MINIGAME_053_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_053* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_053_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kRabbitGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_053_LEVEL& plan = MINIGAME_053_LEVEL_Get(level);
  for (int l = 0; l < kRabbitLanes; ++l) {
    const MINIGAME_053_LANE& lane = kLanes[l];
    double p = lane.start;
    for (MINIGAME_053_CAR& car : data->cars[l]) {
      const int low = static_cast<int>(lane.length * lane.gapMin * plan.gapFactor);
      const int high = static_cast<int>(lane.length * lane.gapMax * plan.gapFactor);
      p += lane.direction * VemoRandom_GetRandom(low, high);
      car.y = lane.y;
      car.startX = car.currentX = p;
      car.speed = -lane.direction * plan.carSpeed;  // the queue trails behind its first car
      car.boxX = kCarBoxOffset;
      car.boxY = kCarBoxOffset;
      car.boxWidth = lane.length;
      car.boxHeight = kCarBoxHeight;
    }
  }
  data->state = RABBIT_STATE_RESTING;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->rabbit, kRabbitStartX, kRabbitStartY, 0.0, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_053_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_053* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_053_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kRabbitGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_053_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_053_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_053_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_053_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_053_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_053_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_053_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The cars drive on and meet the rabbit where it is, then the rabbit's hop goes on.
void MINIGAME_053_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_053_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  VemoRect body;
  MINIGAME_PHYSICS_OBJECT_SetRect(&body, &data->rabbit, kRabbitBodyOffset, kRabbitBodyOffset, kRabbitBodySize,
                                  kRabbitBodySize);
  for (auto& lane : data->cars) {
    for (MINIGAME_053_CAR& car : lane) {
      car.currentX = car.startX + car.speed * now;
      if (data->state == RABBIT_STATE_RUN_OVER) continue;
      if (VemoMath_CheckRectCrash(static_cast<int>(car.currentX) + car.boxX, static_cast<int>(car.y) + car.boxY,
                                  car.boxWidth, car.boxHeight, body.x, body.y, body.width, body.height)) {
        data->state = RABBIT_STATE_RUN_OVER;
        data->hopTime = now;
        MINIGAME_BASE_SOUND_Play(RABBIT_SOUND_RUN_OVER);
      }
    }
  }
  if (data->state == RABBIT_STATE_HOPPING) ProcessHop(player, data);
}

void MINIGAME_053_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_053_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->state != RABBIT_STATE_RESTING) return;
  const int button = MINIGAME_COMMON_TouchButton(player, kRabbitButtonCount, kMinigameAnswerButtons3);
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kHopKey);
  data->state = RABBIT_STATE_HOPPING;
  data->hopTime = PlayTime();
  MINIGAME_PHYSICS_OBJECT* rabbit = &data->rabbit;
  switch (button) {
    case RABBIT_BUTTON_LEFT:
      data->direction = RABBIT_HOP_LEFT;
      MINIGAME_PHYSICS_OBJECT_SetSpeedX(rabbit, -kRabbitHopSpeed);
      break;
    case RABBIT_BUTTON_UP:
      data->direction = RABBIT_HOP_UP;
      MINIGAME_PHYSICS_OBJECT_SetSpeedY(rabbit, -kRabbitHopSpeed);
      break;
    default:
      data->direction = RABBIT_HOP_RIGHT;
      MINIGAME_PHYSICS_OBJECT_SetSpeedX(rabbit, kRabbitHopSpeed);
      break;
  }
  MINIGAME_PHYSICS_OBJECT_Restart(rabbit);
  MINIGAME_BASE_SOUND_Play(RABBIT_SOUND_HOP);
}

void MINIGAME_053_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, RABBIT_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_053_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  const int frame = RabbitFrame(data, now);
  MINIGAME_COMMON_DrawImageClip(player, RABBIT_IMAGE_RABBIT, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->rabbit),
                                MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->rabbit),
                                static_cast<float>((frame % kFramesPerRow) * kFrameSize),
                                static_cast<float>((frame / kFramesPerRow) * kFrameSize), kFrameSize, kFrameSize);
  for (int l = 0; l < kRabbitLanes; ++l) {
    for (const MINIGAME_053_CAR& car : data->cars[l]) {
      MINIGAME_COMMON_DrawImage(player, RABBIT_IMAGE_CAR + l, car.currentX, car.y);
    }
  }
}
