// The framework's splash picture, shown for three seconds when a desktop
// store build starts, before any form runs: drawn on every repaint in place
// of the forms until it reports itself disposed. A picture of exactly
// 1920 x 1080 fills the canvas (letterboxed, its edge rows and columns
// stretched over the bands); any other picture fades in and out on a plain
// background of its top-left pixel's colour.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/Service.h"

namespace ardel::stage::ui {

class Image;

// Where the splash paints: the canvas and screen sizes, the picture and the
// few drawing calls it makes. The built-in painter draws on the canvas with
// the library pack's splash picture; tests install their own.
class SplashPainter {
 public:
  struct Picture {
    int32_t width = 0, height = 0;
    int32_t topLeftArgb = 0;
  };
  virtual ~SplashPainter() = default;
  // Opens the paint and gives the canvas (w, h) and screen (sw, sh) sizes;
  // false when there is nothing to paint on.
  virtual bool Begin(int32_t& w, int32_t& h, int32_t& sw, int32_t& sh);
  virtual void End();
  virtual std::optional<Picture> GetPicture();
  virtual void Fill(int32_t argb, int32_t x, int32_t y, int32_t w, int32_t h);
  // Part (sx, sy, sw, sh) of the picture scaled into (dx, dy, dw, dh).
  virtual void DrawPicture(int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy, int32_t dw,
                           int32_t dh);
  // The picture weighted by src/255 over the background weighted dst/255.
  virtual void PushRenderMode(int32_t op, int32_t src, int32_t dst);
  virtual void PopRenderMode();

 private:
  std::shared_ptr<Image> picture_;
};

class SplashScreen {
 public:
  static constexpr int64_t DURATION_MS = 3000;

  // A new splash: saves the host's vertical-sync count and target frame
  // rate, then paces at 60 frames a second without vertical sync.
  static std::shared_ptr<SplashScreen> Start();

  // One frame of the splash; it ends at the first draw at or after 3000 ms.
  void Draw();
  bool IsDisposed() const { return disposed_; }
  void SetIsDisposed(bool disposed) { disposed_ = disposed; }

  // Run when a splash ends, or none.
  static inline std::function<void()> OnFinishedMethod;

 private:
  SplashScreen() = default;
  void Paint(int64_t t);

  int64_t beginTime_ = 0;
  bool started_ = false;
  int32_t bkVSyncCount_ = 0;
  int32_t bkTargetFrameRate_ = -1;
  bool disposed_ = false;
};

}  // namespace ardel::stage::ui
