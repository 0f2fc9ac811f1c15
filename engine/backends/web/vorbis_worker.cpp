// The sound decoder's worker, for a browser whose own decoder does not take OGG Vorbis: a
// program of its own (built with BUILD_AS_WORKER) that the page runs off its thread. It gets a
// whole file's bytes and answers with its PCM: a header of channels, rate and frames (three
// 32-bit integers), then interleaved 16-bit samples; an empty answer when it cannot decode.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

extern "C" EMSCRIPTEN_KEEPALIVE void engine_web_vorbis_decode(char* data, int size) {
  int channels = 0;
  int rate = 0;
  short* pcm = nullptr;
  const int frames =
      data != nullptr && size > 0
          ? stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(data), size, &channels, &rate, &pcm)
          : 0;
  if (frames <= 0 || pcm == nullptr || channels <= 0 || rate <= 0) {
    std::free(pcm);
    emscripten_worker_respond(nullptr, 0);
    return;
  }
  const std::size_t samples = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
  std::vector<char> answer(3 * sizeof(std::int32_t) + samples * sizeof(short));
  const std::int32_t header[3] = {channels, rate, frames};
  std::memcpy(answer.data(), header, sizeof header);
  std::memcpy(answer.data() + sizeof header, pcm, samples * sizeof(short));
  std::free(pcm);
  emscripten_worker_respond(answer.data(), static_cast<int>(answer.size()));
}
