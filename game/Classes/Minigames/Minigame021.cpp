// Sniper. Two to seven figures stand in a row, the first always an enemy, any later one possibly
// a hostage; a scope sweeps over them at 120 to 200 points a second, bouncing off the board's
// sides. A tap fires at the crosshair: the scope jerks and rests for a tenth of a second, and
// every standing figure under the crosshair is shot. The last enemy shot wins; a hostage shot
// loses and ends the shooting. A shot enemy falls and is gone after half a second.
//
// Every time here is a play time (seconds since PLAY began); the row is laid out in board points
// and drawn through the board's offset.
#include "Minigames/Minigame021.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_021* minigame_021_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// int(1.2 x level + 1) figures, a sweep of 20 x level + 100 points per second, a hostage
// chance of 2 x (level + 15) in 101.
constexpr MINIGAME_021_LEVEL kLevels[] = {
    {2, 120.0, 32},  // level 1
    {3, 140.0, 34},  // level 2
    {4, 160.0, 36},  // level 3
    {5, 180.0, 38},  // level 4
    {7, 200.0, 40},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The scope: y 74 for its motion; it starts at either side by one dice, sweeping either way by
// another (dice 0 to 100).
constexpr double kScopeY = 74.0;
constexpr int kDiceLow = 0;
constexpr int kDiceHigh = 100;
constexpr int kStartLeftAtMost = 49;  // dice at or below: the sweep starts at x -240
constexpr int kLeftwardBelow = 50;    // dice below: it sweeps leftwards first

constexpr double kPauseSeconds = 0.1;    // the scope rests this long after a shot
constexpr double kFallSeconds = 0.5;     // a shot enemy lies this long, then is gone
constexpr int kShotKey = 0;

// Drawing: the scope is drawn 10 points above its motion and jerks up 80 points a second while
// it rests; a shot hostage cries for half a second, then two angry 47 x 67 frames alternate
// every quarter second, drawn 16 points left of and 39 points above its place.
constexpr double kScopeDrawY = 64.0;
constexpr double kJerkPerSecond = 80.0;
constexpr double kCrySeconds = 0.5;
constexpr int kAngryWidth = 47;
constexpr int kAngryHeight = 67;
constexpr double kAngryOffsetX = -16.0;
constexpr double kAngryY = 97.0;
constexpr double kAngryFramesPerSecond = 4.0;
constexpr int kAngryFrames = 2;

enum SniperImage {
  SNIPER_IMAGE_BG = 245,
  SNIPER_IMAGE_ENEMY_SHOT = 246,
  SNIPER_IMAGE_ENEMY = 247,
  SNIPER_IMAGE_HOSTAGE_ANGRY = 248,  // strip of two 47 x 67 frames
  SNIPER_IMAGE_HOSTAGE_SHOT = 249,
  SNIPER_IMAGE_HOSTAGE = 250,
  SNIPER_IMAGE_SCOPE = 251,
};

enum SniperSound {
  SNIPER_SOUND_GUN = 60,
  SNIPER_SOUND_WRONG = 61,
};

MINIGAME_021* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_021_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_021_pointer, player);
}

MINIGAME_021_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_021_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// Whether a figure at x would overlap one of the first `placed` figures.
bool Crowded(const MINIGAME_021_GAMEDATA* data, int placed, int x) {
  for (int i = 0; i < placed; ++i) {
    if (VemoMath_CheckRectCrash(x, kSniperFigureY, kSniperFigureWidth, kSniperFigureHeight,
                                static_cast<int>(data->figures[i].x), kSniperFigureY, kSniperFigureWidth,
                                kSniperFigureHeight)) {
      return true;
    }
  }
  return false;
}

bool RoomForFigure(const MINIGAME_021_GAMEDATA* data, int placed) {
  for (int x = kSniperFigureLeftmost; x <= kSniperFigureRightmost; ++x) {
    if (!Crowded(data, placed, x)) return true;
  }
  return false;
}

void PlaceFigure(MINIGAME_021_GAMEDATA* data, int slot, const MINIGAME_021_LEVEL& plan) {
  MINIGAME_021_FIGURE& figure = data->figures[slot];
  const bool enemyPlaced = data->enemiesStanding > 0;
  if (enemyPlaced && VemoRandom_GetRandom(kDiceLow, kDiceHigh) < plan.hostageBelow) {
    figure.kind = SNIPER_KIND_HOSTAGE;
    ++data->hostages;
  } else {
    figure.kind = SNIPER_KIND_ENEMY;
    ++data->enemiesStanding;
  }
  // The x is drawn again while the figure would overlap an earlier one. Seven figures can leave
  // no gap of 20 points: then the first draw is kept and this figure stands over another.
  const bool room = RoomForFigure(data, slot);
  int x = 0;
  do {
    x = VemoRandom_GetRandom(kSniperFigureLeftmost, kSniperFigureRightmost);
  } while (room && Crowded(data, slot, x));
  figure.x = x;
}

double Crosshair(const MINIGAME_021_GAMEDATA* data) {
  return MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->scope) + kSniperCrosshairOffset;
}

void DrawFigure(const MINIGAME_PLAYERINFO* player, const MINIGAME_021_FIGURE& figure, double now) {
  const bool hostage = figure.kind == SNIPER_KIND_HOSTAGE;
  if (figure.state == SNIPER_FIGURE_STANDING) {
    MINIGAME_COMMON_DrawImage(player, hostage ? SNIPER_IMAGE_HOSTAGE : SNIPER_IMAGE_ENEMY, figure.x, kSniperFigureY);
  } else if (figure.state == SNIPER_FIGURE_SHOT && !hostage) {
    MINIGAME_COMMON_DrawImage(player, SNIPER_IMAGE_ENEMY_SHOT, figure.x, kSniperFigureY);
  } else if (figure.state == SNIPER_FIGURE_SHOT) {
    const double since = now - figure.shotTime;
    if (since < kCrySeconds) {
      MINIGAME_COMMON_DrawImage(player, SNIPER_IMAGE_HOSTAGE_SHOT, figure.x, kSniperFigureY);
    } else {
      const int frame = static_cast<int>(since * kAngryFramesPerSecond) % kAngryFrames;
      MINIGAME_COMMON_DrawStripFrame(player, SNIPER_IMAGE_HOSTAGE_ANGRY, figure.x + kAngryOffsetX, kAngryY, frame,
                                     kAngryWidth, kAngryHeight);
    }
  }
}

}  // namespace

const MINIGAME_021_LEVEL& MINIGAME_021_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

bool MINIGAME_021_OnFigure(double crosshair, double figureX) {
  return figureX <= crosshair && crosshair <= figureX + kSniperFigureWidth;
}

MINIGAME_021* MINIGAME_021_Get(int index) { return minigame_021_pointer[index]; }

int MINIGAME_021_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_021_pointer, player);
  return 0;
}

int MINIGAME_021_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_021_pointer, player);
  return 0;
}

// The sweep's direction and side, then the figures one by one. Success is left as the round
// start set it: only the last enemy wins.
int MINIGAME_021_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_021* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_021_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kSniperGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_021_LEVEL& plan = MINIGAME_021_LEVEL_Get(level);
  data->figureCount = plan.figures;
  const int direction = VemoRandom_GetRandom(kDiceLow, kDiceHigh);
  const int side = VemoRandom_GetRandom(kDiceLow, kDiceHigh);
  const double startX = side <= kStartLeftAtMost ? kSniperScopeLeftmost : kSniperScopeRightmost;
  const double speed = direction < kLeftwardBelow ? -plan.sweepSpeed : plan.sweepSpeed;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->scope, startX, kScopeY, speed, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->scope, 1);  // mirrored at the sides
  for (int slot = 0; slot < plan.figures; ++slot) PlaceFigure(data, slot, plan);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_021_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_021_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_021* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_021_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kSniperGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_021_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_021_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_021_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_021_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_021_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_021_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_021_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The sweep, or the rest after a shot (the sweep then goes on from where it stopped); then the
// fallen enemies, until a hostage is shot.
void MINIGAME_021_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_021_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  if (!data->paused) {
    MINIGAME_PHYSICS_OBJECT_Process(&data->scope);
    if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&data->scope, kSniperScopeLeftmost, kSniperScopeRightmost)) {
      MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&data->scope);
    }
  } else if (now - data->shotTime >= kPauseSeconds) {
    data->paused = 0;
    MINIGAME_PHYSICS_OBJECT_Restart(&data->scope);
  }
  if (data->finished != SNIPER_PLAYING) return;
  for (int i = 0; i < std::clamp(data->figureCount, 0, kSniperFigureSlots); ++i) {
    MINIGAME_021_FIGURE& figure = data->figures[i];
    if (figure.kind == SNIPER_KIND_ENEMY && figure.state == SNIPER_FIGURE_SHOT && now - figure.shotTime >= kFallSeconds) {
      figure.state = SNIPER_FIGURE_GONE;
    }
  }
}

// A shot hits every standing figure under the crosshair. One shot over a hostage and the last
// enemy at their common edge is a hostage shot: it loses, whichever of the two stands first.
void MINIGAME_021_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_021_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->paused || data->finished != SNIPER_PLAYING) return;
  const double now = PlayTime();
  MINIGAME_KEYMANAGER_Update(player->index, kShotKey);
  const double crosshair = Crosshair(data);
  MINIGAME_BASE_SOUND_Play(SNIPER_SOUND_GUN);
  data->paused = 1;
  data->shotTime = now;
  for (int i = 0; i < std::clamp(data->figureCount, 0, kSniperFigureSlots); ++i) {
    MINIGAME_021_FIGURE& figure = data->figures[i];
    if (figure.state != SNIPER_FIGURE_STANDING || !MINIGAME_021_OnFigure(crosshair, figure.x)) continue;
    figure.state = SNIPER_FIGURE_SHOT;
    figure.shotTime = now;
    if (figure.kind == SNIPER_KIND_HOSTAGE) {
      data->finished = SNIPER_HOSTAGE_SHOT;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
      MINIGAME_BASE_SOUND_Play(SNIPER_SOUND_WRONG);
    } else {
      --data->enemiesStanding;
      if (data->enemiesStanding <= 0 && data->finished == SNIPER_PLAYING) {
        MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
      }
    }
  }
}

void MINIGAME_021_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SNIPER_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_021_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  for (int i = 0; i < std::clamp(data->figureCount, 0, kSniperFigureSlots); ++i) DrawFigure(player, data->figures[i], now);
  const double jerk = data->paused ? kJerkPerSecond * (now - data->shotTime) : 0.0;
  MINIGAME_COMMON_DrawImage(player, SNIPER_IMAGE_SCOPE, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->scope),
                            kScopeDrawY - jerk);
}
