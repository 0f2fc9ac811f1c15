/*
 * Keeps running totals of image, texture and sound work, and offers a clock and a GPU wait for
 * timing. The image and texture totals are plain variables without a lock, while the sound
 * counters are atomic and can be raised from several threads.
 */
#include "engine/perf.h"

#include <atomic>

#include <chrono>

#include "engine/gl.h"
#include "engine/quad_batch.h"

namespace engine {
namespace perf {
namespace {
ImageTotals g_images;
}  // namespace

const ImageTotals& Images() { return g_images; }

void FinishGpu() {
  quads::Flush();  // quads still kept are part of the picture
  // Waits until GL has carried out everything sent so far, so a time taken afterwards includes the
  // drawing.
  glFinish();
}

double NowSeconds() {
  using Clock = std::chrono::steady_clock;
  // Counts from an arbitrary start and never runs backwards: only differences between two calls
  // mean anything.
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void AddFileLoad(double seconds, bool decoded) {
  ++g_images.fileLoads;
  // A part of fileLoads, not a separate count: three loads of which one decoded give 3 and 1.
  if (decoded) ++g_images.decodes;
  g_images.loadSeconds += seconds;
}

namespace {
std::atomic<std::uint64_t> g_effectDecodes{0};
std::atomic<std::uint64_t> g_effectDecodesInFrame{0};
std::atomic<std::uint64_t> g_musicOpens{0};
std::atomic<std::uint64_t> g_musicOpensInFrame{0};
}  // namespace

std::uint64_t EffectDecodes() { return g_effectDecodes.load(); }
std::uint64_t EffectDecodesInFrame() { return g_effectDecodesInFrame.load(); }
void AddEffectDecode(bool inFrame) {
  // Two separate atomics: a reader in between can see the total raised before the in-frame count.
  ++g_effectDecodes;
  if (inFrame) ++g_effectDecodesInFrame;
}

std::uint64_t MusicOpens() { return g_musicOpens.load(); }
std::uint64_t MusicOpensInFrame() { return g_musicOpensInFrame.load(); }
void AddMusicOpen(bool inFrame) {
  ++g_musicOpens;
  if (inFrame) ++g_musicOpensInFrame;
}

namespace {
std::int64_t g_textureBytes = 0;  // the GL thread's own: textures live on it
}  // namespace

std::int64_t TextureBytes() { return g_textureBytes; }
void AddTextureBytes(std::int64_t delta) { g_textureBytes += delta; }

void AddKeptTextureReuse() { ++g_images.keptReuses; }

void AddUpload(double seconds) {
  ++g_images.uploads;
  g_images.uploadSeconds += seconds;
}

}  // namespace perf
}  // namespace engine
