// Earth. The earth sits in the middle of the board; fifteen objects start further and further
// away in all directions and fly straight at it. Most are meteorites: a tap blows one up, and
// one that reaches the earth loses the round. A few are little men drifting through space: a
// tap on one knocks him spinning around the board and loses the round too. Surviving the
// 5 seconds wins; the round starts won and the first failure takes that back.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame040.h"

#include <algorithm>
#include <cmath>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_040* minigame_040_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// Speeds and men per level: the speed is 20 x level + 80, a man comes on a dice below
// (level + 5) x 2.
constexpr MINIGAME_040_LEVEL kLevels[] = {
    {100, 12},  // level 1
    {120, 14},  // level 2
    {140, 16},  // level 3
    {160, 18},  // level 4
    {180, 20},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The first object starts 200 points from the earth's centre, each next one 70 to 120 further.
constexpr double kFirstDistance = 200.0;
constexpr int kGapLow = 70;
constexpr int kGapHigh = 120;
constexpr int kManHeadings = 8;  // a man comes from one of the eight compass points
constexpr int kHeadingStep = 45;  // degrees
constexpr int kFullTurn = 360;
// An object's position is its sprite's corner; (32, 29) from it is the point aimed at the
// earth's centre.
constexpr double kAimX = 32.0;
constexpr double kAimY = 29.0;

// A blown-up meteorite shows its three explosion frames, 0.1 s each, and is gone after 0.3 s.
constexpr double kExplosionSeconds = 0.3;
constexpr double kFrameSeconds = 0.1;
constexpr int kLastExplosionFrame = 3;

// A tapped man flies off at 50 to 150 points per second each way, turning 45 degrees every
// 0.1 s, and bounces inside the board.
constexpr int kKnockSpeedLow = 50;
constexpr int kKnockSpeedHigh = 150;
constexpr int kKnockLeftChance = 50;  // a dice below this: that speed is negative
constexpr double kSpinSeconds = 0.1;
constexpr double kKnockedLeftmost = 0.0;
constexpr double kKnockedRightmost = 172.0;
constexpr double kKnockedTop = 0.0;
constexpr double kKnockedBottom = 229.0;

// The earth being hit: frames 0 to 3 of 0.1 s, then the last picture stays.
constexpr double kEarthHitX = 0.0;
constexpr double kEarthHitY = 90.0;
constexpr int kEarthHitLastStep = 3;

// The man's pose in his strip for each heading of 45 degrees.
constexpr int kManPose[kManHeadings] = {1, 0, 7, 6, 5, 4, 3, 2};

constexpr int kTapKey = 0;

enum EarthImage {
  EARTH_IMAGE_BG = 367,
  EARTH_IMAGE_HIT_FIRST = 368,  // 368 to 371: the earth being hit
  EARTH_IMAGE_HIT_LAST = 372,   // and the hit earth, from then on
  EARTH_IMAGE_MAN = 373,        // eight 68 x 88 poses side by side
  EARTH_IMAGE_METEORITE = 374,  // 65 x 58 frames: 0 flying, 1 to 3 exploding
};

enum EarthSound {
  EARTH_SOUND_BLOWN_UP = 106,
  EARTH_SOUND_MAN_TAPPED = 107,
  EARTH_SOUND_EARTH_HIT = 108,
};

constexpr double kPi = 3.14159265358979323846;

MINIGAME_040* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_040_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_040_pointer, player);
}

MINIGAME_040_GAMEDATA* DataOf(const MINIGAME_040* instance) {
  return instance != nullptr ? static_cast<MINIGAME_040_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void Fail(MINIGAME_PLAYERINFO* player, MINIGAME_040* instance, int outcome, double now) {
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
  instance->outcome = outcome;
  instance->outcomeTime = now;
}

VemoRect BoxOf(const MINIGAME_040_OBJECT& object, int x, int y, int width, int height) {
  VemoRect box;
  MINIGAME_PHYSICS_OBJECT_SetRect(&box, &object.motion, x, y, width, height);
  return box;
}

// A knocked man keeps turning and bounces off the board's sides.
void SpinMan(MINIGAME_040_OBJECT* man, double since) {
  man->heading = (static_cast<int>(since / kSpinSeconds) * kHeadingStep) % kFullTurn;
  MINIGAME_PHYSICS_OBJECT* motion = &man->motion;
  MINIGAME_PHYSICS_OBJECT_Process(motion);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(motion, kKnockedLeftmost, kKnockedRightmost)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeedX(motion);
    MINIGAME_PHYSICS_OBJECT_Restart(motion);
  }
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(motion, kKnockedTop, kKnockedBottom)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeedY(motion);
    MINIGAME_PHYSICS_OBJECT_Restart(motion);
  }
}

double KnockSpeed() {
  double speed = VemoRandom_GetRandom(kKnockSpeedLow, kKnockSpeedHigh);
  if (VemoRandom_GetDice100() < kKnockLeftChance) speed = -speed;
  return speed;
}

}  // namespace

const MINIGAME_040_LEVEL& MINIGAME_040_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_040* MINIGAME_040_Get(int index) { return minigame_040_pointer[index]; }

int MINIGAME_040_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_040_pointer, player);
  return 0;
}

int MINIGAME_040_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_040_pointer, player);
  return 0;
}

// Per object: man or meteorite, the heading it comes from, then the gap to the next one.
int MINIGAME_040_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_040* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_040_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kEarthGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_040_LEVEL& plan = MINIGAME_040_LEVEL_Get(level);
  const double centreX = kEarthBoxX + kEarthBoxSize / 2;
  const double centreY = kEarthBoxY + kEarthBoxSize / 2;
  double distance = kFirstDistance;
  for (MINIGAME_040_OBJECT& object : data->objects) {
    object.kind = VemoRandom_GetDice100() < plan.manBelow ? EARTH_KIND_MAN : EARTH_KIND_METEORITE;
    int degrees = 0;
    if (object.kind == EARTH_KIND_MAN) {
      degrees = VemoRandom_GetRandom(0, kManHeadings - 1) * kHeadingStep;
      object.heading = degrees;
    } else {
      degrees = VemoRandom_GetRandom(0, kFullTurn - 1);
    }
    const double a = degrees * 2.0 * kPi / kFullTurn;
    MINIGAME_PHYSICS_OBJECT_START_Set(&object.motion, distance * std::cos(a) + centreX - kAimX,
                                      centreY - distance * std::sin(a) - kAimY, -plan.speed * std::cos(a),
                                      plan.speed * std::sin(a), 0.0, 0.0, 0.0);
    distance += VemoRandom_GetRandom(kGapLow, kGapHigh);
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_040_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_040* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_040_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kEarthGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_040_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_040_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_040_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_040_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_040_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_040_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Objects fly while the round is open; after a failure everything stands still but a knocked
// man. A meteorite is tested where the last frame left it, then moved.
void MINIGAME_040_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_040* instance = InstanceOf(player);
  MINIGAME_040_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  const double now = PlayTime();
  for (MINIGAME_040_OBJECT& object : data->objects) {
    if (object.kind == EARTH_KIND_MAN) {
      if (instance->outcome == EARTH_OUTCOME_PLAYING && object.state == EARTH_OBJECT_FLYING) {
        MINIGAME_PHYSICS_OBJECT_Process(&object.motion);
      } else if (instance->outcome == EARTH_OUTCOME_MAN_TAPPED && object.state == EARTH_OBJECT_KNOCKED) {
        SpinMan(&object, now - instance->outcomeTime);
      }
      continue;
    }
    if (instance->outcome != EARTH_OUTCOME_PLAYING) continue;
    if (object.state == EARTH_OBJECT_FLYING) {
      const VemoRect body = BoxOf(object, kEarthMeteoriteBodyInset, kEarthMeteoriteBodyInset, kEarthMeteoriteBodyWidth,
                                  kEarthMeteoriteBodyHeight);
      if (VemoMath_CheckRectCrash(body.x, body.y, body.width, body.height, kEarthBoxX, kEarthBoxY, kEarthBoxSize,
                                  kEarthBoxSize)) {
        object.state = EARTH_OBJECT_GONE;
        Fail(player, instance, EARTH_OUTCOME_EARTH_HIT, now);
        MINIGAME_BASE_SOUND_Play(EARTH_SOUND_EARTH_HIT);
        return;
      }
      MINIGAME_PHYSICS_OBJECT_Process(&object.motion);
    } else if (object.state == EARTH_OBJECT_EXPLODING && now - object.explosionTime >= kExplosionSeconds) {
      object.state = EARTH_OBJECT_GONE;
    }
  }
}

// The first flying object under the finger, in object order, takes the tap.
void MINIGAME_040_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_040* instance = InstanceOf(player);
  MINIGAME_040_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (instance->outcome != EARTH_OUTCOME_PLAYING) return;
  int point[2];
  MINIGAME_COMMON_TouchBoardPoint(player, point);
  const double now = PlayTime();
  for (MINIGAME_040_OBJECT& object : data->objects) {
    if (object.state != EARTH_OBJECT_FLYING) continue;
    if (object.kind == EARTH_KIND_MAN) {
      const VemoRect box = BoxOf(object, kEarthManBoxX, kEarthManBoxY, kEarthManBoxSize, kEarthManBoxSize);
      if (!VemoMath_TouchCheckSuccessP(&box, point)) continue;
      MINIGAME_KEYMANAGER_Update(player->index, kTapKey);
      Fail(player, instance, EARTH_OUTCOME_MAN_TAPPED, now);
      object.state = EARTH_OBJECT_KNOCKED;
      const double speedX = KnockSpeed();
      const double speedY = KnockSpeed();
      MINIGAME_PHYSICS_OBJECT_SetSpeedX(&object.motion, speedX);
      MINIGAME_PHYSICS_OBJECT_SetSpeedY(&object.motion, speedY);
      MINIGAME_PHYSICS_OBJECT_Restart(&object.motion);
      MINIGAME_BASE_SOUND_Play(EARTH_SOUND_MAN_TAPPED);
      return;
    }
    const VemoRect box = BoxOf(object, 0, 0, kEarthMeteoriteWidth, kEarthMeteoriteHeight);
    if (!VemoMath_TouchCheckSuccessP(&box, point)) continue;
    MINIGAME_KEYMANAGER_Update(player->index, kTapKey);
    object.state = EARTH_OBJECT_EXPLODING;
    object.explosionTime = now;
    MINIGAME_BASE_SOUND_Play(EARTH_SOUND_BLOWN_UP);
    return;
  }
}

void MINIGAME_040_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, EARTH_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_040* instance = InstanceOf(player);
  const MINIGAME_040_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  const double now = PlayTime();
  if (instance->outcome == EARTH_OUTCOME_EARTH_HIT) {
    const int step = static_cast<int>((now - instance->outcomeTime) / kFrameSeconds);
    const int image = step <= kEarthHitLastStep ? EARTH_IMAGE_HIT_FIRST + step : EARTH_IMAGE_HIT_LAST;
    MINIGAME_COMMON_DrawImage(player, image, kEarthHitX, kEarthHitY);
  }
  for (const MINIGAME_040_OBJECT& object : data->objects) {
    const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&object.motion);
    const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&object.motion);
    if (object.kind == EARTH_KIND_MAN) {
      const int pose = kManPose[((object.heading / kHeadingStep) % kManHeadings + kManHeadings) % kManHeadings];
      MINIGAME_COMMON_DrawStripFrame(player, EARTH_IMAGE_MAN, x, y, pose, kEarthManWidth, kEarthManHeight);
    } else if (object.state == EARTH_OBJECT_FLYING) {
      MINIGAME_COMMON_DrawStripFrame(player, EARTH_IMAGE_METEORITE, x, y, 0, kEarthMeteoriteWidth,
                                     kEarthMeteoriteHeight);
    } else if (object.state == EARTH_OBJECT_EXPLODING) {
      const int frame = std::min(static_cast<int>((now - object.explosionTime) / kFrameSeconds) + 1, kLastExplosionFrame);
      MINIGAME_COMMON_DrawStripFrame(player, EARTH_IMAGE_METEORITE, x, y, frame, kEarthMeteoriteWidth,
                                     kEarthMeteoriteHeight);
    }
  }
}
