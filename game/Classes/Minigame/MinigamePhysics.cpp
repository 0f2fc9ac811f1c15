/*
 * Moves points along paths computed afresh from the play clock, and keeps a time stamp per player
 * and key. MINIGAME_PHYSICS_OBJECT_Process derives the current point from the start point, start
 * speed and start time, so no error builds up from frame to frame. For a bounce the order is
 * Process, then ApplyLimit, then ReverseSpeed on a hit, because the reversal anchors the new path
 * at the corrected current point. Both axes share one start time. The key stamps sit in a single
 * shared table and use the VemoTime clock, not the play clock.
 */
#include "Minigame/MinigamePhysics.h"

#include "Minigame/MinigameTimeManager.h"
#include "Vemo/VemoTime.h"

namespace {

minigame_keymanager g_keyManager;

double PlayNow() { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime(); }

// Re-anchors the path at the current point, starting now.
void Reanchor(MINIGAME_PHYSICS_OBJECT* obj) {
  obj->startX = obj->currentX;
  obj->startY = obj->currentY;
  obj->startTime = PlayNow();
}

// Reaching a limit exactly counts as a hit. With low 0 and a current of -3, clamping gives 0 and
// mirroring gives 3.
int ApplyLimit(double* current, double low, double high, bool mirror) {
  if (*current <= low) {
    *current = mirror ? low + (low - *current) : low;
    return 1;
  }
  if (*current >= high) {
    *current = mirror ? high + (high - *current) : high;
    return 1;
  }
  return 0;
}

}  // namespace

void MINIGAME_PHYSICS_OBJECT_START_Set(MINIGAME_PHYSICS_OBJECT* obj, double x, double y, double speedX, double speedY,
                                       double gravityX, double gravityY, double startTime) {
  obj->startX = obj->currentX = x;
  obj->startY = obj->currentY = y;
  obj->speedX = speedX;
  obj->speedY = speedY;
  obj->gravityX = gravityX;
  obj->gravityY = gravityY;
  obj->startTime = startTime;
  obj->active = 1;
}

void MINIGAME_PHYSICS_OBJECT_Process(MINIGAME_PHYSICS_OBJECT* obj) {
  const double t = MINIGAME_TIMEMANAGER_GetInterval(obj->startTime);
  if (!obj->active) return;
  if (t < 0.0) obj->startTime -= t;
  // Start 10, speed 5, gravity 2 and t = 3 give 10 + (5 + 6) * 3 = 43. The speed at t is speed + 2
  // * gravity * t, so gravity is half the acceleration.
  obj->currentX = obj->startX + (obj->speedX + obj->gravityX * t) * t;
  obj->currentY = obj->startY + (obj->speedY + obj->gravityY * t) * t;
}

void MINIGAME_PHYSICS_OBJECT_Restart(MINIGAME_PHYSICS_OBJECT* obj) {
  obj->active = 1;
  Reanchor(obj);
}

void MINIGAME_PHYSICS_OBJECT_Stop(MINIGAME_PHYSICS_OBJECT* obj) { obj->active = 0; }

int MINIGAME_PHYSICS_OBJECT_GetActive(const MINIGAME_PHYSICS_OBJECT* obj) { return obj->active; }

// The start time also belongs to y, so the y path begins again from startY; call UpdateCurrentY
// first if y is to go on from where it is.
void MINIGAME_PHYSICS_OBJECT_SetStartX(MINIGAME_PHYSICS_OBJECT* obj, double x) {
  obj->startX = obj->currentX = x;
  obj->active = 1;
  obj->startTime = PlayNow();
}

void MINIGAME_PHYSICS_OBJECT_SetStartY(MINIGAME_PHYSICS_OBJECT* obj, double y) {
  obj->startY = obj->currentY = y;
  obj->active = 1;
  obj->startTime = PlayNow();
}

// On an active object this lasts until the next Process, which computes the point from the start
// again, unless the path is re-anchored first.
void MINIGAME_PHYSICS_OBJECT_SetCurrentX(MINIGAME_PHYSICS_OBJECT* obj, double x) { obj->currentX = x; }
void MINIGAME_PHYSICS_OBJECT_SetCurrentY(MINIGAME_PHYSICS_OBJECT* obj, double y) { obj->currentY = y; }
// Counts from the start time, not from now: 2 s into a path, a change from 3 to 5 shifts the next
// point by 4.
void MINIGAME_PHYSICS_OBJECT_SetSpeedX(MINIGAME_PHYSICS_OBJECT* obj, double speed) { obj->speedX = speed; }
void MINIGAME_PHYSICS_OBJECT_SetSpeedY(MINIGAME_PHYSICS_OBJECT* obj, double speed) { obj->speedY = speed; }
void MINIGAME_PHYSICS_OBJECT_SetGravityX(MINIGAME_PHYSICS_OBJECT* obj, double gravity) { obj->gravityX = gravity; }
void MINIGAME_PHYSICS_OBJECT_SetGravityY(MINIGAME_PHYSICS_OBJECT* obj, double gravity) { obj->gravityY = gravity; }

void MINIGAME_PHYSICS_OBJECT_ReverseSpeed(MINIGAME_PHYSICS_OBJECT* obj) {
  obj->speedX = -obj->speedX;
  obj->speedY = -obj->speedY;
  // Without this the reversed speed would apply to the time already run: from 0 at speed 10, an
  // object at 20 after 2 s would jump to -20.
  Reanchor(obj);
}

void MINIGAME_PHYSICS_OBJECT_ReverseSpeedX(MINIGAME_PHYSICS_OBJECT* obj) {
  obj->speedX = -obj->speedX;
  Reanchor(obj);
}

void MINIGAME_PHYSICS_OBJECT_ReverseSpeedY(MINIGAME_PHYSICS_OBJECT* obj) {
  obj->speedY = -obj->speedY;
  Reanchor(obj);
}

double MINIGAME_PHYSICS_OBJECT_GetCurrentX(const MINIGAME_PHYSICS_OBJECT* obj) { return obj->currentX; }
double MINIGAME_PHYSICS_OBJECT_GetCurrentY(const MINIGAME_PHYSICS_OBJECT* obj) { return obj->currentY; }
double MINIGAME_PHYSICS_OBJECT_GetStartX(const MINIGAME_PHYSICS_OBJECT* obj) { return obj->startX; }
double MINIGAME_PHYSICS_OBJECT_GetStartY(const MINIGAME_PHYSICS_OBJECT* obj) { return obj->startY; }
double MINIGAME_PHYSICS_OBJECT_GetSpeedX(const MINIGAME_PHYSICS_OBJECT* obj) { return obj->speedX; }
double MINIGAME_PHYSICS_OBJECT_GetSpeedY(const MINIGAME_PHYSICS_OBJECT* obj) { return obj->speedY; }
double MINIGAME_PHYSICS_OBJECT_GetIntervalX(const MINIGAME_PHYSICS_OBJECT* obj) { return obj->startX - obj->currentX; }
double MINIGAME_PHYSICS_OBJECT_GetIntervalY(const MINIGAME_PHYSICS_OBJECT* obj) { return obj->startY - obj->currentY; }

double MINIGAME_PHYSICS_OBJECT_GetIntervalTime(const MINIGAME_PHYSICS_OBJECT* obj) {
  return MINIGAME_TIMEMANAGER_GetInterval(obj->startTime);
}

// The start time stays, so the next Process adds the whole elapsed path to the new start unless
// another call resets the time.
void MINIGAME_PHYSICS_OBJECT_UpdateCurrentX(MINIGAME_PHYSICS_OBJECT* obj) { obj->startX = obj->currentX; }
void MINIGAME_PHYSICS_OBJECT_UpdateCurrentY(MINIGAME_PHYSICS_OBJECT* obj) { obj->startY = obj->currentY; }

void MINIGAME_PHYSICS_OBJECT_SetRect(VemoRect* rect, const MINIGAME_PHYSICS_OBJECT* obj, double offsetX,
                                     double offsetY, double width, double height) {
  VemoRect_Set(rect, static_cast<int>(offsetX + obj->currentX), static_cast<int>(offsetY + obj->currentY),
               static_cast<int>(width), static_cast<int>(height));
}

int MINIGAME_PHYSICS_OBJECT_ApplyLimitX(MINIGAME_PHYSICS_OBJECT* obj, double low, double high) {
  return ApplyLimit(&obj->currentX, low, high, obj->reverseX != 0);
}

int MINIGAME_PHYSICS_OBJECT_ApplyLimitY(MINIGAME_PHYSICS_OBJECT* obj, double low, double high) {
  return ApplyLimit(&obj->currentY, low, high, obj->reverseY != 0);
}

void MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(MINIGAME_PHYSICS_OBJECT* obj, int reverse) {
  obj->reverseX = static_cast<std::uint8_t>(reverse);
}

void MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseY(MINIGAME_PHYSICS_OBJECT* obj, int reverse) {
  obj->reverseY = static_cast<std::uint8_t>(reverse);
}

void MINIGAME_KEYMANAGER_Initialize() {
  for (double& stamp : g_keyManager.stamps) stamp = 0.0;
}

void MINIGAME_KEYMANAGER_Update(int player, int key) {
  // Player 1, key 5 is entry 105. The caller must keep player within 0 to 1 and key within 0 to
  // 99, as the index is used as it is.
  g_keyManager.stamps[player * kMinigameKeyManagerKeys + key] = VemoTime_GetCurrentTime();
}

double MINIGAME_KEYMANAGER_GetInterval(int player, int key) {
  return VemoTime_GetCurrentTime() - g_keyManager.stamps[player * kMinigameKeyManagerKeys + key];
}

minigame_keymanager* MINIGAME_KEYMANAGER_Get() { return &g_keyManager; }
