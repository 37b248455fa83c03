// What the lower areas use of the screen's surfaces: the surface shown now,
// to hand to the form manager's capture. The form framework's surfaces derive
// from SurfaceBase and its surface manager sets the current one; until then
// there is none.
#pragma once

#include <atomic>
#include <memory>

namespace ardel::stage::surface {

// One drawing and touch area of the screen.
class SurfaceBase {
 public:
  virtual ~SurfaceBase() = default;
};

class SurfaceManagerBase {
 public:
  virtual ~SurfaceManagerBase() = default;

  // The surface shown now, or none.
  static std::shared_ptr<SurfaceBase> CurrentSurface() { return currentSurface.load(); }
  static void SetCurrentSurface(std::shared_ptr<SurfaceBase> surface) { currentSurface.store(std::move(surface)); }

 private:
  static inline std::atomic<std::shared_ptr<SurfaceBase>> currentSurface;
};

}  // namespace ardel::stage::surface
