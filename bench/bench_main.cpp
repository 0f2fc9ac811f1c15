// The micro-benchmarks' entry: the GL context and the package first, then Google Benchmark.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_context.h"

int main(int argc, char** argv) {
  // No display and no sound card needed, as in the test suite.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  const char* assets = std::getenv("MINIGAMES_ASSETS");
  std::string error;
  if (!bench::StartContext(assets != nullptr ? assets : MINIGAMES_ASSET_DIR, &error)) {
    std::fprintf(stderr, "minigames_microbench: %s\n", error.c_str());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::StopContext();
  return 0;
}
