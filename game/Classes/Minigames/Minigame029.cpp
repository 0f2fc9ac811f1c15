// Witch. The flyer crosses the top of the board back and forth, bobbing, with the stone hanging
// 50 points below it; an enemy walks back and forth on the ground, and often a witch as well.
// One tap drops the stone straight down. It knocks the enemy away and wins the round, bounces
// off the witch and loses it, or lies where it fell and the round stays lost. One stone a round.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame029.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_029* minigame_029_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 4.0;  // seconds, at every level

// Per level: flight 30 x L + 100, enemy 40 x L + 100, witch 20 x L + 60 points per second; the
// witch walks when a dice is at most 15 x L + 9 (25 to 85 rounds in 101).
constexpr MINIGAME_029_LEVEL kLevels[] = {
    {130.0, 140.0, 80.0, 24},   // level 1
    {160.0, 180.0, 100.0, 39},  // level 2
    {190.0, 220.0, 120.0, 54},  // level 3
    {220.0, 260.0, 140.0, 69},  // level 4
    {250.0, 300.0, 160.0, 84},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kNegativeBelow = 50;  // a dice below this: the speed is leftwards

// The flyer starts at (201, 5) bobbing at 20 points per second between y -5 and 15 and crossing
// between x 0 and 201; the stone hangs 50 points below it.
constexpr double kFlyerStartX = 201.0;
constexpr double kFlyerStartY = 5.0;
constexpr double kStoneStartY = 55.0;
constexpr double kBobSpeed = 20.0;
constexpr double kFlightLeftmost = 0.0;
constexpr double kFlightRightmost = 201.0;
constexpr double kFlyerTop = -5.0;
constexpr double kFlyerBottom = 15.0;
constexpr double kStoneTop = 45.0;
constexpr double kStoneBottom = 65.0;
constexpr double kFallTop = -10.0;

// Knocked away: 100 points per second sideways, away from the board's middle at x 120, and
// upwards, falling back at 200 points per second squared.
constexpr double kKnockSpeedX = 100.0;
constexpr double kKnockSpeedY = -100.0;
constexpr double kKnockGravity = 200.0;
constexpr double kKnockMiddleX = 120.0;

constexpr double kFrameSeconds = 0.2;  // walkers and the hit witch change frame this often
constexpr int kWalkFrames = 4;
constexpr int kWitchHitFrames = 2;
constexpr int kEnemyFrameWidth = 60;
constexpr int kEnemyFrameHeight = 54;
constexpr int kWitchFrameWidth = 50;
constexpr int kWitchFrameHeight = 57;
constexpr int kFlyerWidth = 40;  // the flyer's picture, its rope reaching down to the stone
constexpr int kFlyerHeight = 60;
constexpr int kMirrorLeftRight = 0;

constexpr int kDropKey = 0;

enum WitchImage {
  WITCH_IMAGE_BG = 291,
  WITCH_IMAGE_ENEMY = 292,  // four 60 x 54 walking frames
  WITCH_IMAGE_HIT = 293,
  WITCH_IMAGE_PLAYER = 294,
  WITCH_IMAGE_STONE = 295,
  WITCH_IMAGE_WITCH = 296,  // 50 x 57 frames: 0 walking, 1 and 2 hit
};

enum WitchSound {
  WITCH_SOUND_DROP = 79,
  WITCH_SOUND_SUCCESS = 80,
  WITCH_SOUND_WITCH_HIT = 81,
};

MINIGAME_029* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_029_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_029_pointer, player);
}

MINIGAME_029_GAMEDATA* DataOf(const MINIGAME_029* instance) {
  return instance != nullptr ? static_cast<MINIGAME_029_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

double SignedSpeed(double speed) { return VemoRandom_GetDice100() < kNegativeBelow ? -speed : speed; }

void StartWalker(MINIGAME_029_WALKER* walker, int kind, double y, double speed) {
  walker->present = 1;
  walker->kind = kind;
  const double signedSpeed = SignedSpeed(speed);
  const int x = VemoRandom_GetRandom(static_cast<int>(kWitchWalkerLeftmost), static_cast<int>(kWitchWalkerRightmost));
  MINIGAME_PHYSICS_OBJECT_START_Set(&walker->motion, x, y, signedSpeed, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&walker->motion, 1);  // mirrored at the ends
}

// A walker steps on, turning at the ends of the ground.
void Walk(MINIGAME_029_WALKER* walker) {
  MINIGAME_PHYSICS_OBJECT_Process(&walker->motion);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&walker->motion, kWitchWalkerLeftmost, kWitchWalkerRightmost)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeedX(&walker->motion);
  }
}

// Sent flying off: sideways away from the middle, up, and falling back.
void KnockAway(MINIGAME_PHYSICS_OBJECT* obj) {
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(obj);
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(obj, x < kKnockMiddleX ? kKnockSpeedX : -kKnockSpeedX);
  MINIGAME_PHYSICS_OBJECT_SetSpeedY(obj, kKnockSpeedY);
  MINIGAME_PHYSICS_OBJECT_SetGravityY(obj, kKnockGravity);
  MINIGAME_PHYSICS_OBJECT_Restart(obj);
}

// Follows the flyer: crossing and bobbing between its limits, reversing at each.
void Hover(MINIGAME_PHYSICS_OBJECT* obj, double top, double bottom) {
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(obj, kFlightLeftmost, kFlightRightmost)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeedX(obj);
  }
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(obj, top, bottom)) MINIGAME_PHYSICS_OBJECT_ReverseSpeedY(obj);
}

// The stone against the walkers, the enemy first: each walker's box is taken where it stood
// before this frame's step. A hit on the witch, tested second, decides a frame that hits both.
void Collide(MINIGAME_PLAYERINFO* player, MINIGAME_029* instance, MINIGAME_029_GAMEDATA* data) {
  VemoRect stone;
  MINIGAME_PHYSICS_OBJECT_SetRect(&stone, &data->stone, kWitchStoneBoxX, kWitchStoneBoxY, kWitchStoneBoxWidth,
                                  kWitchStoneBoxHeight);
  MINIGAME_029_WALKER* walkers[] = {&data->enemy, &data->witch};
  for (MINIGAME_029_WALKER* walker : walkers) {
    if (!walker->present) continue;
    walker->frame = static_cast<int>(PlayTime() / kFrameSeconds) % kWalkFrames;
    const bool enemy = walker->kind == WITCH_KIND_ENEMY;
    VemoRect box;
    MINIGAME_PHYSICS_OBJECT_SetRect(&box, &walker->motion, enemy ? kWitchEnemyBoxX : kWitchWitchBoxX, 0.0,
                                    enemy ? kWitchEnemyBoxSize : kWitchWitchBoxWidth,
                                    enemy ? kWitchEnemyBoxSize : kWitchWitchBoxHeight);
    Walk(walker);
    if (!VemoMath_CheckRectCrash(stone.x, stone.y, stone.width, stone.height, box.x, box.y, box.width, box.height)) {
      continue;
    }
    if (enemy) {
      KnockAway(&walker->motion);
      MINIGAME_BASE_SOUND_Play(WITCH_SOUND_SUCCESS);
      instance->stoneState = WITCH_STONE_HIT;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    } else {
      KnockAway(&data->stone);
      MINIGAME_PHYSICS_OBJECT_Stop(&walker->motion);
      instance->stoneState = WITCH_STONE_BOUNCED;
      MINIGAME_BASE_SOUND_Play(WITCH_SOUND_WITCH_HIT);
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    }
  }
}

// Draws a picture's source rectangle at a board point, mirrored when asked.
void DrawFacing(const MINIGAME_PLAYERINFO* player, int id, const MINIGAME_PHYSICS_OBJECT* at, float sx, float sw,
                float sh) {
  const MinigameScreenPoint p = MINIGAME_COMMON_BoardToScreen(player, MINIGAME_PHYSICS_OBJECT_GetCurrentX(at),
                                                              MINIGAME_PHYSICS_OBJECT_GetCurrentY(at));
  if (MINIGAME_PHYSICS_OBJECT_GetSpeedX(at) >= 0.0) {  // the pictures face left
    VemoGraphic_DrawImageIDClipReversion(id, p.x, p.y, sx, 0.0f, sw, sh, kMirrorLeftRight);
  } else {
    VemoGraphic_DrawImageIDClip(id, p.x, p.y, sx, 0.0f, sw, sh);
  }
}

}  // namespace

const MINIGAME_029_LEVEL& MINIGAME_029_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_029* MINIGAME_029_Get(int index) { return minigame_029_pointer[index]; }

int MINIGAME_029_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_029_pointer, player);
  return 0;
}

int MINIGAME_029_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_029_pointer, player);
  return 0;
}

// Draws, in order: the flight's direction; the enemy's direction and x; whether the witch
// walks, then her direction and x.
int MINIGAME_029_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_029* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_029_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kWitchGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_029_LEVEL& plan = MINIGAME_029_LEVEL_Get(level);
  const double flight = SignedSpeed(plan.flightSpeed);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->flyer, kFlyerStartX, kFlyerStartY, flight, kBobSpeed, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->flyer, 1);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->stone, kFlyerStartX, kStoneStartY, flight, kBobSpeed, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->stone, 1);
  StartWalker(&data->enemy, WITCH_KIND_ENEMY, kWitchEnemyY, plan.enemySpeed);
  if (plan.witchChance >= VemoRandom_GetDice100()) {
    StartWalker(&data->witch, WITCH_KIND_WITCH, kWitchWitchY, plan.witchSpeed);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_029_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_029* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_029_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kWitchGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_029_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_029_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_029_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_029_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_029_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, kGameTime);
}

void MINIGAME_029_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_029_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_029* instance = InstanceOf(player);
  MINIGAME_029_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  MINIGAME_PHYSICS_OBJECT_Process(&data->flyer);
  Hover(&data->flyer, kFlyerTop, kFlyerBottom);

  MINIGAME_PHYSICS_OBJECT_Process(&data->stone);
  switch (instance->stoneState) {
    case WITCH_STONE_CARRIED:
      Hover(&data->stone, kStoneTop, kStoneBottom);  // 50 points below the flyer
      break;
    case WITCH_STONE_FALLING:
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(&data->stone, kFallTop, kWitchStoneGround)) {
        MINIGAME_PHYSICS_OBJECT_Stop(&data->stone);
        instance->stoneState = WITCH_STONE_MISSED;
      }
      break;
    case WITCH_STONE_HIT:
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(&data->stone, kFallTop, kWitchStoneGround)) {
        MINIGAME_PHYSICS_OBJECT_Stop(&data->stone);
      }
      break;
    default:
      break;  // lying still, or flying off the witch without limits
  }

  switch (instance->stoneState) {
    case WITCH_STONE_CARRIED:
    case WITCH_STONE_FALLING:
      Collide(player, instance, data);
      break;
    case WITCH_STONE_MISSED:
      if (data->enemy.present) Walk(&data->enemy);
      if (data->witch.present) Walk(&data->witch);
      break;
    case WITCH_STONE_BOUNCED:
      if (data->enemy.present) Walk(&data->enemy);  // the witch stays stopped
      break;
    case WITCH_STONE_HIT:
      if (data->enemy.present) MINIGAME_PHYSICS_OBJECT_Process(&data->enemy.motion);  // flying off
      if (data->witch.present) Walk(&data->witch);
      break;
    default:
      break;
  }
}

void MINIGAME_029_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_029* instance = InstanceOf(player);
  MINIGAME_029_GAMEDATA* data = DataOf(instance);
  if (data == nullptr || instance->stoneState != WITCH_STONE_CARRIED) return;
  if (!MINIGAME_COMMON_TouchJustBegan() || !MINIGAME_COMMON_TouchOnBoard(player)) return;
  MINIGAME_KEYMANAGER_Update(player->index, kDropKey);
  instance->stoneState = WITCH_STONE_FALLING;
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(&data->stone, 0.0);
  MINIGAME_PHYSICS_OBJECT_SetSpeedY(&data->stone, kWitchStoneDropSpeed);
  MINIGAME_PHYSICS_OBJECT_Restart(&data->stone);
  MINIGAME_BASE_SOUND_Play(WITCH_SOUND_DROP);
}

void MINIGAME_029_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, WITCH_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_029* instance = InstanceOf(player);
  const MINIGAME_029_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  DrawFacing(player, WITCH_IMAGE_PLAYER, &data->flyer, 0.0f, kFlyerWidth, kFlyerHeight);
  if (data->enemy.present) {
    DrawFacing(player, WITCH_IMAGE_ENEMY, &data->enemy.motion, static_cast<float>(data->enemy.frame * kEnemyFrameWidth),
               kEnemyFrameWidth, kEnemyFrameHeight);
  }
  if (data->witch.present) {
    const int frame = instance->stoneState == WITCH_STONE_BOUNCED
                          ? static_cast<int>(PlayTime() / kFrameSeconds) % kWitchHitFrames + 1
                          : 0;
    DrawFacing(player, WITCH_IMAGE_WITCH, &data->witch.motion, static_cast<float>(frame * kWitchFrameWidth),
               kWitchFrameWidth, kWitchFrameHeight);
  }
  MINIGAME_COMMON_DrawImage(player, WITCH_IMAGE_STONE, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->stone),
                            MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->stone));
  if (instance->stoneState == WITCH_STONE_HIT) {
    MINIGAME_COMMON_DrawImage(player, WITCH_IMAGE_HIT, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->enemy.motion),
                              MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->enemy.motion));
  }
}
