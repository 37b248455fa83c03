// An output device that plays to nobody at the pace of a real one, so sounds
// still end and free their ports while the game runs without audio.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "framework/graphics/sound/IAudioOutput.h"

namespace ardel::stage::ui {

class NullAudioOutput : public IAudioOutput {
 public:
  ~NullAudioOutput() override;
  bool Open(int32_t sampleRate, FillMethod fill) override;
  void Close() override;

 private:
  std::thread worker_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool stop_ = false;
};

}  // namespace ardel::stage::ui
