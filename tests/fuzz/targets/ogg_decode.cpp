// The OGG Vorbis wrapper over libvorbisfile: any bytes decode to a clip
// within the decoder's bounds or to nothing.
#include <vector>

#include "platform/audio/VorbisClipDecoder.h"
#include "tests/fuzz/support/FuzzTarget.h"
#include "tests/platform/audio/VorbisTone.h"

namespace fuzz_ogg_decode {

using ardel::ByteArray;
using ardel::platform::audio::VorbisClipDecoder;

ByteArray Tone(double seconds, int32_t rate, int32_t channels) {
  return ByteArray::FromVector(ardel::platform::audio::testing::EncodeTone(seconds, rate, channels, 440.0, 0.5f));
}

ardel::fuzz::Seeds Seeds() { return {Tone(0.05, 8000, 1), Tone(0.1, 22050, 2), Tone(0.02, 48000, 2)}; }

void One(const ByteArray& input) {
  // A small limit keeps each input quick; the bound is what is checked.
  constexpr int64_t limit = 4 * 1024 * 1024;
  const auto clip = VorbisClipDecoder(limit).Decode(input, u"fuzz");
  if (!clip) return;
  ardel::fuzz::Check(clip->channels == 1 || clip->channels == 2, "one or two channels");
  ardel::fuzz::Check(static_cast<int64_t>(clip->samples.size() * sizeof(float)) <= limit, "decoded bytes bounded");
  ardel::fuzz::Check(clip->samples.size() % static_cast<size_t>(clip->channels) == 0, "whole frames");
}

}  // namespace fuzz_ogg_decode

ARDEL_FUZZ_TARGET(ogg_decode, fuzz_ogg_decode::Seeds, fuzz_ogg_decode::One);
