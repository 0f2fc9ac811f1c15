#include "ogg_fixture.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "sound/ogg_vorbis.h"

namespace sound_test {
namespace {

constexpr int kRateHz = 22050;
constexpr double kToneHz = 440.0;
constexpr double kAmplitude = 0.3;
constexpr float kQuality = 0.1f;  // vorbis VBR quality, -0.1 .. 1.0
constexpr std::uint32_t kSerial = 1;
constexpr double kTwoPi = 6.283185307179586;

}  // namespace

// The asset tool's encoder makes the file, so the tests play the same kind of stream the
// package ships.
bool WriteToneOgg(const std::string& path, double seconds) {
  const long total = static_cast<long>(seconds * kRateHz);
  std::vector<float> tone(static_cast<size_t>(total));
  for (long i = 0; i < total; ++i)
    tone[static_cast<size_t>(i)] = static_cast<float>(kAmplitude * std::sin(kTwoPi * kToneHz * i / kRateHz));
  std::vector<std::uint8_t> bytes;
  try {
    bytes = assetgen::sound::EncodeOggVorbis(tone, kRateHz, kSerial, kQuality);
  } catch (const std::runtime_error&) {
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace sound_test
