// Boxing. The guard rests at y 44; at each time of the schedule it slides down at 20 x level + 40
// points a second and snaps back up at y 100. A punch lands while the guard is at y 83 or lower,
// a window of 17 points; any earlier punch is blocked, the guard snaps back, and the player
// waits for the next lowering. The schedule holds ten lowerings; once all ten have come, the
// guard stays up. The round always lasts 5 s.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame038.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_038* minigame_038_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level
constexpr int kPunchKey = 0;

// The guard's speed: 20 x level + 40 points per second.
constexpr double kSpeedPerLevel = 20.0;
constexpr double kSpeedBase = 40.0;
// The schedule in tenths of a second: the first lowering 0.5 to 1.0 s in, each next one 0.3 to
// 1.5 s after the one before.
constexpr int kFirstTenthsLow = 5;
constexpr int kFirstTenthsHigh = 10;
constexpr int kGapTenthsLow = 3;
constexpr int kGapTenthsHigh = 15;
constexpr double kTenth = 10.0;
constexpr double kGuardCeiling = -100.0;  // never reached: the guard only ever goes down

// Drawing.
constexpr double kOpponentX = 43.0;
constexpr double kOpponentY = 27.0;
constexpr double kBobSeconds = 0.2;  // the opponent bobs one point a step over four steps
constexpr int kBobSteps = 4;
constexpr double kKnockedOutX = 0.0;
constexpr double kReelSeconds = 0.5;  // the knocked-out opponent reels, then sinks
constexpr double kSinkSpeed = 40.0;   // points per second
constexpr double kGloveX = 92.0;
constexpr double kGloveY = 47.0;

enum BoxingImage {
  BOXING_IMAGE_BG = 358,
  BOXING_IMAGE_OPPONENT = 359,
  BOXING_IMAGE_GUARD = 360,
  BOXING_IMAGE_GLOVE = 361,
  BOXING_IMAGE_KNOCKED_OUT = 362,
};

enum BoxingSound {
  BOXING_SOUND_BLOCKED = 102,
  BOXING_SOUND_LANDED = 103,
};

MINIGAME_038* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_038_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_038_pointer, player);
}

MINIGAME_038_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_038_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void RaiseGuard(MINIGAME_038_GAMEDATA* data, double now) {
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->guard, kBoxingGuardX, kBoxingGuardRestY, 0.0, 0.0, 0.0, 0.0, now);
}

// Starts the next lowering of the schedule once its time has come; false while it has not, and
// always once all ten have come.
bool LowerOnSchedule(MINIGAME_038* instance, MINIGAME_038_GAMEDATA* data, double now) {
  if (instance->nextLowering < 0 || instance->nextLowering >= kBoxingLowerings) return false;
  if (now < data->loweringTimes[instance->nextLowering]) return false;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->guard, kBoxingGuardX, kBoxingGuardRestY, 0.0, data->loweringSpeed, 0.0, 0.0,
                                    now);
  ++instance->nextLowering;
  return true;
}

}  // namespace

MINIGAME_038* MINIGAME_038_Get(int index) { return minigame_038_pointer[index]; }

int MINIGAME_038_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_038_pointer, player);
  return 0;
}

int MINIGAME_038_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_038_pointer, player);
  return 0;
}

// The schedule of ten lowerings; the guard up. The round starts lost.
int MINIGAME_038_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_038* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_038_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kBoxingGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->loweringSpeed = kSpeedPerLevel * level + kSpeedBase;
  data->loweringTimes[0] = VemoRandom_GetRandom(kFirstTenthsLow, kFirstTenthsHigh) / kTenth;
  for (int k = 1; k < kBoxingLowerings; ++k) {
    data->loweringTimes[k] = data->loweringTimes[k - 1] + VemoRandom_GetRandom(kGapTenthsLow, kGapTenthsHigh) / kTenth;
  }
  RaiseGuard(data, 0.0);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_038_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_038* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_038_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kBoxingGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_038_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_038_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_038_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_038_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_038_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_038_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_038_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_038* instance = InstanceOf(player);
  MINIGAME_038_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  if (instance->state == BOXING_STATE_READY) {
    MINIGAME_PHYSICS_OBJECT_Process(&data->guard);
    if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(&data->guard, kGuardCeiling, kBoxingGuardBottomY)) RaiseGuard(data, now);
    LowerOnSchedule(instance, data, now);
  } else if (instance->state == BOXING_STATE_BLOCKED) {
    if (LowerOnSchedule(instance, data, now)) instance->state = BOXING_STATE_READY;
  }
}

void MINIGAME_038_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_038* instance = InstanceOf(player);
  MINIGAME_038_GAMEDATA* data = DataOf(player);
  if (data == nullptr || instance->state != BOXING_STATE_READY) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  MINIGAME_KEYMANAGER_Update(player->index, kPunchKey);
  const double now = PlayTime();
  if (MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->guard) >= kBoxingGuardOpenY) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    instance->state = BOXING_STATE_LANDED;
    instance->hitTime = now;
    MINIGAME_BASE_SOUND_Play(BOXING_SOUND_LANDED);
  } else {
    instance->state = BOXING_STATE_BLOCKED;
    RaiseGuard(data, now);
    MINIGAME_BASE_SOUND_Play(BOXING_SOUND_BLOCKED);
  }
}

void MINIGAME_038_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, BOXING_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_038* instance = InstanceOf(player);
  const MINIGAME_038_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  const double guardY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->guard);
  if (instance->state == BOXING_STATE_LANDED) {
    const double sunk = std::max(now - instance->hitTime - kReelSeconds, 0.0) * kSinkSpeed;
    MINIGAME_COMMON_DrawImage(player, BOXING_IMAGE_KNOCKED_OUT, kKnockedOutX, guardY + sunk);
  } else {
    const int bob = static_cast<int>(now / kBobSeconds) % kBobSteps;
    MINIGAME_COMMON_DrawImage(player, BOXING_IMAGE_OPPONENT, kOpponentX, kOpponentY + bob);
    MINIGAME_COMMON_DrawImage(player, BOXING_IMAGE_GUARD, kBoxingGuardX, guardY);
  }
  if (instance->state != BOXING_STATE_READY) MINIGAME_COMMON_DrawImage(player, BOXING_IMAGE_GLOVE, kGloveX, kGloveY);
}
