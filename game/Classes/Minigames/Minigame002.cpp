// Homerun. A pitch comes in from beyond the board's right edge along y 148, a ball or, more
// often on the higher levels, an egg. A tap swings the bat through the box (70, 140, 30, 30):
// a ball in it flies out to the upper right at twice its speed and wins the round; an egg in it
// breaks over the batter and the round is lost for good; a swing at nothing only whooshes, and
// the batter needs a second to swing again. An egg let by wins once it reaches x 0; a ball let
// by just keeps going.
//
// Every time here is a play time (seconds since PLAY began); things are placed in board points
// and drawn through the board's offset.
#include "Minigames/Minigame002.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_002* minigame_002_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr int kSwingKey = 0;
constexpr double kGameTime = 3.0;

// Per level: the egg's chance (2 x level of 101) and the pitch's speed (40 x level + 200).
constexpr MINIGAME_002_LEVEL kLevels[] = {
    {2, 240.0},   // level 1
    {4, 280.0},   // level 2
    {6, 320.0},   // level 3
    {8, 360.0},   // level 4
    {10, 400.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kEggDiceFaces = 100;  // the draw is 0 to 100

// The pitch starts between half a second and a second and a half of flight beyond the entry.
constexpr double kLeadSoonest = 0.5;
constexpr double kLeadLatest = 1.5;

// A batted ball flies at twice the pitch speed, rising 0.7 points for every point it goes right.
constexpr double kBattedSpeedFactor = 2.0;
constexpr double kBattedRise = 0.7;

// Drawing: the waiting batter and the egged one alternate two frames every quarter second; the
// hit effect sits over the bat's box.
constexpr double kFramesPerSecond = 4.0;
constexpr double kEffectX = 61.0;
constexpr double kEffectY = 134.0;

enum HomerunImage {
  HOMERUN_IMAGE_BG = 102,
  HOMERUN_IMAGE_BALL = 103,
  HOMERUN_IMAGE_EGG = 104,
  HOMERUN_IMAGE_HIT = 105,
  HOMERUN_IMAGE_HIT_EGG = 106,
  HOMERUN_IMAGE_PLAYER = 107,  // and 108
  HOMERUN_IMAGE_PLAYER_SWING = 109,
  HOMERUN_IMAGE_PLAYER_EGG = 110,  // and 111
};

enum HomerunSound {
  HOMERUN_SOUND_SWING = 16,
  HOMERUN_SOUND_EGG = 17,
  HOMERUN_SOUND_HOMERUN = 18,
};

MINIGAME_002* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_002_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_002_pointer, player);
}

MINIGAME_002_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_002_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

int TwoFrame(double now) { return static_cast<int>(now * kFramesPerSecond) % 2; }

void BatterProcess(MINIGAME_002_GAMEDATA* data, double now) {
  const double since = now - data->swingTime;
  if (data->batterState == HOMERUN_BATTER_SWINGING && since >= kHomerunSwingSeconds) {
    data->hitEffect = 0;
    data->batterState = HOMERUN_BATTER_WAITING;
  } else if (data->batterState == HOMERUN_BATTER_EGGED && since >= kHomerunEggEffectSeconds) {
    data->hitEffect = 0;
  }
}

void PitchProcess(MINIGAME_PLAYERINFO* player, MINIGAME_002_GAMEDATA* data, double now) {
  const double dt = now - data->pitchTime;
  if (data->pitchState == HOMERUN_PITCH_INCOMING) {
    data->pitchX = data->pitchStartX - data->pitchSpeed * dt;
    if (data->pitchX <= data->batterX && data->pitchIsEgg) MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  } else if (data->pitchState == HOMERUN_PITCH_BATTED && !data->pitchIsEgg) {
    const double run = kBattedSpeedFactor * data->pitchSpeed * dt;
    data->pitchX = data->pitchStartX + run;
    data->pitchY = data->pitchStartY - run * kBattedRise;
  }
}

}  // namespace

const MINIGAME_002_LEVEL& MINIGAME_002_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_002* MINIGAME_002_Get(int index) { return minigame_002_pointer[index]; }

int MINIGAME_002_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_002_pointer, player);
  return 0;
}

int MINIGAME_002_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_002_pointer, player);
  return 0;
}

// Draws whether the pitch is an egg, then how far beyond the entry it starts. Success is left as
// the round start set it: a batted ball or an egg let by wins.
int MINIGAME_002_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_002* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_002_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kHomerunGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  const MINIGAME_002_LEVEL& plan = MINIGAME_002_LEVEL_Get(level);
  data->level = level;
  data->pitchIsEgg = plan.eggChance >= VemoRandom_GetRandom(0, kEggDiceFaces) ? 1 : 0;
  data->pitchSpeed = plan.pitchSpeed;
  const int lead = VemoRandom_GetRandom(static_cast<int>(kLeadSoonest * data->pitchSpeed),
                                        static_cast<int>(kLeadLatest * data->pitchSpeed));
  data->pitchStartX = data->pitchX = kHomerunPitchEntryX + lead;
  data->pitchStartY = data->pitchY = kHomerunPitchY;
  data->batterX = kHomerunBatterX;
  data->batterY = kHomerunBatterY;
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_002_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_002_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_002* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_002_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kHomerunGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_002_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_002_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_002_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_002_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_002_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_002_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_002_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_002_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_002_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  BatterProcess(data, now);
  PitchProcess(player, data, now);
}

// A swing from a waiting batter. The boxes are compared in board points: both would move by
// the same whole board corner on the screen.
void MINIGAME_002_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_002_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->batterState != HOMERUN_BATTER_WAITING) return;
  const double now = PlayTime();
  data->swingTime = now;
  MINIGAME_KEYMANAGER_Update(player->index, kSwingKey);
  data->batterState = HOMERUN_BATTER_SWINGING;
  if (!VemoMath_CheckRectCrash(kHomerunBatX, kHomerunBatY, kHomerunBatSize, kHomerunBatSize,
                               static_cast<int>(data->pitchX), static_cast<int>(data->pitchY), kHomerunPitchSize,
                               kHomerunPitchSize)) {
    MINIGAME_BASE_SOUND_Play(HOMERUN_SOUND_SWING);
    return;
  }
  if (data->pitchIsEgg) {
    MINIGAME_BASE_SOUND_Play(HOMERUN_SOUND_EGG);
    data->batterState = HOMERUN_BATTER_EGGED;
    data->pitchState = HOMERUN_PITCH_SMASHED;
  } else {
    MINIGAME_BASE_SOUND_Play(HOMERUN_SOUND_HOMERUN);
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    data->pitchState = HOMERUN_PITCH_BATTED;
    data->pitchTime = now;
    data->pitchStartX = data->pitchX;
    data->pitchStartY = data->pitchY;
  }
  data->hitEffect = 1;
}

void MINIGAME_002_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, HOMERUN_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_002_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  int batter = HOMERUN_IMAGE_PLAYER + TwoFrame(now);
  if (data->batterState == HOMERUN_BATTER_SWINGING) {
    batter = HOMERUN_IMAGE_PLAYER_SWING;
  } else if (data->batterState == HOMERUN_BATTER_EGGED) {
    batter = data->hitEffect ? HOMERUN_IMAGE_PLAYER_SWING : HOMERUN_IMAGE_PLAYER_EGG + TwoFrame(now);
  }
  MINIGAME_COMMON_DrawImage(player, batter, data->batterX, data->batterY);
  if (data->pitchState != HOMERUN_PITCH_SMASHED) {
    MINIGAME_COMMON_DrawImage(player, data->pitchIsEgg ? HOMERUN_IMAGE_EGG : HOMERUN_IMAGE_BALL, data->pitchX,
                              data->pitchY);
  }
  if (data->hitEffect) {
    const int effect = data->batterState == HOMERUN_BATTER_SWINGING ? HOMERUN_IMAGE_HIT : HOMERUN_IMAGE_HIT_EGG;
    MINIGAME_COMMON_DrawImage(player, effect, kEffectX, kEffectY);
  }
}
