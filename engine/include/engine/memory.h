// Handing memory the process freed back to the system. Every change of screen and every round
// start releases all pictures at once; the allocator keeps that memory for itself, scattered
// between live blocks, so without this the process only ever grows as the pictures of more and
// more minigames pass through it.
#pragma once

namespace engine {

// Returns the free memory the allocator holds to the system, on a thread of its own (it walks
// the whole heap: not work for a frame). A call while one is under way does nothing. Where the
// allocator offers no such call, nothing happens.
void ReleaseFreedMemory();

// Called once at the start of the process, before the first picture. Large blocks (decoded
// pictures, and the textures of a software GL driver) come straight from the system and go
// back to it when freed: left to itself, the allocator soon serves them from its heap, where
// the pictures of different minigames leave holes that no later picture fits, and the process
// grows by tens of megabytes.
void SetUpAllocator();

}  // namespace engine
