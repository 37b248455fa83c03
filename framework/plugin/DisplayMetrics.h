// The display's physical facts for sizing: density, dots per inch and the
// whole display's pixel size in game pixels. Update reads them from the
// Android display metrics of the host's current activity (on a host with
// the plugin); elsewhere it sets the fixed desktop values (density, scaled
// density and dpi 1.6, 240 dots per inch, the host screen's size). The
// readers take the properties without any call; the shell refreshes them at
// most once a second while no text-input panel is open, and after a change
// of the resolution.
//
// What io and the drawing layer ask of it (the density, the pixel size) is
// declared where they need it (DisplayMetricsServices, DisplaySizeServices);
// the bridge installs its answers from these properties (PluginServices.h).
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/io/services/DisplayMetricsServices.h"

namespace ardel::stage::native {

class DisplayMetrics {
 public:
  // Making one makes sure the properties have been read once.
  DisplayMetrics();

  // Reads all seven values again. Called on the UI thread; a failing Java
  // call ends it with the failure (the values read before it stay).
  static void Update();

  static float Density() { return density_.load(); }
  static void SetDensity(float v) { density_.store(v); }
  static int32_t DensityDPI() { return densityDpi_.load(); }
  static void SetDensityDPI(int32_t v) { densityDpi_.store(v); }
  static int32_t HeightPixels() { return heightPixels_.load(); }
  static void SetHeightPixels(int32_t v) { heightPixels_.store(v); }
  static int32_t WidthPixels() { return widthPixels_.load(); }
  static void SetWidthPixels(int32_t v) { widthPixels_.store(v); }
  static float ScaledDensity() { return scaledDensity_.load(); }
  static void SetScaledDensity(float v) { scaledDensity_.store(v); }
  static float XDPI() { return xdpi_.load(); }
  static void SetXDPI(float v) { xdpi_.store(v); }
  static float YDPI() { return ydpi_.load(); }
  static void SetYDPI(float v) { ydpi_.store(v); }

  // The release as a number: the first three dot-separated pieces of the
  // release number as hundreds, tens and units (an empty or non-numeric
  // piece counts as 0).
  static int32_t ReleaseValue();

 private:
  static void SetOffDevice();
  static inline std::atomic<bool> read_{false};
  static inline std::atomic<float> density_{1.6f};
  static inline std::atomic<int32_t> densityDpi_{240};
  static inline std::atomic<int32_t> heightPixels_{0};
  static inline std::atomic<int32_t> widthPixels_{0};
  static inline std::atomic<float> scaledDensity_{1.6f};
  static inline std::atomic<float> xdpi_{1.6f};
  static inline std::atomic<float> ydpi_{1.6f};
};

}  // namespace ardel::stage::native
