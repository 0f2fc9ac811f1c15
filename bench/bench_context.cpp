/*
 * Brings up one hidden window with the game running on it, then opens and closes frames around the
 * benchmarks' draws. StartContext points FileUtils at the package and the data folder before it
 * starts the game, and warms the drawing up last. A set g_window makes later calls return true at
 * once, while g_dataDir holds the folder that StopContext deletes.
 */
#include "bench_context.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/draw_warm_up.h"
#include "engine/file_utils.h"
#include "engine/gl.h"
#include "engine/gl_state.h"
#include "engine/gl_view.h"
#include "engine/matrix.h"
#include "engine/perf.h"
#include "engine/sdl/window.h"
#include "game_link.h"
#include "options.h"

namespace bench {
namespace {
constexpr float kDepthRange = 1024.0f;  // the director's projection depth
constexpr unsigned kSeed = 20240601;
constexpr const char* kLanguage = "en";
std::unique_ptr<engine::sdl::Window> g_window;
std::string g_dataDir;
}  // namespace

bool StartContext(const std::string& asset_dir, std::string* error) {
  if (g_window) return true;
  // Checked before the folder and the window are made, so a missing package leaves neither behind.
  if (!engine::FileUtils::shared()->isFileExist(asset_dir + "/vemo_string_data.a3d")) {
    *error = "no asset package at " + asset_dir + "; build the assets target first";
    return false;
  }
  // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char data_dir[] = "/tmp/minigames-microbench-XXXXXX";
  if (::mkdtemp(data_dir) == nullptr) {
    *error = "cannot make a data folder under /tmp";
    return false;
  }
  engine::sdl::WindowConfig config;
  config.title = "minigames micro-benchmarks";
  config.width = kScreenWidth;
  config.height = kScreenHeight;
  config.headless = true;
  config.vsync = false;
  g_window = engine::sdl::Window::Create(config, error);
  if (!g_window) return false;
  engine::FileUtils::shared()->setPackageDirectory(asset_dir);
  engine::FileUtils::shared()->setWritablePath(data_dir);
  g_dataDir = data_dir;
  std::string no_audio;
  engine::sdl::InstallAudio(true, &no_audio);  // silent either way
  engine::sdl::InstallPlatformServices(kLanguage, false);
  host::Options options;
  options.headless = true;
  options.has_seed = true;
  options.seed = kSeed;
  host::StartGame(kScreenWidth, kScreenHeight, options);
  engine::WarmUpDrawing();
  return true;
}

// An empty g_dataDir means there is nothing to delete, so a second call does nothing. The window
// stays open, and the error code keeps a failed delete from throwing.
void StopContext() {
  if (g_dataDir.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(g_dataDir, ignored);
  g_dataDir.clear();
}

void BeginFrame() {
  engine::GLView::shared()->applyViewport();
  engine::glstate::DisableScissor();
  glClear(GL_COLOR_BUFFER_BIT);
  engine::matrix::SetProjection(engine::matrix::Ortho(0.0f, static_cast<float>(kScreenWidth), 0.0f,
                                                      static_cast<float>(kScreenHeight), -kDepthRange, kDepthRange));
  engine::matrix::LoadModelViewIdentity();
}

void FinishFrame() { engine::perf::FinishGpu(); }

}  // namespace bench
