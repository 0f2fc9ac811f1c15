/*
 * Plays effects and one piece of background music by file name through the engine's shared audio
 * object. Each effect has a unit in a list, found by name, which holds its loop flag, volume and
 * latest instance handle; loading or playing an unknown name creates it. Freeing an effect stops
 * it, unloads it unless the unit is marked to stay loaded, and drops the unit. The current music
 * is a separate record that owns a copy of its name.
 */
#include "ZrLib/ZrCC/ZrCCSoundManager.h"

#include <cstring>
#include <limits>

#include "engine/audio_engine.h"

namespace {

engine::AudioEngine* Audio() { return engine::AudioEngine::shared(); }

// The name must not be null. The copy includes the terminator and belongs to the caller, who frees
// it with delete[].
char* CopyName(const char* name) {
  const std::size_t length = std::strlen(name);
  char* copy = new char[length + 1];
  std::memcpy(copy, name, length + 1);
  return copy;
}

// The engine counts instances from 1 and never reuses one; 0 means the effect did not start.
// A unit keeps the value as it is, so 0 stays "no instance" (stopping it stops nothing) and
// −1 stays free for "never played". A count past the unit's range (two thousand million plays
// in one run) is kept as 0 rather than wrapping into another instance's number.
std::int32_t UnitHandle(engine::AudioEngine::Handle handle) {
  constexpr auto kMax = static_cast<engine::AudioEngine::Handle>(std::numeric_limits<std::int32_t>::max());
  return handle <= kMax ? static_cast<std::int32_t>(handle) : 0;
}

// Callers check that the handle is 0 or above first, so the −1 of a unit never played does not
// reach the engine.
engine::AudioEngine::Handle EngineHandle(std::int32_t handle) {
  return static_cast<engine::AudioEngine::Handle>(handle);
}

}  // namespace

ZrCCSoundManager::ZrCCSoundManager()
    : soundUnits_(new SoundUnitList(true, SoundUnitList::kReleaseKind_Delete, SoundUnitList::kCopyType_Pointer)) {}

ZrCCSoundManager::~ZrCCSoundManager() {
  Bgm_Stop(true);
  // Units are released one by one before the list goes, because SoundUnit_Release is what unloads
  // the effects and frees the names.
  SoundUnit_ReleaseAll();
  delete soundUnits_;
}

// Null and unknown names both give nullptr, which lets the methods taking a name skip their own
// null check. The count bounds the loop, so an empty list is never dereferenced.
ZrCCSoundManager::SoundUnitList::Node* ZrCCSoundManager::SoundUnit_Node(const char* name) {
  if (name == nullptr) return nullptr;
  SoundUnitList::Node* node = soundUnits_->First();
  for (int i = 0; i < soundUnits_->Count(); ++i, node = node->next)
    if (std::strcmp(node->data->name, name) == 0) return node;
  return nullptr;
}

ZrCCSoundManager::TAG_SoundUnit* ZrCCSoundManager::SoundUnit_Get(const char* name) {
  SoundUnitList::Node* node = SoundUnit_Node(name);
  return node != nullptr ? node->data : nullptr;
}

ZrCCSoundManager::TAG_SoundUnit* ZrCCSoundManager::SoundUnit_Insert(const char* name, bool loop) {
  auto* unit = new TAG_SoundUnit;
  unit->name = CopyName(name);
  unit->loop = loop;
  return soundUnits_->AddNode(0, unit);  // newest first
}

void ZrCCSoundManager::SoundUnit_Release(SoundUnitList::Node* node) {
  TAG_SoundUnit* unit = node->data;
  // Unloading needs the name, so it comes before the name is freed. A non-zero keepLoaded leaves
  // the effect loaded in the engine although its unit goes.
  if (unit->keepLoaded == 0) Audio()->unloadEffect(unit->name);
  delete[] unit->name;
  unit->name = nullptr;
  soundUnits_->DeleteNode(node);  // deletes the unit
}

// The first node is fetched anew each time, since the release has just deleted the previous one.
void ZrCCSoundManager::SoundUnit_ReleaseAll() {
  while (SoundUnitList::Node* node = soundUnits_->First()) SoundUnit_Release(node);
}

void ZrCCSoundManager::Effect_Load(const char* name, bool loop) {
  // Loading a name again changes nothing, not even its loop flag.
  if (name == nullptr || SoundUnit_Get(name) != nullptr) return;
  TAG_SoundUnit* unit = SoundUnit_Insert(name, loop);
  Audio()->preloadEffect(unit->name);
}

void ZrCCSoundManager::Effect_Play(const char* name, bool loop) {
  if (!effectsActive_ || name == nullptr) return;
  TAG_SoundUnit* unit = SoundUnit_Get(name);
  // The loop argument counts only when the unit is created here; an existing unit plays with the
  // flag it was given first.
  if (unit == nullptr) unit = SoundUnit_Insert(name, loop);
  // The engine's effects volume is global: set it to this unit's just before it plays.
  Audio()->setEffectsVolume(unit->volume);
  // Each play overwrites the handle, so stopping or pausing by name acts on the latest instance.
  unit->handle = UnitHandle(Audio()->playEffect(unit->name, unit->loop));
}

void ZrCCSoundManager::Effect_Stop(const char* name) {
  TAG_SoundUnit* unit = SoundUnit_Get(name);
  if (unit != nullptr && unit->handle >= 0) Audio()->stopEffect(EngineHandle(unit->handle));
}

void ZrCCSoundManager::Effect_Stop() { Audio()->stopAllEffects(); }

void ZrCCSoundManager::Effect_Pause() { Audio()->pauseAllEffects(); }

void ZrCCSoundManager::Effect_Pause(const char* name) {
  TAG_SoundUnit* unit = SoundUnit_Get(name);
  if (unit != nullptr && unit->handle >= 0) Audio()->pauseEffect(EngineHandle(unit->handle));
}

void ZrCCSoundManager::Effect_Free(const char* name) {
  // Stopping comes first because the handle it needs is lost with the unit.
  Effect_Stop(name);
  if (SoundUnitList::Node* node = SoundUnit_Node(name)) SoundUnit_Release(node);
}

void ZrCCSoundManager::Effect_Free() {
  Effect_Stop();
  SoundUnit_ReleaseAll();
}

// The volume is only stored and reaches the engine at the unit's next Effect_Play. A name without
// a unit is ignored.
void ZrCCSoundManager::Effect_Volume_Set(const char* name, float volume) {
  if (TAG_SoundUnit* unit = SoundUnit_Get(name)) unit->volume = volume;
}

bool ZrCCSoundManager::Effect_Loaded(const char* name) { return SoundUnit_Get(name) != nullptr; }

// Turning effects off blocks later plays; those already sounding are not stopped here.
void ZrCCSoundManager::Effect_Active(bool active) { effectsActive_ = active; }

bool ZrCCSoundManager::Effect_Active() { return effectsActive_; }

void ZrCCSoundManager::Bgm_Play(const char* name, bool loop) {
  if (name == nullptr) return;
  if (currentMusic_ != nullptr) {
    // The loop argument is ignored when the same music is asked for again.
    if (std::strcmp(currentMusic_->name, name) == 0) return;  // keeps playing
    Bgm_Stop(true);
  }
  currentMusic_ = new TAG_Music;
  currentMusic_->name = CopyName(name);
  Audio()->playBackgroundMusic(currentMusic_->name, loop);
}

void ZrCCSoundManager::Bgm_Stop(bool release) {
  // Without release the record stays, so Bgm_CurrentFilePath still gives the name. The engine is
  // told to stop even when no music is recorded.
  if (currentMusic_ == nullptr || !release) {
    Audio()->stopBackgroundMusic(false);
    return;
  }
  Audio()->stopBackgroundMusic(true);
  delete[] currentMusic_->name;
  delete currentMusic_;
  currentMusic_ = nullptr;
}

void ZrCCSoundManager::Bgm_Free() { Bgm_Stop(true); }

void ZrCCSoundManager::Bgm_Volume_Set(float volume) { Audio()->setBackgroundMusicVolume(volume); }

bool ZrCCSoundManager::Bgm_Playting() { return Audio()->isBackgroundMusicPlaying(); }

// The pointer is to the manager's own copy and is valid until the music is released or replaced.
const char* ZrCCSoundManager::Bgm_CurrentFilePath() {
  return currentMusic_ != nullptr ? currentMusic_->name : nullptr;
}
