// The engine's audio: one mixer for the process, the installed clip decoder
// and output device, and clips loaded by name from the packaged assets
// (<assets>/<name>.ogg). Without a decoder no clip loads; without an output
// device (or with one that fails to open) the mixer plays to nobody and the
// game stays silent. Tests pull mixed frames from the mixer themselves.
#pragma once

#include <memory>
#include <mutex>

#include "framework/base/String.h"
#include "framework/graphics/sound/AudioMixer.h"
#include "framework/graphics/sound/IAudioOutput.h"
#include "framework/graphics/sound/IClipDecoder.h"

namespace ardel::stage::ui {

class AudioEngine {
 public:
  AudioEngine() = delete;

  static AudioMixer& Mixer();
  // Installs the decoder (nullptr: none).
  static void InstallDecoder(std::shared_ptr<IClipDecoder> decoder);
  // Closes the current output and opens `output` on the mixer; answers
  // whether it opened (nullptr: no output). A device that fails is dropped.
  static bool InstallOutput(std::shared_ptr<IAudioOutput> output);
  // The clip stored as <name>.ogg among the packaged assets, decoded; nullptr
  // when there is none, no decoder, or the bytes are no clip.
  static std::shared_ptr<AudioClip> LoadClip(const String& name);

 private:
  static std::mutex& Lock();
  static std::shared_ptr<IClipDecoder>& Decoder();
  static std::shared_ptr<IAudioOutput>& Output();
};

}  // namespace ardel::stage::ui
