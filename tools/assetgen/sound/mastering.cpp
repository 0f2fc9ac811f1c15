#include "sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "sound/synth.h"

namespace assetgen::sound {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLoudnessHopS = 0.01;
// The limiter's gain curve leans into a peak over this long before and after it.
constexpr double kLimiterRampS = 0.0015;

double Peak(const std::vector<float>& samples) {
  double peak = 0.0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

// Index into the sound for a position that may lie before or past it: wrapped for loops,
// or marked outside (-1) for one-shot sounds.
long Locate(long i, long n, bool circular) {
  if (circular) return ((i % n) + n) % n;
  return (i < 0 || i >= n) ? -1 : i;
}

// Gain that keeps every sample under the ceiling: the needed gain, widened by a running
// minimum and smoothed by a running mean of the same reach, so the curve never jumps and
// still meets each peak (every mean over a peak's neighbourhood is at most its need).
void LimitPeaks(std::vector<float>* samples, bool circular) {
  const long n = static_cast<long>(samples->size());
  const long reach = static_cast<long>(SamplesOf(kLimiterRampS));
  const long pad = 2 * reach;
  std::vector<double> need(static_cast<size_t>(n + 2 * pad), 1.0);
  for (long i = -pad; i < n + pad; ++i) {
    const long at = Locate(i, n, circular);
    if (at < 0) continue;
    const double v = std::fabs((*samples)[static_cast<size_t>(at)]);
    need[static_cast<size_t>(i + pad)] = v > kPeakCeiling ? kPeakCeiling / v : 1.0;
  }
  // Running minimum over [i - reach, i + reach] with a monotonic queue.
  const long total = static_cast<long>(need.size());
  std::vector<double> widened(need.size(), 1.0);
  std::deque<long> window;
  for (long i = 0; i < total + reach; ++i) {
    if (i < total) {
      while (!window.empty() &&
             need[static_cast<size_t>(window.back())] >= need[static_cast<size_t>(i)]) {
        window.pop_back();
      }
      window.push_back(i);
    }
    const long centre = i - reach;
    if (centre < 0) continue;
    while (window.front() < centre - reach) window.pop_front();
    widened[static_cast<size_t>(centre)] = need[static_cast<size_t>(window.front())];
  }
  // Running mean of the same reach through a prefix sum.
  std::vector<double> prefix(need.size() + 1, 0.0);
  for (long i = 0; i < total; ++i) {
    prefix[static_cast<size_t>(i + 1)] =
        prefix[static_cast<size_t>(i)] + widened[static_cast<size_t>(i)];
  }
  for (long i = 0; i < n; ++i) {
    const long c = i + pad;
    const double mean =
        (prefix[static_cast<size_t>(c + reach + 1)] - prefix[static_cast<size_t>(c - reach)]) /
        static_cast<double>(2 * reach + 1);
    (*samples)[static_cast<size_t>(i)] =
        static_cast<float>((*samples)[static_cast<size_t>(i)] * mean);
  }
}

}  // namespace

double Loudness(const std::vector<float>& samples, bool circular) {
  const long n = static_cast<long>(samples.size());
  if (n == 0) return 0.0;
  const long window = std::min(n, static_cast<long>(SamplesOf(kLoudnessWindowS)));
  const long hop = std::max<long>(1, static_cast<long>(SamplesOf(kLoudnessHopS)));
  // Prefix sums over the sound, once more past its end for windows that wrap.
  const long span = circular ? 2 * n : n;
  std::vector<double> prefix(static_cast<size_t>(span + 1), 0.0);
  for (long i = 0; i < span; ++i) {
    const double v = samples[static_cast<size_t>(i % n)];
    prefix[static_cast<size_t>(i + 1)] = prefix[static_cast<size_t>(i)] + v * v;
  }
  const long last_start = circular ? n - 1 : n - window;
  double loudest = 0.0;
  for (long start = 0; start <= last_start; start += hop) {
    const double energy =
        prefix[static_cast<size_t>(start + window)] - prefix[static_cast<size_t>(start)];
    loudest = std::max(loudest, energy / static_cast<double>(window));
  }
  if (!circular) {  // the hop may step over the final window
    const double energy = prefix[static_cast<size_t>(n)] - prefix[static_cast<size_t>(n - window)];
    loudest = std::max(loudest, energy / static_cast<double>(window));
  }
  return std::sqrt(loudest);
}

void Normalise(std::vector<float>* samples, bool circular) {
  const double loudness = Loudness(*samples, circular);
  if (loudness <= 0.0) return;  // silence stays silence
  const double gain = kLoudnessTargetRms / loudness;
  for (float& s : *samples) s = static_cast<float>(s * gain);
  if (Peak(*samples) > kPeakCeiling) LimitPeaks(samples, circular);
}

void FadeEdges(std::vector<float>* samples, double in_s, double out_s) {
  const size_t n = samples->size();
  const size_t in = std::min(n, SamplesOf(in_s));
  const size_t out = std::min(n, SamplesOf(out_s));
  for (size_t i = 0; i < in; ++i) {
    const double w = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
    (*samples)[i] = static_cast<float>((*samples)[i] * w);
  }
  for (size_t i = 0; i < out; ++i) {
    // i = 0 is the very last sample, which ends on zero.
    const double w = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out));
    (*samples)[n - 1 - i] = static_cast<float>((*samples)[n - 1 - i] * w);
  }
}

}  // namespace assetgen::sound
