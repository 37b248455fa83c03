// The process's mixer, decoder and output device, and clips by name.
#include "framework/graphics/sound/AudioEngine.h"

#include "framework/base/Exceptions.h"
#include "framework/io/archive/PackagedAssetStore.h"
#include "framework/io/runtime/Config.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::ui {

// The mixer outlives every static: output threads may still call it while
// the program's statics are destroyed.
AudioMixer& AudioEngine::Mixer() {
  static AudioMixer* mixer = new AudioMixer();
  return *mixer;
}

std::mutex& AudioEngine::Lock() {
  static std::mutex lock;
  return lock;
}

std::shared_ptr<IClipDecoder>& AudioEngine::Decoder() {
  static std::shared_ptr<IClipDecoder> decoder;
  return decoder;
}

std::shared_ptr<IAudioOutput>& AudioEngine::Output() {
  static std::shared_ptr<IAudioOutput> output;
  return output;
}

void AudioEngine::InstallDecoder(std::shared_ptr<IClipDecoder> decoder) {
  std::lock_guard<std::mutex> hold(Lock());
  Decoder() = std::move(decoder);
}

bool AudioEngine::InstallOutput(std::shared_ptr<IAudioOutput> output) {
  std::lock_guard<std::mutex> hold(Lock());
  if (Output()) Output()->Close();
  Output().reset();
  if (!output) return false;
  AudioMixer* mixer = &Mixer();
  if (!output->Open(AudioMixer::OUTPUT_RATE, [mixer](float* out, int32_t frames) { mixer->Mix(out, frames); })) {
    if (Config::PRINT) util::Log::Print(u"audio: the output device did not open; sound stays off");
    return false;
  }
  Output() = std::move(output);
  return true;
}

std::shared_ptr<AudioClip> AudioEngine::LoadClip(const String& name) {
  std::shared_ptr<IClipDecoder> decoder;
  {
    std::lock_guard<std::mutex> hold(Lock());
    decoder = Decoder();
  }
  if (!decoder || name.IsNullOrEmpty()) return nullptr;
  // The store lists only files under the asset root, so no name reaches
  // outside it; only the stored .ogg answers.
  const std::optional<std::filesystem::path> found = io::PackagedAssetStore::Find(name);
  if (!found || found->extension() != ".ogg") return nullptr;
  const ByteArray bytes = io::PackagedAssetStore::Load(name);
  if (bytes == nullptr) return nullptr;
  std::shared_ptr<AudioClip> clip = decoder->Decode(bytes, name);
  if (clip) clip->name = name;
  return clip;
}

}  // namespace ardel::stage::ui
