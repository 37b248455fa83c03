// Encodes a sine tone as OGG Vorbis with libvorbisenc, for the decoder's and
// the player's tests (no sound files are shipped).
#pragma once

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace ardel::platform::audio::testing {

// Builds a whole Ogg Vorbis stream in memory and returns its bytes, with the same sine in every
// channel. Three header packets go out first, then samples pass in chunks through analysis,
// bitrate management and paging, each finished page being appended to the result. An encoder setup
// that libvorbisenc refuses aborts the process.
inline std::vector<uint8_t> EncodeTone(double seconds, int32_t rate, int32_t channels, double hz, float amplitude) {
  std::vector<uint8_t> out;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) std::abort();
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 12345);
  ogg_packet header, commentPacket, codePacket;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codePacket);
  // A Vorbis stream must begin with these three packets in this order; flushing them afterwards
  // makes the audio start on a fresh page.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codePacket);
  ogg_page page;
  auto write = [&](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  while (ogg_stream_flush(&stream, &page) != 0) write(page);

  // The fraction is dropped: 0.25 s at 22050 Hz gives 5512 frames, sent as five chunks of 1024 and
  // one of 392.
  const int64_t total = static_cast<int64_t>(seconds * rate);
  int64_t done = 0;
  bool eos = false;
  while (!eos) {
    const int32_t chunk = static_cast<int32_t>(std::min<int64_t>(1024, total - done));
    if (chunk <= 0) {
      // Writing zero samples marks the end of input, so the encoder releases its remaining blocks
      // and flags the last packet.
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, chunk);
      for (int32_t i = 0; i < chunk; ++i) {
        // Phase counts from the start of the tone, so chunks join without a jump.
        const float s =
            amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(done + i) / rate));
        for (int32_t c = 0; c < channels; ++c) buffer[c][i] = s;
      }
      vorbis_analysis_wrote(&dsp, chunk);
      done += chunk;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          write(page);
          if (ogg_page_eos(&page) != 0) eos = true;
        }
      }
    }
    // Ends the loop even if no page carried the end flag.
    if (chunk <= 0 && !eos) {
      while (ogg_stream_flush(&stream, &page) != 0) {
        write(page);
        if (ogg_page_eos(&page) != 0) eos = true;
      }
      eos = true;
    }
  }
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace ardel::platform::audio::testing
