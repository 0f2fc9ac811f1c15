// Archer. Near the right edge a target drops from above through the arrow's line, reaching y 0
// between half a second and a second and a half into play; from the third level on it is a man
// three times in ten. A tap shoots; the archer then needs 0.8 s before the next shot. Hitting the
// target wins; the man's round starts won, and hitting him loses it. A hit drop stops where it
// was hit, with the arrow stuck in it.
//
// A shot fills every free one of the three arrow slots, so up to three arrows fly as one on the
// same path, each testing the drop for itself. Every time here is a play time (seconds since
// PLAY began); things are placed in board points and drawn through the board's offset.
#include "Minigames/Minigame005.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_005* minigame_005_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kShotKey = 0;
constexpr double kGameTime = 3.0;

// Per level: the man from the third level on, three times in ten; the drop's speed
// (35 x level + 80).
constexpr MINIGAME_005_LEVEL kLevels[] = {
    {false, 0, 115.0},  // level 1
    {false, 0, 150.0},  // level 2
    {true, 30, 185.0},  // level 3
    {true, 30, 220.0},  // level 4
    {true, 30, 255.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kManDiceFaces = 100;  // the draw is 0 to 100

constexpr double kArcherX = 0.0;
constexpr double kArcherY = 113.0;
constexpr double kTargetX = 215.0;
constexpr double kTargetWidth = 14.0;
constexpr double kManX = 211.0;
constexpr double kManWidth = 29.0;
// The drop starts R / 10 seconds of fall above the board, R from 5 to 15.
constexpr int kLeadLow = 5;
constexpr int kLeadHigh = 15;
constexpr double kLeadTenths = 10.0;

// Drawing: the hit man blinks between his two hit frames every 0.2 s.
constexpr double kManBlinkSeconds = 0.2;
constexpr int kManHitFrames = 2;

enum ArcherImage {
  ARCHER_IMAGE_SHOOTING = 123,
  ARCHER_IMAGE_ARROW = 124,
  ARCHER_IMAGE_BG = 125,
  ARCHER_IMAGE_TARGET = 126,
  ARCHER_IMAGE_MAN = 127,  // three frames side by side: standing, then the two hit frames
};

enum ArcherSound {
  ARCHER_SOUND_SHOT = 22,
  ARCHER_SOUND_TARGET_HIT = 23,
  ARCHER_SOUND_MAN_HIT = 24,
};

MINIGAME_005* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_005_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_005_pointer, player);
}

MINIGAME_005_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_005_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// The arrow's test against the drop's box; a hit settles the round for now either way.
void TestArrow(MINIGAME_PLAYERINFO* player, MINIGAME_005_GAMEDATA* data, MINIGAME_005_ARROW* arrow,
               const VemoRect& drop) {
  if (!VemoMath_CheckRectCrash(static_cast<int>(arrow->x + kArcherArrowBoxOffset),
                               static_cast<int>(arrow->y + kArcherArrowBoxOffset), kArcherArrowBoxWidth,
                               kArcherArrowBoxHeight, drop.x, drop.y, drop.width, drop.height)) {
    return;
  }
  if (data->dropKind == ARCHER_DROP_MAN) {
    MINIGAME_BASE_SOUND_Play(ARCHER_SOUND_MAN_HIT);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
  } else {
    MINIGAME_BASE_SOUND_Play(ARCHER_SOUND_TARGET_HIT);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  }
  data->dropHit = 1;
  arrow->stuck = 1;
  data->hitTime = PlayTime();
}

}  // namespace

const MINIGAME_005_LEVEL& MINIGAME_005_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_005* MINIGAME_005_Get(int index) { return minigame_005_pointer[index]; }

int MINIGAME_005_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_005_pointer, player);
  return 0;
}

int MINIGAME_005_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_005_pointer, player);
  return 0;
}

// Draws whether the man comes (from the third level on), then how high above the board the drop
// starts. The man's round starts won; the target's is won by the hit.
int MINIGAME_005_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_005* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_005_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kArcherGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  const MINIGAME_005_LEVEL& plan = MINIGAME_005_LEVEL_Get(level);
  data->level = level;
  data->archerState = ARCHER_READY;
  data->archerX = kArcherX;
  data->archerY = kArcherY;
  data->dropKind = ARCHER_DROP_TARGET;
  if (plan.manMayCome && VemoRandom_GetRandom(0, kManDiceFaces) < plan.manChance) data->dropKind = ARCHER_DROP_MAN;
  data->dropWidth = kTargetWidth;
  data->dropHeight = kArcherDropHeight;
  data->dropX = data->dropStartX = kTargetX;
  data->dropSpeed = plan.dropSpeed;
  const int lead = VemoRandom_GetRandom(kLeadLow, kLeadHigh);
  data->dropY = data->dropStartY = -(lead / kLeadTenths) * data->dropSpeed;
  data->dropTime = 0.0;
  if (data->dropKind == ARCHER_DROP_MAN) {
    data->dropX = data->dropStartX = kManX;
    data->dropWidth = kManWidth;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_005_InitTimevalue(player, nullptr);
  return 0;
}

// The received copy plays like the generated one: the man's round starts won here too.
int MINIGAME_005_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_005* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_005_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kArcherGameDataBytes));
  if (data->dropKind == ARCHER_DROP_MAN) MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_005_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_005_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_005_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_005_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_005_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_005_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_005_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_005_ShotArrow(MINIGAME_PLAYERINFO* player) {
  MINIGAME_005_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  for (MINIGAME_005_ARROW& arrow : data->arrows) {
    if (arrow.active) continue;
    arrow = MINIGAME_005_ARROW{};
    arrow.startX = arrow.x = kArcherArrowX;
    arrow.startY = arrow.y = kArcherArrowY;
    arrow.speed = kArcherArrowSpeed;
    arrow.shotTime = now;
    arrow.active = 1;
  }
  data->archerState = ARCHER_JUST_SHOT;
  data->shotTime = now;
}

void MINIGAME_005_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_005_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (data->archerState == ARCHER_JUST_SHOT && MINIGAME_TIMEMANAGER_GetInterval(data->shotTime) >= kArcherReloadSeconds) {
    data->archerState = ARCHER_READY;
  }
  const VemoRect drop = {static_cast<int>(data->dropX), static_cast<int>(data->dropY),
                         static_cast<int>(data->dropWidth + kArcherDropBoxMargin), static_cast<int>(data->dropHeight)};
  for (MINIGAME_005_ARROW& arrow : data->arrows) {
    if (!arrow.active || arrow.stuck) continue;
    if (arrow.x >= kArcherArrowGone) {
      arrow.active = 0;
      continue;
    }
    if (!arrow.past && arrow.x + kArcherArrowReach >= data->dropX) TestArrow(player, data, &arrow, drop);
    if (arrow.x > kArcherTestZoneEnd) arrow.past = 1;
    if (!arrow.stuck) arrow.x = arrow.startX + arrow.speed * MINIGAME_TIMEMANAGER_GetInterval(arrow.shotTime);
  }
  if (!data->dropHit) data->dropY = data->dropStartY + data->dropSpeed * MINIGAME_TIMEMANAGER_GetInterval(data->dropTime);
}

// A shot from a ready archer.
void MINIGAME_005_Touch(MINIGAME_PLAYERINFO* player, void*) {
  const MINIGAME_005_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->archerState != ARCHER_READY) return;
  MINIGAME_KEYMANAGER_Update(player->index, kShotKey);
  MINIGAME_005_ShotArrow(player);
  MINIGAME_BASE_SOUND_Play(ARCHER_SOUND_SHOT);
}

void MINIGAME_005_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, ARCHER_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_005_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (data->archerState == ARCHER_JUST_SHOT) MINIGAME_COMMON_DrawImage(player, ARCHER_IMAGE_SHOOTING, kArcherX, kArcherY);
  for (const MINIGAME_005_ARROW& arrow : data->arrows) {
    if (arrow.active) MINIGAME_COMMON_DrawImage(player, ARCHER_IMAGE_ARROW, arrow.x, arrow.y);
  }
  if (data->dropKind != ARCHER_DROP_MAN) {
    MINIGAME_COMMON_DrawImage(player, ARCHER_IMAGE_TARGET, data->dropX, data->dropY);
    return;
  }
  const int frame = data->dropHit ? 1 + static_cast<int>(PlayTime() / kManBlinkSeconds) % kManHitFrames : 0;
  MINIGAME_COMMON_DrawImageClip(player, ARCHER_IMAGE_MAN, data->dropX, data->dropY,
                                static_cast<float>(data->dropWidth * frame), 0.0f, static_cast<float>(data->dropWidth),
                                static_cast<float>(data->dropHeight));
}
