// The library's entry when a Java VM loads it: the VM is handed to the engine so the system
// bridge can call the Java side. No game work happens here; the game starts with the renderer.
#include <jni.h>

#include "engine/jni_helper.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  engine::JniHelper::setJavaVM(vm);
  return engine::JniHelper::kJniVersion;
}
