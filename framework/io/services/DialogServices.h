// What the message dialog (framework/io/runtime/Dialog.h) needs of the host:
// the platform's modal dialog and the in-frame dialog form. The shell installs
// the host's dialogs with Service<DialogServices>::Install. The built-in
// services have no screen: they write the dialog to the debug log and answer
// at once with the escape button (OK for a message, No for a yes/no question,
// Cancel for a yes/no/cancel one, the last caption for a custom row).
#pragma once

#include <cstdint>

#include "framework/base/DefaultsServed.h"
#include "framework/base/Service.h"
#include "framework/base/String.h"

namespace ardel::stage::ui {

class Dialog;

class DialogServices {
 public:
  virtual ~DialogServices() = default;
  // Shows the platform's modal dialog and answers the button code pressed.
  // The dialog calls it on the UI thread; `buttons` is the comma-joined row
  // of captions, absent for the type's standard buttons.
  virtual int32_t ShowNative(const Dialog& dialog, const String& buttons);
  // Opens the in-frame dialog form of the current dialog; the form calls
  // Dialog::Finish when it ends. Without a form the dialog is answered as
  // ShowNative answers it and finished at once.
  virtual void StartForm(Dialog& dialog, const String& buttons);
  // The answer of the in-frame form that finished last.
  virtual int32_t FormResult() const {
    ARDEL_DEFAULT_SERVED();
    return formResult_;
  }

 protected:
  int32_t formResult_ = -1;
};

}  // namespace ardel::stage::ui
