// Shared pieces of the sound tests: an audio engine that only writes down what it is asked,
// one line per call, so the sound manager's rules can be read off the exact engine traffic;
// and a way back to a fresh sound manager between tests (it is a process-long singleton).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "ZrLib/ZrCC/ZrCCSoundManager.h"
#include "engine/audio_engine.h"

namespace sound_test {

class RecordingAudioEngine final : public engine::AudioEngine {
 public:
  explicit RecordingAudioEngine(std::vector<std::string>* calls, Handle last_handle = kInvalidHandle)
      : calls_(calls), last_handle_(last_handle) {}

  void preloadEffect(const std::string& path) override { Note("preload " + path); }
  Handle playEffect(const std::string& path, bool loop) override {
    const Handle handle = ++last_handle_;
    Note("play " + path + (loop ? " loop" : " once") + " -> " + std::to_string(handle));
    return handle;
  }
  void stopEffect(Handle handle) override { Note("stop " + std::to_string(handle)); }
  void pauseEffect(Handle handle) override { Note("pause " + std::to_string(handle)); }
  void resumeEffect(Handle handle) override { Note("resume " + std::to_string(handle)); }
  void stopAllEffects() override { Note("stop all"); }
  void pauseAllEffects() override { Note("pause all"); }
  void resumeAllEffects() override { Note("resume all"); }
  void unloadEffect(const std::string& path) override { Note("unload " + path); }
  void setEffectsVolume(float volume) override {
    effects_volume_ = volume;
    Note("effects volume " + Volume(volume));
  }
  float getEffectsVolume() const override { return effects_volume_; }
  bool isEffectPlaying(Handle) const override { return false; }

  void playBackgroundMusic(const std::string& path, bool loop) override {
    music_playing_ = true;
    Note("music play " + path + (loop ? " loop" : " once"));
  }
  void stopBackgroundMusic(bool release_data) override {
    music_playing_ = false;
    Note(std::string("music stop ") + (release_data ? "release" : "keep"));
  }
  void pauseBackgroundMusic() override { Note("music pause"); }
  void resumeBackgroundMusic() override { Note("music resume"); }
  bool isBackgroundMusicPlaying() const override { return music_playing_; }
  void setBackgroundMusicVolume(float volume) override {
    music_volume_ = volume;
    Note("music volume " + Volume(volume));
  }
  float getBackgroundMusicVolume() const override { return music_volume_; }

 private:
  static std::string Volume(float volume) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", volume);
    return text;
  }
  void Note(const std::string& line) { calls_->push_back(line); }

  std::vector<std::string>* calls_;
  Handle last_handle_;
  float effects_volume_ = 1.0f;
  float music_volume_ = 1.0f;
  bool music_playing_ = false;
};

// Forgets every unit and the current music and turns effects back on, talking to whatever
// audio engine is installed at the time.
inline void ResetSoundManager() {
  ZrCCSoundManager* manager = ZrProtocolSharedObject<ZrCCSoundManager>::SharedObject();
  manager->Effect_Free();
  manager->Bgm_Free();
  manager->Effect_Active(true);
}

}  // namespace sound_test
