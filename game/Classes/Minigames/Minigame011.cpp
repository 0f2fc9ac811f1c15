// Jump rope. Two friends turn a rope round the jumper in the middle of the board, faster on
// higher levels. A tap starts a jump of ten twenty-fourths of a second. Whenever the rope comes
// under the feet the jumper must be in the air, or it catches them: the round, won from the
// start, is lost and everything stops. The first two seconds are a warm-up in which the rope
// cannot catch and the jumper fades in. No random numbers: both boards turn in step.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame011.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_011* minigame_011_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTimeSeconds = 5.0;
constexpr int kJumpKey = 0;

// The rope's value at each of its twelve steps: from under the feet (6) over the head (0) and
// back.
constexpr int kRopeTable[kJumpRopeSteps] = {6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5};
// The entry at the rope's value, read as its picture: 0 is the rope under the feet.
constexpr int kRopeUnderFeetEntry = 0;

// On the ground the jumper shifts between two frames at this rate; in the air the frames run
// 14 a second faster, from frame 2, and the jumper lands on reaching frame 12.
constexpr double kAnimationRate = 10.0;
constexpr double kJumpRateExtra = 14.0;
constexpr int kFirstJumpFrame = 2;
constexpr int kGroundFrames = 2;

// Level by level: the rope's speed, level + 9 steps a second.
constexpr MINIGAME_011_LEVEL kLevels[] = {
    {10.0},  // level 1: a turn in 1.2 s
    {11.0},  // level 2
    {12.0},  // level 3
    {13.0},  // level 4
    {14.0},  // level 5: a turn in 12 / 14 s
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Drawing: the jumper fades in over the warm-up from half strength; the rope's picture is
// 181 + its table entry at the rope's value, so 181 is the rope under the feet.
constexpr double kFadeBase = 0.5;
constexpr double kFadePerSecond = 0.25;
constexpr double kJumperX = 111.0;
constexpr double kJumperY = 141.0;
constexpr int kJumperFrameWidth = 20;
constexpr int kJumperFrameHeight = 50;
constexpr double kRopeX = 12.0;
constexpr double kRopeY = 97.0;
constexpr int kRopeValues = 7;

enum JumpRopeImage {
  JUMPROPE_IMAGE_ROPE = 181,  // to 187, by rope picture
  JUMPROPE_IMAGE_BG = 190,
  JUMPROPE_IMAGE_PLAYER = 191,  // thirteen 20 x 50 frames
};

enum JumpRopeSound {
  JUMPROPE_SOUND_JUMP = 35,
  JUMPROPE_SOUND_CAUGHT = 36,
};

MINIGAME_011* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_011_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_011_pointer, player);
}

MINIGAME_011_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_011_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }
double Since(double t) { return MINIGAME_TIMEMANAGER_GetInterval(t); }

// The table's entry at a rope value, kept to the table.
int EntryAt(double value) { return kRopeTable[std::clamp(static_cast<int>(value), 0, kRopeValues - 1)]; }

void Catch(MINIGAME_PLAYERINFO* player, MINIGAME_011_GAMEDATA* data) {
  data->caught = 1;
  data->state = JUMPROPE_CAUGHT;
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
  MINIGAME_BASE_SOUND_Stop(JUMPROPE_SOUND_JUMP);
  MINIGAME_BASE_SOUND_Play(JUMPROPE_SOUND_CAUGHT);
}

void AnimateJumper(MINIGAME_011_GAMEDATA* data) {
  const double since = Since(data->stateTime);
  if (data->state == JUMPROPE_JUMPING) {
    data->frame = static_cast<int>(since * (data->animationRate + kJumpRateExtra)) + kFirstJumpFrame;
    if (data->frame >= kJumpRopeLandingFrame) {
      data->state = JUMPROPE_STANDING;
      data->stateTime = PlayTime();
      data->frame = 0;
    }
  } else if (data->state == JUMPROPE_CAUGHT) {
    data->frame = kJumpRopeLandingFrame;
  } else {
    data->frame = static_cast<int>(since * data->animationRate) % kGroundFrames;
  }
}

}  // namespace

const MINIGAME_011_LEVEL& MINIGAME_011_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

double MINIGAME_011_ROPE_Value(int step) {
  return kRopeTable[((step % kJumpRopeSteps) + kJumpRopeSteps) % kJumpRopeSteps];
}

MINIGAME_011* MINIGAME_011_Get(int index) { return minigame_011_pointer[index]; }

int MINIGAME_011_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_011_pointer, player);
  return 0;
}

int MINIGAME_011_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_011_pointer, player);
  return 0;
}

int MINIGAME_011_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_011* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_011_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kJumpRopeGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->animationRate = kAnimationRate;
  data->ropeSpeed = MINIGAME_011_LEVEL_Get(level).ropeSpeed;
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);  // won unless the rope catches the jumper
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_011_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_011_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_011* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_011_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kJumpRopeGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_011_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_011_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_011_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_011_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_011_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_011_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTimeSeconds);
}

void MINIGAME_011_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The catch is tested where the last frame left the rope and the jumper, then both move on.
void MINIGAME_011_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_011_GAMEDATA* data = DataOf(player);
  if (data == nullptr || data->caught) return;
  if (PlayTime() >= kJumpRopeWarmUpSeconds && EntryAt(data->ropeValue) == kRopeUnderFeetEntry &&
      data->frame <= kJumpRopeLastGroundFrame) {
    Catch(player, data);
  }
  AnimateJumper(data);
  if (data->caught) return;
  const int step = static_cast<int>(Since(data->ropeStart) * data->ropeSpeed + kJumpRopeFirstStep) % kJumpRopeSteps;
  data->ropeValue = kRopeTable[step];
}

void MINIGAME_011_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_011_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->caught || data->state != JUMPROPE_STANDING) return;
  MINIGAME_KEYMANAGER_Update(player->index, kJumpKey);
  data->state = JUMPROPE_JUMPING;
  data->stateTime = PlayTime();
  data->frame = kFirstJumpFrame;
  MINIGAME_BASE_SOUND_Play(JUMPROPE_SOUND_JUMP);
}

void MINIGAME_011_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, JUMPROPE_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_011_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  if (now < kJumpRopeWarmUpSeconds) VemoGraphic_Alpha_Set(kFadeBase + kFadePerSecond * now);
  MINIGAME_COMMON_DrawStripFrame(player, JUMPROPE_IMAGE_PLAYER, kJumperX, kJumperY, static_cast<int>(data->frame),
                                 kJumperFrameWidth, kJumperFrameHeight);
  VemoGraphic_Alpha_Reset();
  MINIGAME_COMMON_DrawImage(player, JUMPROPE_IMAGE_ROPE + EntryAt(data->ropeValue), kRopeX, kRopeY);
}
