// The browser's side of the web backend (engine_web.js), as C functions, and the few pieces the
// backend's files share. Only the web backend includes this.
#pragma once

#include <emscripten/emscripten.h>

extern "C" {

// The canvas's box on the page in CSS pixels: left, top, width, height.
void engine_web_canvas_rect(const char* selector, double* out4);
// Renews what Emscripten keeps of the current GL context after the browser gave it back.
void engine_web_gl_restored();
// 1 while the page covers the game with its card asking to turn the phone.
int engine_web_portrait_blocked();
void engine_web_history_guard();
void engine_web_history_release();

void engine_web_language(char* out, int size);
int engine_web_open_url(const char* url);

void engine_web_saves_mount(const char* dir);
void engine_web_saves_store();
int engine_web_saves_busy();

void engine_web_page_ask(const char* title, const char* question);
void engine_web_page_close_question();
void engine_web_page_closed();
void engine_web_page_error(const char* text);
void engine_web_page_ready();

int engine_web_pictures_available();
void engine_web_pictures_prefetch(const char* paths);
int engine_web_picture_find(const char* path, int* size2);
int engine_web_picture_upload(int handle);

int engine_web_audio_init();
int engine_web_audio_decode(const unsigned char* bytes, int size);
int engine_web_audio_fill(int buffer, const short* pcm, int frames, int channels, int rate);
int engine_web_audio_buffer(const short* pcm, int frames, int channels, int rate);
void engine_web_audio_release(int buffer);
int engine_web_audio_play(unsigned handle, int buffer, int loop, float volume);
void engine_web_audio_stop(unsigned handle);
void engine_web_audio_pause(unsigned handle);
void engine_web_audio_resume(unsigned handle);
int engine_web_audio_is_playing(unsigned handle);
void engine_web_audio_stop_all();
void engine_web_audio_pause_all();
void engine_web_audio_resume_all();
int engine_web_audio_music_play(int buffer, int loop, float volume);
void engine_web_audio_music_stop();
void engine_web_audio_music_pause();
void engine_web_audio_music_resume();
int engine_web_audio_music_playing();
void engine_web_audio_music_volume(float volume);
void engine_web_audio_set_hidden(int hidden);

// Called from the browser's side (exported).
EMSCRIPTEN_KEEPALIVE void engine_web_back_pressed();
EMSCRIPTEN_KEEPALIVE void engine_web_leave_answered(int leave);
EMSCRIPTEN_KEEPALIVE void engine_web_saves_mounted(int restored);
EMSCRIPTEN_KEEPALIVE void engine_web_saves_stored();
EMSCRIPTEN_KEEPALIVE void engine_web_audio_decode_failed(int buffer);

}  // extern "C"

namespace engine::web {

// Answers the open question whether to leave as if the player had (Escape answers No).
void AnswerLeaveQuestion(bool leave);
// The back key from the keyboard or the browser's back navigation.
void BackKey();
// Decodes a sound the browser could not (audio.cpp).
void DecodeHere(int buffer);

}  // namespace engine::web
