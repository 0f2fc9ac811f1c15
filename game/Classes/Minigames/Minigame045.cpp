// Space war. The ship sits at the bottom of the sky under one or two rows of saucers that fly
// sideways, bounce off the board's sides and drop up to five beams each at times drawn with the
// round. The panel's three buttons step the ship 28 points left, fire a beam upwards, or step it
// right. The round starts won and is lost the instant a saucer's beam touches the ship; a saucer
// shot down drops nothing more, but shooting is never required. The round always lasts 5 s.
//
// Every time here is a play time (seconds since PLAY began); everything is placed in board
// points and drawn through the board's offset.
#include "Minigames/Minigame045.h"

#include <algorithm>
#include <cstdlib>

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoMath.h"

namespace {

MINIGAME_045* minigame_045_pointer[kMinigamePlayers] = {nullptr, nullptr};

constexpr double kGameTime = 5.0;  // seconds, at every level

// The ship: a 28 x 24 sprite that steps 28 points at 200 points per second, kept between the
// board's edges 8 and 204.
constexpr double kShipStartX = 106.0;
constexpr double kShipY = kSpaceWarShipY;
constexpr int kShipWidth = kSpaceWarShipWidth;
constexpr int kShipHeight = kSpaceWarShipHeight;
constexpr double kShipSpeed = kSpaceWarShipSpeed;
constexpr double kShipStep = kSpaceWarShipStep;
constexpr double kShipLeftmost = kSpaceWarShipLeftmost;
constexpr double kShipRightmost = kSpaceWarShipRightmost;

// The ship's beams: 20 x 20, fired from y 128 at 200 points per second upwards, at most one per
// 0.3 s; a beam above y -20 is gone.
constexpr double kShipBeamOffsetX = 4.0;  // from the ship's left edge: the bolt is centred on it
constexpr double kShipBeamY = 128.0;
constexpr double kShipBeamSpeed = -200.0;
constexpr int kShipBeamSize = 20;
constexpr double kShipBeamGoneY = -20.0;
constexpr double kFireInterval = 0.3;

// Saucers: 50 x 46 sprites in two rows 39 points apart, starting x 0 to 190 and bouncing
// between those; their body, the hit box, is 41 x 22 from x 5.
constexpr int kRows = 2;
constexpr double kRowHeight = 39.0;
constexpr double kFirstRowY = 8.0;
constexpr int kSaucerLeftmost = kSpaceWarSaucerLeftmost;
constexpr int kSaucerRightmost = kSpaceWarSaucerRightmost;
constexpr int kNearestInRow = 49;  // two saucers of a row start further apart than this
constexpr int kSaucerBodyX = 5;
constexpr int kSaucerBodyWidth = 41;
constexpr int kSaucerBodyHeight = 22;
constexpr int kSaucerWidth = 50;
constexpr int kSaucerHeight = 46;
constexpr int kLeftwardChance = 49;  // a dice of 0 to 100 at or below this: the saucer flies left
constexpr double kExplosionSeconds = 0.4;

// Saucer beams: 9 x 16, from the saucer's emitter at (20, 40), 100 points per second downwards;
// gone at y 171, the ship's bottom edge.
constexpr double kEmitterX = kSpaceWarEmitterX;
constexpr double kEmitterY = kSpaceWarEmitterY;
constexpr double kSaucerBeamSpeed = kSpaceWarSaucerBeamSpeed;
constexpr int kSaucerBeamWidth = kSpaceWarSaucerBeamWidth;
constexpr int kSaucerBeamHeight = kSpaceWarSaucerBeamHeight;
constexpr double kSaucerBeamGoneY = kSpaceWarSaucerBeamGoneY;

// Drawing: the board picture is the sky above y 173 and the control panel below it, which is
// drawn last, over anything flying low. Saucers flap every 0.2 s; the hit ship's three frames
// last 0.1 s each and it is gone after 0.6 s.
constexpr float kPanelTop = 173.0f;
constexpr float kPanelHeight = 124.0f;
constexpr double kSaucerFrameSeconds = 0.2;
constexpr double kShipHitFrameSeconds = 0.1;
constexpr int kShipLastHitFrame = 2;
constexpr int kShipHitShownFrames = 5;  // k = 0 to 5 are drawn
constexpr int kSaucerFirstExplodingFrame = 2;

enum SpaceWarButton {
  SPACEWAR_BUTTON_LEFT = 0,
  SPACEWAR_BUTTON_FIRE = 1,
  SPACEWAR_BUTTON_RIGHT = 2,
};
constexpr int kButtonCount = 3;  // the three answer buttons: left, fire, right
constexpr int kPanelKey = 0;

enum SpaceWarImage {
  SPACEWAR_IMAGE_SHIP_BEAM = 399,
  SPACEWAR_IMAGE_BG = 400,
  SPACEWAR_IMAGE_SAUCER = 401,  // strip of 50 x 46: 0 and 1 flying, 2 and 3 exploding
  SPACEWAR_IMAGE_SHIP = 402,    // strip of 28 x 24: 0 intact, 1 and 2 exploding
  SPACEWAR_IMAGE_SAUCER_BEAM = 403,
};

enum SpaceWarSound {
  SPACEWAR_SOUND_SHOT = 119,
  SPACEWAR_SOUND_SAUCER_HIT = 120,
  SPACEWAR_SOUND_SHIP_HIT = 121,
};

MINIGAME_045* InstanceOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_InstanceOf(minigame_045_pointer, player);
}

MINIGAME_INSTANCE_HEADER* HeaderOf(const MINIGAME_PLAYERINFO* player) {
  return MINIGAME_COMMON_HeaderOf(minigame_045_pointer, player);
}

MINIGAME_045_GAMEDATA* DataOf(const MINIGAME_045* instance) {
  return instance != nullptr ? static_cast<MINIGAME_045_GAMEDATA*>(instance->header.gameData) : nullptr;
}

double PlayTime() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

int SaucerCount(int level) { return std::min(level / 2 + 3, kSpaceWarSaucerSlots); }

// Whether a saucer of an earlier slot starts in the row within 49 points of x.
bool CrowdedStart(const MINIGAME_045_GAMEDATA* data, int slot, int row, int x) {
  for (int earlier = 0; earlier < slot; ++earlier) {
    const MINIGAME_045_SAUCER& other = data->saucers[earlier];
    if (other.row == row && std::abs(other.startX - x) <= kNearestInRow) return true;
  }
  return false;
}

bool RoomForStart(const MINIGAME_045_GAMEDATA* data, int slot) {
  for (int row = 0; row < kRows; ++row) {
    for (int x = kSaucerLeftmost; x <= kSaucerRightmost; ++x) {
      if (!CrowdedStart(data, slot, row, x)) return true;
    }
  }
  return false;
}

void GenerateSaucer(MINIGAME_045_GAMEDATA* data, int slot, int level) {
  MINIGAME_045_SAUCER& saucer = data->saucers[slot];
  saucer.state = SPACEWAR_SAUCER_FLYING;
  // Row and start x are drawn again while the row already has a saucer starting that close. On
  // the top levels the earlier saucers can leave no such start in either row, and redrawing
  // would never end: then the first draw is kept and this saucer starts near another.
  const bool room = RoomForStart(data, slot);
  do {
    saucer.row = VemoRandom_GetRandom(0, kRows - 1);
    saucer.startX = VemoRandom_GetRandom(kSaucerLeftmost, kSaucerRightmost);
  } while (room && CrowdedStart(data, slot, saucer.row, saucer.startX));
  double speed = VemoRandom_GetRandom(10 * level + 95, 20 * level + 95);
  if (VemoRandom_GetDice100() <= kLeftwardChance) speed = -speed;
  MINIGAME_PHYSICS_OBJECT_START_Set(&saucer.motion, saucer.startX, saucer.row * kRowHeight + kFirstRowY, speed, 0.0,
                                    0.0, 0.0, 0.0);
  MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(&saucer.motion, 1);  // mirrored at the sides
  // Steps between shots of g to 2.5 g tenths of a second, g = 10 - level.
  const int g = 10 - level;
  double time = 0.0;
  for (double& fireTime : saucer.fireTimes) {
    time += VemoRandom_GetRandom(g, static_cast<int>(g * 2.5)) / 10.0;
    fireTime = time;
  }
}

bool BoxesOverlap(const VemoRect& a, const VemoRect& b) {
  return VemoMath_CheckRectCrash(a.x, a.y, a.width, a.height, b.x, b.y, b.width, b.height);
}

VemoRect BeamBox(const MINIGAME_045_BEAM& beam, int width, int height) {
  VemoRect box;
  VemoRect_Set(&box, static_cast<int>(beam.x), static_cast<int>(beam.y), width, height);
  return box;
}

// A beam flies straight at its speed from where and when it was fired.
void MoveBeam(MINIGAME_045_BEAM* beam, double now) {
  beam->y = beam->firedY + beam->speed * (now - beam->firedTime);
}

void ProcessShipBeams(MINIGAME_045_GAMEDATA* data, double now) {
  for (MINIGAME_045_BEAM& beam : data->shipBeams) {
    if (!beam.active) continue;
    const VemoRect box = BeamBox(beam, kShipBeamSize, kShipBeamSize);
    for (MINIGAME_045_SAUCER& saucer : data->saucers) {
      if (saucer.state != SPACEWAR_SAUCER_FLYING) continue;
      VemoRect body;
      MINIGAME_PHYSICS_OBJECT_SetRect(&body, &saucer.motion, kSaucerBodyX, 0.0, kSaucerBodyWidth, kSaucerBodyHeight);
      if (!BoxesOverlap(box, body)) continue;
      beam.active = 0;
      saucer.state = SPACEWAR_SAUCER_EXPLODING;
      saucer.explosionTime = now;
      MINIGAME_BASE_SOUND_Play(SPACEWAR_SOUND_SAUCER_HIT);
      break;
    }
    if (!beam.active) continue;
    if (beam.y < kShipBeamGoneY) {
      beam.active = 0;
    } else {
      MoveBeam(&beam, now);
    }
  }
}

void ProcessSaucerBeams(MINIGAME_PLAYERINFO* player, MINIGAME_045* instance, MINIGAME_045_GAMEDATA* data,
                        double now) {
  for (MINIGAME_045_BEAM& beam : data->saucerBeams) {
    if (!beam.active) continue;
    VemoRect ship;
    MINIGAME_PHYSICS_OBJECT_SetRect(&ship, &data->ship, 0.0, 0.0, kShipWidth, kShipHeight);
    if (!instance->shipHit && BoxesOverlap(BeamBox(beam, kSaucerBeamWidth, kSaucerBeamHeight), ship)) {
      beam.active = 0;
      instance->shipHit = 1;
      MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 0);
      data->shipHitTime = now;
      MINIGAME_BASE_SOUND_Play(SPACEWAR_SOUND_SHIP_HIT);
    } else if (beam.y >= kSaucerBeamGoneY) {
      beam.active = 0;
    } else {
      MoveBeam(&beam, now);
    }
  }
}

// A step runs until it has covered 28 points or met an edge. The limits are tested only once the
// step has begun to move: a press handled in the frame's touches is processed in the same frame
// with no time passed, and at an edge the ship would then seem to meet that edge and could
// never step away from it.
void ProcessShip(MINIGAME_045* instance, MINIGAME_045_GAMEDATA* data) {
  MINIGAME_PHYSICS_OBJECT* ship = &data->ship;
  if (instance->shipHit || MINIGAME_PHYSICS_OBJECT_GetSpeedX(ship) == 0.0) return;
  MINIGAME_PHYSICS_OBJECT_Process(ship);
  if (MINIGAME_PHYSICS_OBJECT_GetIntervalTime(ship) <= 0.0) return;
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(ship, kShipLeftmost, kShipRightmost)) {
    MINIGAME_PHYSICS_OBJECT_SetSpeedX(ship, 0.0);
    return;
  }
  const double from = MINIGAME_PHYSICS_OBJECT_GetStartX(ship);
  if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(ship, from - kShipStep, from + kShipStep)) {
    MINIGAME_PHYSICS_OBJECT_SetSpeedX(ship, 0.0);
  }
}

void ProcessSaucers(MINIGAME_045* instance, MINIGAME_045_GAMEDATA* data, double now) {
  for (MINIGAME_045_SAUCER& saucer : data->saucers) {
    if (saucer.state == SPACEWAR_SAUCER_FLYING) {
      MINIGAME_PHYSICS_OBJECT_Process(&saucer.motion);
      if (MINIGAME_PHYSICS_OBJECT_ApplyLimitX(&saucer.motion, kSaucerLeftmost, kSaucerRightmost)) {
        MINIGAME_PHYSICS_OBJECT_ReverseSpeed(&saucer.motion);
      }
      // At most one shot per saucer per frame.
      if (saucer.shots < kSpaceWarSaucerShots && now >= saucer.fireTimes[saucer.shots]) {
        ++saucer.shots;
        MINIGAME_045_ALIEN_AddBeam(instance, &saucer);
      }
    } else if (saucer.state == SPACEWAR_SAUCER_EXPLODING && now - saucer.explosionTime >= kExplosionSeconds) {
      saucer.state = SPACEWAR_SAUCER_GONE;
    }
  }
}

void Step(MINIGAME_045_GAMEDATA* data, double speed) {
  MINIGAME_PHYSICS_OBJECT_SetSpeedX(&data->ship, speed);
  MINIGAME_PHYSICS_OBJECT_Restart(&data->ship);  // the 28 points count from where the ship is now
}

void Fire(MINIGAME_045_GAMEDATA* data, double now) {
  if (now - data->lastShotTime < kFireInterval) return;
  data->lastShotTime = now;  // even when every beam is still in flight
  for (MINIGAME_045_BEAM& beam : data->shipBeams) {
    if (beam.active) continue;
    beam.active = 1;
    beam.x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->ship) + kShipBeamOffsetX;
    beam.y = beam.firedY = kShipBeamY;
    beam.firedTime = now;
    beam.speed = kShipBeamSpeed;
    MINIGAME_BASE_SOUND_Play(SPACEWAR_SOUND_SHOT);
    return;
  }
}

// The hit ship's animation step: 0 at the hit, one more every 0.1 s.
int ShipHitStep(const MINIGAME_045_GAMEDATA* data, double now) {
  return static_cast<int>((now - data->shipHitTime) / kShipHitFrameSeconds);
}

void DrawBeams(const MINIGAME_PLAYERINFO* player, const MINIGAME_045_BEAM* beams, int count, int image) {
  for (int i = 0; i < count; ++i) {
    if (beams[i].active) MINIGAME_COMMON_DrawImage(player, image, beams[i].x, beams[i].y);
  }
}

void DrawSaucers(const MINIGAME_PLAYERINFO* player, const MINIGAME_045* instance, const MINIGAME_045_GAMEDATA* data,
                 double now) {
  // One frame value runs through the slots: a flying saucer flaps a frame apart from the slot
  // before it; an exploding one shows its own explosion. Once the ship is hit the flapping
  // follows the ship's explosion instead of the clock.
  int frame = 0;
  if (!instance->shipHit) {
    frame = static_cast<int>(now / kSaucerFrameSeconds);
  } else {
    const int k = ShipHitStep(data, now);
    frame = k > kShipLastHitFrame && k <= kShipHitShownFrames ? kShipLastHitFrame : k;
  }
  for (int slot = 0; slot < kSpaceWarSaucerSlots; ++slot) {
    const MINIGAME_045_SAUCER& saucer = data->saucers[slot];
    if (saucer.state == SPACEWAR_SAUCER_GONE) continue;
    if (saucer.state == SPACEWAR_SAUCER_FLYING) {
      frame = (frame + slot) % 2;
    } else {
      frame = static_cast<int>((now - saucer.explosionTime) / kSaucerFrameSeconds) % 2 + kSaucerFirstExplodingFrame;
    }
    MINIGAME_COMMON_DrawStripFrame(player, SPACEWAR_IMAGE_SAUCER, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&saucer.motion),
                                   MINIGAME_PHYSICS_OBJECT_GetCurrentY(&saucer.motion), frame, kSaucerWidth,
                                   kSaucerHeight);
  }
}

}  // namespace

MINIGAME_045* MINIGAME_045_Get(int index) { return minigame_045_pointer[index]; }

int MINIGAME_045_Initialize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceCreate(minigame_045_pointer, player);
  return 0;
}

int MINIGAME_045_Finalize(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_InstanceDestroy(minigame_045_pointer, player);
  return 0;
}

// Three saucers on levels 1, four on 2 and 3, five on 4 and 5, faster and quicker to fire as the
// level rises. The round starts won.
int MINIGAME_045_GenerateGameData(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_045* instance = InstanceOf(player);
  if (instance == nullptr) return 0;
  auto* data = static_cast<MINIGAME_045_GAMEDATA*>(MINIGAME_COMMON_GAMEDATA_Begin(&instance->header, kSpaceWarGameDataBytes));
  const int level = MINIGAME_BASE_GAMELEVEL_Get();  // read once: the remix may draw it
  data->level = level;
  MINIGAME_PHYSICS_OBJECT_START_Set(&data->ship, kShipStartX, kShipY, 0.0, 0.0, 0.0, 0.0, 0.0);
  for (int slot = 0; slot < SaucerCount(level); ++slot) GenerateSaucer(data, slot, level);
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  MINIGAME_COMMON_GAMEDATA_End(&instance->header, level);
  return 0;
}

int MINIGAME_045_SetGameData(MINIGAME_PLAYERINFO* player, void* block) {
  MINIGAME_045* instance = InstanceOf(player);
  if (instance == nullptr || block == nullptr) return 0;
  auto* data = static_cast<MINIGAME_045_GAMEDATA*>(
      MINIGAME_COMMON_GAMEDATA_Copy(&instance->header, block, kSpaceWarGameDataBytes));
  MINIGAME_BASE_PLAYER_SUCCESS_Set(player->index, 1);
  instance->header.level = data->level;
  return 0;
}

void* MINIGAME_045_GetGameData(MINIGAME_PLAYERINFO* player, void*) { return MINIGAME_COMMON_GetGameData(HeaderOf(player)); }

std::int32_t* MINIGAME_045_GetGameDataSize(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataSize(HeaderOf(player));
}

void* MINIGAME_045_GetGameDataBackup(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameDataBackup(HeaderOf(player));
}

std::int32_t* MINIGAME_045_GetGameLevel(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_GetGameLevel(HeaderOf(player));
}

double* MINIGAME_045_GetGameTime(MINIGAME_PLAYERINFO* player, void*) {
  return MINIGAME_COMMON_SetGameTime(HeaderOf(player), kGameTime);
}

void MINIGAME_045_InitTimevalue(MINIGAME_PLAYERINFO*, void*) {}

void MINIGAME_045_ALIEN_AddBeam(MINIGAME_045* instance, MINIGAME_045_SAUCER* saucer) {
  MINIGAME_045_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  for (MINIGAME_045_BEAM& beam : data->saucerBeams) {
    if (beam.active) continue;
    beam.active = 1;
    beam.x = MINIGAME_PHYSICS_OBJECT_GetCurrentX(&saucer->motion) + kEmitterX;
    beam.y = beam.firedY = MINIGAME_PHYSICS_OBJECT_GetCurrentY(&saucer->motion) + kEmitterY;
    beam.firedTime = PlayTime();
    beam.speed = kSaucerBeamSpeed;
    return;
  }
}

// Beams first (the ship's against the saucers, the saucers' against the ship), then the ship's
// step, then the saucers' flight and shots.
void MINIGAME_045_Process(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_045* instance = InstanceOf(player);
  MINIGAME_045_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  const double now = PlayTime();
  ProcessShipBeams(data, now);
  ProcessSaucerBeams(player, instance, data, now);
  ProcessShip(instance, data);
  ProcessSaucers(instance, data, now);
}

void MINIGAME_045_Touch(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_045* instance = InstanceOf(player);
  MINIGAME_045_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  if (!MINIGAME_COMMON_TouchJustBegan()) return;
  if (!MINIGAME_COMMON_TouchOnBoard(player)) return;
  if (instance->shipHit) return;
  MINIGAME_KEYMANAGER_Update(player->index, kPanelKey);
  switch (MINIGAME_COMMON_TouchButton(player, kButtonCount, kMinigameAnswerButtons3)) {
    case SPACEWAR_BUTTON_LEFT: Step(data, -kShipSpeed); break;
    case SPACEWAR_BUTTON_FIRE: Fire(data, PlayTime()); break;
    case SPACEWAR_BUTTON_RIGHT: Step(data, kShipSpeed); break;
    default: break;  // the panel between the buttons, or the sky
  }
}

void MINIGAME_045_Draw(MINIGAME_PLAYERINFO* player, void*) {
  MINIGAME_COMMON_DrawImageClip(player, SPACEWAR_IMAGE_BG, 0.0, 0.0, 0.0f, 0.0f, static_cast<float>(kMinigameBoardWidth),
                                kPanelTop);
  const MINIGAME_045* instance = InstanceOf(player);
  const MINIGAME_045_GAMEDATA* data = DataOf(instance);
  if (data == nullptr) return;
  const double now = PlayTime();
  const int hitStep = instance->shipHit ? ShipHitStep(data, now) : 0;
  if (hitStep <= kShipHitShownFrames) {
    MINIGAME_COMMON_DrawStripFrame(player, SPACEWAR_IMAGE_SHIP, MINIGAME_PHYSICS_OBJECT_GetCurrentX(&data->ship),
                                   MINIGAME_PHYSICS_OBJECT_GetCurrentY(&data->ship),
                                   std::min(hitStep, kShipLastHitFrame), kShipWidth, kShipHeight);
  }
  DrawBeams(player, data->shipBeams, kSpaceWarShipBeamSlots, SPACEWAR_IMAGE_SHIP_BEAM);
  DrawSaucers(player, instance, data, now);
  DrawBeams(player, data->saucerBeams, kSpaceWarSaucerBeamSlots, SPACEWAR_IMAGE_SAUCER_BEAM);
  MINIGAME_COMMON_DrawImageClip(player, SPACEWAR_IMAGE_BG, 0.0, kPanelTop, 0.0f, kPanelTop,
                                static_cast<float>(kMinigameBoardWidth), kPanelHeight);
}
