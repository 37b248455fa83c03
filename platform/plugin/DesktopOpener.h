// The desktop's opener for web addresses: the system's "xdg-open", found on
// the search path and started with the address as its one argument (no
// shell in between). Only an http or https address made of printable ASCII
// without a shell's special characters (white space, ; | ` $ < > \ " ' ( )
// { } and control characters) is handed over; "&", "?", "=", "#" and "%"
// stay allowed, as a query needs them. A refused address is logged and
// opens nothing.
#pragma once

#include "framework/base/String.h"

namespace ardel::platform {

class DesktopOpener {
 public:
  DesktopOpener() = delete;

  static constexpr const char* PROGRAM = "xdg-open";

  // Whether `url` may be handed to the opener.
  static bool Acceptable(const String& url);
  // Starts the opener for `url`; false when the address was refused or the
  // opener could not be started. With `wait`, returns when the opener has
  // ended (true only when it ended well).
  static bool Open(const String& url, bool wait = false);
};

}  // namespace ardel::platform
