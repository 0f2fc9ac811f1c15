// Swordman. The swordsman stands in the middle of the ground; twenty walkers come at him one
// after another from either side at the level's speed, most of them enemies and a few
// princesses. The left and right buttons swing his sword for 0.1 s; a swing cuts down the
// first walker (in order of arrival) in its reach. An enemy reaching him loses the round, and
// so does a princess cut down; a princess who reaches him is welcomed and leaves. Lasting the
// 5 seconds wins: the round starts won and the first failure takes that back.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset. The pictures face left: walkers from the left
// and the swordsman facing right are drawn mirrored.
#include "Minigames/Minigame042.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_042* minigame_042_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// Speed 20 x level + 60; a princess on a dice of level + 4 or below.
constexpr MINIGAME_042_LEVEL kLevels[] = {
    {80, 5},   // level 1
    {100, 6},  // level 2
    {120, 7},  // level 3
    {140, 8},  // level 4
    {160, 9},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Each walker starts 60 to 100 points further out than the one before, off the board's edge.
constexpr int kGapLow = 60;
constexpr int kGapHigh = 100;
constexpr int kFromLeftChance = 49;  // a dice at or below this: the walker comes from the left
constexpr double kRightEdge = 240.0;

constexpr double kSwingSeconds = 0.1;    // a swing, then the swordsman is ready again
constexpr double kWelcomeSeconds = 0.4;  // a welcomed princess, then she is gone
constexpr double kCutSeconds = 0.2;      // a cut-down walker, then it is gone

// Drawing: every animation steps each 0.2 s.
constexpr double kFrameSeconds = 0.2;
constexpr int kEnemyWalkFrames = 4;
constexpr int kEnemyCutFrame = 4;
constexpr int kPrincessWalkFrames = 2;
constexpr int kPrincessCutFrame = 2;
constexpr int kEnemyWidth = 58;
constexpr int kEnemyHeight = 43;
constexpr int kSwordsmanWidth = 66;
constexpr int kSwordsmanHeight = 51;
constexpr double kSwordsmanX = 87.0;
constexpr double kSwordsmanY = 105.0;
constexpr int kSwordsmanReadyFrame = 0;
constexpr int kSwordsmanSwingFrame = 1;
constexpr int kSwordsmanHitFrame = 2;
constexpr int kSwordsmanGriefFirstFrame = 3;  // 3 and 4 alternate
constexpr int kSwordsmanGriefFrames = 2;
constexpr int kMirrorLeftRight = 0;

enum SwordmanButton {
  SWORDMAN_BUTTON_LEFT = 0,
  SWORDMAN_BUTTON_RIGHT = 1,
};
constexpr int kButtonCount = 2;
constexpr int kSwingKey = 0;

enum SwordmanImage {
  SWORDMAN_IMAGE_BG = 379,
  SWORDMAN_IMAGE_ENEMY = 380,     // 58 x 43: 0 to 3 walking, 4 cut down
  SWORDMAN_IMAGE_SWORDSMAN = 381,  // 66 x 51: 0 ready, 1 swinging, 2 hit, 3 and 4 grieving
  SWORDMAN_IMAGE_PRINCESS = 382,   // 24 x 45: 0 and 1 walking, 2 cut down, 3 and 4 welcomed
};

enum SwordmanSound {
  SWORDMAN_SOUND_SWING = 111,
  SWORDMAN_SOUND_ENEMY_CUT = 112,
  SWORDMAN_SOUND_ENEMY_ARRIVED = 113,
  SWORDMAN_SOUND_PRINCESS_CUT = 114,
};

MINIGAME_042* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_042_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_042_pointer, player);
}

MINIGAME_042_GAMEDATA* DataOf(const MINIGAME_042* instance) {
  return instance != nullptr ? static_cast<MINIGAME_042_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

VemoRect WalkerBox(const MINIGAME_042_WALKER& walker) {
  VemoRect box;
  const int x = static_cast<int>(walker.x);
  if (walker.princess) {
    VemoRect_Set(&box, x, kSwordmanWalkY, kSwordmanPrincessWidth, kSwordmanPrincessHeight);
  } else {
    VemoRect_Set(&box, x + kSwordmanEnemyBodyX, kSwordmanWalkY, kSwordmanEnemyBodyWidth, kSwordmanEnemyBodyHeight);
  }
  return box;
}

bool Overlap(const VemoRect& a, const VemoRect& b) {
  return VemoMath_CheckRectCrash(a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height);
}

void SetSwordsman(MINIGAME_042_GAMEDATA* data, int state, double now) {
  data->state = state;
  data->stateTime = now;
}

void SetWalker(MINIGAME_042_WALKER* walker, int state, double now) {
  walker->state = state;
  walker->stateTime = now;
}

// One walker's turn in a frame's pass; false once the round is decided.
bool ProcessWalker(MINIGAME_PLAYERINFO* player, MINIGAME_042* instance, MINIGAME_042_GAMEDATA* data,
                   MINIGAME_042_WALKER* walker, double now) {
  switch (walker->state) {
    case SWORDMAN_WALKER_WELCOMED:
      if (now - walker->stateTime >= kWelcomeSeconds) walker->state = SWORDMAN_WALKER_GONE;
      return true;
    case SWORDMAN_WALKER_CUT:
      if (now - walker->stateTime < kCutSeconds) return true;
      walker->state = SWORDMAN_WALKER_GONE;
      if (!walker->princess) return true;
      data->state = SWORDMAN_GRIEVING;
      instance->outcome = SWORDMAN_OUTCOME_PRINCESS_CUT;
      return false;
    case SWORDMAN_WALKER_WALKING:
      if (Overlap(WalkerBox(*walker), kSwordmanBody)) {
        if (walker->princess) {
          SetWalker(walker, SWORDMAN_WALKER_WELCOMED, now);
        } else {
          SetSwordsman(data, SWORDMAN_HIT, now);
          instance->outcome = SWORDMAN_OUTCOME_ENEMY_ARRIVED;
          MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
          MINIGAME_BASE_SOUND_Play(SWORDMAN_SOUND_ENEMY_ARRIVED);
        }
      }
      if (walker->state == SWORDMAN_WALKER_WALKING) {
        const double walked = data->speed * now;
        walker->x = walker->side == SWORDMAN_FROM_LEFT ? walker->startX + walked : walker->startX - walked;
      }
      return instance->outcome == SWORDMAN_OUTCOME_PLAYING;
    default:
      return true;
  }
}

// A frame of a strip at a board point, mirrored left to right when asked.
void DrawFrame(const MINIGAME_PLAYERINFO* player, int image, double x, double y, int frame, int width, int height,
               bool mirrored) {
  if (!mirrored) {
    MINIGAME_COMMON_DrawStripFrame(player, image, x, y, frame, width, height);
    return;
  }
  const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x, y);
  VemoGraphic_DrawImageIDClipReversion(image, at.x, at.y, static_cast<float>(frame * width), 0.0f,
                                       static_cast<float>(width), static_cast<float>(height), kMirrorLeftRight);
}

}  // namespace

const MINIGAME_042_LEVEL& MINIGAME_042_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

// A princess welcomed just before the round is decided is never retired, since nothing moves
// once it is: her welcome holds on its last frame.
int MINIGAME_042_WelcomedFrame(double since) {
  return std::min(static_cast<int>(since / kFrameSeconds) + kSwordmanPrincessWelcomedFirstFrame,
                  kSwordmanPrincessLastFrame);
}

MINIGAME_042* MINIGAME_042_Get(int index) { return minigame_042_pointer[index]; }

int MINIGAME_042_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_042_pointer, player);
  return 0;
}

int MINIGAME_042_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_042_pointer, player);
  return 0;
}

// Per walker: princess or enemy, the gap to the one before, the side; then the swordsman's
// facing.
int MINIGAME_042_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_042* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_042_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kSwordmanGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_042_LEVEL& plan = MINIGAME_042_LEVEL_Get(level);
  data->speed = plan.speed;
  double distance = 0.0;
  for (MINIGAME_042_WALKER& walker : data->walkers) {
    walker.princess = plan.princessAtOrBelow >= VemoRandom_GetDice100() ? 1 : 0;
    distance += VemoRandom_GetRandom(kGapLow, kGapHigh);
    if (VemoRandom_GetDice100() <= kFromLeftChance) {
      walker.side = SWORDMAN_FROM_LEFT;
      walker.startX = -distance;
    } else {
      walker.side = SWORDMAN_FROM_RIGHT;
      walker.startX = distance + kRightEdge;
    }
    walker.x = walker.startX;
  }
  data->facing = VemoRandom_GetRandom(SWORDMAN_FACING_LEFT, SWORDMAN_FACING_RIGHT);
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_042_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_042* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_042_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kSwordmanGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_042_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_042_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_042_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_042_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_042_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_042_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Walkers in order of arrival, each tested where the last frame left it and then moved; the
// first failure ends the pass, and nothing moves after it.
void MINIGAME_042_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_042* instance = InstanceOf(player);
  MINIGAME_042_GAMEDATA* data = DataOf(instance);
  if (data == nullptr || instance->outcome != SWORDMAN_OUTCOME_PLAYING) return;
  const double now = PlayTime();
  for (MINIGAME_042_WALKER& walker : data->walkers) {
    if (!ProcessWalker(player, instance, data, &walker, now)) return;
  }
  if (data->state == SWORDMAN_SWINGING && now - data->stateTime >= kSwingSeconds) data->state = SWORDMAN_READY;
}

void MINIGAME_042_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_042* instance = InstanceOf(player);
  MINIGAME_042_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  const int button = MINIGAME_COMMON_TouchButton(player, kButtonCount, kMinigameAnswerButtons2);
  if (button < 0) return;
  if (instance->outcome != SWORDMAN_OUTCOME_PLAYING || data->state != SWORDMAN_READY) return;
  const double now = PlayTime();
  MINIGAME_KEYMANAGER_Update(player->index, kSwingKey);
  MINIGAME_BASE_SOUND_Play(SWORDMAN_SOUND_SWING);
  SetSwordsman(data, SWORDMAN_SWINGING, now);
  data->facing = button == SWORDMAN_BUTTON_LEFT ? SWORDMAN_FACING_LEFT : SWORDMAN_FACING_RIGHT;
  const VemoRect& reach = button == SWORDMAN_BUTTON_LEFT ? kSwordmanSwingLeft : kSwordmanSwingRight;
  for (MINIGAME_042_WALKER& walker : data->walkers) {
    if (walker.state != SWORDMAN_WALKER_WALKING || !Overlap(WalkerBox(walker), reach)) continue;
    SetWalker(&walker, SWORDMAN_WALKER_CUT, now);
    if (walker.princess) {
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
      MINIGAME_BASE_SOUND_Play(SWORDMAN_SOUND_PRINCESS_CUT);
    } else {
      MINIGAME_BASE_SOUND_Play(SWORDMAN_SOUND_ENEMY_CUT);
    }
    return;  // one walker per swing
  }
}

void MINIGAME_042_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, SWORDMAN_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_042* instance = InstanceOf(player);
  const MINIGAME_042_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  const double now = PlayTime();
  // One animation step runs through the walkers and on to the swordsman; a welcomed princess
  // sets it to her own step for everything drawn after her.
  int step = static_cast<int>(now / kFrameSeconds);
  for (int i = 0; i < kSwordmanWalkers; ++i) {
    const MINIGAME_042_WALKER& walker = data->walkers[i];
    if (walker.state == SWORDMAN_WALKER_GONE) continue;
    int frame = 0;
    if (walker.state == SWORDMAN_WALKER_WALKING) {
      frame = walker.princess ? (step ^ i) % kPrincessWalkFrames : (step + i) % kEnemyWalkFrames;
    } else if (walker.state == SWORDMAN_WALKER_CUT) {
      frame = walker.princess ? kPrincessCutFrame : kEnemyCutFrame;
    } else {
      const double since = now - walker.stateTime;
      step = static_cast<int>(since / kFrameSeconds) + kSwordmanPrincessWelcomedFirstFrame;
      frame = MINIGAME_042_WelcomedFrame(since);
    }
    const bool mirrored = walker.side == SWORDMAN_FROM_LEFT;
    if (walker.princess) {
      DrawFrame(player, SWORDMAN_IMAGE_PRINCESS, walker.x, kSwordmanWalkY, frame, kSwordmanPrincessWidth,
                kSwordmanPrincessHeight, mirrored);
    } else {
      DrawFrame(player, SWORDMAN_IMAGE_ENEMY, walker.x, kSwordmanWalkY, frame, kEnemyWidth, kEnemyHeight, mirrored);
    }
  }
  int frame = kSwordsmanReadyFrame;
  if (instance->outcome == SWORDMAN_OUTCOME_ENEMY_ARRIVED) {
    frame = kSwordsmanHitFrame;
  } else if (instance->outcome == SWORDMAN_OUTCOME_PRINCESS_CUT) {
    frame = step % kSwordsmanGriefFrames + kSwordsmanGriefFirstFrame;
  } else if (data->state == SWORDMAN_SWINGING) {
    frame = kSwordsmanSwingFrame;
  }
  DrawFrame(player, SWORDMAN_IMAGE_SWORDSMAN, kSwordsmanX, kSwordsmanY, frame, kSwordsmanWidth, kSwordsmanHeight,
            data->facing == SWORDMAN_FACING_RIGHT);
}
