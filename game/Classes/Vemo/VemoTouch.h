// The one touch every screen and minigame reads: its phase, whether it was a tap or a drag,
// and four points in screen coordinates; a hit test for buttons; and timed touch effects.
#pragma once

#include "Vemo/VemoMath.h"
#include "ZrLib/ZrCommon/ZrTemplateGeometry.h"

// Touch phases.
enum VemoTouchState {
  VEMOTOUCH_STATE_NONE = 0,
  VEMOTOUCH_STATE_BEGAN = 1,
  VEMOTOUCH_STATE_MOVING = 2,
  VEMOTOUCH_STATE_ENDED = 3,
  VEMOTOUCH_STATE_CANCELLED = 4,
};

// Touch actions: a tap has not moved since it began.
enum VemoTouchAction {
  VEMOTOUCH_ACTION_DRAG = 1,
  VEMOTOUCH_ACTION_TAP = 2,
};

void VemoTouch_Initalize();
// Event entries, called by the game layer's drain with the engine point (origin bottom left).
void VemoTouch_Begin(ZrTemplatePoint2D<float> p);
void VemoTouch_Moved(ZrTemplatePoint2D<float> p);
void VemoTouch_Ended(ZrTemplatePoint2D<float> p);
void VemoTouch_Canceled(ZrTemplatePoint2D<float> p);

int VemoTouch_GetState();
int VemoTouch_GetAction();
int* VemoTouch_GetTouchPoint(int out[2]);
int* VemoTouch_GetLastPoint(int out[2]);
int* VemoTouch_GetCurrentPoint(int out[2]);
int* VemoTouch_GetEndPoint(int out[2]);
double VemoTouch_GetTouchTime();
// The index of the first rectangle holding the point where the touch began, or -1.
int VemoTouch_CheckTouch(int count, const VemoRect* rects);

// Touch effects: up to ten timed animations drawn over the game.
void VemoTouch_Ani_Initialize();
void VemoTouch_Ani_Add(int x, int y, int width, int height, double duration);
void VemoTouch_Ani_Process();
void VemoTouch_Ani_Draw();
// Number of effects running (for checks).
int VemoTouch_Ani_ActiveCount();
