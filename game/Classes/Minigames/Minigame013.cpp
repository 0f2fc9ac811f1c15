// Big foot. A huge foot hovers above the board, sliding between x 0 and 127 and turning at five
// times drawn with the round. At the stomp time (1.0 to 2.0 s) it comes down, drifting towards
// the little character on the ground. The two buttons walk the character: a press starts it
// walking that way, a second press of the same button stops it, the other button turns it at
// once. The round starts won and is lost when the falling foot meets the character, which is
// then flung away. The round lasts 3 s.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame013.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_013* minigame_013_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 3.0;  // seconds, at every level

// One row per level: the fall 20 x level + 140, the hover 20 x level + 100 and the drift
// 10 x level + 40 points per second.
constexpr MINIGAME_013_LEVEL kLevels[] = {
    {160.0, 120.0, 50.0},  // level 1
    {180.0, 140.0, 60.0},  // level 2
    {200.0, 160.0, 70.0},  // level 3
    {220.0, 180.0, 80.0},  // level 4
    {240.0, 200.0, 90.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The character starts in the middle of the ground, facing left.
constexpr double kCharacterStartX = 108.0;
constexpr double kCharacterY = 128.0;
constexpr double kCharacterCentre = 11.0;  // from its left edge, for the foot's aim
// A squashed character is flung up at 200 points per second and to the right at 100, and
// falls back under 300 points per second squared.
constexpr double kFlingRise = -200.0;
constexpr double kFlingSideways = 100.0;
constexpr double kFlingGravity = 300.0;

// The foot hovers with its top 105 points above the board and lands at y 0.
constexpr int kFootLeftmost = 0;
constexpr int kFootRightmost = 127;
constexpr double kFootStartY = -105.0;
constexpr double kFootLandedY = 0.0;
constexpr double kFootCentre = 56.0;  // from its left edge, for its aim
constexpr int kLeftwardAbove = 49;   // a draw of 0 to 100 above this: the foot starts leftwards
// The stomp at 1.0 to 2.0 s; the turns 0.3 to 0.6 s apart.
constexpr int kStompTenthsLow = 10;
constexpr int kStompTenthsHigh = 20;
constexpr int kTurnTenthsLow = 3;
constexpr int kTurnTenthsHigh = 6;
constexpr double kTenths = 10.0;

// Drawing: the character's sheet holds five 24 x 30 cells: three walking, standing, squashed;
// the walk steps 8 cells a second. The pictures face left; mirrored they face right.
constexpr int kCharacterCellWidth = 24;
constexpr int kCharacterCellHeight = 30;
constexpr double kWalkCellsPerSecond = 8.0;
constexpr int kWalkCells = 3;
constexpr int kStandingCell = 3;
constexpr int kSquashedCell = 4;
constexpr int kMirrorLeftRight = 0;

constexpr int kButtonKey = 0;
constexpr int kButtonCount = 2;

enum BigFootImage {
  BIGFOOT_IMAGE_BG = 197,  // with the two buttons
  BIGFOOT_IMAGE_FOOT = 198,
  BIGFOOT_IMAGE_CHARACTER = 199,
};

enum BigFootSound {
  BIGFOOT_SOUND_LANDED = 39,
};

MINIGAME_013* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_013_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_013_pointer, player);
}

MINIGAME_013_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_013_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// A wall stops the character only while it walks into that wall: a walk that starts at a wall
// is processed in the frame of its press with no time passed, and would otherwise be stopped at
// once, leaving a character at a wall unable to walk away from it.
void WalkCharacter(MINIGAME_013_GAMEDATA* data) {
  data->characterX =
      data->characterStartX + data->characterSpeed * MINIGAME_TIMEMANAGER_GetInterval(data->characterMoveTime);
  const bool intoLeftWall = data->characterSpeed < 0.0 && data->characterX <= kBigFootWalkLeftmost;
  const bool intoRightWall = data->characterSpeed > 0.0 && data->characterX >= kBigFootWalkRightmost;
  if (!intoLeftWall && !intoRightWall) return;
  data->characterX = intoLeftWall ? kBigFootWalkLeftmost : kBigFootWalkRightmost;
  data->characterSpeed = 0.0;
  data->character = BIGFOOT_CHARACTER_STANDING;
}

void FlingCharacter(MINIGAME_013_GAMEDATA* data) {
  const double e = MINIGAME_TIMEMANAGER_GetInterval(data->characterMoveTime);
  data->characterX = data->characterStartX + kFlingSideways * e;
  data->characterY = data->characterStartY + (data->characterSpeed + kFlingGravity * e) * e;
}

// The stomp aims the foot's drift at the character as it is at that moment.
void Stomp(MINIGAME_013_GAMEDATA* data) {
  data->foot = BIGFOOT_FOOT_STOMPING;
  data->footMoveTime = data->stompTime;
  data->footStartX = data->footX;
  data->footStartY = data->footY;
  const double drift = MINIGAME_013_LEVEL_Get(data->level).driftSpeed;
  data->footSpeedX = data->characterX + kCharacterCentre > data->footX + kFootCentre ? drift : -drift;
}

bool FootMeetsCharacter(const MINIGAME_013_GAMEDATA* data) {
  return VemoMath_CheckRectCrash(static_cast<int>(data->characterX + kBigFootCharacterBodyX),
                                 static_cast<int>(data->characterY), kBigFootCharacterBodyWidth,
                                 kBigFootCharacterHeight, static_cast<int>(data->footX), static_cast<int>(data->footY),
                                 kBigFootFootWidth, kBigFootFootHeight);
}

void Squash(MINIGAME_PLAYERINFO* player, MINIGAME_013_GAMEDATA* data) {
  data->character = BIGFOOT_CHARACTER_SQUASHED;
  data->characterMoveTime = PlayTime();
  data->characterSpeed = kFlingRise;
  data->characterStartX = data->characterX;
  data->characterStartY = data->characterY;
  data->facesRight = data->characterX < kCharacterStartX;
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
}

void StompDown(MINIGAME_PLAYERINFO* player, MINIGAME_013_GAMEDATA* data) {
  if (data->character != BIGFOOT_CHARACTER_SQUASHED && FootMeetsCharacter(data)) Squash(player, data);
  const double e = MINIGAME_TIMEMANAGER_GetInterval(data->footMoveTime);
  data->footY = data->footStartY + data->footFallSpeed * e;
  data->footX = data->footStartX + data->footSpeedX * e;
  if (data->footY >= kFootLandedY) {
    data->footY = kFootLandedY;
    data->foot = BIGFOOT_FOOT_LANDED;
    MINIGAME_BASE_SOUND_Play(BIGFOOT_SOUND_LANDED);
  }
}

// A press starts a walk that way, or stops a walk already going that way; either way the walk
// counts from where the character is now.
void Walk(MINIGAME_013_GAMEDATA* data, bool rightwards) {
  const bool goingThatWay = rightwards ? data->characterSpeed > 0.0 : data->characterSpeed < 0.0;
  if (!goingThatWay) {
    data->characterSpeed = rightwards ? kBigFootWalkSpeed : -kBigFootWalkSpeed;
    data->character = BIGFOOT_CHARACTER_WALKING;
    data->facesRight = rightwards;
  } else {
    data->characterSpeed = 0.0;
    data->character = BIGFOOT_CHARACTER_STANDING;
  }
  data->characterStartX = data->characterX;
  data->characterMoveTime = PlayTime();
}

}  // namespace

const MINIGAME_013_LEVEL& MINIGAME_013_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

void MINIGAME_013_FOOT_Hover(MINIGAME_013_GAMEDATA* data, double now) {
  if (data->foot != BIGFOOT_FOOT_HOVERING) return;
  if (data->nextTurn < kBigFootTurns && now >= data->turnTimes[data->nextTurn]) {
    ++data->nextTurn;
    data->footSpeedX = -data->footSpeedX;
    data->footStartX = data->footX;
    data->footMoveTime = now;
  }
  data->footX = data->footStartX + data->footSpeedX * (now - data->footMoveTime);
  if (data->footX < kFootLeftmost || data->footX > kFootRightmost) {
    data->footX = data->footX < kFootLeftmost ? kFootLeftmost : kFootRightmost;
    data->footSpeedX = -data->footSpeedX;
    data->footStartX = data->footX;
    data->footMoveTime = now;
  }
}

MINIGAME_013* MINIGAME_013_Get(int index) { return minigame_013_pointer[index]; }

int MINIGAME_013_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_013_pointer, player);
  return 0;
}

int MINIGAME_013_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_013_pointer, player);
  return 0;
}

// Draws the foot's start, its first direction, the stomp time and the five turns. The round
// starts won.
int MINIGAME_013_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_013* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_013_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kBigFootGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_013_LEVEL& plan = MINIGAME_013_LEVEL_Get(level);
  data->characterStartX = data->characterX = kCharacterStartX;
  data->characterY = kCharacterY;
  data->character = BIGFOOT_CHARACTER_STANDING;
  data->facesRight = 0;
  data->footStartX = data->footX = VemoRandom_GetRandom(kFootLeftmost, kFootRightmost);
  data->footStartY = data->footY = kFootStartY;
  data->footFallSpeed = plan.fallSpeed;
  data->footSpeedX = plan.hoverSpeed;
  if (VemoRandom_GetRandom(0, 100) > kLeftwardAbove) data->footSpeedX = -data->footSpeedX;
  data->stompTime = VemoRandom_GetRandom(kStompTenthsLow, kStompTenthsHigh) / kTenths;
  double time = 0.0;
  for (double& turn : data->turnTimes) {
    time += VemoRandom_GetRandom(kTurnTenthsLow, kTurnTenthsHigh) / kTenths;
    turn = time;
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_013_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_013_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_013* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_013_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kBigFootGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_013_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_013_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_013_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_013_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_013_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_013_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_013_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The character first, then the foot: hovering, stomping (the stomp frame only starts it), or
// falling onto the ground.
void MINIGAME_013_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_013_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (data->character == BIGFOOT_CHARACTER_WALKING) {
    WalkCharacter(data);
  } else if (data->character == BIGFOOT_CHARACTER_SQUASHED) {
    FlingCharacter(data);
  }
  const double now = PlayTime();
  if (data->foot == BIGFOOT_FOOT_HOVERING) {
    if (now >= data->stompTime) {
      Stomp(data);
    } else {
      MINIGAME_013_FOOT_Hover(data, now);
    }
  } else if (data->foot == BIGFOOT_FOOT_STOMPING) {
    StompDown(player, data);
  }
}

void MINIGAME_013_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_013_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->character == BIGFOOT_CHARACTER_SQUASHED) return;
  const int button = MINIGAME_COMMON_TouchButton(player, kButtonCount, kMinigameAnswerButtons2);
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kButtonKey);
  Walk(data, button == BIGFOOT_BUTTON_RIGHT);
}

void MINIGAME_013_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, BIGFOOT_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_013_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  MINIGAME_COMMON_DrawImage(player, BIGFOOT_IMAGE_FOOT, data->footX, data->footY);
  int cell = kSquashedCell;
  bool mirrored = false;
  if (data->character == BIGFOOT_CHARACTER_WALKING) {
    cell = static_cast<int>(MINIGAME_TIMEMANAGER_GetInterval(data->characterMoveTime) * kWalkCellsPerSecond) % kWalkCells;
    mirrored = data->characterSpeed > 0.0;
  } else if (data->character == BIGFOOT_CHARACTER_STANDING) {
    cell = kStandingCell;
    mirrored = data->facesRight != 0;
  }
  const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, data->characterX, data->characterY);
  const float sx = static_cast<float>(cell * kCharacterCellWidth);
  if (mirrored) {
    VemoGraphic_DrawImageIDClipReversion(BIGFOOT_IMAGE_CHARACTER, at.x, at.y, sx, 0.0f, kCharacterCellWidth,
                                         kCharacterCellHeight, kMirrorLeftRight);
  } else {
    VemoGraphic_DrawImageIDClip(BIGFOOT_IMAGE_CHARACTER, at.x, at.y, sx, 0.0f, kCharacterCellWidth,
                                kCharacterCellHeight);
  }
}
