// Census. Two to fourteen little people walk back and forth in four lanes, turning at the
// board's sides; three buttons below offer three different numbers within 2 of the count. The
// first button tapped is the player's one answer: the count wins, any other number loses. The
// time to count grows from 3 s on level 1 to 5 s on level 5.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset. The walkers' pictures face right: those walking
// left are drawn mirrored.
#include "Minigames/Minigame044.h"

#include <algorithm>
#include <cmath>

#include "Minigame/MinigamePhysics.h"
#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"
#include "Vemo/VemoString.h"

namespace {

MINIGAME_044* minigame_044_pointer[kMinigamePlayers] = {nullptr, nullptr};

// People trunc(2.5 x level) to trunc(2.5 x level + 2); time 5.0 - (5 - level) x 0.5 s.
constexpr MINIGAME_044_LEVEL kLevels[] = {
    {2, 4, 3.0},    // level 1
    {5, 7, 3.5},    // level 2
    {7, 9, 4.0},    // level 3
    {10, 12, 4.5},  // level 4
    {12, 14, 5.0},  // level 5
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

constexpr int kSlowest = 40;  // points per second
constexpr int kFastest = 100;
constexpr int kLeftwardChance = 49;  // a dice at or below this: the person walks left
constexpr int kOfferSpread = 2;      // wrong offers lie within 2 of the count

// Drawing.
constexpr double kFirstLaneY = 86.0;
constexpr double kLaneHeight = 22.0;
constexpr int kWalkerWidth = 12;
constexpr int kWalkerHeight = 18;
constexpr int kWalkFrames = 4;
constexpr double kWalkFrameSeconds = 0.2;
constexpr int kDigitWidth = 25;
constexpr int kDigitHeight = 32;
constexpr int kOfferDigits = 2;
constexpr double kOfferX = 11.0;  // the number, from the button's corner
constexpr double kOfferY = 9.0;
constexpr double kMarkX = 2.0;  // the answer's mark, from the button's corner
constexpr double kMarkY = -6.0;
constexpr int kMirrorLeftRight = 0;
constexpr int kAnswerKey = 0;

enum CensusImage {
  CENSUS_IMAGE_BG = 390,
  CENSUS_IMAGE_WRONG = 391,
  CENSUS_IMAGE_WALKER_BASE = 392,  // 392 + look: four 12 x 18 walking frames
  CENSUS_IMAGE_DIGITS = 397,       // 0 to 9, 25 x 32 each
  CENSUS_IMAGE_RIGHT = 398,
};

enum CensusSound {
  CENSUS_SOUND_RIGHT = 117,
  CENSUS_SOUND_WRONG = 118,
};

MINIGAME_044* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_044_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_044_pointer, player);
}

MINIGAME_044_GAMEDATA* DataOf(const MINIGAME_044* instance) {
  return instance != nullptr ? static_cast<MINIGAME_044_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// Whether someone already in the lane stands less than 15 points from x.
bool Crowded(const MINIGAME_044_LANE& lane, double x) {
  for (int k = 0; k < lane.count; ++k) {
    if (std::abs(lane.people[k].startX - x) < kCensusNearest) return true;
  }
  return false;
}

void AddPerson(MINIGAME_044_GAMEDATA* data) {
  int laneIndex = 0;
  do {
    laneIndex = VemoRandom_GetRandom(0, kCensusLanes - 1);
  } while (data->lanes[laneIndex].count >= kCensusLanePlaces);
  MINIGAME_044_LANE& lane = data->lanes[laneIndex];
  MINIGAME_044_PERSON& person = lane.people[lane.count];
  do {
    person.startX = VemoRandom_GetRandom(static_cast<int>(kCensusLeftmost), static_cast<int>(kCensusRightmost));
    person.look = VemoRandom_GetRandom(0, kCensusLooks - 1);
  } while (Crowded(lane, person.startX));
  person.x = person.startX;
  person.speed = VemoRandom_GetRandom(kSlowest, kFastest);
  if (VemoRandom_GetDice100() <= kLeftwardChance) person.speed = -person.speed;
  person.startTime = 0.0;
  ++lane.count;
}

// A person meeting a side turns there and walks back from it.
void Walk(MINIGAME_044_PERSON* person, double now) {
  person->x = person->startX + person->speed * (now - person->startTime);
  const double edge = person->x <= kCensusLeftmost ? kCensusLeftmost : kCensusRightmost;
  if (person->x > kCensusLeftmost && person->x < kCensusRightmost) return;
  person->startX = person->x = edge;
  person->startTime = now;
  person->speed = -person->speed;
}

}  // namespace

const MINIGAME_044_LEVEL& MINIGAME_044_LEVEL_Get(int level) {
  return kLevels[std::clamp(level, 1, kLevelCount) - 1];
}

void MINIGAME_044_DrawNumber(int x, int y, int number, int width) {
  if (number < 0) return;  // no count to show
  VemoString_DrawNumberFree(CENSUS_IMAGE_DIGITS, static_cast<int>(kDigitWidth), static_cast<int>(kDigitHeight), x, y,
                            number, width);
}

MINIGAME_044* MINIGAME_044_Get(int index) { return minigame_044_pointer[index]; }

int MINIGAME_044_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_044_pointer, player);
  return 0;
}

int MINIGAME_044_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_044_pointer, player);
  return 0;
}

// The count and the right button, then each person (lane, place and look, speed and way),
// then the wrong offers. Success stays as the round start set it: only the right answer wins.
int MINIGAME_044_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_044* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_044_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kCensusGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  const MINIGAME_044_LEVEL& plan = MINIGAME_044_LEVEL_Get(level);
  data->people = VemoRandom_GetRandom(plan.fewest, plan.most);
  data->rightButton = VemoRandom_GetRandom(0, kCensusButtons - 1);
  for (int i = 0; i < data->people; ++i) AddPerson(data);
  for (int button = 0; button < kCensusButtons; ++button) {
    if (button == data->rightButton) {
      data->offers[button] = data->people;
      continue;
    }
    bool taken = false;
    do {
      data->offers[button] = data->people + VemoRandom_GetRandom(-kOfferSpread, kOfferSpread);
      taken = data->offers[button] == data->people;
      for (int lower = 0; lower < button; ++lower) taken |= data->offers[lower] == data->offers[button];
    } while (taken);
  }
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_044_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_044* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_044_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kCensusGameDataBytes));
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_044_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_044_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_044_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_044_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_044_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_INSTANCE_HEADER* header = HeaderOf(player);
  if (header == nullptr) return nullptr;
  return MINIGAME_COMMON_SetGameTime(header, MINIGAME_044_LEVEL_Get(header->level).seconds);
}

void MINIGAME_044_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_044_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_044_GAMEDATA* data = DataOf(InstanceOf(player));
  if (data == nullptr) return;
  const double now = PlayTime();
  for (MINIGAME_044_LANE& lane : data->lanes) {
    const int count = std::clamp(lane.count, 0, kCensusLanePlaces);
    for (int k = 0; k < count; ++k) Walk(&lane.people[k], now);
  }
}

void MINIGAME_044_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_044* instance = InstanceOf(player);
  MINIGAME_044_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (instance->answer != CENSUS_ANSWER_NONE) return;  // one choice only
  const int button = MINIGAME_COMMON_TouchButton(player, kCensusButtons, kCensusButtonRects);
  if (button < 0) return;
  MINIGAME_KEYMANAGER_Update(player->index, kAnswerKey);
  instance->chosen = button;
  if (button == data->rightButton) {
    MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
    instance->answer = CENSUS_ANSWER_RIGHT;
    MINIGAME_BASE_SOUND_Play(CENSUS_SOUND_RIGHT);
  } else {
    instance->answer = CENSUS_ANSWER_WRONG;
    MINIGAME_BASE_SOUND_Play(CENSUS_SOUND_WRONG);
  }
}

void MINIGAME_044_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImage(player, CENSUS_IMAGE_BG, 0.0, 0.0);
  const MINIGAME_044* instance = InstanceOf(player);
  const MINIGAME_044_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  const int step = static_cast<int>(PlayTime() / kWalkFrameSeconds);
  for (int laneIndex = 0; laneIndex < kCensusLanes; ++laneIndex) {
    const MINIGAME_044_LANE& lane = data->lanes[laneIndex];
    const double y = kFirstLaneY + kLaneHeight * laneIndex;
    const int count = std::clamp(lane.count, 0, kCensusLanePlaces);
    for (int k = 0; k < count; ++k) {
      const MINIGAME_044_PERSON& person = lane.people[k];
      const int image = CENSUS_IMAGE_WALKER_BASE + std::clamp(person.look, 0, kCensusLooks - 1);
      const float sx = static_cast<float>((step + k) % kWalkFrames * kWalkerWidth);
      const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, person.x, y);
      if (person.speed > 0.0) {
        VemoGraphic_DrawImageIDClip(image, at.x, at.y, sx, 0.0f, kWalkerWidth, kWalkerHeight);
      } else {
        VemoGraphic_DrawImageIDClipReversion(image, at.x, at.y, sx, 0.0f, kWalkerWidth, kWalkerHeight, kMirrorLeftRight);
      }
    }
  }
  for (int button = 0; button < kCensusButtons; ++button) {
    const VemoRect& rect = kCensusButtonRects[button];
    const MinigameScreenPoint at = MINIGAME_COMMON_BoardToScreen(player, rect.x + kOfferX, rect.y + kOfferY);
    MINIGAME_044_DrawNumber(static_cast<int>(at.x), static_cast<int>(at.y), data->offers[button], kOfferDigits);
    if (instance->answer != CENSUS_ANSWER_NONE && instance->chosen == button) {
      MINIGAME_COMMON_DrawImage(player, instance->answer == CENSUS_ANSWER_RIGHT ? CENSUS_IMAGE_RIGHT : CENSUS_IMAGE_WRONG,
                                rect.x + kMarkX, rect.y + kMarkY);
    }
  }
}
