// Small OGG Vorbis files made on the spot for the audio tests: a sine tone of a given length.
#pragma once

#include <string>

namespace sound_test {

// Writes a mono 22.05 kHz tone of `seconds` to `path`; false if the file or encoder failed.
bool WriteToneOgg(const std::string& path, double seconds);

}  // namespace sound_test
