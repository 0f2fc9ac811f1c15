/*
 * Turns lists of synth layers into encoded effect files and offers small recipes for common
 * sounds. The recipes return plain layers, which a caller can combine and pass to AddEffect;
 * mixing and encoding wait until the catalogue entry's function is called.
 */
#include "sound/effect.h"

#include "sound/mastering.h"
#include "sound/ogg_vorbis.h"

namespace assetgen::sound {
namespace {

// Silence around an effect: a breath before the onset keeps the codec's pre-echo off the
// first sample, and the tail lets the fade-out end without cutting into the last layer.
constexpr double kEffectLeadS = 0.002;
constexpr double kEffectTailS = 0.02;
constexpr const char* kSoundExtension = ".ogg";

}  // namespace

std::vector<std::uint8_t> MakeEffectFile(const std::vector<Layer>& layers, const std::string& file) {
  std::vector<float> samples(SamplesOf(kEffectLeadS), 0.0f);
  std::vector<float> mixed;
  MixLayers(layers, &mixed, /*wrap=*/false);
  samples.insert(samples.end(), mixed.begin(), mixed.end());
  samples.resize(samples.size() + SamplesOf(kEffectTailS), 0.0f);
  Normalise(&samples, /*circular=*/false);
  // Fading follows levelling, so the gain cannot disturb the edges. The 3 ms fade-in outlasts the
  // 2 ms lead and shapes 1 ms of the mix; the 20 ms fade-out covers just the tail.
  FadeEdges(&samples, kFadeInS, kFadeOutS);
  return EncodeOggVorbis(samples, kSampleRateHz, SerialFor(file.c_str()));
}

void AddEffect(Catalogue& c, const std::string& name, std::vector<Layer> layers) {
  const std::string file = name + kSoundExtension;
  // The layers and name are captured by value, since the function may run after this call has
  // returned.
  c.File(file, [layers = std::move(layers), file] { return MakeEffectFile(layers, file); });
}

Layer Thud(double at_s, double from_hz, double to_hz, double decay_s) {
  // Five decay times long: a decay_s of 0.03 gives a 0.15 s layer.
  return Tone(Wave::kSine, at_s, decay_s * 5.0, from_hz, to_hz).Curve(0.4).Env(0.0005, decay_s);
}
Layer Click(double at_s, double centre_hz, double decay_s) {
  return Noise(at_s, decay_s * 5.0).BandPass(centre_hz, centre_hz, 1.0).Env(0.0003, decay_s);
}
Layer Ring(double at_s, double hz, double decay_s) {
  return Tone(Wave::kSine, at_s, decay_s * 5.0, hz).Env(0.0005, decay_s);
}
Layer Chip(double at_s, double length_s, const char* note, double duty) {
  return Tone(Wave::kSquare, at_s, length_s, NoteHz(note))
      .Duty(duty)
      .Env(0.002, length_s * 0.5, 0.2);
}
Layer Blast(double at_s, double length_s, double bright_hz) {
  return Noise(at_s, length_s).LowPass(bright_hz, 150.0).Env(0.001, length_s * 0.25);
}


}  // namespace assetgen::sound
