// What the companion app's and the social app's pieces ask of the plugin:
// closing the companion app's activity and opening the social app with a
// packed description of the game. The plugin bridge (framework/plugin)
// installs its answers; without it the companion app does not close and the
// social app cannot be opened.
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::system {

class CompanionPluginServices {
 public:
  virtual ~CompanionPluginServices() = default;

  // Asks the companion app to close; its answer.
  virtual bool CloseZarirOriv() {
    ARDEL_DEFAULT_SERVED();
    return false;
  }
  // Opens the social app (or its page) with the packed send data; fails when
  // it cannot.
  virtual void LaunchLobi(const String& sendData, int32_t type, int32_t number) {
    ARDEL_DEFAULT_SERVED();
    (void)sendData, (void)type, (void)number;
    throw InvalidOperationException("The social app cannot be opened here.");
  }
};

}  // namespace ardel::stage::system
