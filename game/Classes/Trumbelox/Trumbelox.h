// The front end's entry points: the game layer hands it every touch, update, draw and the back
// key; the front end runs the screens, the popups and the runs of minigames.
#pragma once

class GameSceneLayer;

// The one game layer; the front end shows and hides the title's version caption through it.
extern GameSceneLayer* g_pGameSceneLayer;

void TRUMBELOX_Initialize(GameSceneLayer* layer);
void TRUMBELOX_Process(float dt);
void TRUMBELOX_Touch();
void TRUMBELOX_Draw();
void TRUMBELOX_BackButton();
