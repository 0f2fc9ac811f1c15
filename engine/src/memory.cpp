#include "engine/memory.h"

#include <atomic>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReleaseFreedMemory() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  static std::atomic<bool> underWay{false};
  if (underWay.exchange(true)) return;
  std::thread([] {
    malloc_trim(0);
    underWay = false;
  }).detach();
#endif
}

}  // namespace engine
