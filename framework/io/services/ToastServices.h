// Where a toast the platform is asked for goes: the plugin's short message
// strip ("showToast") and the built-in plugin services' ShowToast hand their
// text here. The game installs its own toasts with
// Service<ToastServices>::Install, so the text is drawn over the screen;
// until then the built-in services write the host's log line "[Toast] " and
// the text.
#pragma once

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/io/runtime/Log.h"

namespace ardel::stage::native {

class ToastServices {
 public:
  virtual ~ToastServices() = default;
  // Shows `text` as a toast (an absent text as the empty one).
  virtual void Show(const String& text) {
    ARDEL_DEFAULT_SERVED();
    util::Log::HostLog(u"[Toast] " + text.OrEmpty());
  }
};

}  // namespace ardel::stage::native
