// The hot paths of a frame: finding a texture by name in the registry, drawing a picture by
// identifier, a line of text, and making a released picture's texture again.
#include <benchmark/benchmark.h>

#include "Vemo/VemoGraphic.h"
#include "Vemo/VemoString.h"
#include "ZrLib/ZrCC/ZrCCTexture2DManager.h"
#include "bench_context.h"
#include "engine/image_cache.h"
#include "engine/texture.h"

namespace {

constexpr int kSpriteId = 92;        // a duck of Duck hunting: a small sprite
constexpr int kBackgroundId = 16;    // the main menu: a full-screen picture
constexpr int kDrawsPerFinish = 64;  // draws given to GL before waiting for them, as in a busy frame
constexpr int kLinesPerFinish = 16;
constexpr char kTextLine[] = "NON-STOP REMIX ROUND 20 SCORE 1234";

ZrCCTexture2DManager* Textures() { return ZrCCTexture2DManager::SharedObject(); }

// The walk goes newest first, so the oldest of N registered textures is the slowest lookup.
void BM_RegistryLookupOldest(benchmark::State& state) {
  Textures()->Remove();
  const int registered = static_cast<int>(state.range(0));
  for (int id = kVemoGraphicFirstImageId; id < kVemoGraphicFirstImageId + registered; ++id)
    Textures()->Add(VemoGraphic_GetImageFileName(id));
  const char* oldest = VemoGraphic_GetImageFileName(kVemoGraphicFirstImageId);
  for (auto _ : state) benchmark::DoNotOptimize(Textures()->Get(oldest));
  Textures()->Remove();
}
BENCHMARK(BM_RegistryLookupOldest)->ArgName("registered")->Arg(1)->Arg(8)->Arg(32);

// Times `draw` once per iteration, handing GL `per_finish` of them before waiting for them as
// a busy frame does; `warm_up` is drawn once before the clock runs, so the pictures are loaded.
template <typename WarmUp, typename Draw>
void TimeDraws(benchmark::State& state, int per_finish, WarmUp warm_up, Draw draw) {
  VemoGraphic_Alpha_Reset();
  bench::BeginFrame();
  warm_up();
  bench::FinishFrame();
  int pending = 0;
  for (auto _ : state) {
    draw();
    if (++pending == per_finish) {
      bench::FinishFrame();
      bench::BeginFrame();
      pending = 0;
    }
  }
  bench::FinishFrame();
  state.SetItemsProcessed(state.iterations());
  VemoGraphic_FreeAllImgFromResourceStock();
}

// One draw by identifier of a loaded picture: lookup, quad set-up and GL's share of the work.
void BM_DrawImageID(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  TimeDraws(
      state, kDrawsPerFinish, [id] { VemoGraphic_DrawImageID(id, 0.0f, 0.0f); },
      [id] { VemoGraphic_DrawImageID(id, 100.0f, 100.0f); });
}
BENCHMARK(BM_DrawImageID)->ArgName("id")->Arg(kSpriteId)->Arg(kBackgroundId);

// A line of bitmap text: one clipped draw per glyph.
void BM_TextLine(benchmark::State& state) {
  if (!VemoString_IsLoaded()) {
    state.SkipWithError("the package's text data did not load");
    return;
  }
  const auto line = [] { VemoString_DrawString(10, 10, kTextLine); };
  TimeDraws(state, kLinesPerFinish, line, line);
}
BENCHMARK(BM_TextLine);

// A full-screen picture's texture made again after a release, as on the first frame of every
// screen whose textures were not kept: with its decoded pixels kept (1) or decoded from the
// file every time (0).
void BM_PictureReload(benchmark::State& state) {
  engine::ImageCache* cache = engine::ImageCache::shared();
  const std::size_t budget = cache->byteBudget();
  const bool kept = state.range(0) != 0;
  engine::KeptTextures::setByteBudget(0);  // no GL texture kept for reuse: each is made again
  if (!kept) cache->setByteBudget(0);
  const char* name = VemoGraphic_GetImageFileName(kBackgroundId);
  Textures()->Remove();
  Textures()->Add(name);
  for (auto _ : state) {
    Textures()->Remove();
    benchmark::DoNotOptimize(Textures()->Add(name));
    bench::FinishFrame();
  }
  Textures()->Remove();
  cache->setByteBudget(budget);
  engine::KeptTextures::setByteBudget(engine::KeptTextures::kDefaultByteBudget);
}
BENCHMARK(BM_PictureReload)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
