// Carrot. A number at the top asks for so many pieces; a knife slides between x 37 and 197
// above the carrot and every tap cuts it where the knife stands, then the knife springs up for
// 0.15 s and slides on from where it cut. The cut that makes the asked number of pieces wins
// the round; any cut after it loses it for good and stops the knife. A tap so close to an
// earlier cut that it would fall into it makes no cut (but still counts as a press).
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame028.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoString.h"

namespace {

MINIGAME_028* minigame_028_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: 4.0 - (5 - level) x 0.5 seconds.
constexpr double kGameTimeTop = 4.0;
constexpr int kGameTimeTopLevel = 5;
constexpr double kGameTimePerLevel = 0.5;

// Pieces asked for per level: 2 on level 1, then 2 x level - 1 plus a draw of 0 or 1.
constexpr MINIGAME_028_LEVEL kLevels[] = {
    {2, 0},  // level 1: one cut
    {3, 1},  // level 2: 3 or 4
    {5, 1},  // level 3: 5 or 6
    {7, 1},  // level 4: 7 or 8
    {9, 1},  // level 5: 9 or 10
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

constexpr double kKnifeSpeed = 80.0;  // points per second, either way
constexpr int kLeftwardBelow = 50;    // a draw of 0 to 100 below this: the knife starts leftwards
constexpr double kSpringSpeed = -300.0;  // the knife springs up after a cut, held at y 77
constexpr double kSpringTop = 77.0;
constexpr double kSpringBottom = 500.0;

// The target's two digit cells at (35, 19); the failure sign where the knife was.
constexpr int kTargetX = 35;
constexpr int kTargetY = 19;
constexpr int kTargetCells = 2;
constexpr int kDigitWidth = 26;
constexpr int kDigitHeight = 34;
constexpr double kFailX = 89.0;
constexpr double kFailY = 100.0;

constexpr int kCutKey = 0;

enum CarrotImage {
  CARROT_IMAGE_BG = 286,
  CARROT_IMAGE_KNIFE = 287,
  CARROT_IMAGE_NUMBER = 288,  // digits 0 to 9, 26 x 34 each
  CARROT_IMAGE_SLICE = 289,
  CARROT_IMAGE_FAIL = 290,
};

enum CarrotSound {
  CARROT_SOUND_SLICE = 77,
  CARROT_SOUND_WRONG = 78,
};

MINIGAME_028* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_028_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_028_pointer, player);
}

MINIGAME_028_GAMEDATA* DataOf(const MINIGAME_028* instance) {
  return instance != nullptr ? static_cast<MINIGAME_028_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// Whether the box meets one of the cuts made so far.
bool MeetsACut(const MINIGAME_028* instance, const VemoRect& box) {
  for (int i = 0; i < instance->pieces - 1 && i < kCarrotCutSlots; ++i) {
    const VemoRect& cut = instance->cuts[i];
    if (VemoMath_CheckRectCrash(box.x, box.y, box.width, box.height, cut.x, cut.y, cut.width, cut.height)) return true;
  }
  return false;
}

// The knife springs up; once its moment is over it slides on from where it cut, unless that
// was one cut too many.
void ProcessCutting(MINIGAME_028* instance, MINIGAME_028_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT_Process(&data->knife);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitY(&data->knife, kSpringTop, kSpringBottom);
  if (MINIGAME_TIMEMANAGER_GetInterval(instance->cutStart) < kCarrotCutSeconds) return;
  if (instance->pieces > data->target) {
    instance->knifeState = CARROT_KNIFE_STOPPED;
    return;
  }
  instance->knifeState = CARROT_KNIFE_SLIDING;
  data->knife = instance->savedKnife;
  MINIGAME_PHYSICS_OBJECT_Restart(&data->knife);
}

}  // namespace

const MINIGAME_028_LEVEL& MINIGAME_028_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_028* MINIGAME_028_Get(int index) { return minigame_028_pointer[index]; }

int MINIGAME_028_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_028* instance = MINIGAME_COMMON_InstanceCreate(minigame_028_pointer, player);
  instance->pieces = 1;
  return 0;
}

int MINIGAME_028_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_028_pointer, player);
  return 0;
}

// Draws, in order: the target's extra piece (from level 2 on), the knife's start x, its
// direction.
int MINIGAME_028_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_028* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_028_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kCarrotGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_028_LEVEL& plan = MINIGAME_028_LEVEL_Get(level);
  data->target = plan.spread > 0 ? plan.low + VemoRandom_GetRandom(0, plan.spread) : plan.low;
  const int startX = VemoRandom_GetRandom(static_cast<int>(kCarrotKnifeLeftmost), static_cast<int>(kCarrotKnifeRightmost));
  const double speed = VemoRandom_GetRandom(0, 100) < kLeftwardBelow ? -kKnifeSpeed : kKnifeSpeed;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->knife, startX, kCarrotKnifeY, speed, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->knife, 1);  // mirrored at the ends
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_028_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_028* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_028_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kCarrotGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_028_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_028_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_028_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_028_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_028_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, kGameTimeTop - (kGameTimeTopLevel - header->level) * kGameTimePerLevel);
}

void MINIGAME_028_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_028_DrawNumber(int x, int y, int number, int width) {
  VemoString_DrawNumberFree(CARROT_IMAGE_NUMBER, kDigitWidth, kDigitHeight, x, y, number, width);
}

void MINIGAME_028_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_028* instance = InstanceOf(player);
  MINIGAME_028_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (instance->knifeState == CARROT_KNIFE_SLIDING) {
    MINIGAME_PHYSICS_OBJECT_Process(&data->knife);
    if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&data->knife, kCarrotKnifeLeftmost, kCarrotKnifeRightmost)) {
      MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&data->knife);
    }
  } else if (instance->knifeState == CARROT_KNIFE_CUTTING) {
    ProcessCutting(instance, data);
  }
}

void MINIGAME_028_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_028* instance = InstanceOf(player);
  MINIGAME_028_GAMEDATA* data = DataOf(instance);
  if (data == nullptr || instance->knifeState != CARROT_KNIFE_SLIDING) return;
  if (!MINIGAME_COMMON_TouchJustBegan() || !MINIGAME_COMMON_TouchOnBoard(player)) return;
  MINIGAME_KEYMANAGER_Update(player->index, kCutKey);
  const double knifeX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->knife);
  VemoRect box;
  MINIGAME_PHYSICS_OBJECT_SetRect(&box, &data->knife, kCarrotTestOffset, 0.0, kCarrotTestWidth, kCarrotCutHeight);
  if (MeetsACut(instance, box)) return;  // too close to an earlier cut
  MINIGAME_BASE_SOUND_Play(CARROT_SOUND_SLICE);
  if (instance->pieces - 1 < kCarrotCutSlots) {
    VemoRect_Set(&instance->cuts[instance->pieces - 1], static_cast<int>(knifeX + kCarrotEdgeOffset), kCarrotCutY,
                 kCarrotCutWidth, kCarrotCutHeight);
  }
  ++instance->pieces;
  instance->knifeState = CARROT_KNIFE_CUTTING;
  if (instance->pieces == data->target) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  } else if (instance->pieces > data->target) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    MINIGAME_BASE_SOUND_Play(CARROT_SOUND_WRONG);
  }
  instance->savedKnife = data->knife;
  instance->cutStart = PlayTime();
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(&data->knife, 0.0);
  MINIGAME_PHYSICS_OBJECT_SetSpeedY(&data->knife, kSpringSpeed);
  MINIGAME_PHYSICS_OBJECT_Restart(&data->knife);
}

void MINIGAME_028_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, CARROT_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_028* instance = InstanceOf(player);
  const MINIGAME_028_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  const MinigameScreenPoint target = MINIGAME_COMMON_BoardToScreen(player, kTargetX, kTargetY);
  MINIGAME_028_DrawNumber(static_cast<int>(target.x), static_cast<int>(target.y), data->target, kTargetCells);
  for (int i = 0; i < instance->pieces - 1 && i < kCarrotCutSlots; ++i) {
    MINIGAME_COMMON_DrawImage(player, CARROT_IMAGE_SLICE, instance->cuts[i].x, instance->cuts[i].y);
  }
  if (instance->knifeState == CARROT_KNIFE_STOPPED) {
    MINIGAME_COMMON_DrawImage(player, CARROT_IMAGE_FAIL, kFailX, kFailY);
  } else {
    MINIGAME_COMMON_DrawImage(player, CARROT_IMAGE_KNIFE, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->knife),
                              MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->knife));
  }
}
