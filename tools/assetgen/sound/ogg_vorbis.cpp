/*
 * Turns a mono float buffer into a complete Ogg Vorbis file in memory. Samples enter libvorbis in
 * chunks, and after each chunk the finished blocks are drained into packets, the packets into Ogg
 * pages, and the pages onto the output bytes. The three header packets must go in before the
 * audio, and a zero-length write must follow it to end the stream.
 */
#include "sound/ogg_vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assetgen::sound {

namespace {

constexpr int kChannels = 1;
// Samples handed to the encoder at a time.
constexpr size_t kChunkSamples = 4096;

// Owns libvorbis and libogg state for one file, released on every path out.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Each flag goes up only after its set-up calls have run, so a throw halfway leaves the
  // destructor nothing uninitialised to clear.
  bool dsp_ready = false;
  bool stream_ready = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // The block refers to the dsp state and that to info, so they are cleared in reverse order of
  // set-up, info last.
  ~Encoder() {
    if (stream_ready) ogg_stream_clear(&stream);
    if (dsp_ready) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

// The page only points into the stream's own buffers, which later calls may reuse, so its bytes
// are copied at once.
void AppendPage(const ogg_page& page, std::vector<std::uint8_t>* out) {
  out->insert(out->end(), page.header, page.header + page.header_len);
  out->insert(out->end(), page.body, page.body + page.body_len);
}

// Moves every finished block through the encoder into pages.
void Drain(Encoder* e, std::vector<std::uint8_t>* out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&e->dsp, &e->block) == 1) {
    // With no packet passed here, the block goes through bitrate management, which hands out the
    // packets below.
    vorbis_analysis(&e->block, nullptr);
    vorbis_bitrate_addblock(&e->block);
    while (vorbis_bitrate_flushpacket(&e->dsp, &packet) == 1) {
      ogg_stream_packetin(&e->stream, &packet);
      while (ogg_stream_pageout(&e->stream, &page) != 0) AppendPage(page, out);
    }
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<float>& mono, int sample_rate_hz,
                                          std::uint32_t serial, float quality) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, kChannels, sample_rate_hz, quality) != 0) {
    throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(sample_rate_hz) +
                             " Hz at quality " + std::to_string(quality));
  }
  if (vorbis_analysis_init(&e.dsp, &e.info) != 0) {
    throw std::runtime_error("the Vorbis encoder could not start");
  }
  vorbis_block_init(&e.dsp, &e.block);
  e.dsp_ready = true;
  // Clears the top bit so the serial fits a non-negative int: 0x80000005 becomes 5.
  ogg_stream_init(&e.stream, static_cast<int>(serial & 0x7fffffffu));
  e.stream_ready = true;

  std::vector<std::uint8_t> out;
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &header_comment);
  ogg_stream_packetin(&e.stream, &header_code);
  // The headers sit on pages of their own, as players expect.
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(page, &out);

  for (size_t done = 0; done < mono.size();) {
    const size_t n = std::min(kChunkSamples, mono.size() - done);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    std::memcpy(buffer[0], mono.data() + done, n * sizeof(float));
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    done += n;
    Drain(&e, &out);
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
  // Collects the blocks held back until the end was known; the flush then writes whatever is not
  // yet on a page.
  Drain(&e, &out);
  while (ogg_stream_flush(&e.stream, &page) != 0) AppendPage(page, &out);
  return out;
}

std::uint32_t SerialFor(const char* file_name) {
  std::uint32_t hash = 2166136261u;
  for (const char* c = file_name; *c; ++c) {
    // The cast keeps bytes above 127 from sign-extending where char is signed, which would make
    // the hash differ between platforms.
    hash ^= static_cast<unsigned char>(*c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace assetgen::sound
