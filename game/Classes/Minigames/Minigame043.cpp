// Sandbag. A boxer stands on the right; from the left edge a hand throws twenty things at him
// in arcs on a schedule made with the round, mostly apples and now and then a morning star.
// A tap makes him punch for 0.2 s. An apple that lands loses the round; a punched morning star
// hurts him, knocks him out and loses it too. A morning star left alone lands, bounces and
// rolls away. The round starts won; lasting the 5 seconds keeps it won.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame043.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_043* minigame_043_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// Throw strength and morning stars (a dice at or below 4 x level + 9) per level.
constexpr MINIGAME_043_LEVEL kLevels[] = {
    {1.0, 1.0, 1.0, 13},    // level 1
    {1.25, 1.25, 1.5, 17},  // level 2
    {1.5, 1.5, 2.2, 21},    // level 3
    {1.75, 1.75, 3.0, 25},  // level 4
    {2.0, 2.0, 4.0, 29},    // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr double kBaseSpeedX = 70.0;
constexpr double kBaseSpeedY = -200.0;  // upwards
constexpr double kBaseGravity = 100.0;

// Throws come 0.5 to 1.0 s apart.
constexpr int kStepLowTenths = 5;
constexpr int kStepHighTenths = 10;
constexpr double kTenth = 10.0;

constexpr double kWindUpSeconds = 0.1;  // from the hand's swing to the thing leaving it
constexpr double kHandFrameSeconds = 0.1;
constexpr double kPunchSeconds = 0.2;
constexpr double kHurtSeconds = 0.2;
constexpr double kPunchedAppleSeconds = 0.2;
constexpr double kBounceSpeedShare = 0.5;  // a landed thing bounces at half its throw's rise
constexpr double kSkyLimit = -200.0;
constexpr double kRollOffX = 240.0;  // a rolling thing is gone at the board's right edge

// Drawing.
constexpr double kHandX = 0.0;
constexpr double kHandY = 116.0;
constexpr int kHandWidth = 40;
constexpr int kHandHeight = 48;
constexpr double kBoxerX = 117.0;
constexpr double kBoxerY = 95.0;
constexpr int kBoxerWidth = 123;
constexpr int kBoxerHeight = 114;
constexpr double kBoxerFrameSeconds = 0.2;
constexpr int kBoxerReadyFrames = 2;   // 0 and 1, alternating
constexpr int kBoxerPunchFrame = 2;    // punching or hurt
constexpr int kBoxerKnockedFirst = 3;  // 3 and 4, alternating
constexpr int kPunchKey = 0;

enum SandbagImage {
  SANDBAG_IMAGE_APPLE = 383,
  SANDBAG_IMAGE_BG = 384,
  SANDBAG_IMAGE_HAND = 385,  // 40 x 48 frames
  SANDBAG_IMAGE_HIT_APPLE = 386,
  SANDBAG_IMAGE_HIT = 387,
  SANDBAG_IMAGE_STAR = 388,
  SANDBAG_IMAGE_BOXER = 389,  // 123 x 114: 0 and 1 ready, 2 punching or hurt, 3 and 4 knocked out
};

enum SandbagSound {
  SANDBAG_SOUND_APPLE_PUNCHED = 115,
  SANDBAG_SOUND_STAR_PUNCHED = 116,
};

MINIGAME_043* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_043_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_043_pointer, player);
}

MINIGAME_043_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_043_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// What a thing in the air is; an index outside the schedule (a damaged block) counts as an apple.
bool IsStar(const MINIGAME_043_GAMEDATA* data, const MINIGAME_043_THING& thing) {
  return thing.throwIndex >= 0 && thing.throwIndex < kSandbagThrows &&
         data->throws[thing.throwIndex].kind == SANDBAG_MORNING_STAR;
}

void SetThing(MINIGAME_043_THING* thing, int state, double now) {
  thing->state = state;
  thing->stateTime = now;
}

void SetBoxer(MINIGAME_043_GAMEDATA* data, int state, double now) {
  data->boxerState = state;
  data->boxerTime = now;
}

// The hand lets go of the throw: into the first free slot, none free: nothing flies.
void Launch(MINIGAME_043_GAMEDATA* data, double now) {
  for (MINIGAME_043_THING& thing : data->things) {
    if (thing.state != SANDBAG_THING_FREE) continue;
    thing.state = SANDBAG_THING_FLYING;
    thing.throwIndex = data->throwMaking;
    MINIGAME_PHYSICS_OBJECT_START_Set(&thing.motion, kSandbagThrowX, kSandbagThrowY,
                                      MINIGAME_043_ThrowSpeedX(data->level), MINIGAME_043_ThrowSpeedY(data->level),
                                      0.0, MINIGAME_043_ThrowGravity(data->level), now);
    return;
  }
}

void ProcessThing(MINIGAME_PLAYERINFO* player, const MINIGAME_043_GAMEDATA* data, MINIGAME_043_THING* thing,
                  double now) {
  MINIGAME_PHYSICS_OBJECT* motion = &thing->motion;
  switch (thing->state) {
    case SANDBAG_THING_FLYING:
      MINIGAME_PHYSICS_OBJECT_Process(motion);
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(motion, kSkyLimit, kSandbagGroundY)) {
        if (!IsStar(data, *thing)) MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
        MINIGAME_PHYSICS_OBJECT_SetSpeedY(motion, MINIGAME_PHYSICS_OBJECT_GetSpeedY(motion) * kBounceSpeedShare);
        MINIGAME_PHYSICS_OBJECT_Restart(motion);
        SetThing(thing, SANDBAG_THING_BOUNCING, now);
      }
      break;
    case SANDBAG_THING_PUNCHED_APPLE:
      if (now - thing->stateTime >= kPunchedAppleSeconds) thing->state = SANDBAG_THING_FREE;
      break;
    case SANDBAG_THING_BOUNCING:
      MINIGAME_PHYSICS_OBJECT_Process(motion);
      MINIGAME_PHYSICS_OBJECT_ApplyLimitY(motion, kSkyLimit, kSandbagGroundY);
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(motion, kSkyLimit, kRollOffX) &&
          MINIGAME_PHYSICS_OBJECT_GetCurrentX(motion) >= kRollOffX) {
        thing->state = SANDBAG_THING_FREE;
      }
      break;
    default:
      break;  // free, or a punched morning star hanging where it was hit
  }
}

}  // namespace

const MINIGAME_043_LEVEL& MINIGAME_043_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

double MINIGAME_043_ThrowSpeedX(int level) { return kBaseSpeedX * MINIGAME_043_LEVEL_Get(level).a; }
double MINIGAME_043_ThrowSpeedY(int level) { return kBaseSpeedY * MINIGAME_043_LEVEL_Get(level).b; }
double MINIGAME_043_ThrowGravity(int level) { return kBaseGravity * MINIGAME_043_LEVEL_Get(level).c; }

MINIGAME_043* MINIGAME_043_Get(int index) { return minigame_043_pointer[index]; }

int MINIGAME_043_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_043_pointer, player);
  return 0;
}

int MINIGAME_043_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_043_pointer, player);
  return 0;
}

// Per throw: the step to its time, then its kind.
int MINIGAME_043_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_043* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_043_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kSandbagGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_043_LEVEL& plan = MINIGAME_043_LEVEL_Get(level);
  double time = 0.0;
  for (MINIGAME_043_THROW& next : data->throws) {
    time += VemoRandom_GetRandom(kStepLowTenths, kStepHighTenths) / kTenth;
    next.time = time;
    next.kind = plan.starAtOrBelow >= VemoRandom_GetDice100() ? SANDBAG_MORNING_STAR : SANDBAG_APPLE;
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_043_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_043* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_043_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kSandbagGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_043_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_043_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_043_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_043_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_043_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_043_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The schedule, the hand, the things in the air, then the boxer. Everything plays on after a
// failure: later apples landing only confirm it.
void MINIGAME_043_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_043_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  if (data->nextThrow < kSandbagThrows && now >= data->throws[data->nextThrow].time) {
    data->handThrowing = 1;
    data->throwStart = now;
    data->throwMaking = data->nextThrow;
    ++data->nextThrow;
  }
  if (data->handThrowing) {
    data->handFrame = static_cast<int>((now - data->throwStart) / kHandFrameSeconds);
    if (now - data->throwStart >= kWindUpSeconds) {
      Launch(data, now);
      data->handThrowing = 0;
    }
  }
  for (MINIGAME_043_THING& thing : data->things) ProcessThing(player, data, &thing, now);
  if (data->boxerState == SANDBAG_BOXER_PUNCHING && now - data->boxerTime >= kPunchSeconds) {
    data->boxerState = SANDBAG_BOXER_READY;
  } else if (data->boxerState == SANDBAG_BOXER_HURT && now - data->boxerTime >= kHurtSeconds) {
    data->boxerState = SANDBAG_BOXER_KNOCKED_OUT;
  }
}

void MINIGAME_043_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_043_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->boxerState != SANDBAG_BOXER_READY) return;
  const double now = PlayTime();
  MINIGAME_KEYMANAGER_Update(player->index, kPunchKey);
  SetBoxer(data, SANDBAG_BOXER_PUNCHING, now);
  for (MINIGAME_043_THING& thing : data->things) {
    if (thing.state != SANDBAG_THING_FLYING) continue;
    VemoRect box;
    MINIGAME_PHYSICS_OBJECT_SetRect(&box, &thing.motion, 0.0, kSandbagThingBoxY, kSandbagThingBoxWidth,
                                    kSandbagThingBoxHeight);
    if (!VemoMath_CheckRectCrash(box.x, box.y, box.width, box.height, kSandbagFist.x, kSandbagFist.y,
                                 kSandbagFist.width, kSandbagFist.height)) {
      continue;
    }
    if (IsStar(data, thing)) {
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
      SetThing(&thing, SANDBAG_THING_PUNCHED_STAR, now);
      SetBoxer(data, SANDBAG_BOXER_HURT, now);
      MINIGAME_BASE_SOUND_Play(SANDBAG_SOUND_STAR_PUNCHED);
    } else {
      SetThing(&thing, SANDBAG_THING_PUNCHED_APPLE, now);
      data->boxerTime = now;
      MINIGAME_BASE_SOUND_Play(SANDBAG_SOUND_APPLE_PUNCHED);
    }
    return;  // the first thing in reach takes the punch
  }
}

void MINIGAME_043_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SANDBAG_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_043_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  if (data->handThrowing) {
    MINIGAME_COMMON_DrawStripFrame(player, SANDBAG_IMAGE_HAND, kHandX, kHandY, data->handFrame, kHandWidth, kHandHeight);
  }
  const int bob = static_cast<int>(now / kBoxerFrameSeconds) % kBoxerReadyFrames;
  int frame = kBoxerPunchFrame;
  if (data->boxerState == SANDBAG_BOXER_READY) {
    frame = bob;
  } else if (data->boxerState == SANDBAG_BOXER_KNOCKED_OUT) {
    frame = bob + kBoxerKnockedFirst;
  }
  MINIGAME_COMMON_DrawStripFrame(player, SANDBAG_IMAGE_BOXER, kBoxerX, kBoxerY, frame, kBoxerWidth, kBoxerHeight);
  for (const MINIGAME_043_THING& thing : data->things) {
    if (thing.state == SANDBAG_THING_FREE) continue;
    const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&thing.motion);
    const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&thing.motion);
    const bool star = IsStar(data, thing);
    if (thing.state == SANDBAG_THING_PUNCHED_APPLE) {
      MINIGAME_COMMON_DrawImage(player, SANDBAG_IMAGE_HIT_APPLE, x, y);
    } else {
      MINIGAME_COMMON_DrawImage(player, star ? SANDBAG_IMAGE_STAR : SANDBAG_IMAGE_APPLE, x, y);
      if (thing.state == SANDBAG_THING_PUNCHED_STAR) MINIGAME_COMMON_DrawImage(player, SANDBAG_IMAGE_HIT, x, y);
    }
  }
}
