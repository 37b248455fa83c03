// What full-screen ads ask of the ad plugin: an interstitial started for a
// unit id, its state and its showing. The plugin bridge (framework/plugin)
// installs its answers; without it no interstitial is ever made.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ad {

// One interstitial of the plugin; let go of when the last holder drops it.
class InterstitialObject {
 public:
  virtual ~InterstitialObject() = default;
  // The plugin's state code (InterstitialAd::State).
  virtual int32_t GetState() = 0;
  virtual void Show() = 0;
};

class AdPluginServices {
 public:
  virtual ~AdPluginServices() = default;
  // An interstitial started for the unit; none when the plugin made none.
  virtual std::shared_ptr<InterstitialObject> LoadInterstitialAd(const String& adUnitId) {
    ARDEL_DEFAULT_SERVED();
    (void)adUnitId;
    return nullptr;
  }
};

}  // namespace ardel::stage::ad
