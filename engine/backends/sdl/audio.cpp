// The desktop audio engine: effects and background music over SDL_mixer.
//
// Effects are decoded once per file into a chunk and played on mixer channels. The mixer reuses
// a channel as soon as its sound ends, so every play gets its own instance handle (a counter
// that is never reused during a run) and each channel remembers the handle of the instance it
// was last given. A handle reaches its channel only while that channel still plays that very
// instance: a stale handle can never stop or pause the sound that took its channel over.
// Everything here runs on the frame thread; no mixer callback touches this state.
//
// Decoding is kept off the frames that play: a preload decodes its file on a thread of its own,
// and an effect the game unloads keeps its decoded chunk, within a budget, so the next round
// that wants it again (the same minigame often comes again) finds it ready. Only a play of an
// effect never preloaded decodes in the frame. Music the game will start next (the title's at
// start, the main menu's on the title) is opened ahead the same way.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio_engine.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/perf.h"
#include "engine/sdl/window.h"

namespace engine::sdl {
namespace {

constexpr int kMixFrequencyHz = 44100;
constexpr int kMixChannelCount = 2;      // stereo output
constexpr int kMixBufferFrames = 1024;   // about 23 ms at 44.1 kHz
constexpr int kEffectChannels = 32;      // effects that can sound at once
constexpr int kPlayOnce = 0;             // mixer loop count: play once
constexpr int kLoopForever = -1;         // mixer loop count: loop until stopped
constexpr float kFullVolume = 1.0f;
// Decoded effects the game let go of, kept for when it wants them again: a minigame's effects
// are a few hundred kilobytes each, so this holds those of the last few minigames played.
constexpr std::size_t kRetiredEffectBytes = 4u << 20;

int MixerVolume(float volume) {
  if (!(volume > 0.0f)) return 0;  // also catches NaN
  if (volume >= kFullVolume) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

float ClampVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;
  return volume > kFullVolume ? kFullVolume : volume;
}

class MixerAudioEngine;
MixerAudioEngine* g_live_engine = nullptr;  // the installed engine while it exists

class MixerAudioEngine final : public AudioEngine {
 public:
  MixerAudioEngine() {
    channel_handle_.fill(kInvalidHandle);
    g_live_engine = this;
  }

  ~MixerAudioEngine() override {
    Mix_HaltChannel(-1);
    for (auto& entry : effects_) {
      Mix_Chunk* chunk = Settle(&entry.second);
      if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    ReleaseMusic();
    DropMusicAhead();
    if (g_live_engine == this) g_live_engine = nullptr;
  }

  // Starts decoding on a thread of its own; a kept chunk is simply wanted again.
  void preloadEffect(const std::string& path) override {
    const std::string full = FullPath(path);
    auto it = effects_.find(full);
    if (it != effects_.end()) {
      Revive(&it->second);
      return;
    }
    effects_[full].pending = DecodeInBackground(full);
  }

  // The same decode, for an effect nobody asked for yet: a known one is left as it is. These
  // come at start, before anything was decoded: one after the other, since the mixer readies
  // its decoders on their first use, and two first uses at once can fail.
  void decodeEffectAhead(const std::string& path) override {
    const std::string full = FullPath(path);
    if (effects_.count(full) != 0) return;
    last_ahead_ = effects_[full].pending = DecodeInBackground(full, last_ahead_);
  }

  Handle playEffect(const std::string& path, bool loop) override {
    const std::string full = FullPath(path);
    Mix_Chunk* chunk = Chunk(full);
    if (chunk == nullptr) return kInvalidHandle;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? kLoopForever : kPlayOnce);
    if (channel < 0 || channel >= kEffectChannels) {
      if (channel >= 0) Mix_HaltChannel(channel);
      LogFormat("Audio: no free channel for effect %s: %s", full.c_str(), Mix_GetError());
      return kInvalidHandle;
    }
    Mix_Volume(channel, MixerVolume(effects_volume_));
    const Handle handle = ++last_handle_;
    channel_handle_[channel] = handle;
    return handle;
  }

  void stopEffect(Handle handle) override {
    const int channel = ChannelOf(handle);
    if (channel >= 0) Mix_HaltChannel(channel);
  }
  void pauseEffect(Handle handle) override {
    const int channel = ChannelOf(handle);
    if (channel >= 0) Mix_Pause(channel);
  }
  void resumeEffect(Handle handle) override {
    const int channel = ChannelOf(handle);
    if (channel >= 0) Mix_Resume(channel);
  }
  void stopAllEffects() override { Mix_HaltChannel(-1); }
  void pauseAllEffects() override { Mix_Pause(-1); }
  void resumeAllEffects() override { Mix_Resume(-1); }

  // The game lets the effect go: what plays it stops, and its chunk is kept for later within
  // the budget of kept chunks, the longest unwanted freed first.
  void unloadEffect(const std::string& path) override {
    auto it = effects_.find(FullPath(path));
    if (it == effects_.end()) return;
    Effect& effect = it->second;
    Mix_Chunk* chunk = Settle(&effect);
    if (chunk == nullptr) {
      // A file that failed to load is forgotten, so a later play tries it again.
      effects_.erase(it);
      return;
    }
    HaltPlaying(chunk);
    if (effect.retired) return;
    effect.retired = true;
    retired_.push_front(it->first);
    effect.retiredAt = retired_.begin();
    retiredBytes_ += chunk->alen;
    while (retiredBytes_ > kRetiredEffectBytes && !retired_.empty()) {
      auto oldest = effects_.find(retired_.back());
      retired_.pop_back();
      Mix_Chunk* gone = oldest->second.chunk;
      retiredBytes_ -= gone->alen;
      HaltPlaying(gone);
      Mix_FreeChunk(gone);
      effects_.erase(oldest);
    }
  }

  void setEffectsVolume(float volume) override { effects_volume_ = ClampVolume(volume); }
  float getEffectsVolume() const override { return effects_volume_; }

  bool isEffectPlaying(Handle handle) const override {
    const int channel = ChannelOf(handle);
    return channel >= 0 && Mix_Paused(channel) == 0;
  }

  // After the effects decoded ahead, for the same reason: the mixer's first use of a decoder.
  void openMusicAhead(const std::string& path) override {
    const std::string full = FullPath(path);
    if (full == music_path_ || full == ahead_music_path_) return;
    DropMusicAhead();
    ahead_music_path_ = full;
    ahead_music_ = std::async(std::launch::async, [full, after = last_ahead_] {
                     if (after.valid()) after.wait();
                     Mix_Music* music = OpenMusic(full, false);
                     SDL_TLSCleanup();  // the thread ends here
                     return music;
                   }).share();
  }

  void playBackgroundMusic(const std::string& path, bool loop) override {
    const std::string full = FullPath(path);
    if (music_ == nullptr || music_path_ != full) {
      ReleaseMusic();
      if (full == ahead_music_path_) {
        music_ = ahead_music_.get();
        ahead_music_ = std::shared_future<Mix_Music*>();
        ahead_music_path_.clear();
      } else {
        music_ = OpenMusic(full, true);
      }
      if (music_ == nullptr) return;
      music_path_ = full;
    }
    if (Mix_PlayMusic(music_, loop ? kLoopForever : kPlayOnce) != 0) {
      LogFormat("Audio: cannot play music %s: %s", full.c_str(), Mix_GetError());
      return;
    }
    Mix_VolumeMusic(MixerVolume(music_volume_));
  }

  void stopBackgroundMusic(bool release_data) override {
    Mix_HaltMusic();
    if (release_data) ReleaseMusic();
  }
  void pauseBackgroundMusic() override { Mix_PauseMusic(); }
  void resumeBackgroundMusic() override { Mix_ResumeMusic(); }
  // Paused music is not playing: the mixer still counts it as active.
  bool isBackgroundMusicPlaying() const override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

  void setBackgroundMusicVolume(float volume) override {
    music_volume_ = ClampVolume(volume);
    Mix_VolumeMusic(MixerVolume(music_volume_));
  }
  float getBackgroundMusicVolume() const override { return music_volume_; }

 private:
  static std::string FullPath(const std::string& path) { return FileUtils::shared()->fullPathForFilename(path); }

  struct Effect {
    Mix_Chunk* chunk = nullptr;                 // null: not decoded yet, or unreadable
    std::shared_future<Mix_Chunk*> pending;     // a decode under way
    bool retired = false;                       // let go by the game, kept for later
    std::list<std::string>::iterator retiredAt;
  };

  // Decodes a file into a chunk of the mixer's format; null (logged) when it cannot. Runs on
  // any thread: it touches nothing but the file and the mixer's format.
  static Mix_Chunk* Decode(const std::string& full, bool inFrame) {
    perf::AddEffectDecode(inFrame);
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(full.c_str(), "rb")) {
      chunk = Mix_LoadWAV_RW(file, 1);  // closes the file
      if (chunk == nullptr) LogFormat("Audio: cannot decode effect %s: %s", full.c_str(), Mix_GetError());
    } else {
      LogFormat("Audio: cannot open effect %s: %s", full.c_str(), SDL_GetError());
    }
    return chunk;
  }

  // The decode on a thread of its own, once `after` (when given) has ended.
  static std::shared_future<Mix_Chunk*> DecodeInBackground(const std::string& full,
                                                           std::shared_future<Mix_Chunk*> after = {}) {
    return std::async(std::launch::async, [full, after] {
      if (after.valid()) after.wait();
      Mix_Chunk* chunk = Decode(full, false);
      SDL_TLSCleanup();  // the thread ends here: SDL's per-thread error text goes with it
      return chunk;
    }).share();
  }

  // Opens a music file for playing; null (logged) when it cannot. Runs on any thread.
  static Mix_Music* OpenMusic(const std::string& full, bool inFrame) {
    perf::AddMusicOpen(inFrame);
    Mix_Music* music = Mix_LoadMUS(full.c_str());
    if (music == nullptr) LogFormat("Audio: cannot load music %s: %s", full.c_str(), Mix_GetError());
    return music;
  }

  // Lets the music opened ahead go, once its opening has ended.
  void DropMusicAhead() {
    if (ahead_music_.valid()) {
      if (Mix_Music* music = ahead_music_.get()) Mix_FreeMusic(music);
    }
    ahead_music_ = std::shared_future<Mix_Music*>();
    ahead_music_path_.clear();
  }

  // The effect's chunk once any decode under way has ended.
  static Mix_Chunk* Settle(Effect* effect) {
    if (effect->pending.valid()) {
      effect->chunk = effect->pending.get();
      effect->pending = std::shared_future<Mix_Chunk*>();
    }
    return effect->chunk;
  }

  void Revive(Effect* effect) {
    if (!effect->retired) return;
    effect->retired = false;
    retired_.erase(effect->retiredAt);
    if (effect->chunk != nullptr) retiredBytes_ -= effect->chunk->alen;
  }

  void HaltPlaying(Mix_Chunk* chunk) {
    for (int channel = 0; channel < kEffectChannels; ++channel)
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
  }

  // The decoded effect, decoding it now if nothing did before. A file that cannot be read or
  // decoded is logged once and remembered as missing, so the game keeps running silently.
  Mix_Chunk* Chunk(const std::string& full) {
    auto it = effects_.find(full);
    if (it == effects_.end()) {
      Effect& effect = effects_[full];
      effect.chunk = Decode(full, true);
      return effect.chunk;
    }
    Revive(&it->second);
    return Settle(&it->second);
  }

  // The channel that still plays (or holds paused) the instance `handle`; -1 when it ended.
  int ChannelOf(Handle handle) const {
    if (handle == kInvalidHandle) return -1;
    for (int channel = 0; channel < kEffectChannels; ++channel)
      if (channel_handle_[channel] == handle) return Mix_Playing(channel) != 0 ? channel : -1;
    return -1;
  }

  void ReleaseMusic() {
    if (music_ == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    music_path_.clear();
  }

  std::unordered_map<std::string, Effect> effects_;  // by full path
  std::shared_future<Mix_Chunk*> last_ahead_;        // the latest decode ahead
  std::list<std::string> retired_;                   // kept chunks, the latest let go first
  std::size_t retiredBytes_ = 0;
  std::array<Handle, kEffectChannels> channel_handle_{};
  Handle last_handle_ = kInvalidHandle;
  float effects_volume_ = kFullVolume;
  float music_volume_ = kFullVolume;
  Mix_Music* music_ = nullptr;
  std::string music_path_;
  std::shared_future<Mix_Music*> ahead_music_;  // opened ahead for the next start
  std::string ahead_music_path_;
};

bool g_audio_open = false;

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

}  // namespace

bool InstallAudio(bool silent_driver, std::string* error) {
  if (g_audio_open) return true;
  // The hint must be in place before the audio subsystem starts; it wins over the environment.
  if (silent_driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SetError(error, std::string("SDL audio: ") + SDL_GetError());
    return false;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    SetError(error, std::string("SDL_mixer has no OGG decoder: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  if (Mix_OpenAudio(kMixFrequencyHz, MIX_DEFAULT_FORMAT, kMixChannelCount, kMixBufferFrames) != 0) {
    SetError(error, std::string("SDL_mixer cannot open audio: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kEffectChannels);
  g_audio_open = true;
  AudioEngine::setShared(std::make_unique<MixerAudioEngine>());
  return true;
}

void ShutdownAudio() {
  if (!g_audio_open) return;
  // Our engine frees its chunks and music while the mixer is still open; an engine that
  // somebody installed over it stays.
  if (g_live_engine != nullptr && AudioEngine::shared() == g_live_engine) AudioEngine::setShared(nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_audio_open = false;
}

}  // namespace engine::sdl
