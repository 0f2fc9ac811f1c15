// Two small facilities the minigames share.
//
// The physics object moves a point along a closed-form path from its start point, with a
// start speed and a constant acceleration, evaluated from the play-clock time since its start:
//   position = start + (speed + gravity * t) * t      (the acceleration term is gravity * t^2)
// Optional limits clamp or mirror the position. It holds no pointers, so it travels inside a
// minigame's game data when the data is copied to the second player.
//
// The key manager stamps the game time of the last accepted input per player and key, so that
// a minigame can ignore repeated taps within its own interval.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Vemo/VemoMath.h"

struct MINIGAME_PHYSICS_OBJECT {
  std::uint8_t active;  // 1 while moving
  double startX;
  double startY;
  double currentX;
  double currentY;
  double startTime;  // play-clock time the path starts
  double speedX;     // points per second
  double speedY;
  double gravityX;   // points per second squared, applied as gravity * t^2
  double gravityY;
  std::uint8_t reverseX;  // limit behaviour: 0 clamps, 1 mirrors
  std::uint8_t reverseY;
};

// Inside a game-data block the object takes 88 bytes: active at 0, the nine doubles from 8 to
// 79, the reverse flags at 80 and 81, the rest zero padding.
constexpr std::size_t kMinigamePhysicsObjectBytes = 88;
static_assert(sizeof(MINIGAME_PHYSICS_OBJECT) == kMinigamePhysicsObjectBytes, "physics object layout");
static_assert(offsetof(MINIGAME_PHYSICS_OBJECT, startX) == 8, "physics object layout");
static_assert(offsetof(MINIGAME_PHYSICS_OBJECT, gravityY) == 72, "physics object layout");
static_assert(offsetof(MINIGAME_PHYSICS_OBJECT, reverseX) == 80, "physics object layout");
static_assert(offsetof(MINIGAME_PHYSICS_OBJECT, reverseY) == 81, "physics object layout");

// Start and current := (x, y); speeds, gravities and start time set; active. Reverse flags stay.
void MINIGAME_PHYSICS_OBJECT_START_Set(MINIGAME_PHYSICS_OBJECT* obj, double x, double y, double speedX, double speedY,
                                       double gravityX, double gravityY, double startTime);
// Evaluates the path at the present play time. A start time still ahead moves later by the time
// left to it (this call still evaluates the path at that negative time).
void MINIGAME_PHYSICS_OBJECT_Process(MINIGAME_PHYSICS_OBJECT* obj);
// The path starts again from where the object is, now, with its start speed.
void MINIGAME_PHYSICS_OBJECT_Restart(MINIGAME_PHYSICS_OBJECT* obj);
void MINIGAME_PHYSICS_OBJECT_Stop(MINIGAME_PHYSICS_OBJECT* obj);
int MINIGAME_PHYSICS_OBJECT_GetActive(const MINIGAME_PHYSICS_OBJECT* obj);
// Start and current of the axis := value; active; the start time becomes now.
void MINIGAME_PHYSICS_OBJECT_SetStartX(MINIGAME_PHYSICS_OBJECT* obj, double x);
void MINIGAME_PHYSICS_OBJECT_SetStartY(MINIGAME_PHYSICS_OBJECT* obj, double y);
void MINIGAME_PHYSICS_OBJECT_SetCurrentX(MINIGAME_PHYSICS_OBJECT* obj, double x);
void MINIGAME_PHYSICS_OBJECT_SetCurrentY(MINIGAME_PHYSICS_OBJECT* obj, double y);
void MINIGAME_PHYSICS_OBJECT_SetSpeedX(MINIGAME_PHYSICS_OBJECT* obj, double speed);
void MINIGAME_PHYSICS_OBJECT_SetSpeedY(MINIGAME_PHYSICS_OBJECT* obj, double speed);
void MINIGAME_PHYSICS_OBJECT_SetGravityX(MINIGAME_PHYSICS_OBJECT* obj, double gravity);
void MINIGAME_PHYSICS_OBJECT_SetGravityY(MINIGAME_PHYSICS_OBJECT* obj, double gravity);
// Negate the start speed (both axes, or one); the path is re-anchored at the current point on
// both axes and starts now, so the gravity term starts again from 0.
void MINIGAME_PHYSICS_OBJECT_ReverseSpeed(MINIGAME_PHYSICS_OBJECT* obj);
void MINIGAME_PHYSICS_OBJECT_ReverseSpeedX(MINIGAME_PHYSICS_OBJECT* obj);
void MINIGAME_PHYSICS_OBJECT_ReverseSpeedY(MINIGAME_PHYSICS_OBJECT* obj);
double MINIGAME_PHYSICS_OBJECT_GetCurrentX(const MINIGAME_PHYSICS_OBJECT* obj);
double MINIGAME_PHYSICS_OBJECT_GetCurrentY(const MINIGAME_PHYSICS_OBJECT* obj);
double MINIGAME_PHYSICS_OBJECT_GetStartX(const MINIGAME_PHYSICS_OBJECT* obj);
double MINIGAME_PHYSICS_OBJECT_GetStartY(const MINIGAME_PHYSICS_OBJECT* obj);
double MINIGAME_PHYSICS_OBJECT_GetSpeedX(const MINIGAME_PHYSICS_OBJECT* obj);
double MINIGAME_PHYSICS_OBJECT_GetSpeedY(const MINIGAME_PHYSICS_OBJECT* obj);
// Start minus current of the axis.
double MINIGAME_PHYSICS_OBJECT_GetIntervalX(const MINIGAME_PHYSICS_OBJECT* obj);
double MINIGAME_PHYSICS_OBJECT_GetIntervalY(const MINIGAME_PHYSICS_OBJECT* obj);
// Play-clock seconds since the start time.
double MINIGAME_PHYSICS_OBJECT_GetIntervalTime(const MINIGAME_PHYSICS_OBJECT* obj);
// Start of the axis := current of the axis.
void MINIGAME_PHYSICS_OBJECT_UpdateCurrentX(MINIGAME_PHYSICS_OBJECT* obj);
void MINIGAME_PHYSICS_OBJECT_UpdateCurrentY(MINIGAME_PHYSICS_OBJECT* obj);
// The object's box: (offset + current) truncated toward zero, the size truncated.
void MINIGAME_PHYSICS_OBJECT_SetRect(VemoRect* rect, const MINIGAME_PHYSICS_OBJECT* obj, double offsetX,
                                     double offsetY, double width, double height);
// Keeps the current position of the axis inside [low, high], clamped or mirrored at the limit
// by the axis' reverse flag; 1 when a limit was hit. Only the current position changes: a
// bounce is the caller's reverse call on a hit.
int MINIGAME_PHYSICS_OBJECT_ApplyLimitX(MINIGAME_PHYSICS_OBJECT* obj, double low, double high);
int MINIGAME_PHYSICS_OBJECT_ApplyLimitY(MINIGAME_PHYSICS_OBJECT* obj, double low, double high);
void MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseX(MINIGAME_PHYSICS_OBJECT* obj, int reverse);
void MINIGAME_PHYSICS_OBJECT_ApplyLimitReverseY(MINIGAME_PHYSICS_OBJECT* obj, int reverse);

// The key manager: 2 players x 100 keys of game-time stamps, entry player * 100 + key.
constexpr int kMinigameKeyManagerPlayers = 2;
constexpr int kMinigameKeyManagerKeys = 100;
struct minigame_keymanager {
  double stamps[kMinigameKeyManagerPlayers * kMinigameKeyManagerKeys];
};

// All stamps := 0 (PLAY begins): the first tap of a round is always accepted.
void MINIGAME_KEYMANAGER_Initialize();
// Stamp := now.
void MINIGAME_KEYMANAGER_Update(int player, int key);
// Seconds since the stamp.
double MINIGAME_KEYMANAGER_GetInterval(int player, int key);
minigame_keymanager* MINIGAME_KEYMANAGER_Get();
