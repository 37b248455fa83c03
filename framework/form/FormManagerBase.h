// The form manager's screenshot capture. What the lower areas use of it is
// declared in framework/io/services/FormManagerServices.h; the form
// framework's manager derives from this class and installs itself; until
// then the built-in one has no screen to capture and completes at once with
// no files.
#pragma once

#include <memory>

#include "framework/base/Array.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"
#include "framework/form/SurfaceManagerBase.h"
#include "framework/io/services/FormManagerServices.h"

namespace ardel::stage::form {

class FormManagerBase : public FormManagerServices {
 public:
  // Asks the user for permission to write to shared storage, then renders
  // `view` once for each capture entry ("<width>:<height>,<name suffix>")
  // into an image (full screen when `fullscreen`), encodes each as PNG,
  // saves it through the Android plugin (to shared storage, or to the
  // plugin's temporary capture folder when `saveToTmpDirectory`) and
  // finally calls `method`, when given, with the names of the saved files.
  virtual void Capture(const std::shared_ptr<surface::SurfaceBase>& view, const Array<String>& captureTables,
                       OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen) {
    (void)view;
    FormManagerServices::CaptureCurrentSurface(captureTables, std::move(method), saveToTmpDirectory, fullscreen);
  }

  // FormManagerServices: Capture of the current surface.
  void CaptureCurrentSurface(const Array<String>& captureTables, OnCaptureCompleted method, bool saveToTmpDirectory,
                             bool fullscreen) override {
    Capture(surface::SurfaceManagerBase::CurrentSurface(), captureTables, std::move(method), saveToTmpDirectory,
            fullscreen);
  }

  // The form manager singleton: the installed one, else a built-in one.
  static std::shared_ptr<FormManagerBase> GetInstance();
  // Installs the form framework's manager (absent: back to the built-in one).
  static void Install(std::shared_ptr<FormManagerBase> manager);
};

}  // namespace ardel::stage::form
