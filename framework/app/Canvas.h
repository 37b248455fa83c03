// What the lower areas ask of the display: its drawing size in pixels. The
// application shell installs its canvas; until then the built-in one (made on
// first use) has no size.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace ardel::stage::ui {

class Canvas {
 public:
  virtual ~Canvas() = default;

  // The application's drawing width and height in pixels.
  virtual int32_t GetWidth() { return 0; }
  virtual int32_t GetHeight() { return 0; }

  // The canvas singleton.
  static std::shared_ptr<Canvas> GetInstance() {
    std::shared_ptr<Canvas> c = installed_.load();
    if (c) return c;
    static const std::shared_ptr<Canvas> builtIn = std::make_shared<Canvas>();
    return builtIn;
  }
  // Installs the shell's canvas (absent: back to the built-in one).
  static void Install(std::shared_ptr<Canvas> canvas) { installed_.store(std::move(canvas)); }

 private:
  static inline std::atomic<std::shared_ptr<Canvas>> installed_;
};

}  // namespace ardel::stage::ui
