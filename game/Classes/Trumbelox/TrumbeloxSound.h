// The game's sound catalogue: every sound is a sound index 0 to 144 naming a file of the
// package (name + ".ogg"). Indices 0, 1, 9, 10, 11 and 27 are background music, all others
// effects. Every play and stop is gated by the player's sound option: while it is off nothing
// sounds, and a minigame's effects are neither loaded nor freed.
#pragma once

#include <string>
#include <vector>

constexpr int kGameSoundCount = 145;
constexpr int kGameSoundMinigameCount = 55;
// The catalogue index of the music playing, when none plays.
constexpr int kGameSoundNoMusic = -1;

// Named indices of the front end and the round flow.
enum GameSoundIndex {
  GAME_SOUND_TITLE = 0,
  GAME_SOUND_MAINMENU = 1,
  GAME_SOUND_HAMMER = 2,
  GAME_SOUND_ANSWER_RIGHT = 3,
  GAME_SOUND_READY_SUCCESS = 4,
  GAME_SOUND_READY_FAIL = 5,
  GAME_SOUND_READY_COUNT = 6,
  GAME_SOUND_READY_WAIT = 7,
  GAME_SOUND_GAMEOVER_CLOSE = 8,
  GAME_SOUND_GAMEOVER_NOMAL = 9,
  GAME_SOUND_GAMEOVER_GOOD = 10,
  GAME_SOUND_GAMEOVER_BAD = 11,
};

void GAME_SOUND_Initialize();
// The file of the index: its name followed by ".ogg"; empty outside 0 to 144.
std::string GAME_SOUND_Path(int index);
// Whether the index is background music.
bool GAME_SOUND_IsMusic(int index);
// Has the front end's and the round flow's effects decoded off the frame, so that the first
// round's count-down, say, does not decode inside the frame that plays it, and the title's music
// opened ahead. Loads nothing.
void GAME_SOUND_DecodeAhead();
// Has a music index opened off the frame for its next start, while the sound option is on.
void GAME_SOUND_OpenMusicAhead(int index);
// Preloads the index, as looping music or as an effect.
void GAME_SOUND_Load(int index);
// The minigame's run of indices: out[0] the first index, out[1] the count ((0, 0) for an
// unknown GAMEID).
void GAME_SOUND_MINIGAME_Get(int gameId, int out[2]);
// Preloads / releases the minigame's effects, each only while the sound option is on.
void GAME_SOUND_MINIGAME_Load(int gameId);
void GAME_SOUND_MINIGAME_Free(int gameId);
// Music starts looping (music already playing under the same file goes on); an effect that is
// still sounding restarts instead of doubling. Nothing while the sound option is off.
void GAME_SOUND_Play(int index);
// Music: stops whatever music plays. Effect: stops its last instance. Nothing while the sound
// option is off.
void GAME_SOUND_Stop(int index);
// Stops the background music.
void GAME_SOUND_StopLoopingSound();

// What the trace shows, read without changing anything: the indices started during the last
// frame (its touches and its front-end update, in order; music counts when it starts, not when
// it is asked for again while playing), and the index of the music playing, or
// kGameSoundNoMusic.
const std::vector<int>& GAME_SOUND_TRACE_Started();
int GAME_SOUND_TRACE_CurrentMusic();
// The front end's update ends the frame's list (it stays readable); the next start, or the next
// update, begins a fresh one.
void GAME_SOUND_TRACE_CloseFrame();
void GAME_SOUND_TRACE_OpenFrame();
