// Water. The tap pours from the first frame; the surface rises from y 245 at 40 to 80 points a
// second by the level. One tap stops it: a surface from the line to 12 points under it wins, any
// other loses. A glass filled to the brim (y 167) loses too, and the flow keeps showing.
//
// Every time here is a play time (seconds since PLAY began); the glass is laid out in board
// points and drawn through the board's offset.
#include "Minigames/Minigame020.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_020* minigame_020_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 3.0;  // seconds, at every level

// Rise per level: 10 x level + 30 points per second.
constexpr MINIGAME_020_LEVEL kLevels[] = {
    {40.0},  // level 1: the glass is full after 1.95 s
    {50.0},  // level 2
    {60.0},  // level 3
    {70.0},  // level 4
    {80.0},  // level 5: full after 0.975 s
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The surface's box is 75 x 80 at the surface point; the band is as wide as the line.
constexpr int kSurfaceWidth = 75;
constexpr int kSurfaceHeight = 80;
constexpr int kBandX = 70;
constexpr int kBandWidth = 98;

// Drawing: the fill picture is 75 x 75; the flow hangs from the tap at (114, 95); the line is
// drawn at its y from x 70.
constexpr int kFillSide = 75;
constexpr double kFlowX = 114.0;
constexpr double kFlowY = 95.0;
constexpr double kLineX = 70.0;

constexpr int kStopKey = 0;

enum WaterImage {
  WATER_IMAGE_BG = 241,
  WATER_IMAGE_FILL = 242,
  WATER_IMAGE_FLOW = 243,
  WATER_IMAGE_LINE = 244,
};

enum WaterSound {
  WATER_SOUND_POURING = 57,
  WATER_SOUND_RIGHT = 58,
  WATER_SOUND_WRONG = 59,
};

MINIGAME_020* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_020_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_020_pointer, player);
}

MINIGAME_020_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_020_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

}  // namespace

const MINIGAME_020_LEVEL& MINIGAME_020_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

// The water shows from the glass's bottom up to the surface, so the picture is read from the row
// as far above its bottom as the water has risen. The surface can rise 78 points, more than the
// picture is high: the rows above the picture's top are not there to read, and the water then
// shows the whole picture.
VemoRect MINIGAME_020_FillSource(double startY, double currentY) {
  const int risen = static_cast<int>(startY) - static_cast<int>(currentY);
  VemoRect source;
  VemoRect_Set(&source, 0, std::max(0, kFillSide - risen), kFillSide, std::clamp(risen, 0, kFillSide));
  return source;
}

MINIGAME_020* MINIGAME_020_Get(int index) { return minigame_020_pointer[index]; }

int MINIGAME_020_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_020_pointer, player);
  return 0;
}

int MINIGAME_020_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_020_pointer, player);
  return 0;
}

// A new line; the surface starts at the glass's bottom, rising faster on higher levels. Success
// is left as the round start set it: only a good stop wins.
int MINIGAME_020_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_020* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_020_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kWaterGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->surface, kWaterSurfaceX, kWaterStartY, 0.0,
                                    -MINIGAME_020_LEVEL_Get(level).risePerSecond, 0.0, 0.0, 0.0);
  data->lineY = VemoRandom_GetRandom(kWaterLineLowest, kWaterLineHighest);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_020_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_020_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_020* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_020_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kWaterGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_020_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_020_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_020_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_020_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_020_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_020_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_020_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The pouring sound starts with the first frame; the surface rises until a result is set, and
// reaching the brim is a result.
void MINIGAME_020_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_020* instance = InstanceOf(player);
  MINIGAME_020_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!instance->pouringSoundStarted) {
    instance->pouringSoundStarted = 1;
    MINIGAME_BASE_SOUND_Play(WATER_SOUND_POURING);
  }
  if (data->result != WATER_RESULT_POURING) return;
  if (MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->surface) <= kWaterBrimY) {
    data->result = WATER_RESULT_BAD;
  } else {
    MINIGAME_PHYSICS_OBJECT_Process(&data->surface);
  }
}

void MINIGAME_020_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_020_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->result != WATER_RESULT_POURING || data->stopped) return;
  MINIGAME_KEYMANAGER_Update(player->index, kStopKey);
  data->stopped = 1;
  MINIGAME_BASE_SOUND_Stop(WATER_SOUND_POURING);
  VemoRect band;
  VemoRect_Set(&band, kBandX, data->lineY, kBandWidth, kWaterBandHeight);
  VemoRect surface;
  MINIGAME_PHYSICS_OBJECT_SetRect(&surface, &data->surface, 0.0, 0.0, kSurfaceWidth, kSurfaceHeight);
  if (surface.y >= band.y && surface.y < band.y + band.height) {
    data->result = WATER_RESULT_GOOD;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    MINIGAME_BASE_SOUND_Play(WATER_SOUND_RIGHT);
  } else {
    data->result = WATER_RESULT_BAD;
    MINIGAME_BASE_SOUND_Play(WATER_SOUND_WRONG);
  }
}

// The glass, the flow while it pours (and after an overflow nobody stopped), the water up to
// its surface, the line.
void MINIGAME_020_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, WATER_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_020_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!data->stopped) MINIGAME_COMMON_DrawImage(player, WATER_IMAGE_FLOW, kFlowX, kFlowY);
  const double surfaceY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->surface);
  const VemoRect source = MINIGAME_020_FillSource(MINIGAME_PHYSICS_OBJECT_GetStartY(&data->surface), surfaceY);
  MINIGAME_COMMON_DrawImageClip(player, WATER_IMAGE_FILL, kWaterSurfaceX, static_cast<int>(surfaceY),
                                static_cast<float>(source.x), static_cast<float>(source.y),
                                static_cast<float>(source.width), static_cast<float>(source.height));
  MINIGAME_COMMON_DrawImage(player, WATER_IMAGE_LINE, kLineX, data->lineY);
}
