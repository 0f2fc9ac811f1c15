// Flyman. Four flyers on level 1 up to fourteen on level 5 start anywhere on the board with
// speeds of about 67 to 133 points a second each way (a fly's stretched by 0.2 x level + 1.1)
// and bounce between x 0 and 190 and y 0 and 247; at each bounce the other axis speeds up by
// 5 %, without limit. From level 2 on, one of them may be a fairy. A tap swats every flying
// flyer whose box holds it. The last fly swatted wins; the fairy swatted loses, and no tap
// counts after it.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame054.h"

#include <algorithm>
#include <cmath>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_054* minigame_054_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kSwatKey = 2;

// Where flyers start and bounce.
constexpr int kLeftmost = 0;
constexpr int kRightmost = 190;
constexpr int kTopmost = 0;
constexpr int kBottommost = 247;
constexpr double kBounceSpeedUp = 1.05;

// A speed is two thirds of 100 to 200, negative when a dice of 0 to 100 shows 49 or less; a
// fairy joins when a dice shows 9 or less; the animation starts 1 to 2.5 s into its cycle.
constexpr int kSpeedMin = 100;
constexpr int kSpeedMax = 200;
constexpr int kSpeedShareNumerator = 2;  // in whole points: the share is truncated
constexpr int kSpeedShareDenominator = 3;
constexpr int kNegativeAtMost = 49;
constexpr int kFairyAtMost = 9;
constexpr int kPhaseMin = 100;
constexpr int kPhaseMax = 250;
constexpr double kPhaseUnit = 100.0;

// Flyers trunc(2.5 x level + 2), a fairy from level 2, flies 0.2 x level + 1.1 times as fast,
// the limit level x 0.5 + 2.5 s.
constexpr MINIGAME_054_LEVEL kLevels[] = {
    {4, false, 0.2 * 1 + 1.1, 3.0},  // level 1: no fairy
    {7, true, 0.2 * 2 + 1.1, 3.5},   // level 2
    {9, true, 0.2 * 3 + 1.1, 4.0},   // level 3
    {12, true, 0.2 * 4 + 1.1, 4.5},  // level 4
    {14, true, 0.2 * 5 + 1.1, 5.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

constexpr MINIGAME_054_BOX kBoxes[] = {
    {10, 50},  // the fairy: her middle only, so a near miss spares her
    {0, 70},   // a fly: the whole sprite
};

// After a swat a fly shows its three swatted frames, 0.2 s each, and is gone at 0.6 s; the
// fairy falls after 0.3 s and then lies fluttering.
constexpr double kFlyGoneSeconds = 0.6;
constexpr double kFairyDownSeconds = 0.3;
constexpr int kFrameSize = 70;
constexpr double kFlightCycle = 0.8;
constexpr double kFlightFrameSeconds = 0.1;
constexpr int kSwattedFirstFrame = 8;
constexpr int kSwattedLastFrame = 10;
constexpr double kSwattedFrameSeconds = 0.2;
constexpr double kDownCycle = 0.5;
constexpr double kDownFramesPerSecond = 4.0;
constexpr int kDownFirstFrame = 9;

enum FlymanImage {
  FLYMAN_IMAGE_BG = 468,
  FLYMAN_IMAGE_FLYER = 469,  // 469 + kind: the fairy, the fly
};

enum FlymanSound {
  FLYMAN_SOUND_FLY = 143,
  FLYMAN_SOUND_FAIRY = 144,
};

MINIGAME_054* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_054_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_054_pointer, player);
}

MINIGAME_054_GAMEDATA* DataOf(const MINIGAME_054* instance) {
  return instance != nullptr ? static_cast<MINIGAME_054_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// The flyers in use, never more than the slots.
int CountOf(const MINIGAME_054_GAMEDATA* data) { return std::clamp(static_cast<int>(data->count), 0, kFlymanFlyerSlots); }

int Clamped(int kind) { return std::clamp(kind, static_cast<int>(FLYMAN_KIND_FAIRY), static_cast<int>(FLYMAN_KIND_FLY)); }

// A speed: two thirds of a draw, truncated, then its sign from a dice.
double DrawSpeed() {
  double speed = VemoRandom_GetRandom(kSpeedMin, kSpeedMax) * kSpeedShareNumerator / kSpeedShareDenominator;
  if (VemoRandom_GetDice100() <= kNegativeAtMost) speed = -speed;
  return speed;
}

void Fly(MINIGAME_054_FLYER* flyer) {
  MINIGAME_PHYSICS_OBJECT* motion = &flyer->motion;
  MINIGAME_PHYSICS_OBJECT_Process(motion);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(motion, kLeftmost, kRightmost)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeedX(motion);
    MINIGAME_PHYSICS_OBJECT_SetSpeedY(motion, MINIGAME_PHYSICS_OBJECT_GetSpeedY(motion) * kBounceSpeedUp);
    MINIGAME_PHYSICS_OBJECT_Restart(motion);
  }
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(motion, kTopmost, kBottommost)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeedY(motion);
    MINIGAME_PHYSICS_OBJECT_SetSpeedX(motion, MINIGAME_PHYSICS_OBJECT_GetSpeedX(motion) * kBounceSpeedUp);
    MINIGAME_PHYSICS_OBJECT_Restart(motion);
  }
}

int FrameOf(const MINIGAME_054_FLYER& flyer, double now) {
  const double since = now - flyer.time;
  switch (flyer.state) {
    case FLYMAN_FLYING: return static_cast<int>(std::fmod(since, kFlightCycle) / kFlightFrameSeconds);
    case FLYMAN_SWATTED:
      if (flyer.kind == FLYMAN_KIND_FAIRY) return kSwattedFirstFrame;
      return std::min(static_cast<int>(since / kSwattedFrameSeconds + kSwattedFirstFrame), kSwattedLastFrame);
    default: return static_cast<int>(std::fmod(since, kDownCycle) * kDownFramesPerSecond + kDownFirstFrame);
  }
}

}  // namespace

const MINIGAME_054_BOX& MINIGAME_054_BoxOf(int kind) { return kBoxes[Clamped(kind)]; }

const MINIGAME_054_LEVEL& MINIGAME_054_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_054* MINIGAME_054_Get(int index) { return minigame_054_pointer[index]; }

int MINIGAME_054_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_054_pointer, player);
  return 0;
}

int MINIGAME_054_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_054_pointer, player);
  return 0;
}

// Per flyer: the fairy's dice (while one may still come), the place, each speed and its sign,
// the animation's phase. Success is left as the round start set it: only the last fly wins.
int MINIGAME_054_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_054* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_054_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kFlymanGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_054_LEVEL& plan = MINIGAME_054_LEVEL_Get(level);
  data->count = plan.flyers;
  bool fairyMade = false;
  const double now = PlayTime();
  for (int i = 0; i < CountOf(data); ++i) {
    MINIGAME_054_FLYER& flyer = data->flyers[i];
    const bool fairy = !fairyMade && plan.fairy && VemoRandom_GetDice100() <= kFairyAtMost;
    if (fairy) {
      fairyMade = true;
      flyer.kind = FLYMAN_KIND_FAIRY;
    } else {
      flyer.kind = FLYMAN_KIND_FLY;
      ++data->fliesLeft;
    }
    const double x = VemoRandom_GetRandom(kLeftmost, kRightmost);
    const double y = VemoRandom_GetRandom(kTopmost, kBottommost);
    double speedX = DrawSpeed();
    double speedY = DrawSpeed();
    if (!fairy) {
      speedX = static_cast<int>(speedX * plan.flySpeedFactor);
      speedY = static_cast<int>(speedY * plan.flySpeedFactor);
    }
    flyer.state = FLYMAN_FLYING;
    MINIGAME_PHYSICS_OBJECT_START_Set(&flyer.motion, x, y, speedX, speedY, 0.0, 0.0, now);
    flyer.time = now - VemoRandom_GetRandom(kPhaseMin, kPhaseMax) / kPhaseUnit;
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_054_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_054* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_054_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kFlymanGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_054_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_054_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_054_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_054_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_054_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_054_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_054_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_054_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_054_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  const double now = PlayTime();
  for (int i = 0; i < CountOf(data); ++i) {
    MINIGAME_054_FLYER& flyer = data->flyers[i];
    if (flyer.state == FLYMAN_FLYING) {
      Fly(&flyer);
    } else if (flyer.state == FLYMAN_SWATTED) {
      if (flyer.kind == FLYMAN_KIND_FLY && now - flyer.time >= kFlyGoneSeconds) {
        flyer.state = FLYMAN_GONE;
      } else if (flyer.kind == FLYMAN_KIND_FAIRY && now - flyer.time >= kFairyDownSeconds) {
        flyer.state = FLYMAN_FAIRY_DOWN;
        flyer.time = now;
      }
    }
  }
}

void MINIGAME_054_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_054* instance = InstanceOf(player);
  MINIGAME_054_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (instance->fairyHit) return;
  int point[2];
  MINIGAME_COMMON_TouchBoardPoint(player, point);
  const double now = PlayTime();
  bool swatted = false;
  for (int i = 0; i < CountOf(data); ++i) {
    MINIGAME_054_FLYER& flyer = data->flyers[i];
    if (flyer.state != FLYMAN_FLYING) continue;
    const MINIGAME_054_BOX& box = MINIGAME_054_BoxOf(flyer.kind);
    VemoRect rect;
    MINIGAME_PHYSICS_OBJECT_SetRect(&rect, &flyer.motion, box.offset, box.offset, box.size, box.size);
    if (!VemoMath_TouchCheckSuccessP(&rect, point)) continue;
    flyer.state = FLYMAN_SWATTED;
    flyer.time = now;
    swatted = true;
    if (flyer.kind == FLYMAN_KIND_FLY) {
      MINIGAME_BASE_SOUND_Play(FLYMAN_SOUND_FLY);
      --data->fliesLeft;
    } else {
      instance->fairyHit = 1;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
      MINIGAME_BASE_SOUND_Play(FLYMAN_SOUND_FAIRY);
    }
  }
  if (!swatted) return;
  if (!instance->fairyHit && data->fliesLeft <= 0) MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_KEYMANAGER_Update(player->index, kSwatKey);
}

void MINIGAME_054_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, FLYMAN_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_054_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  const double now = PlayTime();
  for (int i = 0; i < CountOf(data); ++i) {
    const MINIGAME_054_FLYER& flyer = data->flyers[i];
    if (flyer.state == FLYMAN_GONE) continue;
    MINIGAME_COMMON_DrawStripFrame(player, FLYMAN_IMAGE_FLYER + Clamped(flyer.kind),
                                   MINIGAME_PHYSICS_OBJECT_GetCurrentX(&flyer.motion),
                                   MINIGAME_PHYSICS_OBJECT_GetCurrentY(&flyer.motion), FrameOf(flyer, now), kFrameSize,
                                   kFrameSize);
  }
}
