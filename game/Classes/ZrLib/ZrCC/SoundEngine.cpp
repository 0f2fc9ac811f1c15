/*
 * Forwards C-linkage sound calls to the one ZrCCSoundManager, which is fetched anew on each call,
 * so no state is kept here. Arguments the manager has no use for, such as the size hints and the
 * stop flags, are left unnamed and dropped.
 */
#include "ZrLib/ZrCC/SoundEngine.h"

#include "ZrLib/ZrCC/ZrCCSoundManager.h"

namespace {
constexpr bool kBgm_AlwaysLoop = true;
constexpr bool kBgm_AlwaysRelease = true;

ZrCCSoundManager* Manager() { return ZrProtocolSharedObject<ZrCCSoundManager>::SharedObject(); }
}  // namespace

extern "C" {

void SoundEngine_LoadEffect(const char* name, unsigned int) { Manager()->Effect_Load(name, false); }

// The loop flag is fixed here at load time, which is the sole difference from
// SoundEngine_LoadEffect.
void SoundEngine_LoadLoopingEffect(const char* name, unsigned int) { Manager()->Effect_Load(name, true); }

void SoundEngine_StartEffect(const char* name, bool loop) { Manager()->Effect_Play(name, loop); }

void SoundEngine_StopEffect(const char* name, bool) { Manager()->Effect_Stop(name); }

void SoundEngine_RemoveEffect(const char* name) { Manager()->Effect_Free(name); }

void SoundEngine_SetEffectLevel(const char* name, float volume) { Manager()->Effect_Volume_Set(name, volume); }

void SoundEngine_StartBackgroundMusic(const char* name) { Manager()->Bgm_Play(name, kBgm_AlwaysLoop); }

void SoundEngine_StopBackgroundMusic(bool) { Manager()->Bgm_Stop(kBgm_AlwaysRelease); }

void SoundEngine_SetBackgroundMusicVolume(float volume) { Manager()->Bgm_Volume_Set(volume); }

}  // extern "C"
