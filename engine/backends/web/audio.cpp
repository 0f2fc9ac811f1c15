// The web audio engine: OGG Vorbis files decoded by the browser (decodeAudioData, away from the
// page's thread) into Web Audio buffers; a browser that cannot decode Vorbis hands the file back
// and a worker of ours decodes it (stb_vorbis, vorbis_worker.cpp) instead. Effects play as instances under handles that are
// never reused, the music as one looping track; what is asked to play before its sound is
// decoded starts once it is.
//
// The browser keeps the voices (engine_web.js); this side keeps which file is which buffer, the
// handle counter and the volumes. An instance that ended is gone on the browser's side, so a
// stale handle finds nothing there and can never stop or pause another sound.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio_engine.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/web/web.h"
#include "js_bridge.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

namespace engine::web {
namespace {

constexpr int kNoBuffer = 0;
// The sound decoder's worker script, beside the page (vorbis_worker.cpp).
constexpr const char* kVorbisWorkerScript = "vorbis-worker.js";
constexpr float kFullVolume = 1.0f;

float ClampVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;  // also catches NaN
  return volume > kFullVolume ? kFullVolume : volume;
}

std::string FullPath(const std::string& path) { return FileUtils::shared()->fullPathForFilename(path); }

// Files whose decoding the browser is still doing, by buffer id: where to read them again if it
// cannot.
std::unordered_map<int, std::string>& Decoding() {
  static auto* decoding = new std::unordered_map<int, std::string>();  // lives as long as the page
  return *decoding;
}

// Reads an OGG Vorbis file and hands it to the browser to decode; the buffer's id, usable at
// once, or kNoBuffer (and one log line) when it cannot be read.
int DecodeFile(const std::string& full, const char* what) {
  std::vector<std::uint8_t> bytes;
  if (!FileUtils::shared()->getFileData(full, "rb", &bytes) || bytes.empty()) {
    LogFormat("Audio: cannot open %s %s", what, full.c_str());
    return kNoBuffer;
  }
  const int buffer = engine_web_audio_decode(bytes.data(), static_cast<int>(bytes.size()));
  if (buffer != kNoBuffer) Decoding()[buffer] = full;
  return buffer;
}

}  // namespace

namespace {

// The worker that decodes OGG Vorbis where the browser cannot (vorbis_worker.cpp), started on
// first need.
worker_handle g_vorbis_worker = 0;
bool g_vorbis_worker_started = false;

void FillFromWorker(char* data, int size, void* arg) {
  const int buffer = static_cast<int>(reinterpret_cast<std::intptr_t>(arg));
  auto it = Decoding().find(buffer);
  if (it == Decoding().end()) return;  // released meanwhile
  const std::string full = it->second;
  Decoding().erase(it);
  std::int32_t header[3] = {0, 0, 0};
  if (data == nullptr || size < static_cast<int>(sizeof header)) {
    LogFormat("Audio: cannot decode %s (not OGG Vorbis, or damaged)", full.c_str());
    engine_web_audio_fill(buffer, nullptr, 0, 0, 0);
    return;
  }
  std::memcpy(header, data, sizeof header);
  const std::size_t samples = static_cast<std::size_t>(header[0]) * static_cast<std::size_t>(header[2]);
  if (header[0] <= 0 || header[1] <= 0 || header[2] <= 0 ||
      static_cast<std::size_t>(size) < sizeof header + samples * sizeof(short)) {
    engine_web_audio_fill(buffer, nullptr, 0, 0, 0);
    return;
  }
  std::vector<short> pcm(samples);
  std::memcpy(pcm.data(), data + sizeof header, samples * sizeof(short));
  if (engine_web_audio_fill(buffer, pcm.data(), header[2], header[0], header[1]) == 0)
    LogFormat("Audio: the browser refused %s", full.c_str());
}

// Decodes on the page's thread: only where no worker can be had.
void DecodeOnThePage(int buffer, const std::string& full, const std::vector<std::uint8_t>& bytes) {
  Decoding().erase(buffer);
  int channels = 0;
  int rate = 0;
  short* pcm = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &pcm);
  if (frames <= 0 || pcm == nullptr || channels <= 0 || rate <= 0) {
    std::free(pcm);
    LogFormat("Audio: cannot decode %s (not OGG Vorbis, or damaged)", full.c_str());
    engine_web_audio_fill(buffer, nullptr, 0, 0, 0);
    return;
  }
  if (engine_web_audio_fill(buffer, pcm, frames, channels, rate) == 0)
    LogFormat("Audio: the browser refused %s", full.c_str());
  std::free(pcm);
}

}  // namespace

// The browser could not decode the file: the worker decodes it, and its waiting voices start
// once the PCM is back.
void DecodeHere(int buffer) {
  auto it = Decoding().find(buffer);
  if (it == Decoding().end()) return;
  const std::string full = it->second;
  std::vector<std::uint8_t> bytes;
  if (!FileUtils::shared()->getFileData(full, "rb", &bytes) || bytes.empty()) {
    Decoding().erase(buffer);
    LogFormat("Audio: cannot open %s", full.c_str());
    engine_web_audio_fill(buffer, nullptr, 0, 0, 0);
    return;
  }
  if (!g_vorbis_worker_started) {
    g_vorbis_worker_started = true;
    g_vorbis_worker = emscripten_create_worker(kVorbisWorkerScript);
    Log("Audio: this browser cannot decode OGG Vorbis; a worker decodes the sounds");
  }
  if (g_vorbis_worker <= 0) {
    DecodeOnThePage(buffer, full, bytes);
    return;
  }
  emscripten_call_worker(g_vorbis_worker, "engine_web_vorbis_decode", reinterpret_cast<char*>(bytes.data()),
                         static_cast<int>(bytes.size()), &FillFromWorker,
                         reinterpret_cast<void*>(static_cast<std::intptr_t>(buffer)));
}

namespace {

class WebAudioEngine final : public AudioEngine {
 public:
  ~WebAudioEngine() override {
    engine_web_audio_stop_all();
    for (const auto& entry : effects_)
      if (entry.second != kNoBuffer) Release(entry.second);
    ReleaseMusic();
  }

  void preloadEffect(const std::string& path) override { Effect(FullPath(path)); }

  Handle playEffect(const std::string& path, bool loop) override {
    const int buffer = Effect(FullPath(path));
    if (buffer == kNoBuffer) return kInvalidHandle;
    const Handle handle = ++last_handle_;
    // Refused before the first touch, when a one-shot sound would only come late.
    if (engine_web_audio_play(handle, buffer, loop ? 1 : 0, effects_volume_) == 0) return kInvalidHandle;
    return handle;
  }

  void stopEffect(Handle handle) override {
    if (handle != kInvalidHandle) engine_web_audio_stop(handle);
  }
  void pauseEffect(Handle handle) override {
    if (handle != kInvalidHandle) engine_web_audio_pause(handle);
  }
  void resumeEffect(Handle handle) override {
    if (handle != kInvalidHandle) engine_web_audio_resume(handle);
  }
  void stopAllEffects() override { engine_web_audio_stop_all(); }
  void pauseAllEffects() override { engine_web_audio_pause_all(); }
  void resumeAllEffects() override { engine_web_audio_resume_all(); }

  void unloadEffect(const std::string& path) override {
    auto it = effects_.find(FullPath(path));
    if (it == effects_.end()) return;
    // Its voices stop with it; a file that failed to load is forgotten too, so a later play
    // tries it again.
    if (it->second != kNoBuffer) Release(it->second);
    effects_.erase(it);
  }

  void setEffectsVolume(float volume) override { effects_volume_ = ClampVolume(volume); }
  float getEffectsVolume() const override { return effects_volume_; }

  bool isEffectPlaying(Handle handle) const override {
    return handle != kInvalidHandle && engine_web_audio_is_playing(handle) != 0;
  }

  void playBackgroundMusic(const std::string& path, bool loop) override {
    const std::string full = FullPath(path);
    if (music_buffer_ == kNoBuffer || music_path_ != full) {
      ReleaseMusic();
      music_buffer_ = DecodeFile(full, "music");
      if (music_buffer_ == kNoBuffer) return;
      music_path_ = full;
    }
    engine_web_audio_music_play(music_buffer_, loop ? 1 : 0, music_volume_);
  }

  void stopBackgroundMusic(bool release_data) override {
    engine_web_audio_music_stop();
    if (release_data) ReleaseMusic();
  }
  void pauseBackgroundMusic() override { engine_web_audio_music_pause(); }
  void resumeBackgroundMusic() override { engine_web_audio_music_resume(); }
  bool isBackgroundMusicPlaying() const override { return engine_web_audio_music_playing() != 0; }

  void setBackgroundMusicVolume(float volume) override {
    music_volume_ = ClampVolume(volume);
    engine_web_audio_music_volume(music_volume_);
  }
  float getBackgroundMusicVolume() const override { return music_volume_; }

 private:
  // The effect's buffer, decoding it on first use. A file that cannot be read or decoded is
  // logged once and remembered as missing, so the game keeps running silently.
  int Effect(const std::string& full) {
    auto it = effects_.find(full);
    if (it != effects_.end()) return it->second;
    const int buffer = DecodeFile(full, "effect");
    effects_.emplace(full, buffer);
    return buffer;
  }

  static void Release(int buffer) {
    Decoding().erase(buffer);
    engine_web_audio_release(buffer);
  }

  void ReleaseMusic() {
    if (music_buffer_ == kNoBuffer) return;
    Release(music_buffer_);  // stops the track too
    music_buffer_ = kNoBuffer;
    music_path_.clear();
  }

  std::unordered_map<std::string, int> effects_;  // full path -> buffer (kNoBuffer: unreadable)
  Handle last_handle_ = kInvalidHandle;
  float effects_volume_ = kFullVolume;
  float music_volume_ = kFullVolume;
  int music_buffer_ = kNoBuffer;
  std::string music_path_;
};

}  // namespace

bool InstallAudio(std::string* error) {
  if (engine_web_audio_init() == 0) {
    if (error != nullptr) *error = "this browser has no Web Audio";
    return false;
  }
  AudioEngine::setShared(std::make_unique<WebAudioEngine>());
  return true;
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void engine_web_audio_decode_failed(int buffer) { engine::web::DecodeHere(buffer); }
