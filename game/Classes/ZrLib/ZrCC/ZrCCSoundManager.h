// The sound manager: bookkeeping over the engine's audio engine so the game plays, stops,
// reloads and releases sounds by file name alone. It remembers one unit per effect file (the
// last playing instance, loop flag and volume) and which background music is current.
// All calls come from the frame thread.
#pragma once

#include <cstdint>

#include "ZrLib/ZrCommon/ZrSharedObject.h"
#include "ZrLib/ZrCommon/ZrTemplateList.h"

class ZrCCSoundManager : public ZrProtocolSharedObject<ZrCCSoundManager> {
 public:
  // A unit's handle before its first play.
  static constexpr std::int32_t kHandle_NeverPlayed = -1;
  // A unit's volume when it is created.
  static constexpr float kVolume_Full = 1.0f;

  struct TAG_SoundUnit {
    std::int32_t keepLoaded = 0;  // nonzero: releasing the unit leaves the effect in the engine
    char* name = nullptr;         // heap copy of the file name, the key
    std::int32_t handle = kHandle_NeverPlayed;  // instance of the last play
    bool loop = false;            // used whenever the unit plays
    float volume = kVolume_Full;  // effects volume set just before each play
  };

  ZrCCSoundManager();
  // Stops and releases the music, then releases every unit.
  ~ZrCCSoundManager() override;
  ZrCCSoundManager(const ZrCCSoundManager&) = delete;
  ZrCCSoundManager& operator=(const ZrCCSoundManager&) = delete;

  // The unit of that file name, searching from the newest; null when there is none.
  TAG_SoundUnit* SoundUnit_Get(const char* name);

  // Creates the unit and preloads the file; a unit that exists is left as it is.
  void Effect_Load(const char* name, bool loop);
  // Plays the effect with its unit's own loop flag and volume; a new unit takes `loop`.
  void Effect_Play(const char* name, bool loop);
  // Stops the unit's last instance (nothing if it never played).
  void Effect_Stop(const char* name);
  void Effect_Stop();
  void Effect_Pause();
  void Effect_Pause(const char* name);
  // Stops the effect, unloads it from the engine and forgets its unit.
  void Effect_Free(const char* name);
  void Effect_Free();
  // Takes effect at the unit's next play.
  void Effect_Volume_Set(const char* name, float volume);
  bool Effect_Loaded(const char* name);
  // While inactive, play requests are ignored.
  void Effect_Active(bool active);
  bool Effect_Active();

  // Music already current under the same name keeps playing; other music is released first.
  void Bgm_Play(const char* name, bool loop);
  // Only a stop with `release` forgets the current music.
  void Bgm_Stop(bool release);
  void Bgm_Free();
  void Bgm_Volume_Set(float volume);
  bool Bgm_Playting();
  // The current music's file name, or null.
  const char* Bgm_CurrentFilePath();

 private:
  struct TAG_Music {
    char* name = nullptr;  // heap copy of the file name
  };
  using SoundUnitList = ZrTemplateList<TAG_SoundUnit>;

  SoundUnitList::Node* SoundUnit_Node(const char* name);
  TAG_SoundUnit* SoundUnit_Insert(const char* name, bool loop);
  // Unloads the effect (unless kept), frees the name and deletes the unit with its node.
  void SoundUnit_Release(SoundUnitList::Node* node);
  void SoundUnit_ReleaseAll();

  SoundUnitList* soundUnits_;
  bool effectsActive_ = true;
  TAG_Music* currentMusic_ = nullptr;
};
