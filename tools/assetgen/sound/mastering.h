// Levels and edges of the finished sounds: every sound is brought to one loudness with a
// peak ceiling, so no effect or tune stands out above the rest, and effects fade in and out
// so they never click.
#pragma once

#include <vector>

namespace assetgen::sound {

// Loudness is the RMS of the loudest window (or of the whole sound when it is shorter),
// roughly what the ear takes in at once.
constexpr double kLoudnessWindowS = 0.4;
constexpr double kLoudnessTargetRms = 0.16;  // about -16 dBFS
constexpr double kPeakCeiling = 0.8;         // leaves room for the codec's overshoot
// Edges of an effect: short enough to keep a shot's snap, long enough not to click.
constexpr double kFadeInS = 0.003;
constexpr double kFadeOutS = 0.02;

// RMS of the loudest window; circular windows wrap around the end (for loops).
double Loudness(const std::vector<float>& samples, bool circular);

// Scales to the loudness target, then limits peaks to the ceiling with a smooth gain curve
// (circular for loops, so the join stays seamless).
void Normalise(std::vector<float>* samples, bool circular);

// Raised-cosine fades at both ends, ending on exact silence.
void FadeEdges(std::vector<float>* samples, double in_s, double out_s);

}  // namespace assetgen::sound
