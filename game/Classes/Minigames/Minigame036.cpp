// Balloon. The balloon starts at a fifth of its full size on the valve. A pump stroke adds
// 80 / (2 (level + 1)) percent; between strokes it loses 20 percent a second, never below the
// fifth it started at. The valve steps from good to normal to danger, one step a period of
// (2 - 0.2 level) / 3 s, and gives way after danger unless a tap on it sets it back to good.
// Full size bursts the balloon and wins; a valve that gives way lets the balloon go: it shoots
// up, bounces about the board and shrinks until it lies still, and the round is lost.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame036.h"

#include <algorithm>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_036* minigame_036_pointer[kMinigamePlayers] = {nullptr, nullptr};

// The limit: level x 0.5 + 1.5 seconds.
constexpr double kGameTimePerLevel = 0.5;
constexpr double kGameTimeBase = 1.5;
constexpr int kTapKey = 0;
enum BalloonPlace {
  BALLOON_PLACE_PUMP = 0,
  BALLOON_PLACE_VALVE = 1,
};
constexpr int kPlaceCount = 2;

// Air: a pump stroke adds kPumpAir / ((level + 1) x 2) percent; the balloon leaks kLeakRate
// percent a second when it is loose and twice that on the valve.
constexpr double kPumpAir = 80.0;
constexpr double kLeakRate = 10.0;
constexpr double kHeldLeakFactor = 2.0;
constexpr double kFlatSize = 5.0;  // an escaped balloon that has shrunk to this lies still
// The valve: a step lasts (kValveBase - kValvePerLevel x level) / kValveDivisor seconds.
constexpr double kValveBase = 2.0;
constexpr double kValvePerLevel = 0.2;
constexpr double kValveDivisor = 3.0;

// The balloon's mouth at rest, and its flight when the valve gives way.
constexpr double kRestX = 83.0;
constexpr double kRestY = 213.0;
constexpr double kEscapeSpeed = 500.0;  // points per second
constexpr double kFlightLeft = 40.0;
constexpr double kFlightRight = 200.0;
constexpr double kFlightTop = 40.0;
constexpr double kFlightBottom = 257.0;
constexpr int kSidewaysTenthsLow = 7;  // a sideways speed of 0.7 to 1.3 times the escape speed
constexpr int kSidewaysTenthsHigh = 13;
constexpr double kTenth = 10.0;
constexpr int kLeftwardBelow = 50;

// Drawing.
constexpr double kPressedSeconds = 0.1;
constexpr double kBlinkSeconds = 0.2;
constexpr double kPressedPumpX = 178.0;
constexpr double kPressedPumpY = 69.0;
constexpr double kBurstX = 12.0;
constexpr double kBurstY = 70.0;
constexpr double kBalloonPictureSize = 142.0;  // points at full size; its mouth at the bottom middle
constexpr double kPercent = 100.0;
constexpr double kValveX = 8.0;
constexpr double kValveY = 161.0;
constexpr double kWhooshSeconds = 0.3;
constexpr double kWhooshOffsetX = -25.0;
constexpr double kWhooshOffsetY = -2.0;

enum BalloonImage {
  BALLOON_IMAGE_BALLOON = 337,
  BALLOON_IMAGE_BG = 338,
  BALLOON_IMAGE_BURST = 339,
  BALLOON_IMAGE_WHOOSH = 340,
  BALLOON_IMAGE_PUMP_PRESSED = 341,
  BALLOON_IMAGE_VALVE_DANGER = 342,  // two blinking frames, 342 and 343
  BALLOON_IMAGE_VALVE_FAIL = 344,
  BALLOON_IMAGE_VALVE_GOOD = 345,    // 345 and 346
  BALLOON_IMAGE_VALVE_NORMAL = 347,  // 347 and 348
};

enum BalloonSound {
  BALLOON_SOUND_PUMP = 97,
  BALLOON_SOUND_BURST = 98,
  BALLOON_SOUND_GIVEN_WAY = 99,
};

MINIGAME_036* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_036_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_036_pointer, player);
}

MINIGAME_036_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_036_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// The valve gives way: the balloon shoots straight up from the valve, and shrinks from the size
// it had at that moment.
void GiveWay(MINIGAME_036* instance, MINIGAME_036_GAMEDATA* data, double now) {
  instance->outcome = BALLOON_OUTCOME_ESCAPED;
  data->valve = BALLOON_VALVE_GIVEN_WAY;
  MINIGAME_BASE_SOUND_Play(BALLOON_SOUND_GIVEN_WAY);
  data->pumpTime = now;
  data->pumpSize = data->size;
  instance->pressTime = now;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->balloon, kRestX, kRestY, 0.0, -kEscapeSpeed, 0.0, 0.0, now);
}

void ProcessHeld(MINIGAME_036* instance, MINIGAME_036_GAMEDATA* data, double now) {
  data->size = std::max(data->pumpSize - (now - data->pumpTime) * kHeldLeakFactor * data->leakRate, kBalloonStartSize);
  if (now - data->valveStart >= data->valvePeriod) {
    data->valveStart = now;
    if (data->valve < BALLOON_VALVE_DANGER) {
      ++data->valve;
    } else {
      GiveWay(instance, data, now);
    }
  }
  if (instance->pumpPressed && now - instance->pressTime >= kPressedSeconds) instance->pumpPressed = 0;
}

// Loose, the balloon bounces off the flight area's sides; the first bounce off the top or bottom
// sends it sideways as well.
void ProcessEscaped(MINIGAME_036_GAMEDATA* data, double now) {
  MINIGAME_PHYSICS_OBJECT* balloon = &data->balloon;
  data->size = data->pumpSize - (now - data->pumpTime) * data->leakRate;
  if (data->size < kFlatSize) {
    data->size = kFlatSize;
    MINIGAME_PHYSICS_OBJECT_Stop(balloon);
  }
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(balloon, kFlightLeft, kFlightRight)) MINIGAME_PHYSICS_OBJECT_ReverseSpeedX(balloon);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitY(balloon, kFlightTop, kFlightBottom)) {
    MINIGAME_PHYSICS_OBJECT_ReverseSpeedY(balloon);
    if (MINIGAME_PHYSICS_OBJECT_GetSpeedX(balloon) == 0.0) {
      const bool leftwards = VemoRandom_GetDice100() < kLeftwardBelow;
      const double speed = VemoRandom_GetRandom(kSidewaysTenthsLow, kSidewaysTenthsHigh) / kTenth * kEscapeSpeed;
      MINIGAME_PHYSICS_OBJECT_SetSpeedX(balloon, leftwards ? -speed : speed);
      MINIGAME_PHYSICS_OBJECT_Restart(balloon);
    }
  }
}

void Pump(MINIGAME_PLAYERINFO* player, MINIGAME_036* instance, MINIGAME_036_GAMEDATA* data, double now) {
  data->size += data->pumpStep;
  data->pumpSize = data->size;
  data->pumpTime = now;
  instance->pumpPressed = 1;
  instance->pressTime = now;
  MINIGAME_BASE_SOUND_Play(BALLOON_SOUND_PUMP);
  if (data->size < kBalloonFullSize) return;
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  data->size = kBalloonFullSize;
  instance->outcome = BALLOON_OUTCOME_BURST;
  MINIGAME_BASE_SOUND_Play(BALLOON_SOUND_BURST);
}

int ValveImage(const MINIGAME_036_GAMEDATA* data, int blink) {
  switch (data->valve) {
    case BALLOON_VALVE_GOOD: return BALLOON_IMAGE_VALVE_GOOD + blink;
    case BALLOON_VALVE_NORMAL: return BALLOON_IMAGE_VALVE_NORMAL + blink;
    case BALLOON_VALVE_DANGER: return BALLOON_IMAGE_VALVE_DANGER + blink;
    default: return BALLOON_IMAGE_VALVE_FAIL;
  }
}

}  // namespace

MINIGAME_036* MINIGAME_036_Get(int index) { return minigame_036_pointer[index]; }

int MINIGAME_036_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_036_pointer, player);
  return 0;
}

int MINIGAME_036_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_036_pointer, player);
  return 0;
}

// Everything follows from the level: nothing is drawn at random. The round starts lost.
int MINIGAME_036_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_036* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_036_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kBalloonGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->valvePeriod = (kValveBase - kValvePerLevel * level) / kValveDivisor;
  data->leakRate = kLeakRate;
  data->size = kBalloonStartSize;
  data->pumpStep = kPumpAir / ((level + 1) * 2);
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->balloon, kRestX, kRestY, 0.0, 0.0, 0.0, 0.0, 0.0);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_036_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_036* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_036_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kBalloonGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_036_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_036_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_036_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_036_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_036_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, header->level * kGameTimePerLevel + kGameTimeBase);
}

void MINIGAME_036_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_036_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_036* instance = InstanceOf(player);
  MINIGAME_036_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  MINIGAME_PHYSICS_OBJECT_Process(&data->balloon);
  if (instance->outcome == BALLOON_OUTCOME_PLAYING) {
    ProcessHeld(instance, data, now);
  } else if (instance->outcome == BALLOON_OUTCOME_ESCAPED) {
    ProcessEscaped(data, now);
  }
}

void MINIGAME_036_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_036* instance = InstanceOf(player);
  MINIGAME_036_GAMEDATA* data = DataOf(player);
  if (data == nullptr || instance->outcome != BALLOON_OUTCOME_PLAYING) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  MINIGAME_KEYMANAGER_Update(player->index, kTapKey);
  const VemoRect places[] = {kBalloonPump, kBalloonValve};
  const int place = MINIGAME_COMMON_TouchButton(player, kPlaceCount, places);
  const double now = PlayTime();
  if (place == BALLOON_PLACE_VALVE) {
    data->valveStart = now;
    data->valve = BALLOON_VALVE_GOOD;
  } else if (place == BALLOON_PLACE_PUMP) {
    Pump(player, instance, data, now);
  }
}

void MINIGAME_036_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, BALLOON_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_036* instance = InstanceOf(player);
  const MINIGAME_036_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  const int blink = static_cast<int>(now / kBlinkSeconds) % 2;
  if (instance->pumpPressed) MINIGAME_COMMON_DrawImage(player, BALLOON_IMAGE_PUMP_PRESSED, kPressedPumpX, kPressedPumpY);
  const double x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->balloon);
  const double y = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->balloon);
  if (instance->outcome == BALLOON_OUTCOME_BURST) {
    MINIGAME_COMMON_DrawImage(player, BALLOON_IMAGE_BURST, kBurstX, kBurstY);
  } else {
    const double side = data->size * kBalloonPictureSize / kPercent;
    const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, x - side / 2.0, y - side);
    const float zoom = static_cast<float>(data->size / kPercent);
    VemoGraphic_DrawImageIDZoom(BALLOON_IMAGE_BALLOON, at.x, at.y, zoom, zoom);
  }
  MINIGAME_COMMON_DrawImage(player, ValveImage(data, blink), kValveX, kValveY);
  if (instance->outcome == BALLOON_OUTCOME_ESCAPED && now - instance->pressTime < kWhooshSeconds) {
    MINIGAME_COMMON_DrawImage(player, BALLOON_IMAGE_WHOOSH, x + kWhooshOffsetX, y + kWhooshOffsetY);
  }
}
