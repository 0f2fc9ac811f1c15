// Guard. The guard stands in the middle of the board, his shield towards one of the four
// edges; two to five archers appear in turn at the edges, each shooting one arrow at him, and
// never twice running from the same edge. The two buttons turn him a quarter turn either way.
// An arrow that reaches him while the shield faces it is blocked; any other brings him down:
// the round, won from the start, is lost, he turns no more, and later arrows just stop at him.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame009.h"

#include <algorithm>
#include <cstdlib>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_009* minigame_009_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTimeSeconds = 4.0;
constexpr int kTurnKey = 0;
constexpr double kGuardX = 95.0;
constexpr double kGuardY = 105.0;

// The first launch: a delay of 0 to 0.8 s (half a second more for a volley of two) times 0.8
// to 1.2.
constexpr int kFirstDelayTenthsMax = 8;
constexpr double kShortVolleyExtraDelay = 0.5;
constexpr int kShortVolley = 2;
constexpr int kFirstFactorTenthsMin = 8;
constexpr int kFirstFactorTenthsMax = 12;
constexpr double kTenth = 10.0;

// Where each edge's arrow starts, by direction.
struct ArrowStart {
  double x;
  double y;
};
constexpr ArrowStart kArrowStarts[kGuardDirections] = {{182, 118}, {106, 192}, {30, 118}, {106, 40}};

// Level by level: arrows (two on the first level too), steps of int(10 - L / 2) to
// int(12 - L / 2) tenths between launches, and a speed of 5 x L + 35.
constexpr MINIGAME_009_LEVEL kLevels[] = {
    {2, 9, 11, 40},  // level 1
    {2, 9, 11, 45},  // level 2
    {3, 8, 10, 50},  // level 3
    {4, 8, 10, 55},  // level 4
    {5, 7, 9, 60},   // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// An archer shows for half a second; a blocked arrow lies for half a second, then is gone.
constexpr double kArcherSeconds = 0.5;
constexpr double kBlockedSeconds = 0.5;

// Drawing: the guard's sheet holds four 50 x 52 frames, frame (facing + 1) mod 4; the arrow
// sheet a 28-point cell per direction, column (direction + 3) mod 4, flying above, blocked below.
constexpr int kGuardFrameWidth = 50;
constexpr int kGuardFrameHeight = 52;
constexpr int kArrowColumnShift = 3;
constexpr int kGuardFrameShift = 1;

enum GuardImage {
  GUARD_IMAGE_ARROW = 145,
  GUARD_IMAGE_BG = 146,
  GUARD_IMAGE_ENEMY_DOWN = 147,
  GUARD_IMAGE_ENEMY_LEFT = 148,
  GUARD_IMAGE_ENEMY_RIGHT = 149,
  GUARD_IMAGE_ENEMY_UP = 150,
  GUARD_IMAGE_FAIL = 151,
  GUARD_IMAGE_PLAYER = 152,
};

// Each edge's archer: its picture and where it stands, by direction.
struct ArcherPicture {
  int image;
  double x;
  double y;
};
constexpr ArcherPicture kArcherPictures[kGuardDirections] = {
    {GUARD_IMAGE_ENEMY_RIGHT, 196, 104},
    {GUARD_IMAGE_ENEMY_DOWN, 101, 198},
    {GUARD_IMAGE_ENEMY_LEFT, 0, 115},
    {GUARD_IMAGE_ENEMY_UP, 101, 4},
};

enum GuardSound {
  GUARD_SOUND_BLOCK = 31,
  GUARD_SOUND_HIT = 32,
};

MINIGAME_009* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_009_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_009_pointer, player);
}

MINIGAME_009_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_009_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }
double Since(double t) { return MINIGAME_TIMEMANAGER_GetInterval(t); }

// The arrows the round's data uses: its count, kept to the slots.
int ArrowCount(const MINIGAME_009_GAMEDATA* data) { return std::clamp(data->arrowCount, 0, kGuardArrowSlots); }

void Block(MINIGAME_009_ARROW* arrow) {
  arrow->state = GUARD_ARROW_BLOCKED;
  arrow->time = PlayTime();
}

// An arrow at the centre: stopped by a guard already down, blocked by the shield, or it
// brings him down.
void Arrive(MINIGAME_PLAYERINFO* player, MINIGAME_009* instance, MINIGAME_009_GAMEDATA* data,
            MINIGAME_009_ARROW* arrow) {
  if (data->hit) {
    Block(arrow);
  } else if (std::abs(arrow->direction - data->facing) == kGuardBlockingDifference) {
    Block(arrow);
    MINIGAME_BASE_SOUND_Play(GUARD_SOUND_BLOCK);
  } else {
    arrow->state = GUARD_ARROW_HIT;
    instance->hitBy = arrow;
    data->hit = 1;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    MINIGAME_BASE_SOUND_Play(GUARD_SOUND_HIT);
  }
}

void Fly(MINIGAME_009_ARROW* arrow) {
  const double travelled = arrow->speed * Since(arrow->time);
  switch (arrow->direction) {
    case GUARD_FROM_RIGHT: arrow->x = arrow->startX - travelled; break;
    case GUARD_FROM_BOTTOM: arrow->y = arrow->startY - travelled; break;
    case GUARD_FROM_LEFT: arrow->x = arrow->startX + travelled; break;
    case GUARD_FROM_TOP: arrow->y = arrow->startY + travelled; break;
    default: break;
  }
}

void MoveArrow(MINIGAME_PLAYERINFO* player, MINIGAME_009* instance, MINIGAME_009_GAMEDATA* data,
               MINIGAME_009_ARROW* arrow) {
  if (arrow->state == GUARD_ARROW_BLOCKED) {
    if (Since(arrow->time) >= kBlockedSeconds) arrow->state = GUARD_ARROW_GONE;
    return;
  }
  if (arrow->state == GUARD_ARROW_WAITING) {
    if (PlayTime() < arrow->time) return;
    arrow->state = GUARD_ARROW_FLYING;
    if (arrow->direction >= 0 && arrow->direction < kGuardDirections) {
      MINIGAME_009_ARCHER& archer = data->archers[arrow->direction];
      archer.showing = 1;
      archer.time = PlayTime();
    }
  }
  if (arrow->state != GUARD_ARROW_FLYING) return;
  if (VemoMath_CheckRectCrash(static_cast<int>(arrow->x), static_cast<int>(arrow->y), kGuardArrowSize, kGuardArrowSize,
                              kGuardCentreBox.x, kGuardCentreBox.y, kGuardCentreBox.width, kGuardCentreBox.height)) {
    Arrive(player, instance, data, arrow);
    return;
  }
  Fly(arrow);
}

}  // namespace

const MINIGAME_009_LEVEL& MINIGAME_009_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_009* MINIGAME_009_Get(int index) { return minigame_009_pointer[index]; }

int MINIGAME_009_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_009_pointer, player);
  return 0;
}

int MINIGAME_009_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_009_pointer, player);
  return 0;
}

// The edge before the first arrow is drawn first, then the first delay, then per arrow its
// launch and its edge, drawn again until it differs from the one before.
int MINIGAME_009_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_009* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_009_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kGuardGameDataBytes));
  instance->hitBy = nullptr;
  int previous = VemoRandom_GetRandom(0, kGuardDirections - 1);
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_009_LEVEL& plan = MINIGAME_009_LEVEL_Get(level);
  data->arrowCount = plan.arrows;
  data->facing = kGuardStartFacing;
  data->guardX = kGuardX;
  data->guardY = kGuardY;
  double delay = VemoRandom_GetRandom(0, kFirstDelayTenthsMax) / kTenth;
  if (plan.arrows <= kShortVolley) delay += kShortVolleyExtraDelay;
  for (int k = 0; k < ArrowCount(data); ++k) {
    MINIGAME_009_ARROW& arrow = data->arrows[k];
    arrow.time = k == 0 ? delay * VemoRandom_GetRandom(kFirstFactorTenthsMin, kFirstFactorTenthsMax) / kTenth
                        : data->arrows[k - 1].time + VemoRandom_GetRandom(plan.stepTenthsMin, plan.stepTenthsMax) / kTenth;
    int direction = 0;
    do {
      direction = VemoRandom_GetRandom(0, kGuardDirections - 1);
    } while (direction == previous);
    previous = direction;
    arrow.direction = direction;
    arrow.speed = plan.speed;
    arrow.x = arrow.startX = kArrowStarts[direction].x;
    arrow.y = arrow.startY = kArrowStarts[direction].y;
    arrow.state = GUARD_ARROW_WAITING;
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);  // won unless an arrow gets through
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_009_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_009_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_009* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_009_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kGuardGameDataBytes));
  instance->hitBy = nullptr;
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_009_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_009_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_009_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_009_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_009_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_009_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTimeSeconds);
}

void MINIGAME_009_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_009_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_009* instance = InstanceOf(player);
  MINIGAME_009_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  for (MINIGAME_009_ARCHER& archer : data->archers) {
    if (archer.showing && Since(archer.time) >= kArcherSeconds) archer.showing = 0;
  }
  for (int k = 0; k < ArrowCount(data); ++k) MoveArrow(player, instance, data, &data->arrows[k]);
}

void MINIGAME_009_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_009_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->hit) return;
  const int button = MINIGAME_COMMON_TouchButton(player, 2, kGuardButtons);
  if (button == kGuardButtonLeft) {
    MINIGAME_KEYMANAGER_Update(player->index, kTurnKey);
    data->facing = (data->facing + kGuardDirections - 1) % kGuardDirections;
  } else if (button == kGuardButtonRight) {
    MINIGAME_KEYMANAGER_Update(player->index, kTurnKey);
    data->facing = (data->facing + 1) % kGuardDirections;
  }
}

void MINIGAME_009_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, GUARD_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_009_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const int frame = (data->facing + kGuardFrameShift) % kGuardDirections;
  MINIGAME_COMMON_DrawStripFrame(player, GUARD_IMAGE_PLAYER, data->guardX, data->guardY, frame, kGuardFrameWidth,
                                 kGuardFrameHeight);
  for (int d = 0; d < kGuardDirections; ++d) {
    const MINIGAME_009_ARCHER& archer = data->archers[d];
    if (!archer.showing || Since(archer.time) >= kArcherSeconds) continue;
    MINIGAME_COMMON_DrawImage(player, kArcherPictures[d].image, kArcherPictures[d].x, kArcherPictures[d].y);
  }
  for (int k = 0; k < ArrowCount(data); ++k) {
    const MINIGAME_009_ARROW& arrow = data->arrows[k];
    if (arrow.state != GUARD_ARROW_FLYING && arrow.state != GUARD_ARROW_BLOCKED && arrow.state != GUARD_ARROW_HIT) {
      continue;
    }
    const int column = (arrow.direction + kArrowColumnShift) % kGuardDirections;
    const float row = arrow.state == GUARD_ARROW_BLOCKED ? kGuardArrowSize : 0.0f;
    MINIGAME_COMMON_DrawImageClip(player, GUARD_IMAGE_ARROW, arrow.x, arrow.y, static_cast<float>(column * kGuardArrowSize),
                                  row, kGuardArrowSize, kGuardArrowSize);
  }
  if (data->hit) MINIGAME_COMMON_DrawImage(player, GUARD_IMAGE_FAIL, data->guardX, data->guardY);
}
