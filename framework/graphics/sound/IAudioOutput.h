// The engine's audio output device: once opened, it calls `fill` from its own
// thread for every buffer it plays, asking for interleaved stereo float
// frames at the mixer's rate. The platform implements it (an SDL2 device).
#pragma once

#include <cstdint>
#include <functional>

namespace ardel::stage::ui {

class IAudioOutput {
 public:
  using FillMethod = std::function<void(float* out, int32_t frames)>;

  virtual ~IAudioOutput() = default;
  // Starts playing; false when the device cannot be opened (the game then
  // stays silent).
  virtual bool Open(int32_t sampleRate, FillMethod fill) = 0;
  // Stops calling `fill`; returns once no call runs.
  virtual void Close() = 0;
};

}  // namespace ardel::stage::ui
