// The clocks of a minigame run: the play clock of the current round (seconds since PLAY
// began), the round-flow clock (seconds since the round flow last changed state) and two
// repeat-interval slots. Every value is a double in seconds of game time
// (VemoTime_GetCurrentTime), so none of them advances while the game is in the background.
#pragma once

#include <cstdint>

constexpr int kMinigameTimeManagerActionSlots = 2;

struct MINIGAME_TIMEMANAGER_LASTACTION {
  double active;      // 1.0 or 0.0
  double lastAction;  // game time of the last accepted action
  double interval;    // seconds an action must wait after the last one
};

struct minigame_timemanager {
  std::uint8_t started;
  double startTime;    // game time the play clock started
  double lastUpdate;   // game time of the last update or resume
  double runningTime;  // play time summed by updates while not paused
  std::uint8_t paused;
  double lastTime;     // game time of the last round-flow state change
  MINIGAME_TIMEMANAGER_LASTACTION lastActions[kMinigameTimeManagerActionSlots];
};

minigame_timemanager* MINIGAME_TIMEMANAGER_Get();

// Restarts the play clock at 0 (each round start, and again when PLAY begins).
void MINIGAME_TIMEMANAGER_Start();
// Seconds since the play clock started; pausing does not hold it back.
double MINIGAME_TIMEMANAGER_GetCurrentGamePlayTime();
// Play clock minus t: the time since a play-clock stamp.
double MINIGAME_TIMEMANAGER_GetInterval(double t);
// Adds the time since the last update to the running time, unless paused. Once per frame.
void MINIGAME_TIMEMANAGER_Update();
// Update, then paused (the in-game menu opened from READY).
void MINIGAME_TIMEMANAGER_Pause();
// The running time goes on from now (the in-game menu closed).
void MINIGAME_TIMEMANAGER_Resume();
void MINIGAME_TIMEMANAGER_Stop();
double MINIGAME_TIMEMANAGER_GetStartAbsoluteTime();
// The play clock as if started at t; the running time becomes now - t.
void MINIGAME_TIMEMANAGER_SetStartAbsoluteTime(double t);

// The round-flow clock, restarted by every round-flow state change.
void MINIGAME_TIMEMANAGER_LASTTIME_Update();
double MINIGAME_TIMEMANAGER_LASTTIME_Get();
double MINIGAME_TIMEMANAGER_LASTTIME_GetInterval();

// Repeat-interval slots 0 and 1. Start makes an action available at once; Update accepts one
// (and restarts the wait) at most once per interval; both read 0 while the slot is stopped.
void MINIGAME_TIMEMANAGER_LASTACTION_Start(int slot, double interval);
void MINIGAME_TIMEMANAGER_LASTACTION_Stop(int slot);
int MINIGAME_TIMEMANAGER_LASTACTION_GetAvailable(int slot);
int MINIGAME_TIMEMANAGER_LASTACTION_Update(int slot);
