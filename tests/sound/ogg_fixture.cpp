#include "ogg_fixture.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sound_test {
namespace {

constexpr long kRateHz = 22050;
constexpr double kToneHz = 440.0;
constexpr double kAmplitude = 0.3;
constexpr float kQuality = 0.1f;  // vorbis VBR quality, -0.1 .. 1.0
constexpr int kBlockFrames = 1024;
constexpr double kTwoPi = 6.283185307179586;

bool WritePage(std::FILE* file, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, file) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
}

}  // namespace

bool WriteToneOgg(const std::string& path, double seconds) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;

  vorbis_info info;
  vorbis_info_init(&info);
  bool ok = vorbis_encode_init_vbr(&info, 1, kRateHz, kQuality) == 0;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  ogg_page page;
  ogg_packet packet;
  if (ok) {
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 1);

    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    while (ok && ogg_stream_flush(&stream, &page) != 0) ok = WritePage(file, page);

    const long total = static_cast<long>(seconds * kRateHz);
    long written = 0;
    bool ended = false;
    bool end_submitted = false;
    while (ok && !ended) {
      const long frames = total - written < kBlockFrames ? total - written : kBlockFrames;
      if (frames > 0) {
        float** buffer = vorbis_analysis_buffer(&dsp, kBlockFrames);
        for (long i = 0; i < frames; ++i)
          buffer[0][i] = static_cast<float>(kAmplitude * std::sin(kTwoPi * kToneHz * (written + i) / kRateHz));
        vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
        written += frames;
      } else if (!end_submitted) {
        vorbis_analysis_wrote(&dsp, 0);  // end of stream
        end_submitted = true;
      } else {
        ok = false;  // the encoder drained without closing the stream
      }
      while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (ok && vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
          ogg_stream_packetin(&stream, &packet);
          while (ok && ogg_stream_pageout(&stream, &page) != 0) {
            ok = WritePage(file, page);
            if (ogg_page_eos(&page)) ended = true;
          }
        }
      }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
  }
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

}  // namespace sound_test
