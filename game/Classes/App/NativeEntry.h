// The entry the renderer calls each time its GL surface is created: the first time it starts
// the application; afterwards the GL context was lost and re-created, and only the engine's
// GL resources are restored.
#pragma once

extern "C" {

// Width and height of the surface in pixels.
void MinigameRenderer_nativeInit(int width, int height);

}  // extern "C"

// The name of the notification posted when the GL context has been re-created.
constexpr const char* kEventComeToForeground = "event_come_to_foreground";
