// The audio engine: short effects played by instance handle, and one background music.
// Paths are package file names or full paths. A backend provides the implementation.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioEngine {
 public:
  // Handles are never reused during a run, so a stale handle can never stop another sound.
  using Handle = unsigned int;
  static constexpr Handle kInvalidHandle = 0;

  virtual ~AudioEngine() = default;

  // The audio engine of the running host (a silent one until a host installs another).
  static AudioEngine* shared();
  static void setShared(std::unique_ptr<AudioEngine> engine);

  virtual void preloadEffect(const std::string& path) = 0;
  // Decodes an effect off the frame so that its first play, whenever it comes, finds it ready.
  // Nothing is loaded for the game: a later unload lets it go as usual. Where decoding is
  // already off the frame (the browser's decoder), nothing needs doing.
  virtual void decodeEffectAhead(const std::string& path) { (void)path; }
  // Plays an effect once, or for ever when `loop`; returns its instance handle
  // (kInvalidHandle when it could not start).
  virtual Handle playEffect(const std::string& path, bool loop) = 0;
  virtual void stopEffect(Handle handle) = 0;
  virtual void pauseEffect(Handle handle) = 0;
  virtual void resumeEffect(Handle handle) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void unloadEffect(const std::string& path) = 0;
  // 0.0 to 1.0; applies to effects started from now on.
  virtual void setEffectsVolume(float volume) = 0;
  virtual float getEffectsVolume() const = 0;
  virtual bool isEffectPlaying(Handle handle) const = 0;

  // Opens a music file off the frame, so that the next start of that music finds it ready;
  // one music is held open ahead at a time, and another wish lets the last one go. Where
  // opening is already off the frame (the browser's decoder), nothing needs doing.
  virtual void openMusicAhead(const std::string& path) { (void)path; }
  virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
  // `release_data` also frees the decoded music.
  virtual void stopBackgroundMusic(bool release_data) = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual bool isBackgroundMusicPlaying() const = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;
  virtual float getBackgroundMusicVolume() const = 0;
};

}  // namespace engine
