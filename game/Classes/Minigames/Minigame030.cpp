// Kiss. The woman follows her schedule: at each step time she steps in from x 167 to 127 in T1
// seconds, stands there T2 seconds, steps back in T1 and waits for the next step time; usually
// she faces the man while she comes close, sometimes her back is turned. A tap sends the man
// from x -40 to 0 in 0.5 s. Arriving while she stands close facing him is a kiss; arriving at
// any other moment she walks off to the right and the round is lost. Without a tap it stays
// lost.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame030.h"

#include <algorithm>
#include <cstdlib>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_030* minigame_030_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: level x 0.3 + 3.0 seconds.
constexpr double kGameTimePerLevel = 0.3;
constexpr double kGameTimeBase = 3.0;

// Per level: T1 = 0.6 - 0.05 x L, T2 = 0.6 - 0.1 x L, and a turned back when a dice is at most
// 5 x L + 9.
constexpr MINIGAME_030_LEVEL kLevels[] = {
    {0.55, 0.5, 14},  // level 1
    {0.50, 0.4, 19},  // level 2
    {0.45, 0.3, 24},  // level 3
    {0.40, 0.2, 29},  // level 4
    {0.35, 0.1, 34},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Each approach begins 0 to 0.5 s after the last one has ended (the first 0 to 0.5 s in).
constexpr int kRestTenthsMost = 5;
constexpr double kTenth = 0.1;
constexpr double kStepDistance = kKissWomanFarX - kKissWomanCloseX;  // 40 points each way

// Holding lines: the man never walks past x 0, she never past 127 or 167.
constexpr double kManArrivedX = 0.0;
constexpr double kManFarLeft = -500.0;
constexpr double kManHoldLeft = -200.0;
constexpr double kWomanFarRight = 500.0;
constexpr double kWomanBackLeft = -300.0;
constexpr double kCoupleSinkSpeed = 40.0;  // the couple's slow dip while they kiss
constexpr double kWalkAwaySpeed = 40.0;

// Drawing: the kiss's hearts blink every 0.2 s at (man x + 127, man y + 57); the failure sign
// slides down from (77, 60) at 6 points per second.
constexpr double kBlinkSeconds = 0.2;
constexpr double kHeartsOffsetX = 127.0;
constexpr double kHeartsOffsetY = 57.0;
constexpr double kFailX = 77.0;
constexpr double kFailY = 60.0;
constexpr double kFailSlide = 6.0;
constexpr int kMirrorLeftRight = 0;

constexpr int kWalkKey = 0;

enum KissImage {
  KISS_IMAGE_BG = 297,
  KISS_IMAGE_FAIL = 298,
  KISS_IMAGE_MAN = 299,
  KISS_IMAGE_SUCCESS = 300,
  KISS_IMAGE_WOMAN = 301,  // facing the man; mirrored when she turns away
};

enum KissSound {
  KISS_SOUND_KISS = 82,
  KISS_SOUND_WRONG = 83,
};

MINIGAME_030* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_030_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_030_pointer, player);
}

MINIGAME_030_GAMEDATA* DataOf(const MINIGAME_030* instance) {
  return instance != nullptr ? static_cast<MINIGAME_030_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

double RestSeconds() { return VemoRandom_GetRandom(0, kRestTenthsMost) * kTenth; }

void SetPhase(MINIGAME_030* instance, int phase, double time) {
  instance->phase = phase;
  instance->phaseTime = time;
}

// The man has reached x 0: a kiss if she stands close facing him, else she walks away.
void Arrive(MINIGAME_PLAYERINFO* player, MINIGAME_030* instance) {
  MINIGAME_PHYSICS_OBJECT* man = &instance->man;
  MINIGAME_PHYSICS_OBJECT* woman = &instance->woman;
  MINIGAME_PHYSICS_OBJECT_ApplyLimitX(man, kManFarLeft, kManArrivedX);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitX(woman, kKissWomanCloseX, kWomanFarRight);
  if (instance->phase == KISS_PHASE_CLOSE && !instance->backTurned) {
    instance->outcome = KISS_KISSED;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    MINIGAME_BASE_SOUND_Play(KISS_SOUND_KISS);
    MINIGAME_PHYSICS_OBJECT_SetStartX(man, kManArrivedX);
    MINIGAME_PHYSICS_OBJECT_SetSpeedX(man, 0.0);
    MINIGAME_PHYSICS_OBJECT_SetSpeedY(man, kCoupleSinkSpeed);
    MINIGAME_PHYSICS_OBJECT_Restart(man);
    MINIGAME_PHYSICS_OBJECT_SetStartX(woman, kKissWomanCloseX);
    MINIGAME_PHYSICS_OBJECT_SetSpeedX(woman, 0.0);
    MINIGAME_PHYSICS_OBJECT_SetSpeedY(woman, kCoupleSinkSpeed);
  } else {
    instance->outcome = KISS_FAILED;
    MINIGAME_BASE_SOUND_Play(KISS_SOUND_WRONG);
    instance->phase = KISS_PHASE_WAITING;
    MINIGAME_PHYSICS_OBJECT_SetSpeedX(woman, kWalkAwaySpeed);
  }
  MINIGAME_PHYSICS_OBJECT_Restart(woman);
}

// Her schedule: in, close, back, waiting for the next step time.
void AdvanceWoman(MINIGAME_030* instance, const MINIGAME_030_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT* woman = &instance->woman;
  MINIGAME_PHYSICS_OBJECT_Process(woman);
  const double now = PlayTime();
  switch (instance->phase) {
    case KISS_PHASE_WAITING: {
      // Past the last entry the schedule is over (no round lasts that long).
      if (instance->nextStep >= kKissSteps) break;
      const double stepTime = data->stepTimes[instance->nextStep];
      if (now < stepTime) break;
      MINIGAME_PHYSICS_OBJECT_START_Set(woman, MINIGAME_PHYSICS_OBJECT_GetCurrentX(woman),
                                        MINIGAME_PHYSICS_OBJECT_GetCurrentY(woman), -kStepDistance / data->walkTime,
                                        0.0, 0.0, 0.0, stepTime);
      SetPhase(instance, KISS_PHASE_STEPPING_IN, stepTime);
      instance->backTurned = data->backTurned[instance->nextStep];
      ++instance->nextStep;
      break;
    }
    case KISS_PHASE_STEPPING_IN:
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(woman, kKissWomanCloseX, kWomanFarRight)) {
        SetPhase(instance, KISS_PHASE_CLOSE, now);
        MINIGAME_PHYSICS_OBJECT_Stop(woman);
      }
      break;
    case KISS_PHASE_CLOSE:
      if (now - instance->phaseTime >= data->standTime) {
        SetPhase(instance, KISS_PHASE_STEPPING_BACK, now);
        MINIGAME_PHYSICS_OBJECT_SetSpeedX(woman, kStepDistance / data->walkTime);
        MINIGAME_PHYSICS_OBJECT_Restart(woman);
      }
      break;
    case KISS_PHASE_STEPPING_BACK:
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(woman, kWomanBackLeft, kKissWomanFarX)) {
        SetPhase(instance, KISS_PHASE_WAITING, now);
        MINIGAME_PHYSICS_OBJECT_Stop(woman);
      }
      break;
    default:
      break;
  }
}

}  // namespace

const MINIGAME_030_LEVEL& MINIGAME_030_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_030* MINIGAME_030_Get(int index) { return minigame_030_pointer[index]; }

int MINIGAME_030_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_030* instance = MINIGAME_COMMON_InstanceCreate(minigame_030_pointer, player);
  MINIGAME_PHYSICS_OBJECT_START_Set(&instance->woman, kKissWomanFarX, kKissWomanY, 0.0, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_START_Set(&instance->man, kKissManStartX, kKissManY, 0.0, 0.0, 0.0, 0.0, 0.0);
  return 0;
}

int MINIGAME_030_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_030_pointer, player);
  return 0;
}

// Draws, in order: each step's rest, then that step's turned-back dice. A turned back is never
// followed by another on the second approach: then its dice is not drawn.
int MINIGAME_030_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_030* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_030_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kKissGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_030_LEVEL& plan = MINIGAME_030_LEVEL_Get(level);
  data->walkTime = plan.walkTime;
  data->standTime = plan.standTime;
  const double cycle = 2 * plan.walkTime + plan.standTime;
  for (int k = 0; k < kKissSteps; ++k) {
    data->stepTimes[k] = (k == 0 ? 0.0 : data->stepTimes[k - 1] + cycle) + RestSeconds();
    if (k == 1 && data->backTurned[0]) {
      data->backTurned[k] = 0;
    } else {
      data->backTurned[k] = VemoRandom_GetDice100() <= plan.backChance ? 1 : 0;
    }
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_030_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_030* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_030_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kKissGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_030_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_030_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_030_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_030_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_030_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, header->level * kGameTimePerLevel + kGameTimeBase);
}

void MINIGAME_030_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_030_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_030* instance = InstanceOf(player);
  const MINIGAME_030_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (instance->outcome == KISS_FAILED) {
    MINIGAME_PHYSICS_OBJECT_Process(&instance->woman);  // she walks away
    return;
  }
  if (instance->outcome == KISS_KISSED) {
    MINIGAME_PHYSICS_OBJECT_Process(&instance->man);
    MINIGAME_PHYSICS_OBJECT_Process(&instance->woman);
    return;
  }
  if (instance->manWalking && MINIGAME_PHYSICS_OBJECT_GetCurrentX(&instance->man) >= kManArrivedX) {
    Arrive(player, instance);
    return;
  }
  AdvanceWoman(instance, data);
  MINIGAME_PHYSICS_OBJECT_Process(&instance->man);
  if (instance->manWalking) MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&instance->man, kManHoldLeft, kManArrivedX);
}

void MINIGAME_030_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_030* instance = InstanceOf(player);
  if (DataOf(instance) == nullptr || instance->outcome != KISS_PLAYING) return;
  if (!MINIGAME_COMMON_TouchJustBegan() || !MINIGAME_COMMON_TouchOnBoard(player)) return;
  MINIGAME_KEYMANAGER_Update(player->index, kWalkKey);
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(&instance->man, kKissManSpeed);
  MINIGAME_PHYSICS_OBJECT_Restart(&instance->man);  // from where he stands
  instance->manWalking = 1;
}

void MINIGAME_030_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, KISS_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_030* instance = InstanceOf(player);
  if (DataOf(instance) == nullptr) return;
  const double manX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&instance->man);
  const double manY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&instance->man);
  MINIGAME_COMMON_DrawImage(player, KISS_IMAGE_MAN, manX, manY);
  const bool approaching = instance->phase == KISS_PHASE_STEPPING_IN || instance->phase == KISS_PHASE_CLOSE;
  const MinigameScreenPoint woman = MINIGAME_COMMON_BoardToScreen(
      player, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&instance->woman), MINIGAME_PHYSICS_OBJECT_GetCurrentY(&instance->woman));
  if (approaching && !instance->backTurned) {
    VemoGraphic_DrawImageID(KISS_IMAGE_WOMAN, woman.x, woman.y);
  } else {
    VemoGraphic_DrawImageIDReversion(KISS_IMAGE_WOMAN, woman.x, woman.y, kMirrorLeftRight);
  }
  const double since = PlayTime() - instance->phaseTime;
  if (instance->outcome == KISS_KISSED && static_cast<int>(since / kBlinkSeconds) % 2 == 0) {
    MINIGAME_COMMON_DrawImage(player, KISS_IMAGE_SUCCESS, manX + kHeartsOffsetX, manY + kHeartsOffsetY);
  } else if (instance->outcome == KISS_FAILED) {
    MINIGAME_COMMON_DrawImage(player, KISS_IMAGE_FAIL, kFailX, kFailY + kFailSlide * since);
  }
}
