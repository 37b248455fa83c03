// Opening, feeding and closing the SDL2 audio device.
#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>

namespace ardel::platform::audio {

// Keeps one SDL device fed from a fill method: Open stores the method and starts the device, SDL's
// thread then runs Callback, and Close ends that before dropping the method. Close tests what is
// held, so it may run twice or after a half-finished Open.
SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(int32_t sampleRate, FillMethod fill) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Set before the device is tried, so that Close gives the subsystem back when none opens.
  subsystem_ = true;
  fill_ = std::move(fill);
  SDL_AudioSpec want;
  std::memset(&want, 0, sizeof want);
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have;
  // No changes allowed: SDL converts to whatever the device plays.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Close();
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // returns once the callback has ended
    device_ = 0;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
  fill_ = nullptr;
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int len) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  // A frame is two floats, so 8192 bytes make 1024 frames.
  const int32_t frames = len / static_cast<int>(2 * sizeof(float));
  if (output->fill_) {
    output->fill_(reinterpret_cast<float*>(stream), frames);
  } else {
    std::memset(stream, 0, static_cast<std::size_t>(len));
  }
}

}  // namespace ardel::platform::audio
