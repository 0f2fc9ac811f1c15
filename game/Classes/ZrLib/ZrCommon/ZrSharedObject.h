// The two ways the library's services are reached: one instance per type, created on the
// first request and kept for the life of the process. The first creation is not locked:
// every service is first asked for on the main thread.
#pragma once

// A service base: ZrProtocolSharedObject<ZrRandom>::SharedObject().
template <class T>
class ZrProtocolSharedObject {
 public:
  virtual ~ZrProtocolSharedObject() = default;

  static T* SharedObject() {
    if (s_sharedObject == nullptr) s_sharedObject = new T;
    return s_sharedObject;
  }

 private:
  static inline T* s_sharedObject = nullptr;
};

// The same service as a secondary base of T, for classes whose first base is already taken.
template <class T>
class ZrObjectAttributeSharedObject {
 public:
  static T* SharedObject() {
    if (s_sharedObject == nullptr) s_sharedObject = new T;
    return s_sharedObject;
  }

 private:
  static inline T* s_sharedObject = nullptr;
};
