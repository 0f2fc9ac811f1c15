// Mole. The top of the board is a 3 x 3 field of holes. Level + 1 pop-ups come up one after
// another, half a second to a second apart, never twice running from the same hole, each up for
// eight frame durations; from level 3 some are a girl instead of a mole. A tap on a hole hits
// what is up in it. The round starts won; a mole that goes down unhit, or a hit on the girl,
// loses it, and the board then freezes.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame019.h"

#include <algorithm>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_019* minigame_019_pointer[kMinigamePlayers] = {nullptr, nullptr};

// One row per level: level + 1 pop-ups; frames of 0.1 - 0.005 x level s; int(level / 2) + 3 s.
constexpr MINIGAME_019_LEVEL kLevels[] = {
    {2, 0.095, 3.0},  // level 1
    {3, 0.090, 4.0},  // level 2
    {4, 0.085, 4.0},  // level 3
    {5, 0.080, 5.0},  // level 4
    {6, 0.075, 5.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// Girls from level 3: up to level - 1 of them, each later pop-up likelier (20 % per place) to be
// one; the first pop-up is always a mole.
constexpr int kGirlsFromLevel = 3;
constexpr int kGirlChancePerPlace = 20;
// The first pop-up within 0.5 s, each next one 0.5 to 1.0 s after the one before.
constexpr int kFirstTenthsHigh = 5;
constexpr int kGapTenthsLow = 5;
constexpr int kGapTenthsHigh = 10;
constexpr double kTenths = 10.0;
// A hit mole shows its hit picture for 0.3 s.
constexpr double kHitSeconds = 0.3;

// Drawing: the sheets hold 80 x 80 cells; up, a pop-up rises through cells 0 to 3 and sinks back
// over frames 0 to 6; cell 4 is the hit; an escaped mole's mark blinks every 0.25 s.
constexpr int kUpCells[] = {0, 1, 2, 3, 2, 1, 0};
constexpr int kUpCellCount = sizeof kUpCells / sizeof kUpCells[0];
constexpr int kHitCell = 4;
constexpr double kBlinksPerSecond = 4.0;
constexpr int kBlinkCells = 2;

constexpr int kHitKey = 0;

enum MoleImage {
  MOLE_IMAGE_BG = 237,  // with the nine holes
  MOLE_IMAGE_MOLE = 238,
  MOLE_IMAGE_GIRL = 239,
  MOLE_IMAGE_ESCAPED = 240,
};

enum MoleSound {
  MOLE_SOUND_HIT = 54,
  MOLE_SOUND_GIRL_HIT = 55,
  MOLE_SOUND_ESCAPED = 56,
};

MINIGAME_019* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_019_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_019_pointer, player);
}

MINIGAME_019_GAMEDATA* DataOf(const MINIGAME_PLAYERINFO* player) {
  return static_cast<MINIGAME_019_GAMEDATA*>(MINIGAME_COMMON_GetGameData(HeaderOf(player)));
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

int PopupCount(const MINIGAME_019_GAMEDATA* data) { return std::clamp(data->count, 0, kMoleMostPopups); }

// A pop-up up for longer than its eight frames goes down; a mole going down has escaped.
void ProcessUp(MINIGAME_PLAYERINFO* player, MINIGAME_019_GAMEDATA* data, MINIGAME_019_POPUP* popup) {
  const double elapsed = MINIGAME_TIMEMANAGER_GetInterval(popup->time);
  popup->frame = static_cast<int>(elapsed / popup->frameDuration);
  if (elapsed <= kMoleUpFrames * popup->frameDuration) return;
  popup->state = MOLE_POPUP_DOWN;
  if (popup->kind != MOLE_KIND_MOLE) return;
  data->finished = MOLE_ESCAPED;
  popup->time = PlayTime();
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
  MINIGAME_BASE_SOUND_Play(MOLE_SOUND_ESCAPED);
}

void DrawPopup(const MINIGAME_PLAYERINFO* player, const MINIGAME_019_POPUP& popup) {
  const int image = popup.kind == MOLE_KIND_GIRL ? MOLE_IMAGE_GIRL : MOLE_IMAGE_MOLE;
  int cell = kMoleNoCell;
  if (popup.state == MOLE_POPUP_UP) {
    cell = MINIGAME_019_UpCell(popup.frame);
  } else if (popup.state == MOLE_POPUP_HIT) {
    cell = kHitCell;
  }
  const double x = kMoleCell * (popup.hole % kMoleColumns);
  const double y = kMoleCell * (popup.hole / kMoleColumns);
  if (popup.state == MOLE_POPUP_DOWN && popup.kind == MOLE_KIND_MOLE) {
    const int blink = static_cast<int>(MINIGAME_TIMEMANAGER_GetInterval(popup.time) * kBlinksPerSecond) % kBlinkCells;
    MINIGAME_COMMON_DrawStripFrame(player, MOLE_IMAGE_ESCAPED, x, y, blink, kMoleCell, kMoleCell);
  } else if (cell != kMoleNoCell) {
    MINIGAME_COMMON_DrawStripFrame(player, image, x, y, cell, kMoleCell, kMoleCell);
  }
}

}  // namespace

const MINIGAME_019_LEVEL& MINIGAME_019_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

// The frame number reaches 8 in the frame whose time is exactly eight frame durations after
// the pop-up came up, before it counts as gone down; that frame, like 7, shows nothing.
int MINIGAME_019_UpCell(int frame) {
  return frame >= 0 && frame < kUpCellCount ? kUpCells[frame] : kMoleNoCell;
}

MINIGAME_019* MINIGAME_019_Get(int index) { return minigame_019_pointer[index]; }

int MINIGAME_019_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_019_pointer, player);
  return 0;
}

int MINIGAME_019_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_019_pointer, player);
  return 0;
}

// The number of girls allowed, then each pop-up's hole, kind and time in turn. The round starts
// won.
int MINIGAME_019_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_019* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_019_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kMoleGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_019_LEVEL& plan = MINIGAME_019_LEVEL_Get(level);
  int girls = level >= kGirlsFromLevel ? VemoRandom_GetRandom(1, level - 1) : 0;
  data->count = plan.popups;
  for (int i = 0; i < data->count; ++i) {
    MINIGAME_019_POPUP& popup = data->popups[i];
    do {
      popup.hole = VemoRandom_GetRandom(0, kMoleHoles - 1);
    } while (i > 0 && popup.hole == data->popups[i - 1].hole);
    popup.kind = MOLE_KIND_MOLE;
    if (girls > 0 && VemoRandom_GetRandom(0, 100) < kGirlChancePerPlace * i) {
      popup.kind = MOLE_KIND_GIRL;
      --girls;
    }
    if (i == 0) {
      popup.time = VemoRandom_GetRandom(0, kFirstTenthsHigh) / kTenths;
    } else {
      popup.time = data->popups[i - 1].time + VemoRandom_GetRandom(kGapTenthsLow, kGapTenthsHigh) / kTenths;
    }
    popup.frameDuration = plan.frameDuration;
  }
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  MINIGAME_019_InitTimevalue(player, nullptr);
  return 0;
}

int MINIGAME_019_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_019* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_019_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kMoleGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  MINIGAME_019_InitTimevalue(player, nullptr);
  return 0;
}

void* MINIGAME_019_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_019_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_019_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_019_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_019_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_019_LEVEL_Get(header->level).gameTime);
}

void MINIGAME_019_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

// Each pop-up in turn: a hit mole clears after its moment, a waiting one comes up at its time
// and is up from that same frame.
void MINIGAME_019_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_019_GAMEDATA* data = DataOf(player);
  if (data == nullptr || data->finished != MOLE_PLAYING) return;
  const double now = PlayTime();
  for (int i = 0; i < PopupCount(data); ++i) {
    MINIGAME_019_POPUP& popup = data->popups[i];
    if (popup.state == MOLE_POPUP_HIT) {
      if (popup.kind == MOLE_KIND_MOLE && now - popup.time >= kHitSeconds) popup.state = MOLE_POPUP_CLEARED;
      continue;
    }
    if (popup.state == MOLE_POPUP_WAITING && now >= popup.time) popup.state = MOLE_POPUP_UP;
    if (popup.state == MOLE_POPUP_UP) ProcessUp(player, data, &popup);
  }
}

// A tap hits the first pop-up up in the tapped hole.
void MINIGAME_019_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_019_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  int point[2];
  MINIGAME_COMMON_TouchBoardPoint(player, point);
  const int column = point[0] / kMoleCell;
  const int row = point[1] / kMoleCell;
  if (point[0] < 0 || point[1] < 0 || column >= kMoleColumns || row >= kMoleRows) return;  // the strip below
  if (data->finished != MOLE_PLAYING) return;
  const int hole = column + kMoleColumns * row;
  for (int i = 0; i < PopupCount(data); ++i) {
    MINIGAME_019_POPUP& popup = data->popups[i];
    if (popup.state != MOLE_POPUP_UP || popup.hole != hole) continue;
    MINIGAME_KEYMANAGER_Update(player->index, kHitKey);
    popup.state = MOLE_POPUP_HIT;
    popup.time = PlayTime();
    if (popup.kind == MOLE_KIND_MOLE) {
      MINIGAME_BASE_SOUND_Play(MOLE_SOUND_HIT);
    } else {
      data->finished = MOLE_GIRL_HIT;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
      MINIGAME_BASE_SOUND_Play(MOLE_SOUND_GIRL_HIT);
    }
    return;
  }
}

void MINIGAME_019_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, MOLE_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_019_GAMEDATA* data = DataOf(player);
  if (data == nullptr) return;
  for (int i = 0; i < PopupCount(data); ++i) {
    const MINIGAME_019_POPUP& popup = data->popups[i];
    if (popup.hole >= 0 && popup.hole < kMoleHoles) DrawPopup(player, popup);
  }
}
