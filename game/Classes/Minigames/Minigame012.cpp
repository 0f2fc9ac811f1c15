// Catch stick. A stick falls from above the board, straight down past the open hand; a tap
// closes the hand, and a stick overlapping the grip at that moment is caught and the round won.
// A grab that misses keeps the hand closed for 0.8 s; a stick whose lower end passes the grip
// meanwhile is knocked away sideways and can no longer be caught. The round lasts 3 s.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame012.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"

namespace {

MINIGAME_012* minigame_012_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 3.0;  // seconds, at every level

// One row per level: fall speed 20 x level + 280, middle 80 - 10 x level to 90 - 10 x level long.
constexpr MINIGAME_012_LEVEL kLevels[] = {
    {300.0, 70, 80},  // level 1
    {320.0, 60, 70},  // level 2
    {340.0, 50, 60},  // level 3
    {360.0, 40, 50},  // level 4
    {380.0, 30, 40},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The drop: the stick's top starts 140 points above the board plus 0.5 to 1.0 s of its fall.
constexpr double kStickX = 110.0;
constexpr double kStartAbove = -140.0;
constexpr int kDelayTenthsLow = 5;
constexpr int kDelayTenthsHigh = 10;
constexpr double kTenths = 10.0;

// The hand stays closed 0.8 s after a grab on nothing.
constexpr double kMissedSeconds = 0.8;

// A stick whose lower end is within the grip's height while the hand is closed on nothing is
// knocked 20 points up and away at 100 to 150 points per second, rising at 150 points per
// second and then falling ever faster.
constexpr double kKnockLift = 20.0;
constexpr int kKnockSpeedLow = 100;
constexpr int kKnockSpeedHigh = 150;
constexpr int kKnockLeftwardChance = 49;  // a dice of 0 to 100 at or below this: away to the left
constexpr double kKnockRise = -150.0;
constexpr double kKnockSpeedChange = 300.0;

// Drawing: the stick's top cap and lower end are 5 points each around the middle; the closed
// hand's picture sits at (88, 154).
constexpr double kCapHeight = 5.0;
constexpr double kHandX = 88.0;
constexpr double kHandY = 154.0;

constexpr int kGrabKey = 0;

enum CatchStickImage {
  CATCHSTICK_IMAGE_MIDDLE = 192,  // 18 x 80, clipped to the length
  CATCHSTICK_IMAGE_TOP = 193,
  CATCHSTICK_IMAGE_UNDER = 194,
  CATCHSTICK_IMAGE_BG = 195,  // with the open hand
  CATCHSTICK_IMAGE_HAND = 196,
};
constexpr const char* kBackgroundFile = "mg_013_stick_catch_bg.png";

enum CatchStickSound {
  CATCHSTICK_SOUND_FALL = 37,
  CATCHSTICK_SOUND_CATCH = 38,
};

MINIGAME_012* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_012_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_012_pointer, player);
}

MINIGAME_012_GAMEDATA* DataOf(const MINIGAME_012* instance) {
  return instance != nullptr ? static_cast<MINIGAME_012_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

double LowerEnd(const MINIGAME_012_GAMEDATA* data) { return data->y + data->length; }

void Knock(MINIGAME_012_GAMEDATA* data) {
  data->stick = CATCHSTICK_STICK_KNOCKED;
  double speed = VemoRandom_GetRandom(kKnockSpeedLow, kKnockSpeedHigh);
  if (VemoRandom_GetDice100() <= kKnockLeftwardChance) speed = -speed;
  data->speedX = speed;
  data->moveTime = PlayTime();
  data->startY = data->y - kKnockLift;
  data->speedChange = kKnockSpeedChange;
  data->speedY = kKnockRise;
}

// The stick follows its path from where the movement began; a knocked one's fall speed grows
// each frame by the whole time elapsed, so it tumbles away ever faster.
void MoveStick(MINIGAME_012_GAMEDATA* data) {
  const double e = MINIGAME_TIMEMANAGER_GetInterval(data->moveTime);
  data->y = data->startY + data->speedY * e;
  data->x = data->startX + data->speedX * e;
  data->speedY += data->speedChange * e;
}

void DrawStick(const MINIGAME_PLAYERINFO* player, const MINIGAME_012_GAMEDATA* data) {
  MINIGAME_COMMON_DrawImage(player, CATCHSTICK_IMAGE_TOP, data->x, data->y);
  MINIGAME_COMMON_DrawImageClip(player, CATCHSTICK_IMAGE_MIDDLE, data->x, data->y + kCapHeight, 0.0f, 0.0f,
                                static_cast<float>(kCatchStickWidth), static_cast<float>(data->length));
  MINIGAME_COMMON_DrawImage(player, CATCHSTICK_IMAGE_UNDER, data->x, data->y + kCapHeight + data->length);
}

void DrawHand(const MINIGAME_PLAYERINFO* player, const MINIGAME_012_GAMEDATA* data) {
  if (data->hand != CATCHSTICK_HAND_OPEN) MINIGAME_COMMON_DrawImage(player, CATCHSTICK_IMAGE_HAND, kHandX, kHandY);
}

}  // namespace

const MINIGAME_012_LEVEL& MINIGAME_012_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

MINIGAME_012* MINIGAME_012_Get(int index) { return minigame_012_pointer[index]; }

int MINIGAME_012_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_012_pointer, player);
  return 0;
}

int MINIGAME_012_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_012_pointer, player);
  return 0;
}

// The stick waits above the board for 0.5 to 1.0 s of its fall, then drops faster and shorter
// as the level rises. Success is left as the round start set it: only a catch wins.
int MINIGAME_012_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_012* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_012_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kCatchStickGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_012_LEVEL& plan = MINIGAME_012_LEVEL_Get(level);
  data->speedY = plan.speed;
  const int delay = VemoRandom_GetRandom(kDelayTenthsLow, kDelayTenthsHigh);
  data->startY = data->y = kStartAbove - plan.speed * delay / kTenths;
  data->length = VemoRandom_GetRandom(plan.shortest, plan.longest);
  data->x = data->startX = kStickX;
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_012_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_012_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_012* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_012_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kCatchStickGameDataBytes));
  instance->header.level = data->level;
  MINIGAME_012_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_012_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_012_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_012_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_012_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_012_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_012_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// The falling sound as the stick enters the board, the knock, the stick's movement, then the
// hand's timer.
void MINIGAME_012_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_012* instance = InstanceOf(player);
  MINIGAME_012_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!instance->fallingSoundPlayed && LowerEnd(data) >= 0.0) {
    instance->fallingSoundPlayed = 1;
    MINIGAME_BASE_SOUND_Play(CATCHSTICK_SOUND_FALL);
  }
  const double gripTop = kCatchStickGrip.y;
  const double gripBottom = kCatchStickGrip.y + kCatchStickGrip.height;
  if (data->stick == CATCHSTICK_STICK_FALLING && data->hand == CATCHSTICK_HAND_MISSED && LowerEnd(data) >= gripTop &&
      LowerEnd(data) <= gripBottom) {
    Knock(data);
  }
  if (data->stick != CATCHSTICK_STICK_CAUGHT) MoveStick(data);
  if (data->hand == CATCHSTICK_HAND_MISSED && MINIGAME_TIMEMANAGER_GetInterval(data->missTime) >= kMissedSeconds) {
    data->hand = CATCHSTICK_HAND_OPEN;
  }
}

void MINIGAME_012_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_012_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->hand != CATCHSTICK_HAND_OPEN) return;
  MINIGAME_KEYMANAGER_Update(player->index, kGrabKey);
  const VemoRect& grip = kCatchStickGrip;
  const bool overlaps = VemoMath_CheckRectCrash(grip.x, grip.y, grip.width, grip.height, static_cast<int>(kStickX),
                                                static_cast<int>(data->y), kCatchStickWidth,
                                                static_cast<int>(data->length + kCatchStickEnds));
  if (overlaps && data->stick != CATCHSTICK_STICK_KNOCKED) {
    data->stick = CATCHSTICK_STICK_CAUGHT;
    data->hand = CATCHSTICK_HAND_HOLDING;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    MINIGAME_BASE_SOUND_Play(CATCHSTICK_SOUND_CATCH);
  } else {
    data->hand = CATCHSTICK_HAND_MISSED;
    data->missTime = PlayTime();
  }
}

void MINIGAME_012_Draw(MINIGAME_PLAYERINFO* player, void*) {
  // The background is drawn without smoothing.
  if (ZrCCTexture2D* background = ZrCCTexture2DManager::SharedObject()->Add(kBackgroundFile)) {
    background->Attribute_AntiAlias_Set(false);
  }
  MINIGAME_COMMON_DrawImage(player, CATCHSTICK_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_012_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  // A knocked stick flies off in front of the hand; otherwise the hand closes over the stick.
  if (data->stick == CATCHSTICK_STICK_KNOCKED) {
    DrawHand(player, data);
    DrawStick(player, data);
  } else {
    DrawStick(player, data);
    DrawHand(player, data);
  }
}
