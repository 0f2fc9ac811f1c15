// The built package's sounds. Every name of the game's sound catalogue is there as an Ogg
// Vorbis file that decodes, with a level in line with every other sound; the six tunes
// loop without a seam, and the effects start and end in silence.
#include <gtest/gtest.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Trumbelox/TrumbeloxSound.h"

namespace {

const std::string kAssetDir = MINIGAMES_ASSET_DIR;

// Levels: loudness is the RMS of the loudest 400 ms (or of the whole of a shorter sound).
constexpr double kLoudnessWindowS = 0.4;
constexpr double kLoudnessHopS = 0.01;
constexpr double kQuietestLoudness = 0.08;  // about -22 dBFS
constexpr double kLoudestLoudness = 0.22;   // about -13 dBFS
constexpr double kQuietestPeak = 0.15;      // a pure tone at the quietest loudness peaks at 0.11
constexpr double kClipLevel = 0.99;
// Lengths.
constexpr double kLongestEffectS = 5.0;
constexpr double kShortestTuneS = 8.0;
constexpr double kLongestTuneS = 20.0;
// Edges of an effect: its first and last samples, the first 0.5 ms and the last 5 ms.
constexpr double kEdgeSample = 0.02;
constexpr double kOnsetS = 0.0005;
constexpr double kOnsetLevel = 0.1;
constexpr double kTailS = 0.005;
constexpr double kTailLevel = 0.05;
// The loop join: the step from the last sample to the first is small, and no bigger than the
// steps beside it (a few samples either side), as if the tune simply went on.
constexpr double kSeamJump = 0.05;
constexpr int kSeamNeighbourSteps = 4;
constexpr double kSeamStepFactor = 1.5;
constexpr double kSeamStepSlack = 0.002;
// A tune's last half second still plays: the music is not faded out before the loop.
constexpr double kTuneEndS = 0.5;
constexpr double kTuneEndLoudnessShare = 0.25;

struct Sound {
  std::string error;  // empty when it decoded
  int sample_rate_hz = 0;
  int channels = 0;
  std::vector<float> samples;  // the first channel

  double Seconds() const { return static_cast<double>(samples.size()) / sample_rate_hz; }
  size_t SamplesOf(double s) const { return static_cast<size_t>(s * sample_rate_hz); }
};

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

Sound DecodeFile(const std::string& file) {
  Sound sound;
  const std::vector<unsigned char> bytes = ReadFile(kAssetDir + "/" + file);
  if (bytes.empty()) {
    sound.error = "missing or empty in " + kAssetDir;
    return sound;
  }
  int error = 0;
  stb_vorbis* vorbis =
      stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (!vorbis) {
    sound.error = "not Ogg Vorbis (stb_vorbis error " + std::to_string(error) + ")";
    return sound;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  sound.sample_rate_hz = static_cast<int>(info.sample_rate);
  sound.channels = info.channels;
  std::vector<float> frame(4096 * static_cast<size_t>(info.channels));
  for (;;) {
    const int got = stb_vorbis_get_samples_float_interleaved(vorbis, info.channels, frame.data(),
                                                             static_cast<int>(frame.size()));
    if (got <= 0) break;
    for (int i = 0; i < got; ++i)
      sound.samples.push_back(frame[static_cast<size_t>(i * info.channels)]);
  }
  stb_vorbis_close(vorbis);
  if (sound.samples.empty()) sound.error = "decodes to no samples";
  return sound;
}

// Each file is decoded once per test process.
const Sound& Decoded(const std::string& file) {
  static std::map<std::string, Sound> cache;
  auto found = cache.find(file);
  if (found == cache.end()) found = cache.emplace(file, DecodeFile(file)).first;
  return found->second;
}

double Peak(const std::vector<float>& s, size_t from, size_t to) {
  double peak = 0.0;
  for (size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::fabs(double(s[i])));
  return peak;
}

double Rms(const std::vector<float>& s, size_t from, size_t to) {
  double energy = 0.0;
  for (size_t i = from; i < to; ++i) energy += double(s[i]) * s[i];
  return to > from ? std::sqrt(energy / double(to - from)) : 0.0;
}

double Loudness(const Sound& sound) {
  const size_t n = sound.samples.size();
  const size_t window = std::min(n, sound.SamplesOf(kLoudnessWindowS));
  const size_t hop = std::max<size_t>(1, sound.SamplesOf(kLoudnessHopS));
  double loudest = 0.0;
  for (size_t start = 0; start + window <= n; start += hop) {
    loudest = std::max(loudest, Rms(sound.samples, start, start + window));
  }
  return std::max(loudest, Rms(sound.samples, n - window, n));
}

struct SoundFile {
  std::string name;  // catalogue name, without the extension
  bool music;
  std::string File() const { return name + ".ogg"; }
};

// The distinct files behind the game's sound indices, with whether they play as music.
std::vector<SoundFile> CatalogueFiles() {
  std::map<std::string, bool> music;
  for (int i = 0; i < kGameSoundCount; ++i)
    music[std::filesystem::path(GAME_SOUND_Path(i)).stem().string()] |= GAME_SOUND_IsMusic(i);
  std::vector<SoundFile> files;
  for (const auto& entry : music) files.push_back({entry.first, entry.second});
  return files;
}

std::vector<SoundFile> FilesWhere(bool music) {
  std::vector<SoundFile> picked;
  for (const SoundFile& f : CatalogueFiles()) {
    if (f.music == music) picked.push_back(f);
  }
  return picked;
}

std::string ParamName(const testing::TestParamInfo<SoundFile>& info) { return info.param.name; }

void PrintTo(const SoundFile& f, std::ostream* os) { *os << f.File(); }

class EverySoundFile : public testing::TestWithParam<SoundFile> {};

TEST_P(EverySoundFile, DecodesAtTheCommonLevelWithoutClipping) {
  const std::string file = GetParam().File();
  const Sound& sound = Decoded(file);
  ASSERT_EQ(sound.error, "") << file;
  EXPECT_TRUE(sound.sample_rate_hz == 44100 || sound.sample_rate_hz == 22050)
      << file << " at " << sound.sample_rate_hz << " Hz";
  const double peak = Peak(sound.samples, 0, sound.samples.size());
  const double loudness = Loudness(sound);
  EXPECT_LT(peak, kClipLevel) << file;
  EXPECT_GE(peak, kQuietestPeak) << file;
  EXPECT_GE(loudness, kQuietestLoudness) << file;
  EXPECT_LE(loudness, kLoudestLoudness) << file;
}

INSTANTIATE_TEST_SUITE_P(Package, EverySoundFile, testing::ValuesIn(CatalogueFiles()), ParamName);

class MusicFile : public testing::TestWithParam<SoundFile> {};

TEST_P(MusicFile, LoopsWithoutASeam) {
  const std::string file = GetParam().File();
  const Sound& sound = Decoded(file);
  ASSERT_EQ(sound.error, "") << file;
  const std::vector<float>& s = sound.samples;
  const size_t n = s.size();
  ASSERT_GT(n, size_t(2 * kSeamNeighbourSteps + 2)) << file;
  EXPECT_GE(sound.Seconds(), kShortestTuneS) << file;
  EXPECT_LE(sound.Seconds(), kLongestTuneS) << file;

  EXPECT_LE(std::fabs(s[n - 1] - s[0]), kSeamJump)
      << file << ": last " << s[n - 1] << ", first " << s[0];
  double beside = 0.0;
  for (size_t k = 1; k <= size_t(kSeamNeighbourSteps); ++k) {
    beside = std::max(
        {beside, std::fabs(double(s[n - k]) - s[n - k - 1]), std::fabs(double(s[k]) - s[k - 1])});
  }
  EXPECT_LE(std::fabs(double(s[0]) - s[n - 1]), kSeamStepFactor * beside + kSeamStepSlack)
      << file << ": the join steps further than the samples beside it";

  const double end = Rms(s, n - sound.SamplesOf(kTuneEndS), n);
  EXPECT_GE(end, kTuneEndLoudnessShare * Loudness(sound)) << file << " fades out before the loop";
}

INSTANTIATE_TEST_SUITE_P(Package, MusicFile, testing::ValuesIn(FilesWhere(true)), ParamName);

class EffectFile : public testing::TestWithParam<SoundFile> {};

TEST_P(EffectFile, IsShortAndStartsAndEndsInSilence) {
  const std::string file = GetParam().File();
  const Sound& sound = Decoded(file);
  ASSERT_EQ(sound.error, "") << file;
  const std::vector<float>& s = sound.samples;
  const size_t n = s.size();
  EXPECT_LE(sound.Seconds(), kLongestEffectS) << file;
  EXPECT_LE(std::fabs(s.front()), kEdgeSample) << file;
  EXPECT_LE(std::fabs(s.back()), kEdgeSample) << file;
  EXPECT_LE(Peak(s, 0, sound.SamplesOf(kOnsetS)), kOnsetLevel) << file << " clicks in";
  const size_t tail = std::min(n, sound.SamplesOf(kTailS));
  EXPECT_LE(Peak(s, n - tail, n), kTailLevel) << file << " is cut off";
}

INSTANTIATE_TEST_SUITE_P(Package, EffectFile, testing::ValuesIn(FilesWhere(false)), ParamName);

// The tool run again, for the sounds alone, writes the very bytes of the package: no clock,
// random seed or stray memory reaches the files.
TEST(SoundPackage, ToolMakesTheSameBytesOnASecondRun) {
  const std::string out = testing::TempDir() + "assets_sounds_again";
  const std::string command =
      std::string("\"") + MINIGAMES_ASSETGEN + "\" --only sounds --out \"" + out + "\" >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const SoundFile& f : CatalogueFiles()) {
    const std::vector<unsigned char> again = ReadFile(out + "/" + f.File());
    ASSERT_FALSE(again.empty()) << f.File() << " not made again";
    EXPECT_TRUE(again == ReadFile(kAssetDir + "/" + f.File())) << f.File() << " differs";
  }
  std::error_code ignored;
  std::filesystem::remove_all(out, ignored);
}

}  // namespace
