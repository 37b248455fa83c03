// The account link's button, whose handler (the online layer's) sees the
// town screen's touches first. Off the device there is no account to open
// or reset: the default takes the button's touches and does nothing with
// them, and lets every other touch go on.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/form/surface/TouchEvent.h"

namespace ardel::game {

class TownAccountServices {
 public:
  // The account button's touch id and value.
  static constexpr int32_t BUTTON_ID = 3, BUTTON_VALUE = 1;
  virtual ~TownAccountServices() = default;

  // False when the handler took the touch (the account button: a tap opens
  // the account page, a hold of over 5 seconds resets the link), true for
  // every other touch.
  virtual bool OnTouchEvent(stage::surface::TouchEvent& e) {
    ARDEL_DEFAULT_SERVED();
    return e.component == nullptr || e.component->id != BUTTON_ID || e.component->value != BUTTON_VALUE;
  }

  static std::shared_ptr<TownAccountServices> Get() { return Service<TownAccountServices>::Get(); }
};

}  // namespace ardel::game
