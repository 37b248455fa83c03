// Decodes OGG Vorbis files into clips through libvorbisfile, from memory.
// Anything that is not a readable Vorbis stream, or whose stated length
// would decode to more than MAX_SECONDS of sound or more than the decoder's
// byte limit of samples, decodes to nothing, refused before decoding.
#pragma once

#include "framework/graphics/sound/IClipDecoder.h"

namespace ardel::platform::audio {

class VorbisClipDecoder : public stage::ui::IClipDecoder {
 public:
  static constexpr int32_t MAX_SECONDS = 600;
  // The most bytes of decoded samples one clip may hold by default: ten
  // minutes of 48 kHz stereo.
  static constexpr int64_t MAX_DECODED_BYTES = int64_t{MAX_SECONDS} * 48000 * 2 * sizeof(float);

  // The sample frames reserved ahead per byte of the stream: Vorbis at
  // 44.1 kHz takes about a byte for every three frames even at its lowest
  // rates, so a stream that decodes to more grows its samples as it goes.
  static constexpr int64_t FRAMES_PER_BYTE = 16;

  explicit VorbisClipDecoder(int64_t maxDecodedBytes = MAX_DECODED_BYTES) : maxDecodedBytes_(maxDecodedBytes) {}

  std::shared_ptr<stage::ui::AudioClip> Decode(const ByteArray& bytes, const String& name) override;

 private:
  int64_t maxDecodedBytes_;
};

}  // namespace ardel::platform::audio
