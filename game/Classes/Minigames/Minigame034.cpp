// Supply. The plane flies at y 47 between x -31 and 225, turning at each end; one tap drops its
// load, which keeps an eighth of the plane's speed sideways and falls at 300 points per second,
// braked by its parachute when it is a parcel. At y 193 it lands: a parcel wholly on the
// island's 50 points wins; a bomb wins anywhere off the island. A bomb left aboard for 2.5 s
// blows up the plane. The round always lasts 3 s.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame034.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_034* minigame_034_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 3.0;  // seconds, at every level
constexpr int kDropKey = 0;

// Plane speed 20 x level + 200; a bomb round on levels 4 and 5 when the dice (0 to 100) shows
// at most 5 x level + 9, i.e. in 30 and 35 of 101 rounds.
constexpr MINIGAME_034_LEVEL kLevels[] = {
    {220.0, -1},  // level 1: parcels only
    {240.0, -1},  // level 2
    {260.0, -1},  // level 3
    {280.0, 29},  // level 4
    {300.0, 34},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kLeftwardBelow = 50;  // a direction dice below this: the plane starts leftwards
constexpr int kPlaneStartLeftmost = 0;
constexpr int kPlaneStartRightmost = 240;

// The load's path is held above this (it never rises that far) and lands at the ground.
constexpr double kLoadCeiling = -460.0;
// Boxes at the landing: the bomb's 15 x 30, the island's 50 x 38 from y 183.
constexpr int kBombHeight = 30;
constexpr int kIslandBoxTop = 183;
constexpr int kIslandBoxHeight = 38;

// Drawing.
constexpr double kIslandY = 187.0;
constexpr double kIslandFrameSeconds = 0.2;     // the surf's two frames
constexpr double kBombSteadySeconds = 1.0;      // the bomb aboard flashes from then on
constexpr double kBombFlashSeconds = 0.2;
constexpr double kPlaneBlastOffsetX = -14.0;    // the blast over a blown-up plane
constexpr double kPlaneBlastOffsetY = -9.0;
constexpr double kIslanderOffsetX = -10.0;      // the angry islander beside a bomb on the island
constexpr double kIslanderY = 120.0;
constexpr int kIslanderWidth = 47;
constexpr int kIslanderHeight = 67;
constexpr double kIslanderFramesPerSecond = 4.0;
constexpr double kIslandBlastOffsetX = -25.0;   // the blast of a bomb on the island
constexpr double kIslandBlastOffsetY = -15.0;

enum SupplyImage {
  SUPPLY_IMAGE_PLANE_BASE = 319,  // + load state: 319 dropped, 320 bomb, 321 parcel, 322 blown up
  SUPPLY_IMAGE_PLANE_EMPTY = 319,
  SUPPLY_IMAGE_PLANE_BOMB = 320,
  SUPPLY_IMAGE_PLANE_BOMB_FLASH = 322,
  SUPPLY_IMAGE_BG = 323,
  SUPPLY_IMAGE_BLAST = 324,
  SUPPLY_IMAGE_BOMB = 325,
  SUPPLY_IMAGE_ISLAND = 326,  // two frames, 326 and 327
  SUPPLY_IMAGE_PARCEL_SUNK = 328,
  SUPPLY_IMAGE_PARCEL = 329,
  SUPPLY_IMAGE_ISLANDER = 248,  // two 47 x 67 frames side by side
};
constexpr int kMirrorLeftRight = 0;

enum SupplySound {
  SUPPLY_SOUND_DROP = 91,
  SUPPLY_SOUND_SUCCESS = 92,
  SUPPLY_SOUND_MISSED = 93,
  SUPPLY_SOUND_BLAST = 94,
};

MINIGAME_034* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_034_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_034_pointer, player);
}

MINIGAME_034_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_034_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// The outcome's one sound: whichever comes first of the landing and the blast aboard.
void OutcomeSound(MINIGAME_034* instance, int sound) {
  if (instance->soundDone) return;
  instance->soundDone = 1;
  MINIGAME_BASE_SOUND_Play(sound);
}

void ProcessPlane(MINIGAME_034* instance, MINIGAME_034_GAMEDATA* data, double now) {
  if (data->loadState == SUPPLY_LOAD_BOMB && now >= kSupplyBombFuse) {
    data->loadState = SUPPLY_LOAD_BLOWN;
    OutcomeSound(instance, SUPPLY_SOUND_BLAST);
    return;
  }
  if (data->loadState == SUPPLY_LOAD_BLOWN) return;  // the wreck stays where it blew up
  MINIGAME_PHYSICS_OBJECT_Process(&data->plane);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&data->plane, kSupplyPlaneLeftmost, kSupplyPlaneRightmost)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&data->plane);
  }
}

void Land(MINIGAME_PLAYERINFO* player, MINIGAME_034* instance, MINIGAME_034_GAMEDATA* data) {
  const MINIGAME_PHYSICS_OBJECT& load = data->load;
  bool won = false;
  if (data->bombRound) {
    VemoRect bomb;
    MINIGAME_PHYSICS_OBJECT_SetRect(&bomb, &load, 0.0, 0.0, kSupplyLoadWidth, kBombHeight);
    const bool onIsland = VemoMath_CheckRectCrash(bomb.x, bomb.y, bomb.width, bomb.height, data->islandX, kIslandBoxTop,
                                                  kSupplyIslandWidth, kIslandBoxHeight);
    won = !onIsland;
    data->dropState = onIsland ? SUPPLY_DROP_ON_ISLAND : SUPPLY_DROP_IN_SEA;
    instance->outcome = onIsland ? SUPPLY_OUTCOME_BOMB_ON_ISLAND : SUPPLY_OUTCOME_SUCCESS;
    OutcomeSound(instance, onIsland ? SUPPLY_SOUND_BLAST : SUPPLY_SOUND_SUCCESS);
  } else {
    const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&load);
    won = data->islandX <= x && x + kSupplyLoadWidth <= data->islandX + kSupplyIslandWidth;
    data->dropState = won ? SUPPLY_DROP_ON_ISLAND : SUPPLY_DROP_IN_SEA;
    instance->outcome = won ? SUPPLY_OUTCOME_SUCCESS : SUPPLY_OUTCOME_PARCEL_MISSED;
    OutcomeSound(instance, won ? SUPPLY_SOUND_SUCCESS : SUPPLY_SOUND_MISSED);
  }
  if (won) MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
}

// A landed load lies still at the ground: it is judged once, when it gets there.
void ProcessLoad(MINIGAME_PLAYERINFO* player, MINIGAME_034* instance, MINIGAME_034_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT_Process(&data->load);
  if (data->dropState != SUPPLY_DROP_FALLING) return;
  if (!MINIGAME_PHYSICS_OBJECT_ApplyLimitY(&data->load, kLoadCeiling, kSupplyGround)) return;
  MINIGAME_PHYSICS_OBJECT_Stop(&data->load);
  Land(player, instance, data);
}

int PlaneImage(const MINIGAME_034_GAMEDATA* data, double now) {
  if (data->loadState != SUPPLY_LOAD_BOMB) return SUPPLY_IMAGE_PLANE_BASE + data->loadState;
  if (now < kBombSteadySeconds) return SUPPLY_IMAGE_PLANE_BOMB;
  return static_cast<int>(now / kBombFlashSeconds) % 2 == 0 ? SUPPLY_IMAGE_PLANE_BOMB_FLASH : SUPPLY_IMAGE_PLANE_BOMB;
}

void DrawLoad(const MINIGAME_PLAYERINFO* player, const MINIGAME_034_GAMEDATA* data, double now) {
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->load);
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->load);
  switch (data->dropState) {
    case SUPPLY_DROP_FALLING:
      MINIGAME_COMMON_DrawImage(player, data->bombRound ? SUPPLY_IMAGE_BOMB : SUPPLY_IMAGE_PARCEL, x, y);
      break;
    case SUPPLY_DROP_ON_ISLAND:
      if (data->bombRound) {
        const int frame = static_cast<int>(now * kIslanderFramesPerSecond) % 2;
        MINIGAME_COMMON_DrawStripFrame(player, SUPPLY_IMAGE_ISLANDER, x + kIslanderOffsetX, kIslanderY, frame,
                                       kIslanderWidth, kIslanderHeight);
        MINIGAME_COMMON_DrawImage(player, SUPPLY_IMAGE_BLAST, x + kIslandBlastOffsetX, y + kIslandBlastOffsetY);
      } else {
        MINIGAME_COMMON_DrawImage(player, SUPPLY_IMAGE_PARCEL, x, y);
      }
      break;
    case SUPPLY_DROP_IN_SEA:
      if (!data->bombRound) MINIGAME_COMMON_DrawImage(player, SUPPLY_IMAGE_PARCEL_SUNK, x, y);
      break;
    default:
      break;
  }
}

}  // namespace

const MINIGAME_034_LEVEL& MINIGAME_034_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_034* MINIGAME_034_Get(int index) { return minigame_034_pointer[index]; }

int MINIGAME_034_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_034_pointer, player);
  return 0;
}

int MINIGAME_034_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_034_pointer, player);
  return 0;
}

// The island, the kind of round (its dice only from level 4 on), the plane's direction and
// start x. The round starts lost: only a good landing wins it.
int MINIGAME_034_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_034* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_034_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kSupplyGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_034_LEVEL& plan = MINIGAME_034_LEVEL_Get(level);
  data->islandX = VemoRandom_GetRandom(kSupplyIslandLeftmost, kSupplyIslandRightmost);
  const bool bomb = plan.bombDiceAtMost >= 0 && plan.bombDiceAtMost >= VemoRandom_GetDice100();
  data->bombRound = bomb ? 1 : 0;
  data->loadState = bomb ? SUPPLY_LOAD_BOMB : SUPPLY_LOAD_PARCEL;
  const bool leftwards = VemoRandom_GetDice100() < kLeftwardBelow;
  const int x = VemoRandom_GetRandom(kPlaneStartLeftmost, kPlaneStartRightmost);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->plane, x, kSupplyPlaneY, leftwards ? -plan.planeSpeed : plan.planeSpeed, 0.0,
                                    0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->plane, 1);  // mirrored at the turns
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_034_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_034* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_034_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kSupplyGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_034_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_034_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_034_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_034_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_034_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_034_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The plane (or its fuse), then the load.
void MINIGAME_034_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_034* instance = InstanceOf(player);
  MINIGAME_034_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  ProcessPlane(instance, data, PlayTime());
  ProcessLoad(player, instance, data);
}

void MINIGAME_034_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_034_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->loadState != SUPPLY_LOAD_BOMB && data->loadState != SUPPLY_LOAD_PARCEL) return;
  MINIGAME_KEYMANAGER_Update(player->index, kDropKey);
  const double brake = data->loadState == SUPPLY_LOAD_PARCEL ? kSupplyParachuteBrake : 0.0;
  data->loadState = SUPPLY_LOAD_DROPPED;
  data->dropState = SUPPLY_DROP_FALLING;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->load, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->plane) + kSupplyDropOffsetX,
                                    kSupplyPlaneY, MINIGAME_PHYSICS_OBJECT_GetSpeedX(&data->plane) * kSupplyLoadDriftShare,
                                    kSupplyLoadSpeedY, 0.0, brake, PlayTime());
  MINIGAME_BASE_SOUND_Play(SUPPLY_SOUND_DROP);
}

void MINIGAME_034_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SUPPLY_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_034_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  const int surf = static_cast<int>(now / kIslandFrameSeconds) % 2;
  MINIGAME_COMMON_DrawImage(player, SUPPLY_IMAGE_ISLAND + surf, data->islandX, kIslandY);
  const double planeX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->plane);
  const double planeY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->plane);
  const int plane = PlaneImage(data, now);
  if (MINIGAME_PHYSICS_OBJECT_GetSpeedX(&data->plane) >= 0.0) {
    const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, planeX, planeY);
    VemoGraphic_DrawImageIDReversion(plane, at.x, at.y, kMirrorLeftRight);  // the pictures face left
  } else {
    MINIGAME_COMMON_DrawImage(player, plane, planeX, planeY);
  }
  if (data->loadState == SUPPLY_LOAD_BLOWN) {
    MINIGAME_COMMON_DrawImage(player, SUPPLY_IMAGE_BLAST, planeX + kPlaneBlastOffsetX, planeY + kPlaneBlastOffsetY);
  }
  DrawLoad(player, data, now);
}
