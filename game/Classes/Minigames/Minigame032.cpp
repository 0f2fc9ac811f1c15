// Trash can. A white pointer 40 points long swings from side to side above the ball, its tip
// between x 90 and 150. A tap throws the ball along it: up the board in an arc, slowing as it
// rises and pushed sideways by the wind shown on the board. A ball reaching the top over the
// can drops in and wins the round (the can closes); beside it, or off the sides, it is a miss
// and comes back to be thrown again. When the mole is out of the can as the ball arrives, it
// knocks the ball away, which comes back half a second later. Only the clock fails the round.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame032.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_032* minigame_032_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// Per level: the swing at (10 x L + 30) x (0.2 x L + 1.0) points per second, and the mole there
// when a dice is at most 3 x L + 14.
constexpr MINIGAME_032_LEVEL kLevels[] = {
    {48.0, 17},   // level 1
    {70.0, 20},   // level 2
    {96.0, 23},   // level 3
    {126.0, 26},  // level 4
    {160.0, 29},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];
constexpr int kLeftwardBelow = 50;     // a dice below this: the tip swings, the ball flies left
constexpr int kLeftWindAtMost = 49;    // a dice at most this: the wind blows left
constexpr double kTipY = 183.0;
constexpr int kMolePeriodTenthsLow = 10;   // 1.0 to 3.0 s between appearances
constexpr int kMolePeriodTenthsHigh = 30;
constexpr int kMoleShowTenthsLow = 1;      // 0.1 to 0.3 s out each time
constexpr int kMoleShowTenthsHigh = 3;
constexpr double kTenth = 0.1;

// The flight: held at the top (y 0) or lost below y 500.
constexpr double kTop = 0.0;
constexpr double kBottom = 500.0;
// The knock sends the ball off at 80 to 120 points per second sideways and 200 down for 0.5 s.
constexpr int kKnockSpeedLow = 80;
constexpr int kKnockSpeedHigh = 120;
constexpr double kKnockFall = 200.0;
constexpr double kKnockSeconds = 0.5;

// Drawing: the can and the mole at (88, 0); the pointer five 1-point lines from the ball's
// centre (120, 223); the ball grows to 1.5 times in mid-flight; the wind panel at x 7 (right)
// or 160 (left), y 122, with its arrow and digit.
constexpr double kCanX = 88.0;
constexpr double kCanY = 0.0;
constexpr int kMoleWidth = 67;
constexpr int kMoleHeight = 55;
constexpr double kPointerBaseY = 223.0;
constexpr double kPointerSquare = kTrashPointerLength * kTrashPointerLength;
constexpr double kThickness[5][2] = {{-1, 0}, {0, -1}, {0, 0}, {1, 0}, {0, 1}};
constexpr double kGrowMiddle = 0.5;
constexpr double kWindRightPanelX = 7.0;
constexpr double kWindLeftPanelX = 160.0;
constexpr double kWindPanelY = 122.0;
constexpr double kWindArrowDX = 10.0;
constexpr double kWindArrowY = 143.0;
constexpr double kWindDigitDX = 47.0;
constexpr double kWindDigitY = 148.0;
constexpr int kDigitWidth = 11;
constexpr int kDigitHeight = 13;

constexpr int kThrowKey = 0;

enum TrashImage {
  TRASH_IMAGE_CAN_CLOSED = 306,
  TRASH_IMAGE_CAN_OPEN = 307,
  TRASH_IMAGE_BG = 308,
  TRASH_IMAGE_BALL = 309,
  TRASH_IMAGE_WIND_LEFT = 310,
  TRASH_IMAGE_WIND_RIGHT = 311,
  TRASH_IMAGE_MOLE = 312,  // 67 x 55
  TRASH_IMAGE_WIND = 313,
  TRASH_IMAGE_NUMBER = 314,  // digits 0 to 9, 11 x 13 each
};

enum TrashSound {
  TRASH_SOUND_THROW = 86,
  TRASH_SOUND_SUCCESS = 87,
  TRASH_SOUND_WRONG = 88,
};

MINIGAME_032* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_032_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_032_pointer, player);
}

MINIGAME_032_GAMEDATA* DataOf(const MINIGAME_032* instance) {
  return instance != nullptr ? static_cast<MINIGAME_032_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

void PlaceBall(MINIGAME_032_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->ball, kTrashBallX, kTrashBallY, 0.0, 0.0, 0.0, 0.0, 0.0);
}

// After a miss or a knock: the ball is back, the tip swings on from a new place.
void Reset(MINIGAME_032* instance, MINIGAME_032_GAMEDATA* data) {
  PlaceBall(data);
  MINIGAME_PHYSICS_OBJECT_SetStartX(&data->tip, VemoRandom_GetRandom(static_cast<int>(kTrashTipLeftmost),
                                                                     static_cast<int>(kTrashTipRightmost)));
  MINIGAME_PHYSICS_OBJECT_Restart(&data->tip);
  instance->ballState = TRASH_BALL_AIMING;
  MINIGAME_BASE_SOUND_Play(TRASH_SOUND_WRONG);
}

// The mole's knock: sideways at a drawn speed and down, from where the ball is.
void Knock(MINIGAME_032* instance, MINIGAME_032_GAMEDATA* data, double now) {
  MINIGAME_PHYSICS_OBJECT* ball = &data->ball;
  instance->ballState = TRASH_BALL_KNOCKED;
  MINIGAME_PHYSICS_OBJECT_Restart(ball);
  double speed = VemoRandom_GetRandom(kKnockSpeedLow, kKnockSpeedHigh);
  if (VemoRandom_GetDice100() < kLeftwardBelow) speed = -speed;
  MINIGAME_PHYSICS_OBJECT_START_Set(ball, MINIGAME_PHYSICS_OBJECT_GetCurrentX(ball),
                                    MINIGAME_PHYSICS_OBJECT_GetCurrentY(ball), speed, kKnockFall, 0.0, 0.0, now);
  instance->knockTime = now;
  MINIGAME_BASE_SOUND_Play(TRASH_SOUND_WRONG);
}

void ProcessFlight(MINIGAME_PLAYERINFO* player, MINIGAME_032* instance, MINIGAME_032_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT* ball = &data->ball;
  MINIGAME_PHYSICS_OBJECT_Process(ball);
  const bool limited = MINIGAME_PHYSICS_OBJECT_ApplyLimitY(ball, kTop, kBottom) != 0;
  if (limited && MINIGAME_PHYSICS_OBJECT_GetCurrentY(ball) <= kTop) {
    VemoRect box;
    MINIGAME_PHYSICS_OBJECT_SetRect(&box, ball, 0.0, 0.0, kTrashBallSize, kTrashBallSize);
    const VemoRect& can = kTrashCanBox;
    if (!VemoMath_CheckRectCrash(box.x, box.y, box.width, box.height, can.x, can.y, can.width, can.height)) {
      Reset(instance, data);  // beside the can
      return;
    }
    const double now = PlayTime();
    if (MINIGAME_032_MoleOut(data, now)) {
      Knock(instance, data, now);
      return;
    }
    instance->ballState = TRASH_BALL_IN_CAN;
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    MINIGAME_BASE_SOUND_Play(TRASH_SOUND_SUCCESS);
    return;
  }
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(ball, kTrashFarLeft, kTrashFarRight)) Reset(instance, data);  // off the sides
}

// The pointer's height over its base for a tip at x.
double PointerHeight(double tipX) {
  const double reach = tipX - kTrashPointerX;
  return std::sqrt(std::max(0.0, kPointerSquare - reach * reach));
}

void DrawWind(const MINIGAME_PLAYERINFO* player, const MINIGAME_032_GAMEDATA* data) {
  const int wind = static_cast<int>(data->wind);
  if (wind == 0) return;
  const double panelX = wind < 0 ? kWindLeftPanelX : kWindRightPanelX;
  MINIGAME_COMMON_DrawImage(player, TRASH_IMAGE_WIND, panelX, kWindPanelY);
  MINIGAME_COMMON_DrawImage(player, wind < 0 ? TRASH_IMAGE_WIND_LEFT : TRASH_IMAGE_WIND_RIGHT, panelX + kWindArrowDX,
                            kWindArrowY);
  MINIGAME_COMMON_DrawStripFrame(player, TRASH_IMAGE_NUMBER, panelX + kWindDigitDX, kWindDigitY, std::abs(wind),
                                 kDigitWidth, kDigitHeight);
}

}  // namespace

const MINIGAME_032_LEVEL& MINIGAME_032_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

bool MINIGAME_032_MoleOut(const MINIGAME_032_GAMEDATA* data, double t) {
  return data->molePresent && data->molePeriod > 0.0 && t >= data->molePeriod &&
         std::fmod(t, data->molePeriod) < data->moleShow;
}

MINIGAME_032* MINIGAME_032_Get(int index) { return minigame_032_pointer[index]; }

int MINIGAME_032_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_032_pointer, player);
  return 0;
}

int MINIGAME_032_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_032_pointer, player);
  return 0;
}

// Draws, in order: the wind's strength and direction, the swing's direction, whether the mole
// is there, then its period and its time out.
int MINIGAME_032_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_032* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_032_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kTrashGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_032_LEVEL& plan = MINIGAME_032_LEVEL_Get(level);
  data->wind = VemoRandom_GetRandom(level - 1, level);
  if (VemoRandom_GetDice100() <= kLeftWindAtMost) data->wind = -data->wind;
  const double swing = VemoRandom_GetDice100() < kLeftwardBelow ? -plan.swingSpeed : plan.swingSpeed;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->tip, kTrashPointerX, kTipY, swing, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&data->tip, 1);  // mirrored at its ends
  PlaceBall(data);
  if (plan.moleChance >= VemoRandom_GetDice100()) {
    data->molePresent = 1;
    data->molePeriod = VemoRandom_GetRandom(kMolePeriodTenthsLow, kMolePeriodTenthsHigh) * kTenth;
    data->moleShow = VemoRandom_GetRandom(kMoleShowTenthsLow, kMoleShowTenthsHigh) * kTenth;
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_032_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_032* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_032_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kTrashGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_032_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_032_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_032_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_032_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_032_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, kGameTime);
}

void MINIGAME_032_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_032_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_032* instance = InstanceOf(player);
  MINIGAME_032_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  switch (instance->ballState) {
    case TRASH_BALL_AIMING:
      MINIGAME_PHYSICS_OBJECT_Process(&data->tip);
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&data->tip, kTrashTipLeftmost, kTrashTipRightmost)) {
        MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&data->tip);
      }
      break;
    case TRASH_BALL_FLYING:
      ProcessFlight(player, instance, data);
      break;
    case TRASH_BALL_KNOCKED:
      if (MINIGAME_TIMEMANAGER_GetInterval(instance->knockTime) < kKnockSeconds) {
        MINIGAME_PHYSICS_OBJECT_Process(&data->ball);
      } else {
        Reset(instance, data);
      }
      break;
    default:
      break;  // in the can
  }
}

void MINIGAME_032_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_032* instance = InstanceOf(player);
  MINIGAME_032_GAMEDATA* data = DataOf(instance);
  if (data == nullptr || instance->ballState != TRASH_BALL_AIMING) return;
  if (!MINIGAME_COMMON_TouchJustBegan() || !MINIGAME_COMMON_TouchOnBoard(player)) return;
  const double reach = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->tip) - kTrashPointerX;
  const int across = static_cast<int>(std::abs(reach));  // the height is taken on whole points
  const double height = std::sqrt(kPointerSquare - static_cast<double>(across) * across);
  MINIGAME_KEYMANAGER_Update(player->index, kThrowKey);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->ball, kTrashBallX, kTrashBallY, kTrashThrowFactor * reach,
                                    -kTrashThrowFactor * height, kTrashWindPush * data->wind,
                                    kTrashRiseSlowing * height, PlayTime());
  instance->ballState = TRASH_BALL_FLYING;
  MINIGAME_BASE_SOUND_Play(TRASH_SOUND_THROW);
}

void MINIGAME_032_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, TRASH_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_032* instance = InstanceOf(player);
  const MINIGAME_032_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (instance->ballState == TRASH_BALL_IN_CAN) {
    MINIGAME_COMMON_DrawImage(player, TRASH_IMAGE_CAN_CLOSED, kCanX, kCanY);
  } else {
    MINIGAME_COMMON_DrawImage(player, TRASH_IMAGE_CAN_OPEN, kCanX, kCanY);
    if (MINIGAME_032_MoleOut(data, PlayTime())) {
      MINIGAME_COMMON_DrawImageClip(player, TRASH_IMAGE_MOLE, kCanX, kCanY, 0.0f, 0.0f, kMoleWidth, kMoleHeight);
    }
  }
  const double ballX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->ball);
  const double ballY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->ball);
  if (instance->ballState == TRASH_BALL_AIMING) {
    const double tipX = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->tip);
    const double tipY = kPointerBaseY - PointerHeight(tipX);
    const MinigameScreenPoint base = MINIGAME_COMMON_BoardToScreen(player, kTrashPointerX, kPointerBaseY);
    const MinigameScreenPoint tip = MINIGAME_COMMON_BoardToScreen(player, tipX, tipY);
    VemoGraphic_SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    for (const auto& shift : kThickness) {
      VemoGraphic_DrawLine(base.x, base.y, tip.x + static_cast<float>(shift[0]), tip.y + static_cast<float>(shift[1]));
    }
    MINIGAME_COMMON_DrawImage(player, TRASH_IMAGE_BALL, ballX, ballY);
  } else if (instance->ballState == TRASH_BALL_FLYING) {
    const double grow = kGrowMiddle - std::abs((kTrashBallY - ballY) / kTrashBallY - kGrowMiddle);
    const MinigameScreenPoint at =
        MINIGAME_COMMON_BoardToScreen(player, ballX - kTrashBallSize * grow, ballY - kTrashBallSize * grow);
    const float scale = static_cast<float>(1.0 + grow);
    VemoGraphic_DrawImageIDZoom(TRASH_IMAGE_BALL, at.x, at.y, scale, scale);
  } else if (instance->ballState == TRASH_BALL_KNOCKED) {
    MINIGAME_COMMON_DrawImage(player, TRASH_IMAGE_BALL, ballX, ballY);
  }
  DrawWind(player, data);
}
