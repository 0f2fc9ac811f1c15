// The game clock and interval measurement, a menu cursor, rectangle and hit tests, and random
// numbers: the small services every screen and minigame calls.
#pragma once

class ZrCCLayer;

// Time. The game clock is the game layer's accumulated update time: it stands still in the
// background.
void VemoTime_CurrentLayer(ZrCCLayer* layer);
// A layer going away stops being the clock (the clock then reads 0 until another is set).
void VemoTime_ForgetLayer(ZrCCLayer* layer);
double VemoTime_GetCurrentTime();
double VemoTime_GetInterval(double since);
double VemoTime_LASTTIME_Update();
double VemoTime_LASTTIME_GetInterval();

// The menu cursor.
void VemoCursor_Set(int minimum, int maximum, int value, bool wrap);
void VemoCursor_Move(int delta);
int VemoCursor_Get();
