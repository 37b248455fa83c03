// What the drawing layer asks of the application shell's frame loop: whether
// the current frame is a new common frame (the shell's frame update), which
// Sebs advance on. The shell installs its answer; without a shell every call
// counts as a new common frame, so a caller's Frame() always advances. The
// shell's frame counter (what automatic animation measures gaps by) reads 0
// without a shell.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace ardel::stage::ui {

class CommonFrameService {
 public:
  CommonFrameService() = delete;

  static bool CommonFramesUpdate() {
    std::shared_ptr<const std::function<bool()>> source = source_.load();
    return source ? (*source)() : true;
  }
  static int32_t TotalFrames() {
    std::shared_ptr<const std::function<int32_t()>> source = frames_.load();
    return source ? (*source)() : 0;
  }
  // Installs the shell's frame counter (empty: back to the built-in 0).
  static void InstallTotalFrames(std::function<int32_t()> source) {
    frames_.store(source ? std::make_shared<const std::function<int32_t()>>(std::move(source)) : nullptr);
  }
  // Installs the shell's answer (empty: back to the built-in one).
  static void Install(std::function<bool()> source) {
    source_.store(source ? std::make_shared<const std::function<bool()>>(std::move(source)) : nullptr);
  }

 private:
  static inline std::atomic<std::shared_ptr<const std::function<bool()>>> source_;
  static inline std::atomic<std::shared_ptr<const std::function<int32_t()>>> frames_;
};

}  // namespace ardel::stage::ui
