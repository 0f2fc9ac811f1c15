// Duck hunting. The gun stands at the bottom centre of the board and fires straight up; the
// player taps the board to fire. One to three flyers (one per two levels, plus one) cross the
// sky 276 points apart, each from the left or the right; the first is always a duck, the others
// may be UFOs. The round starts won and is lost when a duck gets across or a UFO is shot; the
// minigame never ends the round itself.
//
// Flyers move on the play clock; bullets, the muzzle flash and a hit duck's fall on the game
// clock. Everything is placed in board points and drawn through the board's offset.
#include "Minigames/Minigame000.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoTime.h"

namespace {

MINIGAME_000_DUCKHUNTING* minigame_000_duckhunting_pointer[kMinigamePlayers] = {nullptr, nullptr};

// Flyers.
constexpr double kFlyerY = kDuckHuntingFlyerY;
constexpr double kFlyerSpeedPerLevel = 30.0;  // points per second
constexpr double kFlyerSpeedBase = 140.0;
constexpr double kFlyerTimeBasePerLevel = 0.05;
constexpr double kFlyerSpacing = 276.0;        // along the path, between flyers
constexpr double kFlyerEnterRight = 240.0;     // start x of a leftward flyer, before spacing
constexpr double kFlyerEnterLeft = -36.0;      // start x of a rightward flyer, before spacing
constexpr double kFlyerSoonestFraction = 0.5;  // of a second of flight to the board's edge
constexpr int kUfoChance = 49;                 // a dice of 0 to 100 at or below this: a UFO
constexpr double kBoardRightEdge = 240.0;
constexpr double kBoardLeftEdge = 0.0;
constexpr double kDeadDuckSeconds = 0.5;  // a hit duck shows this long, then is gone
constexpr int kFlyerWidth = kDuckHuntingFlyerWidth;
constexpr int kFlyerHeight = kDuckHuntingFlyerHeight;
constexpr double kDuckFlapsPerSecond = 4.0;
// A bullet tested against one more flyer in the same frame has its box widened by this on each
// side; the widening adds up over the flyers of the frame.
constexpr int kBulletWidening = 20;

// The gun and its bullets.
constexpr double kGunX = kDuckHuntingGunX;
constexpr double kGunY = kDuckHuntingGunY;
constexpr double kBulletSpeed = kDuckHuntingBulletSpeed;
constexpr int kBulletWidth = kDuckHuntingBulletWidth;
constexpr int kBulletHeight = 11;
constexpr int kMostBulletsBeforeShot = 2;   // a shot needs a free slot of the three
constexpr double kShotInterval = kDuckHuntingShotInterval;
constexpr int kShotKey = 0;
constexpr double kFlashSeconds = 0.5;
constexpr double kFlashX = 96.0;
constexpr double kFlashY = 162.0;

// The limit: int(level / 2) + 2.5 seconds.
constexpr double kGameTimeBase = 2.5;

// The UFO sheet: cells of 36 x 34; flying, just hit, then two blinking cells.
constexpr float kUfoCellFlying = 0.0f;
constexpr float kUfoCellHit = 36.0f;
constexpr float kUfoCellBlink = 72.0f;
constexpr double kUfoHitShowSeconds = 0.5;
constexpr double kUfoBlinkSeconds = 0.2;

enum DuckHuntingSound {
  DUCKHUNTING_SOUND_GUN = 12,
  DUCKHUNTING_SOUND_DUCK_HIT = 13,
  DUCKHUNTING_SOUND_UFO_HIT = 14,
};

enum DuckHuntingImage {
  DUCKHUNTING_IMAGE_BG = 91,
  DUCKHUNTING_IMAGE_BIRD = 92,  // and 93: the flap frames
  DUCKHUNTING_IMAGE_BIRD_DEAD = 94,
  DUCKHUNTING_IMAGE_BULLET = 95,
  DUCKHUNTING_IMAGE_FIRE = 96,
  DUCKHUNTING_IMAGE_UFO = 98,
};
constexpr int kMirrorLeftRight = 0;

MINIGAME_000_DUCKHUNTING* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_000_duckhunting_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_000_duckhunting_pointer, player);
}

MINIGAME_000_DUCKHUNTING_GAMEDATA* DataOf(MINIGAME_000_DUCKHUNTING* instance) {
  return instance != nullptr ? static_cast<MINIGAME_000_DUCKHUNTING_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double Clock() { return VemoTime_GetCurrentTime(); }
double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

int FlyerCount(int level) { return std::min(level / 2 + 1, kDuckHuntingFlyerSlots); }

void GenerateFlyer(MINIGAME_000_DUCKHUNTING_FLYER* flyer, int i, int level) {
  flyer->state = DUCKHUNTING_FLYER_FLYING;
  flyer->heading = VemoRandom_GetRandom(DUCKHUNTING_HEADING_LEFT, DUCKHUNTING_HEADING_RIGHT);
  flyer->startY = flyer->y = kFlyerY;
  flyer->speed = kFlyerSpeedPerLevel * level + kFlyerSpeedBase;
  flyer->timeBase = kFlyerTimeBasePerLevel * level;
  if (i >= 1 && VemoRandom_GetDice100() <= kUfoChance) flyer->kind = DUCKHUNTING_KIND_UFO;
  // It reaches the board's edge between half a second and a second after its spacing slot.
  const int lead = VemoRandom_GetRandom(static_cast<int>(flyer->speed * kFlyerSoonestFraction), static_cast<int>(flyer->speed));
  if (flyer->heading == DUCKHUNTING_HEADING_LEFT) {
    flyer->startX = flyer->x = kFlyerEnterRight + kFlyerSpacing * i + lead;
    flyer->speed = -flyer->speed;
  } else {
    flyer->startX = flyer->x = kFlyerEnterLeft - kFlyerSpacing * i - lead;
  }
}

void HitFlyer(MINIGAME_PLAYERINFO* player, MINIGAME_000_DUCKHUNTING_FLYER* flyer) {
  flyer->state = DUCKHUNTING_FLYER_HIT;
  if (flyer->kind == DUCKHUNTING_KIND_DUCK) {
    flyer->timeBase = Clock();
    MINIGAME_BASE_SOUND_Play(DUCKHUNTING_SOUND_DUCK_HIT);
    return;
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
  flyer->ufoHitPlayTime = PlayTime();
  MINIGAME_BASE_SOUND_Play(DUCKHUNTING_SOUND_UFO_HIT);
}

// The flyer the bullet hits this frame, or null. Each flyer missed widens the box for the next.
MINIGAME_000_DUCKHUNTING_FLYER* FlyerHitBy(MINIGAME_000_DUCKHUNTING_GAMEDATA* data,
                                           const MINIGAME_000_DUCKHUNTING_BULLET& bullet) {
  VemoRect box = {static_cast<int>(bullet.x), static_cast<int>(bullet.y), kBulletWidth, kBulletHeight};
  for (MINIGAME_000_DUCKHUNTING_FLYER& flyer : data->flyers) {
    if (flyer.state != DUCKHUNTING_FLYER_FLYING) continue;
    if (VemoMath_CheckRectCrash(static_cast<int>(flyer.x), static_cast<int>(flyer.y), kFlyerWidth, kFlyerHeight, box.x,
                                box.y, box.width, box.height)) {
      return &flyer;
    }
    box.x -= kBulletWidening;
    box.width += 2 * kBulletWidening;
  }
  return nullptr;
}

void DrawFlyer(const MINIGAME_PLAYERINFO* player, const MINIGAME_000_DUCKHUNTING_FLYER& flyer) {
  const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, flyer.x, flyer.y);
  const bool mirrored = flyer.heading == DUCKHUNTING_HEADING_LEFT;
  const auto drawDuck = [&](int image) {
    if (mirrored) {
      VemoGraphic_DrawImageIDReversion(image, at.x, at.y, kMirrorLeftRight);
    } else {
      VemoGraphic_DrawImageID(image, at.x, at.y);
    }
  };
  if (flyer.state == DUCKHUNTING_FLYER_FLYING && flyer.kind == DUCKHUNTING_KIND_DUCK) {
    drawDuck(DUCKHUNTING_IMAGE_BIRD + static_cast<int>((Clock() - flyer.timeBase) * kDuckFlapsPerSecond) % 2);
  } else if (flyer.state == DUCKHUNTING_FLYER_FLYING) {
    VemoGraphic_DrawImageIDClip(DUCKHUNTING_IMAGE_UFO, at.x, at.y, kUfoCellFlying, 0, kFlyerWidth, kFlyerHeight);
  } else if (flyer.state == DUCKHUNTING_FLYER_HIT && flyer.kind == DUCKHUNTING_KIND_DUCK) {
    drawDuck(DUCKHUNTING_IMAGE_BIRD_DEAD);
  } else if (flyer.state == DUCKHUNTING_FLYER_HIT) {
    const double sinceHit = PlayTime() - flyer.ufoHitPlayTime;
    const float cell = sinceHit < kUfoHitShowSeconds
                           ? kUfoCellHit
                           : kUfoCellBlink + kFlyerWidth * (static_cast<int>(sinceHit / kUfoBlinkSeconds) % 2);
    VemoGraphic_DrawImageIDClip(DUCKHUNTING_IMAGE_UFO, at.x, at.y, cell, 0, kFlyerWidth, kFlyerHeight);
  }
}

}  // namespace

MINIGAME_000_DUCKHUNTING* MINIGAME_000_DUCKHUNTING_Get(int index) { return minigame_000_duckhunting_pointer[index]; }

int MINIGAME_000_DUCKHUNTING_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_000_duckhunting_pointer, player);
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);  // won unless a duck escapes or a UFO is shot
  return 0;
}

int MINIGAME_000_DUCKHUNTING_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_000_duckhunting_pointer, player);
  return 0;
}

int MINIGAME_000_DUCKHUNTING_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_000_DUCKHUNTING* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_000_DUCKHUNTING_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kDuckHuntingGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->flyers[0].level = level;
  for (int i = 0; i < FlyerCount(level); ++i) GenerateFlyer(&data->flyers[i], i, level);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_000_DUCKHUNTING_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_000_DUCKHUNTING* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_000_DUCKHUNTING_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kDuckHuntingGameDataBytes));
  instance->header.level = data->flyers[0].level;
  return 0;
}

void* MINIGAME_000_DUCKHUNTING_GetGameData(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameData(HeaderOf(player));
}

std::int32_t* MINIGAME_000_DUCKHUNTING_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_000_DUCKHUNTING_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_000_DUCKHUNTING_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_000_DUCKHUNTING_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  // The stored level, not a fresh one: the remix draws its level at random from round 5 on,
  // and a limit drawn anew each frame would wander and cut the round short.
  return MINIGAME_COMMON_SetGameTime(header, header->level / 2 + kGameTimeBase);
}

void MINIGAME_000_DUCKHUNTING_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_000_DUCKHUNTING_DUCK_Process(player);
  MINIGAME_000_DUCKHUNTING_BULLET_Process(player);
  MINIGAME_000_DUCKHUNTING_EXPLOSION_Process(player);
}

void MINIGAME_000_DUCKHUNTING_DUCK_Process(MINIGAME_PLAYERINFO* player) {
  MINIGAME_000_DUCKHUNTING_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  const double t = PlayTime();
  for (MINIGAME_000_DUCKHUNTING_FLYER& flyer : data->flyers) {
    if (flyer.state == DUCKHUNTING_FLYER_FLYING) {
      flyer.x = flyer.startX + flyer.speed * t;
      if (flyer.kind != DUCKHUNTING_KIND_DUCK) continue;  // a UFO may leave
      const bool escaped = flyer.speed > 0 ? flyer.x >= kBoardRightEdge : flyer.x <= kBoardLeftEdge;
      if (escaped) MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    } else if (flyer.state == DUCKHUNTING_FLYER_HIT && flyer.kind == DUCKHUNTING_KIND_DUCK) {
      if (Clock() - flyer.timeBase > kDeadDuckSeconds) flyer.state = DUCKHUNTING_FLYER_GONE;
    }
  }
}

int MINIGAME_000_DUCKHUNTING_BULLET_GetCount(MINIGAME_PLAYERINFO* player) {
  MINIGAME_000_DUCKHUNTING* instance = InstanceOf(player);
  return instance != nullptr ? instance->bulletsInFlight : 0;
}

void MINIGAME_000_DUCKHUNTING_BULLET_Add(MINIGAME_PLAYERINFO* player) {
  MINIGAME_000_DUCKHUNTING* instance = InstanceOf(player);
  if (instance == nullptr) return;
  for (MINIGAME_000_DUCKHUNTING_BULLET& bullet : instance->bullets) {
    if (bullet.active) continue;
    bullet.active = 1;
    bullet.startX = bullet.x = kGunX;
    bullet.startY = bullet.y = kGunY;
    bullet.speed = kBulletSpeed;
    bullet.fireTime = Clock();
    MINIGAME_000_DUCKHUNTING_EXPLOSION_Set(player);
    ++instance->bulletsInFlight;
    return;
  }
}

void MINIGAME_000_DUCKHUNTING_BULLET_Process(MINIGAME_PLAYERINFO* player) {
  MINIGAME_000_DUCKHUNTING* instance = InstanceOf(player);
  MINIGAME_000_DUCKHUNTING_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  for (MINIGAME_000_DUCKHUNTING_BULLET& bullet : instance->bullets) {
    if (!bullet.active) continue;
    if (MINIGAME_000_DUCKHUNTING_FLYER* flyer = FlyerHitBy(data, bullet)) {
      HitFlyer(player, flyer);
      bullet.active = 0;
      --instance->bulletsInFlight;
      continue;
    }
    // Tested at the last frame's position: a bullet leaves one frame after it passes the top.
    if (bullet.y <= 0.0) {
      bullet.active = 0;
      --instance->bulletsInFlight;
    } else {
      bullet.y = bullet.startY - bullet.speed * (Clock() - bullet.fireTime);
    }
  }
}

void MINIGAME_000_DUCKHUNTING_EXPLOSION_Set(MINIGAME_PLAYERINFO* player) {
  MINIGAME_000_DUCKHUNTING* instance = InstanceOf(player);
  if (instance == nullptr) return;
  instance->flashActive = 1;
  instance->flashStart = Clock();
}

void MINIGAME_000_DUCKHUNTING_EXPLOSION_Process(MINIGAME_PLAYERINFO* player) {
  MINIGAME_000_DUCKHUNTING* instance = InstanceOf(player);
  if (instance == nullptr || !instance->flashActive) return;
  if (Clock() - instance->flashStart >= kFlashSeconds) instance->flashActive = 0;
}

void MINIGAME_000_DUCKHUNTING_Touch(MINIGAME_PLAYERINFO* player, void*) {
  if (DataOf(InstanceOf(player)) == nullptr) return;  // no round to shoot in
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (MINIGAME_KEYMANAGER_GetInterval(player->index, kShotKey) <= kShotInterval) return;
  if (MINIGAME_000_DUCKHUNTING_BULLET_GetCount(player) > kMostBulletsBeforeShot) return;
  MINIGAME_KEYMANAGER_Update(player->index, kShotKey);
  MINIGAME_000_DUCKHUNTING_BULLET_Add(player);
  MINIGAME_BASE_SOUND_Play(DUCKHUNTING_SOUND_GUN);
}

void MINIGAME_000_DUCKHUNTING_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, DUCKHUNTING_IMAGE_BG, 0.0, 0.0);
  MINIGAME_000_DUCKHUNTING_DUCK_Draw(player);
  MINIGAME_000_DUCKHUNTING_BULLET_Draw(player);
  MINIGAME_000_DUCKHUNTING_EXPLOSION_Draw(player);
}

void MINIGAME_000_DUCKHUNTING_DUCK_Draw(MINIGAME_PLAYERINFO* player) {
  const MINIGAME_000_DUCKHUNTING_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  for (const MINIGAME_000_DUCKHUNTING_FLYER& flyer : data->flyers) DrawFlyer(player, flyer);
}

void MINIGAME_000_DUCKHUNTING_BULLET_Draw(MINIGAME_PLAYERINFO* player) {
  const MINIGAME_000_DUCKHUNTING* instance = InstanceOf(player);
  if (instance == nullptr) return;
  for (const MINIGAME_000_DUCKHUNTING_BULLET& bullet : instance->bullets) {
    if (bullet.active) MINIGAME_COMMON_DrawImage(player, DUCKHUNTING_IMAGE_BULLET, bullet.x, bullet.y);
  }
}

void MINIGAME_000_DUCKHUNTING_EXPLOSION_Draw(MINIGAME_PLAYERINFO* player) {
  const MINIGAME_000_DUCKHUNTING* instance = InstanceOf(player);
  if (instance == nullptr || !instance->flashActive) return;
  MINIGAME_COMMON_DrawImage(player, DUCKHUNTING_IMAGE_FIRE, kFlashX, kFlashY);
}
