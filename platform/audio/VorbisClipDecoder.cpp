// OGG Vorbis from a byte array through libvorbisfile's callbacks.
#include "platform/audio/VorbisClipDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace ardel::platform::audio {

namespace {

struct Memory {
  const uint8_t* data;
  std::size_t size;
  std::size_t at;
};

size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  if (size == 0) return 0;
  const std::size_t n = std::min(count, (m->size - m->at) / size);
  std::memcpy(out, m->data + m->at, n * size);
  m->at += n * size;
  return n;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(m->at);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(m->size);
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(m->size)) return -1;
  m->at = static_cast<std::size_t>(to);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

}  // namespace

std::shared_ptr<stage::ui::AudioClip> VorbisClipDecoder::Decode(const ByteArray& bytes, const String& name) {
  if (bytes == nullptr || bytes.Length() == 0) return nullptr;
  Memory memory{bytes.data(), static_cast<std::size_t>(bytes.Length()), 0};
  ov_callbacks callbacks{&ReadMemory, &SeekMemory, nullptr, &TellMemory};
  OggVorbis_File file;
  if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return nullptr;
  std::shared_ptr<stage::ui::AudioClip> clip;
  const vorbis_info* info = ov_info(&file, -1);
  // The stated length (the last page's position) bounds the decoding: a
  // clip longer than the limits is refused before any sample is decoded.
  // The samples are reserved for the stated length only as far as the
  // stream's bytes can plausibly hold it (a stated length costs nothing to
  // write), grow as they decode, and are cut to what was decoded.
  const ogg_int64_t total = ov_pcm_total(&file, -1);
  if (info != nullptr && info->channels >= 1 && info->rate > 0 && info->rate <= 384000 && total > 0) {
    const int32_t channels = std::min(info->channels, 2);
    const int64_t frameBytes = static_cast<int64_t>(channels) * static_cast<int64_t>(sizeof(float));
    const int64_t limit = std::min(static_cast<int64_t>(MAX_SECONDS) * info->rate, maxDecodedBytes_ / frameBytes);
    if (total <= limit) {
      clip = std::make_shared<stage::ui::AudioClip>();
      clip->name = name;
      clip->sampleRate = static_cast<int32_t>(info->rate);
      clip->channels = channels;
      const int64_t plausible = static_cast<int64_t>(bytes.Length()) * FRAMES_PER_BYTE;
      clip->samples.reserve(static_cast<std::size_t>(std::min<int64_t>(total, plausible)) *
                            static_cast<std::size_t>(channels));
    }
  }
  int64_t frames = 0;
  int section = 0;
  while (clip) {
    float** pcm = nullptr;
    const long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n == OV_HOLE) continue;  // a gap in the data: go on after it
    if (n < 0) {                 // damaged beyond recovery
      clip.reset();
      break;
    }
    if (n == 0) break;
    // Every section must keep the first one's layout, and the stream its
    // stated length.
    const vorbis_info* now = ov_info(&file, section);
    frames += n;
    if (now == nullptr || now->channels != info->channels || now->rate != info->rate || frames > total) {
      clip.reset();
      break;
    }
    for (long i = 0; i < n; ++i) {
      for (int32_t c = 0; c < clip->channels; ++c) clip->samples.push_back(pcm[c][i]);
    }
  }
  if (clip && clip->samples.empty()) clip.reset();
  if (clip) clip->samples.shrink_to_fit();
  ov_clear(&file);
  return clip;
}

}  // namespace ardel::platform::audio
