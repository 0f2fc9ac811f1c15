// Leak checking for sanitizer builds: the check runs at the end of main, while the process's
// own state (the game's singletons, the GL context) is still in place. At exit the system's GL
// driver unloads itself and would leave its own bookkeeping looking lost.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

#include "engine/image_cache.h"
// The check stops every thread to scan it: the picture decoder is stopped first.
inline void CheckLeaksNow() {
  engine::ImageCache::shared()->stopPrefetch();
  __lsan_do_leak_check();
}
#else
inline void CheckLeaksNow() {}
#endif
