// Counters the engine keeps about its own costly work, for the benchmark and for anyone
// chasing a late frame: how many pictures were loaded from files, how many of those had to
// be decoded, and the time spent loading and uploading them. Reading them costs nothing.
#pragma once

#include <cstdint>

namespace engine {
namespace perf {

struct ImageTotals {
  std::uint64_t fileLoads = 0;  // Image::initWithImageFile calls
  std::uint64_t decodes = 0;    // of those, the ones that decoded the file (not kept in memory)
  std::uint64_t uploads = 0;    // Texture2D::initWithImage calls
  double loadSeconds = 0.0;     // time inside file loads (read, decode or memory copy)
  double uploadSeconds = 0.0;   // time inside uploads
  std::uint64_t keptReuses = 0; // textures taken back from the kept ones (no load, no upload)
};

// Totals since the process started.
const ImageTotals& Images();

// Sound effects decoded from their files since the process started, and of those the ones
// decoded in the frame that played them (nothing decoded them ahead). Safe from any thread.
std::uint64_t EffectDecodes();
std::uint64_t EffectDecodesInFrame();
void AddEffectDecode(bool inFrame);
// Music files opened for playing, and of those the ones opened in the frame that started them
// (nothing opened them ahead). Safe from any thread.
std::uint64_t MusicOpens();
std::uint64_t MusicOpensInFrame();
void AddMusicOpen(bool inFrame);

// Waits until GL has finished every command given so far, so a clock stopped afterwards
// measures the finished picture.
void FinishGpu();

// Monotonic seconds, for timing spans.
double NowSeconds();

// Called by the engine around its loads and uploads.
void AddFileLoad(double seconds, bool decoded);
void AddUpload(double seconds);
void AddKeptTextureReuse();

// The bytes of every live texture's pixels (4 a pixel, as uploaded): the texture memory the
// game holds now. Textures add theirs when uploaded and take it back when replaced or deleted.
std::int64_t TextureBytes();
void AddTextureBytes(std::int64_t delta);

}  // namespace perf
}  // namespace engine
