// What the drawing layer asks of the form stack: whether the form on top is a
// main window (mesh managers let empty builders expire only then). The form
// framework installs its answer; off-device, without a form stack, the drawing
// target counts as the main window.
#pragma once

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"

namespace ardel::stage::ui {

class MainWindowServices {
 public:
  virtual ~MainWindowServices() = default;

  // True while the form manager has a top form whose CheckMainWindow() is true.
  virtual bool IsMainWindowOnTop() {
    ARDEL_DEFAULT_SERVED();
    return true;
  }
};

}  // namespace ardel::stage::ui
