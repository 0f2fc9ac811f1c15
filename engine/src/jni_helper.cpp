/*
 * Gives native threads a usable JNIEnv, and on top of it looks up static Java methods, converts
 * strings and clears pending exceptions. setJavaVM has to run first: until then getEnv returns
 * null, and the lookup and jstring2string answer with an empty result instead of calling Java. The
 * VM pointer is atomic and shared by all threads, while a thread that getEnv attaches carries its
 * own record and is detached when it ends.
 */
#include "engine/jni_helper.h"

#include <atomic>

#include "engine/log.h"

namespace engine {
namespace {

std::atomic<JavaVM*> g_javaVM{nullptr};

// Detaches a thread that getEnv attached, when the thread ends: a VM keeps an attached thread
// alive in its own books until it is detached.
struct AttachedThread {
  JavaVM* vm = nullptr;
  ~AttachedThread() {
    if (vm != nullptr) vm->DetachCurrentThread();
  }
};
thread_local AttachedThread t_attached;

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_javaVM.store(vm); }

JavaVM* JniHelper::getJavaVM() { return g_javaVM.load(); }

JNIEnv* JniHelper::getEnv() {
  JavaVM* vm = getJavaVM();
  if (vm == nullptr) return nullptr;
  JNIEnv* env = nullptr;
  const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED) {
    LogFormat("engine: JNI version not supported by the Java VM (%d)", static_cast<int>(state));
    return nullptr;
  }
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    Log("engine: could not attach the thread to the Java VM");
    return nullptr;
  }
  // Recorded only when the attach happened here. A thread that was already attached returned at
  // JNI_OK above, so it is not detached behind the back of whoever attached it.
  t_attached.vm = vm;
  return env;
}

bool JniHelper::clearException(JNIEnv* env, const char* what) {
  if (env == nullptr || !env->ExceptionCheck()) return false;
  env->ExceptionClear();
  LogFormat("engine: Java exception in %s (cleared)", what);
  return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
  // Cleared before any check, so a failed lookup cannot leave handles from an earlier one in a
  // reused info.
  info = JniMethodInfo{};
  if (className == nullptr || methodName == nullptr || signature == nullptr) return false;
  JNIEnv* env = getEnv();
  if (env == nullptr) {
    LogFormat("engine: no Java VM for %s.%s", className, methodName);
    return false;
  }
  jclass cls = env->FindClass(className);
  if (cls == nullptr) {
    env->ExceptionClear();  // NoClassDefFoundError
    LogFormat("engine: Java class %s not found", className);
    return false;
  }
  jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
  if (method == nullptr) {
    env->ExceptionClear();  // NoSuchMethodError
    env->DeleteLocalRef(cls);
    LogFormat("engine: static method %s.%s%s not found", className, methodName, signature);
    return false;
  }
  // The class is a local reference, and on success it passes to the caller with info; the failure
  // path above deletes it itself.
  info.env = env;
  info.classID = cls;
  info.methodID = method;
  return true;
}

std::string JniHelper::jstring2string(jstring text) {
  if (text == nullptr) return std::string();
  JNIEnv* env = getEnv();
  if (env == nullptr) return std::string();
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (chars == nullptr) {
    clearException(env, "GetStringUTFChars");  // out of memory
    return std::string();
  }
  // Copied before the release, which ends the life of chars. Java's modified UTF-8 writes U+0000
  // as two nonzero bytes, so the copy does not stop early at one.
  std::string result(chars);
  env->ReleaseStringUTFChars(text, chars);
  return result;
}

jstring JniHelper::string2jstring(JNIEnv* env, const std::string& text) {
  if (env == nullptr) return nullptr;
  jstring result = env->NewStringUTF(text.c_str());
  if (result == nullptr) clearException(env, "NewStringUTF");
  return result;
}

}  // namespace engine
