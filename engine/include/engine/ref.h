// Reference counting for engine objects: an object starts with one reference held by its
// creator; autorelease hands that reference to the pool, which drops it at the end of the frame.
#pragma once

namespace engine {

class Ref {
 public:
  virtual ~Ref() = default;
  void retain() { ++refs_; }
  // Drops one reference; the object deletes itself when none is left.
  void release();
  // Gives the creator's reference to the autorelease pool, which releases it after the frame.
  Ref* autorelease();
  int referenceCount() const { return refs_; }

 protected:
  Ref() = default;

 private:
  int refs_ = 1;
};

// Releases every object handed to autorelease since the last drain (called once per frame).
void DrainAutoreleasePool();

}  // namespace engine
