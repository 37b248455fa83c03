// Where the game view, the pad and the banner go for a screen size and
// orientation, worked out from the plain numbers the shell reports, so that
// the layout can be checked without a window.
#pragma once

#include <cstdint>

namespace ardel::surface {

struct SurfaceLayoutInput {
  int32_t appWidth = 0, appHeight = 0;        // the application's size
  int32_t canvasWidth = 0, canvasHeight = 0;  // the canvas's drawing size
  bool wide = false;                          // fixed at set-up
  bool side = false;                          // the application's side setting
  float autoScale = 100;                      // the automatic scale ratio
  float viewScale = 100;                      // the fixed ratio when one is set, else the automatic one
  int32_t viewportWidth = 240, viewportHeight = 240;
  int32_t padMode = 2;
  bool layoutMode = false;
  bool stageEditor = false;
  int32_t statusBarHeight = 0;
  int32_t adHeight = 0;
  bool adsActive = false;
  int32_t adSize = 0;
};

struct SurfaceRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const SurfaceRect&) const = default;
};

struct SurfaceLayoutResult {
  SurfaceRect view, pad, banner;
  float viewScale = 100, padScale = 100;
  int32_t padHeight = 0;  // the pad's height by its mode (before it covers the canvas)
};

SurfaceLayoutResult ComputeSurfaceLayout(const SurfaceLayoutInput& in);

}  // namespace ardel::surface
