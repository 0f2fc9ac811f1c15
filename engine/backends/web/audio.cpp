// The web audio engine: sounds decoded from OGG Vorbis here (stb_vorbis, the same in every
// browser) and handed to Web Audio as buffers; effects play as instances under handles that are
// never reused, the music as one looping track.
//
// The browser keeps the voices (engine_web.js); this side keeps which file is which buffer, the
// handle counter and the volumes. An instance that ended is gone on the browser's side, so a
// stale handle finds nothing there and can never stop or pause another sound.
#include <cstdlib>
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
constexpr float kFullVolume = 1.0f;

float ClampVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;  // also catches NaN
  return volume > kFullVolume ? kFullVolume : volume;
}

std::string FullPath(const std::string& path) { return FileUtils::shared()->fullPathForFilename(path); }

// Reads and decodes a whole OGG Vorbis file into a Web Audio buffer; kNoBuffer (and one log
// line) when it cannot be read or decoded.
int DecodeFile(const std::string& full, const char* what) {
  std::vector<std::uint8_t> bytes;
  if (!FileUtils::shared()->getFileData(full, "rb", &bytes) || bytes.empty()) {
    LogFormat("Audio: cannot open %s %s", what, full.c_str());
    return kNoBuffer;
  }
  int channels = 0;
  int rate = 0;
  short* pcm = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &pcm);
  if (frames <= 0 || pcm == nullptr || channels <= 0 || rate <= 0) {
    std::free(pcm);
    LogFormat("Audio: cannot decode %s %s (not OGG Vorbis, or damaged)", what, full.c_str());
    return kNoBuffer;
  }
  const int buffer = engine_web_audio_buffer(pcm, frames, channels, rate);
  std::free(pcm);
  if (buffer == kNoBuffer) LogFormat("Audio: the browser refused %s %s", what, full.c_str());
  return buffer;
}

class WebAudioEngine final : public AudioEngine {
 public:
  ~WebAudioEngine() override {
    engine_web_audio_stop_all();
    for (const auto& entry : effects_)
      if (entry.second != kNoBuffer) engine_web_audio_release(entry.second);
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
    if (it->second != kNoBuffer) engine_web_audio_release(it->second);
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

  void ReleaseMusic() {
    if (music_buffer_ == kNoBuffer) return;
    engine_web_audio_release(music_buffer_);  // stops the track too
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
