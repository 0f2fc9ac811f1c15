/*
 * Renders a tune written as text patterns into the samples of one loop. Each channel's pattern is
 * split into step tokens, which become timed layers, either drum hits or pitched notes, and all
 * layers are mixed together at the end. Time is counted in whole samples per step, so the step
 * starts and the loop length agree. A faulty tune throws, with a message that names what is wrong.
 */
#include "sound/music.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace assetgen::sound {

namespace {

constexpr double kSecondsPerMinute = 60.0;

const char kHold[] = "-";
const char kRest[] = ".";
constexpr char kBarLine = '|';

// Bar lines only help the eye: they separate tokens like spaces do.
std::vector<std::string> Tokens(const char* pattern) {
  // A null pattern counts as empty, which RenderTune then rejects. "c4 - | e4 ." gives four
  // tokens.
  std::string text = pattern ? pattern : "";
  for (char& c : text) {
    if (c == kBarLine) c = ' ';
  }
  std::vector<std::string> tokens;
  std::istringstream in(text);
  std::string token;
  while (in >> token) tokens.push_back(token);
  return tokens;
}

// The chip drum kit: each hit a few layers at the given time.
void AddDrumHit(char hit, double at_s, std::vector<Layer>* out) {
  switch (hit) {
    case 'k':  // a pitch-dropping thump with a click on top
      out->push_back(
          Tone(Wave::kSine, at_s, 0.18, 170.0, 45.0).Curve(0.35).Env(0.001, 0.07).Gain(1.0));
      out->push_back(Noise(at_s, 0.012).LowPass(3000.0, 1500.0).Env(0.0005, 0.004).Gain(0.25));
      break;
    case 's':  // a noisy crack over a short body tone
      out->push_back(Noise(at_s, 0.16).BandPass(1900.0, 1500.0, 0.7).Env(0.001, 0.05).Gain(0.75));
      out->push_back(Tone(Wave::kTriangle, at_s, 0.08, 230.0, 170.0).Env(0.001, 0.03).Gain(0.45));
      break;
    case 'h':
      out->push_back(Noise(at_s, 0.045).HighPass(7500.0, 7500.0).Env(0.0005, 0.012).Gain(0.35));
      break;
    case 'o':
      out->push_back(Noise(at_s, 0.2).HighPass(6500.0, 6500.0).Env(0.001, 0.07).Gain(0.3));
      break;
    case 't':
      out->push_back(
          Tone(Wave::kSine, at_s, 0.22, 230.0, 120.0).Curve(0.5).Env(0.001, 0.08).Gain(0.8));
      break;
    case 'c':
      out->push_back(Noise(at_s, 0.8).HighPass(4500.0, 3500.0).Env(0.001, 0.28).Gain(0.3));
      break;
    default:
      // A hold sign in a drum pattern ends up here as well, since drums skip only rests.
      throw std::runtime_error(std::string("unknown drum hit '") + hit + "'");
  }
}

}  // namespace

size_t StepSamples(const Tune& tune) {
  // At 120 bpm and 4 steps per beat a step lasts 60 / 480 = 0.125 s.
  return SamplesOf(kSecondsPerMinute / (tune.bpm * tune.steps_per_beat));
}

size_t LoopSamples(const Tune& tune) {
  // Multiplies the whole-sample step instead of converting the full duration, so rounding cannot
  // make the loop differ from the sum of its steps.
  return StepSamples(tune) *
         static_cast<size_t>(tune.bars * tune.beats_per_bar * tune.steps_per_beat);
}

std::vector<float> RenderTune(const Tune& tune) {
  const std::string name = tune.name;
  if (tune.bpm <= 0.0 || tune.steps_per_beat <= 0 || tune.beats_per_bar <= 0 || tune.bars <= 0) {
    throw std::runtime_error(name + ": tempo and bars must be positive");
  }
  const size_t total_steps =
      static_cast<size_t>(tune.bars * tune.beats_per_bar * tune.steps_per_beat);
  const size_t step = StepSamples(tune);
  const double step_s = static_cast<double>(step) / kSampleRateHz;
  auto seconds_at = [&](size_t s) { return static_cast<double>(s * step) / kSampleRateHz; };

  std::vector<Layer> layers;
  for (size_t ci = 0; ci < tune.channels.size(); ++ci) {
    const Channel& channel = tune.channels[ci];
    const std::vector<std::string> tokens = Tokens(channel.pattern);
    const std::string where = name + " channel " + std::to_string(ci);
    // A shorter pattern repeats to fill the tune: 16 tokens play four times in 64 steps, while 24
    // are refused. The empty test comes first because it guards the modulo.
    if (tokens.empty() || total_steps % tokens.size() != 0) {
      throw std::runtime_error(where + ": " + std::to_string(tokens.size()) +
                               " steps do not divide the tune's " + std::to_string(total_steps));
    }
    auto token_at = [&](size_t s) -> const std::string& { return tokens[s % tokens.size()]; };

    if (channel.part == Part::kDrums) {
      for (size_t s = 0; s < total_steps; ++s) {
        const std::string& t = token_at(s);
        if (t == kRest) continue;
        // Each letter is a hit of its own, so "kh" sounds two drums on one step.
        for (char hit : t) {
          const size_t first = layers.size();
          AddDrumHit(hit, seconds_at(s), &layers);
          // Only the layers this hit added are scaled; drums take nothing but the gain from the
          // channel's voice.
          for (size_t i = first; i < layers.size(); ++i) layers[i].gain *= channel.voice.gain;
        }
      }
      continue;
    }

    if (token_at(0) == kHold) throw std::runtime_error(where + ": begins by holding no note");
    for (size_t s = 0; s < total_steps; ++s) {
      const std::string& t = token_at(s);
      // Holds that belong to a note are counted from that note below; one after a rest stays
      // silent.
      if (t == kHold || t == kRest) continue;
      // For "c4 - - ." this reaches 3. As no pattern begins with a hold, a note cannot run into
      // the next repeat.
      size_t held = 1;
      while (s + held < total_steps && token_at(s + held) == kHold) ++held;
      double hz = 0.0;
      try {
        hz = NoteHz(t.c_str());
      } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
      }
      Layer note = channel.voice;
      note.start_s = seconds_at(s);
      // The gate shortens the held time and the release is added after it: gate 0.8, 3 steps of
      // 0.125 s and a 0.05 s release give 0.35 s.
      note.length_s = channel.gate * step_s * static_cast<double>(held) + channel.voice.release_s;
      note.from_hz = hz;
      note.to_hz = hz;
      layers.push_back(note);
    }
  }

  // A last note's release may reach past the final step, so the buffer gets its exact loop length
  // first and the layers are mixed with wrapping on.
  std::vector<float> loop(LoopSamples(tune), 0.0f);
  MixLayers(layers, &loop, /*wrap=*/true);
  return loop;
}

}  // namespace assetgen::sound
