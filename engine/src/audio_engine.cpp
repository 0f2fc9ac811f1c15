/*
 * Holds the process's one audio engine and starts with a silent one, so shared() gives callers an
 * engine before a host installs its own. Replacing the engine through setShared() destroys the
 * previous one, so a pointer taken from shared() earlier must not be used after that.
 */
#include "engine/audio_engine.h"

namespace engine {
namespace {

// The audio engine used while no host has installed a device: it keeps the same bookkeeping
// (handles, music state, volumes) without making a sound.
class SilentAudioEngine final : public AudioEngine {
 public:
  void preloadEffect(const std::string&) override {}
  // Counting before returning makes the first handle kInvalidHandle + 1, distinct from the invalid
  // one, although isEffectPlaying() answers false for it.
  Handle playEffect(const std::string&, bool) override { return ++last_handle_; }
  void stopEffect(Handle) override {}
  void pauseEffect(Handle) override {}
  void resumeEffect(Handle) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override {}
  void resumeAllEffects() override {}
  void unloadEffect(const std::string&) override {}
  void setEffectsVolume(float volume) override { effects_volume_ = volume; }
  float getEffectsVolume() const override { return effects_volume_; }
  bool isEffectPlaying(Handle) const override { return false; }

  void playBackgroundMusic(const std::string&, bool) override { music_ = kPlaying; }
  void stopBackgroundMusic(bool) override { music_ = kStopped; }
  void pauseBackgroundMusic() override {
    // Stopped music stays stopped here, so a pause and resume around it cannot start it.
    if (music_ == kPlaying) music_ = kPaused;
  }
  void resumeBackgroundMusic() override {
    if (music_ == kPaused) music_ = kPlaying;
  }
  bool isBackgroundMusicPlaying() const override { return music_ == kPlaying; }
  void setBackgroundMusicVolume(float volume) override { music_volume_ = volume; }
  float getBackgroundMusicVolume() const override { return music_volume_; }

 private:
  enum MusicState { kStopped, kPlaying, kPaused };
  Handle last_handle_ = kInvalidHandle;
  float effects_volume_ = 1.0f;
  float music_volume_ = 1.0f;
  MusicState music_ = kStopped;
};

std::unique_ptr<AudioEngine>& Installed() {
  // Built on the first call, whether that comes from shared() or setShared().
  static std::unique_ptr<AudioEngine> engine = std::make_unique<SilentAudioEngine>();
  return engine;
}

}  // namespace

AudioEngine* AudioEngine::shared() { return Installed().get(); }

void AudioEngine::setShared(std::unique_ptr<AudioEngine> engine) {
  // A null engine brings back a new silent one, with volumes at 1 and no music.
  Installed() = engine ? std::move(engine) : std::make_unique<SilentAudioEngine>();
}

}  // namespace engine
