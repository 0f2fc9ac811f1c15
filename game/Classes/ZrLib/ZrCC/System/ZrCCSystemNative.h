// The two answers to the exit question, exported under the names the Java shell binds its
// native methods to. The desktop provider calls them too, so both platforms answer alike.
#pragma once

#if defined(ENGINE_HAS_JNI)
#include <jni.h>
#else
// A build without the Java headers still exports the answers with the same C signature.
struct ZrCCNoJavaEnv;
typedef ZrCCNoJavaEnv JNIEnv;
typedef void* jclass;
#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL
#endif

extern "C" {
// The user chose to leave: the lifecycle handler's WillBeTerminated saves, then the process
// ends (on the desktop the director ends after the frame; on Android the Java side ends it).
JNIEXPORT void JNICALL Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorYes(
    JNIEnv* env, jclass clazz);
// The user chose to stay: the director resumes where ExitApplication paused it.
JNIEXPORT void JNICALL Java_com_trumbelox_ZrPlatformAndroid_ZrPlatformAndroid_nativeExitApplicationDelegatorNo(
    JNIEnv* env, jclass clazz);
}
