// The library's entry when a Java VM loads it: the VM is handed to the engine so the system
// bridge can call the Java side. No game work happens here; the game starts with the renderer.
#include <jni.h>

#include "App/NativeEntry.h"
#include "engine/jni_helper.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  engine::JniHelper::setJavaVM(vm);
  return engine::JniHelper::kJniVersion;
}

// The Java renderer calls this each time its GL surface is created, with the surface size in
// pixels.
extern "C" JNIEXPORT void JNICALL Java_com_trumbelox_minigames_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                                        jint height) {
  MinigameRenderer_nativeInit(static_cast<int>(width), static_cast<int>(height));
}
