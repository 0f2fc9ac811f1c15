// Bank. Ten visits come one after another, each to a random door at a random later time; a
// visitor stays a few frames of 0.5 to 0.3 s (by the level). A robber fires when his third frame
// begins, a disguised robber, who looks like a customer for two frames, when his fifth begins;
// a robber who fires loses the round. A tap shoots into a door: a robber (or a disguised robber
// who has shown himself) falls, a customer (or a disguised robber still in disguise) shot loses
// the round. Once the round is lost everything stands still. The round starts won and lasts 5 s.
//
// Every time here is a play time (seconds since PLAY began); the doors are laid out in board
// points and drawn through the board's offset.
#include "Minigames/Minigame025.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_025* minigame_025_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// A frame lasts 0.55 - 0.05 x level seconds.
constexpr MINIGAME_025_LEVEL kLevels[] = {
    {0.50},  // level 1
    {0.45},  // level 2
    {0.40},  // level 3
    {0.35},  // level 4
    {0.30},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Frames at the door by kind: robber, customer, disguised robber, nobody.
constexpr int kStayFrames[kBankKinds] = {3, 2, 5, 2};
constexpr int kDisguiseFrames = 2;  // a disguised robber's frames as a customer

// Arrivals, in tenths of a second: the first within the first second; each later one a gap of
// 3 h to 10 h after the one before, h = (attempts / 10 + 2) frames, so that the gaps widen
// after every ten draws the doors turned down.
constexpr int kFirstArrivalTenthsMax = 10;
constexpr double kTenth = 10.0;
constexpr int kAttemptsPerWidening = 10;
constexpr int kGapFramesBase = 2;
constexpr double kGapLowFactor = 3.0;
constexpr double kGapHighFactor = 10.0;

// Drawing: a visitor stands 19 points below the top of his open door; a robber who fired
// covers the board in red.
constexpr double kDoorY = 90.0;
constexpr double kVisitorY = 109.0;
constexpr float kFlashRed = 1.0f;
constexpr float kFlashAlpha = 0.5f;

constexpr int kShotKey = 0;

enum BankImage {
  BANK_IMAGE_BG = 265,
  BANK_IMAGE_DOOR_OPEN = 266,  // a disguised robber's frame f >= 2 is image 266 + f
  BANK_IMAGE_CUSTOMER_SHOT = 267,
  BANK_IMAGE_ROBBER = 268,  // frame f is 268 + f: 268, 269, 270
  BANK_IMAGE_ROBBER_FIRING = 270,
  BANK_IMAGE_ROBBER_SHOT = 271,
  BANK_IMAGE_CUSTOMER = 272,
};

enum BankSound {
  BANK_SOUND_GUN = 70,
  BANK_SOUND_WRONG = 71,
  BANK_SOUND_FIRED = 72,
};

MINIGAME_025* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_025_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_025_pointer, player);
}

MINIGAME_025_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_025_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// Whether an earlier visitor at the door is still there, or only just gone, when a new one would
// arrive: each stays his own frames, and one more frame passes before the door opens again. (A
// gap measured by the newcomer's stay would let a customer open the door a frame after a
// disguised robber came, and stand in front of him while he fires unseen.)
bool DoorBusy(const MINIGAME_025_GAMEDATA* data, int placed, int door, double arrival, double frame) {
  for (int i = 0; i < placed; ++i) {
    const MINIGAME_025_VISITOR& earlier = data->visitors[i];
    if (earlier.door != door) continue;
    if (earlier.time + frame * MINIGAME_025_StayFrames(earlier.kind) + frame >= arrival) return true;
  }
  return false;
}

void DrawVisitor(const MINIGAME_PLAYERINFO* player, const MINIGAME_025_VISITOR& visitor) {
  const double x = kBankDoorRects[visitor.door].x;
  int image = 0;
  if (visitor.state == BANK_FIRED) {
    image = BANK_IMAGE_ROBBER_FIRING;
  } else if (visitor.state == BANK_SHOT) {
    image = MINIGAME_025_MayBeShot(visitor.kind, visitor.frame) ? BANK_IMAGE_ROBBER_SHOT : BANK_IMAGE_CUSTOMER_SHOT;
  } else if (visitor.kind == BANK_ROBBER) {
    image = BANK_IMAGE_ROBBER + visitor.frame;
  } else if (visitor.kind == BANK_DISGUISED && visitor.frame >= kDisguiseFrames) {
    image = BANK_IMAGE_DOOR_OPEN + visitor.frame;
  } else {
    image = BANK_IMAGE_CUSTOMER;
  }
  MINIGAME_COMMON_DrawImage(player, BANK_IMAGE_DOOR_OPEN, x, kDoorY);
  MINIGAME_COMMON_DrawImage(player, image, x, kVisitorY);
}

}  // namespace

const MINIGAME_025_LEVEL& MINIGAME_025_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

int MINIGAME_025_StayFrames(int kind) { return kind >= 0 && kind < kBankKinds ? kStayFrames[kind] : 0; }

int MINIGAME_025_FiringFrame(int kind) {
  return kind == BANK_ROBBER || kind == BANK_DISGUISED ? MINIGAME_025_StayFrames(kind) - 1 : -1;
}

bool MINIGAME_025_MayBeShot(int kind, int frame) {
  if (kind == BANK_ROBBER) return frame < MINIGAME_025_FiringFrame(kind);
  if (kind == BANK_DISGUISED) return frame >= kDisguiseFrames && frame < MINIGAME_025_FiringFrame(kind);
  return false;
}

MINIGAME_025* MINIGAME_025_Get(int index) { return minigame_025_pointer[index]; }

int MINIGAME_025_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_025_pointer, player);
  return 0;
}

int MINIGAME_025_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_025_pointer, player);
  return 0;
}

// Each visit draws a door, a kind and an arrival until the door is free for it. The round starts
// won.
int MINIGAME_025_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_025* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_025_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kBankGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const double frame = MINIGAME_025_LEVEL_Get(level).frameSeconds;
  data->frameSeconds = frame;
  for (int i = 0; i < kBankVisitors; ++i) {
    MINIGAME_025_VISITOR& visitor = data->visitors[i];
    int attempts = 0;
    do {
      ++attempts;
      visitor.door = VemoRandom_GetRandom(0, kBankDoors - 1);
      visitor.kind = VemoRandom_GetRandom(0, kBankKinds - 1);
      if (i == 0) {
        visitor.time = VemoRandom_GetRandom(0, kFirstArrivalTenthsMax) / kTenth;
      } else {
        const double h = (attempts / kAttemptsPerWidening + kGapFramesBase) * frame;
        visitor.time = data->visitors[i - 1].time +
                       VemoRandom_GetRandom(static_cast<int>(kGapLowFactor * h), static_cast<int>(kGapHighFactor * h)) / kTenth;
      }
    } while (DoorBusy(data, i, visitor.door, visitor.time, frame));
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_025_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_025_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_025* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_025_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kBankGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_025_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_025_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_025_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_025_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_025_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_025_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_025_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Visitors arrive, count their frames and leave; a robber whose firing frame begins fires.
void MINIGAME_025_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_025_GAMEDATA* data = DataOf(player);
  if (data == nullptr || data->finished != BANK_PLAYING) return;
  const double now = PlayTime();
  const double frame = data->frameSeconds;
  for (MINIGAME_025_VISITOR& visitor : data->visitors) {
    if (visitor.state == BANK_SHOT) {
      if (now - visitor.time >= frame) visitor.state = BANK_GONE;
      continue;
    }
    if (visitor.state == BANK_NOT_YET && now >= visitor.time) visitor.state = BANK_AT_DOOR;
    if (visitor.state != BANK_AT_DOOR) continue;
    visitor.frame = frame > 0.0 ? static_cast<int>((now - visitor.time) / frame) : 0;
    if (visitor.frame >= MINIGAME_025_StayFrames(visitor.kind)) {
      visitor.state = BANK_GONE;
    } else if (MINIGAME_025_FiringFrame(visitor.kind) >= 0 && visitor.frame >= MINIGAME_025_FiringFrame(visitor.kind)) {
      data->finished = BANK_ROBBER_FIRED;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
      visitor.state = BANK_FIRED;
      MINIGAME_BASE_SOUND_Play(BANK_SOUND_FIRED);
    }
  }
}

// A shot into a door hits the first visitor standing there.
void MINIGAME_025_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_025_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (data->finished != BANK_PLAYING) return;
  const int door = MINIGAME_COMMON_TouchButton(player, kBankDoors, kBankDoorRects);
  if (door < 0) return;
  for (MINIGAME_025_VISITOR& visitor : data->visitors) {
    if (visitor.state != BANK_AT_DOOR || visitor.door != door) continue;
    MINIGAME_KEYMANAGER_Update(player->index, kShotKey);
    if (visitor.kind == BANK_NOBODY) return;
    if (MINIGAME_025_MayBeShot(visitor.kind, visitor.frame)) {
      visitor.state = BANK_SHOT;
      visitor.time = PlayTime();
      MINIGAME_BASE_SOUND_Play(BANK_SOUND_GUN);
    } else {
      visitor.state = BANK_SHOT;
      data->finished = BANK_CUSTOMER_SHOT;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
      MINIGAME_BASE_SOUND_Play(BANK_SOUND_WRONG);
    }
    return;
  }
}

void MINIGAME_025_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, BANK_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_025_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  for (const MINIGAME_025_VISITOR& visitor : data->visitors) {
    if (visitor.kind == BANK_NOBODY || visitor.door < 0 || visitor.door >= kBankDoors) continue;
    if (visitor.state == BANK_AT_DOOR || visitor.state == BANK_FIRED || visitor.state == BANK_SHOT) {
      DrawVisitor(player, visitor);
    }
  }
  if (data->finished == BANK_ROBBER_FIRED) {
    const MinigameScreenPoint corner = MINIGAME_COMMON_BoardToScreen(player, 0.0, 0.0);
    VemoGraphic_SetColor(kFlashRed, 0.0f, 0.0f, kFlashAlpha);
    VemoGraphic_FillRect(corner.x, corner.y, static_cast<float>(kMinigameBoardWidth),
                         static_cast<float>(kMinigameBoardHeight));
  }
}
