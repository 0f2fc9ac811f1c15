// Ladder. Three lines stand at x 42, 119 and 196 between y 59 and 178, joined by level + 2
// rungs between y 73 and 160. A button starts the climber up its line at 300 points a second;
// each rung it meets takes it across to the neighbouring line, and it climbs on from there. At
// the top it finds the treasure or a skull. Only the first choice counts.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame035.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_035* minigame_035_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: level x 0.8 + 2.0 seconds.
constexpr double kGameTimePerLevel = 0.8;
constexpr double kGameTimeBase = 2.0;
constexpr int kChooseKey = 0;

// Rungs: heights 73 to 160, nine tries each, rungs of one gap more than 11 points apart and of
// neighbouring gaps more than 7.
constexpr int kRungHighest = 73;
constexpr int kRungLowest = 160;
constexpr int kRungTries = 9;
constexpr int kSameGapNearest = 11;
constexpr int kOtherGapNearest = 7;
constexpr double kFloor = 500.0;  // below everything: the limits only ever hold the climber above

// Drawing.
constexpr double kPrizeX = 13.0;  // + 77 per line
constexpr double kPrizeY = 1.0;
constexpr double kRungX = 45.0;   // + 77 per gap
constexpr int kClimberWidth = 22;
constexpr int kClimberHeight = 29;
constexpr double kClimberOffsetX = -11.0;
constexpr double kClimberOffsetY = -26.0;
constexpr int kFramesPerRow = 4;
constexpr double kFrameSeconds = 0.2;
constexpr int kWalkingRow = 1;
constexpr int kCheeringRow = 2;
constexpr int kFallenFrame = 3;
constexpr double kStampX = 86.0;
constexpr double kStampY = 82.0;
constexpr int kMirrorLeftRight = 0;

enum LadderImage {
  LADDER_IMAGE_RUNG = 330,
  LADDER_IMAGE_BG = 331,
  LADDER_IMAGE_FAIL = 332,
  LADDER_IMAGE_SKULL = 333,
  LADDER_IMAGE_SUCCESS = 334,
  LADDER_IMAGE_TREASURE = 335,
  LADDER_IMAGE_CLIMBER = 336,  // 22 x 29 frames, four a row: climbing, walking, cheering
};

enum LadderSound {
  LADDER_SOUND_TREASURE = 95,
  LADDER_SOUND_SKULL = 96,
};

MINIGAME_035* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_035_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_035_pointer, player);
}

MINIGAME_035_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_035_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

bool TouchesLine(const MINIGAME_035_RUNG& rung, int line) { return line - rung.gap == 0 || line - rung.gap == 1; }

// Whether an earlier rung stands too close to this one.
bool Crowded(const MINIGAME_035_GAMEDATA* data, int index) {
  const MINIGAME_035_RUNG& rung = data->rungs[index];
  for (int earlier = 0; earlier < index; ++earlier) {
    const MINIGAME_035_RUNG& other = data->rungs[earlier];
    const int nearest = other.gap == rung.gap ? kSameGapNearest : kOtherGapNearest;
    if (std::abs(other.y - rung.y) <= nearest) return true;
  }
  return false;
}

// One rung in up to nine tries; false when the last try was crowded too.
bool DrawRung(MINIGAME_035_GAMEDATA* data, int index) {
  for (int attempt = 0; attempt < kRungTries; ++attempt) {
    data->rungs[index].gap = VemoRandom_GetRandom(0, 1);
    data->rungs[index].y = VemoRandom_GetRandom(kRungHighest, kRungLowest);
    if (!Crowded(data, index)) return true;
  }
  return false;
}

void DrawRungs(MINIGAME_035_GAMEDATA* data) {
  bool placed = false;
  while (!placed) {  // a rung that finds no room starts them all again
    placed = true;
    for (int i = 0; i < data->rungCount && placed; ++i) placed = DrawRung(data, i);
  }
  for (int i = 0; i < data->rungCount; ++i) {
    for (int j = i + 1; j < data->rungCount; ++j) {
      if (data->rungs[j].y > data->rungs[i].y) std::swap(data->rungs[i], data->rungs[j]);
    }
  }
}

// The first rung from `from` on that touches the line, or -1.
int NextRungOn(const MINIGAME_035_GAMEDATA* data, int from, int line) {
  for (int j = std::max(from, 0); j < data->rungCount && j < kLadderRungSlots; ++j) {
    if (TouchesLine(data->rungs[j], line)) return j;
  }
  return -1;
}

void Arrive(MINIGAME_PLAYERINFO* player, MINIGAME_035* instance, const MINIGAME_035_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT_Stop(&instance->climber);
  if (data->prizes[std::clamp(instance->line, 0, kLadderLines - 1)] == 1) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    instance->state = LADDER_STATE_TREASURE;
    MINIGAME_BASE_SOUND_Play(LADDER_SOUND_TREASURE);
  } else {
    instance->state = LADDER_STATE_SKULL;
    MINIGAME_BASE_SOUND_Play(LADDER_SOUND_SKULL);
  }
}

// Crossing: held at the neighbouring line, the climber climbs on from there.
void Walk(MINIGAME_035* instance) {
  MINIGAME_PHYSICS_OBJECT* climber = &instance->climber;
  const double from = MINIGAME_PHYSICS_OBJECT_GetStartX(climber);
  if (!MINIGAME_PHYSICS_OBJECT_ApplyLimitX(climber, from - kLadderLineSpacing, from + kLadderLineSpacing)) return;
  instance->line += MINIGAME_PHYSICS_OBJECT_GetSpeedX(climber) < 0.0 ? -1 : 1;
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(climber, 0.0);
  MINIGAME_PHYSICS_OBJECT_SetSpeedY(climber, -kLadderSpeed);
  MINIGAME_PHYSICS_OBJECT_Restart(climber);
}

// Climbing: the next rung on the line is met before the top is, even when a slow frame carries
// the climber past both at once (every rung lies below the top), so no rung is ever skipped.
void Climb(MINIGAME_PLAYERINFO* player, MINIGAME_035* instance, const MINIGAME_035_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT* climber = &instance->climber;
  const int j = NextRungOn(data, instance->nextRung, instance->line);
  if (j >= 0) {
    instance->nextRung = j;
    const MINIGAME_035_RUNG& rung = data->rungs[j];
    if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(climber, rung.y, kFloor)) {
      MINIGAME_PHYSICS_OBJECT_SetSpeedX(climber, instance->line == rung.gap ? kLadderSpeed : -kLadderSpeed);
      MINIGAME_PHYSICS_OBJECT_SetSpeedY(climber, 0.0);
      MINIGAME_PHYSICS_OBJECT_Restart(climber);
      instance->nextRung = j + 1;
      return;
    }
  }
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(climber, kLadderTop, kFloor)) Arrive(player, instance, data);
}

// The climber's frame: its row by what it does, its column by the clock.
int ClimberFrame(const MINIGAME_035* instance, double now) {
  const int d = static_cast<int>(now / kFrameSeconds) % kFramesPerRow;
  switch (instance->state) {
    case LADDER_STATE_TREASURE: return kCheeringRow * kFramesPerRow + d;
    case LADDER_STATE_SKULL: return kFallenFrame;
    default:
      return MINIGAME_PHYSICS_OBJECT_GetSpeedY(&instance->climber) >= 0.0 ? kWalkingRow * kFramesPerRow + d : d;
  }
}

}  // namespace

int MINIGAME_035_ArrivalLine(const MINIGAME_035_GAMEDATA* data, int line) {
  for (int j = NextRungOn(data, 0, line); j >= 0; j = NextRungOn(data, j + 1, line)) {
    line += line == data->rungs[j].gap ? 1 : -1;
  }
  return line;
}

MINIGAME_035* MINIGAME_035_Get(int index) { return minigame_035_pointer[index]; }

int MINIGAME_035_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_035_pointer, player);
  return 0;
}

int MINIGAME_035_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_035_pointer, player);
  return 0;
}

// The treasure's line, then the rungs, lowest first. The round starts lost.
int MINIGAME_035_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_035* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_035_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kLadderGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->prizes[VemoRandom_GetRandom(0, kLadderLines - 1)] = 1;
  data->rungCount = std::clamp(level + kLadderRungsOverLevel, 0, kLadderRungSlots);
  DrawRungs(data);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_035_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_035* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_035_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kLadderGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_035_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_035_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_035_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_035_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_035_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, header->level * kGameTimePerLevel + kGameTimeBase);
}

void MINIGAME_035_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_035_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_035* instance = InstanceOf(player);
  const MINIGAME_035_GAMEDATA* data = DataOf(player);
  if (data == nullptr || instance->state != LADDER_STATE_CLIMBING) return;
  MINIGAME_PHYSICS_OBJECT_Process(&instance->climber);
  if (MINIGAME_PHYSICS_OBJECT_GetSpeedY(&instance->climber) >= 0.0) {
    Walk(instance);
  } else {
    Climb(player, instance, data);
  }
}

void MINIGAME_035_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_035* instance = InstanceOf(player);
  if (DataOf(player) == nullptr || instance->state != LADDER_STATE_CHOOSING) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  const int line = MINIGAME_COMMON_TouchButton(player, kLadderLines, kLadderButtons);
  if (line < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kChooseKey);
  instance->state = LADDER_STATE_CLIMBING;
  instance->line = line;
  MINIGAME_PHYSICS_OBJECT_START_Set(&instance->climber, MINIGAME_035_LineX(line), kLadderBottom, 0.0, -kLadderSpeed, 0.0,
                                    0.0, PlayTime());
}

void MINIGAME_035_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, LADDER_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_035* instance = InstanceOf(player);
  const MINIGAME_035_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  for (int line = 0; line < kLadderLines; ++line) {
    MINIGAME_COMMON_DrawImage(player, data->prizes[line] == 1 ? LADDER_IMAGE_TREASURE : LADDER_IMAGE_SKULL,
                              kPrizeX + kLadderLineSpacing * line, kPrizeY);
  }
  for (int i = 0; i < data->rungCount && i < kLadderRungSlots; ++i) {
    MINIGAME_COMMON_DrawImage(player, LADDER_IMAGE_RUNG, kRungX + kLadderLineSpacing * data->rungs[i].gap,
                              data->rungs[i].y);
  }
  if (instance->state == LADDER_STATE_CHOOSING) return;
  const MINIGAME_PHYSICS_OBJECT& climber = instance->climber;
  const int frame = ClimberFrame(instance, PlayTime());
  const float sx = static_cast<float>(frame % kFramesPerRow * kClimberWidth);
  const float sy = static_cast<float>(frame / kFramesPerRow * kClimberHeight);
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&climber) + kClimberOffsetX;
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&climber) + kClimberOffsetY;
  if (instance->state == LADDER_STATE_CLIMBING && MINIGAME_PHYSICS_OBJECT_GetSpeedX(&climber) > 0.0) {
    const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x, y);
    VemoGraphic_DrawImageIDClipReversion(LADDER_IMAGE_CLIMBER, at.x, at.y, sx, sy, kClimberWidth, kClimberHeight,
                                         kMirrorLeftRight);
  } else {
    MINIGAME_COMMON_DrawImageClip(player, LADDER_IMAGE_CLIMBER, x, y, sx, sy, kClimberWidth, kClimberHeight);
  }
  if (instance->state == LADDER_STATE_TREASURE) MINIGAME_COMMON_DrawImage(player, LADDER_IMAGE_SUCCESS, kStampX, kStampY);
  if (instance->state == LADDER_STATE_SKULL) MINIGAME_COMMON_DrawImage(player, LADDER_IMAGE_FAIL, kStampX, kStampY);
}
