/*
 * Renders layers of tones and noise by adding them into a float buffer. MixLayers checks a layer,
 * expands it into onsets, and mixes each onset sample by sample: oscillator, filter, then envelope
 * and tremolo. Noise and scatter draw from generators seeded by the layer, so the order of draws
 * is part of the result. The setters return changed copies, which lets one layer serve as the
 * template for others.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen::sound {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSemitonesPerOctave = 12.0;
constexpr int kNoteA4 = 69;
constexpr double kHzA4 = 440.0;
// Filters stay below this fraction of the sample rate, where the bilinear map stays sane.
constexpr double kMaxCutoffFraction = 0.45;
constexpr double kMinCutoffHz = 10.0;

double Ratio(double semitones) { return std::pow(2.0, semitones / kSemitonesPerOctave); }

// Band-limited step correction for the saw and pulse edges (keeps chip tones from aliasing
// into hiss at high pitches).
double PolyBlep(double t, double dt) {
  // t is the phase in [0, 1) and dt its step per sample, so only samples within one step of the
  // wrap are corrected. At t = 0 this gives -1, which puts the saw at 0, midway through its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
struct StateVariableFilter {
  double ic1 = 0.0;
  double ic2 = 0.0;

  double Process(double in, double cutoff_hz, double q, FilterMode mode) {
    // The tangent below grows without bound towards half the sample rate; the clamp stops at 19845
    // Hz.
    const double fc = std::clamp(cutoff_hz, kMinCutoffHz, kMaxCutoffFraction * kSampleRateHz);
    const double g = std::tan(kPi * fc / kSampleRateHz);
    // k is the damping, the inverse of q; the floor on q avoids dividing by zero and caps k at 20.
    const double k = 1.0 / std::max(q, 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2;
    // v1 is the band-pass and v2 the low-pass output. a1 solves the feedback within the current
    // sample, so both must be computed before the two memories are updated.
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    switch (mode) {
      case FilterMode::kLowPass:
        return v2;
      case FilterMode::kHighPass:
        return in - k * v1 - v2;
      case FilterMode::kBandPass:
        return k * v1;  // unity gain at the centre
      case FilterMode::kNone:
        break;
    }
    return in;
  }
};

struct Onset {
  double start_s;
  double ratio;  // pitch (and filter) multiplier of this copy
};

// A semitone list takes precedence over scatter. With step_s 0.1 and semitones {0, 12}, the copies
// start 0.1 s apart with ratios 1 and 2.
std::vector<Onset> OnsetsOf(const Layer& layer) {
  std::vector<Onset> onsets;
  if (!layer.semitones.empty()) {
    for (size_t i = 0; i < layer.semitones.size(); ++i) {
      onsets.push_back(
          {layer.start_s + layer.step_s * static_cast<double>(i), Ratio(layer.semitones[i])});
    }
  } else if (layer.scatter_count > 0) {
    Noise32 rng(layer.seed);
    for (int i = 0; i < layer.scatter_count; ++i) {
      // Time is drawn before pitch; swapping the two draws would change every scattered sound.
      const double at = layer.start_s + rng.Uniform() * layer.scatter_span_s;
      const double shift = rng.Signed() * layer.scatter_semitones;
      onsets.push_back({at, Ratio(shift)});
    }
  } else {
    onsets.push_back({layer.start_s, 1.0});
  }
  return onsets;
}

// Attack, decay and release multiply, so they may overlap in a short layer. With attack 0.01,
// decay 0.1 and sustain 0.5, the level at t = 0.11 is 0.5 + 0.5 * 0.368 = 0.684, before any
// release.
double Envelope(const Layer& layer, double t) {
  double level = 1.0;
  if (layer.attack_s > 0.0 && t < layer.attack_s) level = t / layer.attack_s;
  if (layer.decay_s > 0.0 && t > layer.attack_s) {
    const double fall = std::exp(-(t - layer.attack_s) / layer.decay_s);
    level *= layer.sustain + (1.0 - layer.sustain) * fall;
  }
  const double to_end = layer.length_s - t;
  if (layer.release_s > 0.0 && to_end < layer.release_s) {
    level *= std::max(0.0, to_end / layer.release_s);
  }
  return level;
}

void MixOnset(const Layer& layer, const Onset& onset, std::uint32_t noise_seed,
              std::vector<float>* out, bool wrap) {
  const size_t count = SamplesOf(layer.length_s);
  const size_t first = SamplesOf(onset.start_s);
  if (count == 0) return;
  // An empty buffer has nowhere to wrap to, and the modulo below would divide by zero.
  if (wrap && out->empty()) return;
  if (!wrap && out->size() < first + count) out->resize(first + count, 0.0f);

  // Generator, filter memory and phase start afresh for each onset, so copies do not affect one
  // another.
  Noise32 noise(noise_seed);
  StateVariableFilter filter;
  double phase = 0.0;
  double held = noise.Signed();
  const double from_hz = layer.from_hz * onset.ratio;
  const double sweep = layer.to_hz / layer.from_hz;
  const double cutoff_from = layer.cutoff_from_hz * onset.ratio;
  const double cutoff_sweep = layer.cutoff_to_hz / layer.cutoff_from_hz;
  // At duty 0.25 the pulse is high a quarter of the time, so its mean is 0.25 - 0.75 = -0.5.
  const double dc = 2.0 * layer.duty - 1.0;  // the pulse's mean, removed

  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRateHz;
    const double u = t / layer.length_s;
    // A curve of 0.5 turns u = 0.25 into 0.5, so a sweep from 440 to 110 Hz reaches 220 Hz a
    // quarter of the way in.
    const double shaped = layer.sweep_curve == 1.0 ? u : std::pow(u, layer.sweep_curve);
    double hz = from_hz * std::pow(sweep, shaped);
    if (layer.vibrato_hz > 0.0) {
      hz *= Ratio(layer.vibrato_semitones * std::sin(2.0 * kPi * layer.vibrato_hz * t));
    }
    // Half a period per sample is the highest pitch the rate can carry; the cap also means one
    // subtraction is enough to wrap the phase.
    const double dt = std::min(hz / kSampleRateHz, 0.5);

    double v = 0.0;
    switch (layer.wave) {
      case Wave::kSine:
        v = std::sin(2.0 * kPi * phase);
        break;
      case Wave::kTriangle:
        v = 4.0 * std::fabs(phase - 0.5) - 1.0;
        break;
      case Wave::kSaw:
        v = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Wave::kSquare: {
        v = phase < layer.duty ? 1.0 : -1.0;
        v += PolyBlep(phase, dt);
        // The falling edge sits at phase = duty; shifting the phase moves it to 0, and the sign
        // flips because the step goes down.
        v -= PolyBlep(std::fmod(phase + 1.0 - layer.duty, 1.0), dt);
        v -= dc;
        break;
      }
      case Wave::kNoise:
        v = noise.Signed();
        break;
      case Wave::kHeldNoise:
        v = held;
        break;
    }
    phase += dt;
    // The held value changes once per period. The draw happens for every wave, so white noise also
    // loses one value here at each wrap.
    if (phase >= 1.0) {
      phase -= 1.0;
      held = noise.Signed();
    }

    if (layer.filter != FilterMode::kNone) {
      // The cutoff follows u directly; sweep_curve bends only the pitch.
      const double cutoff = cutoff_from * std::pow(cutoff_sweep, u);
      v = filter.Process(v, cutoff, layer.resonance_q, layer.filter);
    }
    double amp = layer.gain * Envelope(layer, t);
    if (layer.tremolo_hz > 0.0) {
      // Starts at full amplitude and dips to 1 - depth half a cycle later.
      amp *= 1.0 - layer.tremolo_depth * (0.5 - 0.5 * std::cos(2.0 * kPi * layer.tremolo_hz * t));
    }
    const size_t at = wrap ? (first + i) % out->size() : first + i;
    (*out)[at] += static_cast<float>(amp * v);
  }
}

}  // namespace

Layer Layer::Gain(double g) const {
  Layer l = *this;
  l.gain = g;
  return l;
}

// With decay 0 the sustain level has no effect: the envelope stays at full level after the attack.
Layer Layer::Env(double attack, double decay, double sustain_level) const {
  Layer l = *this;
  l.attack_s = attack;
  l.decay_s = decay;
  l.sustain = sustain_level;
  return l;
}

Layer Layer::Release(double release) const {
  Layer l = *this;
  l.release_s = release;
  return l;
}

Layer Layer::Curve(double curve) const {
  Layer l = *this;
  l.sweep_curve = curve;
  return l;
}

Layer Layer::Duty(double d) const {
  Layer l = *this;
  l.duty = d;
  return l;
}

Layer Layer::Vibrato(double hz, double semis) const {
  Layer l = *this;
  l.vibrato_hz = hz;
  l.vibrato_semitones = semis;
  return l;
}

Layer Layer::Tremolo(double hz, double depth) const {
  Layer l = *this;
  l.tremolo_hz = hz;
  l.tremolo_depth = depth;
  return l;
}

namespace {
Layer WithFilter(Layer l, FilterMode mode, double from_hz, double to_hz, double q) {
  l.filter = mode;
  l.cutoff_from_hz = from_hz;
  l.cutoff_to_hz = to_hz;
  l.resonance_q = q;
  return l;
}
}  // namespace

Layer Layer::LowPass(double from_hz, double to_hz, double q) const {
  return WithFilter(*this, FilterMode::kLowPass, from_hz, to_hz, q);
}

Layer Layer::HighPass(double from_hz, double to_hz, double q) const {
  return WithFilter(*this, FilterMode::kHighPass, from_hz, to_hz, q);
}

Layer Layer::BandPass(double from_hz, double to_hz, double q) const {
  return WithFilter(*this, FilterMode::kBandPass, from_hz, to_hz, q);
}

Layer Layer::Seq(double step, std::initializer_list<double> semis) const {
  Layer l = *this;
  l.step_s = step;
  l.semitones.assign(semis.begin(), semis.end());
  return l;
}

// This replaces the seed, so an earlier Seed call is lost.
Layer Layer::Scatter(int count, double span_s, double semis, std::uint32_t s) const {
  Layer l = *this;
  l.scatter_count = count;
  l.scatter_span_s = span_s;
  l.scatter_semitones = semis;
  l.seed = s;
  return l;
}

Layer Layer::Seed(std::uint32_t s) const {
  Layer l = *this;
  l.seed = s;
  return l;
}

// For scatter this is an upper bound, as copies start at random within the span. The empty check
// matters because size() - 1 would wrap round.
double Layer::EndS() const {
  double end = start_s + length_s;
  if (!semitones.empty()) end += step_s * static_cast<double>(semitones.size() - 1);
  if (scatter_count > 0) end += scatter_span_s;
  return end;
}

Layer Tone(Wave wave, double start_s, double length_s, double from_hz, double to_hz) {
  Layer l;
  l.wave = wave;
  l.start_s = start_s;
  l.length_s = length_s;
  l.from_hz = from_hz;
  l.to_hz = to_hz > 0.0 ? to_hz : from_hz;
  return l;
}

Layer Noise(double start_s, double length_s) {
  // White noise ignores the pitch, but MixLayers insists on a positive one, and it sets how often
  // the phase wrap uses up a noise value, so changing it alters the samples.
  Layer l = Tone(Wave::kNoise, start_s, length_s, kHzA4);
  return l;
}

Layer Grit(double start_s, double length_s, double from_hz, double to_hz) {
  return Tone(Wave::kHeldNoise, start_s, length_s, from_hz, to_hz);
}

// Pitch classes count from C, where the octave number changes. "Bb3" gives (3 + 1) * 12 + 11 - 1 =
// 58, and "Cb4" gives 59, the same as "B3". Null is treated as an empty name and throws.
int NoteNumber(const char* name) {
  static constexpr int kPitchClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const std::string text = name ? name : "";
  size_t at = 0;
  if (text.empty() || text[0] < 'A' || text[0] > 'G') {
    throw std::runtime_error("bad note name \"" + text + "\"");
  }
  int pitch = kPitchClass[text[0] - 'A'];
  ++at;
  if (at < text.size() && (text[at] == '#' || text[at] == 'b')) {
    pitch += text[at] == '#' ? 1 : -1;
    ++at;
  }
  // Exactly one digit must remain, so "C", "C10" and "C-1" are refused.
  if (at + 1 != text.size() || text[at] < '0' || text[at] > '9') {
    throw std::runtime_error("bad note name \"" + text + "\"");
  }
  const int octave = text[at] - '0';
  return (octave + 1) * 12 + pitch;
}

double NoteHz(const char* name) {
  return kHzA4 * Ratio(static_cast<double>(NoteNumber(name) - kNoteA4));
}

void MixLayers(const std::vector<Layer>& layers, std::vector<float>* out, bool wrap) {
  for (size_t li = 0; li < layers.size(); ++li) {
    const Layer& layer = layers[li];
    // These values are divisors or bases of powers in MixOnset; the cutoffs must be positive even
    // with no filter. Layers are checked one at a time, so a throw leaves the earlier ones already
    // mixed into out.
    if (layer.length_s <= 0.0 || layer.from_hz <= 0.0 || layer.to_hz <= 0.0 ||
        layer.cutoff_from_hz <= 0.0 || layer.cutoff_to_hz <= 0.0) {
      throw std::runtime_error("layer " + std::to_string(li) +
                               " needs a positive length, pitch and cutoff");
    }
    const std::vector<Onset> onsets = OnsetsOf(layer);
    // The noise seed includes the layer's index, so reordering layers changes their noise, while
    // scatter positions depend on the layer's seed alone.
    for (size_t oi = 0; oi < onsets.size(); ++oi) {
      // Each copy gets its own noise, so repeats do not sound like one sample looped.
      const std::uint32_t noise_seed =
          layer.seed * 2654435761u + static_cast<std::uint32_t>(oi * 40503u + li * 977u + 1u);
      MixOnset(layer, onsets[oi], noise_seed, out, wrap);
    }
  }
}

size_t SamplesOf(double seconds) {
  // A negative start is thus moved to 0, and a length under half a sample rounds to 0 and makes no
  // sound.
  if (seconds <= 0.0) return 0;
  return static_cast<size_t>(std::llround(seconds * kSampleRateHz));
}

std::uint32_t Noise32::Next() {
  // Zero would stay zero for ever; the constructor replaces a zero seed, and these steps never
  // turn a non-zero state into zero.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

double Noise32::Uniform() { return static_cast<double>(Next()) / 4294967296.0; }

double Noise32::Signed() { return 2.0 * Uniform() - 1.0; }

}  // namespace assetgen::sound
