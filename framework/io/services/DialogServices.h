// What the message dialog (framework/io/runtime/Dialog.h) needs of the host:
// showing it and reporting the button pressed. The shell installs the host's
// dialogs with Service<DialogServices>::Install. The built-in services have
// no screen: they write the dialog to the debug log and answer at once, OK
// for a message, No for a yes/no question and Cancel for a yes/no/cancel one.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/base/Service.h"

namespace ardel::stage::ui {

class Dialog;

class DialogServices {
 public:
  virtual ~DialogServices() = default;
  // Shows the dialog and calls `onFinish` with the button pressed, before
  // returning or later.
  virtual void Show(const Dialog& dialog, std::function<void(int32_t)> onFinish);
};

}  // namespace ardel::stage::ui
