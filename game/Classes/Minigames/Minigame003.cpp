// Samurai. The gauge starts empty at the beginning of play and sweeps between 1 and 210 at
// 420 points a second, about half a second each way. A tap with the gauge at or over the line
// (150 on the first level, 10 more each level) is the cut and wins; a tap under it shows the
// miss, freezes the gauge for a second, and then it runs on, falling from where it stood.
//
// Every time here is a play time (seconds since PLAY began); pictures are placed in board points
// and drawn through the board's offset. Nothing is drawn at random.
#include "Minigames/Minigame003.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"

namespace {

MINIGAME_003* minigame_003_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kStrikeKey = 0;
constexpr double kGameTime = 2.0;

// Per level: the success line.
constexpr MINIGAME_003_LEVEL kLevels[] = {
    {150.0},  // level 1
    {160.0},  // level 2
    {170.0},  // level 3
    {180.0},  // level 4
    {190.0},  // level 5: from 190 to 210, under 0.05 s a sweep
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing: the gauge bar shows as wide as the value; the line's marker has the line 54 points
// from its left edge; the waiting samurai blinks in steps of 0.2 s; the cut shows its first
// picture for half a second.
constexpr double kGaugeX = 16.0;
constexpr double kGaugeY = 31.0;
constexpr float kGaugeHeight = 26.0f;
constexpr double kMarkerLineOffset = 54.0;
constexpr double kMarkerY = 7.0;
constexpr double kBlinkSeconds = 0.2;
constexpr double kWaitingX = 0.0;
constexpr double kWaitingY = 150.0;
constexpr double kMissX = 14.0;
constexpr double kMissY = 125.0;
constexpr double kCutFirstSeconds = 0.5;

enum SamuraiImage {
  SAMURAI_IMAGE_LINE = 112,
  SAMURAI_IMAGE_CUT_1 = 113,
  SAMURAI_IMAGE_CUT_2 = 114,
  SAMURAI_IMAGE_GAUGE = 115,
  SAMURAI_IMAGE_MISS = 116,
  SAMURAI_IMAGE_BG = 117,
  SAMURAI_IMAGE_WAITING = 118,
};

enum SamuraiSound {
  SAMURAI_SOUND_CUT = 19,
};

MINIGAME_003* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_003_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_003_pointer, player);
}

MINIGAME_003_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_003_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void BeginState(MINIGAME_003_GAMEDATA* data, int state, double now) {
  data->state = state;
  data->stateTime = now;
}

}  // namespace

const MINIGAME_003_LEVEL& MINIGAME_003_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_003* MINIGAME_003_Get(int index) { return minigame_003_pointer[index]; }

int MINIGAME_003_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_003_pointer, player);
  return 0;
}

int MINIGAME_003_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_003_pointer, player);
  return 0;
}

// The gauge starts empty and rising. Success is left as the round start set it: only the cut wins.
int MINIGAME_003_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_003* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_003_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kSamuraiGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->state = SAMURAI_RISING;
  data->speed = kSamuraiGaugeSpeed;
  data->successLine = MINIGAME_003_LEVEL_Get(level).successLine;
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_003_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_003_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_003* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_003_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kSamuraiGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_003_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_003_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_003_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_003_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_003_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_003_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_003_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_003_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_003_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  const double dt = now - data->stateTime;
  switch (data->state) {
    case SAMURAI_RISING:
      data->value = data->startValue + data->speed * dt;
      if (data->value >= kSamuraiGaugeFull) {
        data->value = data->startValue = kSamuraiGaugeFull;
        BeginState(data, SAMURAI_FALLING, now);
      }
      break;
    case SAMURAI_FALLING:
      data->value = data->startValue - data->speed * dt;
      if (data->value < kSamuraiGaugeEmpty) {
        data->value = data->startValue = kSamuraiGaugeEmpty;
        BeginState(data, SAMURAI_RISING, now);
      }
      break;
    case SAMURAI_MISSED:
      if (dt >= kSamuraiFreezeSeconds) {
        data->startValue = data->value;  // it falls on from where it froze
        BeginState(data, SAMURAI_FALLING, now);
      }
      break;
    default:
      break;  // cut: nothing moves
  }
}

// A strike from a running gauge: the cut at or over the line, a miss under it.
void MINIGAME_003_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_003_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->state != SAMURAI_RISING && data->state != SAMURAI_FALLING) return;
  MINIGAME_KEYMANAGER_Update(player->index, kStrikeKey);
  const double now = PlayTime();
  if (data->value >= data->successLine) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    BeginState(data, SAMURAI_CUT, now);
    MINIGAME_BASE_SOUND_Play(SAMURAI_SOUND_CUT);
  } else {
    BeginState(data, SAMURAI_MISSED, now);
  }
}

void MINIGAME_003_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SAMURAI_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_003_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  if (data->state == SAMURAI_CUT) {
    const bool first = now - data->stateTime <= kCutFirstSeconds;
    MINIGAME_COMMON_DrawImage(player, first ? SAMURAI_IMAGE_CUT_1 : SAMURAI_IMAGE_CUT_2, 0.0, 0.0);
    return;
  }
  MINIGAME_COMMON_DrawImageClip(player, SAMURAI_IMAGE_GAUGE, kGaugeX, kGaugeY, 0.0f, 0.0f,
                                static_cast<float>(data->value), kGaugeHeight);
  MINIGAME_COMMON_DrawImage(player, SAMURAI_IMAGE_LINE, kGaugeX + data->successLine - kMarkerLineOffset, kMarkerY);
  if (static_cast<int>(now / kBlinkSeconds) % 2 == 0) {
    MINIGAME_COMMON_DrawImage(player, SAMURAI_IMAGE_WAITING, kWaitingX, kWaitingY);
  }
  if (data->state == SAMURAI_MISSED) MINIGAME_COMMON_DrawImage(player, SAMURAI_IMAGE_MISS, kMissX, kMissY);
}
