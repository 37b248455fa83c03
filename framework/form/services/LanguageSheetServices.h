// What the language selection screen's translator tool needs of the online
// transport: one GET of a hosted sheet, answering the reply's blocks. The
// desktop host installs the HTTPS transport; the built-in services have none
// and fail, so the tool reports the failure.
#pragma once

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::form {

class LanguageSheetServices {
 public:
  virtual ~LanguageSheetServices() = default;
  // The reply of `url` as blocks (one for a whole reply). Failures of the
  // request are IOExceptions. Called on the screen's download thread.
  virtual Array<ByteArray> Connect(const String& url) {
    ARDEL_DEFAULT_SERVED();
    (void)url;
    throw IOException("No online transport is installed.");
  }
};

}  // namespace ardel::stage::form
