// Decodes OGG Vorbis files into clips through libvorbisfile, from memory.
// Anything that is not a readable Vorbis stream, or that would decode to
// more than MAX_SECONDS of sound, decodes to nothing.
#pragma once

#include "framework/graphics/sound/IClipDecoder.h"

namespace ardel::platform::audio {

class VorbisClipDecoder : public stage::ui::IClipDecoder {
 public:
  static constexpr int32_t MAX_SECONDS = 600;

  std::shared_ptr<stage::ui::AudioClip> Decode(const ByteArray& bytes, const String& name) override;
};

}  // namespace ardel::platform::audio
