// Bomb. The character starts somewhere on the ground, running at 160 to 200 points a second, and
// turns round at the walls and at every tap. Three to eight bombs fall at 200 points a second,
// the first from just above the board, each later one a random way above the one before, the
// gaps shrinking with the level. The round starts won and is lost when a bomb lands on the
// character, who then stands still while the other bombs fall on; bombs that miss fall through
// the ground and off the board. The round lasts 3 s.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame022.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_022* minigame_022_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 3.0;  // seconds, at every level

// int(1.2 x level + 2) bombs; bomb i waits i x (40 - 5 x level) to i x (70 - 5 x level);
// the character runs at 10 x level + 150 points per second.
constexpr MINIGAME_022_LEVEL kLevels[] = {
    {3, 35, 65, 160.0},  // level 1
    {4, 30, 60, 170.0},  // level 2
    {5, 25, 55, 180.0},  // level 3
    {6, 20, 50, 190.0},  // level 4
    {8, 15, 45, 200.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The character's start: a dice of 0 to 100 above 49 puts it at a negative x, which the first
// frame mirrors into the board (turning it round); the distance is 0 to 190.
constexpr int kDiceLow = 0;
constexpr int kDiceHigh = 100;
constexpr int kMirroredAbove = 49;
constexpr int kStartDistanceMax = 190;

// Bombs: x 0 to 220; bomb i starts at y 2 x (-20 - wait), so bomb 0 at y -40.
constexpr int kBombLeftmost = 0;
constexpr int kBombRightmost = 220;
constexpr double kBombHeightScale = 2.0;
constexpr double kBombFirstWait = 20.0;

// Boxes: the character's body is 40 x 17 from (5, 8) of its sprite; a bomb's ball is 15 x 15 under
// its 10-point fuse.
constexpr double kBodyX = 5.0;
constexpr double kBodyY = 8.0;
constexpr int kBodyWidth = 40;
constexpr int kBodyHeight = 17;
constexpr double kBallY = 10.0;
constexpr int kBallSide = 15;

// Drawing: the explosion is drawn 19 points left of and 16 points above the character.
constexpr double kBlastOffsetX = -19.0;
constexpr double kBlastOffsetY = -16.0;
constexpr int kMirrorLeftRight = 0;

constexpr int kTurnKey = 0;

enum BombImage {
  BOMB_IMAGE_BG = 252,
  BOMB_IMAGE_BOMB = 253,
  BOMB_IMAGE_BLAST = 254,
  BOMB_IMAGE_RUNNER = 255,  // facing left
};

enum BombSound {
  BOMB_SOUND_FALL = 62,
  BOMB_SOUND_HIT = 63,
};

MINIGAME_022* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_022_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_022_pointer, player);
}

MINIGAME_022_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_022_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

int BombCount(const MINIGAME_022_GAMEDATA* data) { return std::clamp(data->bombCount, 0, kBombSlots); }

}  // namespace

const MINIGAME_022_LEVEL& MINIGAME_022_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

bool MINIGAME_022_BombHits(double runnerX, double runnerY, double bombX, double bombY) {
  MINIGAME_PHYSICS_OBJECT runner{};
  MINIGAME_PHYSICS_OBJECT bomb{};
  MINIGAME_PHYSICS_OBJECT_SetCurrentX(&runner, runnerX);
  MINIGAME_PHYSICS_OBJECT_SetCurrentY(&runner, runnerY);
  MINIGAME_PHYSICS_OBJECT_SetCurrentX(&bomb, bombX);
  MINIGAME_PHYSICS_OBJECT_SetCurrentY(&bomb, bombY);
  VemoRect body;
  VemoRect ball;
  MINIGAME_PHYSICS_OBJECT_SetRect(&body, &runner, kBodyX, kBodyY, kBodyWidth, kBodyHeight);
  MINIGAME_PHYSICS_OBJECT_SetRect(&ball, &bomb, 0.0, kBallY, kBallSide, kBallSide);
  return VemoMath_CheckRectCrash(ball.x, ball.y, ball.width, ball.height, body.x, body.y, body.width, body.height);
}

MINIGAME_022* MINIGAME_022_Get(int index) { return minigame_022_pointer[index]; }

int MINIGAME_022_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_022_pointer, player);
  return 0;
}

int MINIGAME_022_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_022_pointer, player);
  return 0;
}

// The character's start, then each bomb's x and wait. The round starts won.
int MINIGAME_022_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_022* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_022_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kBombGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_022_LEVEL& plan = MINIGAME_022_LEVEL_Get(level);
  double startX = 0.0;
  if (VemoRandom_GetRandom(kDiceLow, kDiceHigh) > kMirroredAbove) {
    startX = -VemoRandom_GetRandom(0, kStartDistanceMax);
  } else {
    startX = VemoRandom_GetRandom(0, kStartDistanceMax);
  }
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->runner, startX, kBombRunnerY, plan.runSpeed, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->runner, 1);  // mirrored at the walls
  data->bombCount = plan.bombs;
  for (int i = 0; i < plan.bombs; ++i) {
    MINIGAME_022_BOMB& bomb = data->bombs[i];
    bomb.active = 1;
    const int x = VemoRandom_GetRandom(kBombLeftmost, kBombRightmost);
    const int wait = VemoRandom_GetRandom(i * plan.gapLow, i * plan.gapHigh);
    MINIGAME_PHYSICS_OBJECT_START_Set(&bomb.motion, x, kBombHeightScale * (-kBombFirstWait - wait), 0.0, kBombFallSpeed,
                                      0.0, 0.0, 0.0);
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_022_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_022_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_022* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_022_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kBombGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_022_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_022_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_022_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_022_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_022_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_022_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_022_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// While running, each bomb is tested against the character where the last frame left both, then
// moves on; then the character runs, turning at the walls. After a hit only the bombs move.
void MINIGAME_022_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_022* instance = InstanceOf(player);
  MINIGAME_022_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!instance->fallingSoundPlayed) {
    instance->fallingSoundPlayed = 1;
    MINIGAME_BASE_SOUND_Play(BOMB_SOUND_FALL);
  }
  if (data->state == BOMB_STATE_RUNNING) {
    const double runnerX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->runner);
    const double runnerY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->runner);
    for (int i = 0; i < BombCount(data); ++i) {
      MINIGAME_022_BOMB& bomb = data->bombs[i];
      if (!bomb.active) continue;
      if (MINIGAME_022_BombHits(runnerX, runnerY, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&bomb.motion),
                                MINIGAME_PHYSICS_OBJECT_GetCurrentY(&bomb.motion))) {
        bomb.active = 0;
        data->state = BOMB_STATE_HIT;
        MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
        MINIGAME_BASE_SOUND_Play(BOMB_SOUND_HIT);
      }
      MINIGAME_PHYSICS_OBJECT_Process(&bomb.motion);
    }
    MINIGAME_PHYSICS_OBJECT_Process(&data->runner);
    if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&data->runner, kBombRunnerLeftmost, kBombRunnerRightmost)) {
      MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&data->runner);
    }
  } else {
    for (int i = 0; i < BombCount(data); ++i) {
      if (data->bombs[i].active) MINIGAME_PHYSICS_OBJECT_Process(&data->bombs[i].motion);
    }
  }
}

void MINIGAME_022_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_022_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->state != BOMB_STATE_RUNNING) return;
  MINIGAME_KEYMANAGER_Update(player->index, kTurnKey);
  MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&data->runner);
}

void MINIGAME_022_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, BOMB_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_022_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->runner);
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->runner);
  if (MINIGAME_PHYSICS_OBJECT_GetSpeedX(&data->runner) < 0.0) {
    MINIGAME_COMMON_DrawImage(player, BOMB_IMAGE_RUNNER, x, y);
  } else {
    const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x, y);
    VemoGraphic_DrawImageIDReversion(BOMB_IMAGE_RUNNER, at.x, at.y, kMirrorLeftRight);
  }
  if (data->state == BOMB_STATE_HIT) {
    MINIGAME_COMMON_DrawImage(player, BOMB_IMAGE_BLAST, x + kBlastOffsetX, y + kBlastOffsetY);
  }
  for (int i = 0; i < BombCount(data); ++i) {
    const MINIGAME_022_BOMB& bomb = data->bombs[i];
    if (!bomb.active) continue;
    MINIGAME_COMMON_DrawImage(player, BOMB_IMAGE_BOMB, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&bomb.motion),
                              MINIGAME_PHYSICS_OBJECT_GetCurrentY(&bomb.motion));
  }
}
