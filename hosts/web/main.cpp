// The game in a web browser. As thin as the desktop hosts: it owns the clock and the page and
// steps the game library once per animation frame. The package is preloaded at /assets, the
// saves live at /saves in the browser's storage, read before the game starts.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "App/GameTrace.h"
#include "App/NativeEntry.h"
#include "Trumbelox/TrumbeloxPlayMenu.h"
#include "Vemo/VemoGraphic.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/perf.h"
#include "engine/platform.h"
#include "engine/web/frame_pacing.h"
#include "engine/web/web.h"
#include "options.h"

namespace {

constexpr const char* kCanvasSelector = "#canvas";
constexpr const char* kPackageDir = "/assets/";
constexpr const char* kSaveDir = "/saves/";
// A file every built package has: its presence tells that the package was preloaded.
constexpr const char* kPackageMarker = "vemo_string_data.a3d";
constexpr const char* kLeaveTitle = "Minigame Party";
constexpr const char* kLeaveQuestion = "Do you want to leave the game?";

struct WebHost {
  std::unique_ptr<engine::web::Canvas> canvas;
  engine::web::FrameSteps steps;
  long long frames = 0;  // frames drawn
  // Every animation frame since the last minigames_web_frames(): its timestamp (ms), the
  // steps it took (-1 while the game stood still, away) and how long its code ran (ms). For
  // the browser test's frame pacing.
  struct FrameRecord {
    double timestamp_ms;
    int steps;
    double run_ms;
  };
  std::deque<FrameRecord> frame_log;
  bool started = false;
  bool ended = false;
  std::string state;  // the last answer of minigames_web_state()
};

WebHost& Host() {
  static WebHost* host = new WebHost();  // lives as long as the page
  return *host;
}

// A confirmed exit: the game has saved; silence, and the closing card once the saves are kept.
void EndGame() {
  WebHost& host = Host();
  if (host.ended) return;
  host.ended = true;
  engine::web::StopFrameLoop();
  engine::AudioEngine::shared()->stopAllEffects();
  engine::AudioEngine::shared()->stopBackgroundMusic(true);
  engine::web::WhenSavesStored([] { engine::web::ShowClosedCard(); });
}

constexpr size_t kFrameLogLimit = 1 << 14;

void LogFrame(double timestamp_seconds, int steps, double began_seconds) {
  WebHost& host = Host();
  if (host.frame_log.size() >= kFrameLogLimit) host.frame_log.pop_front();
  host.frame_log.push_back({timestamp_seconds * 1000.0, steps, (engine::web::Seconds() - began_seconds) * 1000.0});
}

void Frame(double timestamp_seconds) {
  const double began = engine::web::Seconds();
  WebHost& host = Host();
  engine::Director* director = engine::Director::shared();
  if (director->isEndRequested()) {
    EndGame();
    return;
  }
  // Away (hidden, turned upright, GL context lost): the game stands still and the time away
  // is not owed when it comes back.
  if (host.canvas->InBackground() || !host.canvas->HasContext()) {
    host.steps = engine::web::FrameSteps();
    LogFrame(timestamp_seconds, -1, began);
    return;
  }
  const int steps = host.steps.Advance(timestamp_seconds);
  if (steps == 0) {  // the browser shows the last picture again
    LogFrame(timestamp_seconds, 0, began);
    return;
  }
  for (int i = 1; i < steps; ++i) director->update(engine::web::FrameSteps::kStepSeconds);
  director->mainLoop(engine::web::FrameSteps::kStepSeconds);
  ++host.frames;
  LogFrame(timestamp_seconds, steps, began);
  engine::TakeFrameLog();  // the lines went to the console already; the frame's list is not kept

  engine::PlatformServices* platform = engine::PlatformServices::shared();
  if (platform->exitQuestionPending() && !engine::web::LeaveQuestionOpen()) {
    engine::web::AskToLeave(kLeaveTitle, kLeaveQuestion, [](bool leave) {
      engine::PlatformServices::shared()->answerExitQuestion(leave);
      // A Yes has the game save and end now, not only at the next animation frame.
      if (engine::Director::shared()->isEndRequested()) EndGame();
    });
  }
  if (director->isEndRequested()) EndGame();
}

void StartGame(bool restored) {
  WebHost& host = Host();
  if (!restored)
    engine::Log("minigames: the saved game could not be read from this browser's storage; starting afresh");
  engine::FileUtils::shared()->setWritablePath(kSaveDir);
  // A GL context the browser gave back takes the renderer's reload path, as a re-created surface.
  host.canvas->SetContextRestoredHandler([] {
    MinigameRenderer_nativeInit(Host().canvas->DrawableWidth(), Host().canvas->DrawableHeight());
  });
  MinigameRenderer_nativeInit(host.canvas->DrawableWidth(), host.canvas->DrawableHeight());
  host.started = true;
  host.canvas->ReportPageState();
  engine::web::SetPageReady();
  engine::web::RunFrameLoop(&Frame);
}

std::string JsonBool(bool value) { return value ? "true" : "false"; }

}  // namespace

// What the page shows of the game and of the host, as JSON: the headless trace's fields of the
// game, and the frame count, the canvas, the touches held, the language and the page's state. For tests and
// for a look from the browser's console (minigames.state(), page.js); reading it changes
// nothing.
extern "C" EMSCRIPTEN_KEEPALIVE const char* minigames_web_state() {
  WebHost& host = Host();
  std::string json = "{\"started\":" + JsonBool(host.started) + ",\"ended\":" + JsonBool(host.ended) +
                     ",\"frames\":" + std::to_string(host.frames);
  if (host.canvas) {
    json += ",\"canvas\":[" + std::to_string(host.canvas->DrawableWidth()) + "," +
            std::to_string(host.canvas->DrawableHeight()) + "]";
    json += ",\"background\":" + JsonBool(host.canvas->InBackground());
    json += ",\"touches\":[";
    bool first = true;
    for (const auto& touch : host.canvas->HeldTouches()) {
      char item[96];
      std::snprintf(item, sizeof item, "%s{\"id\":%d,\"x\":%.1f,\"y\":%.1f}", first ? "" : ",", touch.id, touch.x, touch.y);
      json += item;
      first = false;
    }
    json += "]";
  }
  json += ",\"question\":" + JsonBool(engine::web::LeaveQuestionOpen());
  json += ",\"pictures\":" + std::to_string(engine::FileUtils::shared()->pixelsPerPoint());
  // Pictures loaded so far: loads, of them decoded in the engine (on the page's thread), and
  // the time in the loads (ms).
  const engine::perf::ImageTotals& images = engine::perf::Images();
  char totals[96];
  std::snprintf(totals, sizeof totals, ",\"images\":[%llu,%llu,%.1f]", static_cast<unsigned long long>(images.fileLoads),
                static_cast<unsigned long long>(images.decodes), images.loadSeconds * 1000.0);
  json += totals;
  json += ",\"language\":" + GameTrace_JsonString(engine::PlatformServices::shared()->language());
  if (host.started) {
    GameTraceValues values;
    GameTrace_Collect(&values);
    json += ",\"t\":" + std::to_string(values.t);
    for (const auto& field : values.fields) json += ",\"" + field.first + "\":" + field.second;
  }
  host.state = json + "}";
  return host.state.c_str();
}

// The animation frames since the last call, as JSON [[timestamp_ms, steps, run_ms], ...]
// (steps -1: the game stood still); the list starts afresh.
extern "C" EMSCRIPTEN_KEEPALIVE const char* minigames_web_frames() {
  WebHost& host = Host();
  std::string json = "[";
  char item[64];
  for (size_t i = 0; i < host.frame_log.size(); ++i) {
    const WebHost::FrameRecord& r = host.frame_log[i];
    std::snprintf(item, sizeof item, "%s[%.3f,%d,%.2f]", i ? "," : "", r.timestamp_ms, r.steps, r.run_ms);
    json += item;
  }
  host.frame_log.clear();
  host.state = json + "]";
  return host.state.c_str();
}

int main() {
  // The page chose the package by the screen (page.js) and preloaded it: 1x or 2x pictures.
  const int density = EM_ASM_INT({ return (window.minigamesPage && window.minigamesPage.pictureDensity) || 1; });
  engine::FileUtils::shared()->setPackageDirectory(kPackageDir, density == 2 ? engine::kHighDensityPixelsPerPoint : 1);
  if (!engine::FileUtils::shared()->isFileExist(std::string(kPackageDir) + kPackageMarker)) {
    engine::web::ShowPageError("The game's pictures and sounds did not arrive (no " + std::string(kPackageMarker) +
                               " in the package). Reload the page to try again.");
    return 0;
  }
  std::string error;
  // ?only=GAMEID[:LEVEL] practises one minigame, as --only does on the desktop.
  const std::string only = emscripten_run_script_string(
      "(new URLSearchParams(window.location.search)).get('only') || ''");
  if (!only.empty()) {
    host::Options options;
    if (!host::ParseOnly(only, &options, &error)) {
      engine::web::ShowPageError("This address asks for " + error + ". " + host::UsageLine());
      return 0;
    }
    TRUMBELOX_NONSTOPREMIX_PRACTICE_Set(options.only_game, options.only_level);
  }
  Host().canvas = engine::web::Canvas::Create(kCanvasSelector, &error);
  if (!Host().canvas) {
    engine::web::ShowPageError("This browser cannot show the game: " + error + ".");
    return 0;
  }
  // Pictures decode in the browser's decoder from the start, so no screen's first frame waits
  // for them (a picture not decoded yet when it is first drawn decodes in the engine).
  if (engine::web::InstallBrowserPictures())
    VemoGraphic_PrefetchImages();
  else
    engine::Log("minigames: this browser has no image decoder for the page; pictures decode as they are drawn");
  if (!engine::web::InstallAudio(&error)) engine::LogFormat("minigames: no sound (%s); playing silently", error.c_str());
  engine::web::InstallPlatformServices();
  engine::web::MountSaveDirectory(kSaveDir, &StartGame);
  return 0;  // the page goes on: the game starts once the saves are read
}
