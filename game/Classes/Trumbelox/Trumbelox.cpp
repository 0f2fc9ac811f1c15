#include "Trumbelox/Trumbelox.h"

#include "engine/gl.h"

GameSceneLayer* g_pGameSceneLayer = nullptr;

void TRUMBELOX_Initialize(GameSceneLayer* layer) { g_pGameSceneLayer = layer; }

void TRUMBELOX_Process(float dt) {}

void TRUMBELOX_Touch() {}

// The screens draw over a cleared picture.
void TRUMBELOX_Draw() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void TRUMBELOX_BackButton() {}
