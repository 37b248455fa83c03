// Pulls mixed frames at the output rate and drops them.
#include "framework/graphics/sound/NullAudioOutput.h"

#include <chrono>
#include <vector>

namespace ardel::stage::ui {

// Runs a worker thread that requests buffers on a fixed schedule and discards them. Close sets the
// stop flag under the lock, wakes the worker and joins it, so it must not be called from the fill
// callback.
NullAudioOutput::~NullAudioOutput() { Close(); }

bool NullAudioOutput::Open(int32_t sampleRate, FillMethod fill) {
  Close();
  stop_ = false;
  worker_ = std::thread([this, sampleRate, fill = std::move(fill)] {
    constexpr int32_t kFrames = 1024;
    std::vector<float> buffer(2 * kFrames);
    const auto period = std::chrono::microseconds(static_cast<int64_t>(kFrames) * 1000000 / sampleRate);
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> hold(lock_);
    while (!stop_) {
      hold.unlock();
      fill(buffer.data(), kFrames);
      hold.lock();
      // Advancing the deadline, not the current time, keeps mixing time from adding up as drift.
      next += period;
      wake_.wait_until(hold, next, [this] { return stop_; });
    }
  });
  return true;
}

void NullAudioOutput::Close() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

}  // namespace ardel::stage::ui
