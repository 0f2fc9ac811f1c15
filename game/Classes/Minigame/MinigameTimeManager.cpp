/*
 * Keeps one shared set of timers for the minigames, all read from the same game clock. Play time
 * is found by subtracting a start stamp, while running time is summed update by update, so a pause
 * holds back only the latter. Start resets both but leaves the round-flow stamp and the action
 * slots as they were.
 */
#include "Minigame/MinigameTimeManager.h"

#include "Vemo/VemoTime.h"

namespace {

minigame_timemanager g_timeManager;

constexpr double kSlotActive = 1.0;
constexpr double kSlotInactive = 0.0;

double Now() { return VemoTime_GetCurrentTime(); }

}  // namespace

minigame_timemanager* MINIGAME_TIMEMANAGER_Get() { return &g_timeManager; }

void MINIGAME_TIMEMANAGER_Start() {
  const double now = Now();
  g_timeManager.started = 1;
  g_timeManager.startTime = now;
  g_timeManager.lastUpdate = now;
  g_timeManager.runningTime = 0.0;
  g_timeManager.paused = 0;
}

double MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() { return Now() - g_timeManager.startTime; }

double MINIGAME_TIMEMANAGER_GetInterval(double t) { return MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime() - t; }

void MINIGAME_TIMEMANAGER_Update() {
  if (g_timeManager.paused) return;
  const double now = Now();
  g_timeManager.runningTime += now - g_timeManager.lastUpdate;
  g_timeManager.lastUpdate = now;
}

// Updating before the flag is set banks the time since the last frame; a second call adds nothing,
// because Update returns early once paused.
void MINIGAME_TIMEMANAGER_Pause() {
  MINIGAME_TIMEMANAGER_Update();
  g_timeManager.paused = 1;
}

void MINIGAME_TIMEMANAGER_Resume() {
  // Moving the stamp to now keeps the paused span out of the next sum.
  g_timeManager.lastUpdate = Now();
  g_timeManager.paused = 0;
}

void MINIGAME_TIMEMANAGER_Stop() { g_timeManager.started = 0; }

double MINIGAME_TIMEMANAGER_GetStartAbsoluteTime() { return g_timeManager.startTime; }

void MINIGAME_TIMEMANAGER_SetStartAbsoluteTime(double t) {
  g_timeManager.startTime = t;
  g_timeManager.runningTime = Now() - t;
}

void MINIGAME_TIMEMANAGER_LASTTIME_Update() { g_timeManager.lastTime = Now(); }

double MINIGAME_TIMEMANAGER_LASTTIME_Get() { return g_timeManager.lastTime; }

double MINIGAME_TIMEMANAGER_LASTTIME_GetInterval() { return Now() - g_timeManager.lastTime; }

// The slot indexes the array directly, so it must be 0 or 1.
void MINIGAME_TIMEMANAGER_LASTACTION_Start(int slot, double interval) {
  MINIGAME_TIMEMANAGER_LASTACTION& action = g_timeManager.lastActions[slot];
  action.active = kSlotActive;
  action.interval = interval;
  action.lastAction = Now() - interval;  // available at once
}

void MINIGAME_TIMEMANAGER_LASTACTION_Stop(int slot) { g_timeManager.lastActions[slot].active = kSlotInactive; }

int MINIGAME_TIMEMANAGER_LASTACTION_GetAvailable(int slot) {
  const MINIGAME_TIMEMANAGER_LASTACTION& action = g_timeManager.lastActions[slot];
  if (action.active == kSlotInactive) return 0;
  // Strictly greater: started at 10.0 with interval 0.5, lastAction is 9.5 and the slot opens once
  // the clock passes 10.0.
  return Now() - action.lastAction > action.interval ? 1 : 0;
}

int MINIGAME_TIMEMANAGER_LASTACTION_Update(int slot) {
  MINIGAME_TIMEMANAGER_LASTACTION& action = g_timeManager.lastActions[slot];
  if (action.active == kSlotInactive) return 0;
  const double now = Now();
  if (now - action.lastAction <= action.interval) return 0;
  // The wait restarts from the accepting call, so late calls build up no backlog: with interval
  // 0.5, acceptance at 10.7 blocks until after 11.2.
  action.lastAction = now;
  return 1;
}
