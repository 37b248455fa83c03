// The mixer's output on an SDL2 audio device: stereo float frames at the
// mixer's rate, pulled by SDL's audio thread.
#pragma once

#include <cstdint>

#include "framework/graphics/sound/IAudioOutput.h"

namespace ardel::platform::audio {

class SdlAudioOutput : public stage::ui::IAudioOutput {
 public:
  SdlAudioOutput() = default;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override;

  // Opens the default device of SDL's audio driver (SDL_AUDIODRIVER picks
  // one; "dummy" plays to nobody); false when there is none.
  bool Open(int32_t sampleRate, FillMethod fill) override;
  void Close() override;

 private:
  static void Callback(void* self, uint8_t* stream, int len);

  FillMethod fill_;
  uint32_t device_ = 0;
  bool subsystem_ = false;
};

}  // namespace ardel::platform::audio
