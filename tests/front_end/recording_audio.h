// An audio engine that writes down what it is asked, one line per call, so the catalogue's
// rules can be read off the traffic that reaches the engine; and a clean start for the
// process-long sound manager and front-end record between tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Trumbelox/Trumbelox.h"
#include "Trumbelox/TrumbeloxSound.h"
#include "ZrLib/ZrCC/ZrCCSoundManager.h"
#include "engine/audio_engine.h"

namespace front_end_test {

class RecordingAudio final : public engine::AudioEngine {
 public:
  explicit RecordingAudio(std::vector<std::string>* calls) : calls_(calls) {}
  void preloadEffect(const std::string& path) override { Note("preload " + path); }
  Handle playEffect(const std::string& path, bool loop) override {
    Note("play " + path + (loop ? " loop" : ""));
    return ++handle_;
  }
  void stopEffect(Handle handle) override { Note("stop " + std::to_string(handle)); }
  void pauseEffect(Handle) override {}
  void resumeEffect(Handle) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void unloadEffect(const std::string& path) override { Note("unload " + path); }
  void setEffectsVolume(float) override {}
  float getEffectsVolume() const override { return 1.0f; }
  bool isEffectPlaying(Handle) const override { return false; }
  void playBackgroundMusic(const std::string& path, bool loop) override {
    Note("music " + path + (loop ? " loop" : ""));
  }
  void stopBackgroundMusic(bool) override { Note("music stop"); }
  void pauseBackgroundMusic() override {}
  void resumeBackgroundMusic() override {}
  bool isBackgroundMusicPlaying() const override { return false; }
  void setBackgroundMusicVolume(float) override {}
  float getBackgroundMusicVolume() const override { return 1.0f; }

 private:
  void Note(const std::string& line) { calls_->push_back(line); }
  std::vector<std::string>* calls_;
  Handle handle_ = 0;
};

// Installs a recording engine over a fresh sound manager, with the sound option on and the
// front end's old state as given.
class CatalogueFixture {
 public:
  void Start(int oldState = TRUMBELOX_STATE_MAINMENU) {
    engine::AudioEngine::setShared(std::make_unique<RecordingAudio>(&calls));
    TRUMBELOX_Get()->saved.sound = 1;
    GAME_SOUND_StopLoopingSound();
    ZrCCSoundManager* manager = ZrCCSoundManager::SharedObject();
    manager->Effect_Free();
    manager->Bgm_Free();
    manager->Effect_Active(true);
    TRUMBELOX_Get()->saved.sound = 1;
    TRUMBELOX_Get()->oldState = oldState;
    GAME_SOUND_TRACE_CloseFrame();
    GAME_SOUND_TRACE_OpenFrame();
    calls.clear();
  }
  void Stop() { engine::AudioEngine::setShared(nullptr); }

  std::vector<std::string> calls;
};

}  // namespace front_end_test
