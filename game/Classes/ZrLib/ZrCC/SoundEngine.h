// The game's plain sound interface: each call goes to the sound manager singleton. The sound
// catalogue talks only to these.
#pragma once

extern "C" {

// Preloads an effect that plays once / loops; the size hint is not used.
void SoundEngine_LoadEffect(const char* name, unsigned int sizeHint);
void SoundEngine_LoadLoopingEffect(const char* name, unsigned int sizeHint);
// `loop` applies only to an effect that was not loaded before: a loaded one keeps its own flag.
void SoundEngine_StartEffect(const char* name, bool loop);
// Stops the effect's last instance; the flag is not used.
void SoundEngine_StopEffect(const char* name, bool unused);
// Stops the effect, unloads it and forgets it.
void SoundEngine_RemoveEffect(const char* name);
// The volume (0.0 to 1.0) the effect plays at from its next start.
void SoundEngine_SetEffectLevel(const char* name, float volume);
// Background music always loops; music already playing under the same name goes on.
void SoundEngine_StartBackgroundMusic(const char* name);
// Stopping always releases the music, whatever the flag.
void SoundEngine_StopBackgroundMusic(bool release);
void SoundEngine_SetBackgroundMusicVolume(float volume);

}  // extern "C"
