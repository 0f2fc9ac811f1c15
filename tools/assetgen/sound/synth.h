// A small synthesiser for the game's sounds. Every sound is a list of layers: one tone or
// noise with its own pitch sweep, envelope, filter and repeats, mixed into one mono buffer.
// Rendering is a pure function of the layers (noise comes from a fixed-seed generator), so
// the same recipe always gives the same samples, on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace assetgen::sound {

constexpr int kSampleRateHz = 44100;

enum class Wave {
  kSine,
  kTriangle,
  kSquare,  // pulse with a duty cycle
  kSaw,
  kNoise,      // white noise
  kHeldNoise,  // noise held for one period of the pitch: the gritty, pitched chip noise
};

enum class FilterMode { kNone, kLowPass, kHighPass, kBandPass };

// One sounding element. Times are seconds from the start of the sound; frequencies in Hz.
struct Layer {
  Wave wave = Wave::kSine;
  double start_s = 0.0;
  double length_s = 0.1;  // onset to the end of the release
  double from_hz = 440.0;
  double to_hz = 440.0;      // exponential sweep from from_hz to to_hz over the length
  double sweep_curve = 1.0;  // < 1 sweeps early (a drum's pitch drop), > 1 late
  double gain = 1.0;
  double duty = 0.5;  // square only: the high fraction of the period

  // Envelope: linear attack, exponential decay towards the sustain level (decay 0: none),
  // and a linear release to zero over the last release_s of the length.
  double attack_s = 0.002;
  double decay_s = 0.0;
  double sustain = 0.0;
  double release_s = 0.01;

  double vibrato_hz = 0.0;
  double vibrato_semitones = 0.0;
  double tremolo_hz = 0.0;
  double tremolo_depth = 0.0;  // 0..1 of the amplitude

  FilterMode filter = FilterMode::kNone;
  double cutoff_from_hz = 1000.0;
  double cutoff_to_hz = 1000.0;
  double resonance_q = 0.707;

  // Repeats: one onset per entry, step_s apart, each shifted by its semitones
  // (an arpeggio, a run of ticks). Empty: played once.
  double step_s = 0.0;
  std::vector<double> semitones;

  // Scatter: copies at random onsets within scatter_span_s and random pitch within
  // +-scatter_semitones (bubbles, rattles, debris), drawn from the layer's seed.
  int scatter_count = 0;
  double scatter_span_s = 0.0;
  double scatter_semitones = 0.0;
  std::uint32_t seed = 1;

  // Fluent setters, so a recipe reads as one expression per layer.
  Layer Gain(double g) const;
  Layer Env(double attack_s, double decay_s, double sustain = 0.0) const;
  Layer Release(double release_s) const;
  Layer Curve(double sweep_curve) const;
  Layer Duty(double duty) const;
  Layer Vibrato(double hz, double semitones) const;
  Layer Tremolo(double hz, double depth) const;
  Layer LowPass(double from_hz, double to_hz, double q = 0.707) const;
  Layer HighPass(double from_hz, double to_hz, double q = 0.707) const;
  Layer BandPass(double from_hz, double to_hz, double q) const;
  Layer Seq(double step_s, std::initializer_list<double> semitones) const;
  Layer Scatter(int count, double span_s, double semitones, std::uint32_t seed) const;
  Layer Seed(std::uint32_t seed) const;

  double EndS() const;  // when the last repeat or scattered copy has finished
};

// A tone sweeping from from_hz to to_hz (to_hz 0: a steady pitch).
Layer Tone(Wave wave, double start_s, double length_s, double from_hz, double to_hz = 0.0);
// White noise, coloured by its filter.
Layer Noise(double start_s, double length_s);
// Chip noise whose grain rate sweeps from from_hz to to_hz.
Layer Grit(double start_s, double length_s, double from_hz, double to_hz = 0.0);

// Frequency of a note name such as "A4", "C#5" or "Bb3" (A4 = 440 Hz); throws on a bad name.
double NoteHz(const char* name);
// MIDI-style note number of such a name (C4 = 60); throws on a bad name.
int NoteNumber(const char* name);

// Adds every layer into out. With wrap, samples past the end fold back to the start, so a
// note ringing over the end of a loop carries on at its head; out's size is kept.
// Without wrap, out grows to hold the longest layer.
void MixLayers(const std::vector<Layer>& layers, std::vector<float>* out, bool wrap);

// The sample count of a duration at kSampleRateHz, rounded to the nearest sample.
std::size_t SamplesOf(double seconds);

// Deterministic generator for noise and scatter (xorshift32).
class Noise32 {
 public:
  explicit Noise32(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next();
  double Uniform();  // [0, 1)
  double Signed();   // [-1, 1)

 private:
  std::uint32_t state_;
};

}  // namespace assetgen::sound
