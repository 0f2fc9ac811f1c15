// Ogg Vorbis files from mono samples, through libvorbisenc in quality (VBR) mode. The
// encoder is deterministic and the stream serial number is given, so the same samples
// always make the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen::sound {

// A mid quality: effects stay crisp, and the package stays small.
constexpr float kVorbisQuality = 0.4f;

// The whole file; throws std::runtime_error when the encoder refuses the settings.
std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<float>& mono, int sample_rate_hz,
                                          std::uint32_t serial, float quality = kVorbisQuality);

// A fixed serial number for a file name (FNV-1a), so each file's stream is told apart
// without any clock or random source.
std::uint32_t SerialFor(const char* file_name);

}  // namespace assetgen::sound
