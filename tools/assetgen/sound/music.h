// A tiny step sequencer for the game's looping tunes. A tune is a few bars of channels,
// each a line of step tokens; the render is exactly the tune's bars long, a whole number of
// samples, and is mixed circularly so the notes ringing over the end carry on at the head:
// played in a loop, the join cannot be heard.
#pragma once

#include <cstddef>
#include <vector>

#include "sound/synth.h"

namespace assetgen::sound {

enum class Part {
  kMelody,  // tokens: a note ("C5", "F#4", "Bb3"), "-" holds the note on, "." is silence
  kDrums,   // tokens: hits drawn from "k" kick, "s" snare, "h" hat, "o" open hat, "t" tom,
            // "c" crash, several at once ("kh"), or "." for none
};

struct Channel {
  Part part = Part::kMelody;
  // The instrument: wave, envelope, filter; pitch and timing are set per note. Drums use
  // only its gain, as the kit's level.
  Layer voice;
  const char* pattern;  // step tokens, "|" between bars for reading; repeats to fill the tune
  double gate = 0.9;    // part of each held note sounded before its release
};

struct Tune {
  const char* name;
  double bpm;
  int steps_per_beat;
  int beats_per_bar;
  int bars;
  std::vector<Channel> channels;
};

// Samples of one step: the beat divided into whole samples, so bars are exact.
std::size_t StepSamples(const Tune& tune);
// Samples of the whole loop (every bar of the tune).
std::size_t LoopSamples(const Tune& tune);

// The loop's samples (unnormalised); throws std::runtime_error naming the tune on a bad
// token or a pattern whose length does not divide the tune's steps.
std::vector<float> RenderTune(const Tune& tune);

}  // namespace assetgen::sound
