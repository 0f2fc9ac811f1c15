/*
 * Reaches the Java shell by looking up a static method, calling it, clearing any exception it
 * threw and deleting the local references. A failed lookup ends the operation before anything is
 * called.
 */
#include "ZrLib/ZrCC/System/ZrCCJniBridge.h"

#include <string>

#include "ZrLib/ZrCC/Debug/ZrCCLog.h"
#include "engine/jni_helper.h"

namespace {

constexpr char kDeviceIDMethod[] = "GetDeviceID";
constexpr char kDeviceIDSignature[] = "()Ljava/lang/String;";
constexpr char kExitMethod[] = "ExitApplication";
constexpr char kExitSignature[] = "()V";
constexpr char kStorePageSignature[] = "(Ljava/lang/String;)V";

struct StorePageMethod {
  ZrCCStorePage page;
  const char* method;
};
constexpr StorePageMethod kStorePageMethods[] = {
    {ZrCCStorePage::App, "OpenAppPage"},
    {ZrCCStorePage::Publisher, "OpenPublisherPage"},
};

// Null for a page the table does not list; StorePage_Open treats that like a method that was not
// found.
const char* StorePageMethodName(ZrCCStorePage page) {
  for (const StorePageMethod& entry : kStorePageMethods) {
    if (entry.page == page) return entry.method;
  }
  return nullptr;
}

}  // namespace

ZrString ZrCCJniBridge::DeviceID() {
  engine::JniMethodInfo t;
  if (!engine::JniHelper::getStaticMethodInfo(t, kZrCCJavaPlatformClass, kDeviceIDMethod, kDeviceIDSignature)) {
    ZrCCLog::Log("%s %d: error to get methodInfo", __FILE__, __LINE__);
    return ZrString();
  }
  auto text = static_cast<jstring>(t.env->CallStaticObjectMethod(t.classID, t.methodID));
  // JNI allows few calls while an exception is pending, so it is cleared before the string is
  // converted.
  engine::JniHelper::clearException(t.env, kDeviceIDMethod);
  const std::string id = engine::JniHelper::jstring2string(text);
  ZrCCLog::Log("My device id : %s", id.c_str());
  // The text is released only after its conversion to a std::string. Local references would
  // otherwise fill the thread's table until control returns to Java.
  if (text != nullptr) t.env->DeleteLocalRef(text);
  t.env->DeleteLocalRef(t.classID);
  return ZrString(id);
}

bool ZrCCJniBridge::ExitQuestion_Ask() {
  engine::JniMethodInfo t;
  if (!engine::JniHelper::getStaticMethodInfo(t, kZrCCJavaPlatformClass, kExitMethod, kExitSignature)) {
    ZrCCLog::Log("%s %d: error to get methodInfo", __FILE__, __LINE__);
    return false;
  }
  t.env->CallStaticVoidMethod(t.classID, t.methodID);
  const bool threw = engine::JniHelper::clearException(t.env, kExitMethod);
  t.env->DeleteLocalRef(t.classID);
  // After an exception no answer can be counted on, so false makes ZrCCSystem::ExitApplication
  // resume the director.
  return !threw;
}

void ZrCCJniBridge::StorePage_Open(ZrCCStorePage page, const char* text) {
  // Both pages trace the same steps.
  ZrCCLog::Log("OpenAppPage begin");
  engine::JniMethodInfo t;
  const char* method = StorePageMethodName(page);
  // The null test comes first, so the lookup never receives a null method name.
  const bool found = method != nullptr &&
                     engine::JniHelper::getStaticMethodInfo(t, kZrCCJavaPlatformClass, method, kStorePageSignature);
  ZrCCLog::Log("OpenAppPage 1");
  if (!found) return;
  ZrCCLog::Log("OpenAppPage 2");
  jstring argument = engine::JniHelper::string2jstring(t.env, text != nullptr ? text : "");
  // Without a Java string the call is skipped, but the class reference below is still released. A
  // null text was already turned into an empty one.
  if (argument != nullptr) {
    t.env->CallStaticVoidMethod(t.classID, t.methodID, argument);
    engine::JniHelper::clearException(t.env, method);
    t.env->DeleteLocalRef(argument);
  }
  t.env->DeleteLocalRef(t.classID);
}
