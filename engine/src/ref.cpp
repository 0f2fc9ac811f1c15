#include "engine/ref.h"

#include <vector>

namespace engine {
namespace {
std::vector<Ref*>& Pool() {
  static std::vector<Ref*> pool;
  return pool;
}
}  // namespace

void Ref::release() {
  if (--refs_ <= 0) delete this;
}

Ref* Ref::autorelease() {
  Pool().push_back(this);
  return this;
}

void DrainAutoreleasePool() {
  // Releasing may autorelease more objects: take the current batch first.
  std::vector<Ref*> batch;
  batch.swap(Pool());
  for (Ref* ref : batch) ref->release();
}

}  // namespace engine
