// The engine's bridge to a Java VM, for a build that runs inside an Android application (or
// any Java process that loads the game library). Everything goes through the JavaVM and JNIEnv
// function tables, so the library never links against the VM itself.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

// A static method found by getStaticMethodInfo. classID is a local reference the caller
// deletes with env->DeleteLocalRef once the call is made.
struct JniMethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;
  jmethodID methodID = nullptr;
};

class JniHelper {
 public:
  // The JNI version the game asks for and reports from JNI_OnLoad (1.4).
  static constexpr jint kJniVersion = JNI_VERSION_1_4;

  // Handed over by JNI_OnLoad; null while no Java VM has loaded the library.
  static void setJavaVM(JavaVM* vm);
  static JavaVM* getJavaVM();

  // The calling thread's environment; a native thread is attached first (and detached again
  // when it ends). Null without a Java VM or when attaching fails.
  static JNIEnv* getEnv();

  // Looks up a static method by class ("com/example/Name"), name and JNI signature. On
  // failure any Java exception the lookup raised is cleared, the reason is logged and false
  // is returned.
  static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                  const char* signature);

  // A Java string's characters as a native string; empty for null.
  static std::string jstring2string(jstring text);
  // A new local Java string with the text's characters; null on failure.
  static jstring string2jstring(JNIEnv* env, const std::string& text);

  // Clears a pending Java exception after a call; true when there was one (it is logged).
  static bool clearException(JNIEnv* env, const char* what);
};

}  // namespace engine
