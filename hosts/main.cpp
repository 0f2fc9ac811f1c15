// The game's hosts: a desktop window, or (with --headless) a runner with scripted input,
// screenshots and a trace. Both are thin: they own the clock and the input and step the game
// library once per frame.
#include <cstdio>
#include <string>

#include "Vemo/VemoGraphic.h"
#include "benchmark.h"
#include "engine/leak_check.h"
#include "engine/memory.h"
#include "headless_host.h"
#include "options.h"
#include "setup.h"
#include "game_link.h"
#include "window_host.h"

namespace {
constexpr int kExitUsage = 2;
constexpr const char* kVersionText = "minigames 1.0.4";
}  // namespace

int main(int argc, char** argv) {
  engine::SetUpAllocator();
  host::Options options;
  const host::ParseResult parsed = host::ParseOptions(argc, argv, &options);
  if (!parsed.ok) {
    std::fprintf(stderr, "minigames: %s\n%s\n", parsed.error.c_str(), host::UsageLine().c_str());
    return kExitUsage;
  }
  if (options.help) {
    std::printf("%s", host::HelpText().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("%s\n", kVersionText);
    return 0;
  }
  std::string error;
  if (!options.benchmark_file.empty() && !host::PrepareBenchmarkOptions(&options, &error)) {
    std::fprintf(stderr, "minigames: %s\n", error.c_str());
    return kExitUsage;
  }
  if (!host::PrepareDirectories(options, &error)) {
    std::fprintf(stderr, "minigames: %s\n", error.c_str());
    host::RemoveBenchmarkDataDir(options);
    return kExitUsage;
  }
  // Pictures decode in the background from the start, so no screen's first frame waits for them;
  // a window that picks its pictures by its drawable starts that once it knows it.
  if (options.headless || options.pictures != 0) VemoGraphic_PrefetchImages();
  const int status = options.headless ? host::RunHeadless(options) : host::RunWindow(options);
  host::FinishGame();  // every save handed over is on disk before the process ends
  host::RemoveBenchmarkDataDir(options);
  CheckLeaksNow();
  return status;
}
