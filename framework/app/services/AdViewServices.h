// What the canvas asks of the plugin bridge for its banner ad view: a
// native parameter by name, and making the native banner view. The bridge
// installs its own; the built-in answers are those of a host without
// adverts: no parameter set (empty) and no view.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::native {

// One banner ad view on the screen.
class AdView {
 public:
  virtual ~AdView() = default;
  // Takes the view off the screen.
  virtual void Dispose() = 0;
  // Starts loading an ad; whether it was started and has loaded one.
  virtual void Start() { ARDEL_DEFAULT_SERVED(); }
  virtual bool IsStart() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  virtual bool IsLoad() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // The banner's height in device pixels, as the view measures it.
  virtual int32_t GetAdHeight() {
    ARDEL_DEFAULT_SERVED();
    return 0;
  }
};

class AdViewServices {
 public:
  virtual ~AdViewServices() = default;
  // A native parameter (empty: not set).
  virtual String GetParam(const String& name) {
    ARDEL_DEFAULT_SERVED();
    (void)name;
    return String::Empty();
  }
  // The banner view of that size, unit and screen location; none when the
  // platform made none.
  virtual std::shared_ptr<AdView> CreateAdMobView(int32_t adSize, const String& adUnitId, int32_t location) {
    ARDEL_DEFAULT_SERVED();
    (void)adSize, (void)adUnitId, (void)location;
    return nullptr;
  }
};

}  // namespace ardel::stage::native
