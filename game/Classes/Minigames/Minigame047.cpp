// Flag. The cheerleader stands above three buttons (left hand, both hands, right hand). Ten
// signals are drawn with the round, the first 0.5 to 1 s in, each following one the answer
// window plus 0.7 s after the one before; within the 5 s at most four of them come. A signal
// must be answered with its button within the window, measured from the moment it was due.
// The round starts won and is lost by the first wrong button or missed window.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame047.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_047* minigame_047_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// The first signal comes 5 to 10 tenths of a second in; each following one the window, a
// 0.5 s rest and the 0.2 s of the answer's cheer after the one before.
constexpr int kFirstSignalMinTenths = 5;
constexpr int kFirstSignalMaxTenths = 10;
constexpr double kTenth = 10.0;
constexpr double kSignalRest = 0.5;
constexpr double kCheerSeconds = 0.2;  // a right answer shows her cheering this long
constexpr int kAnswerKey = 0;

// The answer window per level: 0.95 - 0.1 x level seconds.
constexpr MINIGAME_047_LEVEL kLevels[] = {
    {0.95 - 0.1 * 1},  // level 1: 0.85 s
    {0.95 - 0.1 * 2},  // level 2
    {0.95 - 0.1 * 3},  // level 3
    {0.95 - 0.1 * 4},  // level 4
    {0.95 - 0.1 * 5},  // level 5: 0.45 s
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// What each button answers, left to right.
constexpr int kButtonHands[kFlagButtonCount] = {FLAG_HANDS_LEFT, FLAG_HANDS_BOTH, FLAG_HANDS_RIGHT};

// Every picture of her is drawn at the same place.
constexpr double kGirlX = 51.0;
constexpr double kGirlY = 7.0;

enum FlagImage {
  FLAG_IMAGE_BG = 408,
  FLAG_IMAGE_FAIL_LATE = 409,
  FLAG_IMAGE_FAIL = 410,
  FLAG_IMAGE_HANDS_BASE = 411,  // 411 + hands: 412 left, 413 right, 414 both
  FLAG_IMAGE_READY = 415,       // her waiting pose, blinking between signals
  FLAG_IMAGE_SUCCESS = 416,
};

enum FlagSound {
  FLAG_SOUND_SIGNAL = 124,
  FLAG_SOUND_RIGHT = 125,
  FLAG_SOUND_WRONG = 126,
};

MINIGAME_047* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_047_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_047_pointer, player);
}

MINIGAME_047_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_047_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

}  // namespace

const MINIGAME_047_LEVEL& MINIGAME_047_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

int MINIGAME_047_ButtonHands(int button) {
  return button >= 0 && button < kFlagButtonCount ? kButtonHands[button] : 0;
}

MINIGAME_047* MINIGAME_047_Get(int index) { return minigame_047_pointer[index]; }

int MINIGAME_047_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_047_pointer, player);
  return 0;
}

int MINIGAME_047_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_047_pointer, player);
  return 0;
}

// The first signal's time, then each signal's hands. The round starts won.
int MINIGAME_047_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_047* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_047_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kFlagGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  data->window = MINIGAME_047_LEVEL_Get(level).window;
  double time = VemoRandom_GetRandom(kFirstSignalMinTenths, kFirstSignalMaxTenths) / kTenth;
  for (MINIGAME_047_SIGNAL& signal : data->signals) {
    signal.hands = VemoRandom_GetRandom(FLAG_HANDS_LEFT, FLAG_HANDS_BOTH);
    signal.time = time;
    time += data->window + kSignalRest + kCheerSeconds;
  }
  data->state = FLAG_STATE_WAITING;
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_047_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_047* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_047_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kFlagGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_047_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_047_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_047_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_047_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_047_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_047_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_047_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_047_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  const double now = PlayTime();
  switch (data->state) {
    case FLAG_STATE_WAITING:
      // A late frame shows the signal late but does not lengthen its window: the window runs
      // from the signal's due time.
      if (data->next >= 0 && data->next < kFlagSignals && now >= data->signals[data->next].time) {
        data->current = data->next;
        ++data->next;
        data->state = FLAG_STATE_SIGNAL;
        data->stateTime = data->signals[data->current].time;
        MINIGAME_BASE_SOUND_Play(FLAG_SOUND_SIGNAL);
      }
      break;
    case FLAG_STATE_SIGNAL:
      if (now - data->stateTime >= data->window) {
        MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
        data->state = FLAG_STATE_TOO_LATE;
      }
      break;
    case FLAG_STATE_ANSWERED:
      if (now - data->stateTime >= kCheerSeconds) data->state = FLAG_STATE_WAITING;
      break;
    default:
      break;  // lost: she stays as she is
  }
}

void MINIGAME_047_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_047_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->state != FLAG_STATE_SIGNAL) return;  // taps between signals count for nothing
  const int button = MINIGAME_COMMON_TouchButton(player, kFlagButtonCount, kMinigameAnswerButtons3);
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kAnswerKey);
  data->stateTime = PlayTime();
  if (MINIGAME_047_ButtonHands(button) == data->signals[data->current].hands) {
    data->state = FLAG_STATE_ANSWERED;
    MINIGAME_BASE_SOUND_Play(FLAG_SOUND_RIGHT);
  } else {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
    data->state = FLAG_STATE_WRONG;
    MINIGAME_BASE_SOUND_Play(FLAG_SOUND_WRONG);
  }
}

void MINIGAME_047_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, FLAG_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_047_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  int image = 0;
  switch (data->state) {
    case FLAG_STATE_WAITING: {
      // Her waiting pose blinks level + 1 times a second.
      const int beat = static_cast<int>(PlayTime() * (data->level + 1));
      if (beat % 2 != 0) image = FLAG_IMAGE_READY;
      break;
    }
    case FLAG_STATE_SIGNAL: image = FLAG_IMAGE_HANDS_BASE + data->signals[data->current].hands; break;
    case FLAG_STATE_ANSWERED: image = FLAG_IMAGE_SUCCESS; break;
    case FLAG_STATE_TOO_LATE: image = FLAG_IMAGE_FAIL_LATE; break;
    case FLAG_STATE_WRONG: image = FLAG_IMAGE_FAIL; break;
    default: break;
  }
  if (image != 0) MINIGAME_COMMON_DrawImage(player, image, kGirlX, kGirlY);
}
