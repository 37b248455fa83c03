// Helpers of the iOS edition, without function on this build: there is no
// old save to migrate and no device helper. Nothing in the system calls them.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace ardel::stage::iOSsupport {

class RecordUtil {
 public:
  RecordUtil() = delete;
  // The save of an older edition at `path`: there is none.
  static ByteArray GetOldSave(const String& /*path*/) { return nullptr; }
};

class DeviceUtil {
 public:
  DeviceUtil() = default;
};

}  // namespace ardel::stage::iOSsupport
