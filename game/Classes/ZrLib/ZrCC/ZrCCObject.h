// Releasable nodes of the library: ZrRelease() ends an object's life in the scene graph
// (unregisters it, releases its children, detaches it and drops its reference).
#pragma once

class ZrCCObject {
 public:
  virtual ~ZrCCObject() = default;
  virtual void ZrRelease() = 0;
};

// The library's message-object base. Layers carry it so messages can reach them; the game
// itself sends none.
class ZrObject {
 public:
  virtual ~ZrObject() = default;
};
