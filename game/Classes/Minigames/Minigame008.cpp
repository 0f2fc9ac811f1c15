// Jump. A character stands on the left of the board; an enemy charges along the ground, from
// the right on levels 1 to 4 (where it may stop once for half a second on its way, a feint)
// and from the left, from behind, on level 5. A tap starts a half-second jump. An enemy that
// reaches the character on the ground knocks it down with a scream: the round, won from the
// start, is lost, and the enemy stops.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame008.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_008* minigame_008_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTimeSeconds = 3.0;
constexpr int kJumpKey = 0;

// From the right, the enemy starts its lead (in tenths of a second of its run) beyond x 250;
// from behind, the same beyond x -132. A feint is drawn in a dice of 0 to 100 at or below 29,
// and happens the first time the enemy is between x 110 (not included) and 160.
constexpr double kRightStartX = 250.0;
constexpr double kBehindStartX = -132.0;
constexpr double kTenth = 10.0;
constexpr int kFeintChance = 29;
constexpr int kDiceMin = 0;
constexpr int kDiceMax = 100;
constexpr double kFeintFromX = 110.0;
constexpr double kFeintToX = 160.0;

// The character's frames: two standing frames of 0.2 s, the jump's frames of 0.1 s from 3.
constexpr double kStandFrameSeconds = 0.2;
constexpr int kStandFrames = 2;
constexpr double kJumpFrameSeconds = 0.1;
constexpr int kJumpFrames = 6;
constexpr int kFirstJumpFrame = 3;

// Level by level: from the right at 30 x L + 130 points a second, 0.3 to 1.0 s out, perhaps a
// feint; on level 5 from behind at 30 x L + 70, 0.5 to 1.5 s out.
constexpr MINIGAME_008_LEVEL kLevels[] = {
    {false, 160, 3, 10, true},   // level 1
    {false, 190, 3, 10, true},   // level 2
    {false, 220, 3, 10, true},   // level 3
    {false, 250, 3, 10, true},   // level 4
    {true, 220, 5, 15, false},   // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing: the enemy's sheet holds the 91-point runner and, behind it, a 31-point dust trail
// shown for the first half second of each run; the character's sheet nine 50 x 121 frames.
constexpr float kRunnerWidth = 91.0f;
constexpr float kTrailWidth = 31.0f;
constexpr float kEnemyHeight = 57.0f;
constexpr double kTrailSeconds = 0.5;
constexpr int kMirrorLeftRight = 0;
constexpr int kCharacterFrameWidth = 50;
constexpr int kCharacterFrameHeight = 121;
constexpr double kFailX = 60.0;
constexpr double kFailY = 145.0;

enum JumpImage {
  JUMP_IMAGE_BG = 141,
  JUMP_IMAGE_ENEMY = 142,
  JUMP_IMAGE_FAIL = 143,
  JUMP_IMAGE_PLAYER = 144,
};

enum JumpSound {
  JUMP_SOUND_JUMP = 29,
  JUMP_SOUND_SCREAM = 30,
};

MINIGAME_008* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_008_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_008_pointer, player);
}

MINIGAME_008_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_008_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }
double Since(double t) { return MINIGAME_TIMEMANAGER_GetInterval(t); }

bool Leftward(const MINIGAME_008_GAMEDATA* data) { return data->enemySpeed < 0.0; }

// The knock-down: lost, and the scream, once a round (the jump's sound is cut short).
void Hit(MINIGAME_PLAYERINFO* player, MINIGAME_008* instance, MINIGAME_008_GAMEDATA* data) {
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
  data->characterState = JUMP_CHARACTER_HIT;
  if (instance->hitSoundPlayed) return;
  instance->hitSoundPlayed = 1;
  MINIGAME_BASE_SOUND_Stop(JUMP_SOUND_JUMP);
  MINIGAME_BASE_SOUND_Play(JUMP_SOUND_SCREAM);
}

void MoveEnemy(MINIGAME_PLAYERINFO* player, MINIGAME_008* instance, MINIGAME_008_GAMEDATA* data) {
  if (data->enemyState == JUMP_ENEMY_PAUSED) {
    if (Since(data->enemyRunTime) >= kJumpFeintSeconds) {
      data->enemyState = JUMP_ENEMY_RUNNING;
      data->enemyStartX = data->enemyX;
      data->enemyRunTime = PlayTime();
    }
    return;
  }
  const int boxLeft = Leftward(data) ? kJumpEnemyBoxLeftward : kJumpEnemyBoxRightward;
  if (VemoMath_CheckRectCrash(static_cast<int>(data->characterX + kJumpCharacterBoxLeft),
                              static_cast<int>(data->characterY + kJumpCharacterBoxTop), kJumpCharacterBoxWidth,
                              kJumpCharacterBoxHeight, static_cast<int>(data->enemyX + boxLeft),
                              static_cast<int>(data->enemyY), kJumpEnemyBoxWidth, kJumpEnemyBoxHeight) &&
      data->characterFrame <= kJumpLastStandingFrame) {
    Hit(player, instance, data);
    return;
  }
  if (data->feintPending && Leftward(data) && data->enemyX > kFeintFromX && data->enemyX <= kFeintToX) {
    data->enemyState = JUMP_ENEMY_PAUSED;
    data->enemyRunTime = PlayTime();
    data->feintPending = 0;
    return;
  }
  data->enemyX = data->enemyStartX + data->enemySpeed * Since(data->enemyRunTime);
}

void AnimateCharacter(MINIGAME_008_GAMEDATA* data) {
  const double since = Since(data->characterStateTime);
  if (data->characterState == JUMP_CHARACTER_STANDING) {
    data->characterFrame = static_cast<int>(since / kStandFrameSeconds) % kStandFrames;
  } else if (data->characterState == JUMP_CHARACTER_JUMPING) {
    if (since >= kJumpSeconds) {
      data->characterState = JUMP_CHARACTER_STANDING;
      data->characterFrame = 0;
      data->characterStateTime = PlayTime();
    } else {
      data->characterFrame = static_cast<int>(since / kJumpFrameSeconds) % kJumpFrames + kFirstJumpFrame;
    }
  }
}

}  // namespace

const MINIGAME_008_LEVEL& MINIGAME_008_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_008* MINIGAME_008_Get(int index) { return minigame_008_pointer[index]; }

int MINIGAME_008_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_008_pointer, player);
  return 0;
}

int MINIGAME_008_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_008_pointer, player);
  return 0;
}

// The lead first, then, from the right, the feint's dice.
int MINIGAME_008_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_008* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_008_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kJumpGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->characterX = kJumpCharacterX;
  data->characterY = kJumpCharacterY;
  data->characterState = JUMP_CHARACTER_STANDING;
  const MINIGAME_008_LEVEL& plan = MINIGAME_008_LEVEL_Get(level);
  const double lead = VemoRandom_GetRandom(plan.leadTenthsMin, plan.leadTenthsMax) / kTenth;
  if (plan.fromBehind) {
    data->enemySpeed = plan.speed;
    data->enemyStartX = kBehindStartX - lead * plan.speed;
  } else {
    data->enemySpeed = -plan.speed;
    data->enemyStartX = lead * plan.speed + kRightStartX;
    data->feintPending = plan.mayFeint && VemoRandom_GetRandom(kDiceMin, kDiceMax) <= kFeintChance;
  }
  data->enemyX = data->enemyStartX;
  data->enemyY = kJumpEnemyY;
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);  // won unless the enemy knocks it down
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_008_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_008_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_008* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_008_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kJumpGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_008_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_008_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_008_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_008_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_008_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_008_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTimeSeconds);
}

void MINIGAME_008_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_008_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_008* instance = InstanceOf(player);
  MINIGAME_008_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (data->characterState != JUMP_CHARACTER_HIT) MoveEnemy(player, instance, data);
  AnimateCharacter(data);
}

void MINIGAME_008_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_008_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->characterState != JUMP_CHARACTER_STANDING) return;
  MINIGAME_KEYMANAGER_Update(player->index, kJumpKey);
  data->characterState = JUMP_CHARACTER_JUMPING;
  data->characterStateTime = PlayTime();
  MINIGAME_BASE_SOUND_Play(JUMP_SOUND_JUMP);
}

void MINIGAME_008_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, JUMP_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_008_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const bool trail = Since(data->enemyRunTime) < kTrailSeconds;
  if (Leftward(data)) {
    MINIGAME_COMMON_DrawImageClip(player, JUMP_IMAGE_ENEMY, data->enemyX, data->enemyY, 0.0f, 0.0f, kRunnerWidth,
                                  kEnemyHeight);
    if (trail) {
      MINIGAME_COMMON_DrawImageClip(player, JUMP_IMAGE_ENEMY, data->enemyX + kRunnerWidth, data->enemyY, kRunnerWidth,
                                    0.0f, kTrailWidth, kEnemyHeight);
    }
  } else {
    const MinigameScreenPoint runner = MINIGAME_COMMON_BoardToScreen(player, data->enemyX + kTrailWidth, data->enemyY);
    VemoGraphic_DrawImageIDClipReversion(JUMP_IMAGE_ENEMY, runner.x, runner.y, 0.0f, 0.0f, kRunnerWidth, kEnemyHeight,
                                         kMirrorLeftRight);
    if (trail) {
      const MinigameScreenPoint dust = MINIGAME_COMMON_BoardToScreen(player, data->enemyX, data->enemyY);
      VemoGraphic_DrawImageIDClipReversion(JUMP_IMAGE_ENEMY, dust.x, dust.y, kRunnerWidth, 0.0f, kTrailWidth,
                                           kEnemyHeight, kMirrorLeftRight);
    }
  }
  MINIGAME_COMMON_DrawStripFrame(player, JUMP_IMAGE_PLAYER, data->characterX, data->characterY, data->characterFrame,
                                 kCharacterFrameWidth, kCharacterFrameHeight);
  if (data->characterState == JUMP_CHARACTER_HIT) MINIGAME_COMMON_DrawImage(player, JUMP_IMAGE_FAIL, kFailX, kFailY);
}
