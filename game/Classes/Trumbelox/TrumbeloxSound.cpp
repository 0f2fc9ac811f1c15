/*
 * Turns sound indices into package files and passes each load, start and stop to the engine, as
 * looping music or as an effect depending on a bit mask. Starting and stopping do nothing while
 * the player's sound option is off, and a minigame's sounds are loaded and freed as one run of
 * consecutive indices. Next to the engine calls it keeps a small record for the trace: the music
 * last started and the indices started in the current frame. Closing a frame only marks that list
 * as finished; the next start or the next opening empties it, so it can be read in between.
 */
#include "Trumbelox/TrumbeloxSound.h"

#include <cstdint>

#include "Trumbelox/TrumbeloxDatabase.h"
#include "ZrLib/ZrCC/SoundEngine.h"
#include "engine/audio_engine.h"

namespace {

constexpr char kSoundFileExtension[] = ".ogg";
// Bits 0, 1, 9, 10, 11 and 27: the title and main-menu music, the three game-over tunes and
// the running engine of the racing minigame.
constexpr std::uint32_t kMusicMask = 0x08000E03u;
// Highest bit set in kMusicMask, and the bound that keeps the shift in GAME_SOUND_IsMusic() below
// 32. Music at a higher index needs this raised as well as its bit set, and an index above 31 does
// not fit the mask at all.
constexpr int kLastMaskedIndex = 27;
// The size hint of the sound interface; it is not used.
constexpr unsigned kNoSizeHint = 0;

// File names without extension, by sound index. Several indices share a file; each index is
// played and stopped on its own.
const char* const kSoundNames[kGameSoundCount] = {
    "mg_sound_title",  // 0
    "mg_sound_mainmenu",  // 1
    "mg_sound_002_hammer",  // 2
    "mg_sound_answer_right",  // 3
    "mg_sound_ready_success",  // 4
    "mg_sound_ready_fail",  // 5
    "mg_sound_ready_count",  // 6
    "mg_sound_ready_wait",  // 7
    "mg_sound_gameover_close",  // 8
    "mg_sound_gameover_nomal",  // 9
    "mg_sound_gameover_good",  // 10
    "mg_sound_gameover_bad",  // 11
    "mg_sound_gun",  // 12
    "mg_sound_035_success",  // 13
    "mg_sound_answer_wrong",  // 14
    "mg_sound_002_hammer",  // 15
    "mg_sound_swing",  // 16
    "mg_sound_003_homerun_egg",  // 17
    "mg_sound_003_homerun",  // 18
    "mg_sound_004_samurai",  // 19
    "mg_sound_answer_right",  // 20
    "mg_sound_answer_wrong",  // 21
    "mg_sound_006_arrow",  // 22
    "mg_sound_hit",  // 23
    "mg_sound_answer_wrong",  // 24
    "mg_sound_jump",  // 25
    "mg_sound_007_gameover",  // 26
    "mg_sound_008_racing",  // 27
    "mg_sound_carcrash",  // 28
    "mg_sound_009_jump",  // 29
    "mg_sound_scream",  // 30
    "mg_sound_010_guard",  // 31
    "mg_sound_scream",  // 32
    "mg_sound_gun",  // 33
    "mg_sound_011_wrong",  // 34
    "mg_sound_jump",  // 35
    "mg_sound_answer_wrong",  // 36
    "mg_sound_fall",  // 37
    "mg_sound_013_catch",  // 38
    "mg_sound_014_foot",  // 39
    "mg_sound_answer_right",  // 40
    "mg_sound_015_fail_1",  // 41
    "mg_sound_015_fail_2",  // 42
    "mg_sound_016_button",  // 43
    "mg_sound_answer_right",  // 44
    "mg_sound_answer_wrong",  // 45
    "mg_sound_hit",  // 46
    "mg_sound_answer_wrong",  // 47
    "mg_sound_015_fail_2",  // 48
    "mg_sound_answer_right",  // 49
    "mg_sound_answer_wrong",  // 50
    "mg_sound_019_camera",  // 51
    "mg_sound_answer_right",  // 52
    "mg_sound_answer_wrong",  // 53
    "mg_sound_020_hit",  // 54
    "mg_sound_answer_wrong",  // 55
    "mg_sound_020_fail",  // 56
    "mg_sound_021_water",  // 57
    "mg_sound_answer_right",  // 58
    "mg_sound_answer_wrong",  // 59
    "mg_sound_gun",  // 60
    "mg_sound_answer_wrong",  // 61
    "mg_sound_fall",  // 62
    "mg_sound_023_fail",  // 63
    "mg_sound_024_start",  // 64
    "mg_sound_024_break",  // 65
    "mg_sound_carcrash",  // 66
    "mg_sound_answer_wrong",  // 67
    "mg_sound_answer_right",  // 68
    "mg_sound_answer_wrong",  // 69
    "mg_sound_gun",  // 70
    "mg_sound_answer_wrong",  // 71
    "mg_sound_026_gameover",  // 72
    "mg_sound_027_eat",  // 73
    "mg_sound_answer_wrong",  // 74
    "mg_sound_028_shot",  // 75
    "mg_sound_028_holein",  // 76
    "mg_sound_029_slice",  // 77
    "mg_sound_answer_wrong",  // 78
    "mg_sound_drop",  // 79
    "mg_sound_030_success",  // 80
    "mg_sound_020_hit",  // 81
    "mg_sound_031_kiss",  // 82
    "mg_sound_answer_wrong",  // 83
    "mg_sound_032_pop",  // 84
    "mg_sound_032_tack",  // 85
    "mg_sound_drop",  // 86
    "mg_sound_033_success",  // 87
    "mg_sound_answer_wrong",  // 88
    "mg_sound_answer_right",  // 89
    "mg_sound_answer_wrong",  // 90
    "mg_sound_drop",  // 91
    "mg_sound_035_success",  // 92
    "mg_sound_answer_wrong",  // 93
    "mg_sound_023_fail",  // 94
    "mg_sound_answer_right",  // 95
    "mg_sound_answer_wrong",  // 96
    "mg_sound_037_pump",  // 97
    "mg_sound_037_success",  // 98
    "mg_sound_answer_wrong",  // 99
    "mg_sound_answer_right",  // 100
    "mg_sound_answer_wrong",  // 101
    "mg_sound_punch",  // 102
    "mg_sound_scream",  // 103
    "mg_sound_040_roof",  // 104
    "mg_sound_014_foot",  // 105
    "mg_sound_023_fail",  // 106
    "mg_sound_007_gameover",  // 107
    "mg_sound_041_fail",  // 108
    "mg_sound_answer_right",  // 109
    "mg_sound_answer_wrong",  // 110
    "mg_sound_swing",  // 111
    "mg_sound_043_kill",  // 112
    "mg_sound_007_gameover",  // 113
    "mg_sound_answer_wrong",  // 114
    "mg_sound_punch",  // 115
    "mg_sound_scream",  // 116
    "mg_sound_answer_right",  // 117
    "mg_sound_answer_wrong",  // 118
    "mg_sound_046_shot",  // 119
    "mg_sound_023_fail",  // 120
    "mg_sound_041_fail",  // 121
    "mg_sound_047_up",  // 122
    "mg_sound_023_fail",  // 123
    "mg_sound_048_now",  // 124
    "mg_sound_answer_right",  // 125
    "mg_sound_answer_wrong",  // 126
    "mg_sound_049_fork",  // 127
    "mg_sound_049_bomb",  // 128
    "mg_sound_answer_right",  // 129
    "mg_sound_050_draw",  // 130
    "mg_sound_answer_wrong",  // 131
    "mg_sound_027_eat",  // 132
    "mg_sound_051_carddelet",  // 133
    "mg_sound_050_draw",  // 134
    "mg_sound_027_eat",  // 135
    "mg_sound_052_robot",  // 136
    "mg_sound_032_tack",  // 137
    "mg_sound_013_catch",  // 138
    "mg_sound_035_success",  // 139
    "mg_sound_016_button",  // 140
    "mg_sound_054_rabbitdead",  // 141
    "mg_sound_answer_right",  // 142
    "mg_sound_punch",  // 143
    "mg_sound_055_fairydead",  // 144
};

// Each minigame's run of indices (first, count), by GAMEID. The runs lie back to back from 12
// to 144; 0 to 11 belong to the front end and the round flow.
struct MinigameSoundRun {
  int first;
  int count;
};
// The position in the table is the GAMEID. Each first index equals the previous first plus its
// count, for example 12 + 3 = 15, and the last run ends at 143 + 2 = 145 = kGameSoundCount. A
// sound inserted into one run therefore shifts the first index of each later run, and the entries
// of kSoundNames with them.
const MinigameSoundRun kMinigameSounds[kGameSoundMinigameCount] = {
    {12, 3},  // GAMEID 0
    {15, 1},  // GAMEID 1
    {16, 3},  // GAMEID 2
    {19, 1},  // GAMEID 3
    {20, 2},  // GAMEID 4
    {22, 3},  // GAMEID 5
    {25, 2},  // GAMEID 6
    {27, 2},  // GAMEID 7
    {29, 2},  // GAMEID 8
    {31, 2},  // GAMEID 9
    {33, 2},  // GAMEID 10
    {35, 2},  // GAMEID 11
    {37, 2},  // GAMEID 12
    {39, 1},  // GAMEID 13
    {40, 3},  // GAMEID 14
    {43, 3},  // GAMEID 15
    {46, 2},  // GAMEID 16
    {48, 3},  // GAMEID 17
    {51, 3},  // GAMEID 18
    {54, 3},  // GAMEID 19
    {57, 3},  // GAMEID 20
    {60, 2},  // GAMEID 21
    {62, 2},  // GAMEID 22
    {64, 4},  // GAMEID 23
    {68, 2},  // GAMEID 24
    {70, 3},  // GAMEID 25
    {73, 2},  // GAMEID 26
    {75, 2},  // GAMEID 27
    {77, 2},  // GAMEID 28
    {79, 3},  // GAMEID 29
    {82, 2},  // GAMEID 30
    {84, 2},  // GAMEID 31
    {86, 3},  // GAMEID 32
    {89, 2},  // GAMEID 33
    {91, 4},  // GAMEID 34
    {95, 2},  // GAMEID 35
    {97, 3},  // GAMEID 36
    {100, 2},  // GAMEID 37
    {102, 2},  // GAMEID 38
    {104, 2},  // GAMEID 39
    {106, 3},  // GAMEID 40
    {109, 2},  // GAMEID 41
    {111, 4},  // GAMEID 42
    {115, 2},  // GAMEID 43
    {117, 2},  // GAMEID 44
    {119, 3},  // GAMEID 45
    {122, 2},  // GAMEID 46
    {124, 3},  // GAMEID 47
    {127, 2},  // GAMEID 48
    {129, 3},  // GAMEID 49
    {132, 3},  // GAMEID 50
    {135, 3},  // GAMEID 51
    {138, 2},  // GAMEID 52
    {140, 3},  // GAMEID 53
    {143, 2},  // GAMEID 54
};

// Guards the reads of kSoundNames, which has no entry outside this range.
bool ValidIndex(int index) { return index >= 0 && index < kGameSoundCount; }
// Asks the database on each call instead of keeping a copy, so a change of the option counts from
// the next sound call on.
bool SoundOn() { return TRUMBELOX_DATABASE_OPTION_SOUND_Get() != 0; }

// What the trace reads: this frame's starts and the music the catalogue last started.
std::vector<int> g_started;
// Set once the frame's list is complete; the list itself stays until GAME_SOUND_TRACE_OpenFrame()
// sees this flag.
bool g_startedClosed = false;
// Changed only by GAME_SOUND_Play() and GAME_SOUND_Stop(); it records what was asked of the engine
// and is not read back from it.
int g_currentMusic = kGameSoundNoMusic;

void NoteStarted(int index) {
  GAME_SOUND_TRACE_OpenFrame();  // a start after the frame closed begins the next list
  g_started.push_back(index);
}

}  // namespace

void GAME_SOUND_Initialize() {}

std::string GAME_SOUND_Path(int index) {
  if (!ValidIndex(index)) return std::string();
  return std::string(kSoundNames[index]) + kSoundFileExtension;
}

bool GAME_SOUND_IsMusic(int index) {
  // The range test runs first because indices reach 144 and shifting a 32-bit value by 32 or more
  // is undefined. Index 9 moves bit 9 of the mask to the bottom and gives 1, so it is music; index
  // 12 gives 0, an effect; index 28 and above never reach the shift.
  return index >= 0 && index <= kLastMaskedIndex && ((kMusicMask >> index) & 1u) != 0;
}

// Does not look at the sound option itself; GAME_SOUND_MINIGAME_Load() checks it before calling. A
// single run can need both branches: GAMEID 7 has index 27 as looping music and index 28 as an
// effect.
void GAME_SOUND_Load(int index) {
  if (!ValidIndex(index)) return;
  const std::string path = GAME_SOUND_Path(index);
  if (GAME_SOUND_IsMusic(index)) {
    SoundEngine_LoadLoopingEffect(path.c_str(), kNoSizeHint);
  } else {
    SoundEngine_LoadEffect(path.c_str(), kNoSizeHint);
  }
}

void GAME_SOUND_DecodeAhead() {
  // Covers indices 2 to 8. None of them is music under the present mask, so the test in the loop
  // matters only if the mask or the named indices change. Unlike the title music below, these
  // effects are decoded ahead even while the sound option is off.
  for (int index = GAME_SOUND_HAMMER; index <= GAME_SOUND_GAMEOVER_CLOSE; ++index)
    if (!GAME_SOUND_IsMusic(index)) engine::AudioEngine::shared()->decodeEffectAhead(GAME_SOUND_Path(index));
  GAME_SOUND_OpenMusicAhead(GAME_SOUND_TITLE);
}

void GAME_SOUND_OpenMusicAhead(int index) {
  if (SoundOn() && GAME_SOUND_IsMusic(index)) engine::AudioEngine::shared()->openMusicAhead(GAME_SOUND_Path(index));
}

void GAME_SOUND_MINIGAME_Get(int gameId, int out[2]) {
  // The count of 0 makes the loops of GAME_SOUND_MINIGAME_Load() and GAME_SOUND_MINIGAME_Free()
  // run zero times for an unknown GAMEID, so they need no check of their own.
  if (gameId < 0 || gameId >= kGameSoundMinigameCount) {
    out[0] = 0;
    out[1] = 0;
    return;
  }
  out[0] = kMinigameSounds[gameId].first;
  out[1] = kMinigameSounds[gameId].count;
}

void GAME_SOUND_MINIGAME_Load(int gameId) {
  int run[2];
  GAME_SOUND_MINIGAME_Get(gameId, run);
  // The option is read again for each index.
  for (int index = run[0]; index < run[0] + run[1]; ++index) {
    if (SoundOn()) GAME_SOUND_Load(index);
  }
}

void GAME_SOUND_MINIGAME_Free(int gameId) {
  int run[2];
  GAME_SOUND_MINIGAME_Get(gameId, run);
  for (int index = run[0]; index < run[0] + run[1]; ++index) {
    // The engine is given only the file path, so indices that share a file are the same to it:
    // freeing GAMEID 4 passes the path of index 20, which is also that of index 3.
    if (SoundOn()) SoundEngine_RemoveEffect(GAME_SOUND_Path(index).c_str());
  }
}

void GAME_SOUND_Play(int index) {
  if (!SoundOn() || !ValidIndex(index)) return;
  const std::string path = GAME_SOUND_Path(index);
  if (GAME_SOUND_IsMusic(index)) {
    // The same music already playing goes on and is not a new start.
    SoundEngine_StartBackgroundMusic(path.c_str());
    // The engine has been asked either way; returning here keeps a repeated request out of the
    // frame's list. Going from music 0 to 1 is noted once, and asking for 1 again is not.
    if (g_currentMusic == index) return;
    g_currentMusic = index;
  } else {
    // Ends a sounding instance so that the effect starts over. As the stop goes by file path,
    // index 15 also addresses a sound started as index 2, which has the same file.
    GAME_SOUND_Stop(index);
    SoundEngine_StartEffect(path.c_str(), false);
  }
  NoteStarted(index);
}

void GAME_SOUND_Stop(int index) {
  // With the option off this returns before reaching the engine, and g_currentMusic keeps its
  // value too.
  if (!SoundOn() || !ValidIndex(index)) return;
  if (GAME_SOUND_IsMusic(index)) {
    // Whatever music plays stops, not only this index's file.
    SoundEngine_StopBackgroundMusic(true);
    // Forgetting the index makes the next start of the same music count as a new one in
    // GAME_SOUND_Play().
    g_currentMusic = kGameSoundNoMusic;
  } else {
    SoundEngine_StopEffect(GAME_SOUND_Path(index).c_str(), false);
  }
}

void GAME_SOUND_StopLoopingSound() {
  for (int index = 0; index < kGameSoundCount; ++index) {
    // Each music index leads to the same general stop of the background music, so the caller need
    // not know which one plays. Effects are skipped and sound on to their end.
    if (GAME_SOUND_IsMusic(index)) GAME_SOUND_Stop(index);
  }
}

// Refers to the live list, not a copy: its contents change with the next start or opened frame, so
// a caller that wants to keep them must copy them.
const std::vector<int>& GAME_SOUND_TRACE_Started() { return g_started; }

int GAME_SOUND_TRACE_CurrentMusic() { return g_currentMusic; }

void GAME_SOUND_TRACE_CloseFrame() { g_startedClosed = true; }

void GAME_SOUND_TRACE_OpenFrame() {
  // Empties the list only after a close, so further calls in the same frame change nothing. After
  // a close, starting 3 and then 4 clears the old list once and leaves 3, 4.
  if (g_startedClosed) {
    g_started.clear();
    g_startedClosed = false;
  }
}
