// The engine's clip decoding: turns the bytes of a packaged sound file into a
// clip. The platform implements it (OGG Vorbis); none installed decodes nothing.
#pragma once

#include <memory>

#include "framework/base/Array.h"
#include "framework/base/String.h"
#include "framework/graphics/sound/AudioClip.h"

namespace ardel::stage::ui {

class IClipDecoder {
 public:
  virtual ~IClipDecoder() = default;
  // The clip of `bytes`, or nullptr when they are no clip this decoder reads.
  virtual std::shared_ptr<AudioClip> Decode(const ByteArray& bytes, const String& name) = 0;
};

}  // namespace ardel::stage::ui
