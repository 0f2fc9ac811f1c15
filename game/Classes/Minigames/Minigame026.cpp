// Fish. Five to seventeen fish fall at 143 to 155 points a second, one under another, the first
// anywhere from x 50 to 190 and each later one 15 to 40 points (by the level) left or right of
// the one before. The two buttons step the catcher 30 points left or right; a tap during a step
// starts a new step from where it stands. The catcher eats every fish whose box touches its
// mouth. The round starts won and is lost when a fish reaches the ground; uncaught fish fall on
// through the ground, and the buttons still work.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame026.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_026* minigame_026_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: 0.5 x level + 2.5 seconds.
constexpr double kGameTimePerLevel = 0.5;
constexpr double kGameTimeBase = 2.5;

// 3 x level + 2 fish, 55 - level points apart in height, each drifting 5 x level + 10 to
// 5 x level + 15 points from the one before, falling at 3 x level + 140 points per second.
constexpr MINIGAME_026_LEVEL kLevels[] = {
    {5, 54, 15, 20, 143.0},   // level 1
    {8, 53, 20, 25, 146.0},   // level 2
    {11, 52, 25, 30, 149.0},  // level 3
    {14, 51, 30, 35, 152.0},  // level 4
    {17, 50, 35, 40, 155.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Fish: the first at x 50 to 190, later ones kept between x 10 and 220; fish i starts at
// y -20 - i x spacing. A dice of 0 to 100 at 50 or more sends a fish right of the one before.
constexpr int kFirstFishLeftmost = 50;
constexpr int kFirstFishRightmost = 190;
constexpr int kFishLeftmost = 10;
constexpr int kFishRightmost = 220;
constexpr double kFirstFishY = -20.0;
constexpr int kDiceLow = 0;
constexpr int kDiceHigh = 100;
constexpr int kRightwardFrom = 50;

constexpr double kFlashSeconds = 0.2;  // the catch flash shows this long

// Drawing: the board picture is the sky above y 172 and the ground with the buttons below it,
// drawn last; the catcher's sheet has two standing and four walking 30 x 37 cells, one every
// 0.2 s; the flash is drawn 8 points left of and 9 above the catcher.
constexpr float kGroundTop = 172.0f;
constexpr float kGroundHeight = 125.0f;
constexpr int kCatcherCellWidth = 30;
constexpr int kCatcherCellHeight = 37;
constexpr double kCatcherCellSeconds = 0.2;
constexpr int kStandingCells = 2;
constexpr int kWalkingCells = 4;
constexpr int kFirstWalkingCell = 2;
constexpr double kFlashOffsetX = -8.0;
constexpr double kFlashOffsetY = -9.0;
constexpr int kMirrorLeftRight = 0;

constexpr int kButtonCount = 2;
constexpr int kStepKey = 0;

enum FishImage {
  FISH_IMAGE_FISH = 273,
  FISH_IMAGE_CATCHER = 274,  // sheet of six 30 x 37 cells, facing left
  FISH_IMAGE_BG = 275,
  FISH_IMAGE_GOOD = 276,
  FISH_IMAGE_BAD = 277,
};

enum FishSound {
  FISH_SOUND_EAT = 73,
  FISH_SOUND_LANDED = 74,
};

MINIGAME_026* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_026_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_026_pointer, player);
}

MINIGAME_026_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_026_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// The next fish's x, a drift to a side drawn again (side and all) until it lies on the board.
int DriftFrom(int previousX, const MINIGAME_026_LEVEL& plan) {
  int x = 0;
  do {
    if (VemoRandom_GetRandom(kDiceLow, kDiceHigh) >= kRightwardFrom) {
      x = VemoRandom_GetRandom(previousX + plan.driftLow, previousX + plan.driftHigh);
    } else {
      x = VemoRandom_GetRandom(previousX - plan.driftHigh, previousX - plan.driftLow);
    }
  } while (x < kFishLeftmost || x > kFishRightmost);
  return x;
}

// A limit stops the catcher only while it moves against that limit: a step that begins at a
// limit (its touch and the frame's Process come at the same play time, so it has not moved yet)
// and leads away from it runs on.
bool StopAtLimits(MINIGAME_PHYSICS_OBJECT* catcher, double low, double high) {
  const double speed = MINIGAME_PHYSICS_OBJECT_GetSpeedX(catcher);
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(catcher);
  double stop = x;
  if (speed < 0.0 && x <= low) {
    stop = low;
  } else if (speed > 0.0 && x >= high) {
    stop = high;
  } else {
    return false;
  }
  MINIGAME_PHYSICS_OBJECT_SetCurrentX(catcher, stop);
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(catcher, 0.0);
  MINIGAME_PHYSICS_OBJECT_UpdateCurrentX(catcher);
  return true;
}

int CatcherCell(const MINIGAME_026_GAMEDATA* data, double now) {
  const int tick = static_cast<int>(now / kCatcherCellSeconds);
  if (MINIGAME_PHYSICS_OBJECT_GetSpeedX(&data->catcher) != 0.0) return kFirstWalkingCell + tick % kWalkingCells;
  return tick % kStandingCells;
}

}  // namespace

const MINIGAME_026_LEVEL& MINIGAME_026_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

bool MINIGAME_026_Catches(double catcherX, double fishX, double fishY) {
  MINIGAME_PHYSICS_OBJECT catcher{};
  MINIGAME_PHYSICS_OBJECT fish{};
  MINIGAME_PHYSICS_OBJECT_SetCurrentX(&catcher, catcherX);
  MINIGAME_PHYSICS_OBJECT_SetCurrentY(&catcher, kFishCatcherY);
  MINIGAME_PHYSICS_OBJECT_SetCurrentX(&fish, fishX);
  MINIGAME_PHYSICS_OBJECT_SetCurrentY(&fish, fishY);
  VemoRect mouth;
  VemoRect body;
  MINIGAME_PHYSICS_OBJECT_SetRect(&mouth, &catcher, 0.0, 0.0, kFishCatcherWidth, kFishCatcherHeight);
  MINIGAME_PHYSICS_OBJECT_SetRect(&body, &fish, 0.0, 0.0, kFishWidth, kFishHeight);
  return VemoMath_CheckRectCrash(body.x, body.y, body.width, body.height, mouth.x, mouth.y, mouth.width, mouth.height);
}

MINIGAME_026* MINIGAME_026_Get(int index) { return minigame_026_pointer[index]; }

int MINIGAME_026_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_026_pointer, player);
  return 0;
}

int MINIGAME_026_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_026_pointer, player);
  return 0;
}

// The catcher's facing, then each fish's x. The round starts won.
int MINIGAME_026_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_026* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_026_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kFishGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_026_LEVEL& plan = MINIGAME_026_LEVEL_Get(level);
  data->fishCount = std::min(plan.fish, kFishSlots);
  data->facesRight = VemoRandom_GetRandom(0, 1);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->catcher, kFishCatcherStartX, kFishCatcherY, 0.0, 0.0, 0.0, 0.0, 0.0);
  for (int i = 0; i < data->fishCount; ++i) {
    MINIGAME_026_FISH& fish = data->fish[i];
    fish.active = 1;
    const int x = i == 0 ? VemoRandom_GetRandom(kFirstFishLeftmost, kFirstFishRightmost)
                         : DriftFrom(static_cast<int>(MINIGAME_PHYSICS_OBJECT_GetStartX(&data->fish[i - 1].motion)), plan);
    MINIGAME_PHYSICS_OBJECT_START_Set(&fish.motion, x, kFirstFishY - i * plan.spacing, 0.0, plan.fallSpeed, 0.0, 0.0,
                                      0.0);
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_026_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_026_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_026* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_026_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kFishGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_026_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_026_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_026_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_026_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_026_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_026_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, kGameTimePerLevel * header->level + kGameTimeBase);
}

void MINIGAME_026_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The flash ends; each fish is eaten where the last frame left it and the catcher, or tested
// against the ground, and falls on; then the catcher steps, stopping after 30 points or at the
// board's sides.
void MINIGAME_026_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_026* instance = InstanceOf(player);
  MINIGAME_026_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  if (instance->flashing && now - instance->catchTime >= kFlashSeconds) instance->flashing = 0;
  const double catcherX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->catcher);
  for (MINIGAME_026_FISH& fish : data->fish) {
    if (!fish.active) continue;
    const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&fish.motion);
    if (MINIGAME_026_Catches(catcherX, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&fish.motion), y)) {
      fish.active = 0;
      instance->flashing = 1;
      instance->catchTime = now;
      MINIGAME_BASE_SOUND_Play(FISH_SOUND_EAT);
      continue;
    }
    if (y >= kFishGroundY) {
      if (!data->landed) MINIGAME_BASE_SOUND_Play(FISH_SOUND_LANDED);
      data->landed = 1;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    }
    MINIGAME_PHYSICS_OBJECT_Process(&fish.motion);
  }
  MINIGAME_PHYSICS_OBJECT* catcher = &data->catcher;
  MINIGAME_PHYSICS_OBJECT_Process(catcher);
  const double from = MINIGAME_PHYSICS_OBJECT_GetStartX(catcher);
  StopAtLimits(catcher, from - kFishCatcherStep, from + kFishCatcherStep);
  StopAtLimits(catcher, kFishCatcherLeftmost, kFishCatcherRightmost);
}

void MINIGAME_026_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_026_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  const int button = MINIGAME_COMMON_TouchButton(player, kButtonCount, kMinigameAnswerButtons2);
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kStepKey);
  const bool right = button == FISH_BUTTON_RIGHT;
  data->facesRight = right ? 1 : 0;
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(&data->catcher, right ? kFishCatcherSpeed : -kFishCatcherSpeed);
  MINIGAME_PHYSICS_OBJECT_Restart(&data->catcher);  // the step starts where the catcher stands
}

void MINIGAME_026_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImageClip(player, FISH_IMAGE_BG, 0.0, 0.0, 0.0f, 0.0f, static_cast<float>(kMinigameBoardWidth),
                                kGroundTop);
  const MINIGAME_026* instance = InstanceOf(player);
  const MINIGAME_026_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->catcher);
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->catcher);
  const float cellX = static_cast<float>(CatcherCell(data, now) * kCatcherCellWidth);
  if (data->facesRight) {
    const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x, y);
    VemoGraphic_DrawImageIDClipReversion(FISH_IMAGE_CATCHER, at.x, at.y, cellX, 0.0f, kCatcherCellWidth,
                                         kCatcherCellHeight, kMirrorLeftRight);
  } else {
    MINIGAME_COMMON_DrawImageClip(player, FISH_IMAGE_CATCHER, x, y, cellX, 0.0f, kCatcherCellWidth, kCatcherCellHeight);
  }
  for (const MINIGAME_026_FISH& fish : data->fish) {
    if (fish.active) {
      MINIGAME_COMMON_DrawImage(player, FISH_IMAGE_FISH, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&fish.motion),
                                MINIGAME_PHYSICS_OBJECT_GetCurrentY(&fish.motion));
    }
  }
  if (data->landed) {
    MINIGAME_COMMON_DrawImage(player, FISH_IMAGE_BAD, x + kFlashOffsetX, y + kFlashOffsetY);
  } else if (instance->flashing) {
    MINIGAME_COMMON_DrawImage(player, FISH_IMAGE_GOOD, x + kFlashOffsetX, y + kFlashOffsetY);
  }
  MINIGAME_COMMON_DrawImageClip(player, FISH_IMAGE_BG, 0.0, kGroundTop, 0.0f, kGroundTop,
                                static_cast<float>(kMinigameBoardWidth), kGroundHeight);
}
