// The desktop's decoder and device, with the silent fallback.
#include "platform/audio/DesktopAudio.h"

#include <memory>

#include "framework/graphics/sound/AudioEngine.h"
#include "framework/graphics/sound/NullAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/VorbisClipDecoder.h"

namespace ardel::platform::audio {

// Gives the engine its decoder first and then an output, trying the SDL device before the null
// one; removal takes the output away before the decoder.
bool InstallDesktopAudio() {
  using stage::ui::AudioEngine;
  AudioEngine::InstallDecoder(std::make_shared<VorbisClipDecoder>());
  if (AudioEngine::InstallOutput(std::make_shared<SdlAudioOutput>())) return true;
  // This second answer is dropped, as the caller is told only about a real device.
  AudioEngine::InstallOutput(std::make_shared<stage::ui::NullAudioOutput>());
  return false;
}

void RemoveDesktopAudio() {
  using stage::ui::AudioEngine;
  AudioEngine::InstallOutput(nullptr);
  AudioEngine::InstallDecoder(nullptr);
}

}  // namespace ardel::platform::audio
