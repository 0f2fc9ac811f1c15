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

void SetUpAllocator() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // A picture of a quarter of the 1x design screen is about this size; every smaller block
  // stays in the heap, where it is cheap to take and give back again.
  constexpr int kLargeBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace engine
