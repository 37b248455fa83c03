// What the lower areas use of the form manager (sharing a screenshot): the
// capture of the surface shown now. The form framework's manager
// (framework/form, `FormManagerBase`) derives from this class and installs
// itself with FormManagerBase::Install; until then the built-in one has no
// screen to capture and completes at once with no files.
#pragma once

#include <functional>

#include "framework/base/Array.h"
#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::form {

class FormManagerServices {
 public:
  // Called with the file names of the saved images (possibly none).
  using OnCaptureCompleted = std::function<void(const Array<String>& files)>;

  virtual ~FormManagerServices() = default;

  // Captures the surface shown now, as FormManagerBase::Capture describes.
  virtual void CaptureCurrentSurface(const Array<String>& captureTables, OnCaptureCompleted method,
                                     bool saveToTmpDirectory, bool fullscreen) {
    ARDEL_DEFAULT_SERVED();
    (void)captureTables, (void)saveToTmpDirectory, (void)fullscreen;
    if (method) method(Array<String>(0));
  }
};

}  // namespace ardel::stage::form
